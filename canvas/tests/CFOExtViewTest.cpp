// The extended view: its own scroll bars (ranges, pages, which show, their
// notifications and the wheel), the logical sizes it reports, the print
// page grid, the key shortcuts and the top-most window.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>

#include "CanvasTestSupport.h"
#include "canvas/CFOExtView.h"
#include "canvas/CFOPRulerBar.h"
#include "canvas/CFOPreviewView.h"
#include "framework/CPreviewView.h"
#include "framework/CCmdUI.h"
#include "framework/CScrollBar.h"
#include "model/FOModelHints.h"
#include "ui/windows/CFOPanWnd.h"

namespace {

// An extended view in a hidden pop-up, on a model with a page of the
// given logical size; the view deletes itself with its window.
class ExtViewHost
{
public:
    ExtViewHost(int cx, int cy, long nPageW = 2000, long nPageH = 1500)
    {
        static const char* kClass = "MvxExtViewTestParent";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = kClass;
            ::RegisterClassA(&wc);
            registered = true;
        }
        hParent = ::CreateWindowA(kClass, "", WS_POPUP, 0, 0, cx + 40, cy + 40, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        model.SetPagePositionNew(CRect(0, 0, nPageW, nPageH));
        v = new CFOExtView;
        v->SetCurrentModel(&model);
        ok = v->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), CWnd::FromHandle(hParent), 100, nullptr);
    }
    ~ExtViewHost()
    {
        if (ok)
            v->DestroyWindow();
        else
            delete v;
        ::DestroyWindow(hParent);
    }
    ExtViewHost(const ExtViewHost&) = delete;
    ExtViewHost& operator=(const ExtViewHost&) = delete;

    SCROLLINFO Info(CScrollBar* pBar)
    {
        SCROLLINFO si = {};
        pBar->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    // The canvas origin offset in logical units.
    CSize Offset()
    {
        CSize off = v->GetCanvasOriginOffset();
        v->FODPtoLP(&off);
        return off;
    }

    PagedModel model;
    HWND hParent = nullptr;
    CFOExtView* v = nullptr;
    BOOL ok = FALSE;
};

// Keys held down for the thread while it lives.
class KeysDown
{
public:
    KeysDown(std::initializer_list<int> keys)
    {
        ::GetKeyboardState(m_old);
        BYTE now[256];
        ::memcpy(now, m_old, sizeof(now));
        for (int k : keys)
            now[k] = 0x80;
        ::SetKeyboardState(now);
    }
    ~KeysDown() { ::SetKeyboardState(m_old); }

private:
    BYTE m_old[256];
};

// The WM_COMMAND ids posted to the window, removed from the queue.
std::vector<WPARAM> PostedCommands(HWND hWnd)
{
    std::vector<WPARAM> ids;
    MSG msg;
    while (::PeekMessageA(&msg, hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        ids.push_back(msg.wParam);
    return ids;
}

} // namespace

TEST(ExtViewScrollBars, CreatedOnceWithConsecutiveIds)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    ASSERT_NE(nullptr, h.v->GetHScrollBar());
    ASSERT_NE(nullptr, h.v->GetVScrollBar());
    ASSERT_NE(nullptr, h.v->m_pSizeBox);
    EXPECT_TRUE(h.v->m_bInitialized);
    const int nBox = h.v->m_pSizeBox->GetDlgCtrlID();
    EXPECT_GE(nBox, 2561);
    EXPECT_EQ(nBox + 1, h.v->GetHScrollBar()->GetDlgCtrlID());
    EXPECT_EQ(nBox + 2, h.v->GetVScrollBar()->GetDlgCtrlID());
    EXPECT_EQ(h.v->GetSafeHwnd(), ::GetParent(h.v->GetHScrollBar()->GetSafeHwnd()));
    const int nNext = h.v->GetNextScrollBarID();
    EXPECT_EQ(nNext + 1, h.v->GetNextScrollBarID());
    // A second initial update makes no new bars.
    CScrollBar* pH = h.v->GetHScrollBar();
    h.v->OnInitialUpdate();
    EXPECT_EQ(pH, h.v->GetHScrollBar());
}

