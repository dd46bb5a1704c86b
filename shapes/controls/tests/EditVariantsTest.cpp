#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/CFOHotSpotEditControl.h"
#include "shapes/controls/CFOPCalcEditControl.h"
#include "shapes/controls/CFOPasswordEditControl.h"
#include "shapes/controls/CFOSpinEditControl.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

CPoint Centre(const FOPRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// One edit variant over a recording shape on a canvas window.
template <class Control>
class VariantFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetModifierKeys(false, false);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 200, 80, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&parent);
        Make(10, 10, 190, 40, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL);
    }
    void TearDown() override
    {
        SetModifierKeys(false, false);
        Drop();
        parent.DestroyWindow();
    }
    void Drop()
    {
        ctrl.reset();
        if (shape) {
            shape->SetParentWnd(nullptr);
            shape->Release();
            shape = nullptr;
        }
    }
    void Make(long l, long t, long r, long b, DWORD dwStyle)
    {
        Drop();
        shape = NewRecordingShape(l, t, r, b);
        shape->SetParentWnd(&canvas);
        ctrl = std::make_unique<Control>(shape);
        RECT rc = {10, 10, 190, 40};
        ASSERT_TRUE(ctrl->CreateControl(&parent, 2236, dwStyle, &rc));
        ctrl->Init();
    }
    CString Text()
    {
        CString s;
        ctrl->GetCurrentText(s);
        return s;
    }
    // A press and release of the left button at the point, as the owner
    // forwards them.
    void Click(CPoint pt)
    {
        ctrl->DoLButtonDown(MK_LBUTTON, pt, 0);
        ctrl->DoLButtonUp(0, pt, 0);
    }
    void CtrlChar(UINT nChar)
    {
        SetModifierKeys(false, true);
        ctrl->SendMessage(WM_CHAR, nChar, 1);
        SetModifierKeys(false, false);
    }

    ParentWnd parent;
    KeyCanvas canvas;
    RecordingShape* shape = nullptr;
    std::unique_ptr<Control> ctrl;
};

// The drop button: the right 21 units below the top line.
FOPRect ExpectedButton(const FOPRect& r)
{
    return FOPRect(r.right - 21 > r.left ? r.right - 21 : r.left, r.top + 1, r.right, r.bottom);
}

void ExpectRect(const FOPRect& got, const FOPRect& want)
{
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
}

using HotSpotEdit = VariantFixture<CFOHotSpotEditControl>;

TEST_F(HotSpotEdit, ButtonAtTheRightEndShowsTwoDots)
{
    ASSERT_EQ(ctrl->GetCount(), 1);
    CFOButtonItem* pButton = ctrl->GetButton();
    EXPECT_EQ(ctrl->FindChildControl(0), pButton);
    const FOPRect r = ctrl->GetFullControlPosition();
    ExpectRect(pButton->GetRect(), ExpectedButton(r));
    EXPECT_STREQ(pButton->GetText(), "..");
    EXPECT_TRUE(ctrl->IsKindOf(RUNTIME_CLASS(CFOEditControl)));
}

TEST_F(HotSpotEdit, LowControlStillHasAButton)
{
    Make(10, 10, 190, 12, WS_CHILD | WS_VISIBLE);
    const FOPRect r = ctrl->GetFullControlPosition();
    ASSERT_EQ(r.bottom - r.top, 2);
    const FOPRect rb = ctrl->GetButton()->GetRect();
    ExpectRect(rb, FOPRect(r.right - 21, r.top + 1, r.right, r.bottom));
    EXPECT_EQ(rb.bottom - rb.top, 1);
}

TEST_F(HotSpotEdit, ButtonClickGoesToTheShape)
{
    const CPoint pt = Centre(ctrl->GetButton()->GetRect());
    Click(pt);
    EXPECT_EQ(shape->nSubButtonClicks, 1);
    ASSERT_EQ(shape->clickEvents.size(), 1u);
    EXPECT_EQ(shape->clickEvents[0], -1);
    // A press over the text area is no button click.
    Click(CPoint(ctrl->GetFullControlPosition().left + 2, pt.y));
    EXPECT_EQ(shape->nSubButtonClicks, 1);
}

using SpinEdit = VariantFixture<CFOSpinEditControl>;

