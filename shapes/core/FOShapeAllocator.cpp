#include "shapes/core/FOShapeAllocator.h"

#include <cstdlib>
#include <new>

namespace {

const size_t kClassBytes = 64;
const size_t kClassCount = 128; // blocks up to 8 KB
const size_t kChunkBytes = size_t(1) << 20;
// Each chunk begins with the link to the chunk made before it.
const size_t kChunkHead = 16;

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
    // The newest chunk; older ones follow its head.
    char* pChunks = nullptr;
    // Blocks handed out of the chunks and not yet returned.
    size_t nLive = 0;
    size_t nLiveBytes = 0;
};

// Nothing is in use any more: every chunk but the newest goes back to the
// system and the newest is carved again from its start, so a closed
// document leaves at most one chunk behind.
void ReleaseIdleChunks(Pool& pool)
{
    char* pChunk = pool.pChunks;
    if (!pChunk)
        return;
    char* pOld = *reinterpret_cast<char**>(pChunk);
    while (pOld) {
        char* pNext = *reinterpret_cast<char**>(pOld);
        ::VirtualFree(pOld, 0, MEM_RELEASE);
        pOld = pNext;
    }
    *reinterpret_cast<char**>(pChunk) = nullptr;
    for (FreeBlock*& pFree : pool.free)
        pFree = nullptr;
    pool.pCarve = pChunk + kChunkHead;
    pool.nLeft = kChunkBytes - kChunkHead;
}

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
            if (pChunk) {
                *reinterpret_cast<char**>(pChunk) = pool.pChunks;
                pool.pChunks = pChunk;
                pool.pCarve = pChunk + kChunkHead;
                pool.nLeft = kChunkBytes - kChunkHead;
            } else {
                pool.pCarve = nullptr;
                pool.nLeft = 0;
            }
        }
        if (pool.nLeft >= nBlock) {
            p = pool.pCarve;
            pool.pCarve += nBlock;
            pool.nLeft -= nBlock;
        }
    }
    if (p) {
        pool.nLive++;
        pool.nLiveBytes += (nClass + 1) * kClassBytes;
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
    pool.nLiveBytes -= (nClass + 1) * kClassBytes;
    if (--pool.nLive == 0)
        ReleaseIdleChunks(pool);
    ::ReleaseSRWLockExclusive(&pool.lock);
}

size_t ShapeBytesInUse() noexcept
{
    Pool& pool = ThePool();
    ::AcquireSRWLockShared(&pool.lock);
    const size_t n = pool.nLiveBytes;
    ::ReleaseSRWLockShared(&pool.lock);
    return n;
}

} // namespace mvx
