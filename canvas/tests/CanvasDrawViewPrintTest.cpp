// Printing of the drawing view: the direct print to the default printer
// (pages, range, failures), the context of a printed page, the end of a job
// in a page-fitted view and the preview start with the library's bar.
#include "CanvasTestSupport.h"
#include "canvas/CFODrawView.h"
#include "canvas/CFOPPreviewDialogBar.h"
#include "canvas/CFOPreviewView.h"
#include "framework/CDC.h"
#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CPreviewView.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/tests/FakeSpooler.h"
#include "framework/CDialogBar.h"
#include "resources/CanvasPrintRes.h"
#include "resources/FrameworkRes.h"
#include "tests/DibSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Logs the pages it prints and the places it moves to.
class PrintLogView : public CFODrawView
{
    DECLARE_DYNCREATE(PrintLogView)
public:
    std::vector<UINT> printed;
    std::vector<CRect> drawRects;
    std::vector<CPoint> moves;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        drawRects.push_back(pInfo->m_rectDraw);
        CFODrawView::OnPrint(pDC, pInfo);
    }
    void DoMoveView(CPoint pt) override
    {
        moves.push_back(pt);
        CFODrawView::DoMoveView(pt);
    }
};
IMPLEMENT_DYNCREATE(PrintLogView, CFODrawView)

class PrintApp : public CWinApp
{
public:
    PrintApp() : CWinApp("DrawViewPrintTests") {}
    std::vector<std::string> boxes;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        boxes.push_back(lpszPrompt);
        return IDOK;
    }
};

class DrawViewPrint : public ::testing::Test
{
protected:
    FakeSpooler spooler;
    PrintApp app;
    PagedModel model;
    CWnd parent;
    PrintLogView* view = nullptr;

    void SetUp() override
    {
        model.SetCanvasSize(CSize(1500, 1000));
        model.SetPrintPage(1000, 1000);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 100, 100, 420, 320, nullptr, nullptr));
        view = new PrintLogView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        EXPECT_EQ(0, spooler.LiveContexts());
    }
    // The spooler's document and page calls, without the rest.
    std::vector<std::string> JobCalls() const
    {
        std::vector<std::string> v;
        for (const std::string& c : spooler.calls)
            if (c.rfind("StartDoc", 0) == 0 || c == "StartPage" || c == "EndPage" || c == "EndDoc" ||
                c == "AbortDoc")
                v.push_back(c.rfind("StartDoc", 0) == 0 ? "StartDoc" : c);
        return v;
    }
    static std::vector<std::string> Job(int nPages, const char* end = "EndDoc")
    {
        std::vector<std::string> v{"StartDoc"};
        for (int i = 0; i < nPages; i++) {
            v.push_back("StartPage");
            v.push_back("EndPage");
        }
        v.push_back(end);
        return v;
    }
};

} // namespace

