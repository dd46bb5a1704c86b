// The tab page hosts (view and window): binding a tab page model, the
// shared scroll bars of the tabbed window, and one print job over every tab
// page of the manager (page numbering across the tabs, header and footer
// numbers per tab, the switch back to the canvas's own printing).
#include "CanvasTestSupport.h"
#include "canvas/CFOTabPageView.h"
#include "canvas/CFOTabPageWnd.h"
#include "canvas/CFOTabSheetObject.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "framework/tests/FakeSpooler.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "model/FOModelHints.h"
#include "render/FOGlobalData.h"
#include "tests/DibSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A tab page whose printed page a test sets, which logs the page numbers
// its headers and footers were given.
class PrintTab : public CFOTabPageModel
{
public:
    std::vector<int> headerPages;
    void SetPrintPage(long w, long h) { m_rcPrintPosition = FOPRect(0, 0, w, h); }
    void SetCurrentPrintPages(const int& n) override
    {
        headerPages.push_back(n);
        CFOTabPageModel::SetCurrentPrintPages(n);
    }
    int Observers() const { return int(m_listObservers.GetCount()); }
};

class PrintTabs : public CFOTabModelManager
{
public:
    CFOTabPageModel* AllocModel() const override { return new PrintTab; }
    PrintTab* Tab(int i) const { return static_cast<PrintTab*>(GetTabPtr(i)); }
    // Tabs in tab order, each of the given canvas size and a 1000 x 1000
    // printed page.
    void Make(const std::vector<CSize>& sizes)
    {
        for (size_t i = 0; i < sizes.size(); i++) {
            SetCurrentTab(-1);
            PrintTab* p = static_cast<PrintTab*>(InsertTab(CString()));
            p->SetCanvasSize(sizes[i]);
            p->SetPrintPage(1000, 1000);
        }
    }
};

class TabView : public CFOTabPageView
{
public:
    int nChanged = 0;
    std::vector<UINT> printed;
    void DoChangeModel(CFODataModel*) override { ++nChanged; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        CFOTabPageView::OnPrint(pDC, pInfo);
    }
};

class TabWnd : public CFOTabPageWnd
{
public:
    int nChanged = 0;
    void DoChangeModel(CFODataModel*) override { ++nChanged; }
};

// Stands in for the tabbed window, known to the page window by its class
// name.
class CFOMultiPageTabWnd : public CWnd
{
    DECLARE_DYNAMIC(CFOMultiPageTabWnd)
};
IMPLEMENT_DYNAMIC(CFOMultiPageTabWnd, CWnd)

class HostApp : public CWinApp
{
public:
    HostApp() : CWinApp("TabPageHostTests") {}
};

class TabPageHosts : public ::testing::Test
{
protected:
    FakeSpooler spooler;
    HostApp app;
    PrintTabs tabs;
    CWnd parent;
    CScrollBar hBar, vBar;
    TabView* view = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "tabs", WS_POPUP | WS_VISIBLE, 100, 100, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(hBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 300, 400, 316), &parent, 59904));
        ASSERT_TRUE(vBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(400, 0, 416, 300), &parent, 59920));
        view = new TabView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        EXPECT_EQ(0, spooler.LiveContexts());
    }
    void Bind(int nTab)
    {
        view->SetTabModel(tabs.Tab(nTab));
        view->UpdateTabView();
    }
};

} // namespace

TEST(TabPageHostLife, BothHostsAreMadeByRuntimeClassWithMultiPagePrintingOn)
{
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CFOTabPageView), RUNTIME_CLASS(CFOTabPageWnd)}) {
        SCOPED_TRACE(pClass->m_lpszClassName);
        CObject* pObj = pClass->CreateObject();
        ASSERT_NE(nullptr, pObj);
        if (CFOTabPageView* pView = dynamic_cast<CFOTabPageView*>(pObj)) {
            EXPECT_EQ(1, pView->AllowMultiPrinting());
            EXPECT_EQ(nullptr, pView->GetTabModel());
            EXPECT_TRUE(pView->IsShareScroll());
            EXPECT_EQ(CSize(14, 14), pView->GetExtendDrawSize());
        } else {
            CFOTabPageWnd* pWnd = dynamic_cast<CFOTabPageWnd*>(pObj);
            ASSERT_NE(nullptr, pWnd);
            EXPECT_EQ(1, pWnd->AllowMultiPrinting());
            EXPECT_TRUE(pWnd->IsShareScroll());
            EXPECT_EQ(CSize(40, 40), pWnd->GetCanvasOriginOffset());
        }
        delete pObj;
    }
}

