// The drag-tracking manager: actors and their references, the start of a
// drag, the simplified outline, the move, size, rotate, mirror, point,
// link-point, shear, distort and bend outlines, their pixels and erasing.
#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOShapeActorManager.h"
#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "tests/DibSurface.h"

#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kTrack = RGB(1, 127, 255);

// Shapes the test holds one reference on each, and the list a drag gets.
struct Shapes
{
    std::vector<CFODrawShape*> v;
    CFOCanvasShapeList list;
    ~Shapes()
    {
        list.RemoveAll();
        for (CFODrawShape* p : v)
            p->Release();
    }
    CFODrawShape* Add(CFODrawShape* p)
    {
        p->AddRef();
        v.push_back(p);
        list.AddTail(p);
        return p;
    }
    CFODrawShape* Rect(long l, long t, long r, long b)
    {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(l, t, r, b));
        return Add(p);
    }
    // n rectangles 4 wide in a row from (2, 2), 6 apart.
    void Row(int n)
    {
        for (int i = 0; i < n; i++)
            Rect(2 + 6 * i, 2, 6 + 6 * i, 8);
    }
};

CFOCompositeShape* CompositeWith(int nChildren)
{
    CFOCompositeShape* c = new CFOCompositeShape;
    c->Create(FOPRect(0, 0, 40, 40));
    for (int i = 0; i < nChildren; i++) {
        CFORectShape* r = new CFORectShape;
        r->Create(FOPRect(i, i, i + 5, i + 5));
        c->AddShape(r);
    }
    return c;
}

CFOLinkShape* LinkThrough(const std::vector<CPoint>& pts, CFOLinkShape* p = nullptr)
{
    CFOLinkShape* link = p ? p : new CFOLinkShape;
    CArray<CPoint, CPoint> ar;
    for (const CPoint& pt : pts)
        ar.Add(pt);
    link->Create(&ar, nullptr, nullptr);
    return link;
}

CRect TrackRect(CFODrawShape* p)
{
    CRect rc(p->GetTrackPosition());
    rc.NormalizeRect();
    return rc;
}

CRect RealRect(CFODrawShape* p)
{
    CRect rc(p->GetSnapRect());
    rc.NormalizeRect();
    return rc;
}

int InkedAll(const DibSurface& s)
{
    return s.Inked(CRect(0, 0, DibSurface::kSide, DibSurface::kSide));
}

} // namespace

// ---- Actors and references

TEST(ShapeActor, HoldsOneReferenceAndReleasesItOnReplaceAndDestroy)
{
    Shapes s;
    CFODrawShape* a = s.Rect(0, 0, 10, 10);
    CFODrawShape* b = s.Rect(0, 0, 10, 10);
    const DWORD n = a->GetRefCount();
    {
        CFOShapeActor actor(a);
        EXPECT_EQ(n + 1, a->GetRefCount());
        actor.SetShape(a);
        EXPECT_EQ(n + 1, a->GetRefCount());
        actor.SetShape(b);
        EXPECT_EQ(n, a->GetRefCount());
        EXPECT_EQ(n + 1, b->GetRefCount());
        actor.SetShape(nullptr);
        EXPECT_EQ(n, b->GetRefCount());
        actor.SetShape(b);
    }
    EXPECT_EQ(n, b->GetRefCount());
}

TEST(ShapeActor, ArchiveRoundTripKeepsTheShapeWithOneReference)
{
    CFOShapeActor stored(nullptr);
    CFORectShape* r = new CFORectShape;
    r->Create(FOPRect(3, 4, 13, 24));
    stored.SetShape(r);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
    }
    file.SeekToBegin();
    CFOShapeActor loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    ASSERT_NE(nullptr, loaded.GetShape());
    EXPECT_NE(static_cast<CFODrawShape*>(r), loaded.GetShape());
    EXPECT_EQ(1u, loaded.GetShape()->GetRefCount());
    EXPECT_EQ(CRect(3, 4, 13, 24), RealRect(loaded.GetShape()));
}

TEST(ShapeActorManager, SetShapesAndRemoveAllBalanceEveryReference)
{
    Shapes s;
    s.Row(3);
    const DWORD n = s.v[0]->GetRefCount();
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 3);
    m.SetBackUpShapes(&s.list);
    for (CFODrawShape* p : s.v)
        EXPECT_EQ(n + 2, p->GetRefCount());
    m.SetShapes(&s.list, 3); // a new drag replaces the old actors
    for (CFODrawShape* p : s.v)
        EXPECT_EQ(n + 2, p->GetRefCount());
    m.RemoveAll();
    for (CFODrawShape* p : s.v)
        EXPECT_EQ(n, p->GetRefCount());
    EXPECT_EQ(0, m.GetActorCount());
    EXPECT_EQ(0, m.GetBackUpCount());
    EXPECT_EQ(0, m.GetEffectiveCount());
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    {
        CFOShapeActorManager scoped;
        scoped.SetShapes(&s.list, 3);
        scoped.SetBackUpShapes(&s.list);
    }
    for (CFODrawShape* p : s.v)
        EXPECT_EQ(n, p->GetRefCount());
}

