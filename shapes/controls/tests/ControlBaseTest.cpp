#include <gtest/gtest.h>

#include <cstring>

#include "framework/CWnd.h"
#include "shapes/controls/CFOButtonControl.h"
#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

// A control that records its clicks and characters.
class TestControl : public CFOControlBase
{
public:
    explicit TestControl(CFODrawShape* pShape = nullptr) : CFOControlBase(pShape) {}
    std::vector<CFOChildItem*> clicks;
    std::vector<UINT> simple;
    std::vector<CString> wide;
    int nInit = 0;
    FOPRect rcInit;

    void DoClickEvent(CFOChildItem* pItem) override
    {
        clicks.push_back(pItem);
        CFOControlBase::DoClickEvent(pItem);
    }
    BOOL OnSimpleChar(UINT nChar, UINT, UINT) override
    {
        simple.push_back(nChar);
        return TRUE;
    }
    BOOL OnWideChar(const CString& s, UINT, UINT) override
    {
        wide.push_back(s);
        return TRUE;
    }
    void DoInit(const FOPRect& rc) override
    {
        ++nInit;
        rcInit = rc;
    }
    void SetPending(char lead)
    {
        m_bCharPending = 1;
        m_chLeadByte = lead;
    }
};

CFOButtonItem* AddButton(CFOControlBase& c, long l, long t, long r, long b)
{
    CFOButtonItem* p = new CFOButtonItem(&c);
    p->SetRect(FOPRect(l, t, r, b));
    c.AddNewItem(p);
    return p;
}

TEST(ControlBase, WithoutItems)
{
    TestControl c;
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.FindChildControl(0), nullptr);
    EXPECT_FALSE(c.DoLButtonDown(0, CPoint(5, 5), 0));
    EXPECT_FALSE(c.DoLButtonUp(0, CPoint(5, 5), 0));
    EXPECT_FALSE(c.DoMouseMove(0, CPoint(5, 5), 0));
    EXPECT_FALSE(c.DoRButtonDblClk(0, CPoint(5, 5)));
    EXPECT_FALSE(c.DoKeyDown(VK_SPACE, 1, 0));
    EXPECT_EQ(c.GetWndPtr(), nullptr);
    EXPECT_EQ(c.GetShapeWnd(), nullptr);
    EXPECT_FALSE(c.IsKindOf(RUNTIME_CLASS(CWnd)));
    // Without an owner the layout rectangle is a fixed one.
    const FOPRect rc = c.GetFullControlPosition();
    EXPECT_EQ(CRect(rc), CRect(0, 0, 100, 100));
    CString s("x");
    c.GetCurrentText(s);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(c.GetSelectedText(s));
    EXPECT_FALSE(c.Copy());
    EXPECT_FALSE(c.Cut());
}

TEST(ControlBase, LayoutBeforeEveryMouseOperation)
{
    RecordingShape* pShape = NewRecordingShape(10, 20, 60, 50);
    {
        TestControl c(pShape);
        c.DoMouseMove(0, CPoint(0, 0), 0);
        c.DoLButtonDown(0, CPoint(0, 0), 0);
        c.DoRButtonUp(0, CPoint(0, 0), 0);
        EXPECT_EQ(c.nInit, 3);
        EXPECT_EQ(CRect(c.rcInit), CRect(pShape->GetDrawRect()));
        c.Init();
        EXPECT_EQ(c.nInit, 4);
    }
    pShape->Release();
}