TEST(TabSheetObject, StartsEmptyAndDeletesOnlyAWindowItOwns)
{
    CFOTabSheetObject sheet;
    EXPECT_EQ(CString(), sheet.GetTabLabel());
    EXPECT_FALSE(sheet.IsSelected());
    EXPECT_EQ(nullptr, sheet.GetWnd());
    EXPECT_EQ(nullptr, sheet.GetMenuHandle());
    EXPECT_EQ(nullptr, sheet.GetTabModel());
    EXPECT_EQ(60, sheet.m_nWidth);
    EXPECT_FALSE(sheet.m_bAutoDelete);

    CWnd kept;
    {
        CFOTabSheetObject borrowed;
        borrowed.SetWnd(&kept);
    }
    CFOTabSheetObject* pOwner = new CFOTabSheetObject;
    pOwner->SetWnd(new CWnd);
    pOwner->m_bAutoDelete = TRUE;
    delete pOwner;
}

TEST_F(TabPageHosts, BindingObservesTheModelOnceAndParentsItsShapes)
{
    tabs.Make({{1000, 1000}, {1000, 1000}});
    CFORectShape* pShape = AddCanvasRect(*tabs.Tab(1), 10, 10, 50, 50);
    gfxData.m_bVisioMode = FALSE;

    view->SetTabModel(nullptr);
    EXPECT_EQ(nullptr, view->GetTabModel());
    EXPECT_EQ(0, view->nChanged);

    Bind(0);
    EXPECT_EQ(tabs.Tab(0), view->GetTabModel());
    EXPECT_EQ(1, tabs.Tab(0)->Observers());
    EXPECT_TRUE(gfxData.m_bVisioMode);

    // Another tab, then the first again: each observed once at most.
    Bind(1);
    EXPECT_EQ(0, tabs.Tab(0)->Observers());
    EXPECT_EQ(1, tabs.Tab(1)->Observers());
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(view), pShape->GetParentWnd());
    Bind(1);
    EXPECT_EQ(1, tabs.Tab(1)->Observers());
    EXPECT_EQ(tabs.Tab(1), view->GetTabModel());
    EXPECT_GT(view->nChanged, 0);

    // A null model leaves the binding as it was.
    view->SetTabModel(nullptr);
    EXPECT_EQ(tabs.Tab(1), view->GetTabModel());
    gfxData.m_bVisioMode = FALSE;
}

TEST_F(TabPageHosts, UpdatingTheTabViewClearsTheSelection)
{
    tabs.Make({{1000, 1000}});
    CFORectShape* pShape = AddCanvasRect(*tabs.Tab(0), 10, 10, 50, 50);
    Bind(0);
    view->AddToSelection(pShape);
    ASSERT_EQ(1, view->GetSelectShapes()->GetCount());
    view->UpdateTabView();
    EXPECT_EQ(0, view->GetSelectShapes()->GetCount());
}

TEST_F(TabPageHosts, TheManagersClosingHintLetsGoOfTheModel)
{
    tabs.Make({{1000, 1000}});
    Bind(0);
    view->OnUpdate(nullptr, FOP_HINT_PAGES_CLOSING, nullptr);
    EXPECT_EQ(nullptr, view->GetTabModel());
    EXPECT_EQ(0, tabs.Tab(0)->Observers());
}

TEST_F(TabPageHosts, InsideATabbedWindowTheViewMovesTheSharedBars)
{
    tabs.Make({{1000, 1000}});
    Bind(0);
    EXPECT_EQ(&hBar, view->GetScrollBarCtrl(SB_HORZ));
    EXPECT_EQ(&vBar, view->GetScrollBarCtrl(SB_VERT));

    // A bar of the view's own style is its own.
    view->ModifyStyle(0, WS_HSCROLL);
    EXPECT_EQ(nullptr, view->GetScrollBarCtrl(SB_HORZ));
    EXPECT_EQ(&vBar, view->GetScrollBarCtrl(SB_VERT));
    view->ModifyStyle(WS_HSCROLL, 0);

    // A parent without the shared bars gives none.
    hBar.DestroyWindow();
    EXPECT_EQ(nullptr, view->GetScrollBarCtrl(SB_HORZ));
}

