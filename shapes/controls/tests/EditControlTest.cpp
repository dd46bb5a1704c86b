#include <gtest/gtest.h>

#include <memory>

#include "framework/CWnd.h"
#include "shapes/controls/CFOEditControl.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

class EditControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetModifierKeys(false, false);
        // Shown without activation: other test programs on the display keep
        // their focus and capture.
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 200, 80, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&parent);
        shape = NewRecordingShape(10, 10, 190, 40);
        shape->SetParentWnd(&canvas);
        Make(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL);
    }
    void TearDown() override
    {
        SetModifierKeys(false, false);
        edit.reset();
        shape->SetParentWnd(nullptr);
        shape->Release();
        parent.DestroyWindow();
    }
    void Make(DWORD dwStyle)
    {
        edit.reset();
        edit = std::make_unique<CFOEditControl>(shape);
        RECT rc = {10, 10, 190, 40};
        ASSERT_TRUE(edit->CreateControl(&parent, 2234, dwStyle, &rc));
        edit->Init();
    }
    // Key down through the pre-translation as the message loop does it, then
    // key up.
    void Key(UINT vk)
    {
        MSG m = {};
        m.hwnd = edit->GetSafeHwnd();
        m.message = WM_KEYDOWN;
        m.wParam = vk;
        m.lParam = 1;
        if (!edit->PreTranslateMessage(&m))
            edit->SendMessage(WM_KEYDOWN, vk, 1);
        edit->SendMessage(WM_KEYUP, vk, LPARAM(0xC0000001));
    }
    void Type(const char* psz)
    {
        for (; *psz; ++psz)
            edit->SendMessage(WM_CHAR, BYTE(*psz), 1);
    }
    CString Text()
    {
        CString s;
        edit->GetCurrentText(s);
        return s;
    }
    void Sel(int& s, int& e) { edit->GetSel(s, e); }
    void SetText(const char* psz, int nStart, int nEnd)
    {
        edit->SetCurrentText(psz);
        edit->SetSel(nStart, nEnd);
    }

    ParentWnd parent;
    KeyCanvas canvas;
    RecordingShape* shape = nullptr;
    std::unique_ptr<CFOEditControl> edit;
};

TEST_F(EditControl, FreshControlShowsThePrompt)
{
    EXPECT_TRUE(edit->IsPromptShown());
    EXPECT_STREQ(edit->GetPromptText(), "<Enter Text>");
    EXPECT_EQ(edit->GetPromptColor(), RGB(119, 121, 118));
    EXPECT_EQ(::GetWindowTextLengthA(edit->GetSafeHwnd()), 12);
    EXPECT_TRUE(Text().IsEmpty());
    char buf[32] = "x";
    EXPECT_EQ(::GetWindowTextA(edit->GetSafeHwnd(), buf, 32), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(edit->GetDlgCtrlID(), 2234);
    EXPECT_TRUE(edit->IsControlActive());
    EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_EQ(edit->GetWndPtr(), edit.get());

    // An empty text keeps the prompt; a real one ends it.
    edit->SetWindowText("");
    edit->SetCurrentText("");
    EXPECT_TRUE(edit->IsPromptShown());
    edit->SetCurrentText("abc");
    EXPECT_FALSE(edit->IsPromptShown());
    EXPECT_STREQ(Text(), "abc");
    EXPECT_TRUE(edit->GetModify());
    edit->ResetPrompt();
    EXPECT_TRUE(edit->IsPromptShown());
    EXPECT_TRUE(Text().IsEmpty());
}

TEST_F(EditControl, PromptIsDrawnInGrey)
{
    parent.UpdateWindow();
    edit->Invalidate();
    edit->UpdateWindow();
    HDC hdc = ::GetDC(edit->GetSafeHwnd());
    int nGrey = 0;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 180; x++)
            nGrey += ::GetPixel(hdc, x, y) == RGB(119, 121, 118);
    ::ReleaseDC(edit->GetSafeHwnd(), hdc);
    EXPECT_GT(nGrey, 20);
}