TEST(ControlBase, OverlappingItemsClickGoesToEarlier)
{
    TestControl c;
    CFOButtonItem* a = AddButton(c, 0, 0, 20, 20);
    CFOButtonItem* b = AddButton(c, 10, 10, 30, 30);
    EXPECT_EQ(c.GetCount(), 2);
    EXPECT_EQ(c.FindChildControl(1), b);
    EXPECT_EQ(c.FindChildControl(2), nullptr);
    EXPECT_EQ(c.FindChildControl(-1), nullptr);

    EXPECT_TRUE(c.DoLButtonDown(0, CPoint(15, 15), 0));
    EXPECT_EQ(c.GetActiveChildControl(), a);
    EXPECT_TRUE(a->IsPressed());
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(c.m_bChildPressed, 1);
    EXPECT_EQ(c.m_bChildTracking, 1);
    EXPECT_TRUE(c.DoLButtonUp(0, CPoint(15, 15), 0));
    ASSERT_EQ(c.clicks.size(), 1u);
    EXPECT_EQ(c.clicks[0], a);
    EXPECT_EQ(c.m_bChildPressed, 0);
    EXPECT_EQ(c.m_bChildTracking, 0);

    // The right edge is outside the item: (20, 15) hits only the second.
    EXPECT_TRUE(c.DoLButtonDown(0, CPoint(20, 15), 0));
    EXPECT_EQ(c.GetActiveChildControl(), b);
    // A press outside every item keeps the active child.
    EXPECT_FALSE(c.DoLButtonDown(0, CPoint(50, 50), 0));
    EXPECT_EQ(c.GetActiveChildControl(), b);
}

TEST(ControlBase, ReleaseOutsideStillReachesActiveChild)
{
    RecordingShape* pShape = NewRecordingShape(0, 0, 100, 100);
    {
        TestControl c(pShape);
        CFOButtonItem* a = AddButton(c, 0, 0, 20, 20);
        ASSERT_TRUE(c.DoLButtonDown(0, CPoint(5, 5), 0));
        // Leaving the item releases the look, coming back presses again.
        c.DoMouseMove(0, CPoint(40, 40), 0);
        EXPECT_FALSE(a->IsPressed());
        EXPECT_TRUE(a->IsTracking());
        c.DoMouseMove(0, CPoint(6, 6), 0);
        EXPECT_TRUE(a->IsPressed());
        c.DoMouseMove(0, CPoint(40, 40), 0);
        EXPECT_TRUE(c.DoLButtonUp(0, CPoint(40, 40), 0));
        EXPECT_FALSE(a->IsPressed());
        EXPECT_FALSE(a->IsTracking());
        EXPECT_TRUE(c.clicks.empty());
        EXPECT_TRUE(pShape->clickEvents.empty());
        EXPECT_EQ(c.GetActiveChildControl(), a);

        // A full click reaches the control, the shape's sub-button handler and
        // the shape's click event.
        c.DoLButtonDown(0, CPoint(5, 5), 0);
        c.DoLButtonUp(0, CPoint(5, 5), 0);
        EXPECT_EQ(c.clicks.size(), 1u);
        EXPECT_EQ(pShape->nSubButtonClicks, 1);
        ASSERT_EQ(pShape->clickEvents.size(), 1u);
        EXPECT_EQ(pShape->clickEvents[0], -1);
    }
    pShape->Release();
}

TEST(ControlBase, DoubleClickWalksPastFalseResults)
{
    TestControl c;
    AddButton(c, 0, 0, 20, 20);
    AddButton(c, 0, 0, 20, 20);
    // Plain buttons answer no double-click: every hit item is tried.
    EXPECT_FALSE(c.DoLButtonDblClk(0, CPoint(5, 5)));
    EXPECT_EQ(c.GetActiveChildControl(), c.FindChildControl(1));
}

TEST(ControlBase, CancelModeAndSpaceBar)
{
    TestControl c;
    CFOButtonItem* a = AddButton(c, 0, 0, 20, 20);
    c.DoLButtonDown(0, CPoint(5, 5), 0);
    c.DoCancelMode();
    EXPECT_FALSE(a->IsPressed());
    EXPECT_FALSE(a->IsTracking());
    c.DoLButtonUp(0, CPoint(5, 5), 0);
    EXPECT_TRUE(c.clicks.empty());

    EXPECT_FALSE(c.DoKeyDown('A', 1, 0));
    EXPECT_TRUE(c.DoKeyDown(VK_SPACE, 1, 0));
    EXPECT_TRUE(a->IsPressed());
    EXPECT_FALSE(c.DoKeyUp('A', 1, 0));
    EXPECT_TRUE(c.DoKeyUp(VK_SPACE, 1, 0));
    EXPECT_EQ(c.clicks.size(), 1u);
    // Space up without a press clicks nothing.
    EXPECT_FALSE(c.DoKeyUp(VK_SPACE, 1, 0));
    EXPECT_EQ(c.clicks.size(), 1u);
}