TEST_F(TabPageHosts, TheViewsScrollRangeGoesToTheSharedBars)
{
    tabs.Make({{3000, 3000}});
    Bind(0);
    view->OnInitialUpdate();
    view->SetVirtualSize(3000, 3000);
    view->UpdateScrollBarSize();
    SCROLLINFO h = {}, v = {};
    h.cbSize = v.cbSize = sizeof h;
    h.fMask = v.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(hBar.GetSafeHwnd(), SB_CTL, &h));
    ASSERT_TRUE(::GetScrollInfo(vBar.GetSafeHwnd(), SB_CTL, &v));
    EXPECT_GT(h.nMax, 300);
    EXPECT_GT(v.nMax, 200);
    EXPECT_TRUE(hBar.IsWindowEnabled());
    EXPECT_TRUE(vBar.IsWindowEnabled());
    // The view's own window draws no bars, and keeps using the shared ones.
    EXPECT_EQ(0u, view->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(&hBar, view->GetScrollBarCtrl(SB_HORZ));
}

TEST_F(TabPageHosts, AWindowOutsideATabbedWindowKeepsItsOwnBars)
{
    tabs.Make({{1000, 1000}});
    TabWnd* pWnd = new TabWnd;
    ASSERT_TRUE(pWnd->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 2));
    pWnd->SetTabModel(tabs.Tab(0));
    EXPECT_EQ(tabs.Tab(0), pWnd->GetTabModel());
    EXPECT_EQ(1, tabs.Tab(0)->Observers());
    // The parent holds bars 59904 and 59920, but it is no tabbed window.
    EXPECT_EQ(nullptr, pWnd->GetScrollBarCtrlExt(SB_HORZ));
    EXPECT_EQ(nullptr, pWnd->GetScrollBarCtrlExt(SB_VERT));
    EXPECT_EQ(nullptr, pWnd->GetHScrollBar());
    EXPECT_EQ(nullptr, pWnd->GetVScrollBar1());
    pWnd->DestroyWindow();
    delete pWnd;
    EXPECT_EQ(0, tabs.Tab(0)->Observers());
}

TEST_F(TabPageHosts, InsideATabbedWindowTheWindowMovesTheSharedBars)
{
    tabs.Make({{1000, 1000}});
    CFOMultiPageTabWnd tabbed;
    ASSERT_TRUE(tabbed.CreateEx(0, nullptr, "tabbed", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CScrollBar h, v;
    ASSERT_TRUE(h.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 180, 280, 196), &tabbed, 59904));
    ASSERT_TRUE(v.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(280, 0, 296, 180), &tabbed, 59920));
    TabWnd* pWnd = new TabWnd;
    ASSERT_TRUE(pWnd->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &tabbed, 2));
    EXPECT_EQ(&h, pWnd->GetScrollBarCtrlExt(SB_HORZ));
    EXPECT_EQ(&v, pWnd->GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(&h, pWnd->GetHScrollBar());
    EXPECT_EQ(&h, pWnd->GetHScrollBar1());
    EXPECT_EQ(&v, pWnd->GetVScrollBar());
    EXPECT_EQ(&v, pWnd->GetVScrollBar1());
    pWnd->ModifyStyle(0, WS_VSCROLL);
    EXPECT_EQ(nullptr, pWnd->GetScrollBarCtrlExt(SB_VERT));
    EXPECT_EQ(&h, pWnd->GetScrollBarCtrlExt(SB_HORZ));
    pWnd->DestroyWindow();
    delete pWnd;
    tabbed.DestroyWindow();
}

