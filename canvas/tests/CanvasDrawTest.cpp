// Shape-kind tests, selection queries, the handle primitives and the
// selection drawing on small DIB sections, the view drawing's area and
// layer order, labels and the highlight feedback.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "tests/DibSurface.h"

namespace {

// One reference held for the test's scope.
template <class T> class Held
{
public:
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    T* operator->() const { return p; }
    T* get() const { return p; }

private:
    T* p;
};

const COLORREF kWhite = RGB(255, 255, 255);

} // namespace

TEST(CanvasKinds, FamiliesByRuntimeClass)
{
    RecordingCanvas c;
    Held<CFORectShape> rect;
    Held<CFOPolygonShape> poly;
    Held<CFOLineShape> line;
    Held<CFOFreeLineShape> free;
    Held<CFOLinkShape> link;
    struct Case
    {
        const char* name;
        CFODrawShape* p;
        BOOL polygon, line, freeLine, pointEdit, multi;
    };
    const Case cases[] = {
        {"rect", rect.get(), FALSE, FALSE, FALSE, FALSE, FALSE},
        {"polygon", poly.get(), TRUE, FALSE, FALSE, FALSE, FALSE},
        {"line", line.get(), FALSE, TRUE, FALSE, TRUE, TRUE},
        {"free line", free.get(), FALSE, FALSE, TRUE, FALSE, FALSE},
        {"link", link.get(), FALSE, FALSE, FALSE, TRUE, TRUE},
        {"null", nullptr, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.polygon, c.BePolygonShape(k.p)) << k.name;
        EXPECT_EQ(k.line, c.BeLineShape(k.p)) << k.name;
        EXPECT_EQ(k.freeLine, c.BeFreeLineShape(k.p)) << k.name;
        EXPECT_EQ(k.pointEdit, c.BePointEditShape(k.p)) << k.name;
        EXPECT_EQ(k.multi, c.IsMultiSpots(k.p)) << k.name;
        EXPECT_FALSE(c.BeDimShape(k.p)) << k.name;
        EXPECT_FALSE(c.BeBezierLineShape(k.p)) << k.name;
    }
    EXPECT_FALSE(c.IsInsObjPointPossible(nullptr));
}

TEST(CanvasKinds, LinkToolsThatEndByALinkEnd)
{
    RecordingCanvas c;
    struct Case
    {
        int type;
        BOOL end;
    };
    const Case cases[] = {{92, TRUE},  {93, TRUE},   {94, TRUE},   {233, TRUE},  {262, TRUE},  {343, TRUE},
                          {91, FALSE}, {208, FALSE}, {270, FALSE}, {368, FALSE}, {369, FALSE}, {0, FALSE}};
    for (const Case& k : cases) {
        c.CurrentDrawType = k.type;
        EXPECT_EQ(k.end, c.IsLinkEndDraw()) << k.type;
    }
}

TEST(CanvasQueries, SelectionQueries)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    EXPECT_EQ(nullptr, c.GetCurrentSelectShape());
    EXPECT_EQ(CRect(0, 0, 0, 0), c.GetShapesBoundRect(*c.GetSelectShapes()));
    CFORectShape* a = AddCanvasRect(model, 10, 10, 50, 40);
    CFORectShape* b = AddCanvasRect(model, 100, 20, 140, 80);
    c.AddToSelection(a);
    EXPECT_EQ(a, c.GetCurrentSelectShape());
    EXPECT_EQ(nullptr, c.GetSecondSelectShape());
    c.AddToSelection(b);
    EXPECT_EQ(b, c.GetSecondSelectShape());
    const CRect rcAll = c.GetShapesBoundRect(*c.GetSelectShapes());
    EXPECT_EQ(CRect(a->GetBoundRect()) | CRect(b->GetBoundRect()), rcAll);
    EXPECT_EQ(rcAll, c.GetTotalSelectBoundRect());
    EXPECT_TRUE(c.BeWithIn(a, FOPRect(0, 0, 20, 20)));
    EXPECT_FALSE(c.BeWithIn(a, FOPRect(60, 60, 90, 90)));
    EXPECT_FALSE(c.BeWithIn(nullptr, FOPRect(0, 0, 20, 20)));
}

