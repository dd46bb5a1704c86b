#include "shapes/core/FOShapeAllocator.h"

#include <cstdlib>
#include <new>

namespace {

const size_t kClassBytes = 64;
const size_t kClassCount = 128; // blocks up to 8 KB
const size_t kChunkBytes = size_t(1) << 20;

struct FreeBlock
{
    FreeBlock* pNext;
};

struct Pool
{
    SRWLOCK lock = SRWLOCK_INIT;
    FreeBlock* free[kClassCount] = {};
    // The unused end of the newest chunk.
    char* pCarve = nullptr;
    size_t nLeft = 0;
};

Pool& ThePool()
{
    // Never destroyed: shapes released at process exit still return here.
    static Pool* s_pPool = new Pool;
    return *s_pPool;
}

size_t ClassOf(size_t nSize)
{
    return nSize == 0 ? 0 : (nSize - 1) / kClassBytes;
}

} // namespace

namespace mvx {

void* ShapeAllocNoThrow(size_t nSize) noexcept
{
    const size_t nClass = ClassOf(nSize);
    if (nClass >= kClassCount)
        return std::malloc(nSize);
    Pool& pool = ThePool();
    ::AcquireSRWLockExclusive(&pool.lock);
    void* p = nullptr;
    if (FreeBlock* pFree = pool.free[nClass]) {
        pool.free[nClass] = pFree->pNext;
        p = pFree;
    } else {
        const size_t nBlock = (nClass + 1) * kClassBytes;
        if (pool.nLeft < nBlock) {
            // The rest of the old chunk is too small for this class: it goes
            // to the free list of the largest class that fits.
            if (pool.nLeft >= kClassBytes) {
                const size_t nRest = pool.nLeft / kClassBytes - 1;
                FreeBlock* pRest = reinterpret_cast<FreeBlock*>(pool.pCarve);
                pRest->pNext = pool.free[nRest];
                pool.free[nRest] = pRest;
            }
            // Committed, not touched: pages are made on first use.
            char* pChunk =
                static_cast<char*>(::VirtualAlloc(nullptr, kChunkBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
            pool.pCarve = pChunk;
            pool.nLeft = pChunk ? kChunkBytes : 0;
        }
        if (pool.nLeft >= nBlock) {
            p = pool.pCarve;
            pool.pCarve += nBlock;
            pool.nLeft -= nBlock;
        }
    }
    ::ReleaseSRWLockExclusive(&pool.lock);
    return p;
}

void* ShapeAlloc(size_t nSize)
{
    void* p = ShapeAllocNoThrow(nSize);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void ShapeFree(void* p, size_t nSize) noexcept
{
    if (!p)
        return;
    const size_t nClass = ClassOf(nSize);
    if (nClass >= kClassCount) {
        std::free(p);
        return;
    }
    Pool& pool = ThePool();
    FreeBlock* pBlock = static_cast<FreeBlock*>(p);
    ::AcquireSRWLockExclusive(&pool.lock);
    pBlock->pNext = pool.free[nClass];
    pool.free[nClass] = pBlock;
    ::ReleaseSRWLockExclusive(&pool.lock);
}

} // namespace mvx
