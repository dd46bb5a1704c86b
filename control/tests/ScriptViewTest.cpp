// The script view in a real window with a real model: its link settings,
// metafile output without the display aids and metafile input as a named
// shape, the tooltip relay, its hooks and its context menu.
#include "ViewTestSupport.h"

#include "control/CFOScriptView.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/special/CFOEMFShape.h"

#include <cstdio>

using namespace viewtest;

namespace {

// Notes what the picture drawing sees, and the menus instead of showing
// them.
class LogScriptView : public CFOScriptView
{
public:
    struct Seen
    {
        BOOL bPorts, bGrid, bBorder, bMargin;
    };
    std::vector<Seen> drawn;
    std::vector<CPoint> menus;
    void DoDrawShapesToImage(CDC* pDC) override
    {
        CFODataModel* m = GetCurrentModel();
        drawn.push_back({m->IsPortShow(), m->IsGrid(), m->IsBorderShow(), m->HasMargin()});
        CFOScriptView::DoDrawShapesToImage(pDC);
    }
    UINT TrackCanvasMenu(CMenu*, UINT, const CPoint& ptScreen, CWnd*) override
    {
        menus.push_back(ptScreen);
        return 0;
    }
};

// Numbers the captions it hands out.
class CaptionModel : public LogModel
{
public:
    int nCaptions = 0;
    CString GetUniqueCaption(UINT nType) override
    {
        CString s;
        s.Format("Type%u-%d", nType, ++nCaptions);
        return s;
    }
};

class ScriptView : public ::testing::Test
{
protected:
    ViewApp app;
    CaptionModel model;
    CWnd parent;
    LogScriptView* view = nullptr;

    void SetUp() override
    {
        StartLibrary();
        model.SetDesignMode(TRUE);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 100, 100, 420, 320, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        view = new LogScriptView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        view->SetFocusShape(nullptr);
        parent.DestroyWindow();
        PumpMessages();
    }
    CFORectShape* AddRect(long l, long t, long r, long b)
    {
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->Create(FOPRect(l, t, r, b));
        model.AddShape(p);
        p->Release();
        return p;
    }
    void ShowAids(BOOL b)
    {
        model.ShowPort(b);
        model.ShowGrid(b);
        model.SetBorderShow(b);
        model.ShowMargin(b);
    }
    static HENHMETAFILE SmallPicture()
    {
        RECT rc = {0, 0, 1000, 1000};
        HDC hdc = ::CreateEnhMetaFileA(nullptr, nullptr, &rc, nullptr);
        ::Rectangle(hdc, 0, 0, 20, 20);
        return ::CloseEnhMetaFile(hdc);
    }
};

} // namespace

TEST_F(ScriptView, NewLinksAreSimpleStraightLinksWithArrowOne)
{
    EXPECT_EQ(91, view->GetNewLinkType());
    EXPECT_EQ(1, view->GetNewLinkArrow());
    view->SetNewLinkTypeAndArrow(95, 3);
    EXPECT_EQ(95, view->GetNewLinkType());
    EXPECT_EQ(3, view->GetNewLinkArrow());
    EXPECT_EQ(0, view->GetShapeCache()->Count());

    // The link tool: the library's settings, but always the simple link.
    const int nType = gfxData.m_nCurrentLinkType;
    const int nArrow = gfxData.m_nLinkArrowKind;
    gfxData.m_nCurrentLinkType = 368;
    gfxData.m_nLinkArrowKind = 4;
    view->InitLinkShape();
    EXPECT_EQ(91, view->CurrentDrawType);
    EXPECT_EQ(4, view->LinkArrowKind);
    gfxData.m_nCurrentLinkType = nType;
    gfxData.m_nLinkArrowKind = nArrow;
}

TEST_F(ScriptView, AMetafileLeavesOutTheDisplayAidsAndGivesThemBack)
{
    AddRect(20, 20, 120, 80);
    for (BOOL bShown : {TRUE, FALSE}) {
        SCOPED_TRACE(bShown ? "shown" : "hidden");
        ShowAids(bShown);
        view->drawn.clear();
        model.changes.clear();
        HENHMETAFILE h = view->GenMetafile(nullptr);
        ASSERT_NE(nullptr, h);
        ENHMETAHEADER header = {};
        EXPECT_NE(0u, ::GetEnhMetaFileHeader(h, sizeof(header), &header));
        EXPECT_GT(header.nRecords, 2u);
        // The frame holds the drawing's whole area at its real size.
        HDC hScreen = ::GetDC(nullptr);
        const int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSX);
        ::ReleaseDC(nullptr, hScreen);
        const long nExpected = ::MulDiv(view->GetVirtualSize().cx, 2540, nDpi);
        const long nWidth = header.rclFrame.right - header.rclFrame.left;
        EXPECT_NEAR(double(nExpected), double(nWidth), nExpected * 0.02 + 30);
        ::DeleteEnhMetaFile(h);
        ASSERT_EQ(1u, view->drawn.size());
        const LogScriptView::Seen& s = view->drawn[0];
        EXPECT_FALSE(s.bPorts || s.bGrid || s.bBorder || s.bMargin);
        EXPECT_EQ(bShown, model.IsPortShow());
        EXPECT_EQ(bShown, model.IsGrid());
        EXPECT_EQ(bShown, model.IsBorderShow());
        EXPECT_EQ(bShown, model.HasMargin());
        // Grid and margin are reported as they go and come back.
        const int nGrid = int(std::count(model.changes.begin(), model.changes.end(), 2012));
        const int nMargin = int(std::count(model.changes.begin(), model.changes.end(), 2008));
        EXPECT_GE(nGrid, bShown ? 2 : 1);
        EXPECT_GE(nMargin, bShown ? 2 : 1);
    }
}

