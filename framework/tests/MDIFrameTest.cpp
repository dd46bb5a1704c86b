// Multiple documents: an MDI frame with child frames made by a
// multiple-document template, commands routed to the active child's view
// and document, titles and frame numbers, and closing one child or all.
#include "DocViewSupport.h"

#include "framework/CMDIChildWnd.h"
#include "framework/CMDIFrameWnd.h"
#include "render/FOGlobalData.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(HWND h)
{
    char text[256] = {};
    ::GetWindowTextA(h, text, sizeof text);
    return text;
}

class MDIFrames : public ::testing::Test
{
protected:
    TestApp app;
    CMultiDocTemplate* tmpl = nullptr;
    CMDIFrameWnd* main = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(0, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        main->SetTitle("Maps");
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        tmpl = new CMultiDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(TestView));
        app.AddDocTemplate(tmpl);
    }

    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        PumpMessages();
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(TestDoc::alive, 0);
    }

    TestDoc* Open()
    {
        TestDoc* doc = static_cast<TestDoc*>(tmpl->OpenDocumentFile(nullptr));
        if (doc)
            doc->log = &log;
        return doc;
    }

    static CMDIChildWnd* ChildOf(CDocument* doc)
    {
        POSITION pos = doc->GetFirstViewPosition();
        return pos ? static_cast<CMDIChildWnd*>(doc->GetNextView(pos)->GetParentFrame()) : nullptr;
    }
};

} // namespace

TEST_F(MDIFrames, EachDocumentGetsAChildFrameInTheClient)
{
    ASSERT_NE(main->m_hWndMDIClient, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(main->m_hWndMDIClient), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    EXPECT_EQ(main->GetActiveFrame(), main);

    TestDoc* first = Open();
    TestDoc* second = Open();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTitle(), CString("Untitled1"));
    EXPECT_EQ(second->GetTitle(), CString("Untitled2"));
    EXPECT_EQ(app.GetOpenDocumentCount(), 2);

    CMDIChildWnd* child1 = ChildOf(first);
    CMDIChildWnd* child2 = ChildOf(second);
    ASSERT_TRUE(child1 && child2);
    EXPECT_EQ(::GetParent(child1->m_hWnd), main->m_hWndMDIClient);
    EXPECT_EQ(child1->GetMDIFrame(), main);
    EXPECT_EQ(Text(child1->m_hWnd), "Untitled1");
    EXPECT_EQ(Text(child2->m_hWnd), "Untitled2");
    // The newest child is active, and the frame's title names its document.
    EXPECT_EQ(main->MDIGetActive(), child2);
    EXPECT_EQ(main->GetActiveFrame(), child2);
    EXPECT_EQ(child2->GetActiveDocument(), second);
    EXPECT_EQ(Text(main->m_hWnd), "Maps - Untitled2");
    // The main frame stays the application's main window.
    EXPECT_EQ(app.m_pMainWnd, main);
}

