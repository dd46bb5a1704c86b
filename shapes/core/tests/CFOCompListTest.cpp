// The reference-counting shape lists and the indexed shape set: ownership,
// order, sorting, the cached selection aggregates and the list's record.
#include <gtest/gtest.h>

#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/tests/DrawShapeTestSupport.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <vector>

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

// A shape that keeps one reference of the test for its lifetime.
struct Held
{
    CountedShape* p;
    explicit Held(int x = 0, int n = 0)
    {
        p = new CountedShape;
        p->Create(FOPRect(x, 0, x + 10, 10));
        p->SetTabOrder(n);
        p->AddRef();
    }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

class BlockList : public ShapeList
{
public:
    void* Blocks() const { return m_pBlocks; }
};

std::vector<CFODrawShape*> Elements(const ShapeList& list)
{
    std::vector<CFODrawShape*> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

int ByTabOrder(FOIUnknown* a, FOIUnknown* b)
{
    return static_cast<CFODrawShape*>(a)->GetTabOrder() - static_cast<CFODrawShape*>(b)->GetTabOrder();
}

} // namespace

TEST(CFOCompList, EmptyListAnswers)
{
    ShapeList list;
    const struct
    {
        int (CFOCompList::*query)();
        int expected;
    } cases[] = {
        {&CFOCompList::IsAllCannotRotated, TRUE}, {&CFOCompList::IsAllCannotResized, TRUE},
        {&CFOCompList::IsAllLocked, TRUE},        {&CFOCompList::IsAllCannotCopied, TRUE},
        {&CFOCompList::IsAllCannotDeleted, TRUE}, {&CFOCompList::IsAllClosed, TRUE},
        {&CFOCompList::GetAllMoved, 0},           {&CFOCompList::GetAllRotated, 0},
        {&CFOCompList::GetAllSized, 0},           {&CFOCompList::GetAllGroup, 0},
        {&CFOCompList::GetAllSubGraph, 0},        {&CFOCompList::GetAllLinks, 0},
        {&CFOCompList::GetAllCells, FALSE},       {&CFOCompList::CanBeDismantle, FALSE},
        {&CFOCompList::CanBeBreak, FALSE},
    };
    for (const auto& c : cases) {
        list.SetPropsDirty();
        EXPECT_EQ((list.*c.query)(), c.expected) << (&c - cases);
    }
    list.SetRectsDirty();
    EXPECT_TRUE(list.GetAllObjBoundRect().IsEmpty());
    EXPECT_TRUE(list.GetAllObjSnapRect().IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.FindIndex(0), nullptr);
}

TEST(CFOCompList, ReferencesFollowMembership)
{
    Held a, b;
    {
        ShapeList list;
        EXPECT_NE(list.AddTail(a.p), nullptr);
        EXPECT_EQ(list.AddTailNoBackup(a.p), nullptr);
        EXPECT_EQ(a.p->GetRefCount(), 2u);
        list.AddTail(a.p);
        EXPECT_EQ(a.p->GetRefCount(), 3u);
        EXPECT_EQ(list.GetCount(), 2);
        // Replacing swaps the references.
        list.SetAt(list.GetHeadPosition(), b.p);
        EXPECT_EQ(a.p->GetRefCount(), 2u);
        EXPECT_EQ(b.p->GetRefCount(), 2u);
        // A removed element has been released already.
        EXPECT_EQ(list.RemoveHead(), b.p);
        EXPECT_EQ(b.p->GetRefCount(), 1u);
        // The list never holds itself.
        list.AddTail(&list);
        EXPECT_EQ(list.GetCount(), 1);
    }
    EXPECT_EQ(a.p->GetRefCount(), 1u);
}

TEST(CFOCompList, LastNodeOutReturnsTheBlocks)
{
    Held a;
    BlockList list;
    list.AddTail(a.p);
    EXPECT_NE(list.Blocks(), nullptr);
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_EQ(list.Blocks(), nullptr);
    EXPECT_TRUE(list.IsEmpty());
    list.AddHead(a.p);
    EXPECT_NE(list.Blocks(), nullptr);
    EXPECT_EQ(list.GetHead(), a.p);
}

TEST(CFOCompList, PositionsAndInsertion)
{
    Held a, b, c, d;
    ShapeList list(3);
    list.AddTail(b.p);
    list.InsertBefore(list.GetHeadPosition(), a.p);
    list.InsertAfter(list.GetTailPosition(), d.p);
    list.InsertBefore(list.Find(d.p), c.p);
    list.InsertAfter(nullptr, a.p);
    EXPECT_EQ(Elements(list), (std::vector<CFODrawShape*>{a.p, b.p, c.p, d.p, a.p}));
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(list.GetCount()), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), c.p);
    // The search from a position starts after it.
    EXPECT_EQ(list.Find(a.p, list.GetHeadPosition()), list.GetTailPosition());
    EXPECT_EQ(list.Find(b.p, list.FindIndex(1)), nullptr);
    EXPECT_EQ(list.RemoveTail(), a.p);
    list.RemoveAt(list.Find(c.p));
    EXPECT_EQ(Elements(list), (std::vector<CFODrawShape*>{a.p, b.p, d.p}));
    EXPECT_EQ(a.p->GetRefCount(), 2u);
}