TEST_F(TabPageHosts, PagesAreCountedOverEveryTab)
{
    struct Case
    {
        const char* name;
        std::vector<CSize> sizes;
        std::vector<int> perTab;
        int total;
    } cases[] = {
        {"one tab a page and a half wide", {{1500, 1000}}, {2}, 2},
        {"three tabs", {{1000, 1000}, {2000, 2000}, {1001, 999}}, {1, 4, 2}, 7},
        {"a tab without width adds nothing", {{0, 3000}, {1000, 1000}}, {0, 1}, 1},
        {"only empty tabs still print one page", {{0, 0}}, {0}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        view->SetOnlyModel(nullptr);
        tabs.ClearAll();
        tabs.Make(k.sizes);
        view->SetTabModel(tabs.Tab(0));
        EXPECT_EQ(k.total, view->CalcTotalPrintPages());
        EXPECT_EQ(k.total, tabs.GetTotalPrintPages());
        for (size_t i = 0; i < k.perTab.size(); i++)
            EXPECT_EQ(k.perTab[i], tabs.Tab(int(i))->GetTotalPrintPages());
    }
    view->SetOnlyModel(nullptr);
}

TEST_F(TabPageHosts, AManagerWithoutTabsPrintsOnePage)
{
    tabs.Make({{1000, 1000}});
    Bind(0);
    // A deleted tab lets go of the view; a page of the manager that it no
    // longer holds is bound instead.
    tabs.DeleteTab2(0);
    EXPECT_EQ(nullptr, view->GetTabModel());
    PrintTab loose;
    loose.SetDataManager(&tabs);
    loose.SetPrintPage(1000, 1000);
    view->SetTabModel(&loose);
    EXPECT_EQ(1, view->CalcTotalPrintPages());
    EXPECT_EQ(1, tabs.GetTotalPrintPages());
    view->SetOnlyModel(nullptr);
}

TEST_F(TabPageHosts, AJobPageIsFoundInItsTabWithItsNumberThere)
{
    tabs.Make({{1000, 1000}, {2000, 2000}, {1500, 1000}});
    Bind(1);
    ASSERT_EQ(7, view->CalcTotalPrintPages());
    struct Case
    {
        int page, tab, local;
    } cases[] = {{1, 0, 1}, {2, 1, 1}, {5, 1, 4}, {6, 2, 1}, {7, 2, 2}, {0, -1, 0}, {8, -1, 0}, {-3, -1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        int nLocal = 99;
        CFOTabPageModel* p = view->FindPageModel(k.page, nLocal);
        EXPECT_EQ(k.tab < 0 ? nullptr : tabs.Tab(k.tab), p);
        EXPECT_EQ(k.local, nLocal);
    }
}

TEST_F(TabPageHosts, APageOfATabLiesInTheBoundModelsPageGrid)
{
    tabs.Make({{2000, 2000}, {3000, 1000}});
    Bind(0);
    // The bound model's printed page is 1000 x 1000; the second tab's grid
    // has three columns.
    const CPoint o = view->GetVirtualOrigin();
    struct Case
    {
        int tab, local;
        CRect expected;
    } cases[] = {
        {0, 1, CRect(o.x, o.y, o.x + 1000, o.y + 1000)},
        {0, 4, CRect(o.x + 1000, o.y + 1000, o.x + 2000, o.y + 2000)},
        {1, 3, CRect(o.x + 2000, o.y, o.x + 3000, o.y + 1000)},
        {1, 0, CRect(0, 0, 1000, 1000)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.tab << " " << k.local);
        EXPECT_EQ(k.expected, view->GetCurrentSingleModelPrintPosition(tabs.Tab(k.tab), k.local));
    }
    EXPECT_EQ(CRect(0, 0, 200, 200), view->GetCurrentSingleModelPrintPosition(nullptr, 0));
    tabs.Tab(0)->SetPrintPage(0, 1000);
    EXPECT_EQ(CRect(0, 0, 0, 0), view->GetCurrentSingleModelPrintPosition(tabs.Tab(1), 1));
}

TEST_F(TabPageHosts, ADirectPrintCoversEveryTabAndRestartsHeaderNumbers)
{
    tabs.Make({{2000, 1000}, {1000, 1000}, {1000, 2000}});
    Bind(1);
    view->PrintDirect();
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5}), view->printed);
    EXPECT_EQ((std::vector<int>{1, 2}), tabs.Tab(0)->headerPages);
    EXPECT_EQ((std::vector<int>{1}), tabs.Tab(1)->headerPages);
    EXPECT_EQ((std::vector<int>{1, 2}), tabs.Tab(2)->headerPages);
    EXPECT_EQ(5u, spooler.pages.size());
    EXPECT_FALSE(view->GetPrinting());
}

