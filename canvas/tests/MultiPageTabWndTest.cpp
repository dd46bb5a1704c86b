// The multi-page tab window: its layout and divider, switching pages by
// tab (and pages refusing the change), adding, removing and renaming pages
// through its commands and the label edit box, the context menu, and each
// page keeping its scroll state and zoom while it is hidden.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasMenuSupport.h"
#include "canvas/CFOTabPageWnd.h"
#include "canvas/CFOTabSheetObject.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"
#include "model/CFOMultiPageTabWnd.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "canvas/CFOTabPageView.h"
#include "framework/CCreateContext.h"
#include "tests/DibSurface.h"
#include "ui/widgets/CFOLabelEdit.h"

namespace {

// Answers FOP_WM_TAB_QUERYCHANGE with its refusal and counts the asks.
class QueryPage : public CFOTabPageWnd
{
    DECLARE_DYNCREATE(QueryPage)
public:
    LRESULT refuse = 0;
    std::vector<WPARAM> asked;
    std::vector<WPARAM> labelChanged;
    std::vector<WPARAM> indexes;
    afx_msg LRESULT OnQueryChange(WPARAM wParam, LPARAM)
    {
        asked.push_back(wParam);
        return refuse;
    }
    afx_msg LRESULT OnLabelChanged(WPARAM wParam, LPARAM)
    {
        labelChanged.push_back(wParam);
        return 0;
    }
    afx_msg LRESULT OnTabIndex(WPARAM wParam, LPARAM)
    {
        indexes.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(QueryPage, CFOTabPageWnd)
BEGIN_MESSAGE_MAP(QueryPage, CFOTabPageWnd)
    ON_MESSAGE(FOP_WM_TAB_QUERYCHANGE, &QueryPage::OnQueryChange)
    ON_MESSAGE(FOP_WM_TAB_LABELCHANGED, &QueryPage::OnLabelChanged)
    ON_MESSAGE(FOP_WM_TAB_INDEX, &QueryPage::OnTabIndex)
END_MESSAGE_MAP()

// Makes QueryPage pages and records the context menus instead of showing
// them; the test picks the command.
class TestTabWnd : public CFOMultiPageTabWnd
{
public:
    std::vector<std::vector<MenuItem>> menus;
    std::vector<bool> removeGrayed;
    UINT nAnswer = 0;
    CWnd* DoCreateNewPageWnd() override { return new QueryPage; }
    UINT TrackContextMenu(CMenu* pPopup, const CPoint&) override
    {
        menus.push_back(ReadMenu(pPopup));
        removeGrayed.push_back((pPopup->GetMenuState(41068, MF_BYCOMMAND) & MF_GRAYED) != 0);
        return nAnswer;
    }
};

class TabApp : public CWinApp
{
public:
    TabApp() : CWinApp("MultiPageTabWndTests") {}
    std::vector<std::string> boxes;
    int nAnswer = IDYES;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        boxes.push_back(lpszPrompt);
        return nAnswer;
    }
};

void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

class TabWnd : public ::testing::Test
{
protected:
    TabApp app;
    CFOTabModelManager manager;
    CWnd parent;
    TestTabWnd* wnd = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 50, 50, 700, 400, nullptr, nullptr));
        wnd = new TestTabWnd;
        ASSERT_TRUE(wnd->Create(&parent, &manager, CRect(0, 0, 604, 304)));
    }
    void TearDown() override
    {
        Pump();
        parent.DestroyWindow();
        delete wnd;
    }
    // n pages added through the insert command, the last one active.
    void AddPages(int n)
    {
        for (int i = 0; i < n; i++)
            wnd->SendMessage(WM_COMMAND, 41067, 0);
        Pump();
    }
    QueryPage* Page(int i) { return static_cast<QueryPage*>(wnd->GetTabControl()->GetTab(i).GetWnd()); }
    std::vector<std::string> Labels()
    {
        std::vector<std::string> v;
        for (int i = 0; i < wnd->GetTabCount(); i++)
            v.push_back(LPCSTR(wnd->GetTabLabel(i)));
        return v;
    }
    CRect ChildRect(UINT nID)
    {
        CRect rc;
        wnd->GetDlgItem(int(nID))->GetWindowRect(&rc);
        wnd->ScreenToClient(&rc);
        return rc;
    }
};

} // namespace

