// The spatial index: cell sizes and bounds of a rebuild, where fragments are
// stored, the three queries against a plain scan, removal, and moves kept
// up to date without a rebuild.
#include "model/CFOPHitHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shapes/core/CFOBaseShape.h"
#include "shapes/core/CFODrawShapeSet.h"

namespace {

// A shape that the index sees under a rectangle of the test's choosing.
class BoxShape : public CFOBaseShape
{
public:
    explicit BoxShape(const FOPRect& rc) : m_rcBox(rc) {}
    FOPRect GetVisibleSnapRect() const override { return m_rcBox; }
    FOPRect m_rcBox;
};

// Owns the shapes of a test through a set, as the model does.
struct Shapes
{
    CFODrawShapeSet set;
    BoxShape* Add(long l, long t, long r, long b)
    {
        BoxShape* p = new BoxShape(FOPRect(l, t, r, b));
        set.AddTail(p);
        return p;
    }
    BoxShape* At(long i) const { return static_cast<BoxShape*>(set.GetAt(i)); }
};

std::string Str(const CString& s)
{
    return std::string(LPCSTR(s));
}

std::set<CFOBaseShape*> Members(const CFODrawShapeSet& s)
{
    std::set<CFOBaseShape*> out;
    for (long i = 0; i < s.GetCount(); ++i)
        out.insert(dynamic_cast<CFOBaseShape*>(s.GetAt(i)));
    return out;
}

long CountOf(const CFODrawShapeSet& s, CFOBaseShape* p)
{
    long n = 0;
    for (long i = 0; i < s.GetCount(); ++i)
        n += s.GetAt(i) == p;
    return n;
}

void Walk(const CFOPHitTreeNode* pNode, const std::function<void(const CFOPHitTreeNode*)>& f)
{
    if (!pNode)
        return;
    f(pNode);
    Walk(pNode->m_pLow, f);
    Walk(pNode->m_pHigh, f);
}

// The whole tree as text: bounds, stored fragments and children.
std::string Dump(const CFOPHitTreeNode* pNode)
{
    if (!pNode)
        return "-";
    std::string s = Str(pNode->m_rcBounds.ToString()) + "[";
    for (int i = 0; i < pNode->m_arItems.GetSize(); ++i)
        s += Str(pNode->m_arItems[i].m_rect.ToString()) + ";";
    return s + "](" + Dump(pNode->m_pLow) + "," + Dump(pNode->m_pHigh) + ")";
}

// Checks where each fragment is stored and that the fragments of every indexed
// shape cover its index rectangle exactly.
void CheckInvariants(const CFOPHitHelper& index, const Shapes& shapes)
{
    const int m = index.GetMinCellSize();
    std::vector<std::pair<CFOBaseShape*, FOPRect>> fragments;
    Walk(index.GetRoot(), [&](const CFOPHitTreeNode* pNode) {
        const FOPRect& b = pNode->m_rcBounds;
        const bool bSmall = b.right - b.left < m && b.bottom - b.top < m;
        const bool bVertical = !(b.right - b.left < b.bottom - b.top);
        const long c = bVertical ? (b.left + b.right) / 2 : (b.top + b.bottom) / 2;
        for (int i = 0; i < pNode->m_arItems.GetSize(); ++i) {
            const FOPHitTreeItem& it = pNode->m_arItems[i];
            const bool bOnLine = bVertical ? it.m_rect.left == c && it.m_rect.right == c
                                           : it.m_rect.top == c && it.m_rect.bottom == c;
            // A rectangle too large to cut into cells stays whole where it
            // crosses the node's line.
            const bool bAcross = bVertical ? it.m_rect.left < c && c < it.m_rect.right
                                           : it.m_rect.top < c && c < it.m_rect.bottom;
            EXPECT_TRUE(bSmall || bOnLine || bAcross) << "fragment stored above its cell";
            fragments.push_back({it.m_pShape, it.m_rect});
        }
        if (pNode != index.GetRoot()) {
            EXPECT_TRUE(pNode->m_arItems.GetSize() > 0 || pNode->m_pLow || pNode->m_pHigh) << "bare node kept";
        }
    });
    for (long i = 0; i < shapes.set.GetCount(); ++i) {
        BoxShape* p = shapes.At(i);
        const FOPRect& rc = p->m_rcHitTree;
        if (rc.right < rc.left || rc.bottom < rc.top) {
            for (auto& pc : fragments)
                EXPECT_NE(pc.first, p) << "shape out of the index still stored";
            continue;
        }
        double area = 0;
        int n = 0;
        for (auto& pc : fragments) {
            if (pc.first != p)
                continue;
            ++n;
            EXPECT_TRUE(pc.second.left >= rc.left && pc.second.right <= rc.right && pc.second.top >= rc.top &&
                        pc.second.bottom <= rc.bottom);
            area += double(pc.second.right - pc.second.left) * (pc.second.bottom - pc.second.top);
        }
        EXPECT_GT(n, 0);
        EXPECT_LE(n, 1024) << "a shape cut into too many fragments";
        EXPECT_DOUBLE_EQ(area, double(rc.right - rc.left) * (rc.bottom - rc.top));
    }
}

unsigned g_seed;
long Rand(long n)
{
    g_seed = g_seed * 1103515245u + 12345u;
    return long((g_seed >> 8) % unsigned(n));
}

void AddRandom(Shapes& shapes, int n, long page)
{
    for (int i = 0; i < n; ++i) {
        const long w = Rand(10) == 0 ? 1 + Rand(page / 3) : 1 + Rand(page / 30);
        const long h = Rand(10) == 0 ? 1 + Rand(page / 3) : 1 + Rand(page / 30);
        const long x = Rand(page + page / 5) - page / 10, y = Rand(page + page / 5) - page / 10;
        shapes.Add(x, y, x + w, y + h);
    }
}

// What the queries must report, by a scan over every shape.
std::set<CFOBaseShape*> Scan(const Shapes& shapes, const std::function<bool(const FOPRect&)>& f)
{
    std::set<CFOBaseShape*> out;
    for (long i = 0; i < shapes.set.GetCount(); ++i)
        if (shapes.At(i)->m_bInModel && f(shapes.At(i)->m_rcHitTree))
            out.insert(shapes.At(i));
    return out;
}

bool Includes(const std::set<CFOBaseShape*>& big, const std::set<CFOBaseShape*>& small)
{
    return std::includes(big.begin(), big.end(), small.begin(), small.end());
}

// Compares the queries with scans over the same shapes. A search square
// whose edge lies on a split line does not cross it, so shapes touching it
// only along that line may be missed; all others must be found.
void CheckQueries(CFOPHitHelper& index, const Shapes& shapes, long page, int nQueries)
{
    CFODrawShapeSet out;
    for (int q = 0; q < nQueries; ++q) {
        const FOPPoint pt(Rand(page + 200) - 100, Rand(page + 200) - 100);
        index.PointItems(&out, pt, 0);
        EXPECT_EQ(Members(out), Scan(shapes, [&](const FOPRect& r) {
                      return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom;
                  }));

        const long w = Rand(page / 4), h = Rand(page / 4);
        const FOPRect rc(pt.x, pt.y, pt.x + w, pt.y + h);
        index.InRectItems(&out, rc);
        EXPECT_EQ(Members(out), Scan(shapes, [&](const FOPRect& r) {
                      return r.left >= rc.left && r.right <= rc.right && r.top >= rc.top && r.bottom <= rc.bottom;
                  }));

        index.OutRectItems(&out, rc);
        const std::set<CFOBaseShape*> got = Members(out);
        EXPECT_TRUE(Includes(Scan(shapes, [&](const FOPRect& r) {
                                 return r.left <= rc.right && rc.left <= r.right && r.top <= rc.bottom &&
                                        rc.top <= r.bottom;
                             }),
                             got));
        EXPECT_TRUE(Includes(got, Scan(shapes, [&](const FOPRect& r) {
                                 return r.left < rc.right && rc.left < r.right && r.top < rc.bottom &&
                                        rc.top < r.bottom;
                             })));
        EXPECT_EQ(long(got.size()), out.GetCount()) << "a shape reported twice";
    }
}

} // namespace