TEST(ShapeActorManager, NullEntriesTakeNoActorAndAreSkipped)
{
    Shapes s;
    s.list.AddTail(static_cast<CFODrawShape*>(nullptr));
    s.Rect(2, 2, 12, 12);
    s.list.AddTail(static_cast<CFODrawShape*>(nullptr));
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    ASSERT_EQ(3, m.GetActorCount());
    EXPECT_EQ(s.v[0], m.GetActor(0)->GetShape());
    EXPECT_EQ(nullptr, m.GetActor(1)->GetShape());
    EXPECT_EQ(nullptr, m.GetActor(2)->GetShape());
    EXPECT_EQ(CRect(2, 2, 12, 12), CRect(m.GetUnionSnapRect()));
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 5, 5, CPoint(0, 0));
    EXPECT_EQ(3, m.GetDrawList().GetCount());
    EXPECT_EQ(CRect(7, 7, 17, 17), TrackRect(s.v[0]));
    m.SetBackUpShapes(&s.list);
    EXPECT_EQ(3, m.GetBackUpCount());
    EXPECT_EQ(nullptr, m.GetBackUpActor(2)->GetShape());
}

TEST(ShapeActorManager, CompositesAndPathsChooseTheSimplifiedOutline)
{
    struct Case
    {
        const char* name;
        int nChildren;  // children of a first composite; -1 none
        int nPlainAfter;  // plain rectangles after it
        int bPathAfter;
        int nEffective, bHasComp, nTotal;
    } cases[] = {
        {"composite of 7", 6, 0, 0, 1, 0, 5},
        {"composite of 8", 7, 0, 0, 8, 1, 8},
        {"composite and a rectangle", 0, 1, 0, 8, 1, 5},
        {"two rectangles", -1, 2, 0, 2, 0, 5},
        {"rectangle and a path", -1, 1, 1, 8, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shapes s;
        if (c.nChildren >= 0)
            s.Add(CompositeWith(c.nChildren));
        for (int i = 0; i < c.nPlainAfter; i++)
            s.Rect(0, 0, 10, 10);
        if (c.bPathAfter) {
            CFOPathShape* p = new CFOPathShape;
            CArray<CPoint, CPoint> pts;
            pts.Add(CPoint(0, 0));
            pts.Add(CPoint(20, 5));
            p->Create(pts, FALSE, CString(), 0);
            s.Add(p);
        }
        CFOShapeActorManager m;
        m.SetShapes(&s.list, 5);
        EXPECT_EQ(c.nEffective, m.GetEffectiveCount());
        EXPECT_EQ(c.bHasComp, m.HasCompositeOrPath());
        EXPECT_EQ(c.nTotal, m.GetTotal());
    }
}

// ---- Geometry queries

TEST(ShapeActorManager, UnionRectNormalizesAndSkipsAllZero)
{
    struct Case
    {
        CRect a, b, expect;
    } cases[] = {
        {CRect(0, 0, 0, 0), CRect(10, 20, 5, 8), CRect(5, 8, 10, 20)},
        {CRect(10, 20, 5, 8), CRect(0, 0, 0, 0), CRect(5, 8, 10, 20)},
        {CRect(10, 10, 0, 0), CRect(30, 5, 20, 40), CRect(0, 0, 30, 40)},
        {CRect(-5, -5, 5, 5), CRect(1, 1, 2, 2), CRect(-5, -5, 5, 5)},
    };
    for (const Case& c : cases) {
        const CRect rc = CFOShapeActorManager::UnionRect(c.a, c.b);
        EXPECT_EQ(c.expect, rc) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
}

TEST(ShapeActorManager, ControlPortsOfARectangle)
{
    const CRect rc(0, 0, 5, 5);
    const CPoint expect[] = {{0, 0}, {2, 0}, {5, 0}, {5, 2}, {5, 5}, {2, 5}, {0, 5}, {0, 2}, {2, 2}, {2, 2}};
    for (int h = 0; h < 10; h++)
        EXPECT_EQ(expect[h], CFOShapeActorManager::GetControlPort(rc, FO_CONTROL_HANDLE(h))) << h;
    EXPECT_EQ(CPoint(-2, -2), CFOShapeActorManager::GetControlPort(CRect(-5, -5, 0, 0), FOCenter));
}

TEST(ShapeActorManager, MainPointAndMaxRect)
{
    Shapes s;
    s.Rect(10, 20, 30, 40);
    s.Rect(50, 5, 60, 15);
    CFOShapeActorManager m;
    EXPECT_EQ(CRect(0, 0, 0, 0), m.GetMaxRect());
    EXPECT_EQ(0, m.IsAllPorts());
    m.SetShapes(&s.list, 2);
    EXPECT_EQ(CPoint(10, 5), m.GetMainPoint());
    m.m_nMainHandle = BottomRight;
    EXPECT_EQ(CPoint(60, 40), m.GetMainPoint());
    EXPECT_EQ(CRect(10, 5, 60, 40), m.GetMaxRect());
    EXPECT_EQ(0, m.IsAllPorts());
}

// ---- Move

TEST(ShapeActorManager, FirstMoveEraseDrawsNothingAndNullMoveIsIgnored)
{
    Shapes s;
    s.Rect(10, 10, 30, 30);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    EXPECT_EQ(1, m.m_bMoveShown);
    m.When_MoveShapes(&dib.dc, 0, 0, CPoint(0, 0));
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, MoveBelowTheLimitDrawsEachTrackOutlineAndErases)
{
    Shapes s;
    s.Row(7);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 7);
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 3, 40, CPoint(0, 0));
    EXPECT_EQ(7, m.GetDrawList().GetCount());
    EXPECT_EQ(0, m.GetHistoryCount());
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(CRect(5 + 6 * i, 42, 9 + 6 * i, 48), TrackRect(s.v[i])) << i;
        EXPECT_EQ(CRect(2 + 6 * i, 2, 6 + 6 * i, 8), RealRect(s.v[i])) << i;
    }
    // Each outline in the track colour where it was moved to, nothing where
    // the shapes are.
    EXPECT_EQ(kTrack, dib.At(5, 42));
    EXPECT_EQ(kTrack, dib.At(5 + 36, 45));
    EXPECT_EQ(0, dib.Inked(CRect(0, 0, 64, 30)));
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    EXPECT_EQ(CRect(5, 42, 45, 48), m.GetMaxRect());
}

