// A view printing its pages into the test printer, page by page, with the
// printing-status dialog and its Cancel; and print preview over the same
// pages: stepping, one or two pages, the zoom states, the pages drawn on
// the screen, and giving the frame back.
#include "DocViewSupport.h"
#include "FakeSpooler.h"

#include "framework/CDC.h"
#include "framework/CDialogBar.h"
#include "framework/CPreviewDC.h"
#include "framework/CPreviewView.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ViewPrinting : public ::testing::Test
{
protected:
    FakeSpooler spooler;
    TestApp app;
    TestDoc* doc = nullptr;
    CFrameWnd* frame = nullptr;
    TestView* view = nullptr;

    void SetUp() override
    {
        auto* tmpl = new CSingleDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                            RUNTIME_CLASS(TestView));
        app.AddDocTemplate(tmpl);
        doc = static_cast<TestDoc*>(tmpl->OpenDocumentFile(nullptr));
        ASSERT_NE(doc, nullptr);
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        view = static_cast<TestView*>(frame->GetActiveView());
        frame->SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOMOVE);
        PumpMessages();
    }

    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
        PumpMessages();
        EXPECT_EQ(TestDoc::alive, 0);
        // Every printer context went back to the spooler.
        EXPECT_EQ(spooler.LiveContexts(), 0);
    }

    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(spooler.calls.begin(), spooler.calls.end(), call));
    }

    // The colour at the middle of page n's block on a printed page.
    COLORREF BlockPixel(size_t page, UINT n) const
    {
        return spooler.Pixel(page, 10 * static_cast<int>(n) + 20, 35);
    }

    CPreviewView* Preview() const
    {
        CView* v = frame->GetActiveView();
        return v && v->IsKindOf(RUNTIME_CLASS(CPreviewView)) ? static_cast<CPreviewView*>(v) : nullptr;
    }
};

std::string ButtonText(HWND bar, int id)
{
    char text[64] = {};
    ::GetDlgItemTextA(bar, id, text, sizeof text);
    return text;
}

} // namespace

TEST_F(ViewPrinting, ThreePagesReachThePrinterEachWithItsOwnDrawing)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);

    EXPECT_EQ(Count("PrintDlg"), 1);
    EXPECT_EQ(Count("StartDoc Untitled"), 1);
    EXPECT_EQ(Count("SetAbortProc"), 1);
    EXPECT_EQ(Count("StartPage"), 3);
    EXPECT_EQ(Count("EndPage"), 3);
    EXPECT_EQ(Count("EndDoc"), 1);
    EXPECT_EQ(Count("AbortDoc"), 0);
    ASSERT_EQ(spooler.pages.size(), 3u);
    for (UINT n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Each page carries its own block and none of the others'.
        EXPECT_EQ(BlockPixel(n - 1, n), PageColour(n));
        for (UINT other = 1; other <= 3; ++other) {
            if (other != n) {
                EXPECT_NE(BlockPixel(n - 1, other), PageColour(other));
            }
        }
        EXPECT_EQ(spooler.Pixel(n - 1, 5, 5), RGB(255, 255, 255));
    }
    ASSERT_EQ(view->printed.size(), 3u);
    HDC screen = ::GetDC(nullptr);
    CRect page(0, 0, ::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, VERTRES));
    ::ReleaseDC(nullptr, screen);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(view->printed[i].number, i + 1);
        // The test printer's context measures like the screen.
        EXPECT_EQ(view->printed[i].rectDraw, page);
        EXPECT_FALSE(view->printed[i].preview);
    }
    EXPECT_EQ(view->begun, 1);
    EXPECT_EQ(view->ended, 1);
    EXPECT_TRUE(app.boxes.empty());
    // The frame is usable again and the status dialog is gone.
    EXPECT_TRUE(frame->IsWindowEnabled());
}