TEST(CFOPHitHelperTest, NewIndexHasNoTreeAndQueriesLeaveTheResultAlone)
{
    CFOPHitHelper index;
    EXPECT_EQ(nullptr, index.GetRoot());
    EXPECT_EQ(FOPRect(0, 0, 500, 500), index.GetBounds());
    EXPECT_EQ(100, index.GetExtentX());
    EXPECT_EQ(100, index.GetExtentY());

    Shapes shapes;
    shapes.Add(0, 0, 10, 10);
    CFODrawShapeSet out;
    out.AddTail(shapes.At(0));
    index.PointItems(&out, FOPPoint(5, 5), 0);
    index.PointItems(&out, FOPPoint(500, 500), 3);
    index.InRectItems(&out, FOPRect(100, 100, 200, 200));
    index.OutRectItems(&out, FOPRect(100, 100, 200, 200));
    ASSERT_EQ(1, out.GetCount());
    EXPECT_EQ(shapes.At(0), out.GetAt(0));
    // Nothing to remove from, nothing to insert into, null sets ignored.
    index.insertLeafs(&shapes.set);
    index.removeLeafs(&shapes.set);
    index.insertLeafs(nullptr);
    index.removeLeafs(nullptr);
    index.DoInit(nullptr);
    index.insertLeaf(nullptr);
    index.removeLeaf(nullptr);
    EXPECT_EQ(nullptr, index.GetRoot());
}