TEST_F(EditControl, TypingEndsThePromptAndReportsTheText)
{
    Key('A');
    EXPECT_FALSE(edit->IsPromptShown());
    Type("abc");
    EXPECT_STREQ(Text(), "abc");
    ASSERT_FALSE(shape->selItems.empty());
    EXPECT_STREQ(shape->selItems.back(), "abc");
    int s = 0, e = 0;
    Sel(s, e);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(e, 3);
    // A typed character over a selection replaces it.
    edit->SetSel(0, 2);
    Type("X");
    EXPECT_STREQ(Text(), "Xc");
    // A repeat count of 0 types nothing.
    edit->SendMessage(WM_CHAR, 'q', 0);
    EXPECT_STREQ(Text(), "Xc");
}

TEST_F(EditControl, TypingAtTheLimitChangesNothing)
{
    edit->SetLimitText(3);
    SetText("abc", 3, 3);
    Type("d");
    EXPECT_STREQ(Text(), "abc");
    // Replacing the selection stays within the limit.
    edit->SetSel(1, 2);
    Type("z");
    EXPECT_STREQ(Text(), "azc");
    // A short text checks the limit as well.
    edit->SetLimitText(1);
    SetText("a", 1, 1);
    Type("b");
    EXPECT_STREQ(Text(), "a");
}

TEST_F(EditControl, InactiveControlIgnoresKeysAndText)
{
    SetText("abc", 3, 3);
    edit->SetControlActive(FALSE);
    Type("d");
    Key(VK_BACK);
    EXPECT_EQ(::GetWindowTextLengthA(edit->GetSafeHwnd()), 3);
    CString s("left");
    edit->GetCurrentText(s);
    EXPECT_STREQ(s, "left");
    EXPECT_FALSE(edit->IsCanPaste());
    EXPECT_FALSE(edit->Copy());
}

struct KeyCase
{
    const char* text;
    int start, end;
    UINT vk;
    bool shift;
    // Selection afterwards.
    int selStart, selEnd;
    const char* after;
    bool toCanvas;
};

TEST_F(EditControl, KeyTable)
{
    const KeyCase cases[] = {
        {"hello", 0, 0, VK_LEFT, false, 0, 0, "hello", true},
        {"hello", 2, 2, VK_LEFT, false, 1, 1, "hello", false},
        {"hello", 0, 0, VK_RIGHT, false, 1, 1, "hello", false},
        {"hello", 5, 5, VK_RIGHT, false, 5, 5, "hello", true},
        {"hello", 2, 2, VK_HOME, false, 0, 0, "hello", false},
        {"hello", 2, 2, VK_END, false, 5, 5, "hello", false},
        {"hello", 2, 2, VK_END, true, 2, 5, "hello", false},
        {"hello", 3, 3, VK_HOME, true, 0, 3, "hello", false},
        {"hello", 2, 2, VK_RIGHT, true, 2, 3, "hello", false},
        {"hello", 1, 1, VK_DELETE, false, 1, 1, "hllo", false},
        {"hello", 1, 4, VK_DELETE, false, 1, 1, "ho", false},
        {"hello", 5, 5, VK_DELETE, false, 5, 5, "hello", false},
        {"hello", 0, 0, VK_UP, false, 0, 0, "hello", true},
        // Handed on after the edit's own processing, which moves on.
        {"hello", 0, 0, VK_DOWN, false, 1, 1, "hello", true},
        {"hello", 2, 2, VK_TAB, false, 2, 2, "hello", true},
        {"hello", 2, 2, VK_ESCAPE, false, 2, 2, "hello", true},
        {"hello", 2, 2, VK_PRIOR, false, 2, 2, "hello", true},
        {"hello", 2, 2, VK_NEXT, false, 2, 2, "hello", true},
        {"hello", 2, 2, VK_F2, false, 2, 2, "hello", true},
        {"hello", 2, 2, VK_RETURN, false, 2, 2, "hello", true},
    };
    for (const KeyCase& k : cases) {
        SetText(k.text, k.start, k.end);
        canvas.keys.clear();
        SetModifierKeys(k.shift, false);
        Key(k.vk);
        SetModifierKeys(false, false);
        int s = 0, e = 0;
        Sel(s, e);
        const int nCanvas = canvas.Count(WM_KEYDOWN, k.vk);
        EXPECT_EQ(nCanvas, k.toCanvas ? 1 : 0) << k.text << " key " << k.vk;
        EXPECT_STREQ(Text(), k.after) << " key " << k.vk;
        EXPECT_EQ(s, k.selStart) << " key " << k.vk;
        EXPECT_EQ(e, k.selEnd) << " key " << k.vk;
        // Every key up is offered to the canvas first.
        EXPECT_EQ(canvas.Count(WM_KEYUP, k.vk), 1) << " key " << k.vk;
    }
}

