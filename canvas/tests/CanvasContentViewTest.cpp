// The page content view: the grid of page items, selecting by mouse and
// arrow keys, the page commands, the thumbnail cache, the manager's
// notifications and the page menu.
#include "CanvasHostSupport.h"
#include "canvas/CFOContentView.h"
#include "framework/CGdiObject.h"
#include "framework/CMenu.h"
#include "framework/CWinApp.h"
#include "geometry/FOPPoint.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOPBitmapCache.h"
#include "model/FOModelHints.h"
#include "render/CFOBitmap.h"
#include "tests/DibSurface.h"
#include "ui/dialogs/CFORenameDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class LogContentView : public CFOContentView
{
public:
    std::vector<CFOMultiPageModel*> changed;
    std::vector<CPoint> menus;
    std::vector<UINT> menuIds;
    std::function<INT_PTR(CFORenameDlg*)> answerRename;
    void DoPageChanged(CFOMultiPageModel* pPage) override { changed.push_back(pPage); }
    INT_PTR DoModalRenameDialog(CFORenameDlg* pDlg) override { return answerRename ? answerRename(pDlg) : IDCANCEL; }
    void TrackContextMenu(CMenu* pPopup, const CPoint& ptScreen, CWnd*) override
    {
        menus.push_back(ptScreen);
        menuIds.clear();
        for (int i = 0; i < int(pPopup->GetMenuItemCount()); i++)
            menuIds.push_back(pPopup->GetMenuItemID(i));
    }
};

class ContentApp : public CWinApp
{
public:
    ContentApp() : CWinApp("ContentViewTests") {}
};

class ContentView : public ::testing::Test
{
protected:
    ContentApp app;
    CFOMultiPageModelManager* manager = new CFOMultiPageModelManager;
    CWnd parent;
    LogContentView* view = nullptr;

    // A view whose client area is cx wide, items 100 x 50 with a space of 5.
    void Make(int nPages, int cx, int nSpace = 5)
    {
        for (int i = 0; i < nPages; i++)
            manager->AddNewModel(CString());
        for (int i = 0; i < nPages; i++)
            Page(i)->SetPageItemSelected(FALSE);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "pages", WS_POPUP | WS_VISIBLE, 100, 100, cx + 40, 900, nullptr,
                                    nullptr));
        view = new LogContentView;
        view->SetItemSize(CSize(100, 50));
        view->SetItemSpace(nSpace);
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, 860), &parent, 1));
        view->SetMultiPageManager(manager);
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        delete manager;
    }
    CFOMultiPageModel* Page(int i) const { return dynamic_cast<CFOMultiPageModel*>(manager->GetModelList()->GetAt(i)); }
    int Selected() const
    {
        int n = -1;
        for (int i = 0; i < manager->GetModelCount(); i++)
            if (Page(i)->IsPageItemSelectd()) {
                EXPECT_EQ(-1, n) << "more than one page selected";
                n = i;
            }
        return n;
    }
    void Select(int i)
    {
        for (int k = 0; k < manager->GetModelCount(); k++)
            Page(k)->SetPageItemSelected(k == i);
    }
    CPoint ClientCentre(int i)
    {
        CRect rc = Page(i)->GetPageItemPosition();
        view->DocToClient(rc);
        return rc.CenterPoint();
    }
};

// An 8 x 8 device-independent bitmap.
void MakeSmallBitmap(CFOBitmap& dib)
{
    DibSurface surface;
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&surface.dc, 8, 8);
    dib.MakeNewBitmap(&surface.dc, &bmp);
}

} // namespace