TEST(ExtViewScrollBars, RangesCoverThePagePlusTheOffsetAndPagesTheView)
{
    ExtViewHost h(300, 200, 2000, 1500);
    ASSERT_TRUE(h.ok);
    h.model.SetPagePositionNew(CRect(100, 50, 2100, 1550));
    h.v->SetVirtualOrigin(100, 50);
    const CSize off = h.Offset();
    const SCROLLINFO sh = h.Info(h.v->GetHScrollBar()), sv = h.Info(h.v->GetVScrollBar());
    EXPECT_EQ(100, sh.nMin);
    EXPECT_EQ(100 + 2000 + off.cx, sh.nMax);
    EXPECT_EQ(50, sv.nMin);
    EXPECT_EQ(50 + 1500 + off.cy, sv.nMax);
    const CSize ls = h.v->GetLogSize();
    EXPECT_EQ(UINT(ls.cx), sh.nPage);
    EXPECT_EQ(UINT(std::abs(int(ls.cy))), sv.nPage);
    // The page is larger than the view: both bars show, with their margins.
    EXPECT_TRUE(h.v->GetSBVisible(TRUE));
    EXPECT_TRUE(h.v->GetSBVisible(FALSE));
    CRect m;
    h.v->GetMargins(m);
    EXPECT_EQ(h.v->m_nVScrollWidth, m.right);
    EXPECT_EQ(h.v->m_nHScrollHeight, m.bottom);
    // The bars lie along the bottom and the right of the client area.
    CRect rcH, rcClient;
    ::GetWindowRect(h.v->GetHScrollBar()->GetSafeHwnd(), &rcH);
    ::MapWindowPoints(nullptr, h.v->GetSafeHwnd(), reinterpret_cast<POINT*>(&rcH), 2);
    ::GetClientRect(h.v->GetSafeHwnd(), &rcClient);
    EXPECT_EQ(h.v->m_nHScrollHeight, rcH.Height());
    CRect rcTrue;
    h.v->GetTrueClientRectangle(rcTrue);
    EXPECT_EQ(rcClient.bottom - h.v->m_nHScrollHeight, rcTrue.bottom);
    EXPECT_EQ(rcClient.right - h.v->m_nVScrollWidth, rcTrue.right);
}

TEST(ExtViewScrollBars, AFullPageDoesNotHideAVisibleBar)
{
    ExtViewHost h(300, 200, 2000, 1500);
    ASSERT_TRUE(h.ok);
    ASSERT_TRUE(h.v->GetSBVisible(TRUE));
    // The whole range fits in the page: not wanted, but it stays shown.
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = 100;
    si.nPage = 100;
    h.v->GetHScrollBar()->SetScrollInfo(&si, FALSE);
    EXPECT_TRUE(h.v->HideScrollBarsWithFullPageSize());
    EXPECT_FALSE(h.v->m_bShowHScroll);
    EXPECT_TRUE(h.v->GetSBVisible(TRUE));
    CRect m;
    h.v->GetMargins(m);
    EXPECT_EQ(h.v->m_nHScrollHeight, m.bottom);
    // Nothing changes the second time.
    EXPECT_FALSE(h.v->HideScrollBarsWithFullPageSize());
}

