// Block container: sizing rules, block splits and merges, the cursor, the
// search sentinel, resizing, sorting, typed lists and the cache slot table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/CFOPCachePtrList.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPList.h"

namespace {

// Distinct fake pointers; never dereferenced.
void* P(int k)
{
    return reinterpret_cast<void*>(std::intptr_t(k + 1) * 16);
}
int K(void* p)
{
    return int(reinterpret_cast<std::intptr_t>(p) / 16) - 1;
}

// Reads the block chain and checks its invariants.
struct Probe : FOPContainer
{
    static const Probe& Of(const FOPContainer& c) { return static_cast<const Probe&>(c); }

    struct Block
    {
        int capacity;
        int count;
    };

    static std::vector<Block> Blocks(const FOPContainer& c)
    {
        std::vector<Block> out;
        for (const FOPBlock* b = Of(c).pFirstBlock; b; b = b->pNext)
            out.push_back({b->nSize, b->nCount});
        return out;
    }

    static void ExpectSound(const FOPContainer& c)
    {
        const Probe& p = Of(c);
        long sum = 0;
        int blocks = 0;
        bool curFound = false;
        const FOPBlock* prev = nullptr;
        for (const FOPBlock* b = p.pFirstBlock; b; prev = b, b = b->pNext) {
            ++blocks;
            EXPECT_EQ(b->pPrev, prev);
            EXPECT_LE(b->nCount, b->nSize);
            EXPECT_LE(b->nCount, p.nBlockSize);
            sum += b->nCount;
            if (b == p.pCurBlock) {
                curFound = true;
                if (p.nCount > 0) {
                    EXPECT_GE(p.nCurIndex, 0);
                    EXPECT_LT(p.nCurIndex, b->nCount);
                }
            }
            if (p.nCount > 0) {
                EXPECT_GT(b->nCount, 0) << "empty block in a non-empty container";
            }
        }
        EXPECT_EQ(p.pLastBlock, prev);
        EXPECT_EQ(sum, p.nCount);
        if (p.nCount == 0) {
            EXPECT_LE(blocks, 1);
        }
        if (p.pFirstBlock) {
            EXPECT_TRUE(curFound);
        }
    }

    static int BlockSize(const FOPContainer& c) { return Of(c).nBlockSize; }
    static int InitSize(const FOPContainer& c) { return Of(c).nInitSize; }
    static int ReSize(const FOPContainer& c) { return Of(c).nReSize; }
    static const FOPBlock* First(const FOPContainer& c) { return Of(c).pFirstBlock; }
    static void** OnlyNodes(const FOPContainer& c) { return Of(c).DoGetOnlyNodes(); }
};

std::vector<int> Keys(const FOPContainer& c)
{
    std::vector<int> out;
    for (long i = 0; i < c.Count(); ++i)
        out.push_back(K(c.GetAt(i)));
    return out;
}

void Fill(FOPContainer& c, int n, int first = 0)
{
    for (int k = 0; k < n; ++k)
        c.Insert(P(first + k), FOP_CONTAINER_APPEND);
}

// Deterministic generator, the same on every platform and run.
struct Lcg
{
    std::uint32_t s;
    int Below(int n)
    {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % std::uint32_t(n));
    }
};

} // namespace

