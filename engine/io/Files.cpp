/*
 * Finds, reads and replaces files, with PhysicsFS serving the resources and plain system calls the
 * absolute paths. A read first resolves the name to a path, and the form of that path then picks
 * the reader. The mounts, search paths and cached lookups live in one State behind one mutex. The
 * lock covers lookups and changes of configuration, while file contents are read and written
 * outside it.
 */
#include "engine/io/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <physfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// An archive may claim any size for an entry.
constexpr std::int64_t MAX_FILE_SIZE = 256 << 20;

// The trailing separator lets callers append a file name directly.
std::string asDirectory(std::string_view path)
{
    std::error_code error;
    std::string directory = fs::absolute(path, error).lexically_normal();
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

bool isOnDisk(std::string_view name)
{
    return name.starts_with('/');
}

bool isRegularFile(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The methods take no lock themselves: callers hold the mutex, which is not recursive, so a method
// that locked it again would hang.
struct State
{
    State()
    {
        PHYSFS_init(nullptr);
        PHYSFS_permitSymbolicLinks(1);
        const char* programDirectory = PHYSFS_getBaseDir();
        useResourceDirectory(programDirectory ? programDirectory : ".");
    }

    // The directory is mounted first, so archives mounted later are searched ahead of it. The list
    // is cleared before mount(), which appends the new directory to it.
    void useResourceDirectory(std::string_view directory)
    {
        for (const std::string& path : mounted)
            PHYSFS_unmount(path.c_str());
        mounted.clear();
        resourceDirectory = asDirectory(directory);
        mount(resourceDirectory);
    }

    bool mount(const std::string& path)
    {
        // The final 0 puts the new mount in front of the earlier ones.
        if (!PHYSFS_mount(path.c_str(), nullptr, 0))
            return false;
        mounted.push_back(path);
        // A new mount can change which search path wins: a name found below the second path may
        // now exist below the first. Cached answers are therefore dropped.
        resolved.clear();
        return true;
    }

    std::mutex mutex;
    std::string resourceDirectory;
    std::string writablePath = asDirectory(".");
    std::vector<std::string> mounted;
    std::vector<std::string> searchPaths{""};
    std::unordered_map<std::string, std::string> resolved;
};

// Never destroyed: static singletons save while the process exits.
State& state()
{
    static auto* instance = new State;
    return *instance;
}

// Only hits are cached. A miss is looked up afresh each time, so a file that appears later is
// found without clearing anything.
std::string resolveResource(const std::string& name)
{
    const std::lock_guard lock(state().mutex);
    if (const auto known = state().resolved.find(name); known != state().resolved.end())
        return known->second;
    for (const std::string& searchPath : state().searchPaths) {
        const std::string path = searchPath + name;
        PHYSFS_Stat status;
        if (PHYSFS_stat(path.c_str(), &status) && status.filetype != PHYSFS_FILETYPE_DIRECTORY)
            return state().resolved[name] = path;
    }
    return {};
}

std::optional<std::string> readResource(const std::string& path)
{
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()),
                                                                     PHYSFS_close);
    // A file that did not open and one of unknown length both give -1. The limit of 268435456
    // bytes is checked before the buffer is allocated.
    const std::int64_t size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0 || size > MAX_FILE_SIZE)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readFromDisk(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (error || !file || size > MAX_FILE_SIZE)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken gives a short read, which counts as a failure
    // instead of returning padded bytes.
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

// Writes everything and flushes it to the disk. A single write() may take only part: of 10 bytes
// it may accept 4, leaving 6 for the next round.
bool writeAndSync(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted call returns -1, which removes nothing, so the same bytes are tried
        // again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

void setResourceDirectory(std::string_view directory)
{
    const std::lock_guard lock(state().mutex);
    // mount() clears the cache only when it succeeds, so it is cleared here for a directory that
    // cannot be mounted.
    state().resolved.clear();
    state().useResourceDirectory(directory);
}

void addSearchPath(std::string_view path)
{
    // The separator is added before the comparison, so "ui" and "ui/" count as the same path and
    // are stored once.
    const std::string prefix = std::string(path) + (path.ends_with('/') ? "" : "/");
    const std::lock_guard lock(state().mutex);
    std::vector<std::string>& paths = state().searchPaths;
    // The cache may stay: a new path is tried last, so it cannot displace a known hit, and misses
    // were not stored.
    if (std::find(paths.begin(), paths.end(), prefix) == paths.end())
        paths.push_back(prefix);
}

bool mountArchive(std::string_view name)
{
    std::unique_lock lock(state().mutex);
    std::string path = fs::path(state().resourceDirectory) / name;
    // PhysicsFS would mount a directory too, so both candidates must be regular files.
    if (!isRegularFile(path))
        path = fs::path(state().writablePath) / name;
    if (!isRegularFile(path))
        return false;
    if (state().mount(path))
        return true;
    // The report is made without holding the mutex.
    lock.unlock();
    log::missing(name, "not a readable archive");
    return false;
}

void setWritablePath(std::string_view directory)
{
    const std::lock_guard lock(state().mutex);
    state().writablePath = asDirectory(directory);
}

std::string writablePath()
{
    const std::lock_guard lock(state().mutex);
    return state().writablePath;
}

bool exists(std::string_view name)
{
    return !resolve(name).empty();
}

std::string resolve(std::string_view name)
{
    if (isOnDisk(name))
        return isRegularFile(name) ? std::string(name) : std::string();
    return resolveResource(std::string(name));
}

std::optional<std::string> read(std::string_view name)
{
    std::optional<std::string> bytes = readIfPresent(name);
    // The second lookup only chooses the wording: a name that still resolves was found but could
    // not be read.
    if (!bytes)
        log::missing(name, exists(name) ? "unreadable" : "not found");
    return bytes;
}

std::optional<std::string> readIfPresent(std::string_view name)
{
    const std::string path = resolve(name);
    if (path.empty())
        return std::nullopt;
    return isOnDisk(path) ? readFromDisk(path) : readResource(path);
}

// The bytes go to a draft beside the target, which is then renamed over it. Being in the same
// directory keeps both on one file system, as an atomic rename requires.
bool write(std::string_view path, std::string_view bytes, Access access)
{
    const std::string target(path);
    const std::string draft = target + ".tmp";
    // A draft left by a crash would keep its old permissions.
    ::unlink(draft.c_str());
    // The umask still applies to 0666. The draft's permissions become the target's, since the
    // rename replaces the old file.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // The order matters: the data is synced before the rename, so the target's name does not pass
    // to bytes still waiting to be written.
    const bool written =
        descriptor >= 0 && writeAndSync(descriptor, bytes) && std::rename(draft.c_str(), target.c_str()) == 0;
    if (!written) {
        // Logged before the cleanup, because unlink() may overwrite errno.
        log::error("files", "cannot write {}: {}", path, std::generic_category().message(errno));
        ::unlink(draft.c_str());
    }
    if (descriptor >= 0)
        ::close(descriptor);
    return written;
}

bool remove(std::string_view path)
{
    return ::unlink(std::string(path).c_str()) == 0;
}

} // namespace engine::files
