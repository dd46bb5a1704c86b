#pragma once
// The memory of shape objects. Shapes are large (two to three kilobytes
// each) and come and go by the hundred thousand when documents load and
// close; taken from the process heap, every load paid for fresh pages again.
// Here blocks are kept in free lists by 64-byte size class over chunks that
// are never given back, so that the memory of released shapes serves the
// next ones. Any thread may allocate and free; one lock guards the lists.

#include "framework/Framework.h"

#include <cstddef>

namespace mvx {

// A block of at least nSize bytes; throws std::bad_alloc when none can be
// had. Blocks above the largest class come from the process heap.
MVX_API void* ShapeAlloc(size_t nSize);
// Null on failure instead of throwing.
MVX_API void* ShapeAllocNoThrow(size_t nSize) noexcept;
// nSize is the size the block was asked for; null is ignored.
MVX_API void ShapeFree(void* p, size_t nSize) noexcept;

} // namespace mvx
