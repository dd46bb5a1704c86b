#include <gtest/gtest.h>

#include <memory>

#include "framework/CGdiObject.h"
#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/CFODateTimeControl.h"
#include "shapes/controls/CFOMaskData.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

const char* const kDateEmpty = "----/--/--";

UINT MaskFormat()
{
    return ::RegisterClipboardFormatA("FO_MASKDATA");
}

class MaskEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetModifierKeys(false, false);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 240, 120, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&parent);
        shape = NewRecordingShape(10, 10, 190, 40);
        shape->SetParentWnd(&canvas);
        MakeDate();
    }
    void TearDown() override
    {
        SetModifierKeys(false, false);
        edit.reset();
        shape->SetParentWnd(nullptr);
        shape->Release();
        parent.DestroyWindow();
    }
    void Create(DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, int nHeight = 30)
    {
        RECT rc = {10, 10, 190, 10 + nHeight};
        ASSERT_TRUE(edit->CreateControl(&parent, 2236, dwStyle, &rc));
        edit->Init();
    }
    void MakeDate()
    {
        edit.reset();
        edit = std::make_unique<CFODateTimeControl>(shape);
        Create();
        edit->SetCurrentText("");
    }
    void MakeMask(const char* pszMask, const char* pszPrompt = "_", int nMax = 0,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, int nHeight = 30)
    {
        edit.reset();
        edit = std::make_unique<CFOMaskEditControl>(shape);
        Create(dwStyle, nHeight);
        edit->InitMask(pszMask, pszPrompt, nMax);
        edit->SetCurrentText("");
    }
    CString Text()
    {
        CString s;
        edit->GetCurrentText(s);
        return s;
    }
    CString WindowText()
    {
        char buf[256] = "";
        ::GetWindowTextA(edit->GetSafeHwnd(), buf, 256);
        return buf;
    }
    void Type(const char* psz)
    {
        for (; *psz; ++psz)
            edit->SendMessage(WM_CHAR, BYTE(*psz), 1);
    }
    // Key down through the pre-translation as the message loop does it,
    // then key up.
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
    void CtrlChar(UINT nChar)
    {
        SetModifierKeys(false, true);
        edit->SendMessage(WM_CHAR, nChar, 1);
        SetModifierKeys(false, false);
    }
    void Range(int& s, int& e) { edit->GetRangeChar(s, e); }
    void Set(const char* psz, int s, int e)
    {
        edit->SetCurrentText(psz);
        edit->SetRangeChar(s, e, TRUE);
    }

    ParentWnd parent;
    KeyCanvas canvas;
    RecordingShape* shape = nullptr;
    std::unique_ptr<CFOMaskEditControl> edit;
};

TEST_F(MaskEdit, DateEditStartsWithItsMask)
{
    const CFOMaskData* d = edit->GetMaskData();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_arMask.GetSize(), 10);
    EXPECT_STREQ(d->m_strPrompt, "-");
    EXPECT_EQ(d->SetMaxLength(), 10);
    EXPECT_STREQ(Text(), kDateEmpty);
    EXPECT_STREQ(WindowText(), kDateEmpty);
    EXPECT_TRUE(edit->GetModify());
    EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CFOMaskEditControl)));
    EXPECT_EQ(edit->GetWndPtr(), static_cast<CWnd*>(edit.get()));
    EXPECT_TRUE(edit->IsInsertMode());
}

TEST_F(MaskEdit, TypingFillsTheYearAndJumpsTheLiteral)
{
    edit->SetRangeChar(0, 0);
    parent.commands.clear();
    Type("2024");
    EXPECT_STREQ(Text(), "2024/--/--");
    EXPECT_STREQ(WindowText(), "2024/--/--");
    int s = 0, e = 0;
    Range(s, e);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(e, 5);
    EXPECT_GE(parent.CountCommands(EN_CHANGE), 4);
    ASSERT_FALSE(parent.senders.empty());
    EXPECT_EQ(parent.senders.back(), edit->GetSafeHwnd());
    Type("0131");
    EXPECT_STREQ(Text(), "2024/01/31");
}

