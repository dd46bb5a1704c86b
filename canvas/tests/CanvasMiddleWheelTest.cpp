// The middle button, the mouse wheel, the page in miniature, the map
// presentation and the nearest grid point: a middle drag in design mode
// pans like the pan tool, run-mode middle clicks reach the shape under
// them (hooks and plug-ins first), the wheel scrolls by whole notches of
// ten points by the window's scroll bars, the pan bitmap's size and fill,
// and the grid candidates with their tie rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CanvasCursorSupport.h"
#include "CanvasHostSupport.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CDC.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"

namespace {

class MiddleShape : public CFORectShape
{
public:
    std::vector<char> events;
    CFOPCanvasCore* pParent = nullptr;
    void OnMButtonDown(UINT, CPoint) override
    {
        events.push_back('d');
        pParent = GetParentWnd();
    }
    void OnMButtonUp(UINT, CPoint) override { events.push_back('u'); }
    void OnMButtonDblClk(UINT, CPoint) override { events.push_back('c'); }
};

class MiddleCanvas : public CursorCanvas
{
public:
    int nHook = 0, nClickHook = 0;
    BOOL bHookTakes = FALSE;
    std::vector<CSize> moves;
    int DoMButtonDownHitRunTime(CFODrawShape*, const CPoint&, UINT) override
    {
        ++nHook;
        return bHookTakes;
    }
    void HitEventWithClick(CFODrawShape*, const CPoint&, UINT) override { ++nClickHook; }
    CRect MoveView(int dx, int dy) override
    {
        moves.emplace_back(dx, dy);
        return CFOPCanvasCore::MoveView(dx, dy);
    }
    using CFOPCanvasCore::HoldShape;
};

class TakingTool : public FOPMsgHandleTool
{
public:
    explicit TakingTool(int& n) : FOPMsgHandleTool(nullptr, 77), m_n(n) {}
    BOOL OnMButtonDown(UINT, const CPoint&) override { return ++m_n, TRUE; }
    BOOL OnMButtonUp(UINT, const CPoint&) override { return ++m_n, TRUE; }
    BOOL OnMButtonDblClk(UINT, const CPoint&) override { return ++m_n, TRUE; }

private:
    int& m_n;
};

using Host = CursorHost<MiddleCanvas>;

MiddleShape* AddMiddleShape(CFODataModel& model, long l, long t, long r, long b)
{
    MiddleShape* p = new MiddleShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}

// Ten points in logical units, as the wheel steps.
int WheelStep(CFODataModel& model)
{
    double d = 10.0;
    model.ConvertToMapLogWithoutUIScale(FieldUnit(8), d, FALSE);
    return int(d);
}

} // namespace

TEST(CanvasMiddleWheel, MiddleDragInDesignModePansAndTheReleaseEndsIt)
{
    Host h;
    const BOOL bContinue = gfxData.m_bContinuePan;
    gfxData.m_bContinuePan = FALSE;
    h.c.OnFOPMButtonDown(0, CPoint(100, 70));
    EXPECT_EQ(107, h.c.ActionState);
    EXPECT_NE(h.c.shown.end(), std::find(h.c.shown.begin(), h.c.shown.end(), UINT(28356)));
    EXPECT_EQ(UINT(28357), h.c.Last());
    const CPoint o0 = h.c.GetLogOrigin();
    h.c.MoveStepSelectBand(0, CPoint(90, 60), h.Logical(CPoint(90, 60)));
    EXPECT_EQ(CPoint(o0.x + 10, o0.y + 10), h.c.GetLogOrigin());
    h.c.OnFOPMButtonUp(0, CPoint(90, 60));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_NE(::GetCapture(), h.hChild);
    gfxData.m_bContinuePan = bContinue;
}

TEST(CanvasMiddleWheel, RunModeMiddleClicksReachTheShapeUnderThem)
{
    Host h;
    MiddleShape* s = AddMiddleShape(h.model, 20, 20, 120, 80);
    h.model.SetDesignMode(FALSE);
    h.c.OnFOPMButtonDown(0, CPoint(300, 200));
    EXPECT_TRUE(s->events.empty());
    EXPECT_EQ(1, h.c.nHook);
    EXPECT_EQ(0, h.c.ActionState);

    const CPoint inside = h.Device(CPoint(50, 50));
    h.c.OnFOPMButtonDown(0, inside);
    EXPECT_EQ((std::vector<char>{'d'}), s->events);
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(&h.c), s->pParent);
    EXPECT_EQ(s, h.c.GetHittedShape());
    EXPECT_EQ(s, h.c.RunTimeHitShape);
    EXPECT_EQ(2, h.c.nClickHook);

    // The release goes to the hit shape only while a control tracks.
    h.c.OnFOPMButtonUp(0, inside);
    EXPECT_EQ((std::vector<char>{'d'}), s->events);
    h.c.HitShapeActive = h.c.HitShapeTracking = 1;
    h.c.OnFOPMButtonUp(0, inside);
    EXPECT_EQ((std::vector<char>{'d', 'u'}), s->events);
    EXPECT_EQ(0, h.c.HitShapeActive);
    EXPECT_EQ(0, h.c.HitShapeTracking);

    h.c.OnFOPMButtonDblClk(0, inside);
    EXPECT_EQ((std::vector<char>{'d', 'u', 'c'}), s->events);

    // The hook that takes the press keeps it from the shape.
    h.c.bHookTakes = TRUE;
    h.c.OnFOPMButtonDown(0, inside);
    EXPECT_EQ(3u, s->events.size());

    // In design mode the double click does nothing more.
    h.model.SetDesignMode(TRUE);
    h.c.OnFOPMButtonDblClk(0, inside);
    EXPECT_EQ(3u, s->events.size());
}