TEST_F(TabWnd, MakesItsBarsTabsAndRegisteredClasses)
{
    CRect rc;
    wnd->GetClientRect(&rc);
    ASSERT_EQ(600, rc.Width());
    for (UINT nID : {FO_TAB_HSCROLL_ID, FO_TAB_VSCROLL_ID, FO_TAB_CONTROL_ID})
        EXPECT_NE(nullptr, wnd->GetDlgItem(int(nID))) << nID;
    // Not a frame's child: no size box.
    EXPECT_EQ(nullptr, wnd->GetDlgItem(FO_TAB_SIZEBOX_ID));
    WNDCLASSA wc;
    EXPECT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), "FO_TAB_WND", &wc));
    EXPECT_EQ(UINT(0x400B), wc.style);
    EXPECT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), "FO_TAB_SHEET", &wc));
    EXPECT_EQ(UINT(0x4008), wc.style);
    EXPECT_TRUE(wnd->GetStyle() & WS_CLIPCHILDREN);
    EXPECT_EQ(0, wnd->GetTabCount());
    EXPECT_EQ(nullptr, wnd->GetCurrentModel());
    EXPECT_TRUE(wnd->GetActiveTabLabel().IsEmpty());
}

TEST_F(TabWnd, SharesTheClientWidthBetweenTabsAndBar)
{
    const int A = wnd->GetTabControl()->GetArrowAreaWidth();
    wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 300));
    FOTabWndLayout& L = *wnd->GetLayout();
    EXPECT_EQ(300, L.nTabWidth);
    wnd->SetWindowPos(nullptr, 0, 0, 904, 304, SWP_NOZORDER | SWP_NOMOVE);
    const int F = 100 * (A - 20);
    EXPECT_EQ((F + (30000 - F) * 900 / 600) / 100, L.nTabWidth);
    EXPECT_EQ(900, L.nLastWidth);

    // The bottom row: the tabs from the left, the bar after the divider,
    // the vertical bar down the right.
    CRect rcClient, rcInside;
    wnd->GetClientRect(&rcClient);
    wnd->CalcInsideRect(rcInside);
    EXPECT_EQ(rcClient.bottom - L.nBarHeight, rcInside.bottom);
    EXPECT_EQ(rcClient.right - L.nBarHeight, rcInside.right);
    const CRect rcTabs = ChildRect(FO_TAB_CONTROL_ID);
    EXPECT_EQ(CRect(-1, rcInside.bottom, L.nTabWidth + 1, rcClient.bottom), rcTabs);
    const CRect rcBar = ChildRect(FO_TAB_HSCROLL_ID);
    EXPECT_EQ(L.nTabWidth + L.nDividerWidth - 1, rcBar.left);
    EXPECT_EQ(rcInside.right + 1, rcBar.right);
    const CRect rcVert = ChildRect(FO_TAB_VSCROLL_ID);
    EXPECT_EQ(rcInside.right, rcVert.left);
    EXPECT_EQ(rcInside.bottom + 1, rcVert.bottom);

    // A minimised window keeps its layout.
    wnd->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(100, 100));
    EXPECT_EQ(900, L.nLastWidth);
}

TEST_F(TabWnd, WithoutAHorizontalBarTheTabsTakeTheWholeWidth)
{
    TestTabWnd other;
    ASSERT_TRUE(other.Create(&parent, &manager, CRect(0, 0, 404, 204), WS_CHILD | WS_VSCROLL, 7));
    EXPECT_FALSE(other.GetLayout()->bHorzBar);
    other.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 200));
    EXPECT_EQ(400, other.GetLayout()->nTabWidth);
    EXPECT_FALSE(other.GetDlgItem(FO_TAB_HSCROLL_ID)->IsWindowVisible());
    other.DestroyWindow();
}

