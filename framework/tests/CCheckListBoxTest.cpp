// Check list box: the list draws and measures its own items through
// reflection, and a click on an item's check box toggles it and tells the
// parent.
#include "framework/CCheckListBox.h"

#include "render/tests/DibCanvas.h"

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

// Puts the check box at the item's right end.
class RightBoxList : public CCheckListBox
{
public:
    CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox) override
    {
        rectCheckBox.OffsetRect(rectItem.right - 2 - rectCheckBox.right, 0);
        return rectCheckBox;
    }
};

bool IsDark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 64;
}

// What one item looks like inside its check box.
struct BoxLook
{
    int dark = 0;    // pixels of a mark in the text colour
    int grey = 0;    // pixels of neither the mark's nor the window's colour
    bool frame = false;
};

BoxLook LookAt(const DibCanvas& c, const CRect& box)
{
    BoxLook look;
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    look.frame = c.At(box.left, box.top) != window && c.At(box.right - 1, box.bottom - 1) != window;
    // Inside the frame, two pixels in.
    for (int y = box.top + 3; y < box.bottom - 3; ++y)
        for (int x = box.left + 3; x < box.right - 3; ++x) {
            const COLORREF p = c.At(x, y);
            look.dark += IsDark(p);
            look.grey += !IsDark(p) && p != window;
        }
    return look;
}

// Draws item nIndex of the list into a canvas of the item's size.
void DrawInto(CCheckListBox& list, int nIndex, DibCanvas& c, const CRect& item, UINT itemState = 0)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = UINT(nIndex);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = itemState;
    dis.hwndItem = list.m_hWnd;
    dis.hDC = c.dc()->m_hDC;
    dis.rcItem = item;
    list.DrawItem(&dis);
}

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

TEST(CCheckListBox, TheBoxShowsTheCheckStateOfItsItem)
{
    CheckParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CCheckListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 180, 180),
                            &parent, 70));
    list.SetCheckStyle(BS_AUTO3STATE);

    struct Case
    {
        const char* what;
        int check;
        BOOL enabled;
        bool mark, greyMark;
    } cases[] = {
        {"unchecked", 0, TRUE, false, false},
        {"checked", 1, TRUE, true, false},
        {"indeterminate", 2, TRUE, false, true},
        {"checked, disabled", 1, FALSE, false, true},
        {"unchecked, disabled", 0, FALSE, false, true},
    };
    const CRect item(0, 0, 40, 20);
    // 13 pixels square, two in from the left, centred.
    const CRect box(2, 3, 15, 16);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = list.AddString(c.what);
        list.SetCheck(i, c.check);
        list.Enable(i, c.enabled);
        DibCanvas canvas(40, 20, RGB(1, 2, 3));
        DrawInto(list, i, canvas, item);
        const BoxLook look = LookAt(canvas, box);
        EXPECT_TRUE(look.frame);
        EXPECT_EQ(look.dark > 10, c.mark) << look.dark;
        if (c.greyMark)
            EXPECT_GT(look.grey, 10) << "a mark or face in grey";
        else
            EXPECT_EQ(look.grey, 0);
        // Around the box the item is painted in the window's colour.
        EXPECT_EQ(canvas.At(0, 10), window);
        EXPECT_EQ(canvas.At(8, 1), window);
        EXPECT_EQ(canvas.At(8, 18), window);
    }

    // A selected item has its text on the highlight; the box stays as it is.
    const int i = list.AddString("selected");
    list.SetCheck(i, 1);
    DibCanvas plain(40, 20), selected(40, 20);
    DrawInto(list, i, plain, item);
    DrawInto(list, i, selected, item, ODS_SELECTED);
    EXPECT_EQ(plain.At(38, 1), window);
    EXPECT_EQ(selected.At(38, 1), ::GetSysColor(COLOR_HIGHLIGHT));
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ASSERT_EQ(selected.At(x, y), plain.At(x, y)) << x << "," << y;
    parent.DestroyWindow();
}

TEST(CCheckListBox, ABoxMovedByTheClassIsDrawnAndHitWhereItWent)
{
    CheckParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    RightBoxList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 180, 180),
                            &parent, 70));
    list.AddString("one");
    list.SetCheck(0, 1);

    CRect item;
    list.GetItemRect(0, &item);
    DibCanvas canvas(item.Width(), item.Height());
    DrawInto(list, 0, canvas, CRect(0, 0, item.Width(), item.Height()));
    const int size = item.Height() - 2 < 13 ? item.Height() - 2 : 13;
    const int top = (item.Height() - size) / 2;
    const CRect moved(item.Width() - 2 - size, top, item.Width() - 2, top + size);
    const BoxLook there = LookAt(canvas, moved);
    EXPECT_TRUE(there.frame);
    EXPECT_GT(there.dark, 10);
    EXPECT_FALSE(LookAt(canvas, CRect(2, top, 2 + size, top + size)).frame) << "nothing where the box used to be";

    BOOL inCheck = FALSE;
    EXPECT_EQ(list.CheckFromPoint(CPoint(item.right - 2 - size / 2, item.CenterPoint().y), inCheck), 0);
    EXPECT_TRUE(inCheck);
    EXPECT_EQ(list.CheckFromPoint(CPoint(item.left + 4, item.CenterPoint().y), inCheck), 0);
    EXPECT_FALSE(inCheck);
    parent.DestroyWindow();
}
