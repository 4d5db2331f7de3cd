#pragma once

#include <cstddef>

/// Memory for the objects that a crowded scene holds by the thousand: its nodes and actions.
///
/// A frame reaches each of them several times, in orders that have nothing to do with where they lie. Spread
/// over the ordinary heap, each reach may cost a walk of the page tables before the memory itself; kept
/// together in a few large pages, it costs the memory alone. What is freed waits for the next object of its
/// size and is not given back: such objects come and go by the thousand, and their number has a ceiling.
///
/// Main thread only, as are the objects. In a build that checks memory, it leaves everything to the heap,
/// so that the checks still see each object.
namespace engine::arena {

/// Whether memory is kept here, rather than handed on to the heap.
bool isPooled();
/// At least 16-byte aligned. Never null: it throws std::bad_alloc instead.
void* allocate(std::size_t bytes);
/// `bytes` is what was asked for when `object` was allocated.
void release(void* object, std::size_t bytes) noexcept;

} // namespace engine::arena
