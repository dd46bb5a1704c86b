// Toolbar resources (RT_TOOLBAR) of the test program: buttons and images
// of a toolbar, menu images of frames, dock bars and menu dialogs, and the
// bar's sizing inside a parent without docking.
#include "UiKitSupport.h"

#include "uikit/CFOPFrameWnd.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPMenuDialog.h"
#include "uikit/CFOPMenuTheme.h"
#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kToolBar = 31001;       // 32001, 32002, separator, 32003
const UINT kSameCommands = 31002;  // the same ids, other images
const UINT kDialog = 31010;

std::string Entries(const CFOPToolBar& bar)
{
    std::string s;
    for (int i = 0; i < bar.DoOtherMehod2(); ++i) {
        if (i)
            s += " ";
        s += (bar.GetButtonStyle(i) & TBBS_SEPARATOR) ? "|" : std::to_string(bar.GetItemID(i));
    }
    return s;
}

class ResourceTest : public ::testing::Test
{
protected:
    UiKitApp app;
    CWnd host;
    HINSTANCE saved = nullptr;
    void SetUp() override
    {
        StartLibrary();
        // The test program holds the resources; the module's own are
        // still found after it.
        saved = AfxGetResourceHandle();
        AfxSetResourceHandle(::GetModuleHandleA(nullptr));
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        PumpMessages();
        AfxSetResourceHandle(saved);
    }
};

TEST_F(ResourceTest, ToolBarTakesButtonsAndImagesFromItsResource)
{
    CFOPToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, FOPBS_FLATBORDER, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    ASSERT_TRUE(bar.LoadToolBar(kToolBar));
    EXPECT_EQ("32001 32002 | 32003", Entries(bar));
    EXPECT_EQ(kToolBar, bar.m_nLoadedResID);
    EXPECT_EQ(16, bar.GetImageItemWidth());
    EXPECT_EQ(15, bar.GetImageItemHeight());
    // Images are numbered over the commands only.
    EXPECT_EQ(0u, bar.GetBtnObject(0)->m_nImage);
    EXPECT_EQ(1u, bar.GetBtnObject(1)->m_nImage);
    EXPECT_EQ(2u, bar.GetBtnObject(3)->m_nImage);
    UINT pos = 99;
    ASSERT_NE(nullptr, bar.GetImageManager()->GetItem(32003, pos, FALSE));
    EXPECT_EQ(2u, pos);
    // Every command has its image in the shared store.
    for (UINT id : {32001u, 32002u, 32003u}) {
        CFOPImage* image = FOPMenuImageStore().FindImage(id);
        ASSERT_NE(nullptr, image) << id;
        EXPECT_NE(nullptr, image->m_pImageList);
    }
    EXPECT_EQ(3, FOPMenuImageStore().FindImage(32001)->m_pImageList->GetImageCount());
    // Loading again replaces the buttons and still works.
    EXPECT_TRUE(bar.LoadToolBar(kToolBar));
    EXPECT_EQ(4, bar.DoOtherMehod2());
    EXPECT_FALSE(bar.LoadToolBar(31999));
    bar.DestroyWindow();
}

TEST_F(ResourceTest, DockedToolBarTakesItsCommittedSizeInTheFrame)
{
    // As the control's main frame makes its bars.
    auto* frame = new CFOPFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420)));
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
    {
        CFOPToolBar bar;
        ASSERT_TRUE(bar.CreateEx(frame, 0xC0, 0x50002804, 0xE800));
        ASSERT_TRUE(bar.LoadToolBar(kToolBar));
        bar.EnableDocking(0xF000);
        frame->EnableDocking(0xF000, 0);
        frame->DockControlBar(&bar);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();

        CRect window;
        bar.GetWindowRect(&window);
        EXPECT_EQ(S(bar.m_sizeHorzDock), S(window.Size()));
        EXPECT_FALSE(bar.m_bRecalcHorz);
        // One row after the grip, entries side by side.
        const CFOPToolBarButton* first = bar.GetBtnObject(0);
        EXPECT_GE(first->m_nStartX, bar.m_gripButton.GetWidth());
        for (int i = 1; i < bar.DoOtherMehod2(); ++i) {
            const CFOPToolBarButton* prev = bar.GetBtnObject(i - 1);
            EXPECT_EQ(prev->m_nStartX + prev->m_nWidth, bar.GetBtnObject(i)->m_nStartX) << i;
            EXPECT_EQ(first->m_nStartY, bar.GetBtnObject(i)->m_nStartY) << i;
            EXPECT_FALSE(prev->m_nStyle & TBBS_WRAPPED) << i;
        }
        // The view starts below the bar's row.
        CRect pane;
        view.GetWindowRect(&pane);
        EXPECT_GE(pane.top, window.bottom);
        // The buttons are found where they were placed.
        const CFOPToolBarButton* last = bar.GetBtnObject(3);
        EXPECT_EQ(3, bar.ItemFromPoint(CPoint(last->m_nStartX + 2, last->m_nStartY + 2)));
    }
    frame->DestroyWindow();
    PumpMessages();
}

TEST_F(ResourceTest, ResourceIdsAreReadWithOrWithoutSeparators)
{
    UINT* ids = nullptr;
    UINT count = 0;
    int cx = 0, cy = 0;
    ASSERT_TRUE(CFOPItemImageManager::InsertToolBarResData(MAKEINTRESOURCE(kToolBar), ids, count, cx, cy, TRUE));
    EXPECT_EQ(4u, count);
    EXPECT_EQ(0u, ids[2]);
    EXPECT_EQ(16, cx);
    EXPECT_EQ(15, cy);
    delete[] ids;
    ASSERT_TRUE(CFOPItemImageManager::InsertToolBarResData(MAKEINTRESOURCE(kToolBar), ids, count, cx, cy, FALSE));
    EXPECT_EQ(3u, count);
    EXPECT_EQ(32003u, ids[2]);
    delete[] ids;
}