TEST_F(EditControl, BackspaceAndDeleteTellAMultiLineShape)
{
    SetText("hello", 5, 5);
    shape->nUpdateControl = 0;
    edit->SendMessage(WM_KEYDOWN, VK_BACK, 1);
    edit->SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_STREQ(Text(), "hell");
    edit->SetSel(0, 0);
    Key(VK_DELETE);
    EXPECT_STREQ(Text(), "ell");
    EXPECT_EQ(shape->nUpdateControl, 2);
    // A single-line shape is not told.
    shape->SetMultiLine(FALSE);
    Key(VK_DELETE);
    EXPECT_STREQ(Text(), "ll");
    EXPECT_EQ(shape->nUpdateControl, 2);
}

TEST_F(EditControl, EnterInASingleLineShapeNotifiesTheParent)
{
    shape->SetMultiLine(FALSE);
    SetText("value", 5, 5);
    shape->selItems.clear();
    canvas.keys.clear();
    Key(VK_RETURN);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, 200u);
    EXPECT_EQ(parent.notes[0].idFrom, 2234u);
    EXPECT_EQ(parent.notes[0].hwndFrom, edit->GetSafeHwnd());
    ASSERT_EQ(shape->selItems.size(), 1u);
    EXPECT_STREQ(shape->selItems[0], "value");
    EXPECT_STREQ(Text(), "value");
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
}

TEST_F(EditControl, EnterInAMultiLineShapeReachesTheEdit)
{
    // Without ES_WANTRETURN Enter goes on to the canvas.
    SetText("ab", 1, 1);
    Key(VK_RETURN);
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 1);

    // A multi-line edit refuses lines beyond its height unless it scrolls.
    // With ES_WANTRETURN, Enter is kept; with Ctrl held the control inserts the line
    // break itself, and a line feed (Ctrl+Enter) does so in any window.
    Make(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
    SetText("ab", 1, 1);
    canvas.keys.clear();
    Key(VK_RETURN);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_CHAR, VK_RETURN, 1);
    SetModifierKeys(false, false);
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
    EXPECT_STREQ(Text(), "a\r\nb");
    // Up and Down stay inside while there are lines to go to.
    int s = 0, e = 0;
    Key(VK_UP);
    Sel(s, e);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_UP), 0);
    EXPECT_LE(s, 1);
    Key(VK_UP);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_UP), 1);

    Make(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL);
    SetText("xy", 2, 2);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_CHAR, 10, 1);
    // Enter without ES_WANTRETURN inserts nothing.
    edit->SendMessage(WM_CHAR, VK_RETURN, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "xy\r\n");
}

TEST_F(EditControl, CtrlKeysCopyCutAndPasteThroughTheClipboard)
{
    SetText("hello world", 0, 5);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_CHAR, 3, 1);
    SetModifierKeys(false, false);
    // The whole text, not only the selection.
    EXPECT_STREQ(ClipboardText(), "hello world");
    EXPECT_STREQ(Text(), "hello world");

    edit->SetSel(0, 6);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_CHAR, 24, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(ClipboardText(), "hello world");
    EXPECT_STREQ(Text(), "world");

    SetClipboardText("XY");
    edit->SetSel(5, 5);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_CHAR, 22, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "worldXY");
    EXPECT_TRUE(edit->IsCanPaste());
}