TEST(FOPContainerSizing, BlockSizeResizeAndInitialSize)
{
    struct Case
    {
        int block, init, resize;
        int wantBlock, wantInit, wantResize;
    } cases[] = {
        {1024, 4, 4, 1024, 4, 4},
        {10, 4, 4, 8, 4, 4},          // 10 + 10 % 4 - 4
        {11, 4, 4, 10, 4, 4},         // 11 + 11 % 4 - 4: not a multiple
        {3, 1, 1, 4, 2, 2},           // block at least 4, resize at least 2
        {100000, 1, 16, 16368, 16, 16},
        {1024, 2000, 16, 1024, 1024, 16},
        {1024, 7, 4, 1024, 6, 4},     // 7 + 7 % 4 - 4
        {8, 100, 100, 8, 8, 8},       // resize not below the block size
        {16, 16, 16, 16, 16, 16},
    };
    for (const Case& c : cases) {
        FOPContainer box(c.block, c.init, c.resize);
        SCOPED_TRACE(testing::Message() << c.block << ", " << c.init << ", " << c.resize);
        EXPECT_EQ(Probe::BlockSize(box), c.wantBlock);
        EXPECT_EQ(Probe::InitSize(box), c.wantInit);
        EXPECT_EQ(Probe::ReSize(box), c.wantResize);
        EXPECT_EQ(box.Count(), 0);
        EXPECT_EQ(Probe::First(box), nullptr);
    }
    FOPList list;
    EXPECT_EQ(Probe::BlockSize(list), 1024);
    EXPECT_EQ(Probe::InitSize(list), 16);
    FOPList list2(4, 4);
    EXPECT_EQ(Probe::BlockSize(list2), 1024);
    EXPECT_EQ(Probe::ReSize(list2), 4);
}

TEST(FOPContainerBlocks, GrowSplitAndMerge)
{
    FOPContainer c(8, 4, 4);
    Fill(c, 4);
    ASSERT_EQ(Probe::Blocks(c).size(), 1u);
    EXPECT_EQ(Probe::Blocks(c)[0].capacity, 4);
    c.Insert(P(4), FOP_CONTAINER_APPEND);  // grows by the resize step
    EXPECT_EQ(Probe::Blocks(c)[0].capacity, 8);
    Fill(c, 3, 5);
    ASSERT_EQ(Probe::Blocks(c).size(), 1u);
    EXPECT_EQ(Probe::Blocks(c)[0].count, 8);

    // Front of a full block: a new first block holding only the new pointer.
    c.Insert(P(100), 0);
    auto b = Probe::Blocks(c);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].capacity, 4);
    EXPECT_EQ(b[0].count, 1);
    EXPECT_EQ(b[1].count, 8);

    // Middle of the full block, at or before its half: a new block before it
    // takes the first half and the new pointer (c = 4 + 4 - 0).
    c.Insert(P(101), 1 + 3);
    b = Probe::Blocks(c);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[1].count, 5);
    EXPECT_EQ(b[1].capacity, 8);
    EXPECT_EQ(b[2].count, 4);
    EXPECT_EQ(b[2].capacity, 8);
    EXPECT_EQ(Keys(c), (std::vector<int>{100, 0, 1, 2, 101, 3, 4, 5, 6, 7}));

    // Past the half of a full block: the new block goes after it.
    FOPContainer d(8, 8, 4);
    Fill(d, 8);
    d.Insert(P(50), 6);
    b = Probe::Blocks(d);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].count, 4);
    EXPECT_EQ(b[1].count, 5);
    EXPECT_EQ(Keys(d), (std::vector<int>{0, 1, 2, 3, 4, 5, 50, 6, 7}));
    // Appending to a full last block: a one-pointer block after it.
    FOPContainer e(8, 8, 4);
    Fill(e, 8);
    e.Insert(P(60), 8);  // append: after the last block
    EXPECT_EQ(Probe::Blocks(e).size(), 2u);
    EXPECT_EQ(Probe::Blocks(e)[1].count, 1);

    // A block whose last pointer goes is unlinked; removing down to nothing
    // keeps one empty block, which the next insertion uses again.
    while (c.Count() > 1)
        c.Remove(long(0));
    Probe::ExpectSound(c);
    c.Remove();
    EXPECT_EQ(c.Count(), 0);
    ASSERT_EQ(Probe::Blocks(c).size(), 1u);
    const FOPBlock* kept = Probe::First(c);
    EXPECT_EQ(c.GetCurObject(), nullptr);
    EXPECT_EQ(c.GetCurPos(), FOP_CONTAINER_NOTFOUND);
    c.Insert(P(7));
    EXPECT_EQ(Probe::First(c), kept);
    EXPECT_EQ(c.GetCurObject(), P(7));
    EXPECT_NE(Probe::OnlyNodes(c), nullptr);
}

