// Documents, templates, views and frames together: a single-document
// template makes the three, the document opens and saves through the mirror
// file, updates and commands travel between them, the frame lays out its
// bars and keeps its status text and title.
#include "DocViewSupport.h"

#include "framework/CCreateContext.h"
#include "framework/CDocManager.h"
#include "framework/CException.h"
#include "render/FOGlobalData.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DocView : public ::testing::Test
{
protected:
    TestApp app;
    CSingleDocTemplate* tmpl = nullptr;
    TestDoc* doc = nullptr;
    TestFrame* frame = nullptr;
    TestView* view = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        tmpl = new CSingleDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
        app.AddDocTemplate(tmpl);
        doc = static_cast<TestDoc*>(tmpl->OpenDocumentFile(nullptr));
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(app.m_pMainWnd && app.m_pMainWnd->IsKindOf(RUNTIME_CLASS(TestFrame)));
        frame = static_cast<TestFrame*>(app.m_pMainWnd);
        ASSERT_TRUE(frame->GetActiveView() && frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(TestView)));
        view = static_cast<TestView*>(frame->GetActiveView());
        doc->log = view->log = frame->log = &log;
    }

    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
        PumpMessages();
        // The document went with its last view.
        EXPECT_EQ(TestDoc::alive, 0);
    }

    std::string FrameText() const
    {
        char text[256] = {};
        ::GetWindowTextA(frame->m_hWnd, text, sizeof text);
        return text;
    }
};

// A bar that takes a strip of its edge while it is shown.
class StripBar : public CWnd
{
public:
    int height = 0;
    bool bottom = false;
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        if (!IsWindowVisible())
            return 0;
        CRect r = layout->rect;
        if (bottom) {
            r.top = r.bottom - height;
            layout->rect.bottom -= height;
        } else {
            r.bottom = r.top + height;
            layout->rect.top += height;
        }
        AfxRepositionWindow(layout, m_hWnd, &r);
        return 0;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StripBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &StripBar::OnSizeParent)
END_MESSAGE_MAP()

CRect ChildRect(CWnd* parent, HWND child)
{
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent->m_hWnd, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

} // namespace

TEST_F(DocView, NewDocumentMakesFrameAndViewAndStartsClean)
{
    EXPECT_EQ(doc->newDocuments, 1);
    EXPECT_EQ(doc->deleteContents, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetDocTemplate(), tmpl);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_EQ(frame->GetActiveFrame(), frame);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(doc->GetTitle(), CString("Untitled"));
    EXPECT_EQ(FrameText(), "Untitled");
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);

    // A second new document reuses the one document and its frame.
    doc->text = "old";
    doc->SetModifiedFlag(FALSE);
    CDocument* again = tmpl->OpenDocumentFile(nullptr);
    EXPECT_EQ(again, doc);
    EXPECT_EQ(app.m_pMainWnd, frame);
    EXPECT_EQ(doc->newDocuments, 2);
    EXPECT_TRUE(doc->text.empty());
    EXPECT_EQ(view->initialUpdates, 2);

    // Closing the main frame closes the document, which deletes itself.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(TestDoc::alive, 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(DocView, SaveAndOpenGoThroughTheMirrorFile)
{
    std::string path = TempPath("plan.mvd");
    doc->text = "hello";
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ReadAll(path), std::string("\x05\0\0\0hello", 9));

    // A save that fails half way leaves the old file whole and no
    // temporary beside it.
    doc->text = "replaced";
    doc->SetModifiedFlag();
    doc->failStore = true;
    EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ReadAll(path), std::string("\x05\0\0\0hello", 9));
    EXPECT_EQ(app.boxes.size(), 1u);
    std::string dir = path.substr(0, path.rfind('\\') + 1);
    WIN32_FIND_DATAA fd;
    HANDLE find = ::FindFirstFileA((dir + "MVX*.tmp").c_str(), &fd);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << fd.cFileName;
    if (find != INVALID_HANDLE_VALUE)
        ::FindClose(find);

    // A failed save to a new name leaves no file behind.
    std::string fresh = TempPath("fresh.mvd");
    EXPECT_FALSE(doc->OnSaveDocument(fresh.c_str()));
    EXPECT_EQ(::GetFileAttributesA(fresh.c_str()), INVALID_FILE_ATTRIBUTES);
    doc->failStore = false;
    doc->SetModifiedFlag(FALSE);

    // Opening through the template loads the file into the one document.
    CDocument* opened = tmpl->OpenDocumentFile(path.c_str());
    ASSERT_EQ(opened, doc);
    EXPECT_EQ(doc->text, "hello");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName().CompareNoCase(path.c_str()), 0);
    EXPECT_EQ(doc->GetTitle(), CString(path.substr(path.rfind('\\') + 1).c_str()));
    EXPECT_EQ(app.OpenDocumentFile(path.c_str()), doc);  // already open
    ::DeleteFileA(path.c_str());
}