TEST(ContentViewLife, MadeByRuntimeClassWithItsDefaults)
{
    CFOContentView* pView = dynamic_cast<CFOContentView*>(RUNTIME_CLASS(CFOContentView)->CreateObject());
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(nullptr, pView->GetMultiPageManager());
    EXPECT_EQ(nullptr, pView->GetModelList());
    EXPECT_EQ(1, pView->GetColumns());
    EXPECT_EQ(5, pView->GetItemSpace());
    EXPECT_EQ(COLORREF(0xF2FEFF), pView->GetBkColor());
    EXPECT_EQ(400, pView->GetWeight());
    EXPECT_EQ(0, pView->GetPointSize());
    EXPECT_EQ(COLORREF(0), pView->GetTextColor());
    EXPECT_FALSE(pView->HasFocus());
    EXPECT_EQ(nullptr, pView->GetBitmapCache());
    // Without a manager nothing changes.
    pView->SetMultiPageManager(nullptr);
    EXPECT_EQ(nullptr, pView->GetMultiPageManager());
    delete pView;
}

TEST(ContentViewFonts, SettersKeepTheirRanges)
{
    CFOContentView v;
    v.SetWeight(700);
    v.SetWeight(1001);
    v.SetWeight(-1);
    EXPECT_EQ(700, v.GetWeight());
    v.SetPointSize(12, nullptr);
    v.SetPointSize(1, nullptr);
    EXPECT_EQ(12, v.GetPointSize());
    EXPECT_EQ(v.GetLogPoint(12, nullptr), v.GetHeight());
    const CString face = v.GetFaceName();
    v.SetFaceName(nullptr);
    EXPECT_EQ(face, v.GetFaceName());
    v.SetFaceName("Arial");
    EXPECT_EQ(CString("Arial"), v.GetFaceName());
    DibSurface surface;
    EXPECT_NE(nullptr, v.GetFont(&surface.dc));
    // A setter frees the font made before it.
    v.SetItalic(TRUE);
    EXPECT_TRUE(v.GetItalic());
    EXPECT_NE(nullptr, v.GetFont(&surface.dc));
}

TEST_F(ContentView, AnotherManagerTakesThePlaceOfTheFirst)
{
    Make(2, 400);
    CFOMultiPageModelManager other;
    other.AddNewModel("a");
    other.AddNewModel("b");
    other.AddNewModel("c");
    view->SetMultiPageManager(&other);
    EXPECT_EQ(&other, view->GetMultiPageManager());
    EXPECT_EQ(other.GetModelList(), view->GetModelList());
    EXPECT_NE(CRect(0, 0, 0, 0), dynamic_cast<CFOMultiPageModel*>(other.GetModelList()->GetAt(2))->GetPageItemPosition());
    // The first manager's pages no longer reach the view.
    CFOBitmap bmp;
    MakeSmallBitmap(bmp);
    view->AddToCache(dynamic_cast<CFOMultiPageModel*>(other.GetModelList()->GetAt(0)), bmp);
    Select(0);
    Page(0)->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_EQ(1, view->GetBitmapCache()->GetCount());
    view->SetMultiPageManager(manager);
}