TEST(FOPContainerBlocks, ShrinksACapacityThatFallsFarBehind)
{
    FOPContainer c(64, 4, 4);
    Fill(c, 20);  // capacity 20
    ASSERT_EQ(Probe::Blocks(c)[0].capacity, 20);
    for (int k = 0; k < 7; ++k)
        c.Remove(long(0));
    // 20 - 4 - 4 = 12 pointers left: the block gives back one step.
    EXPECT_EQ(Probe::Blocks(c)[0].count, 13);
    EXPECT_EQ(Probe::Blocks(c)[0].capacity, 20);
    c.Remove(long(0));
    EXPECT_EQ(Probe::Blocks(c)[0].capacity, 16);
    EXPECT_EQ(Keys(c).front(), 8);
}

// Every operation against a plain vector, with small blocks so that splits
// and unlinked blocks happen all the time. The cursor keeps its element
// through every change except the removal of that element.
TEST(FOPContainerModel, RandomEditsKeepContentsAndCursor)
{
    struct Shape
    {
        int block, init, resize;
    } shapes[] = {{4, 2, 2}, {5, 1, 3}, {8, 4, 4}, {11, 4, 4}, {16, 16, 16}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << "shape " << s.block << "/" << s.init << "/" << s.resize);
        FOPContainer c(s.block, s.init, s.resize);
        std::vector<int> model;
        Lcg rng{std::uint32_t(s.block * 7919)};
        // Its own sequence, so the edits stay those of the generator above.
        Lcg probe{std::uint32_t(s.block * 104729)};
        int next = 0;
        for (int step = 0; step < 3000; ++step) {
            int op = rng.Below(10);
            int n = int(model.size());
            void* cur = c.GetCurObject();
            bool cursorMayMove = false;
            switch (op) {
            case 0:
            case 1: {  // insert at a position
                int pos = rng.Below(n + 2);
                c.Insert(P(next), long(pos));
                model.insert(model.begin() + (pos < n ? pos : n), next);
                ++next;
                break;
            }
            case 2: {  // insert at the cursor: before the current element
                long at = c.GetCurPos();
                c.Insert(P(next));
                model.insert(model.begin() + (n == 0 ? 0 : at), next);
                if (n == 0)
                    cur = P(next);
                ++next;
                break;
            }
            case 3:
                if (n > 0) {  // remove at a position
                    int pos = rng.Below(n);
                    EXPECT_EQ(c.Remove(long(pos)), P(model[pos]));
                    cursorMayMove = model[pos] == K(cur);
                    model.erase(model.begin() + pos);
                }
                break;
            case 4:
                if (n > 0) {  // remove by pointer, sometimes a missing one
                    int pos = rng.Below(n + 1);
                    void* p = pos < n ? P(model[pos]) : P(next + 1000);
                    EXPECT_EQ(c.Remove(p), pos < n ? p : nullptr);
                    if (pos < n) {
                        cursorMayMove = p == cur;
                        model.erase(model.begin() + pos);
                    }
                }
                break;
            case 5:
                if (n > 0) {  // remove at the cursor
                    long at = c.GetCurPos();
                    EXPECT_EQ(c.Remove(), cur);
                    model.erase(model.begin() + at);
                    cursorMayMove = true;
                }
                break;
            case 6:
                if (n > 0) {
                    int pos = rng.Below(n);
                    EXPECT_EQ(c.Seek(long(pos)), P(model[pos]));
                    cur = P(model[pos]);
                }
                break;
            case 7:
                if (rng.Below(2)) {
                    c.Next();
                } else {
                    c.Prev();
                }
                cur = c.GetCurObject();
                break;
            case 8:
                if (n > 0) {  // replace in place
                    int pos = rng.Below(n);
                    void* old = c.Replace(P(next), long(pos));
                    EXPECT_EQ(old, P(model[pos]));
                    if (old == cur)
                        cur = P(next);
                    model[pos] = next++;
                }
                break;
            case 9:
                if (n > 0 && rng.Below(20) == 0) {  // occasionally cut the tail
                    int to = rng.Below(n) + 1;
                    long curPos = c.GetCurPos();
                    c.SetSize(to);
                    model.resize(to);
                    if (curPos >= to)  // the cursor goes to the new last pointer
                        cur = P(model[to - 1]);
                }
                break;
            }
            ASSERT_EQ(c.Count(), long(model.size())) << "step " << step;
            if (n == 0 && !model.empty())
                cur = P(model[0]);  // the first pointer takes the cursor
            if (!cursorMayMove) {
                ASSERT_EQ(c.GetCurObject(), model.empty() ? nullptr : cur) << "step " << step << " op " << op;
            }
            if (!model.empty()) {
                long at = c.GetCurPos();
                ASSERT_LT(at, long(model.size()));
                ASSERT_EQ(c.GetAt(at), c.GetCurObject());
                // A lookup anywhere after an edit, the block of the previous
                // lookup being remembered.
                const int q = probe.Below(int(model.size()));
                ASSERT_EQ(c.GetAt(q), P(model[q])) << "step " << step << " op " << op;
            }
            if (step % 50 == 0) {
                Probe::ExpectSound(c);
                ASSERT_EQ(Keys(c), model) << "step " << step;
            }
        }
        Probe::ExpectSound(c);
        EXPECT_EQ(Keys(c), model);
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(c.GetPos(P(model[i])), long(i));
    }
}

