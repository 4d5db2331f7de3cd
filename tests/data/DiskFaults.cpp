/*
 * Defines functions with the C library's own names, so calls to write, sync, rename or delete
 * arrive here and pass through perform. That either makes the real system call or strikes, as
 * decided by the armed kind and the count that all of them share.
 */
#include "tests/data/DiskFaults.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

namespace disk_faults {
namespace {

std::optional<Kind> armed;
int callsLeft = 0;

/// `half` does what a dying process still gets done.
template <class Call, class Half>
long perform(Call call, Half half)
{
    // Armed for call 2, the first call lowers the count to 1 and passes, the second reaches 0 and
    // fails. Later calls go below 0 and pass again, except on a full disk.
    if (!armed || --callsLeft > 0 || (callsLeft < 0 && armed != Kind::FillDisk))
        return call();
    if (armed == Kind::Kill) {
        half();
        // This signal cannot be caught, so no cleanup or buffered output follows.
        std::raise(SIGKILL);
    }
    errno = armed == Kind::FillDisk ? ENOSPC : EIO;
    return -1;
}

template <class... Args>
int change(long number, Args... args)
{
    return static_cast<int>(perform([&] { return syscall(number, args...); }, [] {}));
}

/// What a process has written outlives it, so no test needs to wait for the disk.
int pretendToSync()
{
    return static_cast<int>(perform([] { return 0L; }, [] {}));
}

ssize_t put(long number, int descriptor, const void* bytes, size_t size, off64_t offset = 0)
{
    const auto putSome = [&](size_t count) { return syscall(number, descriptor, bytes, count, offset); };
    // Output to the standard streams neither fails nor counts, so printing does not shift the
    // chosen call.
    if (descriptor <= STDERR_FILENO)
        return putSome(size);
    return perform([&] { return putSome(size); }, [&] { putSome(size / 2); });
}

} // namespace

void arm(Kind kind, int call)
{
    armed = kind;
    callsLeft = call;
}

bool disarm()
{
    armed.reset();
    // Armed for call 5 with three calls made, 2 remain and the answer is false.
    return callsLeft <= 0;
}

} // namespace disk_faults

using disk_faults::change;
using disk_faults::pretendToSync;
using disk_faults::put;

ssize_t write(int descriptor, const void* bytes, size_t size)
{
    return put(SYS_write, descriptor, bytes, size);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    return put(SYS_pwrite64, descriptor, bytes, size, offset);
}

int fsync(int)
{
    return pretendToSync();
}

int fdatasync(int)
{
    return pretendToSync();
}

int rename(const char* from, const char* to) noexcept
{
    return change(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlink(const char* path) noexcept
{
    return change(SYS_unlinkat, AT_FDCWD, path, 0);
}