TEST(CanvasQueries, PropertyShapeOfAComposite)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    pComp->Create(FOPRect(0, 0, 100, 100));
    model.AddShape(pComp);
    pComp->Release();
    c.AddToSelection(pComp);
    EXPECT_EQ(pComp, c.GetCorrectSelectPropShape());
    CFORectShape* pChild = new CFORectShape;
    pChild->Create(FOPRect(10, 10, 20, 20));
    pComp->AddShape(pChild);
    EXPECT_EQ(pChild, c.GetCorrectSelectPropShape());
}

TEST(CanvasQueries, SquarePointsAndRotatedHandle)
{
    RecordingCanvas c;
    struct Case
    {
        CPoint in, out;
    };
    const Case cases[] = {{{100, 100}, {100, 100}}, {{110, 130}, {130, 130}}, {{70, 110}, {70, 130}},
                          {{105, 90}, {110, 90}},   {{100, 120}, {80, 120}}};
    c.m_arTrackAnchor = CPoint(100, 100);
    for (const Case& k : cases) {
        POINT pt = k.in;
        c.OffsetSamePoint(&pt);
        EXPECT_EQ(k.out, CPoint(pt)) << k.in.x << "," << k.in.y;
    }
    c.m_ptRotateCenter = CPoint(100, 0);
    CPoint pt;
    c.GetTrackRotatingHandlePos(pt, 900, 0, 0);
    EXPECT_LE(std::abs(pt.x), 1);
    EXPECT_EQ(100, std::abs(pt.y));

    CFOCompositeShape comp;
    comp.Create(FOPRect(0, 0, 101, 50));
    CRect rc;
    c.CalcLabelPosition(rc, &comp);
    EXPECT_EQ(CRect(0, 9, 100, 41), rc);
}

TEST(CanvasQueries, ATabOrderClickOnEmptySpaceEndsTheMode)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.m_bTabOrderMode = TRUE;
    c.m_nTabOrderNext = 4;
    c.DoChangeTabOrder(CPoint(500, 500));
    EXPECT_FALSE(c.m_bTabOrderMode);
    EXPECT_EQ(0, c.m_nTabOrderNext);
}

TEST(CanvasHandles, NormalHandleColoursCrossesAndTheEditWindow)
{
    struct Case
    {
        BOOL cad, free, edit;
        COLORREF centre;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, RGB(0x00, 0xB0, 0xFF)},  // 0xFFB000
        {TRUE, FALSE, FALSE, RGB(0x00, 0x00, 0xFF)},   // 0xFF0000
        {FALSE, TRUE, FALSE, RGB(0x00, 0x00, 0xFF)},   // primary diamond
        {FALSE, FALSE, TRUE, kWhite},
    };
    HWND hEdit = ::CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const Case& k : cases) {
        RecordingCanvas c;
        Held<CFORectShape> shape;
        DibSurface surface;
        gfxData.m_bCADDrawing = k.cad;
        c.m_bShearFree = k.free;
        if (k.edit) {
            c.m_pEditShape = shape.get();
            c.m_hEditWnd = hEdit;
        }
        surface.dc.SelectStockObject(NULL_PEN);
        c.DrawNormalDragHandle(&surface.dc, CRect(20, 20, 27, 27), FALSE);
        c.m_pEditShape = nullptr;
        gfxData.m_bCADDrawing = FALSE;
        EXPECT_EQ(k.centre, surface.At(23, 23)) << k.cad << k.free << k.edit;
    }
    ::DestroyWindow(hEdit);

    // The cross of the first handle is an X, of the last a plus.
    RecordingCanvas c;
    DibSurface x, plus;
    x.dc.SelectStockObject(BLACK_PEN);
    plus.dc.SelectStockObject(BLACK_PEN);
    c.SetHandleSize(CSize(4, 4));
    c.DrawNormalDragHandle(&x.dc, CRect(16, 16, 25, 25), TRUE);
    c.DrawNormalDragHandle2(&plus.dc, CRect(16, 16, 25, 25), TRUE);
    EXPECT_EQ(RGB(0, 0, 0), x.At(18, 18));
    EXPECT_EQ(RGB(0, 0, 0), plus.At(20, 18));
    EXPECT_NE(RGB(0, 0, 0), plus.At(18, 18));
    EXPECT_EQ(RGB(0x80, 0xE0, 0x66), plus.At(23, 18));
}

