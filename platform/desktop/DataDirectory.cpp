/*
 * Finds, creates and locks the directory that holds the saves. claim() makes the directory, proves
 * with a probe file that it can be written, and then takes an exclusive lock through a descriptor
 * that the returned object owns. Closing that descriptor in the destructor gives up the lock.
 */
#include "platform/desktop/DataDirectory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

/// Permissions do not tell: the disk may be read-only, and root passes every check.
std::error_code tryWriting(const std::string& directory)
{
    // mkstemp() writes the name it chose over the six X characters, so the string must be
    // writable, and afterwards it names the file to unlink.
    std::string probe = directory + "/probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return {errno, std::generic_category()};
    close(descriptor);
    unlink(probe.c_str());
    return {};
}

} // namespace

std::string DataDirectory::defaultPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value falls through to HOME: `/data` gives /data/tobrel, but `data` with the home
    // /home/x gives /home/x/.local/share/tobrel.
    if (dataHome && dataHome[0] == '/')
        return fmt::format("{}/tobrel", dataHome);
    const char* home = std::getenv("HOME");
    return home && *home ? fmt::format("{}/.local/share/tobrel", home) : std::string();
}

std::unique_ptr<DataDirectory> DataDirectory::claim(const std::string& path, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (!failure)
        failure = tryWriting(path);
    if (failure) {
        error = fmt::format("cannot write to the data directory \"{}\": {}", path, failure.message());
        return nullptr;
    }

    // A program started from here that inherited the descriptor would keep the lock after the game
    // is gone; O_CLOEXEC prevents that.
    auto directory = std::make_unique<DataDirectory>(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(directory->m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = fmt::format("another copy of the game is using the data directory \"{}\"", path);
        return nullptr;
    }
    return directory;
}

DataDirectory::~DataDirectory()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace platform