TEST_F(ViewPrinting, JobsThatStopEarlyOrPrintPart)
{
    struct Case {
        const char* name;
        void (*setup)(FakeSpooler&, TestView&);
        UINT command;
        std::vector<UINT> printed;  // the view's OnPrint calls
        size_t pages;               // pages that reached the printer
        bool ended;                 // EndDoc rather than AbortDoc
        size_t boxes;
    } cases[] = {
        {"dialog cancelled", [](FakeSpooler& s, TestView&) { s.cancelDialog = true; }, ID_FILE_PRINT, {}, 0, false, 0},
        {"job refused", [](FakeSpooler& s, TestView&) { s.startDocResult = -1; }, ID_FILE_PRINT, {}, 0, false, 1},
        {"second page fails", [](FakeSpooler& s, TestView&) { s.failEndPage = 2; }, ID_FILE_PRINT, {1, 2}, 2, false,
         0},
        {"pages 2 to 3",
         [](FakeSpooler& s, TestView&) {
             s.dialogFlags = PD_PAGENUMS;
             s.fromPage = 2;
             s.toPage = 3;
         },
         ID_FILE_PRINT, {2, 3}, 2, true, 0},
        {"cancelled on page 2", [](FakeSpooler&, TestView& v) { v.cancelOnPage = 2; }, ID_FILE_PRINT, {1, 2}, 2,
         false, 0},
        {"direct", [](FakeSpooler&, TestView&) {}, ID_FILE_PRINT_DIRECT, {1, 2, 3}, 3, true, 0},
        {"open-ended", [](FakeSpooler&, TestView& v) { v.pages = 0; }, ID_FILE_PRINT, {1}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spooler.calls.clear();
        spooler.pages.clear();
        spooler.cancelDialog = false;
        spooler.startDocResult = 1;
        spooler.failEndPage = 0;
        spooler.dialogFlags = 0;
        spooler.fromPage = spooler.toPage = 0;
        view->printed.clear();
        view->cancelOnPage = 0;
        view->pages = 3;
        app.boxes.clear();
        c.setup(spooler, *view);

        view->SendMessage(WM_COMMAND, c.command);

        std::vector<UINT> printed;
        for (const auto& p : view->printed)
            printed.push_back(p.number);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(spooler.pages.size(), c.pages);
        bool started = Count("StartDoc Untitled") == 1;
        if (started && spooler.startDocResult > 0) {
            EXPECT_EQ(Count("EndDoc"), c.ended ? 1 : 0);
            EXPECT_EQ(Count("AbortDoc"), c.ended ? 0 : 1);
        } else {
            EXPECT_EQ(Count("EndDoc") + Count("AbortDoc"), 0);
        }
        EXPECT_EQ(Count("PrintDlg"), c.command == ID_FILE_PRINT_DIRECT ? 0 : 1);
        EXPECT_EQ(app.boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(app.boxes[0].prompt, "Failed to start print job.");
        }
        EXPECT_EQ(spooler.LiveContexts(), 0);
        EXPECT_TRUE(frame->IsWindowEnabled());
    }
    // The status dialog showed the page being printed when Cancel came.
    EXPECT_EQ(view->statusPageText, "Page 2");
}

TEST_F(ViewPrinting, WithoutAPrinterNothingIsPrinted)
{
    spooler.hasPrinter = false;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_TRUE(view->printed.empty());
    EXPECT_EQ(Count("StartDoc Untitled"), 0);
    EXPECT_EQ(view->begun, 0);
}

TEST_F(ViewPrinting, PreviewStepsPagesAndCountsAndZooms)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(app.boxes.empty());
    // The preview took the main pane; the view waits hidden.
    EXPECT_EQ(::GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST), preview->m_hWnd);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_SAVE);
    EXPECT_FALSE(view->IsWindowVisible());
    HWND bar = ::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(frame->IsInPreview());
    EXPECT_EQ(view->begun, 1);
    EXPECT_EQ(Count("PrintDlg"), 0);  // the preview takes the current printer

    auto command = [this](UINT id) { frame->SendMessage(WM_COMMAND, id); };
    auto enabled = [bar](UINT id) {
        ::SendMessageA(bar, WM_IDLEUPDATECMDUI, TRUE, 0);
        return ::IsWindowEnabled(::GetDlgItem(bar, static_cast<int>(id))) != FALSE;
    };

    struct Step {
        UINT command;       // 0: none, look only
        UINT page, shown;   // first page and number of pages shown
        const char* text;   // the status text
        bool next, prev;    // the buttons' states
    } steps[] = {
        {0, 1, 1, "Page 1", true, false},
        {AFX_ID_PREVIEW_NEXT, 2, 1, "Page 2", true, true},
        {AFX_ID_PREVIEW_NEXT, 3, 1, "Page 3", false, true},
        {AFX_ID_PREVIEW_NEXT, 3, 1, "Page 3", false, true},  // no page 4
        {AFX_ID_PREVIEW_PREV, 2, 1, "Page 2", true, true},
        {AFX_ID_PREVIEW_NUMPAGE, 2, 2, "Pages 2-3", false, true},
        {AFX_ID_PREVIEW_NEXT, 2, 2, "Pages 2-3", false, true},
        {AFX_ID_PREVIEW_PREV, 1, 2, "Pages 1-2", true, false},
        {AFX_ID_PREVIEW_PREV, 1, 2, "Pages 1-2", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        if (s.command)
            command(s.command);
        EXPECT_EQ(preview->GetCurrentPage(), s.page);
        EXPECT_EQ(preview->GetPagesShown(), s.shown);
        EXPECT_EQ(frame->GetMessageText(), CString(s.text));
        EXPECT_EQ(enabled(AFX_ID_PREVIEW_NEXT), s.next);
        EXPECT_EQ(enabled(AFX_ID_PREVIEW_PREV), s.prev);
    }
    // The page-count button offers the other count.
    EXPECT_EQ(ButtonText(bar, AFX_ID_PREVIEW_NUMPAGE), "&One Page");
    // The bar's buttons give the same commands.
    ASSERT_TRUE(enabled(AFX_ID_PREVIEW_NEXT));
    ::SendMessageA(::GetDlgItem(bar, AFX_ID_PREVIEW_NEXT), BM_CLICK, 0, 0);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    ::SendMessageA(::GetDlgItem(bar, AFX_ID_PREVIEW_NUMPAGE), BM_CLICK, 0, 0);
    EXPECT_EQ(preview->GetPagesShown(), 1u);
    // The bar catches up at idle time.
    EXPECT_TRUE(enabled(AFX_ID_PREVIEW_NUMPAGE));
    EXPECT_EQ(ButtonText(bar, AFX_ID_PREVIEW_NUMPAGE), "&Two Page");
    command(AFX_ID_PREVIEW_NUMPAGE);
    command(AFX_ID_PREVIEW_PREV);
    ASSERT_EQ(preview->GetCurrentPage(), 1u);
    ASSERT_EQ(preview->GetPagesShown(), 2u);

    struct Zoom {
        UINT command;
        UINT state, shown;
        bool in, out, numPage;
    } zooms[] = {
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_MIDDLE, 1, true, true, false},
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_IN, 1, false, true, false},
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_IN, 1, false, true, false},
        {AFX_ID_PREVIEW_ZOOMOUT, CPreviewView::ZOOM_MIDDLE, 1, true, true, false},
        {AFX_ID_PREVIEW_ZOOMOUT, CPreviewView::ZOOM_OUT, 2, true, false, true},
        {AFX_ID_PREVIEW_ZOOMOUT, CPreviewView::ZOOM_OUT, 2, true, false, true},
    };
    int lastWidth = preview->GetPageRect(0).Width();
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(z.state);
        command(z.command);
        EXPECT_EQ(preview->GetZoomState(), z.state);
        EXPECT_EQ(preview->GetPagesShown(), z.shown);
        EXPECT_EQ(enabled(AFX_ID_PREVIEW_ZOOMIN), z.in);
        EXPECT_EQ(enabled(AFX_ID_PREVIEW_ZOOMOUT), z.out);
        EXPECT_EQ(enabled(AFX_ID_PREVIEW_NUMPAGE), z.numPage);
        int width = preview->GetPageRect(0).Width();
        // Zooming in never makes the page smaller, zooming out never larger.
        if (z.command == AFX_ID_PREVIEW_ZOOMIN)
            EXPECT_GE(width, lastWidth);
        else
            EXPECT_LE(width, lastWidth);
        lastWidth = width;
    }
    // Zoomed in the page is its real size: the test printer measures like
    // the screen.
    command(AFX_ID_PREVIEW_ZOOMIN);
    command(AFX_ID_PREVIEW_ZOOMIN);
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(preview->GetPageRect(0).Width(), ::GetDeviceCaps(screen, HORZRES));
    ::ReleaseDC(nullptr, screen);
    command(AFX_ID_PREVIEW_ZOOMOUT);
    command(AFX_ID_PREVIEW_ZOOMOUT);

    // Closing gives the frame back to the view.
    command(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_FALSE(frame->IsInPreview());
    EXPECT_EQ(view->ended, 1);
    EXPECT_EQ(frame->GetMessageText(), CString("Ready"));
    EXPECT_EQ(spooler.LiveContexts(), 0);
}

