#pragma once

#include "platform/services/Credentials.h"

namespace platform {

/// The desktop's keyring. Each data directory has secrets of its own in it, as it has its own account.
class DesktopKeyring final : public Keyring
{
public:
    std::optional<std::string> load(std::string_view name) override;
    bool store(std::string_view name, std::string_view secret) override;

private:
    /// Finds out once whether a keyring answers.
    bool isAvailable();

    std::optional<bool> m_isAvailable;
};

} // namespace platform