TEST_F(TabPageHosts, EachJobPageShowsItsOwnTabsShapes)
{
    tabs.Make({{1000, 1000}, {1000, 1000}, {1000, 1000}});
    CFORectShape* pShape = AddCanvasRect(*tabs.Tab(1), 0, 0, 1000, 1000);
    pShape->SetBrushType(1);
    pShape->SetBkColor(RGB(0, 0, 255));
    Bind(0);
    view->PrintDirect();
    ASSERT_EQ(3u, spooler.pages.size());
    auto blue = [&](size_t page) {
        int n = 0;
        for (int y = 0; y < FakeSpooler::kHeight; y++)
            for (int x = 0; x < FakeSpooler::kWidth; x++)
                n += spooler.Pixel(page, x, y) == RGB(0, 0, 255);
        return n;
    };
    EXPECT_EQ(0, blue(0));
    EXPECT_GT(blue(1), 0);
    EXPECT_EQ(0, blue(2));
}

TEST_F(TabPageHosts, TheWindowPrintsEveryTabToo)
{
    tabs.Make({{2000, 1000}, {1000, 1000}});
    TabWnd* pWnd = new TabWnd;
    ASSERT_TRUE(pWnd->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 2));
    pWnd->SetTabModel(tabs.Tab(1));
    pWnd->PrintDirect();
    EXPECT_EQ(3u, spooler.pages.size());
    EXPECT_EQ((std::vector<int>{1, 2}), tabs.Tab(0)->headerPages);
    EXPECT_EQ((std::vector<int>{1}), tabs.Tab(1)->headerPages);
    // An open-ended job stops after its first page.
    CPrintInfo info;
    info.SetMaxPage(0xFFFF);
    info.m_nCurPage = 2;
    DibSurface surface;
    surface.dc.m_bPrinting = TRUE;
    pWnd->OnPrepareDC(&surface.dc, &info);
    EXPECT_FALSE(info.m_bContinuePrinting);
    pWnd->DestroyWindow();
    delete pWnd;
}

TEST_F(TabPageHosts, WithTheSwitchClearedTheCanvasPrintsOnlyItsOwnModel)
{
    tabs.Make({{2000, 1000}, {1000, 1000}, {1000, 2000}});
    Bind(0);
    view->EnableMultipagePrinting(0);
    EXPECT_EQ(0, view->AllowMultiPrinting());
    // The job still has every tab's pages; each prints the bound model's
    // page of that number, with the job's page number in its headers.
    view->PrintDirect();
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5}), view->printed);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), tabs.Tab(0)->headerPages);
    EXPECT_TRUE(tabs.Tab(1)->headerPages.empty());

    // Print preparation is the drawing view's: the bound model's own pages
    // up to the last one with a shape.
    AddCanvasRect(*tabs.Tab(0), 1100, 100, 1200, 200);
    for (int bMulti : {0, 1}) {
        SCOPED_TRACE(bMulti);
        view->EnableMultipagePrinting(bMulti);
        CPrintInfo info;
        info.m_bDirect = TRUE;
        view->OnPreparePrinting(&info);
        EXPECT_EQ(bMulti ? 5u : 2u, info.GetMaxPage());
        if (info.m_pPD && info.m_pPD->m_pd.hDC) {
            mvx::Spooler().DeleteDC(info.m_pPD->m_pd.hDC);
            info.m_pPD->m_pd.hDC = nullptr;
        }
    }
}

TEST_F(TabPageHosts, APrintedPageContextStartsAtThePagesCornerLessTheMargins)
{
    tabs.Make({{1000, 1000}, {2000, 1000}});
    Bind(0);
    view->CalcTotalPrintPages();
    const CPoint before = view->GetLogOrigin();
    DibSurface surface;
    surface.dc.m_bPrinting = TRUE;
    CPrintInfo info;
    // Page 1 is the first tab's; page 3 the second page of the second tab.
    struct Case
    {
        UINT page;
        int tab, local;
    } cases[] = {{1, 0, 1}, {3, 1, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        info.m_nCurPage = k.page;
        view->OnPrepareDC(&surface.dc, &info);
        const CRect rcPage = view->GetCurrentSingleModelPrintPosition(tabs.Tab(k.tab), k.local);
        const CRect rcMargin = view->GetPrinterMargin();
        POINT org = {};
        ::GetWindowOrgEx(surface.dc.m_hDC, &org);
        EXPECT_EQ(rcPage.left - rcMargin.left, org.x);
        EXPECT_EQ(rcPage.top - view->GetCanvasAxisDirection() * rcMargin.top, org.y);
        EXPECT_EQ(before, view->GetLogOrigin());
    }
}