TEST(ShapeActorManager, MoveAtTheLimitDrawsTheOffsetUnionOnce)
{
    Shapes s;
    s.Row(8);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 8);
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 1, 30, CPoint(0, 0));
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    ASSERT_EQ(1, m.GetHistoryCount());
    EXPECT_EQ(CRect(3, 32, 49, 38), CRect(m.GetHistoryAt(0)));
    EXPECT_EQ(CRect(3, 32, 49, 38), m.GetMaxRect());
    // The rectangle's corners; inside it stays white.
    EXPECT_EQ(kTrack, dib.At(3, 32));
    EXPECT_EQ(kTrack, dib.At(48, 37));
    EXPECT_EQ(kWhite, dib.At(20, 35));
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, m.GetHistoryCount());
    EXPECT_EQ(0, InkedAll(dib));
    // Track points were left alone at the limit.
    EXPECT_EQ(CRect(2, 2, 6, 8), TrackRect(s.v[0]));
}

TEST(ShapeActorManager, DropMoveUsesItsOwnShownFlag)
{
    Shapes s;
    s.Rect(10, 10, 20, 20);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    m.m_bDropShown = 0;
    DibSurface dib;
    m.OnDrawClearDropMoveRubberLine(&dib.dc);
    EXPECT_EQ(1, m.m_bDropShown);
    m.When_DropMoveShapes(&dib.dc, 20, 0, CPoint(0, 0));
    EXPECT_EQ(kTrack, dib.At(30, 10));
    EXPECT_EQ(0, m.m_bMoveShown);
    m.OnDrawClearDropMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, SingleLinkMovesWithItsOtherPoints)
{
    Shapes s;
    CFOLinkShape* link = LinkThrough({{5, 5}, {20, 5}, {20, 20}});
    s.Add(link);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 10, 3, CPoint(0, 0));
    EXPECT_EQ(CPoint(15, 8), link->TrackGetPointAt(0));
    EXPECT_EQ(CPoint(30, 23), link->TrackGetPointAt(2));
    EXPECT_EQ(CPoint(5, 5), link->GetPointAt(0));
    // A second move is again measured from the link's own points.
    m.OnDrawClearMoveRubberLine(&dib.dc);
    m.When_MoveShapes(&dib.dc, 1, 1, CPoint(0, 0));
    EXPECT_EQ(CPoint(6, 6), link->TrackGetPointAt(0));
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, TwoMovesWithoutEraseQueueTwiceAndCancelOut)
{
    Shapes s;
    s.Rect(10, 10, 30, 30);
    CFOShapeActorManager single, m;
    single.SetShapes(&s.list, 1);
    DibSurface once, twice;
    single.When_MoveShapes(&once.dc, 5, 5, CPoint(0, 0));
    m.SetShapes(&s.list, 1);
    m.When_MoveShapes(&twice.dc, 5, 5, CPoint(0, 0));
    m.When_MoveShapes(&twice.dc, 5, 5, CPoint(0, 0));
    EXPECT_EQ(2, m.GetDrawList().GetCount());
    // The second call draws the queued actor twice, which cancels out.
    EXPECT_GT(InkedAll(once), 0);
    EXPECT_EQ(InkedAll(once), InkedAll(twice));
    EXPECT_EQ(kTrack, twice.At(15, 15));
}

