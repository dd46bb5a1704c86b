// Rubber bands of the tools on a canvas window: where each band lands, that
// a second drawing at the same place gives the window back pixel for pixel,
// the status texts they leave, the track device contexts, the custom-shape
// tool and the template outline.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/table/FOTableKinds.h"
#include "tests/TestWindowPair.h"

namespace {

class BandCanvas : public PaintCanvas
{
public:
    using CFOPCanvasCore::OnDrawTrackEllipse;
    CPoint ptPos = CPoint(-99999, -99999);
    CSize szSize = CSize(-99999, -99999);
    int nPosTexts = 0;
    void GeneratePosString(CString& s, int x, int y) override
    {
        ptPos = CPoint(x, y);
        ++nPosTexts;
        s.Format("%d,%d", x, y);
    }
    void GenerateSizeString(CString& s, int x, int y) override
    {
        szSize = CSize(x, y);
        s.Format("%dx%d", x, y);
    }
};

// A canvas in a child window, white before each figure.
class BandHost : public TestWindowPair
{
public:
    static constexpr int W = 200, H = 150;
    BandHost()
        : TestWindowPair({.cx = W, .cy = H, .nMargin = 20, .pszParentClass = PlainTestWindowClass(), .bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        Whiten();
    }
    ~BandHost()
    {
        c.SetCanvasWnd(nullptr);
    }
    BandHost(const BandHost&) = delete;
    BandHost& operator=(const BandHost&) = delete;

    void Whiten()
    {
        HDC hdc = ::GetDC(hChild);
        ::PatBlt(hdc, 0, 0, W, H, WHITENESS);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    // The window's pixels in a DIB section.
    void Capture(PaintSurface& s)
    {
        ::GdiFlush();
        HDC hdc = ::GetDC(hChild);
        ::BitBlt(s.dc.GetSafeHdc(), 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    // False where the window's pixels cannot be read back.
    bool Readable()
    {
        PaintSurface s(W, H);
        s.Fill(RGB(1, 2, 3));
        Capture(s);
        return s.At(5, 5) == RGB(255, 255, 255);
    }
    // The bounds of the pixels the figure changed; empty for none.
    CRect Changed()
    {
        PaintSurface s(W, H);
        Capture(s);
        CRect rc(W, H, 0, 0);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (s.At(x, y) != RGB(255, 255, 255)) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc.left < rc.right ? rc : CRect(0, 0, 0, 0);
    }
    // The device point of a logical one and back.
    CPoint Dev(CPoint pt)
    {
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
    CPoint Log(CPoint pt)
    {
        c.FODPtoLP(&pt, 1);
        return pt;
    }
    void Press(CPoint ptDevice)
    {
        c.PressPoint = ptDevice;
        c.PressLogPoint = Log(ptDevice);
    }

    PagedModel model;
    BandCanvas c;
};

struct CadGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    ~CadGuard() { gfxData.m_bCADDrawing = bCad; }
};

// Draws the figure, checks where it landed, draws it again and checks that
// nothing is left.
template <class F> CRect DrawTwice(BandHost& h, F draw)
{
    h.Whiten();
    draw();
    const CRect rc = h.Changed();
    draw();
    EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed()) << "the second drawing leaves pixels behind";
    return rc;
}

} // namespace

TEST(CanvasRubberBand, EllipseBandsPlainCentredAndCircle)
{
    struct Case
    {
        const char* name;
        BOOL bCentre;
        int nType;
        CPoint press, pointer;
        CRect bounds; // pixels the figure covers, right and bottom exclusive
        CPoint corner; // device top-left that the status text reports
        CSize size;    // device size that the status text reports
    };
    const Case cases[] = {
        // Ellipse(40, 40, 51, 61).
        {"plain", FALSE, 0, {40, 40}, {50, 60}, {40, 40, 51, 61}, {40, 40}, {11, 21}},
        // Mirrored about the press point: (29, 19, 51, 61).
        {"centre", TRUE, 0, {40, 40}, {50, 60}, {29, 19, 51, 61}, {29, 19}, {22, 42}},
        // Pointer above and left: (50, 50, 72, 72), centre (61, 61).
        {"centre up-left", TRUE, 0, {60, 60}, {50, 50}, {50, 50, 72, 72}, {50, 50}, {22, 22}},
        // A circle about the mirrored centre (60, 60) of radius 5.
        {"circle", FALSE, 274, {60, 60}, {63, 64}, {55, 55, 65, 65}, {56, 55}, {8, 10}},
    };
    for (const Case& k : cases) {
        BandHost h;
        if (!h.Readable())
            GTEST_SKIP() << "the window's pixels cannot be read here";
        h.c.m_bCreate1stPointAsCenter = k.bCentre;
        h.c.CurrentDrawType = k.nType;
        h.c.ActionState = 19;
        h.Press(k.press);
        const CRect rc = DrawTwice(h, [&] { h.c.OnDrawTrackEllipse(k.pointer); });
        EXPECT_EQ(k.bounds, rc) << k.name;
        EXPECT_EQ(k.pointer, h.c.LastMousePoint) << k.name;
        EXPECT_EQ(h.Log(k.corner), h.c.ptPos) << k.name;
        CSize sz = k.size;
        h.c.FODPtoLP(&sz);
        EXPECT_EQ(sz, h.c.szSize) << k.name;
    }
}

TEST(CanvasRubberBand, CentreModeDrawsTheRadiusLine)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.c.m_bCreate1stPointAsCenter = TRUE;
    h.c.ActionState = 19;
    h.Press(CPoint(40, 40));
    h.Whiten();
    h.c.OnDrawTrackEllipse(CPoint(50, 60));
    PaintSurface s(BandHost::W, BandHost::H);
    h.Capture(s);
    // A point on the line from the centre (40, 40) to the pointer, well
    // inside the ellipse.
    EXPECT_NE(RGB(255, 255, 255), s.At(45, 50));
    h.c.OnDrawTrackEllipse(CPoint(50, 60));
}

TEST(CanvasRubberBand, CadModeWithoutClicksDrawsNothing)
{
    CadGuard guard;
    gfxData.m_bCADDrawing = TRUE;
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.Press(CPoint(40, 40));
    h.c.ActionState = 19;
    for (int nTool = 0; nTool < 3; ++nTool) {
        h.Whiten();
        h.c.nPosTexts = 0;
        const CPoint pt(70 + nTool, 80);
        if (nTool == 0)
            h.c.OnDrawTrackEllipse(pt);
        else if (nTool == 1)
            h.c.OnDrawTrackRect(pt);
        else
            h.c.OnDrawTrackRoundRect(pt);
        EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed()) << nTool;
        EXPECT_EQ(0, h.c.nPosTexts) << nTool;
        EXPECT_EQ(pt, h.c.LastMousePoint) << nTool;
    }

