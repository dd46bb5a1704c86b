// The canvas's rulers: creation and visibility, thickness and border, the
// unit commands with their check state, tick positions at several zooms,
// the corner box, the marks that follow the mouse and dragged extents, and
// the ruler lengths.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "RulerSurface.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"

#include <cmath>
#include <vector>

namespace {

// A model that records the form notices it is given.
class NoticeModel : public PagedModel
{
public:
    std::vector<int> notices;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override { notices.push_back(nPropId); }
};

// A canvas that records the marks it draws.
class MarkCanvas : public RecordingCanvas
{
public:
    std::vector<CPoint> mouseMarks;
    std::vector<CRect> shapeMarks;
    void DrawRulerMousePos(CDC* pDC, const CPoint& pt) override
    {
        mouseMarks.push_back(pt);
        RecordingCanvas::DrawRulerMousePos(pDC, pt);
    }
    void DrawRulerShapeRect(CDC* pDC, const CRect& rc) override
    {
        shapeMarks.push_back(rc);
        RecordingCanvas::DrawRulerShapeRect(pDC, rc);
    }
};

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

// The canvas owns the rulers it is given.
void GiveRulers(CFOPCanvasCore& c, FieldUnit unit, BOOL bVert = TRUE)
{
    c.m_pHorzRuler = c.CreateHorzRuler(unit);
    if (bVert)
        c.m_pVertRuler = c.CreateVertRuler(unit);
}

// Device point of a logical point on the horizontal ruler: along its axis
// the drawing's mapping at the canvas's zoom.
long RulerDeviceX(CFOPCanvasCore& c, long x)
{
    const CPoint org = c.GetContainerOrigin();
    const CSize off = c.GetCanvasOriginOffset();
    return org.x + long(off.cx * 0.5) + long(std::floor((x - c.GetLogOrigin().x) / c.m_dZoomXScale + 0.5));
}

long RulerDeviceY(CFOPCanvasCore& c, long y)
{
    const CPoint org = c.GetContainerOrigin();
    const CSize off = c.GetCanvasOriginOffset();
    return org.y + long(off.cy * 0.5) + long(std::floor((y - c.GetLogOrigin().y) / c.m_dZoomYScale + 0.5));
}

// A canvas whose container starts below and right of the ruler margins.
void LayOut(CFOPCanvasCore& c)
{
    c.m_rcMargins = CRect(18, 18, 0, 0);
    c.m_rcContainer = CRect(18, 18, 400, 300);
}

} // namespace

TEST(CanvasRulers, CreatedRulersCarryTheCanvasLook)
{
    RecordingCanvas c;
    struct Case
    {
        bool horz;
        FOPRulerType type;
        CRect rc;
    };
    const Case cases[] = {{true, FOP_RULER_HORZ, CRect(0, 0, 400, 18)}, {false, FOP_RULER_VERT, CRect(0, 0, 18, 400)}};
    for (const Case& k : cases) {
        CFOPRulerBar* p = k.horz ? c.CreateHorzRuler(FUNIT_CM) : c.CreateVertRuler(FUNIT_CM);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(k.type, p->GetRulerType());
        EXPECT_EQ(FUNIT_CM, p->GetRulerUnit());
        EXPECT_EQ(k.rc, CRect(p->GetSnapRect()));
        int n = 0;
        unsigned long cr = 0;
        EXPECT_TRUE(p->GetPropIntValue(n, 1715));
        EXPECT_EQ(1, n);
        EXPECT_TRUE(p->GetPropColorValue(cr, 1712));
        EXPECT_EQ(gfxData.m_crRulerBack1, COLORREF(cr));
        EXPECT_TRUE(p->GetPropColorValue(cr, 1713));
        EXPECT_EQ(gfxData.m_crRulerBack2, COLORREF(cr));
        EXPECT_TRUE(p->GetPropColorValue(cr, 1702));
        EXPECT_EQ(0xCDCDCDu, cr);
        // Neither creation stores the ruler.
        EXPECT_EQ(nullptr, c.GetHorzRuler());
        EXPECT_EQ(nullptr, c.GetVertRuler());
        delete p;
    }
}

