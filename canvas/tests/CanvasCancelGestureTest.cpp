// Cancelling a gesture: the feedback of each state is erased pixel for pixel,
// pressed states end as a release without a drag, the snap mark goes once
// and an open editor closes. The plain drawing window takes a gesture back
// as well when it loses the capture or the focus or is told to cancel its
// modes, and leaves armed tools and its own capture releases alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPDrawWnd.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

class CancelWnd : public CFOPDrawWnd
{
public:
    using CFOPCanvasCore::OnDrawTrackEllipse;
    int nFinish = 0, nGlue = 0, nTextFinish = 0;
    void DoFinishAction() override
    {
        ++nFinish;
        CFOPCanvasCore::DoFinishAction();
    }
    void OnDrawTrackGluespot(const CPoint& pt) override
    {
        ++nGlue;
        CFOPCanvasCore::OnDrawTrackGluespot(pt);
    }
    void OnTextEditFinish(UINT, CPoint) override
    {
        ++nTextFinish;
        if (m_hEditWnd && ::IsWindow(m_hEditWnd))
            ::DestroyWindow(m_hEditWnd);
        m_hEditWnd = nullptr;
    }
};

class CancelHost
{
public:
    static constexpr int W = 200, H = 150;
    CancelHost()
    {
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, W + 40, H + 40),
                        nullptr, 0);
        c.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, W, H), &parent, 1);
        other.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(W, 0, W + 20, 20), &parent, 0);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        ::UpdateWindow(parent.GetSafeHwnd());
        Whiten();
    }
    ~CancelHost()
    {
        ::ReleaseCapture();
        other.DestroyWindow();
        c.DestroyWindow();
        parent.DestroyWindow();
    }
    CancelHost(const CancelHost&) = delete;
    CancelHost& operator=(const CancelHost&) = delete;

    HWND Hwnd() { return c.GetSafeHwnd(); }
    void Whiten()
    {
        HDC hdc = ::GetDC(Hwnd());
        ::PatBlt(hdc, 0, 0, W, H, WHITENESS);
        ::ReleaseDC(Hwnd(), hdc);
        ::GdiFlush();
    }
    std::vector<COLORREF> Snapshot()
    {
        ::GdiFlush();
        std::vector<COLORREF> v;
        HDC hdc = ::GetDC(Hwnd());
        HDC mem = ::CreateCompatibleDC(hdc);
        HBITMAP bmp = ::CreateCompatibleBitmap(hdc, W, H);
        HGDIOBJ old = ::SelectObject(mem, bmp);
        ::BitBlt(mem, 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                v.push_back(::GetPixel(mem, x, y));
        ::SelectObject(mem, old);
        ::DeleteObject(bmp);
        ::DeleteDC(mem);
        ::ReleaseDC(Hwnd(), hdc);
        return v;
    }
    static int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); i++)
            n += a[i] != b[i];
        return n;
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
        c.LastMousePoint = ptDevice;
    }

    CWnd parent, other;
    PagedModel model;
    CancelWnd c;
};

// The ways a gesture is taken back.
enum Route
{
    ROUTE_CANCEL,      // DoCancelMouseAction, as the Escape key calls it
    ROUTE_CANCELMODE,  // WM_CANCELMODE to the window
    ROUTE_CAPTURE,     // another window takes the capture
    ROUTE_KILLFOCUS,   // the focus goes to another window
};

void Interrupt(CancelHost& h, Route r)
{
    switch (r) {
    case ROUTE_CANCEL:
        h.c.DoCancelMouseAction();
        break;
    case ROUTE_CANCELMODE:
        ::SendMessageA(h.Hwnd(), WM_CANCELMODE, 0, 0);
        break;
    case ROUTE_CAPTURE:
        ::SetCapture(h.other.GetSafeHwnd());
        break;
    case ROUTE_KILLFOCUS:
        ::SendMessageA(h.Hwnd(), WM_KILLFOCUS, WPARAM(h.other.GetSafeHwnd()), 0);
        break;
    }
}

