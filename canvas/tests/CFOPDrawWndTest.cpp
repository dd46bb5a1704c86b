// The plain drawing window: its print command (to a file through the
// module's PostScript printer), its preview guard, closing, the wheel and
// the page rule of its printing context.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPDrawWnd.h"
#include "framework/CDC.h"
#include "framework/CFileDialog.h"
#include "framework/CFrameWnd.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PostScriptSpooler.h"
#include "model/CFOFormProperties.h"
#include "resources/FrameworkRes.h"

namespace {

class PrintApp : public CWinApp
{
public:
    PrintApp() : CWinApp("DrawWndPrint") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

// The module's PostScript printer with the user's print dialog answered:
// print to a file; calls can be made to fail.
class FilePrinter : public mvx::PostScriptSpooler
{
public:
    bool toFile = true;
    bool failStartDoc = false;
    bool failEndPage = false;
    std::vector<std::string> docNames, outputs;
    BOOL PrintDlg(PRINTDLGA* pPD) override
    {
        if (!PostScriptSpooler::PrintDlg(pPD))
            return FALSE;
        if (toFile && !(pPD->Flags & PD_RETURNDEFAULT))
            pPD->Flags |= PD_PRINTTOFILE;
        return TRUE;
    }
    int StartDoc(HDC hDC, const DOCINFOA* di) override
    {
        docNames.push_back(di->lpszDocName ? di->lpszDocName : "");
        outputs.push_back(di->lpszOutput ? di->lpszOutput : "");
        if (failStartDoc)
            return SP_ERROR;
        return PostScriptSpooler::StartDoc(hDC, di);
    }
    int EndPage(HDC hDC) override
    {
        const int n = PostScriptSpooler::EndPage(hDC);
        return failEndPage ? SP_ERROR : n;
    }
};

class FileWnd : public CFOPDrawWnd
{
public:
    std::string answer;   // empty: the dialog is cancelled
    int nAsked = 0;
    CString defName, defExt, filter;
    DWORD flags = 0;
    INT_PTR DoModalFileDialog(CFileDialog* pDlg) override
    {
        ++nAsked;
        defName = pDlg->m_ofn.lpstrFile;
        defExt = pDlg->m_ofn.lpstrDefExt;
        filter = pDlg->m_ofn.lpstrFilter;
        flags = pDlg->m_ofn.Flags;
        if (answer.empty())
            return IDCANCEL;
        lstrcpynA(pDlg->m_ofn.lpstrFile, answer.c_str(), int(pDlg->m_ofn.nMaxFile));
        return IDOK;
    }
};

std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts\\") + name;
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadText(const std::string& path)
{
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

void WriteText(const std::string& path, const char* text)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs(text, f);
        std::fclose(f);
    }
}

// Files in the folder whose names end with ".tmp".
int TempFilesIn(const std::string& dir)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((dir + "\\*.tmp").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    int n = 0;
    do
        ++n;
    while (::FindNextFileA(h, &fd));
    ::FindClose(h);
    return n;
}

// A window in a frame titled `title` over a page with a red rectangle.
struct PrintScene
{
    explicit PrintScene(const char* title = "Drawing")
    {
        frame = new CFrameWnd;
        frame->Create(nullptr, title, WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300));
        wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame, 1);
        model.SetPagePositionNew(CRect(0, 0, 400, 300));
        model.SetCanvasSize(CSize(400, 300));
        model.GetDefaultProperty()->SetPageBkColor(RGB(255, 255, 255));
        model.GetDefaultProperty()->ShowGrid(FALSE);
        model.GetDefaultProperty()->ShowMargin(FALSE);
        CFORectShape* p = AddCanvasRect(model, 40, 40, 240, 160);
        p->SetBrushType(1);
        p->SetBkColor(RGB(255, 0, 0));
        p->SetLineColor(RGB(255, 0, 0));
        wnd.SetCurrentModel(&model);
        wnd.SetContainerSize(300, 200);
        wnd.OnInitialUpdate();
    }
    ~PrintScene()
    {
        wnd.SetCurrentModel(nullptr);
        wnd.DestroyWindow();
        if (frame->GetSafeHwnd())
            frame->DestroyWindow();
    }
    PrintScene(const PrintScene&) = delete;
    PrintScene& operator=(const PrintScene&) = delete;

    PrintApp app;
    FilePrinter printer;
    PagedModel model;
    CFrameWnd* frame;
    FileWnd wnd;
};

} // namespace

