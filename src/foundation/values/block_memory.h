#pragma once

#include <cstddef>

/// Memory for the blocks of values. A decoded tree is made and freed block by block, some three for each node of a
/// book, and the general allocator's lists cost more than the decoding. So each thread keeps the small blocks that it
/// frees, in a list for each size, and makes new blocks of them first. What a thread keeps is bounded; past that, and
/// for large blocks, memory goes back to the general allocator.
namespace BlockMemory {

/// At least `size` bytes, aligned as `operator new` aligns them.
void* Allocate(size_t size);
/// Takes back what `Allocate` gave for the same `size`, on any thread.
void Free(void* memory, size_t size) noexcept;

}  // namespace BlockMemory