struct FeedbackCase
{
    int nState;
    std::function<void(CancelHost&, const CPoint&)> draw;
};

std::vector<FeedbackCase> FeedbackCases()
{
    auto at = [](void (CFOPCanvasCore::*fn)(CPoint)) {
        return [fn](CancelHost& h, const CPoint& pt) { (h.c.*fn)(pt); };
    };
    auto atRef = [](void (CFOPCanvasCore::*fn)(const CPoint&)) {
        return [fn](CancelHost& h, const CPoint& pt) { (h.c.*fn)(pt); };
    };
    auto points = [](void (CFOPCanvasCore::*fn)(CPoint)) {
        return [fn](CancelHost& h, const CPoint& pt) {
            h.c.ClickPoints.RemoveAll();
            h.c.ClickPoints.Add(h.Log(CPoint(30, 30)));
            h.c.ClickPoints.Add(h.Log(CPoint(60, 90)));
            (h.c.*fn)(pt);
        };
    };
    return {
        {2, at(&CFOPCanvasCore::OnDrawTrackSelect)},
        {5, at(&CFOPCanvasCore::OnDrawTrackSelect)},
        {20, [](CancelHost& h, const CPoint& pt) { h.c.OnDrawTrackEllipse(pt); }},
        {25, at(&CFOPCanvasCore::OnDrawTrackRect)},
        {53, at(&CFOPCanvasCore::OnDrawTrackRect)},
        {50, at(&CFOPCanvasCore::OnDrawTrackRoundRect)},
        {56, at(&CFOPCanvasCore::OnDrawTrackLine)},
        {59, at(&CFOPCanvasCore::OnDrawTrackDimLine)},
        {62, at(&CFOPCanvasCore::OnDrawTrackCapLine)},
        {65, at(&CFOPCanvasCore::OnDrawTrackArcLine)},
        {96, points(&CFOPCanvasCore::OnDrawTrackPolyLine)},
        {99, points(&CFOPCanvasCore::OnDrawTrackPolygon)},
        {91,
         [](CancelHost& h, const CPoint& pt) {
             h.c.ClickPoints.RemoveAll();
             h.c.ClickPoints.Add(h.Log(CPoint(30, 30)));
             h.c.FreehandLastPoint = pt;
             h.c.OnDrawTrackPolyLine(pt);
             // The free-hand segment is erased where it was drawn.
             h.c.LastMousePoint = CPoint(5, 5);
         }},
        {28, atRef(&CFOPCanvasCore::OnDrawTrackHorzHelpLine)},
        {31, atRef(&CFOPCanvasCore::OnDrawTrackVertHelpLine)},
        {34, atRef(&CFOPCanvasCore::OnDrawMoveHorzTrackHelpLine)},
        {45, atRef(&CFOPCanvasCore::OnDrawMoveVertTrackHelpLine)},
        {36, atRef(&CFOPCanvasCore::OnDrawMoveSnapPoint)},
        {148, atRef(&CFOPCanvasCore::OnDrawTrackVertTableLine)},
        {150, atRef(&CFOPCanvasCore::OnDrawTrackHorzTableLine)},
        {152, at(&CFOPCanvasCore::OnDrawTrackTable)},
    };
}

} // namespace

TEST(CanvasCancelGesture, EveryRouteErasesTheFeedbackOfEveryStateAndReturnsToSelectMode)
{
    CancelHost h;
    const BOOL bCont = gfxData.m_bContinueDraw;
    gfxData.m_bContinueDraw = TRUE;
    const std::vector<COLORREF> white = h.Snapshot();
    ASSERT_EQ(RGB(255, 255, 255), white[5 * CancelHost::W + 5]) << "window pixels cannot be read back";
    const Route routes[] = {ROUTE_CANCEL, ROUTE_CANCELMODE, ROUTE_CAPTURE, ROUTE_KILLFOCUS};
    for (const FeedbackCase& k : FeedbackCases()) {
        for (Route r : routes) {
            SCOPED_TRACE(testing::Message() << "state " << k.nState << " route " << int(r));
            h.Whiten();
            h.Press(CPoint(30, 30));
            h.c.ActionState = k.nState;
            // The dimension and callout bands draw the figure of their type.
            h.c.CurrentDrawType = k.nState == 59 ? 41 : k.nState == 62 ? 84 : 3;
            h.c.PrepareMouseCapture();
            k.draw(h, CPoint(120, 100));
            ASSERT_GT(CancelHost::Differing(white, h.Snapshot()), 0);
            Interrupt(h, r);
            EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot()));
            EXPECT_EQ(0, h.c.ActionState);
            EXPECT_EQ(0u, h.c.GetDrawType());
            EXPECT_EQ(0, h.c.ConstrainDrawing);
            EXPECT_NE(h.Hwnd(), ::GetCapture());
            ::ReleaseCapture();
        }
    }
    gfxData.m_bContinueDraw = bCont;
}