TEST(CFOPHitHelperTest, RebuildSizesTheCellsAndGrowsTheBounds)
{
    struct Case
    {
        std::vector<FOPRect> rebuilds;
        FOPRect root;
        FOPRect bounds;
        int cell;
    } cases[] = {
        {{FOPRect(0, 0, 3000, 1500)}, FOPRect(0, 0, 3000, 1500), FOPRect(0, 0, 3000, 1500), 34},
        // The bounds start at 500 by 500 and only grow.
        {{FOPRect(0, 0, 100, 100)}, FOPRect(0, 0, 500, 500), FOPRect(0, 0, 500, 500), 14},
        {{FOPRect(0, 0, 3000, 1500), FOPRect(0, 0, 1000, 1000)}, FOPRect(0, 0, 3000, 1500),
         FOPRect(0, 0, 3000, 1500), 34},
        {{FOPRect(-200, -100, 300, 200)}, FOPRect(-200, -100, 500, 500), FOPRect(-200, -100, 500, 500), 16},
        // Cells stop at 150.
        {{FOPRect(0, 0, 9000, 9000)}, FOPRect(0, 0, 9000, 9000), FOPRect(0, 0, 9000, 9000), 150},
        // Once a side reaches 10000 the page rectangle itself is the root.
        {{FOPRect(0, 0, 20000, 500), FOPRect(0, 0, 1000, 800)}, FOPRect(0, 0, 1000, 800),
         FOPRect(0, 0, 20000, 500), 20},
        // Never below 2, even for a rectangle turned inside out.
        {{FOPRect(0, 0, 20000, 20000), FOPRect(100, 100, -300, -300)}, FOPRect(100, 100, -300, -300),
         FOPRect(0, 0, 20000, 20000), 2},
    };
    for (const Case& c : cases) {
        CFOPHitHelper index;
        for (const FOPRect& rc : c.rebuilds)
            EXPECT_EQ(1, index.Create(rc, nullptr));
        ASSERT_NE(nullptr, index.GetRoot());
        EXPECT_EQ(c.root, index.GetRoot()->m_rcBounds) << LPCSTR(c.rebuilds.back().ToString());
        EXPECT_EQ(c.bounds, index.GetBounds()) << LPCSTR(c.rebuilds.back().ToString());
        EXPECT_EQ(c.cell, index.GetMinCellSize()) << LPCSTR(c.rebuilds.back().ToString());
    }
}

TEST(CFOPHitHelperTest, RebuildFlagsEveryShapeAndRecordsItsRectangleAndTheExtent)
{
    Shapes shapes;
    shapes.Add(10, 10, 50, 40);
    shapes.Add(700, 20, 900, 1300);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    for (long i = 0; i < 2; ++i) {
        EXPECT_EQ(1, shapes.At(i)->m_bInModel);
        EXPECT_EQ(shapes.At(i)->m_rcBox, shapes.At(i)->m_rcHitTree);
    }
    EXPECT_EQ(900, index.GetExtentX());
    EXPECT_EQ(1300, index.GetExtentY());
    CheckInvariants(index, shapes);
}

TEST(CFOPHitHelperTest, FragmentsStopOnSplitLinesOrInCellsTooSmallToSplit)
{
    // Root 1000 by 1000, cell 24: the root splits at x = 500, its halves at
    // y = 500, and so on.
    Shapes shapes;
    BoxShape* pLine = shapes.Add(500, 100, 500, 300);  // zero width on the root's line
    BoxShape* pCross = shapes.Add(400, 400, 600, 600); // crosses both first lines
    shapes.Add(3, 3, 7, 7);                             // inside one small cell
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    ASSERT_EQ(24, index.GetMinCellSize());

    const CFOPHitTreeNode* pRoot = index.GetRoot();
    ASSERT_EQ(1, pRoot->m_arItems.GetSize());
    EXPECT_EQ(pLine, pRoot->m_arItems[0].m_pShape);
    EXPECT_EQ(FOPRect(0, 0, 500, 1000), pRoot->m_pLow->m_rcBounds);
    EXPECT_EQ(FOPRect(500, 0, 1000, 1000), pRoot->m_pHigh->m_rcBounds);
    EXPECT_EQ(FOPRect(0, 0, 500, 500), pRoot->m_pLow->m_pLow->m_rcBounds);

    int nCross = 0;
    Walk(pRoot, [&](const CFOPHitTreeNode* p) {
        for (int i = 0; i < p->m_arItems.GetSize(); ++i)
            nCross += p->m_arItems[i].m_pShape == pCross;
    });
    EXPECT_GT(nCross, 4);
    CheckInvariants(index, shapes);

    CFODrawShapeSet out;
    index.PointItems(&out, FOPPoint(500, 200), 0);
    EXPECT_EQ((std::set<CFOBaseShape*>{pLine}), Members(out));
    // A point on split lines inside a cut shape finds it once.
    index.PointItems(&out, FOPPoint(500, 500), 0);
    EXPECT_EQ(1, CountOf(out, pCross));
    EXPECT_EQ(1, out.GetCount());
}