TEST(CanvasRulers, TheHorizontalRulerDecidesVisibility)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    EXPECT_FALSE(c.IsRulerVisible());
    EXPECT_EQ(0, c.GetRulerSize());
    EXPECT_EQ(CRect(0, 0, 0, 0), c.CalcRulerBorder());
    c.m_pVertRuler = c.CreateVertRuler(FUNIT_MM);
    EXPECT_FALSE(c.IsRulerVisible());
    EXPECT_EQ(0, c.GetRulerSize());
    c.m_pHorzRuler = c.CreateHorzRuler(FUNIT_MM);
    EXPECT_TRUE(c.IsRulerVisible());
    EXPECT_EQ(18, c.GetRulerSize());
    EXPECT_EQ(CRect(18, 18, 0, 0), c.CalcRulerBorder());
    CRect rc;
    c.GetRulerBorder(rc);
    EXPECT_EQ(CRect(18, 18, 0, 0), rc);
    c.m_pVertRuler->SetVisible(FALSE);
    EXPECT_EQ(CRect(0, 18, 0, 0), c.CalcRulerBorder());
    c.m_pHorzRuler->SetVisible(FALSE);
    EXPECT_FALSE(c.IsRulerVisible());
}

TEST(CanvasRulers, RulerSizeInTheModelsMapping)
{
    struct Case
    {
        int mode;
        int size;
    };
    // 14 points: 49 tenths of a millimetre, 19 hundredths of an inch.
    const Case cases[] = {{MM_ANISOTROPIC, 18}, {MM_LOMETRIC, 49}, {MM_LOENGLISH, 19}, {MM_TWIPS, 280}};
    for (const Case& k : cases) {
        PagedModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        model.SetMapMode(k.mode);
        GiveRulers(c, FUNIT_MM);
        EXPECT_EQ(k.size, c.GetRulerSize()) << k.mode;
    }
}

TEST(CanvasRulers, ShowRulersChangesOnlyWhatDiffers)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    GiveRulers(c, FUNIT_MM);
    c.SetRulerBorder(CRect(1, 2, 3, 4));
    const int n0 = c.nInvalidateAll;
    c.ShowRulers(1);
    EXPECT_EQ(n0, c.nInvalidateAll);
    EXPECT_EQ(CRect(1, 2, 3, 4), c.m_rcRulerBorder);

    c.ShowRulers(0);
    EXPECT_FALSE(c.IsRulerVisible());
    EXPECT_FALSE(c.m_pVertRuler->IsVisible());
    EXPECT_EQ(CRect(18, 18, 0, 0), c.m_rcRulerBorder);
    EXPECT_EQ(n0 + 1, c.nInvalidateAll);
    c.ShowRulers(0);
    EXPECT_EQ(n0 + 1, c.nInvalidateAll);

    c.ShowRulers(1);
    EXPECT_TRUE(c.IsRulerVisible());
    EXPECT_TRUE(c.m_pVertRuler->IsVisible());
    EXPECT_EQ(n0 + 2, c.nInvalidateAll);
}

TEST(CanvasRulers, UnitCommandsSetGridRulersAndModelUnit)
{
    struct Case
    {
        void (CFOPCanvasCore::*command)();
        FieldUnit unit;
        double grid;
    };
    const Case cases[] = {
        {&CFOPCanvasCore::OnFOPFoRulerViewPixel, FUNIT_PIXEL, 10.0},
        {&CFOPCanvasCore::OnFOPFoRulerViewInch, FUNIT_INCH, 0.125},
        {&CFOPCanvasCore::OnFOPFoRulerViewFeet, FUNIT_FOOT, 0.0125},
        {&CFOPCanvasCore::OnFOPFoRulerViewMm, FUNIT_MM, 2.5},
        {&CFOPCanvasCore::OnFOPFoRulerViewCm, FUNIT_CM, 0.25},
        {&CFOPCanvasCore::OnFOPFoRulerViewMeters, FUNIT_M, 0.0025},
    };
    for (const Case& k : cases) {
        NoticeModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        GiveRulers(c, FUNIT_KM);
        (c.*k.command)();
        EXPECT_EQ(k.unit, c.GetHorzRuler()->GetRulerUnit()) << k.unit;
        EXPECT_EQ(k.unit, c.GetVertRuler()->GetRulerUnit()) << k.unit;
        EXPECT_EQ(k.unit, model.GetUIUnit()) << k.unit;
        EXPECT_DOUBLE_EQ(k.grid, model.GetDefaultProperty()->GetGridX2()) << k.unit;
        EXPECT_DOUBLE_EQ(k.grid, model.GetDefaultProperty()->GetGridY2()) << k.unit;
        EXPECT_EQ((std::vector<int>{2009, 2010}), model.notices) << k.unit;
        EXPECT_TRUE(c.RedrawOnNextMove) << k.unit;
    }
}