TEST(CanvasCancelGesture, PressedStatesEndAsAReleaseWithoutADrag)
{
    CancelHost h;
    for (int s : {1, 8, 10, 12, 14, 16, 21, 33, 44, 114, 116, 118, 120, 122, 124, 139, 142, 147, 149, 151, 153, 155}) {
        h.c.nFinish = 0;
        h.c.ActionState = s;
        h.c.DoCancelMouseAction();
        EXPECT_EQ(1, h.c.nFinish) << s;
        EXPECT_EQ(0, h.c.ActionState) << s;
    }
    for (int s : {2, 9, 25, 96, 115, 145, 200}) {
        h.c.nFinish = 0;
        h.c.ActionState = s;
        h.c.DoCancelMouseAction();
        EXPECT_EQ(0, h.c.nFinish) << s;
        EXPECT_EQ(0, h.c.ActionState) << s;
    }
}

TEST(CanvasCancelGesture, TheSnapMarkIsErasedExactlyOnceAndAnOpenEditorCloses)
{
    CancelHost h;
    const std::vector<COLORREF> white = h.Snapshot();
    h.c.ActionState = 25;
    h.Press(CPoint(30, 30));
    h.c.OnDrawTrackRect(CPoint(90, 90));
    h.c.GlueSpotMark = CPoint(60, 60);
    h.c.OnDrawTrackGluespot(h.c.GlueSpotMark);
    h.c.GlueSpotShown = 1;
    h.c.nGlue = 0;
    h.c.m_hEditWnd = ::CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 10, 10, h.Hwnd(), nullptr,
                                     ::GetModuleHandleA(nullptr), nullptr);
    h.c.DoCancelMouseAction();
    EXPECT_EQ(1, h.c.nGlue);
    EXPECT_EQ(0, h.c.GlueSpotShown);
    EXPECT_EQ(1, h.c.nTextFinish);
    EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot()));
}

TEST(CanvasCancelGesture, ACurveWithCollectedPointsRedrawsTheAreaItTouched)
{
    CancelHost h;
    h.c.ActionState = 102;
    h.c.ClickPoints.Add(CPoint(10, 10));
    h.c.ClickPoints.Add(CPoint(60, 40));
    h.c.TrackBoundsRect = CRect(10, 10, 60, 40);
    h.c.OnDrawTrackBezier(CPoint(100, 80));
    h.c.DoCancelMouseAction();
    EXPECT_EQ(0, h.c.ActionState);
    // The figure is abandoned, not emptied: the next press starts anew.
    EXPECT_EQ(2, h.c.ClickPoints.GetSize());
    EXPECT_EQ(0, h.model.GetCompsCount());
}