TEST(ExtViewScrollBars, NotificationsMoveTheViewInLogicalUnits)
{
    struct Case
    {
        int nCode;
        long nExpect; // origin x afterwards, from 500
        BOOL bTracking;
    } const cases[] = {
        {SB_LINEDOWN, 510, FALSE},
        {SB_LINEUP, 490, FALSE},
        // Released where the thumb is shown: nothing moves.
        {SB_THUMBTRACK, 500, TRUE},
        {SB_THUMBPOSITION, 500, FALSE},
        {SB_ENDSCROLL, 500, FALSE},
    };
    for (const Case& k : cases) {
        ExtViewHost h(300, 200, 3000, 3000);
        ASSERT_TRUE(h.ok);
        h.v->MoveView(500 - h.v->GetLogOrigin().x, 0);
        ASSERT_EQ(500, h.v->GetLogOrigin().x);
        CScrollBar* pBar = h.v->GetHScrollBar();
        ASSERT_EQ(500, pBar->GetScrollPos());
        EXPECT_TRUE(h.v->OnHScroll(k.nCode, 0, pBar->GetSafeHwnd())) << k.nCode;
        EXPECT_EQ(k.nExpect, h.v->GetLogOrigin().x) << k.nCode;
        EXPECT_EQ(k.nExpect, pBar->GetScrollPos()) << k.nCode;
        EXPECT_EQ(k.bTracking, h.v->ThumbTracking) << k.nCode;
        h.v->EndDragNew(FALSE);
        h.v->EndDrag(FALSE);
    }
}

TEST(ExtViewScrollBars, PageStepsUseTheBarsPageAndStopAtTheEnd)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    CScrollBar* pBar = h.v->GetVScrollBar();
    const int nPage = int(h.Info(pBar).nPage);
    ASSERT_GT(nPage, 0);
    const long y0 = h.v->GetLogOrigin().y;
    EXPECT_TRUE(h.v->OnVScroll(SB_PAGEDOWN, 0, pBar->GetSafeHwnd()));
    EXPECT_EQ(y0 + nPage, h.v->GetLogOrigin().y);
    for (int i = 0; i < 100; i++)
        h.v->OnVScroll(SB_PAGEDOWN, 0, pBar->GetSafeHwnd());
    const CRect b = h.v->GetLogBounds();
    EXPECT_EQ(3000 + h.Offset().cy, b.bottom);
    EXPECT_TRUE(h.v->OnVScroll(SB_PAGEUP, 0, pBar->GetSafeHwnd()));
    EXPECT_EQ(b.top - nPage, h.v->GetLogOrigin().y);
}

TEST(ExtViewScrollBars, ForeignBarsAreDeclined)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    // The vertical bar's notice through the horizontal handler, and a bar
    // of another window.
    const CPoint before = h.v->GetLogOrigin();
    EXPECT_FALSE(h.v->OnHScroll(SB_LINEDOWN, 0, h.v->GetVScrollBar()->GetSafeHwnd()));
    EXPECT_FALSE(h.v->OnVScroll(SB_LINEDOWN, 0, h.hParent));
    EXPECT_FALSE(h.v->OnVScroll(SB_LINEDOWN, 0, nullptr));
    EXPECT_EQ(before, h.v->GetLogOrigin());
    h.v->HideAllScrollBars();
    EXPECT_EQ(nullptr, h.v->GetHScrollBar());
    EXPECT_FALSE(h.v->m_bUseScrollBars);
    EXPECT_FALSE(h.v->CreateScrollBars());
    EXPECT_EQ(CSize(100, 100), h.v->GetFOPScrollPosition());
    EXPECT_EQ(CSize(21, 21), h.v->GetExtendDrawSize());
}

TEST(ExtViewScrollBars, UpwardAxisPutsTheThumbAtTheTopAndLinesMoveDown)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    h.v->SetCanvasAxisDirection(-1);
    h.v->SetLogOrigin(0, 500);
    h.v->UpdateScrollBarPos();
    const CSize off = h.Offset();
    EXPECT_EQ(std::abs(int(3000 + off.cy - 500)), h.v->GetVScrollBar()->GetScrollPos());
    const long y0 = h.v->GetLogOrigin().y;
    h.v->OnVScroll(SB_LINEDOWN, 0, h.v->GetVScrollBar()->GetSafeHwnd());
    EXPECT_EQ(y0 - 10, h.v->GetLogOrigin().y);
}