TEST(ControlBase, CharacterDelivery)
{
    TestControl c;
    EXPECT_FALSE(c.DoKeyPressed(WM_KEYDOWN, 'a', 1, 0));
    EXPECT_TRUE(c.DoKeyPressed(WM_CHAR, 'a', 1, 0));
    ASSERT_EQ(c.simple.size(), 1u);
    EXPECT_EQ(c.simple[0], UINT('a'));

    // A pending lead byte and its trail byte make one wide character.
    c.SetPending(char(0x93));
    EXPECT_TRUE(c.DoKeyPressed(WM_CHAR, 'b', 1, 0));
    ASSERT_EQ(c.wide.size(), 1u);
    EXPECT_EQ(c.wide[0].GetLength(), 2);
    EXPECT_EQ(BYTE(c.wide[0][0]), 0x93);
    // One that trims to nothing is swallowed.
    c.SetPending(' ');
    EXPECT_TRUE(c.DoKeyPressed(WM_CHAR, ' ', 1, 0));
    EXPECT_EQ(c.wide.size(), 1u);
    EXPECT_EQ(c.simple.size(), 1u);
}

TEST(ControlBase, ItemCharactersAreSwallowed)
{
    TestControl c;
    CFOButtonItem* a = AddButton(c, 0, 0, 20, 20);
    EXPECT_TRUE(a->DoKeyPressed(WM_CHAR, 'x', 1, 0));
    EXPECT_FALSE(a->DoKeyPressed(WM_KEYDOWN, 'x', 1, 0));
}

// A window that counts the focus losses it is told of.
class FocusWnd : public CWnd
{
public:
    std::vector<HWND> killFocus;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KILLFOCUS)
            killFocus.push_back(reinterpret_cast<HWND>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ControlBase, KillFocusTellsTheCanvasOfOtherWindowsOnly)
{
    FocusWnd canvasWnd;
    CWnd other;
    ASSERT_TRUE(canvasWnd.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 80, 80, nullptr, nullptr));
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_POPUP, 0, 0, 80, 80, nullptr, nullptr));
    KeyCanvas canvas;
    canvas.SetCanvasWnd(&canvasWnd);
    RecordingShape* pShape = NewRecordingShape(0, 0, 50, 50);
    pShape->SetParentWnd(&canvas);
    {
        TestControl c(pShape);
        EXPECT_EQ(c.GetShapeWnd(), &canvasWnd);
        c.OnKillFocus(&canvasWnd);
        c.OnKillFocus(nullptr);
        EXPECT_TRUE(canvasWnd.killFocus.empty());
        c.OnKillFocus(&other);
        ASSERT_EQ(canvasWnd.killFocus.size(), 1u);
        EXPECT_EQ(canvasWnd.killFocus[0], other.GetSafeHwnd());
    }
    pShape->SetParentWnd(nullptr);
    pShape->Release();
    other.DestroyWindow();
    canvasWnd.DestroyWindow();
}

TEST(ControlBase, RefreshUpdatesShapeAndComponentWindow)
{
    RecordingShape* pShape = NewRecordingShape(0, 0, 50, 50);
    CWnd comp;
    ASSERT_TRUE(comp.CreateEx(0, AfxRegisterWndClass(0), "comp", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr));
    comp.ShowWindow(SW_SHOWNOACTIVATE);
    comp.UpdateWindow();
    {
        TestControl c(pShape);
        c.SetComponentWnd(&comp);
        EXPECT_EQ(c.ComponentWnd(), &comp);
        c.Refresh();
        EXPECT_EQ(pShape->nUpdateControl, 1);
        RECT rc;
        EXPECT_TRUE(::GetUpdateRect(comp.GetSafeHwnd(), &rc, FALSE));
        // Scroll messages refresh only an active control: the base never is.
        MSG msg = {};
        msg.message = WM_VSCROLL;
        c.OnNotifyMsg(&msg);
        EXPECT_EQ(pShape->nUpdateControl, 1);
    }
    comp.DestroyWindow();
    pShape->Release();
}

