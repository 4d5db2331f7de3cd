#pragma once

#include <string>
#include <string_view>

namespace proto {

/// Two lowercase digits a byte.
std::string toHex(std::string_view bytes);

/// As 32 hexadecimal digits.
std::string md5Of(std::string_view bytes);

/// What a request carries after "?checksum=": the MD5 of its body followed by the login token.
std::string checksumOf(std::string_view body, std::string_view token);

} // namespace proto