TEST_F(SpinEdit, ArrowsShareTheRightColumn)
{
    ASSERT_EQ(ctrl->GetCount(), 2);
    EXPECT_EQ(ctrl->FindChildControl(0), static_cast<CFOChildItem*>(ctrl->GetUpArrow()));
    EXPECT_EQ(ctrl->FindChildControl(1), static_cast<CFOChildItem*>(ctrl->GetDownArrow()));
    const FOPRect r = ctrl->GetFullControlPosition();
    const long top = r.top + 1, bottom = r.bottom - 1;
    const long m = top + (bottom - top) / 2;
    ExpectRect(ctrl->GetUpArrow()->GetRect(), FOPRect(r.right - 22, top, r.right - 1, m));
    ExpectRect(ctrl->GetDownArrow()->GetRect(), FOPRect(r.right - 22, m, r.right - 1, bottom));
    EXPECT_TRUE(ctrl->GetUpArrow()->IsTransparent());
    EXPECT_TRUE(ctrl->GetDownArrow()->IsTransparent());
}

struct SpinCase
{
    const char* text;
    int min, max;
    int minOn, maxOn, emptyStart;
    bool up;
    const char* after;
};

TEST_F(SpinEdit, SteppingTable)
{
    const SpinCase cases[] = {
        {"5", 1, 10, 1, 1, 1, true, "6"},
        {"5", 1, 10, 1, 1, 1, false, "4"},
        // Wrap-around with both limits.
        {"10", 1, 10, 1, 1, 1, true, "1"},
        {"1", 1, 10, 1, 1, 1, false, "10"},
        {"20", 1, 10, 1, 1, 1, true, "1"},
        {"-3", 1, 10, 1, 1, 1, false, "10"},
        // One limit only: it holds.
        {"10", 1, 10, 0, 1, 1, true, "10"},
        {"1", 1, 10, 1, 0, 1, false, "1"},
        {"0", 1, 10, 0, 1, 1, false, "-1"},
        // Not a number reads as 0.
        {"abc", -5, 10, 1, 1, 1, true, "1"},
        {"abc", 1, 10, 1, 1, 1, true, "1"},
        // An empty text takes the value read at the press, clamped.
        {"", 1, 10, 1, 1, 1, true, "1"},
        {"", -5, 10, 1, 1, 1, true, "0"},
        {"", -5, 10, 1, 1, 1, false, "0"},
        {"", -5, 10, 1, 1, 0, true, "1"},
        // Without limits the integer range still holds.
        {"2147483647", 0, 0, 0, 0, 1, true, "2147483647"},
        {"-2147483648", 0, 0, 0, 0, 1, false, "-2147483648"},
        {"99999999999", 0, 0, 0, 0, 1, false, "2147483646"},
    };
    for (const SpinCase& c : cases) {
        ctrl->SetRange(c.min, c.max);
        ctrl->m_bMinOn = c.minOn;
        ctrl->m_bMaxOn = c.maxOn;
        ctrl->m_bEmptyStart = c.emptyStart;
        if (*c.text)
            ctrl->SetCurrentText(c.text);
        else
            ctrl->ResetPrompt();
        ctrl->SetModify(FALSE);
        const int nClicks = shape->nSubButtonClicks;
        Click(Centre((c.up ? static_cast<CFOChildItem*>(ctrl->GetUpArrow())
                           : static_cast<CFOChildItem*>(ctrl->GetDownArrow()))->GetRect()));
        EXPECT_STREQ(Text(), c.after) << c.text << (c.up ? " up" : " down") << " " << c.min << ".." << c.max;
        EXPECT_TRUE(ctrl->GetModify());
        // One step per press, passed on to the shape; the whole text selected.
        EXPECT_EQ(shape->nSubButtonClicks, nClicks + 1);
        int s = 0, e = 0;
        ctrl->GetSel(s, e);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(e, CString(c.after).GetLength());
    }
    EXPECT_TRUE(shape->clickEvents.empty());
}

TEST_F(SpinEdit, InactiveControlDoesNotStep)
{
    ctrl->SetRange(1, 10);
    ctrl->SetCurrentText("4");
    ctrl->SetControlActive(FALSE);
    Click(Centre(ctrl->GetUpArrow()->GetRect()));
    ctrl->SetControlActive(TRUE);
    EXPECT_STREQ(Text(), "4");
    EXPECT_EQ(shape->nSubButtonClicks, 0);
}

