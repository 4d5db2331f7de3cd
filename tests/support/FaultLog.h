#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

/// Collects the failed assertions and the missing names that are logged while it lives.
struct FaultLog
{
    FaultLog()
    {
        engine::log::setFaultObserver([this](engine::log::Fault fault, std::string_view text) {
            (fault == engine::log::Fault::Missing ? missing : assertions).emplace_back(text);
        });
    }
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;
    ~FaultLog() { engine::log::setFaultObserver(nullptr); }

    std::vector<std::string> missing;
    std::vector<std::string> assertions;
};