TEST_F(TabWnd, DraggingTheDividerMovesItWithinItsLimits)
{
    FOTabWndLayout& L = *wnd->GetLayout();
    wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 300));
    const int A = wnd->GetTabControl()->GetArrowAreaWidth();
    CRect rc;
    wnd->GetClientRect(&rc);
    const int y = rc.bottom - 2;
    // A press beside the divider does not drag.
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, y));
    EXPECT_FALSE(L.bDragging);
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(L.nTabWidth + 3, y));
    EXPECT_TRUE(L.bDragging);
    struct Step
    {
        int x, expected;
    } steps[] = {
        {A + 19, 300},                          // too near the arrows
        {A + 20, A + 20},
        {250, 250},
        {rc.right - 2 * L.nBarHeight2 + 1, 250}, // too near the right end
        {rc.right - 2 * L.nBarHeight2, rc.right - 2 * L.nBarHeight2},
    };
    for (const Step& s : steps) {
        wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(s.x, y));
        EXPECT_EQ(s.expected, L.nTabWidth) << s.x;
    }
    wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(240, y));
    EXPECT_FALSE(L.bDragging);
    EXPECT_EQ(240, L.nTabWidth);
    EXPECT_EQ(-1, wnd->GetTabControl()->m_nRepaint);
    EXPECT_EQ(240 + L.nDividerWidth - 1, ChildRect(FO_TAB_HSCROLL_ID).left);
    // The next sizing starts from the dragged width.
    wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 300));
    EXPECT_EQ(240, L.nTabWidth);
}

TEST_F(TabWnd, InsertCommandAddsAModelAndAnActivePage)
{
    AddPages(3);
    ASSERT_EQ(3, wnd->GetTabCount());
    EXPECT_EQ(3, manager.GetTabCount());
    EXPECT_EQ(2, wnd->GetActiveTab());
    for (int i = 0; i < 3; i++) {
        QueryPage* pPage = Page(i);
        ASSERT_NE(nullptr, pPage);
        EXPECT_EQ(wnd->GetModel(i), pPage->GetTabModel()) << i;
        EXPECT_EQ(wnd->GetTabLabel(i), wnd->GetModel(i)->GetCaption()) << i;
        EXPECT_EQ(i == 2, pPage->IsWindowVisible() != FALSE) << i;
        // The page was told its tab index and hides its own bars.
        EXPECT_EQ(std::vector<WPARAM>{WPARAM(i)}, pPage->indexes);
        EXPECT_EQ(wnd->GetTabLabel(i), wnd->GetTabLabel(pPage));
    }
    EXPECT_EQ(Page(2), wnd->GetActivePage());
    EXPECT_EQ(wnd->GetModel(2), wnd->GetCurrentModel());
    EXPECT_EQ(nullptr, wnd->GetModel(3));
    EXPECT_EQ(nullptr, wnd->GetModel(-1));
    // The page fills the inside of the window.
    CRect rcInside, rcPage;
    wnd->CalcInsideRect(rcInside);
    Page(2)->GetWindowRect(&rcPage);
    wnd->ScreenToClient(&rcPage);
    EXPECT_EQ(CRect(0, 0, rcInside.Width(), rcInside.Height()), rcPage);
    // Each page has an id of its own.
    EXPECT_NE(Page(0)->GetDlgCtrlID(), Page(1)->GetDlgCtrlID());
    EXPECT_NE(Page(1)->GetDlgCtrlID(), Page(2)->GetDlgCtrlID());
}