TEST(DrawWndPrint, PrintingToAFileWritesPostScriptUnderTheChosenName)
{
    const std::string path = Artifact("drawwnd_print.eps");
    ::DeleteFileA(path.c_str());
    ::DeleteFileA((path + ".tmp").c_str());
    const int tempsBefore = TempFilesIn("artifacts");
    PrintScene s;
    s.wnd.answer = path;
    s.wnd.DoPrint();

    EXPECT_EQ(1, s.wnd.nAsked);
    EXPECT_EQ(CString("Output.eps"), s.wnd.defName);
    EXPECT_EQ(CString("Output"), s.wnd.defExt);
    EXPECT_EQ(std::string("*.eps"), std::string(static_cast<LPCSTR>(s.wnd.filter)));
    EXPECT_EQ(DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), s.wnd.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    ASSERT_EQ(1u, s.printer.outputs.size());
    EXPECT_NE(path, s.printer.outputs[0]) << "the job writes a file of its own first";
    EXPECT_TRUE(s.app.shown.empty());

    ASSERT_TRUE(Exists(path)) << "the chosen name itself";
    EXPECT_FALSE(Exists(path + ".tmp"));
    EXPECT_FALSE(Exists(s.printer.outputs[0]));
    EXPECT_EQ(tempsBefore, TempFilesIn("artifacts"));
    const std::string ps = ReadText(path);
    EXPECT_EQ(0u, ps.rfind("%!PS-Adobe-3.0", 0));
    EXPECT_NE(std::string::npos, ps.find("%%Title: Drawing\n"));
    EXPECT_NE(std::string::npos, ps.find("%%Pages: 1\n"));
    EXPECT_NE(std::string::npos, ps.find("%%EOF"));
    EXPECT_NE(std::string::npos, ps.find("ff0000")) << "the red rectangle is on the page";
}

TEST(DrawWndPrint, AnEarlierFileOfTheChosenNameIsReplaced)
{
    const std::string path = Artifact("drawwnd_replace.eps");
    WriteText(path, "old");
    PrintScene s;
    s.wnd.answer = path;
    s.wnd.DoPrint();
    EXPECT_EQ(0u, ReadText(path).rfind("%!PS", 0));
}

TEST(DrawWndPrint, AFailedJobLeavesNoFileAndKeepsAnEarlierOne)
{
    struct Case
    {
        const char* name;
        bool failStart, failPage;
        bool message;
    };
    const Case cases[] = {
        {"drawwnd_fail_start.eps", true, false, true},
        {"drawwnd_fail_page.eps", false, true, false},
    };
    for (const Case& k : cases) {
        const std::string path = Artifact(k.name);
        WriteText(path, "kept");
        const int tempsBefore = TempFilesIn("artifacts");
        PrintScene s;
        s.printer.failStartDoc = k.failStart;
        s.printer.failEndPage = k.failPage;
        s.wnd.answer = path;
        s.wnd.DoPrint();
        EXPECT_EQ(std::string("kept"), ReadText(path)) << k.name;
        EXPECT_EQ(tempsBefore, TempFilesIn("artifacts")) << k.name;
        ASSERT_EQ(1u, s.printer.outputs.size()) << k.name;
        EXPECT_FALSE(Exists(s.printer.outputs[0])) << k.name;
        ASSERT_EQ(k.message ? 1u : 0u, s.app.shown.size()) << k.name;
        if (k.message) {
            CString msg;
            msg.LoadString(AFX_IDP_FAILED_TO_START_PRINT);
            EXPECT_EQ(msg, s.app.shown[0]);
        }
        ::DeleteFileA(path.c_str());
    }
}

TEST(DrawWndPrint, CancellingTheFileDialogEndsSilently)
{
    PrintScene s;
    s.wnd.DoPrint();
    EXPECT_EQ(1, s.wnd.nAsked);
    EXPECT_TRUE(s.printer.docNames.empty());
    EXPECT_TRUE(s.app.shown.empty());
}