TEST(CanvasHandles, PlusHandlesAndRotatingCentres)
{
    RecordingCanvas c;
    const COLORREF primary = gfxData.m_crSelectComp;
    struct Case
    {
        int index;
        bool box;
    };
    for (const Case& k : {Case{20, false}, Case{21, true}, Case{28, true}, Case{29, false}}) {
        DibSurface surface;
        surface.dc.SelectStockObject(NULL_PEN);
        c.DrawPlusDragHandle(&surface.dc, k.index, CRect(10, 10, 20, 20));
        // A box keeps its colour at the rim and fades inside; a diamond
        // leaves its corner white.
        EXPECT_EQ(k.box ? primary : kWhite, surface.At(10, 10)) << k.index;
        EXPECT_EQ(k.box, surface.At(15, 15) != primary) << k.index;
    }
    DibSurface plain, centre;
    plain.dc.SelectStockObject(NULL_PEN);
    centre.dc.SelectStockObject(NULL_PEN);
    c.DrawRotatingCenter(&plain.dc, CRect(10, 10, 21, 21), 0);
    c.DrawRotatingCenter(&centre.dc, CRect(10, 10, 21, 21), 1);
    EXPECT_EQ(RGB(0x9A, 0xFF, 0x12), plain.At(14, 14));
    EXPECT_EQ(RGB(0xFF, 0xFF, 0x00), centre.At(13, 13));
}

TEST(CanvasHandles, ASelectedRectangleGetsItsSizingHandles)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* pRect = AddCanvasRect(model, 16, 16, 48, 48);
    c.AddToSelection(pRect);
    DibSurface surface;
    c.DoDrawSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
    EXPECT_GT(c.m_listNormalHandles.GetHandleCount(), 0);
    // Every sizing handle is filled light blue around its point.
    int nBlue = 0;
    for (int i = 0; i < c.m_listNormalHandles.GetHandleCount(); i++) {
        const FOPPoint p = c.m_listNormalHandles.GetHandle(i)->GetPos();
        nBlue += surface.At(p.x, p.y) == RGB(0x00, 0xB0, 0xFF) || surface.At(p.x + 1, p.y + 1) == RGB(0x00, 0xB0, 0xFF);
    }
    EXPECT_GT(nBlue, 0);
    // The handles kept for hit tests are in logical units.
    const FOPPoint first = c.m_listNormalHandles.GetHandle(0)->GetPos();
    EXPECT_TRUE(FOPRect(16, 16, 49, 49).HitTest(first));

    // On a printer nothing of the selection is drawn.
    DibSurface printed;
    printed.dc.m_bPrinting = TRUE;
    c.DoDrawSelectShapes(&printed.dc, CRect(0, 0, 64, 64));
    EXPECT_EQ(64 * 64, printed.Count(kWhite));
}

TEST(CanvasHandles, MultipleSelectionFrameNeedsARotationPoint)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.AddToSelection(AddCanvasRect(model, 10, 10, 20, 20));
    c.AddToSelection(AddCanvasRect(model, 40, 40, 50, 50));
    c.m_ptRotateCenter = CPoint(-1, -1);
    {
        DibSurface surface;
        c.DoDrawMultiSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
        EXPECT_EQ(64 * 64, surface.Count(kWhite));
        EXPECT_EQ(0, c.m_listMultiSelHandles.GetHandleCount());
    }
    c.m_ptRotateCenter = CPoint(30, 5);
    DibSurface surface;
    c.DoDrawMultiSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
    ASSERT_EQ(8, c.m_listMultiSelHandles.GetHandleCount());
    // Clockwise from the top-left of the whole selection.
    EXPECT_TRUE(c.m_listMultiSelHandles.GetHandle(0)->GetPos() == FOPPoint(10, 10));
    EXPECT_TRUE(c.m_listMultiSelHandles.GetHandle(4)->GetPos() == FOPPoint(50, 50));
    EXPECT_EQ(8, int(c.m_listMultiSelHandles.GetHandle(4)->GetKind()));
    // A handle box: framed by the black pen, a gradient inside.
    EXPECT_EQ(RGB(0, 0, 0), surface.At(47, 47));
    EXPECT_NE(kWhite, surface.At(50, 52));
    EXPECT_NE(RGB(0, 0, 0), surface.At(50, 52));
    // The rotation handle in the primary colour.
    EXPECT_EQ(gfxData.m_crSelectComp, surface.At(30, 5));
}