TEST_F(SpinEdit, MouseLeaveEndsTheInsideState)
{
    EXPECT_FALSE(ctrl->IsMouseInside());
    ctrl->DoMouseMove(0, CPoint(20, 20), 0);
    EXPECT_TRUE(ctrl->IsMouseInside());
    ctrl->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(ctrl->IsMouseInside());
}

using CalcEdit = VariantFixture<CFOPCalcEditControl>;

TEST_F(CalcEdit, ButtonAsTheHotSpotEdit)
{
    ASSERT_EQ(ctrl->GetCount(), 1);
    ExpectRect(ctrl->GetButton()->GetRect(), ExpectedButton(ctrl->GetFullControlPosition()));
    EXPECT_STREQ(ctrl->GetButton()->GetText(), "..");
    Click(Centre(ctrl->GetButton()->GetRect()));
    EXPECT_EQ(shape->nSubButtonClicks, 1);
    EXPECT_TRUE(ctrl->IsKindOf(RUNTIME_CLASS(CFONumberEditControl)));
}

struct ParseCase
{
    const char* text;
    BOOL ok;
    double value;
    int negative;
};

TEST_F(CalcEdit, ParsingTable)
{
    const ParseCase cases[] = {
        {"(1,234.50)", TRUE, 1234.5, TRUE},
        {"12a", TRUE, 12, FALSE},
        {"", TRUE, 0, FALSE},
        {"  42  ", TRUE, 42, FALSE},
        {"-5", TRUE, 5, TRUE},
        {"5-", TRUE, 5, TRUE},
        {"$ 1,000", TRUE, 1000, FALSE},
        {"0.25", TRUE, 0.25, FALSE},
        {".5", TRUE, 0.5, FALSE},
        {"1,234,567", TRUE, 1234567, FALSE},
        {".", FALSE, 0, FALSE},
        {"abc", FALSE, 0, FALSE},
        {"(5", FALSE, 0, FALSE},
        {"5)", FALSE, 0, FALSE},
        {")5(", FALSE, 0, FALSE},
        // A thousands separator after the point.
        {"1.2,3", FALSE, 0, FALSE},
    };
    for (const ParseCase& c : cases) {
        double d = -99;
        int bNeg = 7;
        EXPECT_EQ(ctrl->DoParseValue(c.text, d, bNeg), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
            EXPECT_EQ(bNeg, c.negative) << c.text;
        }
    }
    // Hundreds of digits are no number a field can show.
    double d = 0;
    int bNeg = 0;
    EXPECT_FALSE(ctrl->DoParseValue(CString('9', 400), d, bNeg));
}

TEST_F(CalcEdit, ParsingSteps)
{
    int nFirst = -1, nLast = -1;
    EXPECT_TRUE(ctrl->DoFindFirstAndLastDigits("x1,234.5y", nFirst, nLast));
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nLast, 7);
    // Only the first point met is part of the number.
    EXPECT_TRUE(ctrl->DoFindFirstAndLastDigits("1.2.3", nFirst, nLast));
    EXPECT_EQ(nFirst, 2);
    EXPECT_EQ(nLast, 4);
    EXPECT_FALSE(ctrl->DoFindFirstAndLastDigits("no digits", nFirst, nLast));
    EXPECT_EQ(ctrl->DoFindDecimalSeparator("1.2.3", '.'), 3);
    EXPECT_EQ(ctrl->DoFindDecimalSeparator("123", '.'), -1);
}

TEST_F(CalcEdit, CalculatorResultSetsTheNumber)
{
    EXPECT_EQ(ctrl->SendMessage(1437, 0, reinterpret_cast<LPARAM>("(1,234.50)")), 1);
    EXPECT_DOUBLE_EQ(ctrl->GetNumber(), -1234.5);
    EXPECT_STREQ(Text(), "-1234.50");
    EXPECT_EQ(ctrl->SendMessage(1437, 0, reinterpret_cast<LPARAM>("12a")), 1);
    EXPECT_DOUBLE_EQ(ctrl->GetNumber(), 12);
    EXPECT_STREQ(Text(), "12.00");
    // No number: nothing changes.
    EXPECT_EQ(ctrl->SendMessage(1437, 0, reinterpret_cast<LPARAM>(".")), 0);
    EXPECT_EQ(ctrl->SendMessage(1437, 0, 0), 0);
    EXPECT_DOUBLE_EQ(ctrl->GetNumber(), 12);
    EXPECT_STREQ(Text(), "12.00");
}

