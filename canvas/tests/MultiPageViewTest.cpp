// The multi-page view: following the manager's current page through its
// hints (switching, adding, removing and moving pages), letting go of a
// manager that goes, and printing every page as sheets of the current
// page's print rectangle.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/tests/FakeSpooler.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOMultiPageView.h"
#include "model/FOModelHints.h"

namespace {

// A page whose print rectangle a test sets.
class SheetPage : public CFOMultiPageModel
{
public:
    void SetPrintPage(long w, long h) { m_rcPrintPosition = FOPRect(0, 0, w, h); }
};

class SheetManager : public CFOMultiPageModelManager
{
public:
    CFOMultiPageModel* AllocModel() const override { return new SheetPage; }
};

// Logs the sheets it prints and the hints it hears.
class LogView : public CFOMultiPageView
{
    DECLARE_DYNCREATE(LogView)
public:
    struct Printed
    {
        CFOMultiPageModel* page;
        int sheet;
        CRect rect;
    };
    std::vector<Printed> printed;
    std::vector<long> hints;
    int nListUpdates = 0;
    int nManagerChanges = 0;
    void DoPrintOnePage(CDC* pDC, CFOMultiPageModel* pPage, const int& nSheet, int& bPreview,
                        CPrintInfo* pInfo) override
    {
        printed.push_back({pPage, nSheet, GetCurrentSingleModelPrintPosition(pPage, nSheet)});
        CFOMultiPageView::DoPrintOnePage(pDC, pPage, nSheet, bPreview, pInfo);
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        hints.push_back(long(lHint));
        CFOMultiPageView::OnUpdate(pSender, lHint, pHint);
    }
    void DoUpdateModelListBox() override { ++nListUpdates; }
    void DoChangeModelMgr(CFOMultiPageModelManager*) override { ++nManagerChanges; }
};
IMPLEMENT_DYNCREATE(LogView, CFOMultiPageView)

class PrintApp : public CWinApp
{
public:
    PrintApp() : CWinApp("MultiPageViewTests") {}
    int DoMessageBox(LPCTSTR, UINT, UINT) override { return IDOK; }
};

class MultiPageView : public ::testing::Test
{
protected:
    FakeSpooler spooler;
    PrintApp app;
    SheetManager* manager = nullptr;
    CWnd parent;
    LogView* view = nullptr;

    void SetUp() override
    {
        manager = new SheetManager;
        manager->OnNewDocument();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 100, 100, 420, 320, nullptr, nullptr));
        view = new LogView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetMultiPageManager(manager);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        delete manager;
        EXPECT_EQ(0, spooler.LiveContexts());
    }
    SheetPage* Page(int i) { return static_cast<SheetPage*>(manager->GetModelList()->GetAt(i)); }
    // Pages of the given canvas sizes, all printed on sheets w x h.
    void MakePages(const std::vector<CSize>& sizes, long w, long h)
    {
        while (manager->GetModelCount() < int(sizes.size()))
            manager->AddNewModel(CString());
        for (size_t i = 0; i < sizes.size(); i++) {
            Page(int(i))->SetCanvasSize(sizes[i]);
            Page(int(i))->SetPrintPage(w, h);
        }
    }
};

} // namespace

TEST_F(MultiPageView, ShowsTheManagersCurrentPage)
{
    EXPECT_EQ(manager, view->GetMultiPageManager());
    EXPECT_TRUE(view->IsModelManagerValidate());
    EXPECT_EQ(1, view->nManagerChanges);
    EXPECT_EQ(manager->GetCurrentModel(), view->GetCurrentModel());
    // A null manager changes nothing.
    view->SetMultiPageManager(nullptr);
    EXPECT_EQ(manager, view->GetMultiPageManager());
    EXPECT_EQ(1, view->nManagerChanges);
}