TEST(CFOPHitHelperTest, EdgeRulesOfTheQueries)
{
    Shapes shapes;
    BoxShape* pLine = shapes.Add(500, 100, 500, 300);
    BoxShape* pLeft = shapes.Add(300, 600, 500, 700);  // right edge on the root's line
    BoxShape* pRight = shapes.Add(520, 600, 560, 700); // left edge at 520
    BoxShape* pFar = shapes.Add(3000, 3000, 3100, 3050);
    BoxShape* pEdge = shapes.Add(500, 800, 540, 900); // left edge on the root's line
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    CheckInvariants(index, shapes);

    struct Case
    {
        const char* what;
        int kind; // 0 point, 1 in, 2 out
        FOPRect rc;
        int radius;
        std::set<CFOBaseShape*> want;
    } cases[] = {
        {"a search rectangle of no size on the root's line sees the root's own fragments", 2,
         FOPRect(500, 650, 500, 650), 0, {}},
        {"the same rectangle on the line shape finds it", 2, FOPRect(500, 200, 500, 200), 0, {pLine}},
        {"a rectangle equal to the index rectangle is inside it", 1, FOPRect(300, 600, 500, 700), 0, {pLeft}},
        {"one unit less is not", 1, FOPRect(301, 600, 500, 700), 0, {}},
        {"sharing only an edge touches", 2, FOPRect(560, 650, 600, 660), 0, {pRight}},
        {"but not across a split line above both", 2, FOPRect(450, 850, 500, 860), 0, {}},
        {"the shape on the other side is found from its side", 2, FOPRect(540, 850, 560, 860), 0, {pEdge}},
        {"nor from the other side of it", 2, FOPRect(500, 650, 510, 660), 0, {}},
        {"a shape outside the root is found", 0, FOPRect(3050, 3020, 0, 0), 0, {pFar}},
        {"and by a search square round it", 0, FOPRect(2995, 2995, 0, 0), 5, {pFar}},
        {"a square short of it misses it", 0, FOPRect(2994, 2994, 0, 0), 5, {}},
        {"a point on an edge is inside", 0, FOPRect(560, 700, 0, 0), 0, {pRight}},
    };
    for (const Case& c : cases) {
        CFODrawShapeSet out;
        if (c.kind == 0)
            index.PointItems(&out, FOPPoint(c.rc.left, c.rc.top), c.radius);
        else if (c.kind == 1)
            index.InRectItems(&out, c.rc);
        else
            index.OutRectItems(&out, c.rc);
        EXPECT_EQ(c.want, Members(out)) << c.what;
    }
}

TEST(CFOPHitHelperTest, QueriesAgreeWithAScan)
{
    g_seed = 7;
    for (long page : {1000L, 3000L, 30000L}) {
        Shapes shapes;
        AddRandom(shapes, 400, page);
        CFOPHitHelper index;
        index.Create(FOPRect(0, 0, page, page * 2 / 3), &shapes.set);
        CheckInvariants(index, shapes);
        CheckQueries(index, shapes, page, 150);
    }
}

TEST(CFOPHitHelperTest, OnlyShapesInTheModelAreInsertedAndReported)
{
    Shapes shapes;
    BoxShape* pA = shapes.Add(10, 10, 100, 100);
    BoxShape* pB = shapes.Add(20, 20, 120, 120);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), nullptr);

    pA->m_bInModel = 1;
    index.insertLeafs(&shapes.set);
    EXPECT_LT(pB->m_rcHitTree.right, pB->m_rcHitTree.left);
    CFODrawShapeSet out;
    index.PointItems(&out, FOPPoint(50, 50), 0);
    EXPECT_EQ((std::set<CFOBaseShape*>{pA}), Members(out));

    // Stored but taken out of the model: still in the tree, not reported.
    pB->m_bInModel = 1;
    index.insertLeaf(pB);
    pA->m_bInModel = 0;
    index.OutRectItems(&out, FOPRect(0, 0, 1000, 1000));
    EXPECT_EQ((std::set<CFOBaseShape*>{pB}), Members(out));
    index.insertLeaf(pA); // unflagged: ignored
    CheckInvariants(index, shapes);
}