TEST(CanvasRulers, UpdateHandlersCheckTheCurrentUnit)
{
    struct Case
    {
        void (CFOPCanvasCore::*update)(CCmdUI*);
        FieldUnit unit;
    };
    const Case cases[] = {
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewPixel, FUNIT_PIXEL},
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewInch, FUNIT_INCH},
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewFeet, FUNIT_FOOT},
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewMm, FUNIT_MM},
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewCm, FUNIT_CM},
        {&CFOPCanvasCore::OnFOPUpdateFoRulerViewMeters, FUNIT_M},
    };
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    // Without a horizontal ruler every command is disabled.
    for (const Case& k : cases) {
        StateCmdUI ui;
        (c.*k.update)(&ui);
        EXPECT_EQ(0, ui.nEnabled) << k.unit;
        EXPECT_EQ(-1, ui.nChecked) << k.unit;
    }
    GiveRulers(c, FUNIT_INCH);
    for (const Case& current : cases) {
        c.ChangeRulerUnit(current.unit);
        for (const Case& k : cases) {
            StateCmdUI ui;
            (c.*k.update)(&ui);
            EXPECT_EQ(-1, ui.nEnabled) << k.unit;
            EXPECT_EQ(k.unit == current.unit ? 1 : 0, ui.nChecked) << current.unit << " / " << k.unit;
        }
    }
    c.OnFOPUpdateFoRulerViewMm(nullptr);
}

TEST(CanvasRulers, ChangeRulerUnitNeedsVisibleRulers)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.m_pVertRuler = c.CreateVertRuler(FUNIT_INCH);
    c.ChangeRulerUnit(FUNIT_MM);
    EXPECT_EQ(FUNIT_INCH, c.GetVertRuler()->GetRulerUnit());
    EXPECT_FALSE(c.RedrawOnNextMove);
    // The command still sets the grid and the model's unit.
    c.OnFOPFoRulerViewMm();
    EXPECT_EQ(FUNIT_INCH, c.GetVertRuler()->GetRulerUnit());
    EXPECT_EQ(FUNIT_MM, model.GetUIUnit());
}

TEST(CanvasRulers, SetRulerUnitSetsTheGridOfEveryUnit)
{
    struct Case
    {
        FieldUnit unit;
        double grid;
    };
    const Case cases[] = {{FUNIT_INCH, 0.125},  {FUNIT_FOOT, 0.0125},  {FUNIT_MM, 2.5},     {FUNIT_CM, 0.25},
                          {FUNIT_M, 0.0025},    {FUNIT_KM, 0.000025},  {FUNIT_YARD, 0.125}, {FUNIT_MILE, 0.125},
                          {FUNIT_POINT, 10.0},  {FUNIT_TWIP, 0.125},   {FUNIT_PIXEL, 10.0}};
    for (const Case& k : cases) {
        NoticeModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        GiveRulers(c, FUNIT_INCH);
        const FieldUnit ui = model.GetUIUnit();
        c.SetRulerUnit(k.unit);
        EXPECT_EQ(k.unit, c.GetHorzRuler()->GetRulerUnit());
        EXPECT_EQ(k.unit, c.GetVertRuler()->GetRulerUnit());
        EXPECT_DOUBLE_EQ(k.grid, model.GetDefaultProperty()->GetGridX2()) << k.unit;
        EXPECT_DOUBLE_EQ(k.grid, model.GetDefaultProperty()->GetGridY2()) << k.unit;
        EXPECT_EQ((std::vector<int>{2009, 2010}), model.notices) << k.unit;
        EXPECT_EQ(ui, model.GetUIUnit()) << k.unit;
    }
    // A unit without a grid spacing leaves the grid alone.
    NoticeModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    GiveRulers(c, FUNIT_INCH);
    const double dGrid = model.GetDefaultProperty()->GetGridX2();
    c.SetRulerUnit(FUNIT_NONE);
    EXPECT_EQ(FUNIT_NONE, c.GetHorzRuler()->GetRulerUnit());
    EXPECT_DOUBLE_EQ(dGrid, model.GetDefaultProperty()->GetGridX2());
    EXPECT_TRUE(model.notices.empty());
}