    // With a first click the band starts there, whatever the press point.
    h.c.ClickPoints.Add(h.Log(CPoint(20, 30)));
    const CRect rc = DrawTwice(h, [&] { h.c.OnDrawTrackRect(CPoint(60, 70)); });
    EXPECT_EQ(CRect(20, 30, 61, 71), rc);
    EXPECT_EQ(CPoint(20, 30), h.c.PressPoint);
}

TEST(CanvasRubberBand, RectangleBandPlainCentredAndLimited)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.c.ActionState = 24;
    h.Press(CPoint(50, 40));
    EXPECT_EQ(CRect(50, 40, 81, 71), DrawTwice(h, [&] { h.c.OnDrawTrackRect(CPoint(80, 70)); }));
    EXPECT_EQ(h.Log(CPoint(50, 40)), h.c.ptPos);

    // Pointer left of and above the press point: equal on both sides.
    h.c.m_bCreate1stPointAsCenter = TRUE;
    EXPECT_EQ(CRect(40, 30, 62, 52), DrawTwice(h, [&] { h.c.OnDrawTrackRect(CPoint(40, 30)); }));

    // With the page limit the band stops at the clamped pointer.
    h.c.m_bCreate1stPointAsCenter = FALSE;
    h.model.SetPointLimitWithPage(TRUE);
    CPoint lim = h.Log(CPoint(190, 140));
    h.c.LimitDrawShapeTrackPoint(&h.c.PressLogPoint, &lim, 1);
    const CPoint dev = h.Dev(lim);
    const CRect rc = DrawTwice(h, [&] { h.c.OnDrawTrackRect(CPoint(190, 140)); });
    EXPECT_EQ(CRect(50, 40, std::min(191L, dev.x + 1), std::min(141L, dev.y + 1)), rc);
}

