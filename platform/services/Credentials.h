#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The system's own protected store, where the host has one.
class Keyring
{
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> load(std::string_view name) = 0;
    virtual bool store(std::string_view name, std::string_view secret) = 0;
};

/// Secrets by name, which must be fit for a file name. They go to the keyring when there is one and it
/// answers, and otherwise to an enciphered file under the writable path that only the user can read.
/// Main thread only.
namespace credentials {

/// The keyring is not owned. There is none at first.
void setKeyring(Keyring* keyring);

/// Empty when nothing is stored.
std::string load(std::string_view name);
bool store(std::string_view name, std::string_view secret);

} // namespace credentials
} // namespace platform
