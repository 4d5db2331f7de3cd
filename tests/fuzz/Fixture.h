#pragma once

#include "platform/services/HostChannel.h"

#include <cstdlib>
#include <string>

/// Fails the input, as a crash would, when a property does not hold.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

/// A host that answers nothing, as a desktop without a launcher would.
class SilentHost final : public platform::HostChannel
{
public:
    std::string askText(std::string_view) override { return {}; }
    std::int32_t askNumber(std::string_view) override { return NO_ANSWER; }
};