TEST(CanvasRubberBand, RoundRectBandAndItsOutline)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.c.ActionState = 27;
    h.Press(CPoint(40, 40));
    // The outline runs along the band's edges, the right and bottom ones
    // included, as a polygon's edges are.
    EXPECT_EQ(CRect(40, 40, 82, 62), DrawTwice(h, [&] { h.c.OnDrawTrackRoundRect(CPoint(80, 60)); }));

    // One unit wide: nothing drawn, the status texts still follow.
    h.Whiten();
    h.c.nPosTexts = 0;
    h.c.OnDrawTrackRoundRect(CPoint(40, 90));
    EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
    EXPECT_EQ(1, h.c.nPosTexts);
    CSize sz(1, 51);
    h.c.FODPtoLP(&sz);
    EXPECT_EQ(sz, h.c.szSize);
}

TEST(CanvasRubberBand, RoundRectTrackPolygonStartsAndEndsAtTheBottomCentre)
{
    for (int r : {0, 4, 10}) {
        const FOPRect rc(10, 20, 110, 80);
        const FOPSimplePolygon lib(rc, r, r);
        const FOPSimplePolygon out = CFOPCanvasCore::FOPRoundRectTrackPolygon(rc, r);
        const int n = lib.GetPointCount();
        ASSERT_EQ(n + 1, out.GetPointCount()) << r;
        EXPECT_EQ(FOPPoint(60, 80), out[0]) << r;
        EXPECT_EQ(FOPPoint(60, 80), out[n]) << r;
        int i = r == 0 ? n - 2 : n - 5;
        for (int k = 1; k < n; ++k) {
            EXPECT_EQ(lib[i], out[k]) << r << " " << k;
            EXPECT_EQ(lib.GetPolyFlags(i), out.GetPolyFlags(k)) << r << " " << k;
            if (++i >= n)
                i = 1;
        }
    }
}

TEST(CanvasRubberBand, SelectBandIsNotLimitedAndCentresOnlyOutsideSelectStates)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.model.SetPointLimitWithPage(TRUE);
    h.c.m_bCreate1stPointAsCenter = TRUE;
    h.Press(CPoint(60, 50));
    struct Case
    {
        int state;
        BOOL bEllipse;
        CRect bounds;
    };
    const Case cases[] = {
        {1, FALSE, {60, 50, 81, 71}},  {2, TRUE, {60, 50, 81, 71}},  {4, FALSE, {60, 50, 81, 71}},
        {152, FALSE, {60, 50, 81, 71}}, {23, FALSE, {39, 29, 81, 71}}, {23, TRUE, {39, 29, 81, 71}},
    };
    for (const Case& k : cases) {
        h.c.ActionState = k.state;
        h.c.m_bSelectEllipse = k.bEllipse;
        EXPECT_EQ(k.bounds, DrawTwice(h, [&] { h.c.OnDrawTrackSelect(CPoint(80, 70)); })) << k.state;
    }
}

TEST(CanvasRubberBand, TableBandSnapsToWholeCells)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    CFOPTableShape* pTable = new CFOPTableShape;
    pTable->AddRef();
    CRect rcTable(h.Log(CPoint(20, 20)), h.Log(CPoint(180, 120)));
    pTable->Create(rcTable, 2, 4, CString());
    h.c.EditSpotShape = pTable;
    h.c.ActionState = 1;
    h.Press(CPoint(30, 30));
    // Cells are 40 by 50 device pixels: the band covers the first two
    // columns of the first row.
    const CRect rc = DrawTwice(h, [&] { h.c.OnDrawTrackTable(CPoint(70, 40)); });
    CRect rcCells(h.Dev(rcTable.TopLeft()), h.Dev(CPoint(rcTable.left + 80, rcTable.top + 50)));
    EXPECT_EQ(CRect(rcCells.left, rcCells.top, rcCells.right + 1, rcCells.bottom + 1), rc);
    h.c.EditSpotShape = nullptr;
    pTable->Release();

    // Without a table the band runs from the press to the pointer.
    EXPECT_EQ(CRect(30, 30, 71, 41), DrawTwice(h, [&] { h.c.OnDrawTrackTable(CPoint(70, 40)); }));
}