// Tick positions of the canvas's horizontal ruler line up with the
// drawing's logical x at several zooms; the other axis stays unzoomed.
TEST(CanvasRulers, TicksFollowTheDrawingAtEveryZoom)
{
    struct Case
    {
        FieldUnit unit;
        double zoom;       // logical units per pixel
        double spacing;    // logical spacing of the full-length ticks
        long logOriginX;
    };
    const Case cases[] = {
        {FUNIT_INCH, 1.0, 96.0, 0},
        {FUNIT_INCH, 0.5, 96.0, 0},
        {FUNIT_INCH, 1.0, 96.0, 40},
        {FUNIT_PIXEL, 1.0, 500.0, -300},
        {FUNIT_MM, 2.0, 1000.0 * 96.0 / 25.4 / 10.0, 0},
    };
    for (const Case& k : cases) {
        PagedModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        LayOut(c);
        c.m_dZoomXScale = c.m_dZoomYScale = k.zoom;
        c.m_ptLogOrigin = CPoint(k.logOriginX, 0);
        GiveRulers(c, k.unit);
        c.m_pHorzRuler->PutPropColorValue(1702, 0);
        c.m_pHorzRuler->PositionShape(CRect(-5000, 0, 5000, 18));
        RulerSurface s(400, 60);
        c.OnDrawRulers(&s.dc, CRect(0, 0, 400, 60));
        int nChecked = 0;
        for (int j = -20; j < 20; j++) {
            const long x = long(std::floor(j * k.spacing + 0.5));
            const long dx = RulerDeviceX(c, x);
            if (dx < 20 || dx >= 400)
                continue;
            nChecked++;
            // Full-length ticks reach from row 17 to row 0 whatever the zoom.
            EXPECT_EQ(18, s.RunUp(int(dx), 17)) << k.unit << " zoom " << k.zoom << " x " << x;
        }
        EXPECT_GT(nChecked, 0) << k.unit << " zoom " << k.zoom;
    }
}

TEST(CanvasRulers, CornerBoxOnlyWithTheVerticalRuler)
{
    for (BOOL bVert : {TRUE, FALSE}) {
        PagedModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        LayOut(c);
        GiveRulers(c, FUNIT_INCH, bVert);
        c.m_pHorzRuler->PutPropColorValue(1712, RGB(240, 200, 200));
        RulerSurface s(200, 200);
        c.OnDrawRulers(&s.dc, CRect(0, 0, 200, 200));
        // The bottom line of the box.
        EXPECT_EQ(bVert, s.At(5, 18) == RGB(0xCF, 0xCF, 0xCF)) << bVert;
        // Its fill: the horizontal ruler's background.
        EXPECT_EQ(bVert, s.At(4, 4) == RGB(240, 200, 200)) << bVert;
    }
}

TEST(CanvasRulers, NothingIsDrawnWithoutAHorizontalRuler)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    LayOut(c);
    c.m_pVertRuler = c.CreateVertRuler(FUNIT_INCH);
    c.m_pVertRuler->PutPropColorValue(1712, RGB(10, 10, 10));
    RulerSurface s(100, 100);
    c.OnDrawRulers(&s.dc, CRect(0, 0, 100, 100));
    c.DrawRulerMousePos(&s.dc, CPoint(30, 30));
    c.DrawRulerShapeRect(&s.dc, CRect(30, 30, 60, 60));
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            EXPECT_EQ(RGB(255, 255, 255), s.At(x, y)) << x << "," << y;
}