TEST(ExtViewWheel, NotchesScrollByLineSteps)
{
    struct Case
    {
        UINT nFlags;
        short zDelta;
        CPoint move;
    } const cases[] = {
        {0, 60, CPoint(0, 0)},       // less than a notch
        {0, -119, CPoint(0, 0)},
        {0, -240, CPoint(0, 20)},    // two line steps down
        {0, 120, CPoint(0, -10)},    // away from the user: up
        {MK_CONTROL, -120, CPoint(10, 0)}, // sideways while the bar shows
    };
    for (const Case& k : cases) {
        ExtViewHost h(300, 200, 3000, 3000);
        ASSERT_TRUE(h.ok);
        h.v->MoveView(100, 100);
        const CPoint before = h.v->GetLogOrigin();
        EXPECT_TRUE(h.v->OnMouseWheel(k.nFlags, k.zDelta, 10, 10));
        EXPECT_EQ(before + k.move, h.v->GetLogOrigin()) << k.zDelta;
    }
}

TEST(ExtViewSizes, DevSizeIsDividedByTheZoomExceptAtAFifth)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.v->SetCurMapMode(MM_TEXT);
    const CSize sz = h.model.GetCanvasSize();
    struct Case
    {
        double z;
        CSize expect;
    } const cases[] = {
        {1.0, sz},
        {0.2, sz},
        {0.5, CSize(sz.cx * 2, sz.cy * 2)},
    };
    for (const Case& k : cases) {
        h.v->m_dZoomXScale = h.v->m_dZoomYScale = k.z;
        EXPECT_EQ(k.expect, h.v->GetDevSize()) << k.z;
    }
}

TEST(ExtViewSizes, ViewModeAndOffsets)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    EXPECT_TRUE(h.v->IsCenterMode());
    h.v->SetViewMode(0);
    EXPECT_FALSE(h.v->IsCenterMode());
    EXPECT_EQ(CSize(40, 40), h.v->GetCanvasOriginOffset());
    EXPECT_EQ(CSize(0, 0), h.v->GetExtendDrawSize());
}

TEST(ExtViewPrint, PagesRunAlongRowsOfTheCanvasWidth)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.model.SetPrintPage(1000, 800);
    h.model.SetCanvasSize(CSize(2500, 1600));
    h.v->SetVirtualOrigin(0, 0);
    struct Case
    {
        int nPage;
        CRect expect;
    } const cases[] = {
        {0, CRect(0, 0, 0, 0)},
        {1, CRect(0, 0, 1000, 800)},
        {3, CRect(2000, 0, 3000, 800)},
        {5, CRect(1000, 800, 2000, 1600)}, // three columns: column 1 of row 1
    };
    const CPoint vo = h.v->GetVirtualOrigin();
    for (const Case& k : cases) {
        CRect expect = k.expect;
        if (!expect.IsRectNull())
            expect.OffsetRect(vo);
        EXPECT_EQ(expect, h.v->GetCurrentPrintPosition(k.nPage)) << k.nPage;
    }
    h.model.SetPrintPage(0, 800);
    EXPECT_EQ(CRect(0, 0, 0, 0), h.v->GetCurrentPrintPosition(1));
}

TEST(ExtViewKeys, ShortcutsPostTheirCommands)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    const HWND hWnd = h.v->GetSafeHwnd();
    PostedCommands(hWnd);
    struct Case
    {
        UINT message;
        WPARAM key;
        std::initializer_list<int> held;
        BOOL consumed;
        WPARAM command;
    } const cases[] = {
        {WM_KEYDOWN, 'Z', {VK_CONTROL}, TRUE, 57643},
        {WM_KEYDOWN, 'Z', {VK_CONTROL, VK_SHIFT}, TRUE, 57643},
        {WM_KEYDOWN, 'A', {VK_CONTROL}, TRUE, 57642},
        {WM_KEYDOWN, 'F', {VK_CONTROL}, TRUE, 41347},
        {WM_KEYDOWN, 'F', {}, FALSE, 0},
        {WM_KEYDOWN, 'Q', {VK_CONTROL}, FALSE, 0},
        {WM_SYSKEYDOWN, VK_BACK, {VK_MENU}, TRUE, 57643},
        {WM_SYSKEYDOWN, VK_BACK, {VK_MENU, VK_SHIFT}, TRUE, 57644},
    };
    for (const Case& k : cases) {
        KeysDown keys(k.held);
        MSG msg = {hWnd, k.message, k.key, 0, 0, {0, 0}};
        EXPECT_EQ(k.consumed, h.v->PreTranslateMessage(&msg)) << k.key;
        const std::vector<WPARAM> ids = PostedCommands(hWnd);
        if (k.command) {
            ASSERT_EQ(1u, ids.size()) << k.key;
            EXPECT_EQ(k.command, ids[0]);
        } else {
            EXPECT_TRUE(ids.empty()) << k.key;
        }
    }
    EXPECT_EQ(0x87u | DLGC_WANTARROWS, h.v->DoGetDlgCode(DLGC_WANTARROWS));
}

