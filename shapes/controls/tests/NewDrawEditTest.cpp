#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "framework/CWnd.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

// The canvas window: it records the notifications and commands it receives.
class EditorParent : public CWnd
{
public:
    std::vector<NMHDR> notes;
    std::vector<UINT> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            notes.push_back(*reinterpret_cast<NMHDR*>(lParam));
        else if (message == WM_COMMAND && LOWORD(wParam) == 2234)
            commands.push_back(HIWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int CountCommand(UINT nCode) const
    {
        int n = 0;
        for (UINT c : commands)
            n += c == nCode;
        return n;
    }
};

void SetKeys(bool bShift, bool bCtrl)
{
    BYTE ks[256];
    ::GetKeyboardState(ks);
    ks[VK_SHIFT] = ks[VK_LSHIFT] = bShift ? 0x80 : 0;
    ks[VK_CONTROL] = ks[VK_LCONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(ks);
}

CString ClipText()
{
    CString s("<none>");
    if (!::OpenClipboard(nullptr))
        return s;
    if (HANDLE h = ::GetClipboardData(CF_TEXT)) {
        s = static_cast<const char*>(::GlobalLock(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return s;
}

void PutClip(const char* psz, UINT nExtraFormat = 0)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const size_t n = std::strlen(psz) + 1;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(::GlobalLock(h), psz, n);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    if (nExtraFormat)
        ::SetClipboardData(nExtraFormat, ::GlobalAlloc(GMEM_MOVEABLE, 4));
    ::CloseClipboard();
}

// Posts the key and runs the queue as a message loop does: pre-translation
// first, then translation into characters and dispatch.
void PumpKey(HWND hWnd, UINT vk)
{
    ::PostMessageA(hWnd, WM_KEYDOWN, vk, 1);
    ::PostMessageA(hWnd, WM_KEYUP, vk, LPARAM(0xC0000001));
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(msg.hwnd);
        if (pWnd && pWnd->PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

class NewDrawEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetKeys(false, false);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 200, 80, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&parent);
        shape = NewRecordingShape(10, 10, 190, 40);
        shape->SetParentWnd(&canvas);
        Make(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, FALSE);
    }
    void TearDown() override
    {
        SetKeys(false, false);
        edit.reset();
        shape->SetParentWnd(nullptr);
        shape->Release();
        parent.DestroyWindow();
    }
    void Make(DWORD dwStyle, BOOL bMultiLine)
    {
        edit.reset();
        shape->SetMultiLine(bMultiLine);
        edit = std::make_unique<CFONewDrawEdit>(shape);
        RECT rc = {10, 10, 190, 40};
        ASSERT_TRUE(edit->CreateControl(&parent, 2234, dwStyle, &rc));
        edit->Init();
        parent.notes.clear();
        parent.commands.clear();
        canvas.keys.clear();
        shape->selItems.clear();
    }
    void Type(const char* psz)
    {
        for (; *psz; ++psz)
            edit->SendMessage(WM_CHAR, BYTE(*psz), 1);
    }
    void Ctrl(UINT nChar)
    {
        SetKeys(false, true);
        edit->SendMessage(WM_CHAR, nChar, 1);
        SetKeys(false, false);
    }
    CString Text()
    {
        CString s;
        edit->GetWindowText(s);
        return s;
    }
    void SetText(const char* psz, int nStart, int nEnd)
    {
        edit->SetCurrentText(psz);
        edit->SetSel(nStart, nEnd);
    }

    EditorParent parent;
    KeyCanvas canvas;
    RecordingShape* shape = nullptr;
    std::unique_ptr<CFONewDrawEdit> edit;
};

TEST_F(NewDrawEdit, FirstKeyReplacesThePromptAndTheShapeIsNotTold)
{
    EXPECT_TRUE(edit->IsPromptShown());
    EXPECT_STREQ(edit->GetPromptText(), "<Enter Text>");
    EXPECT_TRUE(edit->GetLastPosition().IsRectEmpty());
    EXPECT_EQ(edit->GetDlgCtrlID(), 2234);
    PumpKey(edit->GetSafeHwnd(), 'Q');
    EXPECT_FALSE(edit->IsPromptShown());
    EXPECT_STREQ(Text(), "q");
    Type("rs");
    EXPECT_STREQ(Text(), "qrs");
    // The parent hears every change; the shape hears none.
    EXPECT_GE(parent.CountCommand(EN_CHANGE), 1);
    EXPECT_TRUE(shape->selItems.empty());
}

TEST_F(NewDrawEdit, EnterInASingleLineLabelOnlyNotifies)
{
    SetText("value", 5, 5);
    PumpKey(edit->GetSafeHwnd(), VK_RETURN);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, 200u);
    EXPECT_EQ(parent.notes[0].idFrom, 2234u);
    EXPECT_EQ(parent.notes[0].hwndFrom, edit->GetSafeHwnd());
    // Control+Enter too, whatever the modifiers.
    SetKeys(false, true);
    PumpKey(edit->GetSafeHwnd(), VK_RETURN);
    SetKeys(false, false);
    EXPECT_EQ(parent.notes.size(), 2u);
    EXPECT_STREQ(Text(), "value");
    EXPECT_TRUE(shape->selItems.empty());
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
}

TEST_F(NewDrawEdit, EnterInAMultiLineLabelBreaksTheLine)
{
    Make(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, TRUE);
    SetText("ab", 1, 1);
    PumpKey(edit->GetSafeHwnd(), VK_RETURN);
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_STREQ(Text(), "a\r\nb");
    // Control+Enter (a line feed) goes in through the pending text.
    Ctrl(10);
    EXPECT_STREQ(Text(), "a\r\n\r\nb");
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
}

struct EditorKeyCase
{
    const char* text;
    int start, end;
    UINT vk;
    bool toCanvas;
};

TEST_F(NewDrawEdit, KeysItCannotUseGoToTheCanvasAfterTheEdit)
{
    Make(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, TRUE);
    const EditorKeyCase cases[] = {
        {"hello", 0, 0, VK_LEFT, true},     {"hello", 2, 2, VK_LEFT, false},
        {"hello", 5, 5, VK_RIGHT, true},    {"hello", 2, 2, VK_RIGHT, false},
        {"ab\r\ncd", 1, 1, VK_UP, true},    {"ab\r\ncd", 5, 5, VK_UP, false},
        {"ab\r\ncd", 5, 5, VK_DOWN, true},  {"ab\r\ncd", 1, 1, VK_DOWN, false},
        {"hello", 2, 2, VK_ESCAPE, true},   {"hello", 2, 2, VK_TAB, true},
        {"hello", 2, 2, VK_PRIOR, true},    {"hello", 2, 2, VK_F1, true},
        {"hello", 2, 2, VK_HOME, false},    {"hello", 2, 2, VK_BACK, false},
    };
    for (const EditorKeyCase& k : cases) {
        SetText(k.text, k.start, k.end);
        canvas.keys.clear();
        PumpKey(edit->GetSafeHwnd(), k.vk);
        EXPECT_EQ(canvas.Count(WM_KEYDOWN, k.vk), k.toCanvas ? 1 : 0) << k.text << " key " << k.vk;
        EXPECT_EQ(canvas.Count(WM_KEYUP, k.vk), 1) << k.text << " key " << k.vk;
    }
}

TEST_F(NewDrawEdit, ShiftDeleteCutsTheWholeTextToTheClipboard)
{
    SetText("hello world", 0, 5);
    SetKeys(true, false);
    edit->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    SetKeys(false, false);
    EXPECT_STREQ(ClipText(), "hello world");
    EXPECT_STREQ(Text(), " world");
}

TEST_F(NewDrawEdit, PrivateFormatIsRegisteredByNameAndBlocksPasting)
{
    CString strName;
    strName.Format("Labedit %08x", unsigned(UINT_PTR(AfxGetInstanceHandle())));
    ASSERT_EQ(strName.GetLength(), 16);
    EXPECT_EQ(edit->GetPrivateFormat(), ::RegisterClipboardFormatA(strName));
    char szName[64] = {};
    ASSERT_GT(::GetClipboardFormatNameA(edit->GetPrivateFormat(), szName, 64), 0);
    EXPECT_STREQ(szName, strName);

    PutClip("abc", edit->GetPrivateFormat());
    SetText("x", 1, 1);
    Ctrl(22);
    EXPECT_STREQ(Text(), "x");
    EXPECT_FALSE(edit->Paste());
    // Plain text pastes.
    PutClip("abc");
    Ctrl(22);
    EXPECT_STREQ(Text(), "xabc");
}

TEST_F(NewDrawEdit, FullEditorRefusesCharacters)
{
    edit->SetLimitText(3);
    SetText("abc", 3, 3);
    Type("d");
    EXPECT_STREQ(Text(), "abc");
    // A one-character text is checked as well.
    edit->SetLimitText(1);
    SetText("a", 1, 1);
    Type("b");
    EXPECT_STREQ(Text(), "a");
}

TEST_F(NewDrawEdit, InactiveEditorIgnoresKeys)
{
    SetText("abc", 3, 3);
    edit->SetControlActive(FALSE);
    EXPECT_FALSE(edit->IsControlActive());
    PumpKey(edit->GetSafeHwnd(), 'D');
    PumpKey(edit->GetSafeHwnd(), VK_BACK);
    EXPECT_EQ(::GetWindowTextLengthA(edit->GetSafeHwnd()), 3);
    // Activity changes only while the window exists.
    CFONewDrawEdit loose(shape);
    loose.SetControlActive(FALSE);
    EXPECT_TRUE(loose.IsControlActive());
    EXPECT_FALSE(loose.GetModify());
}

TEST_F(NewDrawEdit, LosingTheFocusDoesNotEndEditing)
{
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 50, 50, 70), &parent, 77));
    edit->SetFocus();
    if (::GetFocus() != edit->GetSafeHwnd())
        GTEST_SKIP() << "the display gives no focus";
    SetText("kept", 4, 4);
    parent.commands.clear();
    other.SetFocus();
    // The parent hears of it; the editor stays with its text.
    EXPECT_EQ(parent.CountCommand(EN_KILLFOCUS), 1);
    EXPECT_TRUE(::IsWindow(edit->GetSafeHwnd()));
    EXPECT_STREQ(Text(), "kept");
    EXPECT_EQ(canvas.nFinish, 0);
    other.DestroyWindow();
}

} // namespace
