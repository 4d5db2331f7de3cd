#pragma once

#include <memory>
#include <string>

namespace platform {

/// One program's sole use of a directory of saves, for as long as this object lives. The lock is on the
/// directory itself, so it leaves no file and cannot go stale.
class DataDirectory
{
public:
    /// The game's folder among the user's data; empty when the user has no home.
    static std::string defaultPath();
    /// Creates the directory when it is absent. Null, with the reason in `error`, when it cannot be written
    /// or is in use.
    static std::unique_ptr<DataDirectory> claim(const std::string& path, std::string& error);

    explicit DataDirectory(int descriptor) : m_descriptor(descriptor) {}
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

private:
    int m_descriptor;
};

} // namespace platform