TEST(CanvasRubberBand, DropOutlineWithoutAndWithAShape)
{
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.c.ActionState = 30;
    const CPoint p(100, 70);
    const CPoint q = h.Log(p);
    const CRect rc = DrawTwice(h, [&] { h.c.OnDrawTrackOnlyDrop(p); });
    const CPoint a = h.Dev(CPoint(q.x - 20, q.y - 20)), b = h.Dev(CPoint(q.x + 20, q.y + 20));
    // The second diagonal starts on the square's right edge, which a
    // rectangle leaves out.
    EXPECT_EQ(CRect(a.x, a.y, b.x + 1, b.y), rc);
    EXPECT_EQ(p, h.c.LastMousePoint);

    // A template outline follows the pointer, centred on it.
    h.c.CurrentDrawType = 347;
    h.c.DropFeedbackShape = h.c.CreateXTrackShapeFile("no such template.tmf");
    const CRect rc2 = DrawTwice(h, [&] { h.c.OnDrawTrackOnlyDrop(p); });
    EXPECT_FALSE(rc2.IsRectEmpty());
    const CRect rcSnap = h.c.DropFeedbackShape->GetSnapRect();
    EXPECT_EQ(q, rcSnap.CenterPoint());
}

TEST(CanvasRubberBand, TrackContextsSelectPenRopAndBrushAndRestore)
{
    PaintSurface s(20, 20);
    CFOPCanvasCore c;
    const HDC hdc = s.dc.GetSafeHdc();
    const HGDIOBJ hPen0 = ::GetCurrentObject(hdc, OBJ_PEN), hBrush0 = ::GetCurrentObject(hdc, OBJ_BRUSH);
    struct Case
    {
        int state;
        bool bNewPen;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, true}, {152, true}, {19, false}};
    for (const Case& k : cases) {
        c.ActionState = k.state;
        c.PrepareTrackLineDC(&s.dc);
        EXPECT_EQ(k.bNewPen ? c.GetNewTrackPen()->GetSafeHandle() : c.GetTrackLinePen()->GetSafeHandle(),
                  ::GetCurrentObject(hdc, OBJ_PEN))
            << k.state;
        EXPECT_EQ(R2_NOTXORPEN, ::GetROP2(hdc)) << k.state;
        EXPECT_EQ(::GetStockObject(NULL_BRUSH), ::GetCurrentObject(hdc, OBJ_BRUSH)) << k.state;
        c.ClearTrackLineDC(&s.dc);
        EXPECT_EQ(R2_COPYPEN, ::GetROP2(hdc)) << k.state;
        EXPECT_EQ(hPen0, ::GetCurrentObject(hdc, OBJ_PEN)) << k.state;
        EXPECT_EQ(hBrush0, ::GetCurrentObject(hdc, OBJ_BRUSH)) << k.state;
    }
    c.ActionState = 3;
    c.PrepareTrackTableDC(&s.dc);
    EXPECT_EQ(c.GetNewTrackPen()->GetSafeHandle(), ::GetCurrentObject(hdc, OBJ_PEN));
    EXPECT_EQ(::GetStockObject(BLACK_BRUSH), ::GetCurrentObject(hdc, OBJ_BRUSH));
    EXPECT_EQ(R2_NOTXORPEN, ::GetROP2(hdc));
    c.ClearTrackTableDC(&s.dc);
    EXPECT_EQ(hBrush0, ::GetCurrentObject(hdc, OBJ_BRUSH));
    EXPECT_EQ(R2_COPYPEN, ::GetROP2(hdc));
}

