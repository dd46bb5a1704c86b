#pragma once
// A small document, view and frame for the document and view tests, and an
// application object that answers message boxes and help itself. Every
// object counts what reached it.

#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CPrintInfo.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <string>
#include <vector>

// Commands the tests route; each is handled by the object its name says.
enum : UINT {
    kCmdView = 0x8101,
    kCmdDoc = 0x8102,
    kCmdFrame = 0x8103,
    kCmdApp = 0x8104,
    kCmdViewAndDoc = 0x8105,
    kCmdDisabledByDoc = 0x8106,
    kCmdNobody = 0x8107,
    kCmdThrows = 0x8108,
};
// A message the test view fails in.
constexpr UINT kMsgThrows = WM_APP + 1;

class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp("DocViewTest") {}

    struct Box {
        std::string prompt;
        UINT type;
    };
    std::vector<Box> boxes;
    int answer = IDOK;
    std::vector<DWORD_PTR> helps;
    std::vector<std::string> handled;

    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        boxes.push_back({lpszPrompt, nType});
        return answer;
    }
    void WinHelp(DWORD_PTR dwData, UINT) override { helps.push_back(dwData); }

    void OnAppCmd() { handled.push_back("app"); }

protected:
    DECLARE_MESSAGE_MAP()
};

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
public:
    TestDoc();
    ~TestDoc() override;

    static int alive;
    std::string text;
    int deleteContents = 0;
    int newDocuments = 0;
    int idle = 0;
    bool failStore = false;
    std::vector<std::string>* log = nullptr;

    void DeleteContents() override;
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    void OnIdle() override { ++idle; }

    void OnDocCmd();
    void OnBothCmd();
    void OnUpdateDisabled(CCmdUI* pCmdUI);
    void OnDisabledCmd();

protected:
    DECLARE_MESSAGE_MAP()
};

class TestView : public CView
{
    DECLARE_DYNCREATE(TestView)
public:
    struct Update {
        CView* sender;
        LPARAM hint;
        CObject* object;
    };
    std::vector<Update> updates;
    int initialUpdates = 0;
    std::vector<std::string>* log = nullptr;
    // Printing: pages of the job and what each was given.
    UINT pages = 3;
    struct Page {
        UINT number;
        CRect rectDraw;
        BOOL preview;
    };
    std::vector<Page> printed;
    int begun = 0, ended = 0;
    // The page on which the view presses Cancel of the status dialog.
    UINT cancelOnPage = 0;
    std::string statusPageText;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    void OnViewCmd();
    void OnBothCmd();
    // Both throw: a user exception when userFailure is set, else one
    // without a text of its own.
    bool userFailure = false;
    void OnThrowCmd();
    LRESULT OnThrowMessage(WPARAM, LPARAM);

protected:
    DECLARE_MESSAGE_MAP()
};

class TestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(TestFrame)
public:
    std::vector<std::string>* log = nullptr;
    void OnFrameCmd();

protected:
    DECLARE_MESSAGE_MAP()
};

// The colour page n is filled with when printed: one per page.
COLORREF PageColour(UINT n);

// A path under the build's temporary folder, not yet existing.
std::string TempPath(const char* name);
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& data);

// Runs the thread's queue until it is empty.
void PumpMessages();