TEST_F(MDIFrames, CommandsGoToTheActiveChildsViewAndDocument)
{
    TestDoc* first = Open();
    TestDoc* second = Open();
    ASSERT_TRUE(first && second);
    CMDIChildWnd* child1 = ChildOf(first);
    first->text = "first";
    second->text = "second";

    struct Case {
        CMDIChildWnd* (*active)(CMDIChildWnd* one, CMDIChildWnd* two);
        UINT command;
        const char* doc;  // whose document answered, or null
    } cases[] = {
        {[](CMDIChildWnd*, CMDIChildWnd* two) { return two; }, kCmdDoc, "second"},
        {[](CMDIChildWnd* one, CMDIChildWnd*) { return one; }, kCmdDoc, "first"},
        {[](CMDIChildWnd* one, CMDIChildWnd*) { return one; }, kCmdDisabledByDoc, nullptr},
    };
    std::vector<std::string> order;
    for (const Case& c : cases) {
        CMDIChildWnd* target = c.active(child1, ChildOf(second));
        main->MDIActivate(target);
        EXPECT_EQ(main->MDIGetActive(), target);
        log.clear();
        main->SendMessage(WM_COMMAND, c.command, 0);
        if (c.doc) {
            EXPECT_EQ(log, std::vector<std::string>{"doc"});
            EXPECT_EQ(static_cast<TestDoc*>(target->GetActiveDocument())->text, c.doc);
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
    // The frame's own and the application's commands are still reached.
    app.handled.clear();
    main->SendMessage(WM_COMMAND, kCmdApp, 0);
    EXPECT_EQ(app.handled.size(), 1u);
}

TEST_F(MDIFrames, SecondFrameOnADocumentNumbersBoth)
{
    TestDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CMDIChildWnd* child1 = ChildOf(doc);
    main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    CMDIChildWnd* child2 = main->MDIGetActive();
    ASSERT_NE(child2, nullptr);
    EXPECT_NE(child2, child1);
    EXPECT_EQ(child2->GetActiveDocument(), doc);
    EXPECT_EQ(Text(child1->m_hWnd), "Untitled1:1");
    EXPECT_EQ(Text(child2->m_hWnd), "Untitled1:2");

    // Closing one frame keeps the document; the other loses its number.
    child2->SendMessage(WM_CLOSE);
    EXPECT_EQ(TestDoc::alive, 1);
    EXPECT_EQ(Text(child1->m_hWnd), "Untitled1");
    // Closing the last closes the document as well.
    child1->SendMessage(WM_CLOSE);
    EXPECT_EQ(TestDoc::alive, 0);
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    EXPECT_EQ(Text(main->m_hWnd), "Maps");
}

TEST_F(MDIFrames, ClosingTheMainFrameAsksForEveryModifiedDocument)
{
    TestDoc* first = Open();
    TestDoc* second = Open();
    ASSERT_TRUE(first && second);
    first->SetModifiedFlag();
    second->SetModifiedFlag();
    // Cancel on the first question keeps everything.
    app.answer = IDCANCEL;
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(::IsWindow(main->m_hWnd));
    EXPECT_EQ(TestDoc::alive, 2);
    // No, twice: everything goes without saving.
    app.boxes.clear();
    app.answer = IDNO;
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(TestDoc::alive, 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(MDIFrames, TheActiveChildsSharedMenuShowsAndSurvivesTheFrame)
{
    HMENU own = ::CreateMenu();
    ::AppendMenuA(own, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&File");
    ::SetMenu(main->m_hWnd, own);
    main->m_hMenuDefault = own;
    HMENU shared = ::CreateMenu();
    HMENU window = ::CreatePopupMenu();
    ::AppendMenuA(window, MF_STRING, ID_WINDOW_CASCADE, "&Cascade");
    ::AppendMenuA(shared, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&File");
    ::AppendMenuA(shared, MF_POPUP, reinterpret_cast<UINT_PTR>(window), "&Window");
    tmpl->m_hMenuShared = shared;
    EXPECT_EQ(main->GetWindowMenuPopup(shared), window);

    TestDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(::GetMenu(main->m_hWnd), shared);
    // The last child going brings the frame's own menu back.
    ChildOf(doc)->SendMessage(WM_CLOSE);
    EXPECT_EQ(::GetMenu(main->m_hWnd), own);

    // The frame takes its own menu with it and leaves the template's.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(::GetMenu(main->m_hWnd), shared);
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(::IsMenu(shared));
    EXPECT_FALSE(::IsMenu(own));
}

TEST_F(MDIFrames, FileCommandsActOnTheActiveDocument)
{
    TestDoc* first = Open();
    TestDoc* second = Open();
    ASSERT_TRUE(first && second);
    std::string path = TempPath("mdi.mvd");
    first->SetPathName(path.c_str());
    first->text = "saved";
    first->SetModifiedFlag();
    main->MDIActivate(ChildOf(first));

    main->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_FALSE(first->IsModified());
    EXPECT_EQ(ReadAll(path), std::string("\x05\0\0\0saved", 9));

    main->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(TestDoc::alive, 1);
    EXPECT_EQ(main->MDIGetActive(), ChildOf(second));
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);
    ::DeleteFileA(path.c_str());
}

TEST_F(MDIFrames, GlobalLookUpsFollowTheActiveChild)
{
    // The main frame has no view of its own and no child yet.
    EXPECT_EQ(FOGetActiveView(), nullptr);
    EXPECT_EQ(FOGetActiveDocument(), nullptr);

    TestDoc* first = Open();
    TestDoc* second = Open();
    ASSERT_TRUE(first && second);
    CMDIChildWnd* child1 = ChildOf(first);
    CMDIChildWnd* child2 = ChildOf(second);
    ASSERT_TRUE(child1 && child2);
    EXPECT_EQ(FOGetActiveView(), child2->GetActiveView());
    EXPECT_EQ(FOGetActiveDocument(), second);

    main->MDIActivate(child1);
    PumpMessages();
    EXPECT_EQ(FOGetActiveView(), child1->GetActiveView());
    EXPECT_EQ(FOGetActiveDocument(), first);
}