TEST(CanvasRulers, MouseMarkIsExclusiveOr)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    LayOut(c);
    GiveRulers(c, FUNIT_INCH);
    RulerSurface s(300, 200);
    c.OnDrawRulers(&s.dc, CRect(0, 0, 300, 200));
    const CPoint pt(130, 70);
    const int x = int(RulerDeviceX(c, pt.x)), y = int(RulerDeviceY(c, pt.y));
    const COLORREF before = s.At(x, 9), beforeV = s.At(9, y);
    c.DrawRulerMousePos(&s.dc, pt);
    // A red line across each ruler at the point.
    EXPECT_GT(GetRValue(s.At(x, 9)), 0xC0);
    EXPECT_LT(GetBValue(s.At(x, 9)), 0x40);
    EXPECT_GT(GetRValue(s.At(9, y)), 0xC0);
    EXPECT_LT(GetGValue(s.At(9, y)), 0x40);
    // Outside the rulers nothing changes.
    EXPECT_EQ(RGB(255, 255, 255), s.At(x, 60));
    c.DrawRulerMousePos(&s.dc, pt);
    EXPECT_EQ(before, s.At(x, 9));
    EXPECT_EQ(beforeV, s.At(9, y));
}

TEST(CanvasRulers, ShapeExtentMarksAreBlueAndExclusiveOr)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    LayOut(c);
    GiveRulers(c, FUNIT_INCH);
    RulerSurface s(300, 200);
    c.OnDrawRulers(&s.dc, CRect(0, 0, 300, 200));
    const CRect rc(120, 40, 180, 80);
    const int l = int(RulerDeviceX(c, rc.left)), r = int(RulerDeviceX(c, rc.right));
    const int t = int(RulerDeviceY(c, rc.top)), b = int(RulerDeviceY(c, rc.bottom));
    const COLORREF before = s.At(l, 9);
    c.DrawRulerShapeRect(&s.dc, rc);
    for (const CPoint& p : {CPoint(l, 9), CPoint(r, 9), CPoint(9, t), CPoint(9, b)}) {
        EXPECT_GT(GetBValue(s.At(p.x, p.y)), 0xC0) << p.x << "," << p.y;
        EXPECT_LT(GetRValue(s.At(p.x, p.y)), 0x40) << p.x << "," << p.y;
    }
    // Halfway between the edges the rulers are untouched.
    EXPECT_EQ(RGB(255, 255, 255), s.At((l + r) / 2 + 1, 3));
    c.DrawRulerShapeRect(&s.dc, rc);
    EXPECT_EQ(before, s.At(l, 9));
}

TEST(CanvasRulers, MouseMarkFollowsTheMouse)
{
    PagedModel model;
    MarkCanvas c;
    c.SetCurrentModel(&model);
    LayOut(c);
    GiveRulers(c, FUNIT_INCH);
    auto Logical = [&](CPoint p) {
        c.FODPtoLP(&p, 1);
        return p;
    };
    c.DoDrawRulerMousePos(CPoint(100, 80));
    const CPoint a = Logical(CPoint(100, 80));
    EXPECT_EQ((std::vector<CPoint>{a}), c.mouseMarks);
    EXPECT_TRUE(c.MouseMarkShown);
    EXPECT_EQ(a, c.m_ptRulerMousePos);
    // The next move erases the old mark first.
    c.DoDrawRulerMousePos(CPoint(140, 90));
    const CPoint b = Logical(CPoint(140, 90));
    EXPECT_EQ((std::vector<CPoint>{a, a, b}), c.mouseMarks);
    EXPECT_EQ(b, c.m_ptRulerMousePos);
    // A repaint of the rulers discards the shown mark.
    RulerSurface s(300, 200);
    c.OnDrawRulers(&s.dc, CRect(0, 0, 300, 200));
    EXPECT_EQ((std::vector<CPoint>{a, a, b, b}), c.mouseMarks);
    EXPECT_FALSE(c.MouseMarkShown);
    c.DoDrawRulerMousePos(CPoint(150, 90));
    EXPECT_EQ(5u, c.mouseMarks.size());

    // Without visible rulers the mouse leaves no mark.
    c.m_pHorzRuler->SetVisible(FALSE);
    c.DoDrawRulerMousePos(CPoint(10, 10));
    EXPECT_EQ(5u, c.mouseMarks.size());
}

