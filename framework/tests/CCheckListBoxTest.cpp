// Check list box: the list draws and measures its own items through
// reflection, and a click on an item's check box toggles it and tells the
// parent.
#include "framework/CCheckListBox.h"

#include <gtest/gtest.h>

namespace {

class CheckParent : public CWnd
{
public:
    int changes = 0;
    afx_msg void OnCheckChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CheckParent, CWnd)
    ON_CONTROL(CLBN_CHKCHANGE, 70, &CheckParent::OnCheckChange)
END_MESSAGE_MAP()

class CountingList : public CCheckListBox
{
public:
    int draws = 0, measures = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++draws;
        CCheckListBox::DrawItem(dis);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measures;
        CCheckListBox::MeasureItem(mis);
    }
};

} // namespace

TEST(CCheckListBox, ClickOnTheBoxTogglesAndTellsTheParent)
{
    CheckParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CountingList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, CRect(0, 0, 180, 180),
                            &parent, 70));
    list.AddString("first");
    list.AddString("second");
    EXPECT_GT(list.measures, 0) << "measuring reached the list through reflection";
    list.UpdateWindow();
    list.RedrawWindow();
    EXPECT_GT(list.draws, 0) << "drawing reached the list through reflection";

    CRect item;
    list.GetItemRect(1, &item);
    BOOL inCheck = FALSE;
    // The box sits at the item's left; the text lies to its right.
    EXPECT_EQ(list.CheckFromPoint(CPoint(item.left + 4, item.CenterPoint().y), inCheck), 1);
    EXPECT_TRUE(inCheck);
    EXPECT_EQ(list.CheckFromPoint(CPoint(item.right - 4, item.CenterPoint().y), inCheck), 1);
    EXPECT_FALSE(inCheck);

    EXPECT_EQ(list.GetCheck(1), 0);
    LPARAM at = MAKELPARAM(item.left + 4, item.CenterPoint().y);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(parent.changes, 1);
    // A click on the text selects but does not toggle.
    at = MAKELPARAM(item.right - 4, item.CenterPoint().y);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(parent.changes, 1);
    EXPECT_EQ(list.GetCheck(0), 0);
    parent.DestroyWindow();
}