TEST_F(ViewPrinting, PreviewDrawsEachShownPageScaledInItsPlace)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    ASSERT_EQ(preview->GetPagesShown(), 2u);
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    ASSERT_EQ(preview->GetCurrentPage(), 2u);

    CRect client;
    preview->GetClientRect(&client);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = client.Width();
    bi.bmiHeader.biHeight = -client.Height();
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bm = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    HGDIOBJ old = ::SelectObject(dc.m_hDC, bm);
    dc.FillSolidRect(&client, RGB(128, 128, 128));
    view->printed.clear();
    preview->OnPrepareDC(&dc);
    preview->OnDraw(&dc);
    ::GdiFlush();

    // Pages 2 and 3 were printed for the preview.
    ASSERT_EQ(view->printed.size(), 2u);
    EXPECT_EQ(view->printed[0].number, 2u);
    EXPECT_EQ(view->printed[1].number, 3u);
    EXPECT_TRUE(view->printed[0].preview);

    HDC screen = ::GetDC(nullptr);
    int printerWidth = ::GetDeviceCaps(screen, HORZRES);
    ::ReleaseDC(nullptr, screen);
    auto pixel = [&](int x, int y) {
        DWORD p = static_cast<DWORD*>(bits)[static_cast<size_t>(y) * client.Width() + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    for (UINT i = 0; i < 2; ++i) {
        UINT n = 2 + i;
        SCOPED_TRACE(n);
        CRect page = preview->GetPageRect(i);
        ASSERT_GT(page.Width(), 0);
        // The block's middle, from printer pixels to the page on screen.
        int x = page.left + MulDiv(10 * static_cast<int>(n) + 20, page.Width(), printerWidth);
        int y = page.top + MulDiv(35, page.Width(), printerWidth);
        EXPECT_EQ(pixel(x, y), PageColour(n));
        // Paper elsewhere, and the window's background beside the page.
        EXPECT_EQ(pixel(page.right - 3, page.bottom - 3), RGB(255, 255, 255));
        EXPECT_EQ(pixel(page.left - 4, page.top + 2), RGB(128, 128, 128));
    }
    // Printer points come out as screen pixels at the preview's scale.
    POINT corner = {printerWidth, 0};
    preview->m_pPreviewDC->PrinterDPtoScreenDP(&corner);
    EXPECT_NEAR(corner.x, preview->GetPageRect(0).Width(), 1);
    EXPECT_EQ(corner.y, 0);
    // The two pages stand side by side without overlapping.
    EXPECT_LT(preview->GetPageRect(0).right, preview->GetPageRect(1).left);

    ::SelectObject(dc.m_hDC, old);
    ::DeleteDC(dc.Detach());
    ::DeleteObject(bm);
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

TEST_F(ViewPrinting, PreviewHidesTheBarsButTheStatusBar)
{
    HWND tool = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, frame->m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_TOOLBAR)), nullptr, nullptr);
    HWND hidden = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 10, frame->m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_TOOLBAR + 3)), nullptr,
                                    nullptr);
    HWND status = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, frame->m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_STATUS_BAR)), nullptr,
                                    nullptr);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_FALSE(::IsWindowVisible(tool));
    EXPECT_TRUE(::IsWindowVisible(status));
    char text[64] = {};
    ::GetWindowTextA(status, text, sizeof text);
    EXPECT_STREQ(text, "Page 1");

    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    // What showed before shows again; what was hidden stays hidden.
    EXPECT_TRUE(::IsWindowVisible(tool));
    EXPECT_FALSE(::IsWindowVisible(hidden));
    EXPECT_TRUE(::IsWindowVisible(status));
    ::GetWindowTextA(status, text, sizeof text);
    EXPECT_STREQ(text, "Ready");
    ::DestroyWindow(tool);
    ::DestroyWindow(hidden);
    ::DestroyWindow(status);
}

TEST_F(ViewPrinting, PreviewZoomsInWhereClicked)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    CRect page = preview->GetPageRect(0);
    UINT states[] = {CPreviewView::ZOOM_MIDDLE, CPreviewView::ZOOM_IN, CPreviewView::ZOOM_OUT};
    for (UINT state : states) {
        SCOPED_TRACE(state);
        page = preview->GetPageRect(0);
        CPoint at(page.left + page.Width() / 2, page.top + page.Height() / 2);
        CRect client;
        preview->GetClientRect(&client);
        if (!client.PtInRect(at))
            at = client.CenterPoint();
        preview->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(preview->GetZoomState(), state);
    }
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

TEST_F(ViewPrinting, PreviewEndsOnCloseAndPrintsFromThePreview)
{
    // Closing the frame in preview ends the preview only.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_FALSE(frame->IsInPreview());

    // Print from the preview: the preview goes and the view prints.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    view->printed.clear();
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(spooler.pages.size(), 3u);
    EXPECT_EQ(view->printed.size(), 3u);

    // Without a printer the preview cannot start and the frame stays as it
    // was.
    spooler.hasPrinter = false;
    app.SelectPrinter(nullptr, nullptr);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_FALSE(frame->IsInPreview());
}