TEST(CanvasMiddleWheel, PluginsTakeMiddleMessagesFirst)
{
    Host h;
    MiddleShape* s = AddMiddleShape(h.model, 20, 20, 120, 80);
    h.model.SetDesignMode(FALSE);
    int nTaken = 0;
    h.c.AddPlugin(new TakingTool(nTaken));
    const CPoint inside = h.Device(CPoint(50, 50));
    h.c.HitShapeTracking = 1;
    EXPECT_TRUE(h.c.OnFOPMButtonDown(0, inside));
    EXPECT_TRUE(h.c.OnFOPMButtonUp(0, inside));
    EXPECT_TRUE(h.c.OnFOPMButtonDblClk(0, inside));
    EXPECT_EQ(3, nTaken);
    EXPECT_TRUE(s->events.empty());
    EXPECT_EQ(0, h.c.nHook);
    EXPECT_EQ(1, h.c.HitShapeTracking);
}

TEST(CanvasMiddleWheel, WheelScrollsWholeNotchesByTheScrollBars)
{
    struct Case
    {
        const char* name;
        UINT nFlags;
        short nDelta;
        DWORD dwStyle;
        int nAxis;
        int sx, sy;  // in steps
    };
    const Case cases[] = {
        {"one notch down", 0, -120, WS_VSCROLL | WS_HSCROLL, 1, 0, 1},
        {"one notch up", 0, 120, WS_VSCROLL, 1, 0, -1},
        {"less than a notch", 0, 119, WS_VSCROLL | WS_HSCROLL, 1, 0, 0},
        {"two notches back", 0, -240, WS_VSCROLL, 1, 0, 2},
        {"upward axis", 0, 120, WS_VSCROLL, -1, 0, 1},
        {"ctrl scrolls sideways", MK_CONTROL, 120, WS_VSCROLL | WS_HSCROLL, 1, -1, 0},
        {"ctrl without a horizontal bar", MK_CONTROL, 120, WS_VSCROLL, 1, 0, 0},
        {"no vertical bar: sideways", 0, -120, WS_HSCROLL, 1, 1, 0},
        {"no bars at all", 0, 120, 0, 1, 0, 0},
    };
    for (const Case& k : cases) {
        Host h;
        h.c.SetCanvasAxisDirection(k.nAxis);
        const LONG_PTR style = ::GetWindowLongPtrA(h.hChild, GWL_STYLE);
        ::SetWindowLongPtrA(h.hChild, GWL_STYLE, (style & ~LONG_PTR(WS_VSCROLL | WS_HSCROLL)) | LONG_PTR(k.dwStyle));
        const int s = WheelStep(h.model);
        ASSERT_GT(s, 0);
        EXPECT_TRUE(h.c.OnMouseWheel(k.nFlags, k.nDelta, 10, 10)) << k.name;
        if (k.sx == 0 && k.sy == 0) {
            EXPECT_TRUE(h.c.moves.empty()) << k.name;
            continue;
        }
        ASSERT_EQ(1u, h.c.moves.size()) << k.name;
        EXPECT_EQ(CSize(k.sx * s, k.sy * s), h.c.moves[0]) << k.name;
    }
}