TEST_F(MaskEdit, RefusedCharactersChangeNothing)
{
    Set("2024/--/--", 5, 5);
    parent.commands.clear();
    // A letter at a digit position.
    Type("x");
    EXPECT_STREQ(Text(), "2024/--/--");
    EXPECT_EQ(parent.CountCommands(EN_CHANGE), 0);
    // A selection of the literal alone holds no input position.
    edit->SetRangeChar(4, 5);
    Type("7");
    EXPECT_STREQ(Text(), "2024/--/--");
    EXPECT_EQ(parent.CountCommands(EN_CHANGE), 0);
    // Line breaks and the read-only style.
    edit->SetRangeChar(5, 5);
    Type("\r\n");
    EXPECT_STREQ(Text(), "2024/--/--");
    edit->SetReadOnly(TRUE);
    Type("1");
    EXPECT_STREQ(Text(), "2024/--/--");
}

TEST_F(MaskEdit, InsertAndOverwrite)
{
    // Insert mode pushes the following characters right.
    Set("2024/0-/--", 0, 0);
    Type("1");
    EXPECT_STREQ(Text(), "1202/40/--");
    // A full field refuses more.
    Set("2024/01/02", 0, 0);
    Type("9");
    EXPECT_STREQ(Text(), "2024/01/02");
    // Typing over a selection replaces it.
    edit->SetRangeChar(0, 4);
    Type("7");
    EXPECT_STREQ(Text(), "7010/2-/--");
    // The Insert key toggles to overwriting.
    Key(VK_INSERT);
    EXPECT_FALSE(edit->IsInsertMode());
    Set("2024/01/02", 0, 0);
    Type("99");
    EXPECT_STREQ(Text(), "9924/01/02");
    int s = 0, e = 0;
    Range(s, e);
    EXPECT_EQ(s, 2);
    edit->SetRangeChar(2, 7);
    Type("5");
    EXPECT_STREQ(Text(), "9950/2-/--");
    Key(VK_INSERT);
    EXPECT_TRUE(edit->IsInsertMode());
}

struct MaskKeyCase
{
    const char* text;
    int start, end;
    UINT vk;
    bool shift;
    const char* after;
    int selStart, selEnd;
    bool toCanvas;
};

TEST_F(MaskEdit, KeyTable)
{
    const MaskKeyCase cases[] = {
        {"2024/01/02", 0, 0, VK_BACK, false, "2024/01/02", 0, 0, false},
        {"2024/01/02", 5, 5, VK_BACK, false, "2020/10/2-", 3, 3, false},
        {"2024/01/02", 5, 10, VK_BACK, false, "2024/--/--", 5, 5, false},
        {"2024/01/02", 0, 0, VK_DELETE, false, "0240/10/2-", 0, 0, false},
        {"2024/01/02", 9, 9, VK_DELETE, false, "2024/01/0-", 9, 9, false},
        {"2024/01/02", 10, 10, VK_DELETE, false, "2024/01/02", 10, 10, false},
        {"2024/01/02", 0, 4, VK_DELETE, false, "0102/--/--", 0, 0, false},
        {"2024/01/02", 7, 7, VK_HOME, false, "2024/01/02", 0, 0, false},
        {"2024/01/02", 7, 7, VK_HOME, true, "2024/01/02", 0, 7, false},
        {"2024/0-/--", 2, 2, VK_END, false, "2024/0-/--", 6, 6, false},
        {"2024/01/02", 2, 2, VK_END, true, "2024/01/02", 2, 10, false},
        {"2024/01/02", 5, 5, VK_LEFT, false, "2024/01/02", 3, 3, false},
        {"2024/01/02", 0, 0, VK_LEFT, false, "2024/01/02", 0, 0, true},
        {"2024/01/02", 5, 8, VK_LEFT, false, "2024/01/02", 5, 5, false},
        {"2024/01/02", 3, 3, VK_RIGHT, false, "2024/01/02", 5, 5, false},
        {"2024/01/02", 9, 9, VK_RIGHT, false, "2024/01/02", 10, 10, false},
        {"2024/01/02", 10, 10, VK_RIGHT, false, "2024/01/02", 10, 10, true},
        {"2024/01/02", 0, 4, VK_RIGHT, false, "2024/01/02", 5, 5, false},
        {"2024/01/02", 3, 3, VK_UP, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_DOWN, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_RETURN, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_TAB, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_ESCAPE, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_F2, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, VK_NEXT, false, "2024/01/02", 3, 3, true},
        {"2024/01/02", 3, 3, 'A', false, "2024/01/02", 3, 3, false},
    };
    for (const MaskKeyCase& k : cases) {
        Set(k.text, k.start, k.end);
        canvas.keys.clear();
        SetModifierKeys(k.shift, false);
        Key(k.vk);
        SetModifierKeys(false, false);
        int s = 0, e = 0;
        Range(s, e);
        EXPECT_STREQ(Text(), k.after) << k.text << " " << k.start << "-" << k.end << " key " << k.vk;
        EXPECT_STREQ(WindowText(), k.after) << " key " << k.vk;
        EXPECT_EQ(s, k.selStart) << k.start << "-" << k.end << " key " << k.vk;
        EXPECT_EQ(e, k.selEnd) << k.start << "-" << k.end << " key " << k.vk;
        EXPECT_EQ(canvas.Count(WM_KEYDOWN, k.vk), k.toCanvas ? 1 : 0) << " key " << k.vk;
        EXPECT_EQ(canvas.Count(WM_KEYUP, k.vk), 1) << " key " << k.vk;
    }
}