TEST_F(TabWnd, ClickingATabSwitchesThePage)
{
    AddPages(3);
    for (int i = 0; i < 3; i++)
        Page(i)->asked.clear();
    CFOTabControlWnd* pTabs = wnd->GetTabControl();
    EXPECT_EQ(0, pTabs->GetFirstVisibleTab());
    // A click on the first tab asks the pages, then the strip posts the
    // activation.
    const int x = pTabs->GetTabSep(0) + pTabs->GetSlant() + 2;
    pTabs->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
    pTabs->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    Pump();
    EXPECT_EQ(0, wnd->GetActiveTab());
    EXPECT_EQ(Page(0), wnd->GetActivePage());
    EXPECT_TRUE(Page(0)->IsWindowVisible());
    EXPECT_FALSE(Page(2)->IsWindowVisible());
    // Asked by the strip before the click, and again by the activation.
    EXPECT_EQ((std::vector<WPARAM>{0, 0}), Page(2)->asked);
    EXPECT_EQ((std::vector<WPARAM>{1, 1}), Page(0)->asked);
    EXPECT_TRUE(Page(1)->asked.empty());
    EXPECT_EQ(wnd->GetModel(0), wnd->GetCurrentModel());

    // By message and by index, and the same tab again.
    struct Case
    {
        int index;
        bool byMessage;
    } cases[] = {{1, true}, {1, true}, {2, false}, {0, false}, {5, false}, {-1, true}};
    int nExpected = 0;
    for (const Case& k : cases) {
        if (k.byMessage)
            wnd->SendMessage(FOP_WM_TAB_ACTIVATE, WPARAM(k.index), 0);
        else
            wnd->SetActiveTab(k.index);
        if (k.index >= 0 && k.index < 3)
            nExpected = k.index;
        EXPECT_EQ(nExpected, wnd->GetActiveTab()) << k.index;
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(i == nExpected, Page(i)->IsWindowVisible() != FALSE) << k.index << " " << i;
        // The page shown is bound to its tab's model, observed once.
        EXPECT_EQ(wnd->GetModel(nExpected), Page(nExpected)->GetTabModel());
    }
}