TEST(ShapeActorManager, CentreCrossThroughTheMovedOutline)
{
    const int nSaved = gfxData.m_bMoveCenterCross;
    gfxData.m_bMoveCenterCross = TRUE;
    Shapes s;
    s.Row(8);
    CFOShapeActorManager m;
    m.m_nGuideMinX = 0;
    m.m_nGuideMaxX = 64;
    m.m_nGuideMinY = 0;
    m.m_nGuideMaxY = 64;
    m.SetShapes(&s.list, 8);
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 0, 20, CPoint(0, 0));
    // Below the limit the actors are queued, so the centre is GetMaxRect's.
    const CPoint c = m.GetMaxRect().CenterPoint();
    EXPECT_EQ(CPoint(25, 25), c);
    EXPECT_EQ(RGB(18, 18, 137), dib.At(c.x, 60));
    EXPECT_EQ(RGB(18, 18, 137), dib.At(60, c.y));
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    gfxData.m_bMoveCenterCross = nSaved;
}

// ---- Size, rotate, mirror and forms

TEST(ShapeActorManager, SizeBelowTheLimitScalesTrackPoints)
{
    Shapes s;
    s.Rect(10, 10, 20, 30);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_SizeShape(&dib.dc, 10.0, 10.0, CPoint(0, 0), 1.0, 1.0, 0, 0.0, 0.0);
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    EXPECT_EQ(0, InkedAll(dib));
    m.When_SizeShape(&dib.dc, 10.0, 10.0, CPoint(0, 0), 3.0, 0.5, 0, 0.0, 0.0);
    EXPECT_EQ(CRect(10, 10, 40, 20), TrackRect(s.v[0]));
    EXPECT_EQ(kTrack, dib.At(40, 15));
    m.OnDrawClearSizeRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, SizeAtTheLimitMovesTheFourCorners)
{
    Shapes s;
    for (int i = 0; i < 10; i++)
        s.Rect(2 + 2 * i, 2, 4 + 2 * i, 10);  // union (2, 2, 22, 10)
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 10);
    DibSurface dib;
    m.When_SizeShape(&dib.dc, 2.0, 2.0, CPoint(0, 0), 2.0, 1.0, 0, 0.0, 0.0);
    const CPoint* c = m.GetCornerPoints();
    EXPECT_EQ(CPoint(2, 2), c[0]);
    EXPECT_EQ(CPoint(42, 2), c[1]);
    EXPECT_EQ(CPoint(42, 10), c[2]);
    EXPECT_EQ(CPoint(2, 10), c[3]);
    ASSERT_EQ(1, m.GetHistoryCount());
    EXPECT_EQ(CRect(2, 2, 22, 10), CRect(m.GetHistoryAt(0)));
    EXPECT_EQ(CRect(2, 2, 42, 10), m.GetMaxRect());
    EXPECT_EQ(kTrack, dib.At(30, 2));
    m.OnDrawClearSizeRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    m.ResetTrackPoints();
    EXPECT_EQ(CPoint(22, 10), m.GetCornerPoints()[2]);
}