TEST_F(MaskEdit, CtrlKeysGoStraightToTheCanvas)
{
    Set("2024/01/02", 5, 5);
    SetModifierKeys(false, true);
    edit->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    edit->SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "2024/01/02");
    int s = 0, e = 0;
    Range(s, e);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_DELETE), 1);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_LEFT), 1);
    // Other control characters are offered too.
    CtrlChar(1);
    EXPECT_EQ(canvas.Count(WM_CHAR, 1), 1);
}

TEST_F(MaskEdit, CopiedFieldPastesOnlyTheTypedCharacters)
{
    MakeMask("(###) ###-####");
    Set("(123) 456-7890", 0, 14);
    CtrlChar(3);
    EXPECT_STREQ(ClipboardText(MaskFormat()), "1234567890");
    EXPECT_STREQ(ClipboardText(), "(123) 456-7890");
    EXPECT_TRUE(edit->IsCanPaste());
    // Into the date edit: the digits fill its input positions in order.
    MakeDate();
    edit->SetRangeChar(0, 0);
    CtrlChar(22);
    EXPECT_STREQ(Text(), "1234/56/78");
    int s = 0, e = 0;
    Range(s, e);
    EXPECT_EQ(s, 10);
}

TEST_F(MaskEdit, PlainTextPastes)
{
    struct Case
    {
        const char* clip;
        const char* before;
        int start, end;
        const char* after;
        int caret;
    };
    const Case cases[] = {
        // Literals that match the mask stay aligned.
        {"2023/12/31", kDateEmpty, 0, 0, "2023/12/31", 10},
        // Typed characters alone fill the input positions.
        {"20231231", kDateEmpty, 0, 0, "2023/12/31", 10},
        {"12", "2024/--/--", 5, 5, "2024/12/--", 7},
        // Over a selection.
        {"77", "2024/01/02", 5, 7, "2024/77/02", 7},
        // Nothing fits: the selection stays.
        {"ab", "2024/01/02", 5, 7, "2024/01/02", 5},
    };
    for (const Case& c : cases) {
        SetClipboardText(c.clip);
        EXPECT_FALSE(edit->IsCanPaste());
        Set(c.before, c.start, c.end);
        EXPECT_TRUE(edit->Paste()) << c.clip;
        EXPECT_STREQ(Text(), c.after) << c.clip;
        int s = 0, e = 0;
        Range(s, e);
        EXPECT_EQ(s, c.caret) << c.clip;
    }
    // Shift+Insert pastes too.
    SetClipboardText("1999");
    Set(kDateEmpty, 0, 0);
    SetModifierKeys(true, false);
    Key(VK_INSERT);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "1999/--/--");
    // An empty clipboard pastes nothing.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(edit->Paste());
}