TEST(ButtonControl, TracksTheWholeShape)
{
    RecordingShape* pShape = NewRecordingShape(10, 10, 50, 30);
    {
        CFOButtonControl c(pShape);
        c.Init();
        CFOButtonItem* b = c.GetButton();
        EXPECT_EQ(c.GetActiveChildControl(), b);
        EXPECT_TRUE(b->IsTransparent());
        EXPECT_TRUE(c.IsWithoutReturn());
        EXPECT_EQ(CRect(b->GetRect()), CRect(pShape->GetDrawRect()));

        // After a move the button follows the shape at the next operation.
        pShape->MoveShape(100, 0);
        EXPECT_TRUE(c.DoLButtonDown(0, CPoint(120, 20), 0));
        EXPECT_TRUE(b->IsPressed());
        EXPECT_TRUE(c.DoLButtonUp(0, CPoint(120, 20), 0));
        EXPECT_EQ(pShape->nSubButtonClicks, 1);
        EXPECT_EQ(pShape->clickEvents.size(), 1u);

        // The space bar clicks the button, which has the keyboard.
        EXPECT_TRUE(c.DoKeyDown(VK_SPACE, 1, 0));
        EXPECT_TRUE(c.DoKeyUp(VK_SPACE, 1, 0));
        EXPECT_EQ(pShape->nSubButtonClicks, 2);
    }
    pShape->Release();
}

TEST(ChildItems, DateTimeButtonReportsToTheControlOnly)
{
    RecordingShape* pShape = NewRecordingShape(0, 0, 100, 100);
    {
        TestControl c(pShape);
        CFODateTimeButtonItem* d = new CFODateTimeButtonItem(&c);
        d->SetRect(FOPRect(0, 0, 20, 20));
        c.AddNewItem(d);
        c.DoLButtonDown(0, CPoint(5, 5), 0);
        EXPECT_TRUE(d->IsPressed());
        EXPECT_EQ(c.m_bChildPressed, 0);
        EXPECT_EQ(c.m_bChildTracking, 0);
        c.DoLButtonUp(0, CPoint(5, 5), 0);
        EXPECT_EQ(c.clicks.size(), 1u);
        EXPECT_EQ(pShape->nSubButtonClicks, 1);
        EXPECT_TRUE(pShape->clickEvents.empty());
    }
    pShape->Release();
}

// Waits until the tick count the arrows read has moved on by the time: under
// load the platform may update it later than a sleep ends.
void WaitTicks(DWORD dwMs)
{
    const DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < dwMs)
        ::Sleep(5);
}

TEST(ChildItems, ArrowRepeatsOnlyOnMovesAtAShrinkingInterval)
{
    TestControl c;
    CFOUpArrowItem* up = new CFOUpArrowItem(&c);
    up->SetRect(FOPRect(0, 0, 20, 20));
    c.AddNewItem(up);
    c.DoLButtonDown(0, CPoint(5, 5), 0);
    EXPECT_EQ(c.clicks.size(), 1u);
    EXPECT_EQ(up->GetRepeatInterval(), 500u);
    c.DoMouseMove(0, CPoint(5, 5), 0);
    EXPECT_EQ(c.clicks.size(), 1u);
    WaitTicks(520);
    c.DoMouseMove(0, CPoint(6, 6), 0);
    EXPECT_EQ(c.clicks.size(), 2u);
    EXPECT_EQ(up->GetRepeatInterval(), 150u);
    WaitTicks(170);
    c.DoMouseMove(0, CPoint(6, 6), 0);
    EXPECT_EQ(c.clicks.size(), 3u);
    EXPECT_EQ(up->GetRepeatInterval(), 145u);
    // Outside the arrow nothing repeats.
    WaitTicks(170);
    c.DoMouseMove(0, CPoint(60, 60), 0);
    EXPECT_EQ(c.clicks.size(), 3u);
    // Release reports no click.
    c.DoLButtonUp(0, CPoint(5, 5), 0);
    EXPECT_EQ(c.clicks.size(), 3u);
    EXPECT_FALSE(up->IsPressed());
}