TEST(FOPContainerCursor, WalksAcrossBlocksAndStopsAtTheEnds)
{
    FOPContainer empty(8, 4, 4);
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Last(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);
    EXPECT_EQ(empty.Prev(), nullptr);
    EXPECT_EQ(empty.Remove(), nullptr);
    EXPECT_EQ(empty.Replace(P(1)), nullptr);

    FOPContainer c(4, 2, 2);
    Fill(c, 11);
    ASSERT_GT(Probe::Blocks(c).size(), 2u);
    std::vector<int> seen;
    for (void* p = c.First(); p; p = c.Next())
        seen.push_back(K(p));
    EXPECT_EQ(seen, Keys(c));
    // At the last pointer Next answers null and leaves the cursor there.
    EXPECT_EQ(c.GetCurObject(), P(10));
    EXPECT_EQ(c.GetCurPos(), 10);
    seen.clear();
    for (void* p = c.Last(); p; p = c.Prev())
        seen.insert(seen.begin(), K(p));
    EXPECT_EQ(seen, Keys(c));
    EXPECT_EQ(c.GetCurObject(), P(0));

    EXPECT_EQ(c.Seek(long(11)), nullptr);  // beyond the end: cursor stays
    EXPECT_EQ(c.GetCurObject(), P(0));
    EXPECT_EQ(c.Seek(P(7)), P(7));
    EXPECT_EQ(c.GetCurPos(), 7);
    EXPECT_EQ(c.Seek(P(99)), nullptr);
    EXPECT_EQ(c.GetCurPos(), 7);
    EXPECT_EQ(c.Replace(P(70)), P(7));
    EXPECT_EQ(c.GetAt(7), P(70));
}