TEST_F(MultiPageView, FollowsThePageThatBecomesCurrent)
{
    struct Step
    {
        const char* name;
        int expected;  // position of the page the view shows afterwards
    };
    manager->AddNewModel(CString());
    manager->AddNewModel(CString());
    ASSERT_EQ(3, manager->GetModelCount());
    EXPECT_EQ(Page(2), view->GetCurrentModel());
    const Step steps[] = {{"next wraps to the first", 0}, {"previous wraps to the last", 2}, {"first", 0},
                          {"last", 2}, {"by caption", 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        view->hints.clear();
        const std::string name = s.name;
        if (name == "next wraps to the first")
            manager->GotoNextModel();
        else if (name == "previous wraps to the last")
            manager->GotoPreModel();
        else if (name == "first")
            manager->GotoFirstModel();
        else if (name == "last")
            manager->GotoLastModel();
        else
            manager->ChangeModel(Page(1)->GetPageItemCaption());
        EXPECT_EQ(Page(s.expected), view->GetCurrentModel());
        EXPECT_EQ((std::vector<long>{0, FOP_HINT_RESET_VIEW}), view->hints);
    }
    // Every page tells the view through the manager when it changes.
    view->hints.clear();
    Page(1)->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_NE(view->hints.end(), std::find(view->hints.begin(), view->hints.end(), long(FOP_HINT_PAGE_CHANGED)));
    EXPECT_GT(view->nListUpdates, 0);
}

TEST_F(MultiPageView, FollowsAddedRemovedAndMovedPages)
{
    CFOMultiPageModel* pFirst = Page(0);
    CFOMultiPageModel* pAdded = manager->AddNewModel("Plan");
    EXPECT_EQ(pAdded, view->GetCurrentModel());
    CFOMultiPageModel* pAfter = manager->InsertAfter(pFirst, "Section");
    EXPECT_EQ(pAfter, view->GetCurrentModel());
    ASSERT_EQ(pAfter, Page(1));
    // A shape selected on one page is not selected once another is shown.
    AddCanvasRect(*pAfter, 10, 10, 50, 50);
    view->SelectAll();
    ASSERT_FALSE(view->GetSelectShapes()->IsEmpty());
    manager->GoToModel(pFirst);
    EXPECT_EQ(pFirst, view->GetCurrentModel());
    EXPECT_TRUE(view->GetSelectShapes()->IsEmpty());

    // Removing the current first page shows the next one.
    CFOMultiPageModel* pNext = manager->RemoveModel(pFirst);
    EXPECT_EQ(pAfter, pNext);
    EXPECT_EQ(pAfter, view->GetCurrentModel());
    pFirst->Remove();

    // Moving pages keeps the current one; going on follows the new order.
    manager->MovePage("Section", "Plan", FALSE);
    EXPECT_EQ(pAdded, Page(0));
    EXPECT_EQ(pAfter, view->GetCurrentModel());
    manager->GotoPreModel();
    EXPECT_EQ(pAdded, view->GetCurrentModel());
}

TEST_F(MultiPageView, LetsGoOfAManagerThatGoes)
{
    view->hints.clear();
    const int nUpdates = view->nListUpdates;
    delete manager;
    manager = nullptr;
    EXPECT_EQ(nullptr, view->GetMultiPageManager());
    EXPECT_EQ(nullptr, view->GetCurrentModel());
    EXPECT_FALSE(view->IsModelManagerValidate());
    EXPECT_EQ(std::vector<long>{FOP_HINT_PAGES_CLOSING}, view->hints);
    EXPECT_EQ(nUpdates + 1, view->nListUpdates);
    // Without a manager the view draws and prints nothing and says so.
    EXPECT_EQ(1, view->CalcTotalPrintPages());
    int nSheet = 5;
    EXPECT_EQ(nullptr, view->FindPageModel(1, nSheet));
    EXPECT_EQ(0, nSheet);
    view->UpdateWindow();
}

TEST_F(MultiPageView, AViewThatGoesIsNoLongerTold)
{
    // The manager goes after the window and the view have gone.
    parent.DestroyWindow();
    view = nullptr;
    manager->AddNewModel(CString());
    manager->GotoFirstModel();
}

TEST_F(MultiPageView, CountsTheSheetsOfEveryPage)
{
    struct Case
    {
        const char* name;
        std::vector<CSize> sizes;
        long w, h;
        std::vector<int> perPage;
        int total;
    } cases[] = {
        {"two and a half and one sheets wide", {{2500, 1000}, {1000, 1000}}, 1000, 1000, {3, 1}, 4},
        {"three by two", {{3000, 2000}, {500, 500}}, 1000, 1000, {6, 1}, 7},
        {"empty canvases", {{0, 0}, {0, 1000}}, 1000, 1000, {0, 0}, 1},
        {"a sheet without width", {{2500, 1000}, {1000, 1000}}, 0, 1000, {0, 0}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MakePages(k.sizes, k.w, k.h);
        EXPECT_EQ(k.total, view->CalcTotalPrintPages());
        EXPECT_EQ(k.total, manager->GetTotalPrintPages());
        for (size_t i = 0; i < k.perPage.size(); i++)
            EXPECT_EQ(k.perPage[i], Page(int(i))->GetTotalPrintPages()) << i;
    }
    // Sheets are numbered across the pages.
    MakePages({{2500, 1000}, {1000, 1000}}, 1000, 1000);
    view->CalcTotalPrintPages();
    struct Find
    {
        int sheet, page, inPage;
    } finds[] = {{1, 0, 1}, {3, 0, 3}, {4, 1, 1}, {5, -1, 0}, {0, -1, 0}};
    for (const Find& f : finds) {
        int nInPage = -7;
        CFOMultiPageModel* pPage = view->FindPageModel(f.sheet, nInPage);
        EXPECT_EQ(f.page < 0 ? nullptr : Page(f.page), pPage) << f.sheet;
        EXPECT_EQ(f.inPage, nInPage) << f.sheet;
    }
}

TEST_F(MultiPageView, PlacesEachSheetOnItsPage)
{
    MakePages({{3000, 2000}}, 1000, 800);
    view->SetVirtualOrigin(100, 50);
    view->SetVirtualSize(3000, 2000);
    struct Case
    {
        int axis, sheet;
        CRect expected;
    } cases[] = {
        {1, 1, {100, 50, 1100, 850}},
        {1, 5, {1100, 850, 2100, 1650}},  // row 1, column 1
        {1, 3, {2100, 50, 3100, 850}},
        {-1, 1, {100, 2050, 1100, 1250}},  // upward: from the top of the canvas
        {-1, 4, {100, 1250, 1100, 450}},
    };
    for (const Case& k : cases) {
        view->SetCanvasAxisDirection(k.axis);
        EXPECT_EQ(k.expected, view->GetCurrentSingleModelPrintPosition(Page(0), k.sheet)) << k.axis << " " << k.sheet;
    }
    view->SetCanvasAxisDirection(1);
    // Below the first sheet: the page's print rectangle.
    EXPECT_EQ(CRect(0, 0, 1000, 800), view->GetCurrentSingleModelPrintPosition(Page(0), 0));
    EXPECT_EQ(CRect(0, 0, 200, 200), view->GetCurrentSingleModelPrintPosition(nullptr, 0));
    Page(0)->SetPrintPage(0, 800);
    EXPECT_EQ(CRect(0, 0, 0, 0), view->GetCurrentSingleModelPrintPosition(Page(0), 1));
}

TEST_F(MultiPageView, PrintsEveryPageInOneJob)
{
    MakePages({{2500, 1000}, {1000, 1000}}, 1000, 1000);
    AddCanvasRect(*Page(0), 100, 100, 300, 300);
    AddCanvasRect(*Page(1), 100, 100, 300, 300);
    manager->GotoFirstModel();
    view->PrintDirect();
    ASSERT_EQ(4u, view->printed.size());
    const int expected[4][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Page(expected[i][0]), view->printed[i].page) << i;
        EXPECT_EQ(expected[i][1], view->printed[i].sheet) << i;
    }
    EXPECT_EQ(4u, spooler.pages.size());
    // Each page numbers its own sheets in the header and footer.
    EXPECT_EQ(3, Page(0)->GetCurrentPrintPages());
    EXPECT_EQ(1, Page(1)->GetCurrentPrintPages());
    EXPECT_FALSE(view->GetPrinting());
    // The shapes of both pages reached the paper: the first and the last
    // sheet have ink.
    for (size_t p : {size_t(0), size_t(3)}) {
        bool bInk = false;
        for (DWORD px : spooler.pages[p])
            bInk = bInk || (px & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_TRUE(bInk) << p;
    }
}

TEST_F(MultiPageView, WithoutPrintAllItPrintsTheCurrentPageAlone)
{
    MakePages({{2500, 1000}, {1000, 1000}}, 1000, 1000);
    AddCanvasRect(*Page(0), 100, 100, 300, 300);
    AddCanvasRect(*Page(0), 2100, 100, 2300, 300);
    AddCanvasRect(*Page(1), 100, 100, 300, 300);
    manager->GotoFirstModel();
    view->SetPrintAllPages(FALSE);
    view->PrintDirect();
    // The drawing view's own printing: the sheets of the current page.
    EXPECT_TRUE(view->printed.empty());
    EXPECT_EQ(3u, spooler.pages.size());
    EXPECT_EQ(3, Page(0)->GetTotalPrintPages());

    // Preparation of a printed sheet follows the mode too.
    view->SetPrintAllPages(TRUE);
    view->CalcTotalPrintPages();
    CPrintInfo info;
    info.m_nCurPage = 4;
    CClientDC dc(view);
    const CPoint ptOrigin = view->GetLogOrigin();
    view->OnPrepareDC(&dc, &info);
    EXPECT_EQ(ptOrigin, view->GetLogOrigin());
}