TEST_F(DocView, FailedOpensKeepOrResetTheDocument)
{
    struct Case {
        const char* name;
        std::string bytes;   // empty: no file at all
        bool reset;          // the document starts afresh
    } cases[] = {
        {"missing", "", false},
        {"truncated", std::string("\x09\0\0\0abc", 7), true},
        {"damaged", std::string("\xFF\xFF\xFF\x7F", 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->text = "kept";
        doc->SetModifiedFlag(FALSE);
        doc->SetTitle("Kept");
        app.boxes.clear();
        std::string path = TempPath(c.name);
        if (!c.bytes.empty())
            WriteAll(path, c.bytes);
        EXPECT_EQ(tmpl->OpenDocumentFile(path.c_str()), nullptr);
        EXPECT_EQ(app.boxes.size(), 1u);
        // The frame and view stay in every case.
        EXPECT_EQ(app.m_pMainWnd, frame);
        EXPECT_EQ(frame->GetActiveView(), view);
        if (c.reset) {
            EXPECT_TRUE(doc->text.empty());
            EXPECT_EQ(doc->GetTitle(), CString("Untitled"));
        } else {
            EXPECT_EQ(doc->text, "kept");
            EXPECT_EQ(doc->GetTitle(), CString("Kept"));
        }
        EXPECT_FALSE(doc->IsModified());
        ::DeleteFileA(path.c_str());
    }
}

TEST_F(DocView, UpdateAllViewsReachesEveryOtherView)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(TestView);
    context.m_pCurrentDoc = doc;
    CWnd* second = frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1);
    ASSERT_TRUE(second && second->IsKindOf(RUNTIME_CLASS(TestView)));
    TestView* other = static_cast<TestView*>(second);
    EXPECT_EQ(other->GetDocument(), doc);
    view->updates.clear();

    CDocTemplate* hint = tmpl;  // any object will do
    doc->UpdateAllViews(view, 42, hint);
    EXPECT_TRUE(view->updates.empty());
    ASSERT_EQ(other->updates.size(), 1u);
    EXPECT_EQ(other->updates[0].sender, view);
    EXPECT_EQ(other->updates[0].hint, 42);
    EXPECT_EQ(other->updates[0].object, hint);

    doc->UpdateAllViews(nullptr, 7);
    ASSERT_EQ(view->updates.size(), 1u);
    EXPECT_EQ(view->updates[0].sender, nullptr);
    EXPECT_EQ(view->updates[0].hint, 7);
    EXPECT_EQ(other->updates.size(), 2u);

    // A view that goes leaves the document's list; the document stays.
    other->DestroyWindow();
    EXPECT_EQ(TestDoc::alive, 1);
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(doc->GetNextView(pos), view);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(DocView, CommandsRouteThroughViewDocumentFrameAndApplication)
{
    struct Case {
        UINT id;
        std::vector<std::string> log;
        bool app;
    } cases[] = {
        {kCmdView, {"view"}, false},
        {kCmdDoc, {"doc"}, false},
        {kCmdFrame, {"frame"}, false},
        {kCmdApp, {}, true},
        {kCmdViewAndDoc, {"view both"}, false},  // the view comes first
        {kCmdDisabledByDoc, {}, false},          // its update handler disables it
        {kCmdNobody, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.clear();
        app.handled.clear();
        frame->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(app.handled.size(), c.app ? 1u : 0u);
    }
    // Without an active view the frame still reaches itself and the
    // application, not the document.
    frame->SetActiveView(nullptr);
    log.clear();
    frame->SendMessage(WM_COMMAND, kCmdDoc, 0);
    frame->SendMessage(WM_COMMAND, kCmdFrame, 0);
    EXPECT_EQ(log, std::vector<std::string>{"frame"});
    frame->SetActiveView(view);
}

TEST_F(DocView, FailuresInHandlersAreReportedByTheApplication)
{
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        bool user;
        const char* box;  // null: nothing shown
        LRESULT result;
    } cases[] = {
        {"command", WM_COMMAND, kCmdThrows, false, "Command failed.", TRUE},
        {"other message", kMsgThrows, 0, false, "An internal application error has occurred.", 0},
        {"user command", WM_COMMAND, kCmdThrows, true, nullptr, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.clear();
        view->userFailure = c.user;
        EXPECT_EQ(view->SendMessage(c.message, c.wParam, 0), c.result);
        if (c.box) {
            ASSERT_EQ(app.boxes.size(), 1u);
            EXPECT_EQ(app.boxes[0].prompt, c.box);
            EXPECT_EQ(app.boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
        } else {
            EXPECT_TRUE(app.boxes.empty());
        }
        // The window goes on working.
        log.clear();
        view->SendMessage(WM_COMMAND, kCmdView);
        EXPECT_EQ(log, std::vector<std::string>{"view"});
    }
}

TEST_F(DocView, RecalcLayoutGivesBarsTheirEdgesAndTheViewTheRest)
{
    StripBar top, bottom;
    top.height = 24;
    bottom.height = 18;
    bottom.bottom = true;
    ASSERT_TRUE(top.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(bottom.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_STATUS_BAR));
    frame->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    frame->GetClientRect(&client);

    struct Case {
        const char* name;
        bool topShown, bottomShown;
    } cases[] = {{"both", true, true}, {"no top", false, true}, {"none", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top.ShowWindow(c.topShown ? SW_SHOWNA : SW_HIDE);
        bottom.ShowWindow(c.bottomShown ? SW_SHOWNA : SW_HIDE);
        frame->RecalcLayout();
        int y0 = c.topShown ? 24 : 0;
        int y1 = client.bottom - (c.bottomShown ? 18 : 0);
        EXPECT_EQ(ChildRect(frame, view->m_hWnd), CRect(0, y0, client.right, y1));
        if (c.topShown) {
            EXPECT_EQ(ChildRect(frame, top.m_hWnd), CRect(0, 0, client.right, 24));
        }
        if (c.bottomShown) {
            EXPECT_EQ(ChildRect(frame, bottom.m_hWnd), CRect(0, y1, client.right, client.bottom));
        }
    }
    // Sizing the frame lays it out again.
    top.ShowWindow(SW_SHOWNA);
    frame->SetWindowPos(nullptr, 0, 0, 360, 260, SWP_NOZORDER | SWP_NOMOVE);
    frame->GetClientRect(&client);
    EXPECT_EQ(ChildRect(frame, view->m_hWnd), CRect(0, 24, client.right, client.bottom));
    top.DestroyWindow();
    bottom.DestroyWindow();
}

TEST_F(DocView, StatusTextStartsIdleAndFollowsPromptsAndMenus)
{
    HWND bar = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, frame->m_hWnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_STATUS_BAR)), nullptr,
                                 nullptr);
    auto barText = [bar]() {
        char text[128] = {};
        ::GetWindowTextA(bar, text, sizeof text);
        return std::string(text);
    };
    // The frame asked for the idle text when it was made.
    PumpMessages();
    EXPECT_EQ(barText(), "Ready");
    EXPECT_EQ(frame->m_nIDLastMessage, static_cast<UINT>(AFX_IDS_IDLEMESSAGE));

    frame->SetMessageText("Copying the plan");
    EXPECT_EQ(barText(), "Copying the plan");
    EXPECT_EQ(frame->GetMessageText(), CString("Copying the plan"));
    frame->SetMessageText(AFX_IDP_COMMAND_FAILURE);
    EXPECT_EQ(barText(), "Command failed.");
    // The answer is the prompt shown before.
    LRESULT previous = frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(previous, static_cast<LRESULT>(AFX_IDP_COMMAND_FAILURE));
    EXPECT_EQ(barText(), "Ready");

    // A menu item's prompt shows once the menu is idle; closing the menu
    // brings the idle text back.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(AFX_IDS_APP_TITLE, MF_STRING), 0);
    EXPECT_EQ(barText(), "Ready");
    frame->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    EXPECT_EQ(barText(), "Mapvex");
    // System commands show the idle text.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(SC_CLOSE, MF_STRING), 0);
    frame->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    EXPECT_EQ(barText(), "Ready");
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(AFX_IDS_APP_TITLE, MF_STRING), 0);
    frame->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(barText(), "Ready");
    ::DestroyWindow(bar);
}