TEST(ExtViewWindow, TopMostWithoutTitleUsesTheDefault)
{
    PagedModel model;
    CFOExtView* v = new CFOExtView;
    v->SetCurrentModel(&model);
    ASSERT_TRUE(v->CreateTopMost(CRect(10, 10, 310, 210), nullptr, nullptr));
    char text[64] = {};
    ::GetWindowTextA(v->GetSafeHwnd(), text, sizeof(text));
    EXPECT_STREQ("ZadeVir", text);
    char cls[64] = {};
    ::GetClassNameA(v->GetSafeHwnd(), cls, sizeof(cls));
    EXPECT_STREQ("foxMyAfxFrameOrView", cls);
    EXPECT_TRUE(::GetWindowLongA(v->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    v->DestroyWindow();
}

TEST(ExtViewWindow, AttachReplacesTheControl)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    const HWND hCtrl = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 20, 30, 120, 90, h.hParent,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(4321)),
                                       ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hCtrl);
    CFOExtView* v = new CFOExtView;
    v->SetCurrentModel(&h.model);
    ASSERT_TRUE(v->AttachWndCtrl(4321, CWnd::FromHandle(h.hParent)));
    EXPECT_FALSE(::IsWindow(hCtrl));
    EXPECT_EQ(v->GetSafeHwnd(), ::GetDlgItem(h.hParent, 4321));
    CRect rc;
    ::GetWindowRect(v->GetSafeHwnd(), &rc);
    ::MapWindowPoints(nullptr, h.hParent, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(CRect(20, 30, 140, 120), rc);
    v->DestroyWindow();
}

TEST(ExtViewDocuments, OpeningSetsThePrinterMarginsAndAFailureLeavesTheModelEmpty)
{
    ::CreateDirectoryA("artifacts", nullptr);
    const char* path = "artifacts\\extview_doc.vxg";
    {
        PagedModel source;
        source.SetPagePositionNew(CRect(0, 0, 1800, 1200));
        AddCanvasRect(source, 10, 10, 110, 60);
        AddCanvasRect(source, 200, 10, 300, 60);
        ASSERT_TRUE(source.SaveDocument(path));
    }
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    AddCanvasRect(h.model, 0, 0, 20, 20);
    ASSERT_TRUE(h.v->OpenDocument(path));
    EXPECT_EQ(2, h.model.GetShapes()->GetCount());
    EXPECT_EQ(CRect(200, 200, 200, 200), h.model.GetPrinterMargin());
    EXPECT_EQ(MM_ANISOTROPIC, h.v->GetCurMapMode());
    EXPECT_FALSE(h.v->IsLockUpdate());
    const CPoint vo = h.v->GetVirtualOrigin();
    EXPECT_EQ(long(vo.x), h.Info(h.v->GetHScrollBar()).nMin);

    EXPECT_FALSE(h.v->OpenDocument("artifacts\\extview_missing.vxg"));
    EXPECT_EQ(0, h.model.GetShapes()->GetCount());
    EXPECT_FALSE(h.v->IsLockUpdate());
    EXPECT_TRUE(h.v->SaveDocument(path));
}