TEST(CanvasRulers, TrackingRectMarksDraggedExtents)
{
    PagedModel model;
    MarkCanvas c;
    c.SetCurrentModel(&model);
    LayOut(c);
    GiveRulers(c, FUNIT_INCH);
    c.DoDrawRulerMousePos(CPoint(100, 80));
    c.RulerMarkEnabled = FALSE;
    c.DoDrawRulerTrackingRect(CRect(50, 60, 90, 120));
    EXPECT_TRUE(c.shapeMarks.empty());
    EXPECT_FALSE(c.RulerMarkShown);
    EXPECT_TRUE(c.MouseMarkShown);

    c.RulerMarkEnabled = TRUE;
    c.DoDrawRulerTrackingRect(CRect(50, 60, 90, 120));
    CRect rc(50, 60, 90, 120);
    c.FODPtoLP(reinterpret_cast<LPPOINT>(&rc), 2);
    ASSERT_EQ(1u, c.shapeMarks.size());
    EXPECT_EQ(rc, c.shapeMarks[0]);
    EXPECT_EQ(rc, c.RulerShapeRect);
    EXPECT_TRUE(c.RulerMarkShown);
    // The mouse mark went first.
    EXPECT_FALSE(c.MouseMarkShown);
    EXPECT_EQ(2u, c.mouseMarks.size());
    // An earlier extent mark is left for the tracking code to clear.
    c.DoDrawRulerTrackingRect(CRect(55, 60, 95, 120));
    EXPECT_EQ(2u, c.shapeMarks.size());
}

TEST(CanvasRulers, RulerLengthsFollowPageClientAndZoom)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    GiveRulers(c, FUNIT_INCH);
    CRect rcClient;
    c.GetTrueClientRectangle(rcClient);
    const FOPRect page = model.GetPagePosition();
    const long s = c.GetFixRulerSize();
    auto Needed = [&](long client, long clientSize, long pageSize, double zoom) {
        long w = std::max(client, pageSize) + c.RulerOverhang;
        if (zoom > 1.0)
            w = long(std::floor(w * zoom + 0.5));
        return std::max(w, clientSize + s);
    };
    const long W = Needed(rcClient.right, rcClient.Width(), page.right - page.left, 1.0);
    const long H = Needed(rcClient.bottom, rcClient.Height(), page.bottom - page.top, 1.0);
    c.DoUpdateRulerPosition();
    EXPECT_EQ(CRect(-(W + 500), 0, W + 500, s), CRect(c.m_pHorzRuler->GetSnapRect()));
    EXPECT_EQ(CRect(0, -(H + 500), s, H + 500), CRect(c.m_pVertRuler->GetSnapRect()));

    // A ruler already between the needed length and half as long again stays.
    c.m_pHorzRuler->PositionShape(CRect(-W, 0, W + W / 4, s));
    c.DoUpdateRulerPosition();
    EXPECT_EQ(CRect(-W, 0, W + W / 4, s), CRect(c.m_pHorzRuler->GetSnapRect()));
    // Longer than that, it is cut back.
    c.m_pHorzRuler->PositionShape(CRect(-W, 0, 2 * W, s));
    c.DoUpdateRulerPosition();
    EXPECT_EQ(CRect(-(W + 500), 0, W + 500, s), CRect(c.m_pHorzRuler->GetSnapRect()));

    // Zoomed out to 50 % the rulers reach twice as far.
    c.m_dZoomXScale = 2.0;
    const long W2 = Needed(rcClient.right, rcClient.Width(), page.right - page.left, 2.0);
    c.DoUpdateRulerPosition();
    EXPECT_EQ(CRect(-(W2 + 1000), 0, W2 + 1000, s), CRect(c.m_pHorzRuler->GetSnapRect()));

    // Hidden rulers keep their place.
    c.m_pHorzRuler->SetVisible(FALSE);
    c.m_pVertRuler->PositionShape(CRect(0, 0, s, 10));
    c.DoUpdateRulerPosition();
    EXPECT_EQ(CRect(0, 0, s, 10), CRect(c.m_pVertRuler->GetSnapRect()));
}