TEST(FOPContainerSearch, MissingPointersAndDirections)
{
    FOPContainer c(4, 2, 2);
    for (int k : {0, 1, 2, 1, 3, 1, 4})
        c.Insert(P(k), FOP_CONTAINER_APPEND);
    struct Case
    {
        int key;
        long start;
        int forward;
        long want;
    } cases[] = {
        {1, 0, 1, 1}, {1, 2, 1, 3}, {1, 4, 1, 5}, {1, 6, 1, FOP_CONTAINER_NOTFOUND},
        {1, 6, 0, 5}, {1, 4, 0, 3}, {1, 0, 0, FOP_CONTAINER_NOTFOUND}, {0, 6, 0, 0},
        {4, 7, 1, FOP_CONTAINER_NOTFOUND},  // start at the count
        {9, 0, 1, FOP_CONTAINER_NOTFOUND},
    };
    for (const Case& t : cases)
        EXPECT_EQ(c.GetPos(P(t.key), t.start, t.forward), t.want)
            << t.key << " from " << t.start << (t.forward ? " forward" : " back");
    EXPECT_EQ(c.GetPos(P(1)), 1);
    EXPECT_EQ(c.GetPos(P(9)), FOP_CONTAINER_NOTFOUND);
    EXPECT_EQ(c.Find(P(3)), 1);
    EXPECT_EQ(c.Find(P(9)), 0);

    // Operations by a missing pointer change nothing.
    std::vector<int> before = Keys(c);
    c.Insert(P(50), P(9));
    EXPECT_EQ(c.Remove(P(9)), nullptr);
    EXPECT_EQ(c.Replace(P(50), P(9)), nullptr);
    EXPECT_EQ(Keys(c), before);
    // By a present one, they act at its first position.
    c.Insert(P(50), P(1));
    EXPECT_EQ(c.Replace(P(51), P(1)), P(1));
    EXPECT_EQ(c.Remove(P(1)), P(1));
    EXPECT_EQ(Keys(c), (std::vector<int>{0, 50, 51, 2, 3, 1, 4}));
    EXPECT_EQ(c.GetAt(7), nullptr);
    EXPECT_EQ(c.GetAt(-1), nullptr);
    EXPECT_EQ(c.Remove(long(7)), nullptr);
    EXPECT_EQ(c.Replace(P(1), long(7)), nullptr);
}

// 0xFFFF is both "append" and "not found": beyond 65535 pointers neither may
// reach the pointer that happens to sit at position 65535.
TEST(FOPContainerSearch, LargeContainersDoNotMistakeTheSentinel)
{
    FOPContainer c(70000L);
    ASSERT_EQ(c.Count(), 70000);
    for (long i = 65530; i < 70000; ++i)
        c.Replace(P(int(i)), i);
    void* at65535 = c.GetAt(65535);
    ASSERT_EQ(at65535, P(65535));

    EXPECT_EQ(c.Remove(P(1)), nullptr);
    EXPECT_EQ(c.Replace(P(2), P(1)), nullptr);
    c.Insert(P(3), P(1));
    EXPECT_EQ(c.Seek(P(1)), nullptr);
    EXPECT_EQ(c.Count(), 70000);
    EXPECT_EQ(c.GetAt(65535), at65535);

    c.Insert(P(80000), FOP_CONTAINER_APPEND);
    EXPECT_EQ(c.Count(), 70001);
    EXPECT_EQ(c.GetAt(70000), P(80000));
    EXPECT_EQ(c.GetAt(65535), at65535);

    EXPECT_EQ(c.Find(P(69999)), 1);
    EXPECT_EQ(c.GetPos(P(69999)), 69999);
    EXPECT_EQ(c.Remove(P(69999)), P(69999));
    EXPECT_EQ(c.GetAt(69999), P(80000));
}

TEST(FOPContainerSize, SetSizeGrowsWithNullsAndCutsTheTail)
{
    FOPContainer big(16368, 16, 16);
    big.SetSize(20000);
    auto b = Probe::Blocks(big);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].count, 16368);
    EXPECT_EQ(b[1].count, 3632);
    EXPECT_EQ(big.Count(), 20000);
    EXPECT_EQ(big.GetAt(19999), nullptr);
    EXPECT_EQ(big.GetCurPos(), 0);

    FOPContainer ctor(40000L);
    b = Probe::Blocks(ctor);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2].count, 40000 - 2 * 16368);

    FOPContainer c(8, 4, 4);
    Fill(c, 6);
    c.SetSize(7);  // fits the last block
    EXPECT_EQ(Probe::Blocks(c).size(), 1u);
    EXPECT_EQ(c.GetAt(6), nullptr);
    c.SetSize(20);  // fills it, then full blocks, then the rest
    b = Probe::Blocks(c);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].count, 8);
    EXPECT_EQ(b[1].count, 8);
    EXPECT_EQ(b[2].count, 4);
    EXPECT_EQ(K(c.GetAt(5)), 5);

    c.Last();
    c.SetSize(3);  // the cursor's block is gone: it moves to the last pointer
    EXPECT_EQ(Keys(c), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Probe::Blocks(c).size(), 1u);
    EXPECT_EQ(c.GetCurObject(), P(2));
    Probe::ExpectSound(c);
    c.SetSize(0);
    EXPECT_EQ(Probe::First(c), nullptr);
    c.SetSize(-1);
    EXPECT_EQ(c.Count(), 0);
}