TEST(CanvasView, TheAreaToPaintGrowsAndEmpties)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.DoGenShape(CRect(0, 0, 10, 10));
    c.DoGenShape(CRect(30, 40, 50, 60));
    EXPECT_TRUE(c.GetInvalidDrawRect() == FOPRect(0, 0, 50, 60));
    c.DoGenShape(CRect(5, 5, 5, 5));
    EXPECT_TRUE(c.GetInvalidDrawRect() == FOPRect(0, 0, 50, 60));

    // A printing context is never painted, and the area empties.
    DibSurface printed;
    printed.dc.m_bPrinting = TRUE;
    c.DoDrawViewObjects(&printed.dc);
    EXPECT_TRUE(c.GetInvalidDrawRect().IsEmpty());
    EXPECT_EQ(64 * 64, printed.Count(kWhite));

    // Outside the model's visible area nothing is drawn and the area stays.
    model.m_rcVisibleBound = FOPRect(0, 0, 20, 20);
    c.DoGenShape(CRect(0, 0, 10, 10));
    model.m_rcVisibleBound = FOPRect(100, 100, 200, 200);
    DibSurface surface;
    c.DoDrawViewObjects(&surface.dc);
    EXPECT_FALSE(c.GetInvalidDrawRect().IsEmpty());
    EXPECT_EQ(64 * 64, surface.Count(kWhite));
}

TEST(CanvasView, LayersInOrderBackgroundShapesHandles)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 64, 64));
    model.SetPageBkColor(RGB(200, 200, 255));
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* pRect = AddCanvasRect(model, 16, 16, 48, 48);
    c.AddToSelection(pRect);
    c.DoGenShape(CRect(0, 0, 64, 64));
    DibSurface surface;
    c.DoDrawViewObjects(&surface.dc);
    EXPECT_TRUE(c.GetInvalidDrawRect().IsEmpty());
    // The shape's border and fill over the background, the handle over the
    // shape's corner.
    EXPECT_NE(kWhite, surface.At(16, 24));
    EXPECT_EQ(kWhite, surface.At(32, 32));
    const FOPPoint p = c.m_listNormalHandles.GetHandle(0)->GetPos();
    EXPECT_EQ(RGB(0x00, 0xB0, 0xFF), surface.At(p.x + 1, p.y + 1));

    // In run mode no handles: the corner shows the shape's border.
    model.SetDesignMode(FALSE);
    c.DoGenShape(CRect(0, 0, 64, 64));
    DibSurface run;
    c.DoDrawViewObjects(&run.dc);
    EXPECT_NE(RGB(0x00, 0xB0, 0xFF), run.At(p.x + 1, p.y + 1));
    EXPECT_EQ(0, run.Count(RGB(0x00, 0xB0, 0xFF)));
}

TEST(CanvasView, PageBackIsThePageColourOnScreenAndWhiteOnPaper)
{
    CFODataModel model;
    model.SetPageBkColor(RGB(200, 200, 255));
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    DibSurface screen, paper;
    paper.dc.m_bPrinting = TRUE;
    ::SetPixel(paper.dc.m_hDC, 5, 5, 0);
    c.DoDrawPageBack(&screen.dc, CRect(0, 0, 32, 32));
    c.DoDrawPageBack(&paper.dc, CRect(0, 0, 32, 32));
    EXPECT_EQ(RGB(200, 200, 255), screen.At(5, 5));
    EXPECT_EQ(kWhite, screen.At(40, 40));
    EXPECT_EQ(kWhite, paper.At(5, 5));
}

TEST(CanvasView, DatabaseNameLabels)
{
    EXPECT_EQ(CString("123456789012345..."), CFOPCanvasCore::DBNameLabelText("1234567890123456"));
    EXPECT_EQ(CString("123456789012345"), CFOPCanvasCore::DBNameLabelText("123456789012345"));
    EXPECT_EQ(CString(""), CFOPCanvasCore::DBNameLabelText(""));
    RecordingCanvas c;
    DibSurface empty, label;
    c.DoDrawDBName(&empty.dc, "", CPoint(60, 10));
    EXPECT_EQ(64 * 64, empty.Count(kWhite));
    label.dc.SelectStockObject(BLACK_PEN);
    c.DoDrawDBName(&label.dc, "Tag", CPoint(60, 10));
    // The frame ends 2 pixels before the point, to its left.
    EXPECT_EQ(RGB(0, 0, 0), label.At(57, 14));
    EXPECT_EQ(kWhite, label.At(59, 14));
}