TEST_F(TabWnd, APageCanRefuseTheChange)
{
    AddPages(2);
    struct Case
    {
        const char* name;
        LRESULT activeSays, otherSays;
        std::vector<WPARAM> activeAsked, otherAsked;
    } cases[] = {
        {"the active page keeps its place", 1, 0, {0}, {}},
        {"the page to come refuses", 0, 1, {0}, {1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Page(0)->asked.clear();
        Page(1)->asked.clear();
        Page(1)->refuse = k.activeSays;
        Page(0)->refuse = k.otherSays;
        EXPECT_EQ(LRESULT(1), wnd->SendMessage(FOP_WM_TAB_DEACTIVATE, 0, 0));
        EXPECT_EQ(k.activeAsked, Page(1)->asked);
        EXPECT_EQ(k.otherAsked, Page(0)->asked);
        // A click on the tab changes nothing either.
        wnd->SendMessage(FOP_WM_TAB_ACTIVATE, 0, 0);
        EXPECT_EQ(1, wnd->GetActiveTab());
        EXPECT_TRUE(Page(1)->IsWindowVisible());
        EXPECT_FALSE(Page(0)->IsWindowVisible());
        EXPECT_EQ(Page(1)->m_hWnd, ::GetFocus());
    }
    // The active page's own tab needs no asking.
    Page(1)->asked.clear();
    EXPECT_EQ(LRESULT(0), wnd->SendMessage(FOP_WM_TAB_DEACTIVATE, 1, 0));
    EXPECT_TRUE(Page(1)->asked.empty());
    Page(0)->refuse = Page(1)->refuse = 0;
    wnd->SetActiveTab(0);
    EXPECT_EQ(0, wnd->GetActiveTab());
    EXPECT_EQ(Page(0)->m_hWnd, ::GetFocus());
}

TEST_F(TabWnd, RemovingAPageActivatesItsNeighbour)
{
    AddPages(3);
    const std::vector<std::string> before = Labels();
    // The active last tab goes: the new last one becomes active.
    EXPECT_TRUE(wnd->RemoveTab(2, FALSE));
    EXPECT_EQ(2, wnd->GetTabCount());
    EXPECT_EQ(1, wnd->GetActiveTab());
    EXPECT_EQ((std::vector<std::string>{before[0], before[1]}), Labels());
    EXPECT_EQ(Page(1), wnd->GetActivePage());
    EXPECT_TRUE(Page(1)->IsWindowVisible());
    // The models stay with the manager.
    EXPECT_EQ(3, manager.GetTabCount());

    // Another page goes: the active one stays active and alone on view.
    AddPages(1);
    wnd->SetActiveTab(1);
    CWnd* pActive = Page(1);
    EXPECT_TRUE(wnd->RemoveTab(0, FALSE));
    EXPECT_EQ(pActive, wnd->GetActivePage());
    EXPECT_EQ(0, wnd->GetActiveTab());
    EXPECT_TRUE(Page(0)->IsWindowVisible());
    EXPECT_FALSE(Page(1)->IsWindowVisible());

    // Refused: out of range, not a page of this window, the last tab.
    EXPECT_FALSE(wnd->RemoveTab(5, FALSE));
    EXPECT_FALSE(wnd->RemoveTab(&parent, FALSE));
    EXPECT_TRUE(wnd->RemoveTab(1, FALSE));
    EXPECT_FALSE(wnd->RemoveTab(0, FALSE));
    EXPECT_EQ(1, wnd->GetTabCount());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(TabWnd, RemoveCommandAsksForAModifiedPageAndDeletesItsModel)
{
    AddPages(2);
    const CString strFirst = wnd->GetTabLabel(0), strSecond = wnd->GetTabLabel(1);
    wnd->GetModel(1)->SetModifiedFlag(TRUE);
    app.nAnswer = IDNO;
    wnd->SendMessage(WM_COMMAND, 41068, 0);
    ASSERT_EQ(1u, app.boxes.size());
    EXPECT_EQ("This page has been modified, are you sure you want to remove it now?", app.boxes[0]);
    EXPECT_EQ(2, wnd->GetTabCount());
    EXPECT_EQ(2, manager.GetTabCount());

    app.nAnswer = IDYES;
    wnd->SendMessage(WM_COMMAND, 41068, 0);
    EXPECT_EQ(2u, app.boxes.size());
    EXPECT_EQ(1, wnd->GetTabCount());
    ASSERT_EQ(1, manager.GetTabCount());
    EXPECT_EQ(-1, manager.FindModelWith(strSecond));
    EXPECT_EQ(wnd->GetModel(0), manager.FindModelWithCaption(strFirst));
    // An unmodified page goes without asking; the last one stays.
    wnd->GetModel(0)->SetModifiedFlag(FALSE);
    wnd->SendMessage(WM_COMMAND, 41068, 0);
    EXPECT_EQ(1, wnd->GetTabCount());
    EXPECT_EQ(1, manager.GetTabCount());
    EXPECT_EQ(2u, app.boxes.size());
}

TEST_F(TabWnd, RenamingKeepsLabelsUnique)
{
    AddPages(2);
    const CString strFirst = wnd->GetTabLabel(0);
    struct Case
    {
        const char* label;
        BOOL ok;
    } cases[] = {
        {"Plan", TRUE},
        {"", FALSE},
        {"  page  1 ", FALSE},  // the other tab's label, case and blanks aside
        {"PLAN", FALSE},        // its own label again
        {"Elevation", TRUE},
    };
    CString strNow = wnd->GetActiveTabLabel();
    for (const Case& k : cases) {
        EXPECT_EQ(k.ok, wnd->SetActiveTabLabel(k.label)) << k.label;
        if (k.ok)
            strNow = k.label;
        EXPECT_EQ(strNow, wnd->GetActiveTabLabel()) << k.label;
        EXPECT_EQ(strNow, wnd->GetCurrentModel()->GetCaption()) << k.label;
        EXPECT_EQ(strFirst, wnd->GetTabLabel(0)) << k.label;
    }
    EXPECT_EQ(1, wnd->FindTabIndex("elevation"));
    EXPECT_TRUE(wnd->FindTab(strFirst));
    EXPECT_FALSE(wnd->FindTab("Plan"));
    // Labels set directly do not touch the model.
    wnd->SetTabLabel(Page(0), "Section");
    EXPECT_EQ("Section", wnd->GetTabLabel(0));
    EXPECT_EQ(strFirst, wnd->GetModel(0)->GetCaption());
    EXPECT_TRUE(wnd->GetTabLabel(7).IsEmpty());
    EXPECT_TRUE(wnd->GetTabLabel(&parent).IsEmpty());
}

TEST_F(TabWnd, LabelEditBoxRenamesTheActiveTab)
{
    AddPages(2);
    // The caption command opens the box over the active tab.
    wnd->SendMessage(WM_COMMAND, 41069, 0);
    Pump();
    CFOLabelEdit* pEdit = wnd->GetLabelEdit();
    ASSERT_NE(nullptr, pEdit);
    CString str;
    pEdit->GetWindowText(str);
    EXPECT_EQ(wnd->GetActiveTabLabel(), str);
    EXPECT_EQ(pEdit->m_hWnd, ::GetFocus());
    DWORD nStart = 0, nEnd = 0;
    pEdit->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    EXPECT_EQ(DWORD(str.GetLength()), nStart);
    EXPECT_EQ(nStart, nEnd);
    // A second request while it is open changes nothing.
    wnd->SendMessage(FOP_WM_TAB_STARTEDIT, 1, 0);
    EXPECT_EQ(pEdit, wnd->GetLabelEdit());

    pEdit->SetWindowText("Roof");
    pEdit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(nullptr, wnd->GetLabelEdit());
    EXPECT_EQ("Roof", wnd->GetActiveTabLabel());
    EXPECT_EQ("Roof", wnd->GetCurrentModel()->GetCaption());
    EXPECT_EQ(std::vector<WPARAM>{1}, Page(1)->labelChanged);

    // Escape, scrolling or sizing drop the edit; the label stays.
    for (UINT msg : {UINT(WM_KEYDOWN), UINT(WM_HSCROLL), UINT(WM_SIZE)}) {
        wnd->SendMessage(FOP_WM_TAB_STARTEDIT, 1, 0);
        ASSERT_NE(nullptr, wnd->GetLabelEdit()) << msg;
        wnd->GetLabelEdit()->SetWindowText("Cellar");
        if (msg == WM_KEYDOWN)
            wnd->GetLabelEdit()->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        else if (msg == WM_SIZE)
            wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 300));
        else
            wnd->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(nullptr, wnd->GetLabelEdit()) << msg;
        EXPECT_EQ("Roof", wnd->GetActiveTabLabel()) << msg;
    }
    // A label another tab has is refused.
    wnd->SendMessage(FOP_WM_TAB_STARTEDIT, 1, 0);
    wnd->GetLabelEdit()->SetWindowText(wnd->GetTabLabel(0));
    wnd->SendMessage(FOP_WM_TAB_ENDEDIT, 0, 0);
    EXPECT_EQ("Roof", wnd->GetActiveTabLabel());

    // With editing off there is no box.
    wnd->EnableContextMenu(FALSE);
    wnd->SendMessage(FOP_WM_TAB_STARTEDIT, 1, 0);
    EXPECT_EQ(nullptr, wnd->GetLabelEdit());
}

TEST_F(TabWnd, ContextMenuOffersThePageCommands)
{
    AddPages(1);
    CFOTabControlWnd* pTabs = wnd->GetTabControl();
    struct Case
    {
        const char* name;
        int pages;
        bool removeGrayed;
    } cases[] = {{"one page", 1, true}, {"two pages", 2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        while (wnd->GetTabCount() < k.pages)
            AddPages(1);
        wnd->menus.clear();
        wnd->removeGrayed.clear();
        wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pTabs->m_hWnd), MAKELPARAM(-1, -1));
        ASSERT_EQ(1u, wnd->menus.size());
        EXPECT_EQ(k.removeGrayed, wnd->removeGrayed[0]);
        const std::vector<MenuItem>& items = wnd->menus[0];
        ASSERT_EQ(4u, items.size());
        EXPECT_EQ("&Insert Page", items[0].text);
        EXPECT_EQ(41067, items[0].nId);
        EXPECT_EQ("&Remove Page", items[1].text);
        EXPECT_EQ(41068, items[1].nId);
        EXPECT_EQ(0, items[2].nId);
        EXPECT_EQ("&Page Caption...", items[3].text);
        EXPECT_EQ(41069, items[3].nId);
    }
    // A window that is no page of the window: nothing to remove.
    wnd->removeGrayed.clear();
    wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parent.m_hWnd), MAKELPARAM(10, 10));
    EXPECT_EQ(std::vector<bool>{true}, wnd->removeGrayed);
    wnd->removeGrayed.clear();
    wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Page(0)->m_hWnd), MAKELPARAM(10, 10));
    EXPECT_EQ(std::vector<bool>{false}, wnd->removeGrayed);
    // The command chosen reaches the window.
    wnd->nAnswer = 41067;
    wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pTabs->m_hWnd), MAKELPARAM(10, 10));
    EXPECT_EQ(3, wnd->GetTabCount());
    // Off: no menu.
    wnd->menus.clear();
    wnd->EnableContextMenu(FALSE);
    wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pTabs->m_hWnd), MAKELPARAM(10, 10));
    EXPECT_TRUE(wnd->menus.empty());
}