TEST(ShapeActorManager, RotateAboutAPointOrEachOwnCentre)
{
    struct Case
    {
        int nAngle, bOwn;
        double cx, cy;
        CRect expect;
    } cases[] = {
        {900, 1, 0.0, 0.0, CRect(-5, 5, 15, 15)},
        {900, 0, 0.0, 0.0, CRect(-20, 0, 0, 10)},
        {1800, 1, 99.0, 99.0, CRect(0, 0, 10, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAngle * 10 + c.bOwn);
        Shapes s;
        s.Rect(0, 0, 10, 20);
        CFOShapeActorManager m;
        m.SetShapes(&s.list, 1);
        m.When_RotateShape(nullptr, c.cx, c.cy, c.nAngle, c.bOwn);
        CRect rc = TrackRect(s.v[0]);
        EXPECT_NEAR(c.expect.left, rc.left, 1);
        EXPECT_NEAR(c.expect.top, rc.top, 1);
        EXPECT_NEAR(c.expect.right, rc.right, 1);
        EXPECT_NEAR(c.expect.bottom, rc.bottom, 1);
        EXPECT_EQ(CRect(0, 0, 10, 20), RealRect(s.v[0]));
        EXPECT_EQ(1, m.GetDrawList().GetCount());
    }
    Shapes s;
    s.Rect(0, 0, 10, 20);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    m.When_RotateShape(nullptr, 0.0, 0.0, 0, 0);
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
}

TEST(ShapeActorManager, RotateAndMirrorOutlinesEraseThemselves)
{
    Shapes s;
    s.Rect(20, 20, 40, 30);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_MirrorShape(&dib.dc, CPoint(5, 5), CPoint(5, 5));
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    m.When_MirrorShape(&dib.dc, CPoint(10, 0), CPoint(10, 64));
    EXPECT_EQ(CRect(-20, 20, 0, 30), TrackRect(s.v[0]));
    m.OnDrawClearMirrorRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    m.When_RotateShape(&dib.dc, 30.0, 25.0, 450, 0);
    EXPECT_GT(InkedAll(dib), 0);
    m.OnDrawClearRotateRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, FormOutlinesByType)
{
    struct Case
    {
        UINT nType;
        int bOuter, bInner;
    } cases[] = {{100, 1, 0}, {101, 1, 1}, {102, 1, 1}, {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        Shapes s;
        CFODrawShape* form = s.Rect(2, 2, 62, 62);
        form->SetType(c.nType);
        CFOShapeActorManager m;
        m.SetShapes(&s.list, 1);
        DibSurface dib;
        m.When_SizeForm(nullptr, 2.0, 2.0, CPoint(0, 0), 1.0, 0.5, 0, 0.0, 0.0);
        m.OnDrawFormRubberLine(&dib.dc);
        EXPECT_EQ(c.bOuter ? RGB(0, 0, 0) : kWhite, dib.At(30, 2));
        const int yInner = c.nType == 102 ? 2 + 14 + 18 : 2 + 14;
        EXPECT_EQ(c.bInner ? RGB(0, 0, 0) : kWhite, dib.At(30, c.nType == 102 ? yInner : 16));
        EXPECT_EQ(kWhite, dib.At(30, 40));  // below the halved form
        m.OnDrawClearFormRubberLine(&dib.dc);
        EXPECT_EQ(0, InkedAll(dib));
    }
}

// ---- One-point drags

TEST(ShapeActorManager, PointDragsMoveOnlyTheFirstShape)
{
    Shapes s;
    CFOLinkShape* a = LinkThrough({{5, 5}, {30, 5}, {30, 30}});
    s.Add(a);
    s.Rect(40, 40, 50, 50);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 2);
    DibSurface dib;
    m.When_TrackPoint(&dib.dc, CPoint(0, 0), 1, CPoint(0, 10), CPoint(0, 0));
    EXPECT_EQ(CPoint(30, 15), a->TrackGetPointAt(1));
    EXPECT_EQ(1, m.GetDrawList().GetCount());
    EXPECT_EQ(kWhite, dib.At(40, 40));
    EXPECT_EQ(kTrack, dib.At(30, 20));
    m.OnDrawClearRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, LinkPointIndexIsClampedToTheLastTrackPoint)
{
    Shapes s;
    CFOLinkShape* link = LinkThrough({{5, 5}, {20, 5}, {20, 20}, {40, 20}});
    s.Add(link);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_TrackLinkPoint(&dib.dc, CPoint(0, 0), 99, CPoint(0, 10), CPoint(0, 0));
    EXPECT_EQ(CPoint(40, 30), link->TrackGetPointAt(3));
    EXPECT_EQ(CPoint(20, 20), link->TrackGetPointAt(2));
    m.OnDrawClearRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, LinkCenterPointMovesOneSegmentOfATurnCornerLink)
{
    Shapes s;
    CFOLinkShape* link = LinkThrough({{5, 5}, {20, 5}, {20, 20}, {40, 20}}, new CFOTurnCornerLinkShape);
    s.Add(link);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_TrackLinkCenterPoint(&dib.dc, CPoint(0, 0), 1, CPoint(7, 0), CPoint(0, 0));
    EXPECT_EQ(CPoint(27, 5), link->TrackGetPointAt(1));
    EXPECT_EQ(CPoint(27, 20), link->TrackGetPointAt(2));
    EXPECT_EQ(CPoint(5, 5), link->TrackGetPointAt(0));
    m.OnDrawClearRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, LinkScaleDrawingShiftsTheTrackCopy)
{
    Shapes s;
    CFOLinkShape* link = LinkThrough({{5, 5}, {20, 5}});
    s.Add(link);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_TrackLinkPoint(&dib.dc, CPoint(-3, -4), 0, CPoint(0, 0), CPoint(0, 0));
    EXPECT_EQ(CPoint(8, 9), link->TrackGetPointAt(0));
    EXPECT_EQ(CPoint(23, 9), link->TrackGetPointAt(1));
    // The erase redraws the shifted copy as it stands.
    m.OnDrawClearRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, VisioHandlesOutsideTheRangeDoNothing)
{
    Shapes s;
    s.Rect(10, 10, 30, 30);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    for (int h : {20, 29, -1}) {
        m.When_TrackVisioHandlePoint(&dib.dc, CPoint(50, 50), h);
        EXPECT_TRUE(m.GetDrawList().IsEmpty()) << h;
    }
    EXPECT_EQ(0, InkedAll(dib));
    m.When_TrackVisioHandlePoint(&dib.dc, CPoint(40, 40), 21);
    EXPECT_EQ(1, m.GetDrawList().GetCount());
    m.OnDrawClearVisioRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, PathDragMovesMarkedPointsOnlyOnPaths)
{
    Shapes s;
    CFOPathShape* path = new CFOPathShape;
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(5, 5));
    pts.Add(CPoint(30, 5));
    pts.Add(CPoint(30, 30));
    path->Create(pts, FALSE, CString(), 0);
    s.Add(path);
    CFOPMarkList marks;
    marks.InsertEntry(CFOPMark(0, 2, path));
    marks.InsertEntry(CFOPMark(3, 0, path));  // no such sub-polygon
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_TrackPath(&dib.dc, marks, CPoint(10, 0), CPoint(0, 0));
    EXPECT_EQ(CPoint(40, 30), path->TrackGetPointAt(2));
    EXPECT_EQ(CPoint(30, 5), path->TrackGetPointAt(1));
    // A path also shows its centre mark, which only the point erase redraws.
    m.OnDrawClearRotateCenterRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));

    Shapes r;
    r.Rect(10, 10, 20, 20);
    m.SetShapes(&r.list, 1);
    m.When_TrackPath(&dib.dc, marks, CPoint(10, 0), CPoint(0, 0));
    EXPECT_EQ(CRect(10, 10, 20, 20), TrackRect(r.v[0]));
    EXPECT_EQ(kTrack, dib.At(10, 15));
    m.OnDrawClearRotateCenterRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    m.RemoveAll();
}