TEST(FOPContainerCopy, CopiesAreEqualAndIndependent)
{
    FOPContainer a(4, 2, 2);
    Fill(a, 9);
    a.Seek(long(6));
    FOPContainer b(a);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.GetCurObject(), P(6));
    b.Replace(P(40), long(2));
    EXPECT_TRUE(b != a);
    EXPECT_EQ(a.GetAt(2), P(2));

    // Equality looks at the pointers, not at how the blocks cut them.
    FOPContainer c(16, 16, 16);
    Fill(c, 9);
    EXPECT_TRUE(c == a);
    c.Remove(long(8));
    EXPECT_TRUE(c != a);

    FOPContainer d(8, 8, 8);
    d = a;
    EXPECT_TRUE(d == a);
    EXPECT_EQ(Probe::BlockSize(d), 4);
    d = d;
    EXPECT_TRUE(d == a);
    Probe::ExpectSound(d);
    d = FOPContainer(8, 4, 4);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(Probe::First(d), nullptr);

    // A container emptied by removals keeps a spare block; its copies do not.
    FOPContainer e(8, 4, 4);
    e.Insert(P(1));
    e.Remove();
    ASSERT_NE(Probe::First(e), nullptr);
    FOPContainer f(e);
    EXPECT_EQ(Probe::First(f), nullptr);
    f.Insert(P(2));
    EXPECT_EQ(f.GetCurObject(), P(2));
    Probe::ExpectSound(f);
}

namespace {

struct ByKey : FOPContainerSorter
{
    using FOPContainerSorter::FOPContainerSorter;
    int Compare(void* a, void* b) const override { return K(a) / 10 - K(b) / 10; }
};

struct AlwaysLess : FOPContainerSorter
{
    using FOPContainerSorter::FOPContainerSorter;
    int Compare(void*, void*) const override { return -1; }
};

} // namespace

TEST(FOPContainerSorter, SortsRangesAcrossBlocks)
{
    FOPContainer c(4, 2, 2);
    Lcg rng{12345};
    std::vector<int> keys;
    for (int k = 0; k < 300; ++k) {
        // Keys share tens digits so that equal-comparing entries occur.
        int key = rng.Below(60) * 10 + k % 10;
        keys.push_back(key);
        c.Insert(P(key), FOP_CONTAINER_APPEND);
    }
    ByKey sorter(c);
    sorter.DoSort(0, 0);
    EXPECT_EQ(Keys(c), keys);

    sorter.DoSort(10, 20);  // positions 10 ... 19 only
    std::vector<int> got = Keys(c);
    for (int i = 0; i < 300; ++i) {
        if (i < 10 || i >= 20) {
            EXPECT_EQ(got[i], keys[i]) << i;
        } else if (i > 10) {
            EXPECT_LE(got[i - 1] / 10, got[i] / 10) << i;
        }
    }

    sorter.DoSort(0, 100000);
    got = Keys(c);
    for (int i = 1; i < 300; ++i)
        ASSERT_LE(got[i - 1] / 10, got[i] / 10) << i;
    std::vector<int> a = got, b = keys;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);  // the same pointers, only moved
    Probe::ExpectSound(c);

    // A comparison that is no ordering must not take the sort off the range.
    AlwaysLess bad(c);
    bad.DoSort(0, 300);
    got = Keys(c);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, b);
}

