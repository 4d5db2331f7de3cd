#pragma once

#include "protocol/Forward.h"
#include "protocol/general.pb.h"
#include "protocol/tobrel.pb.h"
#include "protocol/uploadData.pb.h"

#include <string_view>

namespace proto {

inline constexpr int PROTOCOL_VERSION = 2;
/// The `third_type` of a registration.
inline constexpr int THIRD_TYPE_GUEST = 0;
inline constexpr int THIRD_TYPE_WECHAT = 1;
inline constexpr const char* CONTENT_TYPE = "application/octet-stream";

/// Whether requests of that action are signed with the login token.
inline bool carriesChecksum(Action action)
{
    return action != REGISTER && action != LOGIN;
}

/// Reads bytes from outside. Unlike ParseFromArray, it refuses a missing required field without logging.
inline bool parse(Message& message, std::string_view bytes)
{
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) &&
           message.IsInitialized();
}

} // namespace proto