TEST_F(ContentView, TheGridIsCentredInTheClientArea)
{
    struct Case
    {
        const char* name;
        int cx, space, cols, start;
    } cases[] = {
        {"three columns", 400, 5, 3, 42},
        {"narrower than an item", 60, 5, 1, 0},
        {"narrower with a wider space", 60, 10, 1, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        manager = new CFOMultiPageModelManager;
        Make(4, k.cx, k.space);
        EXPECT_EQ(k.start, view->GetStartPos());
        EXPECT_EQ(k.cols, view->GetColumns());
        const CRect rc0 = Page(0)->GetPageItemPosition();
        EXPECT_EQ(k.start, rc0.left);
        EXPECT_EQ(100, rc0.Width());
        EXPECT_EQ(k.space + 5, rc0.top);
        // The second page is beside the first or below it.
        const CRect rc1 = Page(1)->GetPageItemPosition();
        if (k.cols > 1)
            EXPECT_EQ(CPoint(k.start + 100 + k.space, rc0.top), rc1.TopLeft());
        else
            EXPECT_EQ(CPoint(k.start, rc0.bottom), rc1.TopLeft());
        EXPECT_EQ(2, view->GetRowOfPage(k.cols + 1));
    }
}

TEST_F(ContentView, RowsColumnsAndTheNearestPage)
{
    Make(7, 400);
    ASSERT_EQ(3, view->GetColumns());
    struct Case
    {
        int page, row, col;
    } cases[] = {{1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {7, 3, 1}};
    for (const Case& k : cases) {
        EXPECT_EQ(k.row, view->GetRowOfPage(k.page)) << k.page;
        EXPECT_EQ(k.col, view->GetColOfPage(k.page)) << k.page;
    }
    const CRect rc4 = Page(4)->GetPageItemPosition();
    EXPECT_EQ(Page(4), view->GetNearestPage(FOPPoint(rc4.CenterPoint().x + 3, rc4.CenterPoint().y - 2)));
    EXPECT_EQ(Page(0), view->GetNearestPage(FOPPoint(-500, -500)));
    EXPECT_EQ(Page(4), view->HitTest(rc4.TopLeft()));
    EXPECT_EQ(nullptr, view->HitTest(CPoint(-10, -10)));
    EXPECT_EQ(-1, Selected());
    EXPECT_EQ(Page(4), view->Hited(rc4.TopLeft()));
    EXPECT_EQ(4, Selected());
}

TEST_F(ContentView, ArrowKeysMoveTheSelectionAndWrap)
{
    // Seven pages in three columns: rows 0 1 2 / 3 4 5 / 6.
    Make(7, 400);
    ASSERT_EQ(3, view->GetColumns());
    struct Case
    {
        const char* name;
        int from;
        UINT key;
        int to;
    } cases[] = {
        {"left", 4, VK_LEFT, 3},
        {"left at a row's start", 3, VK_LEFT, 2},
        {"left on the first item", 0, VK_LEFT, 0},
        {"right", 0, VK_RIGHT, 1},
        {"right at a row's end", 2, VK_RIGHT, 3},
        {"right past the last page", 6, VK_RIGHT, 6},
        {"up", 4, VK_UP, 1},
        {"up from the first row", 0, VK_UP, 6},
        {"up into the short row's gap", 1, VK_UP, 6},
        {"down", 1, VK_DOWN, 4},
        {"down into the short row's gap", 5, VK_DOWN, 6},
        {"down from the last row", 6, VK_DOWN, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Select(k.from);
        view->SendMessage(WM_KEYDOWN, k.key, 0);
        EXPECT_EQ(k.to, Selected());
        EXPECT_EQ(Page(k.to), manager->GetCurrentModel());
    }
    // Other keys leave the selection.
    Select(2);
    view->SendMessage(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(2, Selected());
}

TEST_F(ContentView, RightOnTheLastItemOfAFullLastRowSelectsTheFirst)
{
    Make(6, 400);
    Select(5);
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(0, Selected());
    Select(1);
    view->SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(4, Selected());
}

TEST_F(ContentView, AClickSelectsThePageAndMakesItCurrent)
{
    Make(4, 400);
    for (UINT msg : {UINT(WM_LBUTTONDOWN), UINT(WM_RBUTTONDOWN)}) {
        SCOPED_TRACE(msg);
        view->changed.clear();
        Select(0);
        CFOBitmap bmp;
        MakeSmallBitmap(bmp);
        view->AddToCache(Page(0), bmp);
        view->AddToCache(Page(2), bmp);
        ASSERT_NE(nullptr, view->GetFromCache(Page(0)));
        const CPoint pt = ClientCentre(2);
        view->SendMessage(msg, 0, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(2, Selected());
        EXPECT_EQ(Page(2), manager->GetCurrentModel());
        EXPECT_EQ(std::vector<CFOMultiPageModel*>{Page(2)}, view->changed);
        // The page that was selected loses its thumbnail, the new one keeps
        // its own.
        EXPECT_EQ(nullptr, view->GetFromCache(Page(0)));
        EXPECT_NE(nullptr, view->GetFromCache(Page(2)));
    }
    // A click between the items changes nothing.
    view->changed.clear();
    view->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(2, Selected());
    EXPECT_TRUE(view->changed.empty());
}

TEST_F(ContentView, SelectingByIdLeavesTheCurrentPage)
{
    Make(3, 400);
    manager->ChangeModel(Page(0)->GetPageItemNumber());
    Select(0);
    view->SelectedPage(Page(1)->GetPageItemNumber());
    EXPECT_EQ(1, Selected());
    EXPECT_EQ(Page(0), manager->GetCurrentModel());
    view->SelectedPage(-5);
    EXPECT_EQ(1, Selected());
}

TEST_F(ContentView, AddingAPageInsertsItAfterTheSelectedOne)
{
    Make(3, 400);
    Select(0);
    view->SendMessage(WM_COMMAND, 41067, 0);
    ASSERT_EQ(4, manager->GetModelCount());
    EXPECT_EQ(1, Selected());
    EXPECT_FALSE(Page(1)->GetPageItemCaption().IsEmpty());
    // Without a selection the page goes at the end.
    Select(-1);
    view->SendMessage(WM_COMMAND, 41067, 0);
    ASSERT_EQ(5, manager->GetModelCount());
    EXPECT_EQ(4, Selected());
    EXPECT_NE(CRect(0, 0, 0, 0), Page(4)->GetPageItemPosition());
}

TEST_F(ContentView, RemovingThePageSelectsItsNeighbour)
{
    Make(3, 400);
    Select(0);
    CFOMultiPageModel* pSecond = Page(1);
    view->SendMessage(WM_COMMAND, 41068, 0);
    ASSERT_EQ(2, manager->GetModelCount());
    EXPECT_EQ(pSecond, Page(0));
    EXPECT_EQ(0, Selected());
    Select(1);
    view->SendMessage(WM_COMMAND, 41068, 0);
    ASSERT_EQ(1, manager->GetModelCount());
    EXPECT_EQ(0, Selected());
    // The only page stays, without its selection marks.
    view->SendMessage(WM_COMMAND, 41068, 0);
    ASSERT_EQ(1, manager->GetModelCount());
    EXPECT_EQ(-1, Selected());
    // Nothing selected: nothing to remove.
    view->SendMessage(WM_COMMAND, 41068, 0);
    EXPECT_EQ(1, manager->GetModelCount());
}

TEST_F(ContentView, TheCaptionCommandRenamesTheCurrentPage)
{
    Make(2, 400);
    manager->ChangeModel(Page(1)->GetPageItemNumber());
    manager->SetModifiedFlag(FALSE);
    CString shown;
    view->answerRename = [&](CFORenameDlg* pDlg) {
        shown = pDlg->m_strName;
        pDlg->m_strName = "Renamed";
        return INT_PTR(IDCANCEL);
    };
    const CString before = Page(1)->GetPageItemCaption();
    view->SendMessage(WM_COMMAND, 41069, 0);
    EXPECT_EQ(before, shown);
    EXPECT_EQ(before, Page(1)->GetPageItemCaption());
    EXPECT_FALSE(manager->IsModified());

    view->answerRename = [](CFORenameDlg* pDlg) {
        pDlg->m_strName = "Renamed";
        return INT_PTR(IDOK);
    };
    view->SendMessage(WM_COMMAND, 41069, 0);
    EXPECT_EQ(CString("Renamed"), Page(1)->GetPageItemCaption());
    EXPECT_TRUE(manager->IsModified());
}

TEST_F(ContentView, PaintingCachesThumbnailsAndAPageChangeDropsTheSelectedOne)
{
    Make(3, 400);
    Select(1);
    PaintSurface surface(400, 200);
    view->OnPrepareDC(&surface.dc, nullptr);
    view->DoDraw(&surface.dc);
    // The gap left of the grid stays white; the items are drawn.
    EXPECT_EQ(RGB(255, 255, 255), surface.At(5, 100));
    EXPECT_GT(surface.Count(RGB(0, 0, 0), CRect(0, 0, 400, 200)), 0);
    ASSERT_NE(nullptr, view->GetBitmapCache());
    EXPECT_EQ(3, view->GetBitmapCache()->GetCount());
    EXPECT_NE(nullptr, view->GetFromCache(Page(0)));

    // A change of any page's content reaches the view through the manager.
    Page(0)->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_EQ(nullptr, view->GetFromCache(Page(1)));
    EXPECT_NE(nullptr, view->GetFromCache(Page(0)));
    EXPECT_NE(nullptr, view->GetFromCache(Page(2)));
    view->UpdateAllPages();
    EXPECT_EQ(nullptr, view->GetBitmapCache());
}

TEST_F(ContentView, WithoutItsManagerTheViewShowsNoItems)
{
    Make(3, 400);
    delete manager;
    manager = nullptr;
    EXPECT_EQ(nullptr, view->GetMultiPageManager());
    EXPECT_EQ(nullptr, view->GetModelList());
    EXPECT_EQ(nullptr, view->GetSelected());
    view->SendMessage(WM_COMMAND, 41067, 0);
    view->SendMessage(WM_COMMAND, 41068, 0);
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    DibSurface surface;
    view->DoDraw(&surface.dc);
    EXPECT_EQ(nullptr, view->GetBitmapCache());
}

TEST_F(ContentView, ThePageMenuShowsAtTheKeyboardPointOrTheClick)
{
    Make(2, 400);
    CMenu* pPopup = view->CreateContextMenu();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(4, int(pPopup->GetMenuItemCount()));
    struct Prompt
    {
        UINT id;
        const char* text;
    } prompts[] = {{41067, "Add a new page\nAdd new page"},
                   {41068, "Remove a page\nRemove Page"},
                   {41069, "Edit the caption of page\nPage Caption"}};
    for (const Prompt& k : prompts) {
        CString text;
        EXPECT_TRUE(text.LoadString(k.id));
        EXPECT_EQ(CString(k.text), text);
    }

    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetSafeHwnd()), MAKELPARAM(-1, -1));
    CPoint pt(1, 1);
    view->ClientToScreen(&pt);
    ASSERT_EQ(1u, view->menus.size());
    EXPECT_EQ(pt, view->menus[0]);
    EXPECT_EQ((std::vector<UINT>{41067, 41068, 0, 41069}), view->menuIds);

    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 30));
    pt = CPoint(20, 30);
    view->ClientToScreen(&pt);
    ASSERT_EQ(2u, view->menus.size());
    EXPECT_EQ(pt, view->menus[1]);
}

TEST_F(ContentView, TheFocusFlagFollowsTheKeyboardFocus)
{
    Make(2, 400);
    Select(0);
    view->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(view->HasFocus());
    // Focus going to a child of the view keeps the flag.
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, view->GetSafeHwnd(), nullptr));
    view->SendMessage(WM_KILLFOCUS, WPARAM(child.GetSafeHwnd()), 0);
    EXPECT_TRUE(view->HasFocus());
    view->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(view->HasFocus());
    child.DestroyWindow();
}

TEST_F(ContentView, TheWheelScrollsTheGrid)
{
    Make(80, 400);
    ASSERT_GT(view->GetScrollLimit(SB_VERT), 100);
    EXPECT_EQ(0, view->GetScrollPos(SB_VERT));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    EXPECT_GT(view->GetScrollPos(SB_VERT), 0);
    const int p = view->GetScrollPos(SB_VERT);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_LT(view->GetScrollPos(SB_VERT), p);
}

TEST_F(ContentView, ASelectedPageBelowTheBandIsScrolledIntoView)
{
    Make(80, 400);
    Select(60);
    view->EnsureVisible(Page(60));
    const int p = view->GetScrollPos(SB_VERT);
    EXPECT_GT(p, 0);
    CRect rc = Page(60)->GetPageItemPosition();
    view->DocToClient(rc);
    CRect rcClient;
    view->GetClientRect(&rcClient);
    EXPECT_GE(rc.top, rcClient.top);
    EXPECT_LE(rc.top, rcClient.bottom);
}