TEST(CFOPHitHelperTest, RemovalTakesEveryFragmentAndPrunesEmptyBranches)
{
    Shapes shapes;
    shapes.Add(100, 100, 900, 900);
    shapes.Add(40, 40, 60, 60);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    const std::string before = Dump(index.GetRoot());

    // Never inserted, or removed twice: no change.
    Shapes other;
    BoxShape* pStranger = other.Add(100, 100, 900, 900);
    index.removeLeaf(pStranger);
    EXPECT_EQ(before, Dump(index.GetRoot()));

    index.removeLeaf(shapes.At(0));
    EXPECT_LT(shapes.At(0)->m_rcHitTree.right, shapes.At(0)->m_rcHitTree.left);
    const std::string afterOne = Dump(index.GetRoot());
    index.removeLeaf(shapes.At(0));
    EXPECT_EQ(afterOne, Dump(index.GetRoot()));
    CheckInvariants(index, shapes);
    CFODrawShapeSet out;
    index.PointItems(&out, FOPPoint(500, 500), 0);
    EXPECT_EQ(0, out.GetCount());

    index.removeLeafs(&shapes.set);
    EXPECT_EQ(nullptr, index.GetRoot()->m_pLow);
    EXPECT_EQ(nullptr, index.GetRoot()->m_pHigh);
    EXPECT_EQ(0, index.GetRoot()->m_arItems.GetSize());
}

TEST(CFOPHitHelperTest, ShapesWithoutWidthOrHeightComeOutAgain)
{
    // Lines on and off split lines, a point, and a rectangle given inside
    // out: each must leave no fragment behind, or the tree would keep a pointer
    // to a shape that may be gone.
    const FOPRect rects[] = {FOPRect(500, 100, 500, 300), FOPRect(100, 500, 900, 500), FOPRect(120, 130, 120, 800),
                             FOPRect(0, 0, 0, 0),         FOPRect(250, 250, 250, 250), FOPRect(700, 600, 300, 200)};
    for (const FOPRect& rc : rects) {
        Shapes shapes;
        BoxShape* p = shapes.Add(rc.left, rc.top, rc.right, rc.bottom);
        CFOPHitHelper index;
        index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
        CheckInvariants(index, shapes);
        CFODrawShapeSet out;
        index.PointItems(&out, FOPPoint(std::min(rc.left, rc.right), std::min(rc.top, rc.bottom)), 0);
        EXPECT_EQ((std::set<CFOBaseShape*>{p}), Members(out)) << LPCSTR(rc.ToString());

        index.removeLeaf(p);
        EXPECT_EQ(0, index.GetRoot()->m_arItems.GetSize()) << LPCSTR(rc.ToString());
        EXPECT_EQ(nullptr, index.GetRoot()->m_pLow) << LPCSTR(rc.ToString());
        EXPECT_EQ(nullptr, index.GetRoot()->m_pHigh) << LPCSTR(rc.ToString());
        index.OutRectItems(&out, FOPRect(-10, -10, 1010, 1010));
        EXPECT_EQ(0, out.GetCount());
    }
}

TEST(CFOPHitHelperTest, InsertingAShapeAgainReplacesItsOldFragments)
{
    // Without this the old fragments would stay behind for good, pointing at
    // the shape after it is gone.
    Shapes shapes;
    BoxShape* p = shapes.Add(100, 100, 400, 300);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    p->m_rcBox = FOPRect(600, 600, 700, 900);
    index.insertLeaf(p);
    CheckInvariants(index, shapes);
    CFODrawShapeSet out;
    index.PointItems(&out, FOPPoint(200, 200), 0);
    EXPECT_EQ(0, out.GetCount());

    // The same through a set that lists the shape twice.
    p->m_rcBox = FOPRect(10, 10, 800, 20);
    CFODrawShapeSet twice;
    twice.AddTail(p);
    twice.AddTail(p);
    index.insertLeafs(&twice);
    CheckInvariants(index, shapes);
    index.removeLeaf(p);
    EXPECT_EQ(nullptr, index.GetRoot()->m_pLow);
    EXPECT_EQ(nullptr, index.GetRoot()->m_pHigh);
    EXPECT_EQ(0, index.GetRoot()->m_arItems.GetSize());
}

TEST(CFOPHitHelperTest, RemovalKeepsOtherShapesFragmentsInOrder)
{
    Shapes shapes;
    BoxShape* pA = shapes.Add(500, 10, 500, 20);
    BoxShape* pB = shapes.Add(500, 30, 500, 40);
    BoxShape* pC = shapes.Add(500, 50, 500, 60);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, 1000, 1000), &shapes.set);
    index.removeLeaf(pB);
    const CFOPHitTreeNode* pRoot = index.GetRoot();
    ASSERT_EQ(2, pRoot->m_arItems.GetSize());
    EXPECT_EQ(pA, pRoot->m_arItems[0].m_pShape);
    EXPECT_EQ(pC, pRoot->m_arItems[1].m_pShape);
}