TEST_F(TabWnd, EachPageKeepsItsScrollStateAndZoom)
{
    AddPages(2);
    CScrollBar* pBar = static_cast<CScrollBar*>(wnd->GetDlgItem(FO_TAB_HSCROLL_ID));
    // The active page moves the window's own bar.
    EXPECT_EQ(pBar->m_hWnd, Page(1)->GetScrollBarCtrl(SB_HORZ)->m_hWnd);
    wnd->SetActiveTab(0);
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 900, 100, 320, 0};
    Page(0)->SetScrollInfo(SB_HORZ, &si, TRUE);
    const int nPercent = Page(1)->GetZoomPercent();
    Page(0)->SetZoomScale(200, 0, FALSE);
    const int nZoomed = Page(0)->GetZoomPercent();
    EXPECT_NE(nPercent, nZoomed);
    wnd->SetActiveTab(1);
    si.nMax = 500;
    si.nPos = 40;
    Page(1)->SetScrollInfo(SB_HORZ, &si, TRUE);
    EXPECT_EQ(40, ::GetScrollPos(pBar->m_hWnd, SB_CTL));
    EXPECT_EQ(nPercent, Page(1)->GetZoomPercent());

    wnd->SetActiveTab(0);
    SCROLLINFO now = {sizeof now, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(pBar->m_hWnd, SB_CTL, &now);
    EXPECT_EQ(900, now.nMax);
    EXPECT_EQ(320, now.nPos);
    EXPECT_EQ(nZoomed, Page(0)->GetZoomPercent());
    const CFOTabSheetObject& tab = wnd->GetTabControl()->GetTab(1);
    EXPECT_EQ(500, tab.m_siHorz.nMax);
    EXPECT_EQ(40, tab.m_nHorzPos);
    wnd->SetActiveTab(1);
    ::GetScrollInfo(pBar->m_hWnd, SB_CTL, &now);
    EXPECT_EQ(500, now.nMax);
    EXPECT_EQ(40, now.nPos);
}