TEST(CanvasCancelGesture, ASpotDragIsErasedAndLeavesTheShapeWhereItWas)
{
    CancelHost h;
    CFORectShape* s = AddCanvasRect(h.model, 40, 40, 90, 80);
    h.c.AddToSelection(s);
    const CRect rcBefore(s->GetSnapRect());
    h.Whiten();
    const std::vector<COLORREF> white = h.Snapshot();
    const Route routes[] = {ROUTE_CANCEL, ROUTE_CANCELMODE, ROUTE_CAPTURE, ROUTE_KILLFOCUS};
    for (Route r : routes) {
        SCOPED_TRACE(int(r));
        h.c.ActionState = 117;
        h.c.m_listTrackShapes.RemoveAll();
        h.c.m_listTrackShapes.AddTail(s);
        h.c.DoTrackingShapes(h.c.m_listTrackShapes);
        h.c.PrepareMouseCapture();
        {
            CFOWndDC dc(&h.c, 1);
            h.c.GetShapeActorManager()->When_TrackPoint(&dc, CPoint(0, 0), 2, CPoint(40, 30), CPoint(0, 0));
        }
        ASSERT_GT(CancelHost::Differing(white, h.Snapshot()), 0);
        Interrupt(h, r);
        EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot()));
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
        EXPECT_EQ(0, h.c.GetShapeActorManager()->GetActorCount());
        EXPECT_EQ(rcBefore, CRect(s->GetSnapRect()));
        EXPECT_FALSE(h.model.CanUndo());
        ::ReleaseCapture();
    }
}

TEST(CanvasCancelGesture, TheRunModeSecondAnchorDragIsTakenBackWithoutAnAction)
{
    CancelHost h;
    CFORectShape* s = AddCanvasRect(h.model, 40, 40, 90, 80);
    h.model.SetDesignMode(FALSE);
    h.Whiten();
    const std::vector<COLORREF> white = h.Snapshot();
    h.c.RunTimeAnchorShape = s;
    h.c.ActionState = 124;
    h.c.PressPoint = CPoint(60, 60);
    h.c.OnFOPMouseMove(0, CPoint(80, 70));
    ASSERT_EQ(125, h.c.ActionState);
    h.c.OnFOPMouseMove(0, CPoint(100, 90));
    ASSERT_GT(CancelHost::Differing(white, h.Snapshot()), 0);
    ::SetCapture(h.other.GetSafeHwnd());
    EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot()));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_FALSE(h.model.CanUndo());
    ::ReleaseCapture();
    h.c.RunTimeAnchorShape = nullptr;
}

TEST(CanvasCancelGesture, InterruptionsLeaveArmedToolsArmedButTakeTheirMarks)
{
    CancelHost h;
    const std::vector<COLORREF> white = h.Snapshot();
    const Route routes[] = {ROUTE_CANCELMODE, ROUTE_KILLFOCUS};
    for (int s : {3, 18, 23, 54, 94, 106, 109, 157}) {
        for (Route r : routes) {
            h.c.ActionState = s;
            h.c.CurrentDrawType = 3;
            h.c.GlueSpotMark = CPoint(60, 60);
            h.c.OnDrawTrackGluespot(h.c.GlueSpotMark);
            h.c.GlueSpotShown = 1;
            Interrupt(h, r);
            EXPECT_EQ(s, h.c.ActionState) << s;
            EXPECT_EQ(3u, h.c.GetDrawType()) << s;
            EXPECT_EQ(0, h.c.GlueSpotShown) << s;
            EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot())) << s;
        }
    }
}

TEST(CanvasCancelGesture, TheCanvasReleasingItsOwnCaptureOrFocusingItsEditorCancelsNothing)
{
    CancelHost h;
    const std::vector<COLORREF> white = h.Snapshot();
    h.c.ActionState = 2;
    h.Press(CPoint(30, 30));
    h.c.PrepareMouseCapture();
    h.c.OnDrawTrackSelect(CPoint(100, 90));
    EXPECT_EQ(1, h.c.StopMouseCapture());
    EXPECT_EQ(2, h.c.ActionState);
    // An editor inside the canvas window takes the focus.
    HWND hEdit = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, h.Hwnd(), nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(h.Hwnd(), WM_KILLFOCUS, WPARAM(hEdit), 0);
    EXPECT_EQ(2, h.c.ActionState);
    ::DestroyWindow(hEdit);
    EXPECT_GT(CancelHost::Differing(white, h.Snapshot()), 0);
    h.c.DoCancelMouseAction();
    EXPECT_EQ(0, CancelHost::Differing(white, h.Snapshot()));
}