TEST_F(DrawViewPrint, DirectPrintCountsThePagesItPrints)
{
    struct Case
    {
        const char* name;
        CSize canvas, page;
        BOOL form, freeSize;
        std::vector<CRect> shapes;
        int pages;
    } cases[] = {
        {"a page and a half wide", {1500, 1000}, {1000, 1000}, FALSE, FALSE,
         {{100, 100, 200, 200}, {1100, 100, 1200, 200}}, 2},
        {"a shape on the first page only", {1500, 1000}, {1000, 1000}, FALSE, FALSE, {{100, 100, 200, 200}}, 1},
        {"a page without width", {1500, 1000}, {0, 1000}, FALSE, FALSE, {{100, 100, 200, 200}}, 0},
        {"all pages blank", {1500, 1000}, {1000, 1000}, FALSE, FALSE, {}, 0},
        {"a fixed form without shapes", {1500, 1000}, {1000, 1000}, TRUE, FALSE, {}, 1},
        {"a fixed form up to its last shape", {3000, 1000}, {1000, 1000}, TRUE, FALSE, {{1100, 100, 1200, 200}}, 2},
        {"a free-size form", {2000, 2000}, {1000, 1000}, TRUE, TRUE, {}, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model.ResetContent();
        model.SetCanvasSize(k.canvas);
        model.SetPrintPage(k.page.cx, k.page.cy);
        model.SetFormMode(k.form);
        model.SetFormFreeSize(k.freeSize);
        for (const CRect& r : k.shapes)
            AddCanvasRect(model, r.left, r.top, r.right, r.bottom);
        spooler.calls.clear();
        view->printed.clear();
        view->PrintDirect();
        EXPECT_EQ(Job(k.pages), JobCalls());
        std::vector<UINT> expected;
        for (int n = 1; n <= k.pages; n++)
            expected.push_back(UINT(n));
        EXPECT_EQ(expected, view->printed);
        EXPECT_EQ(k.pages, model.GetTotalPrintPages());
        EXPECT_FALSE(view->GetPrinting());
        EXPECT_EQ(0, spooler.LiveContexts());
        EXPECT_TRUE(app.boxes.empty());
    }
    // The document is named after the application.
    CString title;
    title.LoadString(AFX_IDS_APP_TITLE);
    EXPECT_NE(spooler.calls.end(),
              std::find(spooler.calls.begin(), spooler.calls.end(), std::string("StartDoc ") + (LPCSTR)title));
}

TEST_F(DrawViewPrint, DirectPrintGivesEachPageItsPrintableArea)
{
    AddCanvasRect(model, 100, 100, 200, 200);
    AddCanvasRect(model, 1100, 100, 1200, 200);
    view->PrintDirect();
    ASSERT_EQ(2u, view->drawRects.size());
    for (const CRect& rc : view->drawRects) {
        EXPECT_GT(rc.Width(), 0);
        EXPECT_NE(0, rc.Height());
    }
    // The shapes reached the paper.
    ASSERT_EQ(2u, spooler.pages.size());
    for (size_t p = 0; p < 2; p++) {
        bool bInk = false;
        for (DWORD px : spooler.pages[p])
            bInk = bInk || (px & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_TRUE(bInk) << p;
    }
}

TEST_F(DrawViewPrint, AJobThePrinterRefusesIsAborted)
{
    AddCanvasRect(model, 100, 100, 200, 200);
    AddCanvasRect(model, 1100, 100, 1200, 200);

    spooler.startDocResult = 0;
    view->PrintDirect();
    EXPECT_EQ(Job(0, "AbortDoc"), JobCalls());
    EXPECT_TRUE(view->printed.empty());

    spooler.calls.clear();
    spooler.startDocResult = 1;
    spooler.failEndPage = 1;
    view->PrintDirect();
    EXPECT_EQ(Job(1, "AbortDoc"), JobCalls());
    EXPECT_EQ(std::vector<UINT>{1}, view->printed);

    // Without a printer there is no job at all.
    spooler.calls.clear();
    spooler.hasPrinter = false;
    view->PrintDirect();
    EXPECT_TRUE(JobCalls().empty());
    EXPECT_FALSE(view->GetPrinting());
}

TEST_F(DrawViewPrint, APrintedPageStartsAtItsCornerLessTheMargins)
{
    model.SetCanvasSize(CSize(2000, 2000));
    CFODrawView& v = *view;
    const CPoint before = v.GetLogOrigin();
    DibSurface surface;
    surface.dc.m_bPrinting = TRUE;
    CPrintInfo info;
    for (UINT page : {1u, 2u, 4u}) {
        info.m_nCurPage = page;
        v.OnPrepareDC(&surface.dc, &info);
        const CRect rcPage = v.GetCurrentPrintPosition(int(page));
        const CRect rcMargin = v.GetPrinterMargin();
        POINT org = {};
        ::GetWindowOrgEx(surface.dc.m_hDC, &org);
        EXPECT_EQ(rcPage.left - rcMargin.left, org.x) << page;
        EXPECT_EQ(rcPage.top - v.GetCanvasAxisDirection() * rcMargin.top, org.y) << page;
        EXPECT_EQ(before, v.GetLogOrigin());
    }
    surface.dc.m_bPrinting = FALSE;
    // On the screen the context takes the view's own origin.
    v.OnPrepareDC(&surface.dc, nullptr);
    POINT org = {};
    ::GetWindowOrgEx(surface.dc.m_hDC, &org);
    EXPECT_EQ(before, CPoint(org));
}

TEST_F(DrawViewPrint, EndingAJobFittedToThePageReturnsToTheScrollBars)
{
    CPrintInfo info;
    DibSurface surface;
    view->SetCurrentZoomMode(1);
    view->OnEndPrinting(&surface.dc, &info);
    EXPECT_TRUE(view->moves.empty());
    EXPECT_FALSE(view->GetPrinting());

    view->SetCurrentZoomMode(2);
    view->SetPrinting(TRUE);
    view->moves.clear();
    view->OnEndPrinting(&surface.dc, &info);
    EXPECT_FALSE(view->GetPrinting());
    ASSERT_EQ(1u, view->moves.size());
    SCROLLINFO h = {}, vi = {};
    h.cbSize = vi.cbSize = sizeof h;
    const BOOL bBars = (view->GetStyle() & (WS_HSCROLL | WS_VSCROLL)) != 0;
    if (bBars) {
        view->GetScrollInfo(SB_HORZ, &h, SIF_ALL);
        view->GetScrollInfo(SB_VERT, &vi, SIF_ALL);
        EXPECT_EQ(CPoint(h.nTrackPos, vi.nTrackPos), view->moves[0]);
    } else {
        EXPECT_EQ(CPoint(0, 0), view->moves[0]);
    }
}

namespace {

class PreviewDoc : public CDocument
{
    DECLARE_DYNCREATE(PreviewDoc)
};
IMPLEMENT_DYNCREATE(PreviewDoc, CDocument)

class PreviewFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(PreviewFrame)
};
IMPLEMENT_DYNCREATE(PreviewFrame, CFrameWnd)

class DrawViewPreview : public ::testing::Test
{
protected:
    FakeSpooler spooler;
    PrintApp app;
    PagedModel model;
    CFrameWnd* frame = nullptr;
    PrintLogView* view = nullptr;

    void SetUp() override
    {
        model.SetCanvasSize(CSize(1500, 1000));
        model.SetPrintPage(1000, 1000);
        auto* tmpl = new CSingleDocTemplate(0, RUNTIME_CLASS(PreviewDoc), RUNTIME_CLASS(PreviewFrame),
                                            RUNTIME_CLASS(PrintLogView));
        app.AddDocTemplate(tmpl);
        ASSERT_NE(nullptr, tmpl->OpenDocumentFile(nullptr));
        frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
        ASSERT_NE(nullptr, frame);
        view = dynamic_cast<PrintLogView*>(frame->GetActiveView());
        ASSERT_NE(nullptr, view);
        view->SetCurrentModel(&model);
        frame->SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOMOVE);
    }
    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
        EXPECT_EQ(0, spooler.LiveContexts());
    }
};

} // namespace

