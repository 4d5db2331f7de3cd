#include "engine/base/Arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace engine::arena {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif
#else
constexpr bool POOLED = true;
#endif

/// Sizes are rounded up to this, which is also the alignment that operator new gives.
constexpr std::size_t GRAIN = 16;
/// Larger objects are few, and go to the heap.
constexpr std::size_t LARGEST = 4096;
/// One large page.
constexpr std::size_t BLOCK = std::size_t{2} << 20;

struct Freed
{
    Freed* next;
};

struct Store
{
    /// By size in grains: what has been freed.
    std::array<Freed*, LARGEST / GRAIN + 1> freed{};
    /// What is left of the block in use.
    char* next = nullptr;
    char* end = nullptr;
};

// Never destroyed: objects may still be freed while the process exits.
Store& store()
{
    static auto* store = new Store;
    return *store;
}

/// The size class: an object of no bytes still takes one grain, so that it has an address of its own.
std::size_t grainsOf(std::size_t bytes)
{
    return std::max<std::size_t>((bytes + GRAIN - 1) / GRAIN, 1);
}

/// A block aligned to its size, so that the kernel can back it with one large page.
char* newBlock()
{
    // Twice the size is mapped so that an aligned block lies within it, and the rest is given back.
    void* mapped = mmap(nullptr, 2 * BLOCK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<char*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t lead = (BLOCK - address % BLOCK) % BLOCK;
    if (lead > 0)
        munmap(start, lead);
    munmap(start + lead + BLOCK, BLOCK - lead);
    char* block = start + lead;
    // A kernel without large pages keeps ordinary ones, which serve as well, only slower.
    madvise(block, BLOCK, MADV_HUGEPAGE);
    return block;
}

} // namespace

bool isPooled()
{
    return POOLED;
}

void* allocate(std::size_t bytes)
{
    if (!POOLED || bytes > LARGEST)
        return ::operator new(bytes);
    Store& pool = store();
    const std::size_t grains = grainsOf(bytes);
    if (Freed* freed = pool.freed[grains]) {
        pool.freed[grains] = freed->next;
        return freed;
    }
    const std::size_t size = grains * GRAIN;
    // The end of a block too short for the object is left unused: less than one object of the largest size.
    if (static_cast<std::size_t>(pool.end - pool.next) < size) {
        pool.next = newBlock();
        pool.end = pool.next + BLOCK;
    }
    void* object = pool.next;
    pool.next += size;
    return object;
}

void release(void* object, std::size_t bytes) noexcept
{
    if (!object)
        return;
    if (!POOLED || bytes > LARGEST) {
        ::operator delete(object);
        return;
    }
    Store& pool = store();
    const std::size_t grains = grainsOf(bytes);
    auto* freed = ::new (object) Freed{pool.freed[grains]};
    pool.freed[grains] = freed;
}

} // namespace engine::arena