TEST(CFOPHitHelperTest, MovesKeepTheIndexCurrentWithoutARebuild)
{
    g_seed = 99;
    const long page = 5000;
    Shapes shapes;
    AddRandom(shapes, 500, page);
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, page, page), &shapes.set);
    for (int i = 0; i < 3000; ++i) {
        BoxShape* p = shapes.At(Rand(shapes.set.GetCount()));
        index.removeLeaf(p);
        const long dx = Rand(801) - 400, dy = Rand(801) - 400;
        p->m_rcBox = FOPRect(p->m_rcBox.left + dx, p->m_rcBox.top + dy, p->m_rcBox.right + dx, p->m_rcBox.bottom + dy);
        index.insertLeaf(p);
    }
    CheckInvariants(index, shapes);
    CheckQueries(index, shapes, page, 150);

    // The same tree as a rebuild over the moved shapes, up to fragment order.
    CFOPHitHelper fresh;
    fresh.Create(FOPRect(0, 0, page, page), &shapes.set);
    std::multiset<std::string> a, b;
    auto collect = [](std::multiset<std::string>& into) {
        return [&into](const CFOPHitTreeNode* p) {
            for (int i = 0; i < p->m_arItems.GetSize(); ++i)
                into.insert(Str(p->m_rcBounds.ToString()) + Str(p->m_arItems[i].m_rect.ToString()) +
                            std::to_string(reinterpret_cast<UINT_PTR>(p->m_arItems[i].m_pShape)));
        };
    };
    Walk(index.GetRoot(), collect(a));
    Walk(fresh.GetRoot(), collect(b));
    EXPECT_EQ(a, b);
}

TEST(CFOPHitHelperTest, NodeHitTestIsHalfOpenAndDrawingTheIndexDrawsTheRectangle)
{
    CFOPHitTreeNode node(FOPRect(10, 20, 30, 40));
    struct Case
    {
        FOPPoint pt;
        bool hit;
    } cases[] = {{FOPPoint(10, 20), true}, {FOPPoint(29, 39), true}, {FOPPoint(30, 25), false},
                 {FOPPoint(15, 40), false}, {FOPPoint(9, 25), false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.hit ? &node : nullptr, node.HitTest(c.pt)) << c.pt.x << "," << c.pt.y;
    EXPECT_STREQ("CFOPHitTreeNode", node.GetRuntimeClass()->m_lpszClassName);

    CFOPHitHelper index;
    EXPECT_TRUE(index.OnMouseDown(0, FOPPoint(1, 1)));
    CString a("a"), b("b");
    EXPECT_TRUE(index.OnGetToolTip(FOPPoint(1, 1), a, b));
    EXPECT_EQ(CString("a"), a);
    EXPECT_EQ(CString("b"), b);
    EXPECT_EQ(0, index.leafCount());
}

TEST(CFOPHitHelperTest, NodeFragmentArrayGrowsAndShrinks)
{
    FOPHitTreeItems items;
    EXPECT_EQ(0, items.GetSize());
    BoxShape a(FOPRect(0, 0, 1, 1));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(i, items.Add(FOPHitTreeItem(FOPRect(i, 0, i + 1, 1), &a)));
    ASSERT_EQ(100, items.GetSize());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(i, items[i].m_rect.left);
    // Shrinking keeps the first entries; growing again adds empty ones.
    items.SetSize(10);
    EXPECT_EQ(10, items.GetSize());
    EXPECT_EQ(9, items[9].m_rect.left);
    items.SetSize(300);
    EXPECT_EQ(300, items.GetSize());
    EXPECT_EQ(9, items[9].m_rect.left);
    EXPECT_EQ(nullptr, items[299].m_pShape);
    items.SetSize(-1);
    EXPECT_EQ(0, items.GetSize());
    items.RemoveAll();
    EXPECT_EQ(0, items.GetSize());
}

TEST(CFOPHitHelperTest, RebuildAfterIncrementalInsertsGivesTheSameTree)
{
    // Shapes put in one by one, then the whole tree built again over them:
    // the same fragments wherever they were stored.
    Shapes s;
    CFOPHitHelper one, all;
    one.Create(FOPRect(0, 0, 3000, 3000), nullptr);
    unsigned seed = 3;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        const long x = long(seed >> 8) % 2800, y = long(seed >> 4) % 2800, w = 10 + long(seed >> 16) % 400;
        BoxShape* p = s.Add(x, y, x + w, y + w / 2);
        p->m_bInModel = 1;
        one.insertLeaf(p);
    }
    auto dump = [](CFOPHitHelper& h) {
        std::multiset<std::string> out;
        std::function<void(CFOPHitTreeNode*)> walk = [&](CFOPHitTreeNode* n) {
            if (!n)
                return;
            for (int i = 0; i < n->m_arItems.GetSize(); ++i) {
                const FOPRect& r = n->m_arItems[i].m_rect;
                out.insert(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                           std::to_string(r.bottom) + "@" + std::to_string(n->m_rcBounds.left) + "," +
                           std::to_string(n->m_rcBounds.top));
            }
            walk(n->m_pLow);
            walk(n->m_pHigh);
        };
        walk(h.GetRoot());
        return out;
    };
    const std::multiset<std::string> incremental = dump(one);
    all.Create(FOPRect(0, 0, 3000, 3000), &s.set);
    EXPECT_EQ(incremental, dump(all));
    one.Create(FOPRect(0, 0, 3000, 3000), &s.set);
    EXPECT_EQ(incremental, dump(one));
}

