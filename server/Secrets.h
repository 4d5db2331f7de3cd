#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Letters and digits from a cryptographic generator; nothing when the system has no entropy to give.
std::optional<std::string> randomText(std::size_t length);

/// SHA-256 as hexadecimal text. The server only hashes what randomText() made, which is too long to guess,
/// so a salt or a slow hash would add nothing.
std::string hashOf(std::string_view secret);

/// HMAC-SHA256 of the message under the key, as lowercase hexadecimal text.
std::string signatureOf(std::string_view key, std::string_view message);

/// Takes as long for a near miss as for any other.
bool equalSecrets(std::string_view left, std::string_view right);

} // namespace server