TEST(ChildItems, BitmapItemWithoutBitmaps)
{
    TestControl c;
    CFOBitmapButtonItem* p = new CFOBitmapButtonItem(&c);
    c.AddNewItem(p);
    EXPECT_EQ(p->GetBmpSize(), CSize(0, 0));
    EXPECT_EQ(p->GetBmpSize(nullptr), CSize(0, 0));
    // A missing resource fails and leaves nothing loaded.
    EXPECT_FALSE(p->LoadBitmaps(UINT(65000)));
    EXPECT_EQ(p->GetBmpSize(), CSize(0, 0));
    EXPECT_EQ(p->LoadResourceBitmap(nullptr), nullptr);
}

} // namespace

namespace {

// The canvas's own handling of handed-over keys.
class FinishCanvas : public CFOPCanvasCore
{
public:
    int nFinish = 0;
    void FinishAllBox(UINT, CPoint) override { ++nFinish; }
};

TEST(ControlCanvas, EscapeEndsInPlaceEditing)
{
    FinishCanvas canvas;
    struct Case { UINT message; UINT key; BOOL consumed; };
    const Case cases[] = {{WM_KEYDOWN, VK_ESCAPE, TRUE}, {WM_KEYUP, VK_ESCAPE, FALSE},
                          {WM_KEYDOWN, VK_TAB, FALSE}, {WM_CHAR, 'a', FALSE}};
    int nExpected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.DoProcessCtrlKeys(nullptr, c.message, c.key, 1, 0), c.consumed) << c.key;
        nExpected += c.consumed;
        EXPECT_EQ(canvas.nFinish, nExpected) << c.key;
    }
}

// A windowless control that records what it is asked to insert.
class PasteControl : public CFOControlBase
{
public:
    PasteControl() : CFOControlBase(nullptr) {}
    std::vector<CString> inserted;
    void ReplaceSel(const char* psz) override { inserted.push_back(psz); }
};

TEST(ControlBase, PasteReadsAnOpenClipboardAndLeavesItOpen)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 5);
    std::memcpy(::GlobalLock(h), "text", 5);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    ::CloseClipboard();

    PasteControl c;
    EXPECT_TRUE(c.IsCanPaste());
    EXPECT_TRUE(c.Paste());
    ASSERT_EQ(c.inserted.size(), 1u);
    EXPECT_STREQ(c.inserted[0], "text");

    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, AfxRegisterWndClass(0), "holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(::OpenClipboard(holder.GetSafeHwnd()));
    EXPECT_TRUE(c.Paste());
    EXPECT_EQ(::GetOpenClipboardWindow(), holder.GetSafeHwnd());
    ::EmptyClipboard();
    ::CloseClipboard();
    holder.DestroyWindow();
    EXPECT_EQ(c.inserted.size(), 2u);
    // No text on the clipboard: nothing to paste.
    EXPECT_FALSE(c.IsCanPaste());
    EXPECT_FALSE(c.Paste());
    EXPECT_EQ(c.inserted.size(), 2u);
}

TEST(ControlResources, PromptTextAndDateTimeIcon)
{
    HMODULE hModule = ::GetModuleHandleA("Mapvex.dll");
    ASSERT_NE(hModule, nullptr);
    char buf[64] = "";
    EXPECT_GT(::LoadStringA(hModule, 29313, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "<Enter Text>");
    EXPECT_NE(::FindResourceA(hModule, MAKEINTRESOURCEA(29189), MAKEINTRESOURCEA(14)), nullptr);
}

} // namespace
