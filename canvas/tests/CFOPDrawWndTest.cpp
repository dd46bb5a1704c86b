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
#include "framework/CDocTemplate.h"
#include "framework/CWinThread.h"
#include "framework/CFileDialog.h"
#include "framework/CFrameWnd.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PostScriptSpooler.h"
#include "model/CFOFormProperties.h"
#include "resources/FrameworkRes.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/FOLineKinds.h"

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
    EXPECT_EQ(0, s.printer.GetContextCount()) << "every printer context is given back";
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
        EXPECT_EQ(0, s.printer.GetContextCount());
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

namespace {

class KeyWnd : public CFOPDrawWnd
{
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

void SetKeys(bool ctrl, bool shift, bool alt)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_MENU] = alt ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

} // namespace

TEST(DrawWnd, ShortcutKeysPostTheirCommands)
{
    struct Case
    {
        UINT message;
        WPARAM key;
        bool ctrl, shift, alt;
        UINT command;   // 0: not consumed
    };
    const Case cases[] = {
        {WM_KEYDOWN, 'Z', true, false, false, 57643},  {WM_KEYDOWN, 'Z', true, true, false, 57643},
        {WM_KEYDOWN, 'Y', true, false, false, 57644},  {WM_KEYDOWN, 'A', true, false, false, 57642},
        {WM_KEYDOWN, 'C', true, false, false, 57634},  {WM_KEYDOWN, 'X', true, false, false, 57635},
        {WM_KEYDOWN, 'V', true, false, false, 57637},  {WM_KEYDOWN, 'D', true, false, false, 41034},
        {WM_KEYDOWN, 'F', true, false, false, 41347},  {WM_KEYDOWN, 'H', true, false, false, 41348},
        {WM_KEYDOWN, 'F', false, false, false, 0},     {WM_KEYDOWN, 'Q', true, false, false, 0},
        {WM_SYSKEYDOWN, VK_BACK, false, false, true, 57643}, {WM_SYSKEYDOWN, VK_BACK, false, true, true, 57644},
    };
    PrintApp app;
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    KeyWnd wnd;
    ASSERT_TRUE(wnd.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 7));
    for (const Case& k : cases) {
        wnd.commands.clear();
        SetKeys(k.ctrl, k.shift, k.alt);
        MSG msg = {wnd.GetSafeHwnd(), k.message, k.key, 0, 0, {0, 0}};
        const BOOL consumed = wnd.PreTranslateMessage(&msg);
        SetKeys(false, false, false);
        Pump();
        EXPECT_EQ(k.command != 0, consumed != 0) << k.key;
        if (k.command) {
            ASSERT_EQ(1u, wnd.commands.size()) << k.key;
            EXPECT_EQ(k.command, wnd.commands[0]) << k.key;
        } else {
            EXPECT_TRUE(wnd.commands.empty()) << k.key;
        }
    }
    EXPECT_EQ(UINT(0x87), UINT(wnd.SendMessage(WM_GETDLGCODE)) & 0x87u);
    wnd.DestroyWindow();
    parent.DestroyWindow();
}

TEST(DrawWnd, CreationFormsAndTheTopMostWindow)
{
    PrintApp app;
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
    // A control of the parent is replaced with its place, id and a border.
    HWND hCtrl = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 10, 20, 120, 80, parent.GetSafeHwnd(),
                                 reinterpret_cast<HMENU>(INT_PTR(0x7221)), ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hCtrl);
    CFOPDrawWnd inPlace;
    ASSERT_TRUE(inPlace.AttachWndCtrl(0x7221, &parent));
    EXPECT_FALSE(::IsWindow(hCtrl));
    EXPECT_EQ(inPlace.GetSafeHwnd(), ::GetDlgItem(parent.GetSafeHwnd(), 0x7221));
    CRect rc;
    inPlace.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    EXPECT_EQ(CRect(10, 20, 130, 100), rc);
    EXPECT_NE(0u, DWORD(inPlace.GetStyle()) & WS_BORDER);
    EXPECT_TRUE(inPlace.m_bInitialized) << "creation runs the initial update";
    EXPECT_FALSE(inPlace.AttachWndCtrl(0x7222, &parent)) << "no such control";

    CFOPDrawWnd top;
    ASSERT_TRUE(top.CreateTopMost(CRect(0, 0, 200, 150), &parent, nullptr));
    CString title;
    top.GetWindowText(title);
    EXPECT_EQ(CString("ZadeVir"), title);
    char cls[64] = {};
    ::GetClassNameA(top.GetSafeHwnd(), cls, sizeof cls);
    EXPECT_STREQ("foxMyAfxFrameOrView", cls);
    EXPECT_NE(0u, DWORD(::GetWindowLongA(top.GetSafeHwnd(), GWL_EXSTYLE)) & WS_EX_TOPMOST);
    CFOPDrawWnd titled;
    ASSERT_TRUE(titled.CreateTopMost(CRect(0, 0, 200, 150), nullptr, "Panel"));
    titled.GetWindowText(title);
    EXPECT_EQ(CString("Panel"), title);
    titled.DestroyWindow();
    top.DestroyWindow();
    inPlace.DestroyWindow();
    parent.DestroyWindow();
}