TEST_F(DrawViewPreview, ThePreviewCarriesTheLibrarysBarOverThisCanvas)
{
    CPrintPreviewState* state = new CPrintPreviewState;
    ASSERT_TRUE(view->DoPrintPreview(IDD_FO_PREVIEW_BAR, view, RUNTIME_CLASS(CFOPreviewView), state));
    CPreviewView* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(frame->IsInPreview());
    auto* bar = dynamic_cast<CFOPPreviewDialogBar*>(
        CWnd::FromHandlePermanent(::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR)));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(view), bar->m_pCanvas);
    EXPECT_EQ(static_cast<CPreviewView*>(bar->m_pPreviewView), preview);
    EXPECT_EQ(static_cast<CDialogBar*>(bar), preview->m_pToolBar);

    // Closing the frame ends the preview and gives the frame back.
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->IsInPreview());
    EXPECT_EQ(static_cast<CView*>(view), frame->GetActiveView());
    EXPECT_EQ(nullptr, ::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR));
}

TEST_F(DrawViewPreview, APreviewThatCannotStartLeavesTheFrameAsItWas)
{
    struct Case
    {
        const char* name;
        UINT nBar;
        CRuntimeClass* pClass;
    } cases[] = {
        {"a bar template that is not there", 1, RUNTIME_CLASS(CFOPreviewView)},
        {"a class that is no preview", IDD_FO_PREVIEW_BAR, RUNTIME_CLASS(PrintLogView)},
        {"no class", IDD_FO_PREVIEW_BAR, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPrintPreviewState state;
        EXPECT_FALSE(view->DoPrintPreview(k.nBar, view, k.pClass, &state));
        EXPECT_FALSE(frame->IsInPreview());
        EXPECT_EQ(static_cast<CView*>(view), frame->GetActiveView());
        EXPECT_EQ(nullptr, ::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR));
    }
}