TEST(CFOCompList, ListsOfListsKeepOrder)
{
    Held a, b, c;
    ShapeList src;
    src.AddTail(a.p);
    src.AddTail(b.p);
    src.AddTail(c.p);
    ShapeList front;
    front.AddHead(&src);
    EXPECT_EQ(Elements(front), (std::vector<CFODrawShape*>{a.p, b.p, c.p}));
    ShapeList back;
    back.AddTail(b.p);
    back.AddTailNoBackup(&src);
    EXPECT_EQ(Elements(back), (std::vector<CFODrawShape*>{b.p, a.p, c.p}));
    back.AddTail(&back);
    EXPECT_EQ(back.GetCount(), 3);

    CFODrawShapeSet set, into;
    set.AddTail(a.p);
    set.AddTail(b.p);
    set.AddTail(c.p);
    into.AddHead(&set);
    ASSERT_EQ(into.GetCount(), 3);
    EXPECT_EQ(into.GetAt(0), c.p);
    EXPECT_EQ(into.GetAt(1), b.p);
    EXPECT_EQ(into.GetAt(2), a.p);
    into.AddTailNoBackup(b.p);
    EXPECT_EQ(into.GetCount(), 3);
    into.AddTail(&into);
    EXPECT_EQ(into.GetCount(), 3);
}

TEST(CFOCompList, SortIsStable)
{
    Held s3(0, 3), s1(0, 1), s2(0, 2), s1b(0, 1);
    ShapeList list;
    for (Held* h : {&s3, &s1, &s2, &s1b})
        list.AddTail(h->p);
    list.Sort(ByTabOrder);
    EXPECT_EQ(Elements(list), (std::vector<CFODrawShape*>{s1.p, s1b.p, s2.p, s3.p}));

    // A run from the second node on leaves the first alone.
    ShapeList part;
    for (Held* h : {&s3, &s2, &s1b, &s1})
        part.AddTail(h->p);
    part.Sort(part.FindIndex(1), 2, ByTabOrder);
    EXPECT_EQ(Elements(part), (std::vector<CFODrawShape*>{s3.p, s1b.p, s2.p, s1.p}));
    part.Sort(nullptr, 4, ByTabOrder);
    EXPECT_EQ(part.GetHead(), s3.p);
}

TEST(CFOCompList, AggregatesFollowTheDirtyFlag)
{
    Held a;
    ShapeList list;
    a.p->LockComp(TRUE);
    list.AddTail(a.p);
    EXPECT_TRUE(list.IsAllLocked());
    EXPECT_EQ(list.GetAllMoved(), 0);
    a.p->LockComp(FALSE);
    // Not watched: the cache holds until the caller marks the list.
    EXPECT_TRUE(list.IsAllLocked());
    list.SetPropsDirty();
    EXPECT_FALSE(list.IsAllLocked());
    EXPECT_EQ(list.GetAllMoved(), 1);
    EXPECT_EQ(list.GetAllSized(), 1);

    a.p->SetMoveProtect(TRUE);
    a.p->SetCopyProtect(TRUE);
    a.p->SetDeleteProtect(TRUE);
    a.p->SetResizeProtect(TRUE);
    list.SetPropsDirty();
    EXPECT_EQ(list.GetAllMoved(), 0);
    EXPECT_TRUE(list.IsAllCannotCopied());
    EXPECT_TRUE(list.IsAllCannotDeleted());
    EXPECT_TRUE(list.IsAllCannotResized());
    EXPECT_EQ(list.GetAllSized(), 0);
}

TEST(CFOCompList, RectanglesUnite)
{
    Held a(0), b(40);
    ShapeList list;
    list.AddTail(a.p);
    EXPECT_EQ(CRect(list.GetAllObjSnapRect()), CRect(a.p->GetDrawRect()));
    list.AddTail(b.p);
    const CRect rcSnap(list.GetAllObjSnapRect());
    EXPECT_EQ(rcSnap.left, 0);
    EXPECT_EQ(rcSnap.right, b.p->GetDrawRect().right);
    const FOPRect rcBound = list.GetAllObjBoundRect();
    EXPECT_EQ(rcBound.left, a.p->GetBoundRect().left);
    EXPECT_EQ(rcBound.right, b.p->GetBoundRect().right);
}

