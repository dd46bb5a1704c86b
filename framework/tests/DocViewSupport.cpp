#include "DocViewSupport.h"

#include "framework/CArchive.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "resources/FrameworkRes.h"

#include <fstream>
#include <sstream>

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(kCmdApp, &TestApp::OnAppCmd)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(TestDoc, CDocument)

BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(kCmdDoc, &TestDoc::OnDocCmd)
    ON_COMMAND(kCmdViewAndDoc, &TestDoc::OnBothCmd)
    ON_COMMAND(kCmdDisabledByDoc, &TestDoc::OnDisabledCmd)
    ON_UPDATE_COMMAND_UI(kCmdDisabledByDoc, &TestDoc::OnUpdateDisabled)
END_MESSAGE_MAP()

int TestDoc::alive = 0;

TestDoc::TestDoc()
{
    ++alive;
}

TestDoc::~TestDoc()
{
    --alive;
}

void TestDoc::DeleteContents()
{
    ++deleteContents;
    text.clear();
}

BOOL TestDoc::OnNewDocument()
{
    ++newDocuments;
    return CDocument::OnNewDocument();
}

void TestDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CString s(text.c_str());
        ar << static_cast<DWORD>(s.GetLength());
        ar.Write(static_cast<LPCTSTR>(s), static_cast<UINT>(s.GetLength()));
        // Half the record is out when the failure comes.
        if (failStore) {
            ar.Flush();
            AfxThrowArchiveException(CArchiveException::generic);
        }
    } else {
        DWORD n = 0;
        ar >> n;
        if (n > 1 << 20)
            AfxThrowArchiveException(CArchiveException::badIndex);
        std::string s(n, '\0');
        if (ar.Read(&s[0], n) != n)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        text = s;
    }
}

void TestDoc::OnDocCmd()
{
    if (log)
        log->push_back("doc");
}

void TestDoc::OnBothCmd()
{
    if (log)
        log->push_back("doc both");
}

void TestDoc::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void TestDoc::OnDisabledCmd()
{
    if (log)
        log->push_back("disabled ran");
}

IMPLEMENT_DYNCREATE(TestView, CView)

BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(kCmdView, &TestView::OnViewCmd)
    ON_COMMAND(kCmdViewAndDoc, &TestView::OnBothCmd)
    ON_COMMAND(kCmdThrows, &TestView::OnThrowCmd)
    ON_MESSAGE(kMsgThrows, &TestView::OnThrowMessage)
END_MESSAGE_MAP()

namespace {

class Failure : public CException
{
public:
    Failure() : CException(TRUE) {}
};

} // namespace

void TestView::OnThrowCmd()
{
    if (userFailure)
        AfxThrowUserException();
    AfxThrow(new Failure);
}

LRESULT TestView::OnThrowMessage(WPARAM, LPARAM)
{
    OnThrowCmd();
    return 5;
}

void TestView::OnInitialUpdate()
{
    ++initialUpdates;
    CView::OnInitialUpdate();
}

void TestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    updates.push_back({pSender, lHint, pHint});
    CView::OnUpdate(pSender, lHint, pHint);
}

void TestView::OnDraw(CDC*) {}

BOOL TestView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (pages)
        pInfo->SetMaxPage(pages);
    return DoPreparePrinting(pInfo);
}

void TestView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    ++begun;
}

void TestView::OnEndPrinting(CDC*, CPrintInfo*)
{
    ++ended;
}

COLORREF PageColour(UINT n)
{
    static const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220), RGB(200, 200, 0),
                                       RGB(0, 200, 200)};
    return colours[(n - 1) % 5];
}

namespace {

// The printing-status dialog is the thread's window with a page number.
BOOL CALLBACK FindStatusDialog(HWND h, LPARAM p)
{
    if (::GetDlgItem(h, AFX_IDC_PRINT_PAGENUM)) {
        *reinterpret_cast<HWND*>(p) = h;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void TestView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    printed.push_back({pInfo->m_nCurPage, pInfo->m_rectDraw, pInfo->m_bPreview});
    // Page n: a 40 x 30 block at (10 n, 20) in the page's colour.
    CRect block(10 * static_cast<int>(pInfo->m_nCurPage), 20, 10 * static_cast<int>(pInfo->m_nCurPage) + 40, 50);
    pDC->FillSolidRect(&block, PageColour(pInfo->m_nCurPage));
    if (cancelOnPage && pInfo->m_nCurPage == cancelOnPage) {
        // The user presses Cancel on the status dialog.
        HWND status = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindStatusDialog, reinterpret_cast<LPARAM>(&status));
        if (status) {
            char text[64] = {};
            ::GetDlgItemTextA(status, AFX_IDC_PRINT_PAGENUM, text, sizeof text);
            statusPageText = text;
            ::SendMessageA(status, WM_COMMAND, IDCANCEL, 0);
        }
    }
}

void TestView::OnViewCmd()
{
    if (log)
        log->push_back("view");
}

void TestView::OnBothCmd()
{
    if (log)
        log->push_back("view both");
}

IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_COMMAND(kCmdFrame, &TestFrame::OnFrameCmd)
END_MESSAGE_MAP()

void TestFrame::OnFrameCmd()
{
    if (log)
        log->push_back("frame");
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    std::string path = std::string(dir) + "mvxdoc_" + std::to_string(::GetCurrentProcessId()) + "_" + name;
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(path.c_str());
    return path;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary);
    out << data;
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