TEST_F(MaskEdit, CutAndCopy)
{
    Set("2024/01/02", 5, 10);
    SetClipboardText("old");
    CtrlChar(24);
    EXPECT_STREQ(Text(), "2024/--/--");
    EXPECT_STREQ(ClipboardText(MaskFormat()), "0102");
    EXPECT_STREQ(ClipboardText(), "01/02");
    // Shift+Delete cuts a selection.
    Set("2024/01/02", 0, 4);
    SetModifierKeys(true, false);
    Key(VK_DELETE);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "0102/--/--");
    EXPECT_STREQ(ClipboardText(MaskFormat()), "2024");
    // At a caret only the window text is copied, all of it.
    Set("2024/01/02", 3, 3);
    CtrlChar(3);
    EXPECT_STREQ(ClipboardText(MaskFormat()), "<none>");
    EXPECT_STREQ(ClipboardText(), "2024/01/02");
    EXPECT_TRUE(edit->IsCanCopy());
    EXPECT_FALSE(edit->IsCanCut());
    // A selection of prompts alone puts no mask data on the clipboard.
    Set("2024/--/--", 5, 10);
    CtrlChar(3);
    EXPECT_STREQ(ClipboardText(MaskFormat()), "<none>");
    EXPECT_STREQ(ClipboardText(), "--/--");
}

TEST_F(MaskEdit, EnterInASingleLineShapeNotifies)
{
    shape->SetMultiLine(FALSE);
    Set("2024/01/02", 3, 3);
    shape->selItems.clear();
    Key(VK_RETURN);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, 200u);
    EXPECT_EQ(parent.notes[0].idFrom, 2236u);
    EXPECT_EQ(parent.notes[0].hwndFrom, edit->GetSafeHwnd());
    ASSERT_EQ(shape->selItems.size(), 1u);
    EXPECT_STREQ(shape->selItems[0], "2024/01/02");
    EXPECT_STREQ(Text(), "2024/01/02");
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
}

TEST_F(MaskEdit, OwnerIsAskedAboutEnterAndEscape)
{
    shape->SetMultiLine(FALSE);
    Set("2024/01/02", 3, 3);
    // Not answered: the keys go on.
    Key(VK_ESCAPE);
    ASSERT_EQ(parent.questions.size(), 1u);
    EXPECT_EQ(parent.questions[0], 1u);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_ESCAPE), 1);
    EXPECT_TRUE(parent.notes.empty());
    // Answered: the input ends with the notification.
    parent.questionAnswer = 1;
    Key(VK_ESCAPE);
    Key(VK_RETURN);
    ASSERT_EQ(parent.questions.size(), 3u);
    EXPECT_EQ(parent.questions[2], 0u);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_ESCAPE), 1);
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_RETURN), 0);
    EXPECT_EQ(parent.notes.size(), 2u);
}

TEST_F(MaskEdit, ClickOnALiteralLandsOnTheNextInputPosition)
{
    // The release of a click that put the caret on the literal.
    Set("2024/01/02", 4, 4);
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    int s = 0, e = 0;
    Range(s, e);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(e, 5);
    // Behind the typed text the caret stays where the click put it.
    Set("20--/--/--", 7, 7);
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    Range(s, e);
    EXPECT_EQ(s, 7);
}

TEST_F(MaskEdit, LastVisibleLine)
{
    HDC hdc = ::GetDC(edit->GetSafeHwnd());
    HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HFONT>(edit->SendMessage(WM_GETFONT)));
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(edit->GetSafeHwnd(), hdc);
    const int nLine = tm.tmHeight + tm.tmExternalLeading;
    ASSERT_GT(nLine, 0);
    CRect rcClient;
    edit->GetClientRect(&rcClient);
    const int nWhole = rcClient.Height() / nLine - 1;
    EXPECT_EQ(edit->GetLastLine(), nWhole > 0 ? nWhole : 0);
    RECT rc = {0, 0, 50, 3 * nLine + nLine / 2};
    EXPECT_EQ(edit->GetLastLine(&rc), 2);
    RECT rcLow = {0, 0, 50, nLine / 2};
    EXPECT_EQ(edit->GetLastLine(&rcLow), 0);
}

TEST_F(MaskEdit, FreeTextWithinItsLength)
{
    MakeMask("", "_", 5);
    edit->SetRangeChar(0, 0);
    Type("abcdef");
    EXPECT_STREQ(Text(), "abcde");
    // Overwriting replaces one character and keeps the rest.
    Key(VK_INSERT);
    edit->SetRangeChar(1, 1);
    Type("X");
    EXPECT_STREQ(Text(), "aXcde");
    Key(VK_INSERT);
    edit->SetRangeChar(5, 5);
    Key(VK_BACK);
    EXPECT_STREQ(Text(), "aXcd");
    edit->SetRangeChar(0, 0);
    Key(VK_DELETE);
    EXPECT_STREQ(Text(), "Xcd");
}