TEST_F(DocView, TitleCarriesTheDocumentName)
{
    struct Case {
        const char* appTitle;
        DWORD prefix;
        int window;
        const char* expected;
    } cases[] = {
        {"", 0, 0, "Plan"},
        {"Mapvex", 0, 0, "Mapvex - Plan"},
        {"Mapvex", FWS_PREFIXTITLE, 0, "Plan - Mapvex"},
        {"Mapvex", 0, 2, "Mapvex - Plan:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        frame->SetTitle(c.appTitle);
        frame->ModifyStyle(FWS_PREFIXTITLE, c.prefix);
        doc->SetTitle("Plan");
        // The document numbers its frames; one frame is not numbered.
        frame->m_nWindow = c.window;
        frame->OnUpdateFrameTitle(TRUE);
        EXPECT_EQ(FrameText(), c.expected);
    }
    // Without the document in the title only the frame's own is shown.
    frame->m_nWindow = 0;
    frame->ModifyStyle(FWS_PREFIXTITLE, 0);
    frame->OnUpdateFrameTitle(FALSE);
    EXPECT_EQ(FrameText(), "Mapvex");
}

TEST_F(DocView, SaveModifiedAsksAndDoesWhatTheUserChose)
{
    std::string path = TempPath("ask.mvd");
    doc->text = "first";
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    doc->SetPathName(path.c_str());
    struct Case {
        int answer;
        BOOL result;
        bool saved;
    } cases[] = {{IDCANCEL, FALSE, false}, {IDNO, TRUE, false}, {IDYES, TRUE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        doc->text = "second";
        doc->SetModifiedFlag();
        app.boxes.clear();
        app.answer = c.answer;
        EXPECT_EQ(doc->SaveModified(), c.result);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, "Save changes to " + path.substr(path.rfind('\\') + 1) + "?");
        EXPECT_EQ(app.boxes[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
        EXPECT_EQ(ReadAll(path).substr(4), c.saved ? "second" : "first");
        if (!c.saved)
            WriteAll(path, std::string("\x05\0\0\0first", 9));
    }
    // An unmodified document closes without a question.
    app.boxes.clear();
    doc->SetModifiedFlag(FALSE);
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(app.boxes.empty());

    // Closing the frame of a modified document asks; Cancel keeps it open.
    doc->SetModifiedFlag();
    app.answer = IDCANCEL;
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(TestDoc::alive, 1);
    // No: one question only, and the frame and its document go.
    app.boxes.clear();
    app.answer = IDNO;
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(TestDoc::alive, 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    ::DeleteFileA(path.c_str());
}

TEST_F(DocView, DocumentThatKeepsItselfOutlivesItsFrame)
{
    doc->m_bAutoDelete = FALSE;
    frame->DestroyWindow();
    EXPECT_EQ(TestDoc::alive, 1);
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(pos, nullptr);
    delete doc;
    EXPECT_EQ(TestDoc::alive, 0);
    // The template forgot it.
    EXPECT_EQ(tmpl->GetFirstDocPosition(), nullptr);
}

TEST_F(DocView, IdleTimeReachesDocumentsAndTheFrame)
{
    EXPECT_TRUE(app.OnIdle(0));   // one more pass wanted
    EXPECT_EQ(doc->idle, 1);
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_EQ(doc->idle, 1);

    // Work the frame put off is done at idle time.
    frame->SetTitle("Later");
    frame->DelayUpdateFrameTitle();
    EXPECT_EQ(FrameText(), "Untitled");
    app.OnIdle(0);
    EXPECT_EQ(FrameText(), "Later - Untitled");
    EXPECT_EQ(frame->m_nIdleFlags, 0u);
}

TEST_F(DocView, ContextHelpModeEndsWithTheHelpOfWhatWasChosen)
{
    // Leaving the mode asks for nothing.
    frame->PostMessage(WM_EXITHELPMODE);
    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_TRUE(app.helps.empty());

    // A command chosen in help mode gives its help and does not run.
    frame->PostMessage(WM_COMMAND, kCmdView, 0);
    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    ASSERT_EQ(app.helps.size(), 1u);
    EXPECT_EQ(app.helps[0], HID_BASE_COMMAND + kCmdView);
    EXPECT_TRUE(log.empty());

    // Escape ends the mode as well.
    app.helps.clear();
    frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_TRUE(app.helps.empty());
    EXPECT_EQ(::GetCapture(), nullptr);
    PumpMessages();
}

TEST_F(DocView, GlobalLookUpsAnswerTheMainFramesViewAndDocument)
{
    EXPECT_EQ(FOGetActiveView(), view);
    EXPECT_EQ(FOGetActiveDocument(), doc);

    // A main window that is not a frame has neither.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CWnd* pMain = app.m_pMainWnd;
    app.m_pMainWnd = &plain;
    EXPECT_EQ(FOGetActiveView(), nullptr);
    EXPECT_EQ(FOGetActiveDocument(), nullptr);
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(FOGetActiveView(), nullptr);
    EXPECT_EQ(FOGetActiveDocument(), nullptr);
    app.m_pMainWnd = pMain;
    plain.DestroyWindow();
}

TEST(DocManager, StaticTemplatesJoinTheFirstManagerAndLeaveWhenDeleted)
{
    // Registration of static templates is open until a manager takes them.
    BOOL wasOpen = CDocManager::bStaticInit;
    CDocManager::bStaticInit = TRUE;
    auto* early = new CMultiDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
    auto* gone = new CMultiDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
    EXPECT_FALSE(early->m_bAutoDelete);
    ASSERT_NE(CDocManager::pStaticList, nullptr);
    EXPECT_EQ(CDocManager::pStaticList->GetCount(), 2);
    delete gone;
    EXPECT_EQ(CDocManager::pStaticList->GetCount(), 1);
    {
        CDocManager manager;
        manager.AddDocTemplate(nullptr);
        EXPECT_FALSE(CDocManager::bStaticInit);
        EXPECT_EQ(CDocManager::pStaticList, nullptr);
        POSITION pos = manager.GetFirstDocTemplatePosition();
        EXPECT_EQ(manager.GetNextDocTemplate(pos), early);
        EXPECT_EQ(pos, nullptr);
        // Later templates are the manager's to delete.
        auto* later = new CMultiDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
        EXPECT_TRUE(later->m_bAutoDelete);
        manager.AddDocTemplate(later);
        manager.AddDocTemplate(later);  // once only
        EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    }
    delete early;
    CDocManager::bStaticInit = wasOpen;
}

TEST(DocTemplate, WhatCannotBeMadeLeavesNothingBehind)
{
    struct Case {
        const char* name;
        CRuntimeClass* doc;
        CRuntimeClass* frame;
        CRuntimeClass* view;
    } cases[] = {
        {"the view is no window", RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestDoc)},
        {"the frame is no frame", RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestView), RUNTIME_CLASS(TestView)},
        {"the document is no document", RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView)},
    };
    for (const Case& c : cases) {
        for (int multi = 0; multi < 2; ++multi) {
            SCOPED_TRACE(std::string(c.name) + (multi ? " (several)" : " (one)"));
            TestApp app;
            CDocTemplate* tmpl = multi ? static_cast<CDocTemplate*>(new CMultiDocTemplate(0, c.doc, c.frame, c.view))
                                       : new CSingleDocTemplate(0, c.doc, c.frame, c.view);
            app.AddDocTemplate(tmpl);
            EXPECT_EQ(tmpl->OpenDocumentFile(nullptr), nullptr);
            ASSERT_EQ(app.boxes.size(), 1u);
            EXPECT_EQ(app.boxes[0].prompt, "Failed to create empty document.");
            EXPECT_EQ(TestDoc::alive, 0);
            EXPECT_EQ(tmpl->GetFirstDocPosition(), nullptr);
            EXPECT_EQ(app.m_pMainWnd, nullptr);
            PumpMessages();
        }
    }
}