TEST(CFOCompList, OutlinesThatCanBeCutApart)
{
    auto poly = [](int n, BOOL bControlAt1) {
        FOPSimplePolygon p;
        p.SetPointCount(n);
        for (int i = 0; i < n; i++)
            p.SetPointAt(i, FOPPoint(i * 10, (i % 2) * 10));
        if (bControlAt1 && n > 1)
            p.SetPolyFlags(1, FOP_POLY_CONTROL);
        return p;
    };
    const struct
    {
        int nPolys, nPoints;
        BOOL bControl, bBreak, expected;
    } cases[] = {
        {2, 3, FALSE, FALSE, TRUE}, {2, 3, FALSE, TRUE, TRUE},  {1, 5, FALSE, FALSE, FALSE},
        {1, 5, FALSE, TRUE, TRUE},  {1, 4, FALSE, TRUE, TRUE},  {1, 4, TRUE, TRUE, FALSE},
        {1, 3, TRUE, TRUE, FALSE},  {1, 5, TRUE, TRUE, TRUE},   {1, 2, FALSE, TRUE, FALSE},
        {0, 0, FALSE, TRUE, FALSE},
    };
    ShapeList list;
    for (const auto& c : cases) {
        FOPSimpleCompositePolygon cp;
        for (int i = 0; i < c.nPolys; i++)
            cp.Insert(poly(c.nPoints, c.bControl), 0xFFFF);
        EXPECT_EQ(list.BeShapeCanDismantle(cp, c.bBreak), c.expected) << (&c - cases);
    }
    // Shapes that are neither paths nor composites cannot be cut apart.
    Held a;
    EXPECT_FALSE(list.BeShapeCanDismantle(a.p, TRUE));
    EXPECT_FALSE(list.BeShapeCanDismantle(nullptr, TRUE));
}

TEST(CFOCompList, RecordRoundTrip)
{
    Held a(0, 7), b(30, 8);
    a.p->SetObjectName("first");
    b.p->SetObjectName("second");
    ShapeList list;
    list.AddTail(a.p);
    list.AddTail(b.p);
    list.AddTail(a.p);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { list.Serialize(ar); });
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 0);

    ShapeList back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetCount(), 3);
    const std::vector<CFODrawShape*> e = Elements(back);
    EXPECT_EQ(e[0]->GetObjectName(), "first");
    EXPECT_EQ(e[1]->GetObjectName(), "second");
    // The same object twice comes back as one object held twice.
    EXPECT_EQ(e[2], e[0]);
    EXPECT_EQ(e[0]->GetRefCount(), 2u);
    EXPECT_EQ(e[1]->GetRefCount(), 1u);
    EXPECT_STREQ(e[0]->GetRuntimeClass()->m_lpszClassName, "CFODrawShape");
}

TEST(CFOCompList, LongCountsUseTheEscape)
{
    ShapeList list;
    for (int i = 0; i < 65535; i++)
        list.AddTail(static_cast<CFODrawShape*>(nullptr));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { list.Serialize(ar); });
    ASSERT_EQ(bytes.size(), 6u + 2u * 65535u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    ShapeList back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetCount(), 65535);
}

TEST(CFOCompList, ForeignClassesAreRefused)
{
    // One shape, then an object that is not a shared object.
    Held a;
    ShapeList one;
    one.AddTail(a.p);
    Bytes bytes = StoredBytes([&](CArchive& ar) {
        ar.WriteCount(2);
        ar << static_cast<CObject*>(a.p);
        CFOCompList inner;
        ar << static_cast<CObject*>(&inner);
    });
    ShapeList back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::badClass);
    EXPECT_EQ(back.GetCount(), 1);
}

TEST(CFODrawShapeSet, EndsAndRemoval)
{
    Held a, b, c;
    CFODrawShapeSet set;
    EXPECT_EQ(set.RemoveHead(), nullptr);
    EXPECT_EQ(set.RemoveTail(), nullptr);
    EXPECT_EQ(set.GetHead(), nullptr);
    EXPECT_EQ(set.GetTail(), nullptr);
    set.AddTail(b.p);
    set.AddHead(a.p);
    set.AddTail(c.p);
    set.AddTail(c.p);
    EXPECT_EQ(c.p->GetRefCount(), 3u);
    EXPECT_EQ(set.GetHead(), a.p);
    EXPECT_EQ(set.GetTail(), c.p);
    set.RemoveAt(7);
    set.RemoveAt(-1);
    EXPECT_EQ(set.GetCount(), 4);
    EXPECT_EQ(set.RemoveTail(), c.p);
    EXPECT_EQ(c.p->GetRefCount(), 2u);
    set.RemoveAt(1);
    EXPECT_EQ(b.p->GetRefCount(), 1u);
    EXPECT_EQ(set.RemoveHead(), a.p);
    EXPECT_EQ(set.FindIndex(c.p), 0);
    EXPECT_EQ(set.FindIndex(a.p), -1);
}

TEST(CFOCompList, OnlyShapesCountInTheAggregates)
{
    // A stored list may hold shared objects that are not shapes.
    Held a(0);
    CFOFillProperties* pFill = new CFOFillProperties;
    const Bytes bytes = StoredBytes([&](CArchive& ar) {
        ar.WriteCount(2);
        ar << static_cast<CObject*>(pFill);
        ar << static_cast<CObject*>(a.p);
    });
    pFill->Release();
    ShapeList back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAllMoved(), 1);
    EXPECT_FALSE(back.IsAllLocked());
    EXPECT_EQ(CRect(back.GetAllObjSnapRect()), CRect(back.GetTail()->GetDrawRect()));
}