TEST_F(MaskEdit, SelectedTextAndClear)
{
    Set("2024/01/02", 5, 7);
    CString s;
    EXPECT_TRUE(edit->GetSelectedText(s));
    EXPECT_STREQ(s, "01");
    edit->SetRangeChar(2, 2);
    EXPECT_FALSE(edit->GetSelectedText(s));
    EXPECT_STREQ(s, "2024/01/02");
    EXPECT_TRUE(edit->Clear());
    EXPECT_STREQ(Text(), "2024/01/02");
    // Inactive: nothing is replaced or typed.
    edit->SetControlActive(FALSE);
    edit->ReplaceSel("99");
    Type("9");
    edit->SetControlActive(TRUE);
    EXPECT_STREQ(Text(), "2024/01/02");
}

TEST_F(MaskEdit, CurrentTextFromTheShapeKeepsWhatFits)
{
    edit->SetCurrentText("1999/12/31");
    EXPECT_STREQ(Text(), "1999/12/31");
    // A text against the mask keeps the part before the first misfit.
    edit->SetCurrentText("2024-01-02");
    EXPECT_STREQ(Text(), "2024/--/--");
    edit->SetCurrentText("Text");
    EXPECT_STREQ(Text(), kDateEmpty);
    // Longer than the mask: the rest is not taken.
    edit->SetCurrentText("2024/01/02/03");
    EXPECT_STREQ(Text(), "2024/01/02");
}

TEST_F(MaskEdit, DataObjectFromAClass)
{
    CFOMaskData* pOld = edit->GetMaskData();
    edit->AttachData(nullptr);
    EXPECT_EQ(edit->GetMaskData(), pOld);
    // A class that makes no mask data changes nothing.
    edit->AttachData(RUNTIME_CLASS(CGdiObject));
    EXPECT_EQ(edit->GetMaskData(), pOld);
    edit->AttachData(RUNTIME_CLASS(CFOMaskData));
    ASSERT_NE(edit->GetMaskData(), nullptr);
    EXPECT_TRUE(edit->GetMaskData()->IsEmptyMask());

    // Without a class the window's creation makes one.
    CFOMaskEditControl bare(shape);
    EXPECT_EQ(bare.GetMaskData(), nullptr);
    bare.SetCurrentText("x");
    RECT rc = {0, 0, 50, 20};
    ASSERT_TRUE(bare.CreateControl(&parent, 2237, WS_CHILD, &rc));
    ASSERT_NE(bare.GetMaskData(), nullptr);
    bare.InitMask("##", "_", 0);
    bare.SetCurrentText("4");
    CString s;
    bare.GetCurrentText(s);
    EXPECT_STREQ(s, "4_");
}

TEST_F(MaskEdit, DateButtonAsksTheShape)
{
    auto* pDate = static_cast<CFODateTimeControl*>(edit.get());
    ASSERT_EQ(pDate->GetCount(), 1);
    const FOPRect r = pDate->GetFullControlPosition();
    const FOPRect rb = pDate->GetButton()->GetRect();
    EXPECT_EQ(rb.left, r.right - 21);
    EXPECT_EQ(rb.top, r.top + 1);
    EXPECT_EQ(rb.right, r.right);
    EXPECT_EQ(rb.bottom, r.bottom);
    EXPECT_STREQ(pDate->GetButton()->GetText(), "..");
    const CPoint pt((rb.left + rb.right) / 2, (rb.top + rb.bottom) / 2);
    pDate->DoLButtonDown(MK_LBUTTON, pt, 0);
    pDate->DoLButtonUp(0, pt, 0);
    EXPECT_EQ(shape->nSubButtonClicks, 1);
    EXPECT_TRUE(shape->clickEvents.empty());
}

TEST(MaskEditWithoutWindow, DoesNothing)
{
    CFODateTimeControl edit(nullptr);
    edit.SetControlActive(TRUE);
    EXPECT_FALSE(edit.IsControlActive());
    edit.SetCurrentText("2024/01/02");
    CString s("keep");
    edit.GetCurrentText(s);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(edit.Copy());
    edit.ReplaceSel("1");
    EXPECT_EQ(edit.GetLastLine(), 0);
}

} // namespace