TEST(FOPTypedLists, ForwardToTheMatchingContainerOperation)
{
    FOPSimplePolygonList list;
    auto* a = static_cast<FOPSimplePolygon*>(P(1));
    auto* b = static_cast<FOPSimplePolygon*>(P(2));
    auto* c = static_cast<FOPSimplePolygon*>(P(3));
    list.Insert(a, 0);
    list.Insert(c, FOP_CONTAINER_APPEND);
    list.Insert3(b, c);   // before c
    list.Seek(0);
    list.Insert2(c);      // at the cursor, before a
    EXPECT_EQ(Keys(list), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_EQ(list.GetPos(c), 0);
    EXPECT_EQ(list.GetPos(c, 1, 1), 3);
    EXPECT_EQ(list.GetObjectA(2), b);
    EXPECT_EQ(list.Remove2(0), c);
    EXPECT_EQ(list.Remove3(b), b);
    EXPECT_EQ(list.Replace2(b, 1), c);
    EXPECT_EQ(list.Replace3(c, a), a);
    EXPECT_EQ(list.First(), c);
    EXPECT_EQ(list.Replace(a), c);
    EXPECT_EQ(list.Remove(), a);
    EXPECT_EQ(list.GetCurObject(), b);
    FOPSimplePolygonList copy(list);
    EXPECT_TRUE(copy == list);
}

TEST(CFOPCachePtrList, SlotsGrowByTenAndFreedSlotsAreReused)
{
    CFOPCachePtrList cache;
    EXPECT_EQ(cache.GetCapacity(), 0);
    FOP_ID id = {{1, 2, 3, 4}};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(cache.AddPtr(P(k), 100 + k, k == 3 ? &id : nullptr), k);
    EXPECT_EQ(cache.GetCapacity(), 10);
    EXPECT_EQ(cache.AddPtr(P(10), 110, nullptr), 10);
    EXPECT_EQ(cache.GetCapacity(), 20);
    EXPECT_EQ(cache.GetCount(), 11);

    EXPECT_EQ(cache.DeletePtr(2), 0);
    EXPECT_EQ(cache.DeletePtr(2), 0);  // already free: nothing more
    EXPECT_EQ(cache.GetCount(), 10);
    EXPECT_EQ(cache.GetPtr(2), nullptr);
    EXPECT_EQ(cache.GetParam(2), 102);  // kept on a free record
    EXPECT_EQ(cache.GetPtrIndex(P(2)), -1);
    EXPECT_EQ(cache.AddPtr(P(20), 120, nullptr), 2);
    EXPECT_EQ(cache.GetPtrIndex(P(20)), 2);

    EXPECT_EQ(cache.GetID(3)->dwData[3], 4u);
    EXPECT_EQ(cache.GetID(4)->dwData[0], 0u);
    // A null identification leaves what the record held.
    cache.DeletePtr(3);
    EXPECT_EQ(cache.AddPtr(P(30), 0, nullptr), 3);
    EXPECT_EQ(cache.GetID(3)->dwData[1], 2u);

    struct Case
    {
        int index;
        int update, remove;
    } cases[] = {{-1, 1, 1}, {20, 1, 1}, {15, 2, 0}, {5, 0, 0}};
    for (const Case& t : cases) {
        EXPECT_EQ(cache.UpdateParam(t.index, 7), t.update) << t.index;
        EXPECT_EQ(cache.DeletePtr(t.index), t.remove) << t.index;
    }
    EXPECT_EQ(cache.GetParam(5), 7);
    EXPECT_EQ(cache.GetParam(20), 0);
    EXPECT_EQ(cache.GetID(20), nullptr);
    EXPECT_EQ(cache.GetPtr(-1), nullptr);

    EXPECT_EQ(cache.DeleteAll(), 0);
    EXPECT_EQ(cache.GetCapacity(), 0);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.AddPtr(P(1), 1, nullptr), 0);
}
