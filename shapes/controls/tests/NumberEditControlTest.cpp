#include <gtest/gtest.h>

#include <memory>

#include "framework/CWnd.h"
#include "shapes/controls/CFONumberEditControl.h"
#include "shapes/controls/tests/ControlTestSupport.h"

namespace {

class NumberEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 200, 80, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&parent);
        shape = NewRecordingShape(10, 10, 190, 40);
        shape->SetParentWnd(&canvas);
        Make(2, 1);
    }
    void TearDown() override
    {
        edit.reset();
        shape->SetParentWnd(nullptr);
        shape->Release();
        parent.DestroyWindow();
    }
    void Make(int nDecimals, int bSigned)
    {
        edit.reset();
        edit = std::make_unique<CFONumberEditControl>(shape);
        RECT rc = {10, 10, 190, 40};
        ASSERT_TRUE(edit->CreateControl(&parent, 2237, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, &rc));
        edit->WhenInit(0.0, nDecimals, bSigned);
        edit->Init();
        // Out of the prompt, empty.
        edit->SetEditCtrlText("x");
        edit->SetEditCtrlText("");
    }
    // Types at the end of the text.
    void Type(const char* psz)
    {
        for (; *psz; ++psz) {
            const int n = ::GetWindowTextLengthA(edit->GetSafeHwnd());
            edit->SetSel(n, n);
            edit->SendMessage(WM_CHAR, BYTE(*psz), 1);
        }
    }
    CString Text() { return edit->GetNumberText(); }
    void Leave() { parent.SendMessage(WM_COMMAND, MAKEWPARAM(2237, EN_KILLFOCUS), LPARAM(edit->GetSafeHwnd())); }

    CWnd parent;
    KeyCanvas canvas;
    RecordingShape* shape = nullptr;
    std::unique_ptr<CFONumberEditControl> edit;
};

TEST_F(NumberEdit, ConstructionAndFormatting)
{
    CFONumberEditControl fresh(shape);
    EXPECT_EQ(fresh.GetNumber(), 0.0);
    EXPECT_EQ(fresh.GetDecimals(), 2);
    EXPECT_EQ(fresh.GetSigned(), 1);
    EXPECT_STREQ(fresh.GetFormattedText(), "0.00");
    EXPECT_STREQ(fresh.ConvertNumberToText(2.345), "2.35");
    EXPECT_STREQ(fresh.ConvertNumberToText(-1.0), "-1.00");
    fresh.ChangeState(7.5, 0, 0);
    EXPECT_STREQ(fresh.GetFormattedText(), "8");
    EXPECT_EQ(CFONumberEditControl::ConvertTextToNumber("  -3.25xyz"), -3.25);
    EXPECT_EQ(CFONumberEditControl::ConvertTextToNumber("abc"), 0.0);

    edit->SetNumber(12.5);
    EXPECT_STREQ(Text(), "12.50");
    EXPECT_EQ(edit->GetNumber(), 12.5);
    // Changing the state leaves the window text.
    edit->ChangeState(1.0, 3, 1);
    EXPECT_STREQ(Text(), "12.50");
    EXPECT_STREQ(edit->GetFormattedText(), "1.000");
}

TEST_F(NumberEdit, TwoDecimalsStopAfterTheSecond)
{
    Type("1.23");
    EXPECT_STREQ(Text(), "1.23");
    Type("4");
    EXPECT_STREQ(Text(), "1.23");
    // Backspace is always a candidate.
    Type("\b");
    EXPECT_STREQ(Text(), "1.2");
}

struct CharCase
{
    int decimals, sign;
    const char* text;
    int caret;
    char ch;
    int accepted;
};

TEST_F(NumberEdit, CharacterFilter)
{
    const CharCase cases[] = {
        {2, 1, "", 0, '.', 1},      {2, 1, "12", 0, '.', 0},   {2, 1, "12", 1, '.', 1},
        {2, 1, "1.2", 3, '.', 0},   {0, 1, "12", 2, '.', 0},   {0, 1, "", 0, '.', 0},
        {2, 0, "", 0, '-', 0},      {2, 0, "12", 0, '-', 0},   {2, 1, "12", 0, '-', 1},
        {2, 1, "12", 1, '-', 0},    {2, 1, "-12", 0, '-', 0},  {2, 1, "12", 2, 'a', 0},
        {2, 1, "", 0, 'x', 0},      {2, 1, "1.23", 4, '5', 0}, {2, 1, "1.23", 2, '5', 0},
        {2, 1, "1.2", 2, '5', 1},   {2, 1, "1.2", 3, '5', 1},  {2, 1, "1.23", 1, '5', 1},
        {2, 1, "1.23", 4, '\b', 1}, {2, 1, "1.23", 0, '-', 1},
    };
    for (const CharCase& c : cases) {
        edit->ChangeState(0.0, c.decimals, c.sign);
        edit->SetEditCtrlText(c.text);
        edit->SetSel(c.caret, c.caret);
        EXPECT_EQ(edit->DoValidateChar(UINT(BYTE(c.ch))), c.accepted) << c.text << " at " << c.caret << " '" << c.ch
                                                                       << "'";
    }
}

TEST_F(NumberEdit, LeavingNormalisesTheText)
{
    Type("3.1");
    Leave();
    EXPECT_STREQ(Text(), "3.10");
    EXPECT_EQ(edit->GetNumber(), 3.1);
    edit->SetEditCtrlText("");
    Leave();
    EXPECT_STREQ(Text(), "0.00");

    Make(0, 1);
    Type("12");
    Leave();
    EXPECT_STREQ(Text(), "12");
    // Gaining the focus formats what the field holds.
    edit->SetEditCtrlText("4.6");
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(2237, EN_SETFOCUS), LPARAM(edit->GetSafeHwnd()));
    EXPECT_STREQ(Text(), "5");
    EXPECT_EQ(edit->GetNumber(), 4.6);
}

TEST_F(NumberEdit, RightClickAndRefusedCharactersChangeNothing)
{
    Type("5");
    edit->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(3, 3));
    Type("x-");
    EXPECT_STREQ(Text(), "5");
}

} // namespace