namespace {

CRect BarRect(CScrollBar* pBar, HWND hParent)
{
    CRect rc;
    ::GetWindowRect(pBar->GetSafeHwnd(), &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

} // namespace

TEST(ExtViewLayout, ResizingLaysTheBarsAlongTheNewEdges)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    const HWND hView = h.v->GetSafeHwnd();
    for (CSize sz : {CSize(400, 260), CSize(250, 180)}) {
        ::MoveWindow(hView, 0, 0, sz.cx, sz.cy, TRUE);
        CRect rcClient;
        ::GetClientRect(hView, &rcClient);
        const int sw = h.v->m_nVScrollWidth, sh = h.v->m_nHScrollHeight;
        EXPECT_EQ(CRect(0, rcClient.bottom - sh, rcClient.right - sw, rcClient.bottom),
                  BarRect(h.v->GetHScrollBar(), hView))
            << sz.cx;
        EXPECT_EQ(CRect(rcClient.right - sw, 0, rcClient.right, rcClient.bottom - sh),
                  BarRect(h.v->GetVScrollBar(), hView))
            << sz.cx;
        EXPECT_EQ(CRect(rcClient.right - sw, rcClient.bottom - sh, rcClient.right, rcClient.bottom),
                  BarRect(h.v->m_pSizeBox, hView))
            << sz.cx;
        // The page of each bar is the visible logical size.
        EXPECT_EQ(UINT(h.v->GetLogSize().cx), h.Info(h.v->GetHScrollBar()).nPage);
    }
}

TEST(ExtViewLayout, RulersTakeTheirThicknessAtTheLeftAndTop)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    h.v->m_pHorzRuler = h.v->CreateHorzRuler(FUNIT_CM);
    h.v->m_pVertRuler = h.v->CreateVertRuler(FUNIT_CM);
    h.v->m_pHorzRuler->SetVisible(FALSE);
    h.v->m_pVertRuler->SetVisible(FALSE);
    h.v->ShowRulers(TRUE);
    ASSERT_TRUE(h.v->IsRulerVisible());
    const int n = h.v->GetFixRulerSize();
    h.v->DoUpdateScrollBars();
    CRect m;
    h.v->GetMargins(m);
    EXPECT_EQ(n, m.left);
    EXPECT_EQ(n, m.top);
    EXPECT_EQ(h.v->m_nVScrollWidth, m.right);
    EXPECT_EQ(h.v->m_nHScrollHeight, m.bottom);
    EXPECT_FALSE(h.v->IsLockUpdate());
    // The bars still end at the client's edges.
    CRect rcClient;
    ::GetClientRect(h.v->GetSafeHwnd(), &rcClient);
    const CRect rcH = BarRect(h.v->GetHScrollBar(), h.v->GetSafeHwnd());
    EXPECT_EQ(rcClient.bottom, rcH.bottom);
    EXPECT_EQ(rcClient.right - h.v->m_nVScrollWidth, rcH.right);
    h.v->ShowRulers(FALSE);
    h.v->GetMargins(m);
    EXPECT_EQ(0, m.left);
    EXPECT_EQ(0, m.top);
}

TEST(ExtViewPrint, PreviewNeedsAMainFrame)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    // The test program has no main frame: nothing starts and the state
    // stays the caller's.
    CPrintPreviewState state;
    EXPECT_FALSE(h.v->DoPrintPreview(0, h.v, RUNTIME_CLASS(CFOPreviewView), &state));
    EXPECT_FALSE(h.v->DoPrintPreview(0, h.v, nullptr, &state));
}