TEST_F(ScriptView, AMetafileCanGoToAFile)
{
    AddRect(20, 20, 120, 80);
    const char* pszPath = "script_view_picture.emf";
    ::DeleteFileA(pszPath);
    HENHMETAFILE h = view->GenMetafile(pszPath);
    ASSERT_NE(nullptr, h);
    ::DeleteEnhMetaFile(h);
    HENHMETAFILE hRead = ::GetEnhMetaFileA(pszPath);
    EXPECT_NE(nullptr, hRead);
    if (hRead)
        ::DeleteEnhMetaFile(hRead);
    ::DeleteFileA(pszPath);
}

TEST_F(ScriptView, ALoadedMetafileIsANamedShapeOfOneHundredSquare)
{
    const long nCount = model.GetShapes()->GetCount();
    EXPECT_EQ(nullptr, view->LoadMetafile(nullptr, 10, 10));
    EXPECT_EQ(nullptr, view->LoadMetafile(reinterpret_cast<HENHMETAFILE>(UINT_PTR(0x1234)), 10, 10));
    EXPECT_EQ(nCount, model.GetShapes()->GetCount());

    HENHMETAFILE hPicture = SmallPicture();
    const int n0 = model.UndoSteps();
    CFOEMFShape* a = view->LoadMetafile(hPicture, 30, 40);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(n0 + 1, model.UndoSteps());
    EXPECT_EQ(FOPRect(30, 40, 130, 140), a->GetSnapRect());
    EXPECT_GT(a->GetMetafile().GetSize(), 0);
    CFOEMFShape* b = view->LoadMetafile(hPicture, 200, 40);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(nCount + 2, model.GetShapes()->GetCount());
    EXPECT_EQ(CString("Type35-1"), a->GetObjectCaption());
    EXPECT_EQ(CString("Type35-2"), b->GetObjectCaption());
    EXPECT_FALSE(a->GetObjectName().IsEmpty());
    EXPECT_NE(a->GetObjectName(), b->GetObjectName());
    // The handle stays the caller's.
    EXPECT_NE(0u, ::GetEnhMetaFileBits(hPicture, 0, nullptr));
    ::DeleteEnhMetaFile(hPicture);
}

TEST_F(ScriptView, TheTooltipRelayAnswersTrueEitherWay)
{
    MSG msg = {};
    msg.hwnd = view->GetSafeHwnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(5, 5);
    const BOOL bTips = gfxData.m_bToolTip;
    for (BOOL b : {FALSE, TRUE}) {
        FOPEnableToolTip(b);
        EXPECT_TRUE(view->TipRelayEvent(&msg));
    }
    EXPECT_TRUE(view->TipRelayEvent(nullptr));
    FOPEnableToolTip(bTips);
}

TEST_F(ScriptView, DeletingWorksOnACopyOfTheList)
{
    CFORectShape* a = AddRect(10, 10, 50, 50);
    CFORectShape* b = AddRect(60, 10, 100, 50);
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(b);
    const int n0 = model.UndoSteps();
    view->DoDeleteAction(&list);
    EXPECT_EQ(0, model.GetShapes()->GetCount());
    EXPECT_EQ(n0 + 1, model.UndoSteps());
    EXPECT_EQ(2, list.GetCount());
}

TEST_F(ScriptView, RichTextEditingMakesTheShapeTheFocusAndTheSelection)
{
    CFORectShape* pOther = AddRect(10, 10, 50, 50);
    CFOPRichEditShape* pRich = new CFOPRichEditShape;
    pRich->AddRef();
    CRect rc(100, 100, 300, 200);
    pRich->Create(rc, view, "text");
    model.AddShape(pRich);
    pRich->Release();
    view->AddToSelection(pOther);
    view->StartRichTextShapeEdit(pRich);
    EXPECT_EQ(pRich, view->GetFocusShape());
    ASSERT_EQ(1, view->GetSelectShapes()->GetCount());
    EXPECT_EQ(pRich, view->GetSelectShapes()->GetHead());
    view->AddToSelection(pOther);
    view->StartRichTextShapeEdit(pRich);
    EXPECT_EQ(2, view->GetSelectShapes()->GetCount());
}

TEST_F(ScriptView, TheMenuKeyOpensTheMenuNearTheTopLeftAndAClosingClickGoesNowhere)
{
    view->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetSafeHwnd()), MAKELPARAM(-1, -1));
    ASSERT_EQ(1u, view->menus.size());
    POINT ptExpected = {1, 1};
    ::ClientToScreen(view->GetSafeHwnd(), &ptExpected);
    EXPECT_EQ(CPoint(ptExpected), view->menus[0]);
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, view->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));

    model.SetDesignMode(FALSE);
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetSafeHwnd()), MAKELPARAM(-1, -1));
    EXPECT_EQ(1u, view->menus.size());
}

TEST_F(ScriptView, MouseReleasesReachTheCanvas)
{
    CFORectShape* p = AddRect(40, 40, 140, 100);
    CPoint pt(60, 50);
    view->FOLPtoDP(&pt, 1);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(1, view->GetSelectShapes()->GetCount());
    EXPECT_EQ(p, view->GetSelectShapes()->GetHead());
}