TEST_F(TabWnd, TheDividerIsARaisedButton)
{
    DibSurface dib;
    wnd->OnDrawBuddy(&dib.dc, CRect(10, 0, 18, 20));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), light = ::GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = ::GetSysColor(COLOR_BTNSHADOW);
    struct Px
    {
        int x, y;
        COLORREF c;
    } pixels[] = {{10, 0, face},   {10, 10, face},   {11, 1, light},  {11, 10, light}, {13, 5, face},
                  {16, 5, shadow}, {12, 19, shadow}, {17, 0, RGB(0, 0, 0)}, {17, 19, RGB(0, 0, 0)},
                  {9, 5, RGB(255, 255, 255)}, {18, 5, RGB(255, 255, 255)}};
    for (const Px& p : pixels)
        EXPECT_EQ(p.c, dib.At(p.x, p.y)) << p.x << "," << p.y;
    // The background colour of the context is left as it was.
    EXPECT_EQ(RGB(255, 255, 255), dib.dc.GetBkColor());
    // Without a context the area is only invalidated.
    wnd->OnDrawBuddy(nullptr, CRect(10, 0, 18, 20));
}

TEST_F(TabWnd, PageViewsComeFromTheViewClassOfTheContext)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CFOTabPageView);
    TestTabWnd views;
    ASSERT_TRUE(views.Create(&parent, &manager, &context));
    CRect rcParent, rcWnd;
    parent.GetClientRect(&rcParent);
    views.GetWindowRect(&rcWnd);
    EXPECT_EQ(rcParent.Size(), rcWnd.Size());
    EXPECT_EQ(RUNTIME_CLASS(CFOTabPageView), views.GetLayout()->pViewClass);
    views.SendMessage(WM_COMMAND, 41067, 0);
    views.SendMessage(WM_COMMAND, 41067, 0);
    ASSERT_EQ(2, views.GetTabCount());
    for (int i = 0; i < 2; i++) {
        CWnd* pPage = views.GetTabControl()->GetTab(i).GetWnd();
        ASSERT_TRUE(pPage->IsKindOf(RUNTIME_CLASS(CFOTabPageView))) << i;
        CFOTabPageView* pView = static_cast<CFOTabPageView*>(pPage);
        EXPECT_EQ(views.GetModel(i), pView->GetTabModel()) << i;
        EXPECT_FALSE(pView->GetStyle() & (WS_HSCROLL | WS_VSCROLL)) << i;
        CScrollBar* pBar = pView->GetScrollBarCtrl(SB_VERT);
        ASSERT_NE(nullptr, pBar) << i;
        EXPECT_EQ(views.GetDlgItem(FO_TAB_VSCROLL_ID)->m_hWnd, pBar->m_hWnd);
    }
    EXPECT_EQ(1, views.GetActiveTab());
    views.SetActiveTab(0);
    EXPECT_EQ(views.GetTabControl()->GetTab(0).GetWnd(), views.GetActivePage());
    views.DestroyWindow();
}