TEST(ShapeActorManager, PointDragsWithoutActorsDoNothing)
{
    CFOShapeActorManager m;
    DibSurface dib;
    CFOPMarkList marks;
    m.When_TrackPoint(&dib.dc, CPoint(0, 0), 0, CPoint(5, 5), CPoint(0, 0));
    m.When_TrackPath(&dib.dc, marks, CPoint(5, 5), CPoint(0, 0));
    m.When_TrackAnchorPoint(&dib.dc, CPoint(0, 0), CPoint(5, 5), CPoint(0, 0));
    m.When_TrackLinkPoint(&dib.dc, CPoint(0, 0), 0, CPoint(5, 5), CPoint(0, 0));
    m.When_TrackVisioHandlePoint(&dib.dc, CPoint(5, 5), 22);
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    EXPECT_EQ(0, InkedAll(dib));
}

// ---- Shear, distort and bend

namespace {

FOPSimplePolygon Frame(const CRect& rc)
{
    FOPSimplePolygon f(4, 4);
    f.Insert(0, FOPPoint(rc.left, rc.top));
    f.Insert(1, FOPPoint(rc.right, rc.top));
    f.Insert(2, FOPPoint(rc.right, rc.bottom));
    f.Insert(3, FOPPoint(rc.left, rc.bottom));
    return f;
}

FOPSimpleCompositePolygon OutlineOf(const CRect& rc)
{
    FOPSimplePolygon p = Frame(rc);
    p.Insert(4, FOPPoint(rc.left, rc.top));
    return FOPSimpleCompositePolygon(p);
}

} // namespace

TEST(ShapeActorManager, SplitDragPolyMakesCurvedEdges)
{
    FOPSimpleCompositePolygon target;
    CFOShapeActorManager::FOPSplitDragPoly(target, FOPRect(0, 0, 90, 60), 1, 1);
    ASSERT_EQ(4, target.Count());
    const long expect[4][4][2] = {
        {{0, 0}, {30, 0}, {61, 0}, {91, 0}},
        {{0, 61}, {30, 61}, {61, 61}, {91, 61}},
        {{0, 0}, {0, 20}, {0, 41}, {0, 61}},
        {{91, 0}, {91, 20}, {91, 41}, {91, 61}},
    };
    for (int i = 0; i < 4; i++) {
        const FOPSimplePolygon& p = target[i];
        ASSERT_EQ(4, p.GetPointCount());
        for (int j = 0; j < 4; j++) {
            EXPECT_EQ(expect[i][j][0], p[j].x) << i << "," << j;
            EXPECT_EQ(expect[i][j][1], p[j].y) << i << "," << j;
            EXPECT_EQ(j == 1 || j == 2, bool(p.IsControl(j)));
        }
    }
    FOPSimpleCompositePolygon grid;
    CFOShapeActorManager::FOPSplitDragPoly(grid, FOPRect(0, 0, 89, 59), 3, 2);
    EXPECT_EQ(3 * 3 + 4 * 2, grid.Count());
    CFOShapeActorManager::FOPSplitDragPoly(grid, FOPRect(0, 0, 89, 59), 0, 2);
    EXPECT_EQ(17, grid.Count());
}