TEST(CanvasView, DragFrameBandAndHandles)
{
    RecordingCanvas c;
    DibSurface surface;
    c.OnDrawDragRectangle(&surface.dc, CRect(20, 20, 44, 44), 0, CSize(0, 0));
    const COLORREF band = RGB(0xB7, 0xD1, 0xFD);
    EXPECT_EQ(band, surface.At(15, 15));   // corner
    EXPECT_EQ(band, surface.At(32, 16));   // middle of the top side
    EXPECT_EQ(kWhite, surface.At(32, 32)); // inside untouched
    EXPECT_EQ(kWhite, surface.At(23, 19)); // the band between handles
}

TEST(CanvasView, HighlightFeedbackOnlyOnChange)
{
    RecordingCanvas c;
    Held<CFORectShape> a;
    Held<CFOPortShape> port;
    c.Highlit(a.get());
    EXPECT_EQ(1, c.m_nFeedbackDrawn);
    c.Highlit(a.get());
    EXPECT_EQ(1, c.m_nFeedbackDrawn);
    c.Highlit(nullptr);
    EXPECT_EQ(2, c.m_nFeedbackDrawn);
    EXPECT_EQ(nullptr, c.m_pHighlightShape);

    c.HighlitPort(port.get());
    EXPECT_EQ(3, c.m_nFeedbackDrawn);
    c.HighlitPort(nullptr);
    EXPECT_EQ(4, c.m_nFeedbackDrawn);

    c.HighitNull();
    EXPECT_FALSE(c.m_bHitHighlighted);
    c.HighlitHit(FOPPoint(5, 5));
    EXPECT_TRUE(c.m_bHitHighlighted);
    c.HighlitHit(FOPPoint(5, 5));
    EXPECT_EQ(5, c.m_nFeedbackDrawn);
    c.m_bHotspotShown = TRUE;
    c.HighlitHit(FOPPoint(6, 6));
    EXPECT_EQ(7, c.m_nFeedbackDrawn);  // the old mark erased, the new drawn
    c.HighitNull();
    EXPECT_FALSE(c.m_bHitHighlighted);
    EXPECT_FALSE(c.m_bHotspotShown);
    EXPECT_TRUE(c.m_ptHotspot == FOPPoint(-5000, -5000));
}

TEST(CanvasHandles, FreeModesAndProtectedSelections)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* a = AddCanvasRect(model, 10, 10, 20, 20);
    CFORectShape* b = AddCanvasRect(model, 40, 40, 50, 50);
    c.AddToSelection(a);
    c.AddToSelection(b);
    // In free shear the frame shows without a rotation point; its handles
    // are diamonds of the pending-shape colour.
    c.m_bShearFree = TRUE;
    {
        DibSurface surface;
        c.DoDrawMultiSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
        EXPECT_EQ(gfxData.m_crPendingShape, surface.At(50, 50));
        EXPECT_EQ(kWhite, surface.At(47, 47));
    }
    c.m_bShearFree = FALSE;
    // Every shape resize-protected: frame lines, no handle boxes.
    a->SetResizeProtect(TRUE);
    b->SetResizeProtect(TRUE);
    c.GetSelectShapes()->SetPropsDirty();
    c.m_ptRotateCenter = CPoint(30, 5);
    DibSurface surface;
    c.DoDrawMultiSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
    EXPECT_EQ(8, c.m_listMultiSelHandles.GetHandleCount());
    EXPECT_EQ(kWhite, surface.At(50, 52));
}

TEST(CanvasHandles, ALockedShapeGetsEllipseAndBoxHandles)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* pRect = AddCanvasRect(model, 16, 16, 48, 48);
    pRect->LockComp(TRUE);
    ASSERT_TRUE(pRect->IsLock());
    c.AddToSelection(pRect);
    DibSurface surface;
    surface.dc.SelectStockObject(NULL_PEN);
    c.DoDrawSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
    EXPECT_EQ(0, surface.Count(RGB(0x00, 0xB0, 0xFF)));
    EXPECT_EQ(gfxData.m_crSelectComp, surface.At(16, 14));
}