TEST(CanvasRubberBand, NotXorFigureOnADibRestoresEveryPixel)
{
    PaintSurface s(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ::SetPixel(s.dc.GetSafeHdc(), x, y, RGB(x * 6, y * 6, 90));
    PaintSurface before(40, 40);
    ::BitBlt(before.dc.GetSafeHdc(), 0, 0, 40, 40, s.dc.GetSafeHdc(), 0, 0, SRCCOPY);
    CFOPCanvasCore c;
    c.ActionState = 19;
    for (int pass = 0; pass < 2; ++pass) {
        c.PrepareTrackLineDC(&s.dc);
        s.dc.Ellipse(5, 5, 30, 36);
        c.ClearTrackLineDC(&s.dc);
        if (pass == 0) {
            int nChanged = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    nChanged += s.At(x, y) != before.At(x, y);
            EXPECT_GT(nChanged, 0);
        }
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(before.At(x, y), s.At(x, y)) << x << "," << y;
}

TEST(CanvasRubberBand, CustomShapeToolArmsAndReplacesItsSource)
{
    CFOPCanvasCore c;
    c.ActionState = 23;
    c.ConstrainDrawing = 1;
    c.AddShapePort(0.5, 0.5);
    c.StartCustomShapeFile("a.sid");
    EXPECT_EQ(51, c.ActionState);
    EXPECT_EQ(34, c.CurrentDrawType);
    EXPECT_EQ(0, c.ConstrainDrawing);
    EXPECT_EQ(0, c.m_nCustomShapeId);
    EXPECT_EQ(CString("a.sid"), c.m_strCustomShapeFile);
    EXPECT_EQ(28459u, c.GetCurrentDrawingCursor());
    EXPECT_EQ(0, c.CustomShapePorts.GetSize());

    c.AddShapePort(0.0, 0.25);
    c.AddShapePort(1.0, 0.75);
    ASSERT_EQ(2, c.CustomShapePorts.GetSize());
    EXPECT_EQ(0.0, c.CustomShapePorts[0].dPosX);
    EXPECT_EQ(0.25, c.CustomShapePorts[0].dPosY);
    EXPECT_EQ(1.0, c.CustomShapePorts[1].dPosX);
    EXPECT_EQ(0.75, c.CustomShapePorts[1].dPosY);

    c.StartCustomShapeID(7001);
    EXPECT_EQ(7001, c.m_nCustomShapeId);
    EXPECT_TRUE(c.m_strCustomShapeFile.IsEmpty());
    EXPECT_EQ(0, c.CustomShapePorts.GetSize());
    EXPECT_EQ(51, c.ActionState);

    c.StartCustomShapeFile("b.sid");
    EXPECT_EQ(0, c.m_nCustomShapeId);
    EXPECT_EQ(CString("b.sid"), c.m_strCustomShapeFile);
}

TEST(CanvasRubberBand, TemplateOutlineIsCentredAndReplacesTheHeldOne)
{
    CFOPCanvasCore c;
    // A template that cannot be read keeps the square it was made over.
    CFOCompositeShape* p = c.CreateXTrackShapeFile("no such template.tmf");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(347u, p->GetType());
    EXPECT_EQ(1u, p->GetRefCount());
    EXPECT_EQ(CRect(0, 0, 100, 100), CRect(p->GetSnapRect()));
    c.DropFeedbackShape = p;

    // The next outline replaces the held one, which is given up.
    p->AddRef();
    CFOCompositeShape* q = c.CreateXTrackShapeFile("no such template.tmf");
    EXPECT_EQ(nullptr, c.DropFeedbackShape);
    EXPECT_EQ(1u, p->GetRefCount());
    p->Release();
    q->Release();
}

TEST(CanvasRubberBand, ReturningToSelectGivesTheDropOutlineUp)
{
    CFOPCanvasCore c;
    CFOCompositeShape* p = c.CreateXTrackShapeFile("no such template.tmf");
    c.DropFeedbackShape = p;
    c.ActionState = 144;
    p->AddRef();
    c.ResetToSelectMode();
    EXPECT_EQ(nullptr, c.DropFeedbackShape);
    EXPECT_EQ(0, c.ActionState);
    EXPECT_EQ(1u, p->GetRefCount());
    p->Release();
    // Arming the custom-shape tool returns to select first.
    c.DropFeedbackShape = c.CreateXTrackShapeFile("no such template.tmf");
    c.StartCustomShapeID(5);
    EXPECT_EQ(nullptr, c.DropFeedbackShape);
}

TEST(CanvasRubberBand, FormBandHasNoCentreModeAndNoStatusTexts)
{
    CadGuard guard;
    gfxData.m_bCADDrawing = TRUE;
    BandHost h;
    if (!h.Readable())
        GTEST_SKIP() << "the window's pixels cannot be read here";
    h.c.m_bCreate1stPointAsCenter = TRUE;
    h.c.ActionState = 8;
    h.Press(CPoint(50, 40));
    h.c.nPosTexts = 0;
    // Neither the CAD rule nor centre mode applies to the form band.
    EXPECT_EQ(CRect(50, 40, 81, 71), DrawTwice(h, [&] { h.c.OnDrawTrackForm(CPoint(80, 70)); }));
    EXPECT_EQ(0, h.c.nPosTexts);
    EXPECT_EQ(CPoint(80, 70), h.c.LastMousePoint);
}
