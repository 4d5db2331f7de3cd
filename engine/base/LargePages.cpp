#include "engine/base/LargePages.h"

#include <array>
#include <cstdint>
#include <cstdlib>

// The C library names itself in what any of its headers includes.
#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::memory {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::uintptr_t LARGE_PAGE = std::uintptr_t{2} << 20;
/// How far past what it needs the heap grows at once: beyond what a crowded field uses, so that the heap
/// stays within the one stretch marked for large pages. Untouched pages cost nothing.
constexpr int RESERVE = 256 << 20;

std::uintptr_t breakAddress()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

} // namespace

void preferLargePages()
{
    // The allocator grows the heap in one contiguous stretch; asked to grow it by the reserve each time,
    // it makes the stretch at the first growth, which the few blocks below bring about, and the system is
    // told once that the stretch may be backed by large pages. The pages are given as they are first
    // touched, so the part of the heap that was in use before stays in ordinary pages.
    if (mallopt(M_TOP_PAD, RESERVE) == 0)
        return;
    const std::uintptr_t before = breakAddress();
    constexpr std::size_t BLOCK = 16 << 10;
    std::array<void*, 16> blocks{};
    for (void*& block : blocks) {
        if (breakAddress() != before)
            break;
        block = std::malloc(BLOCK);
    }
    for (void* block : blocks)
        std::free(block);
    const std::uintptr_t start = (before + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t end = breakAddress() & ~(LARGE_PAGE - 1);
    if (end <= start)
        return;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the system call takes the address as a pointer.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

#else

void preferLargePages() {}

#endif

} // namespace engine::memory