using PasswordEdit = VariantFixture<CFOPasswordEditControl>;

TEST_F(PasswordEdit, WindowAlwaysHidesTheText)
{
    EXPECT_TRUE(ctrl->GetStyle() & ES_PASSWORD);
    ctrl->SetCurrentText("secret");
    // The owner still reads what was typed.
    EXPECT_STREQ(Text(), "secret");
}

TEST_F(PasswordEdit, NothingReachesTheClipboard)
{
    const UINT nMask = ::RegisterClipboardFormatA("FO_MASKDATA");
    struct Way
    {
        const char* name;
        void (*run)(CFOPasswordEditControl& c);
    };
    const Way ways[] = {
        {"Copy", [](CFOPasswordEditControl& c) { EXPECT_TRUE(c.Copy()); }},
        {"Cut", [](CFOPasswordEditControl& c) { EXPECT_TRUE(c.Cut()); }},
        {"WM_COPY", [](CFOPasswordEditControl& c) { c.SendMessage(WM_COPY); }},
        {"WM_CUT", [](CFOPasswordEditControl& c) { c.SendMessage(WM_CUT); }},
        {"Ctrl+Insert",
         [](CFOPasswordEditControl& c) {
             SetModifierKeys(false, true);
             c.SendMessage(WM_KEYDOWN, VK_INSERT, 1);
             SetModifierKeys(false, false);
         }},
        {"Shift+Delete",
         [](CFOPasswordEditControl& c) {
             SetModifierKeys(true, false);
             c.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
             SetModifierKeys(false, false);
         }},
        {"char 3", [](CFOPasswordEditControl& c) { c.SendMessage(WM_CHAR, 3, 1); }},
        {"char 24", [](CFOPasswordEditControl& c) { c.SendMessage(WM_CHAR, 24, 1); }},
    };
    for (const Way& w : ways) {
        ctrl->SetCurrentText("secret");
        ctrl->SetSel(0, -1);
        SetClipboardText("keep");
        w.run(*ctrl);
        const CString strClip = ClipboardText();
        EXPECT_TRUE(strClip == "keep" || strClip == "<none>") << w.name << ": " << static_cast<const char*>(strClip);
        EXPECT_STREQ(ClipboardText(nMask), "<none>") << w.name;
        EXPECT_STREQ(Text(), "secret") << w.name;
    }
}

TEST_F(PasswordEdit, CtrlKeysEmptyTheClipboardAndDeleteNothing)
{
    for (UINT nChar : {3u, 24u}) {
        ctrl->SetCurrentText("secret");
        ctrl->SetSel(0, -1);
        SetClipboardText("keep");
        CtrlChar(nChar);
        EXPECT_STREQ(ClipboardText(), "<none>") << nChar;
        EXPECT_STREQ(Text(), "secret") << nChar;
    }
}

TEST_F(PasswordEdit, CtrlInsertGoesToTheCanvasOnly)
{
    ctrl->SetCurrentText("secret");
    ctrl->SetSel(0, -1);
    SetClipboardText("keep");
    SetModifierKeys(false, true);
    ctrl->SendMessage(WM_KEYDOWN, VK_INSERT, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(ClipboardText(), "keep");
    EXPECT_EQ(canvas.Count(WM_KEYDOWN, VK_INSERT), 1);
    // Shift+Insert still pastes.
    ctrl->SetSel(6, 6);
    SetModifierKeys(true, false);
    ctrl->SendMessage(WM_KEYDOWN, VK_INSERT, 1);
    SetModifierKeys(false, false);
    EXPECT_STREQ(Text(), "secretkeep");
}

TEST_F(PasswordEdit, PastingAndTypingWork)
{
    ctrl->SendMessage(WM_KEYDOWN, 'A', 1);
    ctrl->SendMessage(WM_CHAR, 'p', 1);
    ctrl->SendMessage(WM_CHAR, 'w', 1);
    EXPECT_STREQ(Text(), "pw");
    SetClipboardText("123");
    CtrlChar(22);
    EXPECT_STREQ(Text(), "pw123");
    ASSERT_FALSE(shape->selItems.empty());
    EXPECT_STREQ(shape->selItems.back(), "pw123");
}

TEST_F(PasswordEdit, ClickKeepsThePrompt)
{
    ctrl->ResetPrompt();
    ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ctrl->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(ctrl->IsPromptShown());
    EXPECT_TRUE(Text().IsEmpty());
}

} // namespace