TEST(CanvasRulers, UpdateRulerMapBindsTheModelAndKeepsTheZoom)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    GiveRulers(c, FUNIT_INCH);
    c.m_dZoomXScale = 0.5;
    c.m_dZoomYScale = 0.25;
    const int nOld = gfxData.m_nRulerMapMode;
    c.UpdateRulerMap();
    EXPECT_EQ(&model, c.m_pHorzRuler->GetModel());
    EXPECT_EQ(&model, c.m_pVertRuler->GetModel());
    EXPECT_EQ(c.m_nMapMode, gfxData.m_nRulerMapMode);
    EXPECT_EQ(0.5, c.m_dZoomXScale);
    EXPECT_EQ(0.25, c.m_dZoomYScale);
    gfxData.m_nRulerMapMode = nOld;
}

TEST(CanvasRulers, NothingIsDrawnInTheMarginsRightOfAndBelowTheContainer)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.m_rcMargins = CRect(18, 18, 30, 20);
    c.m_rcContainer = CRect(18, 18, 200, 150);
    GiveRulers(c, FUNIT_INCH);
    c.m_pHorzRuler->PutPropColorValue(1702, 0);
    c.m_pVertRuler->PutPropColorValue(1702, 0);
    c.m_pHorzRuler->PositionShape(CRect(-5000, 0, 5000, 18));
    c.m_pVertRuler->PositionShape(CRect(0, -5000, 18, 5000));
    RulerSurface s(300, 250);
    c.OnDrawRulers(&s.dc, CRect(0, 0, 300, 250));
    auto TicksInRow = [&](int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; x++)
            n += s.Dark(x, y);
        return n;
    };
    auto TicksInColumn = [&](int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++)
            n += s.Dark(x, y);
        return n;
    };
    // Sixteenth-inch ticks every 6 pixels, except in the strips.
    EXPECT_GT(TicksInRow(17, 150, 200), 0);
    EXPECT_EQ(0, TicksInRow(17, 200, 230));
    EXPECT_GT(TicksInRow(17, 230, 300), 0);
    EXPECT_GT(TicksInColumn(17, 100, 150), 0);
    EXPECT_EQ(0, TicksInColumn(17, 150, 170));
    EXPECT_GT(TicksInColumn(17, 170, 250), 0);
}

// A host that centres a page smaller than its window.
class CentreCanvas : public RecordingCanvas
{
public:
    BOOL IsCenterMode() override { return TRUE; }
    void GetTrueClientRectangle(CRect& rc) override { rc = CRect(0, 0, 601, 401); }
};

TEST(CanvasRulers, TicksLineUpWithACentredPage)
{
    for (double zoom : {1.0, 0.5}) {
        PagedModel model;
        CentreCanvas c;
        c.SetCurrentModel(&model);
        model.SetPagePosition(200.0, 100.0);
        LayOut(c);
        c.m_dZoomXScale = c.m_dZoomYScale = zoom;
        GiveRulers(c, FUNIT_INCH);
        c.m_pHorzRuler->PutPropColorValue(1702, 0);
        c.m_pVertRuler->PutPropColorValue(1702, 0);
        c.m_pHorzRuler->PositionShape(CRect(-5000, 0, 5000, 18));
        c.m_pVertRuler->PositionShape(CRect(0, -5000, 18, 5000));
        RulerSurface s(620, 420);
        c.OnDrawRulers(&s.dc, CRect(0, 0, 620, 420));
        const FOPRect page = model.GetPagePosition();
        // The page is centred, not at the container's corner.
        CPoint ptPage(page.left, page.top);
        c.FOLPtoDP(&ptPage, 1);
        EXPECT_GT(ptPage.x, c.GetContainerOrigin().x + c.GetCanvasOriginOffset().cx / 2 + 20) << zoom;
        int nChecked = 0;
        for (int k = 0; k < 3; k++) {
            // Where the drawing puts the page's whole inches.
            CPoint pt(page.left + 96 * k, page.top + 96 * k);
            c.FOLPtoDP(&pt, 1);
            if (pt.x >= 20 && pt.x < 620) {
                nChecked++;
                EXPECT_EQ(18, s.RunUp(int(pt.x), 17)) << "zoom " << zoom << " x " << pt.x;
            }
            if (pt.y >= 20 && pt.y < 420) {
                nChecked++;
                int n = 0;
                for (int x = 17; x >= 0 && s.Dark(x, int(pt.y)); x--)
                    n++;
                EXPECT_EQ(18, n) << "zoom " << zoom << " y " << pt.y;
            }
        }
        EXPECT_GE(nChecked, 4) << "zoom " << zoom;
    }
}
