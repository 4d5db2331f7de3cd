#pragma once

#include <string>
#include <string_view>

/// Stored settings: a few named texts in "Settings.xml" under the writable path. Main thread only.
namespace engine::preferences {

std::string getString(std::string_view key, std::string_view fallback = {});
/// Writes the file at once, atomically.
bool setString(std::string_view key, std::string_view value);

} // namespace engine::preferences
