// The shape pool: blocks reused within their size class, aligned and apart,
// large blocks from the heap, use from several threads, and shapes made and
// deleted through it.
#include "shapes/core/FOShapeAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "shapes/core/CFODrawShape.h"

TEST(FOShapeAllocatorTest, ReleasedBlocksServeTheirSizeClassAgain)
{
    struct Case
    {
        size_t nFirst, nSecond;
        bool bSame;
    } cases[] = {
        {2368, 2368, true},  // the same size
        {2368, 2305, true},  // the same 64-byte class
        {2368, 2240, false}, // the class below
        {64, 1, true},       // the smallest class
        {8192, 8129, true},  // the largest class
    };
    for (const Case& c : cases) {
        void* p = mvx::ShapeAlloc(c.nFirst);
        mvx::ShapeFree(p, c.nFirst);
        void* q = mvx::ShapeAlloc(c.nSecond);
        EXPECT_EQ(p == q, c.bSame) << c.nFirst << " then " << c.nSecond;
        mvx::ShapeFree(q, c.nSecond);
    }
    mvx::ShapeFree(nullptr, 100);
}

TEST(FOShapeAllocatorTest, BlocksAreAlignedAndDoNotOverlap)
{
    struct Block
    {
        unsigned char* p;
        size_t n;
    };
    std::vector<Block> blocks;
    // Sizes across every class, the heap's beyond them, and a chunk's end.
    for (size_t i = 0; i < 3000; i++) {
        const size_t n = 1 + (i * 977) % 9000;
        unsigned char* p = static_cast<unsigned char*>(mvx::ShapeAlloc(n));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n;
        std::memset(p, int(i & 0xFF), n);
        blocks.push_back({p, n});
    }
    for (size_t i = 0; i < blocks.size(); i++) {
        const Block& b = blocks[i];
        bool bIntact = true;
        for (size_t k = 0; k < b.n; k++)
            bIntact = bIntact && b.p[k] == (i & 0xFF);
        EXPECT_TRUE(bIntact) << "block " << i << " of " << b.n << " bytes was written by another";
    }
    for (const Block& b : blocks)
        mvx::ShapeFree(b.p, b.n);
}

TEST(FOShapeAllocatorTest, ThreadsAllocateAndFreeTogether)
{
    auto work = [](int nSeed, bool* pOk) {
        std::vector<std::pair<void*, size_t>> held;
        auto release = [&](size_t i) {
            if (*static_cast<int*>(held[i].first) != nSeed)
                *pOk = false;
            mvx::ShapeFree(held[i].first, held[i].second);
            held.erase(held.begin() + long(i));
        };
        for (int i = 0; i < 20000; i++) {
            const size_t n = 64 + size_t((i * 131 + nSeed * 17) % 4000);
            void* p = mvx::ShapeAlloc(n);
            *static_cast<int*>(p) = nSeed;
            held.push_back({p, n});
            if (held.size() > 64)
                release(held.size() / 2);
        }
        while (!held.empty())
            release(held.size() - 1);
    };
    bool ok[4] = {true, true, true, true};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
        threads.emplace_back(work, t + 1, &ok[t]);
    for (std::thread& t : threads)
        t.join();
    for (bool b : ok)
        EXPECT_TRUE(b);
}

TEST(FOShapeAllocatorTest, ShapesComeFromThePool)
{
    // A released shape's block is the next one of its class.
    CFODrawShape* p = new CFODrawShape;
    void* pBlock = p;
    delete p;
    CFODrawShape* q = new CFODrawShape;
    EXPECT_EQ(static_cast<void*>(q), pBlock);
    delete q;
    void* pRaw = mvx::ShapeAlloc(sizeof(CFODrawShape));
    EXPECT_EQ(pRaw, pBlock);
    mvx::ShapeFree(pRaw, sizeof(CFODrawShape));

    CFODrawShape* r = new (std::nothrow) CFODrawShape;
    ASSERT_NE(r, nullptr);
    delete r;
}