TEST(ExtViewWheel, CtrlZoomsOnlyWithoutAVisibleHorizontalBar)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    h.v->HideAllScrollBars();
    // The canvas keeps the zoom as a logical factor: zooming in lowers it.
    const int nBefore = h.v->GetZoomPercent();
    EXPECT_TRUE(h.v->OnMouseWheel(MK_CONTROL, 120, 50, 50));
    EXPECT_LT(h.v->GetZoomPercent(), nBefore);
    const int nIn = h.v->GetZoomPercent();
    EXPECT_TRUE(h.v->OnMouseWheel(MK_CONTROL, -120, 50, 50));
    EXPECT_GT(h.v->GetZoomPercent(), nIn);
    // Less than a notch zooms nothing.
    const int nNow = h.v->GetZoomPercent();
    EXPECT_TRUE(h.v->OnMouseWheel(MK_CONTROL, 100, 50, 50));
    EXPECT_EQ(nNow, h.v->GetZoomPercent());
}

TEST(ExtViewSizes, LogOriginIsStoredAsGivenAndThePreviousReturned)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    const CPoint first = h.v->GetLogOrigin();
    EXPECT_EQ(first, h.v->SetLogOrigin(300, 400));
    EXPECT_EQ(CPoint(300, 400), h.v->GetLogOrigin());
    EXPECT_EQ(CPoint(300, 400), h.v->SetLogOrigin(10, 20));
}

TEST(ExtViewSizes, AViewPastTheEndIsPulledBack)
{
    ExtViewHost h(300, 200, 1000, 800);
    ASSERT_TRUE(h.ok);
    h.v->MoveView(5000, 5000);
    const CSize off = h.Offset();
    const CPoint vo = h.v->GetVirtualOrigin();
    EXPECT_EQ(vo.x + 1000 + off.cx, h.v->GetLogBounds().right);
    // Growing the window would show past the end: the view moves back but
    // never before the origin.
    ::MoveWindow(h.v->GetSafeHwnd(), 0, 0, 600, 400, TRUE);
    const CRect b = h.v->GetLogBounds();
    EXPECT_GE(b.left, vo.x);
    EXPECT_LE(b.right, vo.x + 1000 + off.cx);
    EXPECT_LE(b.bottom, vo.y + 800 + off.cy);
}

TEST(ExtViewCommands, ToolCommandsReachTheCanvasAfterTheMap)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.model.SetDesignMode(TRUE);
    const HWND hWnd = h.v->GetSafeHwnd();
    // The ellipse tool, then the select command.
    ::SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(41070, 0), 0);
    EXPECT_EQ(18, h.v->ActionState);
    EXPECT_EQ(23, h.v->CurrentDrawType);
    ::SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(41057, 0), 0);
    EXPECT_EQ(0, h.v->ActionState);
    AFX_CMDHANDLERINFO info = {};
    EXPECT_TRUE(h.v->OnCmdMsg(41070, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(static_cast<CCmdTarget*>(h.v), info.pTarget);
    EXPECT_TRUE(h.v->OnCmdMsg(31000, CN_COMMAND, nullptr, &info));
    EXPECT_FALSE(h.v->OnCmdMsg(1, CN_COMMAND, nullptr, &info));
}

TEST(ExtViewObserver, NoticesRefreshThePanWindowAndTheClosingModelIsLetGo)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.v->OnFOPFoViewPanwnd();
    ASSERT_EQ(1, h.v->IsPanWndShown());
    CFOPanWnd* pPan = h.v->GetPanWnd();
    const int n = pPan->GetUpdateCount();
    h.model.NotifyObserver(1000, nullptr);
    EXPECT_GT(pPan->GetUpdateCount(), n);
    h.v->HidePanWnd();
    h.v->UpdateObserver(&h.model, FOP_HINT_MODEL_CLOSING, nullptr);
    EXPECT_EQ(nullptr, h.v->GetCurrentModel());
    // Without a model every notice is harmless.
    h.v->UpdateObserver(&h.model, 1004, nullptr);
    EXPECT_EQ(CSize(100, 100), h.v->GetDevSize());
}