TEST_F(TabWnd, APageThatCannotBeMadeTakesTheWindowWithIt)
{
    AddPages(1);
    CFOTabPageModel* pModel = manager.InsertTab(CString());
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CFOTabPageModel);  // no window class
    EXPECT_EQ(nullptr, wnd->InsertPage(pModel, &context, 0));
    EXPECT_FALSE(::IsWindow(wnd->m_hWnd));
    // A null model makes nothing and breaks nothing.
    EXPECT_EQ(nullptr, wnd->InsertPage2(nullptr, 0));
}

TEST_F(TabWnd, AttachesAPageMadeElsewhere)
{
    AddPages(1);
    CFOTabPageModel* pModel = manager.InsertTab("Outside");
    QueryPage* pPage = new QueryPage;
    pPage->SetCurrentModel(pModel);
    ASSERT_TRUE(pPage->Create(WS_CHILD | WS_HSCROLL, CRect(0, 0, 50, 50), wnd, 4321));
    EXPECT_EQ(pPage, wnd->AttachWnd(pPage, pModel, "Outside", 1));
    ASSERT_EQ(2, wnd->GetTabCount());
    EXPECT_EQ("Outside", wnd->GetTabLabel(1));
    EXPECT_EQ(std::vector<WPARAM>{1}, pPage->indexes);
    // Not made active by attaching: a page is active already.
    EXPECT_EQ(0, wnd->GetActiveTab());
    wnd->SetActiveTab(pPage);
    EXPECT_EQ(1, wnd->GetActiveTab());
    EXPECT_EQ(pModel, wnd->GetCurrentModel());
}
