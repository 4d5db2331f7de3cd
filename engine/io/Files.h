#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The game's files. Any thread may call these.
///
/// An absolute name is a file on disk. Any other name is a resource: it is looked for as it stands and
/// then below each search path in turn, in the mounted archives (the latest first) and the resource
/// directory.
namespace engine::files {

/// Where archives and loose resources lie; the program's own directory at first. Unmounts every archive.
void setResourceDirectory(std::string_view directory);
void addSearchPath(std::string_view path);
/// Mounts a zip from the resource directory, or else from the writable path. False when it is absent,
/// or malformed, which is logged.
bool mountArchive(std::string_view name);

/// The directory for saves; the current one at first.
void setWritablePath(std::string_view directory);
/// Absolute, and ends in a separator.
std::string writablePath();

bool exists(std::string_view name);
/// The one name that every spelling of this file leads to, fit to key a cache; empty when there is no such
/// file.
std::string resolve(std::string_view name);
/// The file's bytes. A file that is absent or unreadable is reported with log::missing().
std::optional<std::string> read(std::string_view name);
/// The same without the report, for files that need not exist.
std::optional<std::string> readIfPresent(std::string_view name);

enum class Access { Default, OwnerOnly };

/// Replaces a file on disk atomically: after a crash it holds the old bytes or the new. Failure is logged.
bool write(std::string_view path, std::string_view bytes, Access access = Access::Default);
bool remove(std::string_view path);

} // namespace engine::files