TEST(ExtViewMessages, ScrollAndWheelMessagesMoveTheView)
{
    ExtViewHost h(300, 200, 3000, 3000);
    ASSERT_TRUE(h.ok);
    const HWND hWnd = h.v->GetSafeHwnd();
    const CPoint o = h.v->GetLogOrigin();
    ::SendMessageA(hWnd, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), LPARAM(h.v->GetHScrollBar()->GetSafeHwnd()));
    EXPECT_EQ(o + CPoint(10, 0), h.v->GetLogOrigin());
    ::SendMessageA(hWnd, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), LPARAM(h.v->GetVScrollBar()->GetSafeHwnd()));
    EXPECT_EQ(o + CPoint(10, 10), h.v->GetLogOrigin());
    POINT pt = {20, 20};
    ::ClientToScreen(hWnd, &pt);
    ::SendMessageA(hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-360))), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(o + CPoint(10, 40), h.v->GetLogOrigin());
    // The window's own standard bars are not the view's: nothing moves.
    ::SendMessageA(hWnd, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(o + CPoint(10, 40), h.v->GetLogOrigin());
}

namespace {

class CheckUI : public CCmdUI
{
public:
    int nCheck = -1;
    explicit CheckUI(UINT nID) { m_nID = nID; }
    void SetCheck(int n) override { nCheck = n; }
};

int ExtViewCheck(CFOExtView* v, UINT nID)
{
    CheckUI ui(nID);
    ui.DoUpdate(v, FALSE);
    return ui.nCheck;
}

} // namespace

TEST(ExtViewCommands, BackgroundEditingSwitchesAndChecks)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    const HWND hWnd = h.v->GetSafeHwnd();
    EXPECT_EQ(1, ExtViewCheck(h.v, 41268));
    EXPECT_EQ(0, ExtViewCheck(h.v, 41267));
    ::SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(41267, 0), 0);
    EXPECT_EQ(0, ExtViewCheck(h.v, 41268));
    EXPECT_EQ(1, ExtViewCheck(h.v, 41267));
    ::SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(41268, 0), 0);
    EXPECT_EQ(1, ExtViewCheck(h.v, 41268));
    EXPECT_EQ(0, ExtViewCheck(h.v, 41267));
}

TEST(ExtViewCommands, PolygonPointKindsAreOffWithoutMarkedPoints)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    class EnableUI : public CCmdUI
    {
    public:
        int nEnable = -1;
        void Enable(BOOL bOn) override
        {
            CCmdUI::Enable(bOn);
            nEnable = bOn ? 1 : 0;
        }
    };
    for (UINT nID : {41352u, 41353u, 41354u}) {
        EnableUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(h.v, FALSE);
        EXPECT_EQ(0, ui.nEnable) << nID;
    }
}

TEST(ExtViewCommands, PathToolsArmPointEditing)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.model.SetDesignMode(TRUE);
    struct Case
    {
        UINT nID;
        int nState;
        UINT nOther;
    } const cases[] = {{41321, 94, 41322}, {41322, 97, 41321}};
    for (const Case& k : cases) {
        ::SendMessageA(h.v->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(k.nID, 0), 0);
        EXPECT_EQ(k.nState, h.v->ActionState) << k.nID;
        EXPECT_EQ(360, h.v->CurrentDrawType) << k.nID;
        EXPECT_TRUE(h.v->IsEditSpotMode()) << k.nID;
        EXPECT_EQ(1, ExtViewCheck(h.v, k.nID)) << k.nID;
        EXPECT_EQ(0, ExtViewCheck(h.v, k.nOther)) << k.nID;
    }
}

TEST(ExtViewCommands, FreeformSwitchesAndChecks)
{
    ExtViewHost h(300, 200);
    ASSERT_TRUE(h.ok);
    h.model.SetDesignMode(TRUE);
    const BOOL bStart = h.v->IsFreeFormDrawing();
    for (int i = 1; i <= 2; i++) {
        ::SendMessageA(h.v->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(41295, 0), 0);
        const BOOL bNow = (i % 2) ? !bStart : bStart;
        EXPECT_EQ(bNow, h.v->IsFreeFormDrawing()) << i;
        EXPECT_EQ(bNow ? 1 : 0, ExtViewCheck(h.v, 41295)) << i;
    }
}
