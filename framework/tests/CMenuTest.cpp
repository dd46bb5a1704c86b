// Menus: building, item state, strings, sub-menus and ownership.
#include "framework/CMenu.h"

#include <gtest/gtest.h>

TEST(CMenu, BuildAndQuery)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 100, "&Open"));
    EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 102, "E&xit"));
    EXPECT_TRUE(menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, 101, "&Save"));
    EXPECT_EQ(menu.GetMenuItemCount(), 4u);

    struct Item {
        UINT id;
        const char* text;
    } items[] = {{100, "&Open"}, {101, "&Save"}, {0, ""}, {102, "E&xit"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu.GetMenuItemID(i), items[i].id) << i;
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        EXPECT_EQ(text, items[i].text) << i;
    }

    EXPECT_TRUE(menu.ModifyMenu(101, MF_BYCOMMAND | MF_STRING, 111, "Save &As"));
    CString text;
    EXPECT_EQ(menu.GetMenuString(111, text, MF_BYCOMMAND), 8);
    EXPECT_EQ(text, "Save &As");
    EXPECT_EQ(menu.GetMenuString(999, text, MF_BYCOMMAND), 0);
    EXPECT_TRUE(text.IsEmpty());

    // Check and enable answer the previous state; -1 for no such item.
    EXPECT_EQ(menu.CheckMenuItem(100, MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(menu.CheckMenuItem(100, MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(menu.EnableMenuItem(102, MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(menu.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(menu.CheckMenuItem(999, MF_CHECKED), static_cast<UINT>(-1));
    EXPECT_EQ(menu.EnableMenuItem(999, MF_GRAYED), static_cast<UINT>(-1));

    EXPECT_TRUE(menu.DeleteMenu(2, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
}

TEST(CMenu, SubMenusAndOwnership)
{
    HMENU hSub;
    HMENU hBar;
    {
        CMenu bar;
        ASSERT_TRUE(bar.CreateMenu());
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        sub.AppendMenu(MF_STRING, 7, "Item");
        hSub = sub.Detach();  // the bar owns it from here
        ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&File"));

        CMenu* pSub = bar.GetSubMenu(0);
        ASSERT_NE(pSub, nullptr);
        EXPECT_EQ(pSub->m_hMenu, hSub);
        EXPECT_EQ(pSub->GetMenuItemID(0), 7u);
        EXPECT_EQ(bar.GetSubMenu(0), pSub) << "one temporary per handle";
        EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1)) << "a pop-up has no command id";
        EXPECT_EQ(bar.GetSubMenu(5), nullptr);
        CMenu::DeleteTempMap();
        EXPECT_TRUE(IsMenu(hSub)) << "temporaries do not destroy";

        EXPECT_EQ(CMenu::FromHandle(bar), &bar);
        hBar = bar;
    }
    EXPECT_FALSE(IsMenu(hBar));
    EXPECT_FALSE(IsMenu(hSub)) << "destroying the bar destroys its pop-ups";

    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(31999u));
    EXPECT_EQ(missing.m_hMenu, nullptr);
    EXPECT_FALSE(missing.DestroyMenu());
    CMenu* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHmenu(), nullptr);
}

TEST(CMenu, OwnerDrawHooksAreVirtual)
{
    struct Owner : CMenu {
        int measured = 0;
        void MeasureItem(LPMEASUREITEMSTRUCT m) override
        {
            m->itemHeight = 20;
            ++measured;
        }
    } owner;
    CMenu* base = &owner;
    MEASUREITEMSTRUCT mis = {};
    base->MeasureItem(&mis);
    EXPECT_EQ(mis.itemHeight, 20u);
    EXPECT_EQ(owner.measured, 1);
    DRAWITEMSTRUCT dis = {};
    base->DrawItem(&dis);  // the default draws nothing
}