TEST(DrawWndPrint, TheDocumentNameIsTheFrameTitleCutTo31)
{
    struct Case
    {
        const char* title;
        const char* docName;
    };
    const Case cases[] = {
        {"A title that is much longer than thirty-one", "A title that is much longer tha"},
        {"", "No name document"},
    };
    for (const Case& k : cases) {
        PrintScene s(k.title);
        s.printer.toFile = false;
        s.printer.failStartDoc = true;   // the name is all that is wanted
        s.wnd.DoPrint();
        EXPECT_EQ(0, s.wnd.nAsked);
        ASSERT_EQ(1u, s.printer.docNames.size()) << k.title;
        EXPECT_EQ(std::string(k.docName), s.printer.docNames[0]);
        EXPECT_EQ(std::string(), s.printer.outputs[0]) << "no file without print-to-file";
    }
}

TEST(DrawWnd, OpenEndedPageCountsStopAfterThePageOne)
{
    struct Case
    {
        UINT maxPage, curPage;
        BOOL goOn;
    };
    const Case cases[] = {{0xFFFF, 1, TRUE}, {0xFFFF, 2, FALSE}, {3, 2, TRUE}, {3, 3, TRUE}};
    PrintScene s;
    CDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    for (const Case& k : cases) {
        CPrintInfo info;
        info.SetMaxPage(k.maxPage);
        info.m_nCurPage = k.curPage;
        info.m_bContinuePrinting = !k.goOn;
        s.wnd.OnPrepareDC(&dc, &info);
        EXPECT_EQ(k.goOn, info.m_bContinuePrinting) << k.maxPage << " " << k.curPage;
    }
    ::DeleteDC(dc.Detach());
}

TEST(DrawWnd, ClosingDropsTheMenuThemeAndKeepsTheWindow)
{
    PrintScene s;
    EXPECT_NE(nullptr, s.wnd.m_pMenuTheme);
    s.wnd.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(s.wnd.GetSafeHwnd()));
    EXPECT_EQ(nullptr, s.wnd.m_pMenuTheme);
    s.wnd.SendMessage(WM_CLOSE);   // once more: nothing left to drop
    EXPECT_TRUE(::IsWindow(s.wnd.GetSafeHwnd()));
}

TEST(DrawWnd, CtrlWheelZoomsAboutThePointer)
{
    PrintScene s;
    auto zoom = [&s] {
        double x, y;
        s.wnd.GetZoomValue(x, y);
        return x;
    };
    const double before = zoom();
    CPoint pt(100, 80);
    s.wnd.ClientToScreen(&pt);
    s.wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 60), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(before, zoom()) << "less than a notch";
    s.wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), MAKELPARAM(pt.x, pt.y));
    const double zoomedIn = zoom();
    EXPECT_GT(zoomedIn, before);
    s.wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-120)), MAKELPARAM(pt.x, pt.y));
    EXPECT_LT(zoom(), zoomedIn);
    // Without Ctrl the wheel scrolls: the zoom stays.
    const double kept = zoom();
    s.wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-240)), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(kept, zoom());
}

TEST(DrawWnd, ASecondPreviewOnlyFocusesTheMainWindow)
{
    PrintScene s;
    s.wnd.m_bPreviewShown = TRUE;
    EXPECT_TRUE(s.wnd.PrintPreview());
    EXPECT_EQ(nullptr, s.wnd.m_pPreviewTemplate) << "no second frame is made";
}

TEST(DrawWnd, OwnControlIdsAndOriginOffset)
{
    CFOPDrawWnd w;
    EXPECT_EQ(CSize(10, 10), w.GetCanvasOriginOffset());
    const int first = w.GetNextScrollBarID();
    EXPECT_GE(first, 2561);
    EXPECT_EQ(first + 1, w.GetNextScrollBarID());
    EXPECT_STREQ("CFOPDrawWnd", RUNTIME_CLASS(CFOPDrawWnd)->m_lpszClassName);
    CObject* p = RUNTIME_CLASS(CFOPDrawWnd)->CreateObject();
    EXPECT_NE(nullptr, dynamic_cast<CFOPDrawWnd*>(p));
    delete p;
}