namespace {

long NodeCount(const CFOPHitHelper& index)
{
    long n = 0;
    Walk(index.GetRoot(), [&](const CFOPHitTreeNode*) { ++n; });
    return n;
}

long FragmentCount(const CFOPHitHelper& index)
{
    long n = 0;
    Walk(index.GetRoot(), [&](const CFOPHitTreeNode* p) { n += p->m_arItems.GetSize(); });
    return n;
}

// Queries at the shapes' corners, centres and edges and at random points of
// the page, against scans.
void CheckQueriesAround(CFOPHitHelper& index, const Shapes& shapes, const FOPRect& page)
{
    std::vector<FOPPoint> pts;
    for (long i = 0; i < shapes.set.GetCount(); ++i) {
        const FOPRect& r = shapes.At(i)->m_rcHitTree;
        const LONGLONG mx = (LONGLONG(r.left) + r.right) / 2, my = (LONGLONG(r.top) + r.bottom) / 2;
        pts.push_back(FOPPoint(r.left, r.top));
        pts.push_back(FOPPoint(r.right, r.bottom));
        pts.push_back(FOPPoint(long(mx), long(my)));
        pts.push_back(FOPPoint(r.left, long(my)));
        if (r.left > LONG_MIN)
            pts.push_back(FOPPoint(r.left - 1, long(my)));
        if (r.bottom < LONG_MAX)
            pts.push_back(FOPPoint(long(mx), r.bottom + 1));
    }
    const double w = double(page.right) - page.left, h = double(page.bottom) - page.top;
    for (int i = 0; i < 200; ++i)
        pts.push_back(FOPPoint(long(page.left + w * Rand(1000) / 1000), long(page.top + h * Rand(1000) / 1000)));
    CFODrawShapeSet out;
    for (const FOPPoint& pt : pts) {
        index.PointItems(&out, pt, 0);
        EXPECT_EQ(Members(out), Scan(shapes, [&](const FOPRect& r) {
                      return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom;
                  })) << pt.x << "," << pt.y;
        // The search square, like any search rectangle, does not cross a
        // split line its edge lies on.
        index.PointItems(&out, pt, 6);
        const LONGLONG x = pt.x, y = pt.y;
        const std::set<CFOBaseShape*> inSquare = Members(out);
        EXPECT_TRUE(Includes(Scan(shapes, [&](const FOPRect& r) {
                                 return r.left <= x + 6 && x - 6 <= r.right && r.top <= y + 6 && y - 6 <= r.bottom;
                             }),
                             inSquare))
            << pt.x << "," << pt.y;
        EXPECT_TRUE(Includes(inSquare, Scan(shapes, [&](const FOPRect& r) {
                                 return r.left < x + 6 && x - 6 < r.right && r.top < y + 6 && y - 6 < r.bottom;
                             })))
            << pt.x << "," << pt.y;
        const long qw = long(std::min(w / 8, 1e9) * Rand(1000) / 1000);
        const long qh = long(std::min(h / 8, 1e9) * Rand(1000) / 1000);
        const FOPRect rc(pt.x, pt.y, long(std::min<LONGLONG>(LONG_MAX, LONGLONG(pt.x) + qw)),
                         long(std::min<LONGLONG>(LONG_MAX, LONGLONG(pt.y) + qh)));
        index.InRectItems(&out, rc);
        EXPECT_EQ(Members(out), Scan(shapes, [&](const FOPRect& r) {
                      return r.left >= rc.left && r.right <= rc.right && r.top >= rc.top && r.bottom <= rc.bottom;
                  }));
        index.OutRectItems(&out, rc);
        const std::set<CFOBaseShape*> got = Members(out);
        EXPECT_TRUE(Includes(Scan(shapes, [&](const FOPRect& r) {
                                 return r.left <= rc.right && rc.left <= r.right && r.top <= rc.bottom &&
                                        rc.top <= r.bottom;
                             }),
                             got));
        EXPECT_TRUE(Includes(got, Scan(shapes, [&](const FOPRect& r) {
                                 return r.left < rc.right && rc.left < r.right && r.top < rc.bottom &&
                                        rc.top < r.bottom;
                             })));
    }
}

} // namespace