TEST(CanvasMiddleWheel, PanBitmapIsTwoPixelsLargerAndFilledWithTheFormColour)
{
    Host h;
    h.model.GetDefaultProperty()->SetBkColor(RGB(0, 128, 255));
    const BOOL bSmooth = gfxData.m_bSmoothDraw;
    CBitmap bmp;
    h.c.GetPanBitmap(bmp, 60, 40);
    ASSERT_NE(bmp.m_hObject, nullptr);
    BITMAP bm = {};
    ::GetObjectA(HBITMAP(bmp.m_hObject), sizeof bm, &bm);
    EXPECT_EQ(62, bm.bmWidth);
    EXPECT_EQ(42, bm.bmHeight);
    EXPECT_EQ(bSmooth, gfxData.m_bSmoothDraw);
    EXPECT_TRUE(gfxData.m_bDrawShadow);
    EXPECT_FALSE(gfxData.m_bFlipYDraw);

    // The corner pixel of the filled part, and none beyond it.
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, bmp.m_hObject);
    EXPECT_EQ(RGB(0, 128, 255), ::GetPixel(hdc, 0, 39) & 0xFFFFFF);
    EXPECT_NE(RGB(0, 128, 255), ::GetPixel(hdc, 61, 41) & 0xFFFFFF);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);

    // Drawing into the pan window's context paints the page, leaves the
    // switches as they were, and a locked canvas draws nothing.
    CFORectShape* pBox = new CFORectShape;
    pBox->Create(FOPRect(20, 20, 120, 90));
    h.model.AddShape(pBox);
    h.c.SetCanvasAxisDirection(-1);
    const CRect rcAll(0, 0, 200, 200);
    PaintSurface surface(200, 200);
    h.c.LockUpdate(TRUE);
    h.c.OnDrawPanWndObjects(&surface.dc);
    h.c.LockUpdate(FALSE);
    EXPECT_EQ(200 * 200, surface.Count(RGB(255, 255, 255), rcAll));
    h.c.OnDrawPanWndObjects(&surface.dc);
    EXPECT_LT(surface.Count(RGB(255, 255, 255), rcAll), 200 * 200);
    EXPECT_EQ(bSmooth, gfxData.m_bSmoothDraw);
    EXPECT_TRUE(gfxData.m_bDrawShadow);
    EXPECT_FALSE(gfxData.m_bFlipYDraw);
}

TEST(CanvasMiddleWheel, MapStyleHidesRulersBorderAndMarginAndCentresThePage)
{
    Host h;
    h.model.SetBorderShow(TRUE);
    h.model.GetDefaultProperty()->ShowMargin(TRUE);
    h.c.ShowRulers(TRUE);
    h.c.ChangeToMapStyleCanvas();
    EXPECT_FALSE(h.c.IsRulerVisible());
    EXPECT_FALSE(h.model.IsBorderShow());
    EXPECT_FALSE(h.model.GetDefaultProperty()->HasMargin());
    const FOPRect rc = h.model.GetPagePosition();
    const CPoint centre(int((rc.left + rc.right) / 2), int((rc.top + rc.bottom) / 2));
    const CPoint got = h.c.GetLogCenter();
    EXPECT_LE(std::abs(got.x - centre.x), 1);
    EXPECT_LE(std::abs(got.y - centre.y), 1);
    EXPECT_TRUE(h.c.IsModelValid());
    MiddleCanvas bare;
    EXPECT_FALSE(bare.IsModelValid());
}

TEST(CanvasMiddleWheel, NearestGridPointTakesTheFirstOfEqualCandidates)
{
    Host h;
    h.model.SetGridX(10.0);
    h.model.SetGridY(10.0);
    double gx = 10.0, gy = 10.0;
    h.model.ConvertToMapLog(h.model.GetUIUnit(), gx, FALSE);
    h.model.ConvertToMapLog(h.model.GetUIUnit(), gy, TRUE);
    ASSERT_GT(gx, 2.0);
    ASSERT_GT(gy, 2.0);
    const CPoint o = h.c.GetVirtualOrigin();
    auto at = [&](double fx, double fy) {
        return CPoint(CFODrawHelper::RoundValue(o.x + fx * gx), CFODrawHelper::RoundValue(o.y + fy * gy));
    };
    struct Case
    {
        double px, py;  // in grid steps from the origin
        double wx, wy;  // the expected grid point, in steps
    };
    const Case cases[] = {
        {0.0, 0.0, 0, 0},  {0.2, 0.3, 0, 0},  {0.7, 0.2, 1, 0},  {0.3, 0.8, 0, 1}, {0.9, 0.9, 1, 1},
        {3.4, 2.6, 3, 3},  {-0.3, -0.8, 0, -1}, {-1.6, 0.1, -2, 0},
    };
    for (const Case& k : cases) {
        const CPoint p(CFODrawHelper::RoundValue(o.x + k.px * gx), CFODrawHelper::RoundValue(o.y + k.py * gy));
        EXPECT_EQ(at(k.wx, k.wy), h.c.FindNearestGridPoint(p)) << k.px << "," << k.py;
    }
    // Exactly halfway on both axes: the lower grid point.
    const int ix = int(gx), iy = int(gy);
    if (ix % 2 == 0 && double(ix) == gx && iy % 2 == 0 && double(iy) == gy) {
        EXPECT_EQ(at(0, 0), h.c.FindNearestGridPoint(CPoint(o.x + ix / 2, o.y + iy / 2)));
    }
}
