#pragma once

/// Where the system offers it, has the memory that small objects are allocated from backed by large pages.
///
/// A crowded field is tens of thousands of small objects that each frame reads, scattered over tens of
/// megabytes of heap. In ordinary 4 KiB pages that is thousands of pages, more than the processor's cache
/// of address translations holds, so a frame spends much of its time walking page tables; in 2 MiB pages
/// it is a few dozen. A program calls this first thing in main(), once, before the heap has grown. It
/// changes nothing but timing, and where large pages are not offered it does nothing.
namespace engine::memory {

void preferLargePages();

} // namespace engine::memory
