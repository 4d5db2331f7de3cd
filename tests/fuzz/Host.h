#pragma once

#include "platform/services/HostChannel.h"

#include <string>

/// A host that answers nothing, as a desktop without a launcher would.
class SilentHost final : public platform::HostChannel
{
public:
    std::string askText(std::string_view) override { return {}; }
    std::int32_t askNumber(std::string_view) override { return NO_ANSWER; }
};