TEST_F(ResourceTest, StoreLoadsAResourceOnceAndTakesDisabledImagesFromASecond)
{
    FOPMenuImageStore().LoadToolBarImages(MAKEINTRESOURCE(kToolBar), kToolBar, FALSE, FALSE);
    EXPECT_TRUE(FOPMenuImageStore().IsLoaded(kToolBar));
    EXPECT_FALSE(FOPMenuImageStore().LoadToolBarImages(MAKEINTRESOURCE(kToolBar), kToolBar, FALSE, FALSE));
    CFOPImage* image = FOPMenuImageStore().FindImage(32002);
    ASSERT_NE(nullptr, image);
    CImageList* normal = image->m_pImageList;
    CFOPMenuTheme theme;
    theme.InsertToolBarRes(kSameCommands, FALSE);
    EXPECT_TRUE(FOPMenuImageStore().IsLoaded(kSameCommands));
    EXPECT_EQ(normal, image->m_pImageList);
    ASSERT_NE(nullptr, image->m_pDisabledImageList);
    EXPECT_NE(normal, image->m_pDisabledImageList);
    EXPECT_EQ(1, image->m_nDisabledImage);
    EXPECT_FALSE(theme.InsertToolBarRes(31999, TRUE));
}

TEST_F(ResourceTest, FrameTakesMenuImagesOnlyWithMenuImagesOn)
{
    auto* plain = new CFOPFrameWnd;
    ASSERT_TRUE(plain->Create(nullptr, "plain"));
    EXPECT_FALSE(plain->SetMenuImageRes(kToolBar));
    plain->DestroyWindow();

    auto* frame = new CFOPFrameWnd;
    frame->ShowMenuImage();
    ASSERT_TRUE(frame->Create(nullptr, "images"));
    // The shared store may have the resource already; a missing one fails.
    frame->SetMenuImageRes(kToolBar);
    EXPECT_TRUE(FOPMenuImageStore().IsLoaded(kToolBar));
    EXPECT_FALSE(frame->SetMenuImageRes(31999));
    frame->DestroyWindow();
    PumpMessages();
}

TEST_F(ResourceTest, MenuDialogHasItsThemeWhileItLives)
{
    CFOPMenuDialog dialog(kDialog, &host);
    EXPECT_EQ(kDialog, dialog.m_nTemplateID);
    EXPECT_FALSE(dialog.SetMenuImageRes(kToolBar));
    ASSERT_TRUE(dialog.Create(kDialog, &host));
    ASSERT_NE(nullptr, dialog.GetMenuTheme());
    EXPECT_EQ(dialog.m_hWnd, dialog.GetMenuTheme()->GetHookedWnd());
    EXPECT_FALSE(dialog.SetMenuImageRes(31999));
    dialog.SetMenuImageRes(kToolBar);
    EXPECT_TRUE(FOPMenuImageStore().IsLoaded(kToolBar));
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.GetMenuTheme());
    EXPECT_FALSE(dialog.SetMenuImageRes(kToolBar));
    CObject* made = RUNTIME_CLASS(CFOPMenuDialog)->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDialog)));
    delete made;
}

TEST_F(ResourceTest, BarWithoutDockContextSpansItsParent)
{
    struct Case {
        DWORD align;
        const char* size;
    } cases[] = {{CBRS_ALIGN_TOP, "300 x 40"}, {CBRS_ALIGN_LEFT, "40 x 200"}, {CBRS_ALIGN_BOTTOM, "300 x 40"},
                 {CBRS_ALIGN_RIGHT, "40 x 200"}};
    for (const auto& c : cases) {
        CFOPToolBar bar;
        ASSERT_TRUE(bar.CreateEx(&host, 0, WS_CHILD | WS_VISIBLE | c.align, 0xE800));
        bar.MoveWindow(0, 0, 40, 40);
        AFX_SIZEPARENTPARAMS layout = {};
        layout.rect = CRect(0, 0, 300, 200);
        bar.SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
        CRect r;
        bar.GetWindowRect(&r);
        EXPECT_EQ(c.size, S(r.Size())) << c.align;
        // A docking bar keeps its own size.
        bar.EnableDocking(CBRS_ALIGN_ANY);
        bar.MoveWindow(0, 0, 40, 40);
        bar.SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
        bar.GetWindowRect(&r);
        EXPECT_EQ("40 x 40", S(r.Size())) << c.align;
        bar.DestroyWindow();
    }
}

TEST_F(ResourceTest, ImageListAndBitmapAreAskedOfTheWindow)
{
    CFOPToolBar bar;
    EXPECT_EQ(nullptr, bar.GetImageList());
    EXPECT_EQ(0, bar.GetBitmap(0));
    ASSERT_TRUE(bar.CreateEx(&host, 0, WS_CHILD | CBRS_TOP, 0xE800));
    // The bar's own window class answers neither message.
    EXPECT_EQ(nullptr, bar.GetImageList());
    EXPECT_EQ(0, bar.GetBitmap(1));
    bar.DestroyWindow();
}

TEST_F(ResourceTest, StyleChangesAndDelayedShowPassThrough)
{
    CFOPToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    bar.DelayShow(FALSE);
    EXPECT_TRUE(bar.m_nStateFlags & CControlBar::delayHide);
    bar.DelayShow(TRUE);
    EXPECT_FALSE(bar.m_nStateFlags & (CControlBar::delayHide | CControlBar::delayShow));
    bar.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC);
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC), bar.GetBarStyle());
    bar.DestroyWindow();
}

} // namespace