TEST(CFOPHitHelperTest, ShapesAsLargeAsThePageStayFewFragments)
{
    // Cut down to cells of at most 150 units, a shape of a million units
    // would make some 44 million fragments; these must stay a handful.
    struct Case
    {
        const char* what;
        FOPRect page;
        FOPRect shape;
    } cases[] = {
        {"a million units", FOPRect(0, 0, 1000000, 1000000), FOPRect(0, 0, 1000000, 1000000)},
        {"ten million, shape past the page", FOPRect(0, 0, 10000000, 10000000),
         FOPRect(-5, -5, 10000005, 10000005)},
        {"inside the page off its lines", FOPRect(0, 0, 1000000, 1000000), FOPRect(12345, 67890, 987654, 876543)},
        {"a long thin strip", FOPRect(0, 0, 1000000, 1000000), FOPRect(0, 400001, 1000000, 400002)},
        {"a line across the whole range", FOPRect(0, 0, 1000000, 1000000), FOPRect(LONG_MIN, 500, LONG_MAX, 500)},
        {"the whole range on a small page", FOPRect(0, 0, 1000, 1000), FOPRect(LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX)},
        {"the whole range as page and shape", FOPRect(LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX),
         FOPRect(LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX)},
        {"a corner of the range", FOPRect(LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX),
         FOPRect(LONG_MAX - 10, LONG_MAX - 10, LONG_MAX, LONG_MAX)},
        {"far outside the page", FOPRect(0, 0, 1000000, 1000000),
         FOPRect(LONG_MIN, LONG_MIN, LONG_MIN + 3000000, LONG_MIN + 3000000)},
    };
    g_seed = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shapes shapes;
        BoxShape* pBig = shapes.Add(c.shape.left, c.shape.top, c.shape.right, c.shape.bottom);
        CFOPHitHelper index;
        index.Create(c.page, &shapes.set);
        EXPECT_LE(FragmentCount(index), 1024);
        EXPECT_LE(NodeCount(index), 4096);
        CheckInvariants(index, shapes);
        CheckQueriesAround(index, shapes, c.page);

        // With small shapes round it, put in and moved one by one.
        const double w = double(c.page.right) - c.page.left, h = double(c.page.bottom) - c.page.top;
        for (int i = 0; i < 60; ++i) {
            const long x = long(c.page.left + w * Rand(1000) / 1000), y = long(c.page.top + h * Rand(1000) / 1000);
            BoxShape* p = shapes.Add(x, y, long(std::min<LONGLONG>(LONG_MAX, LONGLONG(x) + 1 + Rand(400))),
                                     long(std::min<LONGLONG>(LONG_MAX, LONGLONG(y) + 1 + Rand(400))));
            p->m_bInModel = 1;
            index.insertLeaf(p);
        }
        pBig->m_rcBox = FOPRect(c.shape.left / 2, c.shape.top / 2, c.shape.right / 2 + 7, c.shape.bottom / 2 + 3);
        index.insertLeaf(pBig);
        EXPECT_LE(FragmentCount(index), 1024 * 61);
        CheckInvariants(index, shapes);
        CheckQueriesAround(index, shapes, c.page);

        // Out again, the tree is bare.
        index.removeLeafs(&shapes.set);
        EXPECT_EQ(0, FragmentCount(index));
        EXPECT_EQ(1, NodeCount(index));
    }
}

TEST(CFOPHitHelperTest, LargeShapesAmongManySmallAnswerAsAScan)
{
    // A page of 300,000 units with shapes from a few units to the page's
    // size: the index stays small and every query agrees with a scan,
    // before and after moves.
    g_seed = 5;
    const long page = 300000;
    Shapes shapes;
    AddRandom(shapes, 300, page);
    for (int i = 0; i < 20; ++i) {
        const long w = page / 4 + Rand(page), h = page / 4 + Rand(page);
        const long x = Rand(page) - page / 2, y = Rand(page) - page / 2;
        shapes.Add(x, y, x + w, y + h);
    }
    CFOPHitHelper index;
    index.Create(FOPRect(0, 0, page, page), &shapes.set);
    EXPECT_EQ(150, index.GetMinCellSize());
    EXPECT_LT(FragmentCount(index), 320 * 300);
    CheckInvariants(index, shapes);
    CheckQueries(index, shapes, page, 200);
    for (int i = 0; i < 500; ++i) {
        BoxShape* p = shapes.At(Rand(shapes.set.GetCount()));
        const long dx = Rand(20001) - 10000, dy = Rand(20001) - 10000;
        p->m_rcBox = FOPRect(p->m_rcBox.left + dx, p->m_rcBox.top + dy, p->m_rcBox.right + dx, p->m_rcBox.bottom + dy);
        index.insertLeaf(p);
    }
    CheckInvariants(index, shapes);
    CheckQueries(index, shapes, page, 200);
    index.removeLeafs(&shapes.set);
    EXPECT_EQ(1, NodeCount(index));
}