TEST(DrawWnd, OpeningADocumentBindsMovePathsAndSetsPrinterMargins)
{
    const std::string path = Artifact("drawwnd_doc.vxg");
    {
        PrintScene s;
        CFOPMovePathShape* pPath = new CFOPMovePathShape;
        pPath->AddRef();
        CPoint pts[2] = {CPoint(10, 10), CPoint(200, 10)};
        pPath->Create(pts, 2);
        pPath->SetKeyId1("track");
        s.model.AddShape(pPath);
        pPath->Release();
        CFODrawShape* pMoved = static_cast<CFODrawShape*>(s.model.GetShapes()->GetAt(0));
        pMoved->PutPropStringValue(1933, "track");
        ASSERT_TRUE(s.wnd.SaveDocument(path.c_str()));
    }
    PrintScene s;
    s.model.SetPrinterPageMargin(CRect(5, 5, 5, 5));
    ASSERT_TRUE(s.wnd.OpenDocument(path.c_str()));
    ASSERT_EQ(2, s.model.GetShapes()->GetCount());
    CFODrawShape* pMoved = static_cast<CFODrawShape*>(s.model.GetShapes()->GetAt(0));
    CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(
        static_cast<CFODrawShape*>(s.model.GetShapes()->GetAt(1)));
    ASSERT_NE(nullptr, pPath);
    EXPECT_EQ(static_cast<CFODrawShape*>(pPath), pMoved->GetLinkMovePathShape());
    EXPECT_EQ(pMoved, pPath->GetMoveShape());
    EXPECT_EQ(CRect(200, 200, 200, 200), CRect(s.model.GetPageSetDlg().rtMargin));
    EXPECT_FALSE(s.wnd.IsLockUpdate());

    EXPECT_FALSE(s.wnd.OpenDocument(Artifact("drawwnd_missing.vxg").c_str()));
    EXPECT_EQ(0, s.model.GetShapes()->GetCount()) << "a failed open leaves the model reset";
    EXPECT_FALSE(s.wnd.IsLockUpdate());
}

namespace {

class MenuWnd : public CFOPDrawWnd
{
public:
    std::vector<UINT> items;
    void OnFOPEditMenuCommand(UINT nID) override { items.push_back(nID); }
};

} // namespace

TEST(DrawWnd, PopupItemsGoToTheCanvas)
{
    PrintApp app;
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    MenuWnd wnd;
    ASSERT_TRUE(wnd.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 7));
    const UINT ids[] = {30999, 31020, 31100, 31101};
    for (UINT id : ids)
        wnd.SendMessage(WM_COMMAND, id);
    EXPECT_EQ((std::vector<UINT>{30999, 31020, 31100}), wnd.items);
    wnd.DestroyWindow();
    parent.DestroyWindow();
}

TEST(DrawWnd, ScrollByMovesTheStandardThumbsWithinTheirLimits)
{
    struct Case
    {
        CSize by;
        BOOL bDo;
        BOOL result;
        int x, y;   // positions afterwards, from (20, 20)
    };
    const Case cases[] = {
        {CSize(30, 0), TRUE, TRUE, 50, 20},   {CSize(-50, -5), TRUE, TRUE, 0, 15},
        {CSize(0, 0), TRUE, FALSE, 20, 20},   {CSize(500, 0), TRUE, TRUE, 100, 20},
        {CSize(10, 10), FALSE, TRUE, 20, 20}, {CSize(-20, 0), TRUE, TRUE, 0, 20},
    };
    PrintApp app;
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0);
    CFOPDrawWnd wnd;
    ASSERT_TRUE(wnd.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(0, 0, 200, 200), &parent, 7));
    EXPECT_EQ(nullptr, wnd.GetScrollBarCtrl(SB_HORZ));
    for (const Case& k : cases) {
        wnd.SetScrollRange(SB_HORZ, 0, 100, FALSE);
        wnd.SetScrollRange(SB_VERT, 0, 100, FALSE);
        wnd.SetScrollPos(SB_HORZ, 20);
        wnd.SetScrollPos(SB_VERT, 20);
        EXPECT_EQ(k.result, wnd.OnScrollBy(k.by, k.bDo)) << k.by.cx << "," << k.by.cy;
        EXPECT_EQ(k.x, wnd.GetScrollPos(SB_HORZ)) << k.by.cx << "," << k.by.cy;
        EXPECT_EQ(k.y, wnd.GetScrollPos(SB_VERT)) << k.by.cx << "," << k.by.cy;
    }
    wnd.DestroyWindow();
    parent.DestroyWindow();
}

TEST(DrawWnd, PrintPreviewOpensAFrameOfItsOwnAsTheMainWindow)
{
    PrintScene s;
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(nullptr, pThread);
    CWnd* pOldMain = pThread->m_pMainWnd;
    ASSERT_TRUE(s.wnd.PrintPreview());
    EXPECT_TRUE(s.wnd.m_bPreviewShown);
    ASSERT_NE(nullptr, s.wnd.m_pPreviewTemplate);
    EXPECT_EQ(UINT(28046), s.wnd.m_pPreviewTemplate->m_nIDResource);
    POSITION pos = s.app.GetFirstDocTemplatePosition();
    EXPECT_NE(nullptr, pos) << "the template is the application's";
    CWnd* pMain = pThread->m_pMainWnd;
    ASSERT_NE(nullptr, pMain);
    EXPECT_NE(pOldMain, pMain);
    CString title;
    pMain->GetWindowText(title);
    EXPECT_EQ(CString("Print Preview"), title);
    EXPECT_TRUE(pMain->IsWindowVisible());
    EXPECT_TRUE(s.app.shown.empty()) << "the preview started";

    // Again while it is shown: no second frame.
    CSingleDocTemplate* pTemplate = s.wnd.m_pPreviewTemplate;
    EXPECT_TRUE(s.wnd.PrintPreview());
    EXPECT_EQ(pMain, pThread->m_pMainWnd);
    EXPECT_EQ(pTemplate, s.wnd.m_pPreviewTemplate);

    pMain->DestroyWindow();
    pThread->m_pMainWnd = pOldMain;
}