TEST(ShapeActorManager, ShearFactorFollowsTheAngle)
{
    struct Case
    {
        int nAngle, bVertical;
        CPoint frameTopRight;  // of frame (0,0,40,20) sheared about (0,20)
    } cases[] = {
        {4500, 0, CPoint(40, -40)}, {-4500, 0, CPoint(40, 40)},
        {4500, 1, CPoint(60, 0)},   {-4500, 1, CPoint(20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAngle + c.bVertical);
        Shapes s;
        s.Rect(0, 0, 40, 20);
        CFOShapeActorManager m;
        m.SetShapes(&s.list, 1);
        m.When_ShearShape(nullptr, CPoint(0, 20), OutlineOf(CRect(0, 0, 40, 20)), Frame(CRect(0, 0, 40, 20)), 0,
                          FOPFraction(1, 1), c.nAngle, c.bVertical);
        ASSERT_EQ(2, m.GetDragOutline().Count());
        const FOPPoint p = m.GetDragOutline()[0][1];
        EXPECT_EQ(c.frameTopRight.x, p.x);
        EXPECT_EQ(c.frameTopRight.y, p.y);
        // The frame copy itself is untouched.
        EXPECT_EQ(40, m.GetDragPolygon()[1].x);
        EXPECT_EQ(0, m.GetDragPolygon()[1].y);
        EXPECT_EQ(1, m.GetDrawList().GetCount());
    }
}

TEST(ShapeActorManager, ShearWithAngleZeroDoesNothing)
{
    Shapes s;
    s.Rect(0, 0, 40, 20);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_ShearShape(&dib.dc, CPoint(0, 0), OutlineOf(CRect(0, 0, 40, 20)), Frame(CRect(0, 0, 40, 20)), 1,
                      FOPFraction(2, 1), 0, 0);
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
    EXPECT_EQ(0, m.GetDragOutline().Count());
    EXPECT_EQ(0, InkedAll(dib));
}

TEST(ShapeActorManager, ShearWithResizeStretchesFirst)
{
    Shapes s;
    s.Rect(10, 10, 30, 20);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    const CRect rc(10, 10, 30, 20);
    m.When_ShearShape(&dib.dc, CPoint(10, 10), OutlineOf(rc), Frame(rc), 1, FOPFraction(2, 1), 4500, 0);
    // (30, 20) stretched to (50, 20) about x 10, then y -= (50 - 10).
    const FOPPoint p = m.GetDragOutline()[1][2];
    EXPECT_EQ(50, p.x);
    EXPECT_EQ(20 - 40, p.y);
    m.OnDrawClearShearRubberLine(&dib.dc);
    m.When_ShearShape(&dib.dc, CPoint(10, 10), OutlineOf(rc), Frame(rc), 1, FOPFraction(2, 1), 4500, 1);
    // Vertical: (30, 20) stretched to (30, 30) about y 10, then x -= (30 - 10).
    EXPECT_EQ(10, m.GetDragOutline()[1][2].x);
    EXPECT_EQ(30, m.GetDragOutline()[1][2].y);
    EXPECT_GT(InkedAll(dib), 0);
    m.OnDrawClearShearRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    EXPECT_TRUE(m.GetDrawList().IsEmpty());
}

TEST(ShapeActorManager, DistortOntoTheSameCornersKeepsTheOutline)
{
    Shapes s;
    s.Rect(10, 10, 50, 40);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    const CRect rc(10, 10, 50, 40);
    m.When_DistortShape(&dib.dc, OutlineOf(rc), Frame(rc), rc);
    ASSERT_EQ(5, m.GetDragOutline().Count());
    const FOPSimplePolygon& last = m.GetDragOutline()[4];
    EXPECT_NEAR(50, last[2].x, 1);
    EXPECT_NEAR(40, last[2].y, 1);
    EXPECT_EQ(kTrack, dib.At(10, 25));
    // The distort drawing is its own erase and keeps the drawing list.
    m.OnDrawClearDistortRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    EXPECT_EQ(1, m.GetDrawList().GetCount());

    FOPSimplePolygon moved = Frame(rc);
    moved[2] = FOPPoint(60, 50);
    m.GetDrawList().RemoveAll();
    m.When_DistortShape(nullptr, OutlineOf(rc), moved, rc);
    const FOPSimplePolygon& out = m.GetDragOutline()[4];
    EXPECT_GT(out[2].x, 55);
    EXPECT_GT(out[2].y, 45);
    EXPECT_NEAR(10, out[0].x, 1);
}

TEST(ShapeActorManager, BendWithoutRadiusOrResizeKeepsTheOutline)
{
    Shapes s;
    s.Rect(10, 10, 50, 40);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    const CRect rc(10, 10, 50, 40);
    for (FOPBendMode mode : {FOPBendRotate, FOPBendSlant, FOPBendStretch}) {
        m.When_BendShape(&dib.dc, mode, FOPPoint(30, 25), 0, 0, FOPFraction(2, 1), FOPPoint(0, 0), OutlineOf(rc),
                         Frame(rc), rc);
        ASSERT_EQ(5, m.GetDragOutline().Count());
        EXPECT_EQ(50, m.GetDragOutline()[4][2].x);
        EXPECT_EQ(40, m.GetDragOutline()[4][2].y);
        // The four split edges of rc (40 wide inclusive 41).
        EXPECT_EQ(51, m.GetDragOutline()[0][3].x);
        EXPECT_GT(InkedAll(dib), 0);
        m.OnDrawClearBendRubberLine(&dib.dc);
        EXPECT_EQ(0, InkedAll(dib));
        m.GetDrawList().RemoveAll();
    }
}

TEST(ShapeActorManager, BendResizeAndRotateMovePoints)
{
    Shapes s;
    s.Rect(10, 10, 50, 40);
    CFOShapeActorManager m;
    m.SetShapes(&s.list, 1);
    const CRect rc(10, 10, 50, 40);
    m.When_BendShape(nullptr, FOPBendRotate, FOPPoint(10, 10), 0, 1, FOPFraction(2, 1), FOPPoint(0, 0),
                     OutlineOf(rc), Frame(rc), rc);
    // Resized by (2, 1) about (10, 10): x doubles its distance.
    EXPECT_EQ(90, m.GetDragOutline()[4][2].x);
    EXPECT_EQ(40, m.GetDragOutline()[4][2].y);
    m.GetDrawList().RemoveAll();
    m.When_BendShape(nullptr, FOPBendRotate, FOPPoint(30, 100), 0, 0, FOPFraction(1, 1), FOPPoint(60, 60),
                     OutlineOf(rc), Frame(rc), rc);
    // A real bend moves the corners of the outline off their places.
    const FOPPoint p = m.GetDragOutline()[4][0];
    EXPECT_FALSE(p.x == 10 && p.y == 10);
}

// ---- The canvas's manager through a cancelled drag

TEST(ShapeActorManager, CanvasCancelledDragRestoresShapesAndReleasesReferences)
{
    CFOPCanvasCore canvas;
    CFOShapeActorManager* m = canvas.GetShapeActorManager();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(&canvas, m->GetCanvas());
    EXPECT_EQ(2000, m->m_nGuideMinX);
    EXPECT_EQ(1, m->m_bDropShown);
    Shapes s;
    s.Rect(10, 10, 20, 20);
    s.Rect(30, 10, 40, 20);
    const DWORD n = s.v[0]->GetRefCount();
    m->SetShapes(&s.list, 2);
    EXPECT_EQ(n + 1, s.v[0]->GetRefCount());
    m->SetBackUpShapes(&s.list);
    DibSurface dib;
    m->OnDrawClearMoveRubberLine(&dib.dc);
    m->When_MoveShapes(&dib.dc, 4, 20, CPoint(0, 0));
    m->OnDrawClearMoveRubberLine(&dib.dc);
    m->When_MoveShapes(&dib.dc, 8, 30, CPoint(0, 0));
    // Cancelled: the outline erased, the tracking ended.
    m->OnDrawClearMoveRubberLine(&dib.dc);
    m->RemoveAll();
    m->m_bMoveShown = 0;
    EXPECT_EQ(0, InkedAll(dib));
    for (CFODrawShape* p : s.v)
        EXPECT_EQ(n, p->GetRefCount());
    EXPECT_EQ(CRect(10, 10, 20, 20), RealRect(s.v[0]));
    EXPECT_EQ(CRect(30, 10, 40, 20), RealRect(s.v[1]));
    EXPECT_EQ(CRect(0, 0, 0, 0), m->GetMaxRect());
}

TEST(ShapeActorManager, TrackPenIsTheSharedSolidPenAndIsLetGoAfterDrawing)
{
    CFOShapeActorManager m;
    DibSurface dib;
    CPen* pPen = m.GetTrackPen2(&dib.dc);
    ASSERT_NE(nullptr, pPen);
    LOGPEN lp = {};
    ::GetObject(pPen->m_hObject, sizeof(lp), &lp);
    EXPECT_EQ(UINT(PS_SOLID), lp.lopnStyle);
    EXPECT_EQ(1, lp.lopnWidth.x);
    EXPECT_EQ(kTrack, lp.lopnColor);
    EXPECT_NE(nullptr, m.GetTrackPenObject());
    m.PrepareTrackDC(&dib.dc);
    EXPECT_EQ(R2_NOTXORPEN, ::GetROP2(dib.dc.m_hDC));
    m.ClearTrackDC(&dib.dc);
    EXPECT_EQ(nullptr, m.GetTrackPenObject());
    EXPECT_EQ(R2_COPYPEN, ::GetROP2(dib.dc.m_hDC));
    CPen* pDot = m.CreateTrackPen2(&dib.dc);
    ::GetObject(pDot->m_hObject, sizeof(lp), &lp);
    EXPECT_EQ(UINT(PS_DOT), lp.lopnStyle);
    EXPECT_EQ(kTrack, lp.lopnColor);
    delete pDot;
}

TEST(ShapeActorManager, PortGuidesFromTheOuterLeftPorts)
{
    const int nSaved = gfxData.m_bPortGuide;
    gfxData.m_bPortGuide = TRUE;
    Shapes s;
    CFOCompositeShape* comp = CompositeWith(0);
    comp->Create(FOPRect(10, 0, 50, 40));
    for (double ys : {0.25, 1.0, 0.625})
        comp->CreateDefaultPort(0.0, ys)->SetPortSide(5);
    s.Add(comp);
    CFOShapeActorManager m;
    m.m_nGuideMinX = 0;
    m.SetShapes(&s.list, 1);
    DibSurface dib;
    m.When_MoveShapes(&dib.dc, 1, 0, CPoint(0, 0));
    const COLORREF kGuide = RGB(18, 18, 137);
    CFOShapeList ports;
    comp->GetAllPorts(ports);
    std::vector<int> ys;
    for (POSITION pos = ports.GetHeadPosition(); pos;)
        ys.push_back(static_cast<CFOPortShape*>(ports.GetNext(pos))->GetLinkTrackPoint().y);
    ASSERT_EQ(3u, ys.size());
    EXPECT_EQ(kGuide, dib.At(3, ys[0])) << ys[0];
    EXPECT_EQ(kGuide, dib.At(3, ys[1])) << ys[1];
    EXPECT_EQ(kWhite, dib.At(3, ys[2])) << ys[2];
    m.OnDrawClearMoveRubberLine(&dib.dc);
    EXPECT_EQ(0, InkedAll(dib));
    gfxData.m_bPortGuide = nSaved;
}