TEST_F(EditControl, ShiftInsertPastesAndShiftDeleteCuts)
{
    SetClipboardText("12");
    SetText("ab", 1, 1);
    SetModifierKeys(true, false);
    Key(VK_INSERT);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "a12b");

    edit->SetSel(0, 1);
    SetModifierKeys(true, false);
    Key(VK_DELETE);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "12b");
    EXPECT_STREQ(ClipboardText(), "a12b");
}

TEST_F(EditControl, CopyOfAnEmptyTextLeavesTheClipboard)
{
    SetClipboardText("keep");
    SetText("", 0, 0);
    EXPECT_FALSE(edit->Copy());
    EXPECT_FALSE(edit->Cut());
    EXPECT_STREQ(ClipboardText(), "keep");
}

TEST_F(EditControl, PrivateFormatBlocksPasting)
{
    CString strName;
    strName.Format("Labedit %08x", unsigned(UINT_PTR(AfxGetInstanceHandle())));
    EXPECT_EQ(edit->GetPrivateFormat(), ::RegisterClipboardFormatA(strName));
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(::GlobalLock(h), "abc", 4);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    HGLOBAL h2 = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    ::SetClipboardData(edit->GetPrivateFormat(), h2);
    ::CloseClipboard();
    SetText("x", 1, 1);
    EXPECT_FALSE(edit->IsCanPaste());
    EXPECT_FALSE(edit->Paste());
    EXPECT_STREQ(Text(), "x");
}

TEST_F(EditControl, PasteFromAClipboardThatIsAlreadyOpen)
{
    SetClipboardText("in");
    SetText("ab", 1, 1);
    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, AfxRegisterWndClass(0), "holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(::OpenClipboard(holder.GetSafeHwnd()));
    EXPECT_TRUE(edit->Paste());
    EXPECT_EQ(::GetOpenClipboardWindow(), holder.GetSafeHwnd());
    ::CloseClipboard();
    holder.DestroyWindow();
    EXPECT_STREQ(Text(), "ainb");
}

TEST_F(EditControl, SelectedText)
{
    SetText("hello", 1, 3);
    CString s;
    EXPECT_TRUE(edit->GetSelectedText(s));
    EXPECT_STREQ(s, "el");
    edit->SetSel(2, 2);
    EXPECT_FALSE(edit->GetSelectedText(s));
    EXPECT_STREQ(s, "hello");
    EXPECT_TRUE(edit->Clear());
    EXPECT_TRUE(Text().IsEmpty());
}

TEST_F(EditControl, MouseButtonsEndThePrompt)
{
    EXPECT_TRUE(edit->IsPromptShown());
    edit->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    edit->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(edit->IsPromptShown());
    EXPECT_EQ(::GetWindowTextLengthA(edit->GetSafeHwnd()), 0);
    // No context menu: the message ends in the control.
    edit->SendMessage(WM_CONTEXTMENU, WPARAM(edit->GetSafeHwnd()), MAKELPARAM(5, 5));
    edit->ResetPrompt();
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(edit->IsPromptShown());
}

TEST_F(EditControl, HideMovesTheWindowAway)
{
    edit->Hide();
    EXPECT_FALSE(edit->IsWindowVisible());
    CRect rc;
    edit->GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 0);
}

TEST_F(EditControl, DialogCodeWantsArrowsTabsAndCharacters)
{
    const UINT code = UINT(edit->SendMessage(WM_GETDLGCODE));
    EXPECT_EQ(code & (DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS),
              UINT(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS));
}

TEST(EditControlWithoutWindow, DoesNothing)
{
    CFOEditControl edit(nullptr);
    edit.SetControlActive(TRUE);
    EXPECT_FALSE(edit.IsControlActive());
    EXPECT_FALSE(edit.GetModify());
    edit.SetCurrentText("x");
    CString s("keep");
    edit.GetCurrentText(s);
    EXPECT_STREQ(s, "keep");
    EXPECT_FALSE(edit.Copy());
    EXPECT_FALSE(edit.Paste());
}

} // namespace
