// Handlers and action events of the drawing shape, and the guard in front
// of the shell: nothing starts unless the container opted in, and in safe
// mode nothing the shell would run as a program.
#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CView.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FODocumentHook.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShellActions.h"
#include "shapes/lines/CFOBaseEndObject.h"

#include <string>
#include <vector>

namespace
{
class EventCanvas : public CFOPCanvasCore
{
public:
    std::vector<std::string> log;
    void DoEventAtAllGeometryDown(CFODrawShape*, const int& n, const CString& s) override
    {
        log.push_back("down " + std::to_string(n) + " " + std::string(s));
    }
    void DoEventAtAllGeometryUp(CFODrawShape*, const int& n, const CString& s) override
    {
        log.push_back("up " + std::to_string(n) + " " + std::string(s));
    }
    void DoClickEventOn(CFODrawShape*, const int& n) override { log.push_back("click " + std::to_string(n)); }
    void DoEventDoubleClickOnShape(CFODrawShape*) override { log.push_back("double"); }
    void DoEventRButtonClickOnShape(CFODrawShape*) override { log.push_back("right"); }
    void DoEventRButtonUpOnShape(CFODrawShape*) override { log.push_back("right up"); }
};

// Restores the shell-action mode after a test.
class ShellMode
{
public:
    explicit ShellMode(int nMode) : m_nSaved(FOGetShellActions()) { FOEnableShellActions(nMode); }
    ~ShellMode() { FOEnableShellActions(m_nSaved); }

private:
    int m_nSaved;
};
} // namespace

TEST(DrawShapeEvents, HandlersAndActionEventsReachTheCanvas)
{
    EventCanvas canvas;
    CFODrawShape s;
    s.DoEventDown();   // no canvas: nothing
    s.SetParentWnd(&canvas);
    s.DoEventDown();
    s.SetEventType(3);
    s.SetEventString("report.vxg");
    s.OnLButtonDown(0, CPoint(1, 1));
    s.OnLButtonUp(0, CPoint(1, 1));
    s.DoEventUp();
    s.OnLButtonDblClk(0, CPoint());
    s.OnRButtonDown(0, CPoint());
    s.OnRButtonUp(0, CPoint());
    s.OnMouseMove(0, CPoint());
    s.DoClickEvent(2);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 0 ", "down 3 report.vxg", "up 3 report.vxg", "double",
                                                    "right", "right up", "click 2"}));
    EXPECT_TRUE(s.OnSetCursor(nullptr, HTCLIENT, 0));
}

TEST(DrawShapeEvents, CursorTypeWithoutACursorProperty)
{
    CFODrawShape s;
    const HCURSOR hBefore = s.GetShapeCursor();
    s.SetCursorType(7);   // no such cursor: it stays
    EXPECT_EQ(s.GetShapeCursor(), hBefore);
    EXPECT_EQ(s.GetCursorType(), 0);
}

TEST(DrawShapeEvents, ExecutableTargets)
{
    const struct
    {
        const char* target;
        BOOL bExecutable;
    } cases[] = {
        {"setup.exe", TRUE},
        {"C:\\Tools\\run.BAT", TRUE},
        {"evil.cmd. . ", TRUE},
        {"notepad", TRUE},
        {"script.vbs", TRUE},
        {"file:///C:/x/a.hta", TRUE},
        {"ms-settings:display", TRUE},
        {"plan.vxg", FALSE},
        {"C:\\Docs\\report.pdf", FALSE},
        {"http://example.com/", FALSE},
        {"https://example.invalid/a.exe", FALSE},
        {"MAILTO:someone@example.invalid", FALSE},
        {"file:///C:/docs/a.txt", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FOIsExecutableTarget(c.target), c.bExecutable) << c.target;
}

TEST(DrawShapeEvents, ShellNeedsTheContainersConsent)
{
    EXPECT_EQ(FOGetShellActions(), FO_SHELL_ACTIONS_OFF);
    CFODrawShape s;
    EXPECT_FALSE(s.GotoURL("http://example.invalid/", SW_SHOW));
    EXPECT_FALSE(FOIsShellTargetAllowed("plan.vxg"));
    {
        ShellMode safe(FO_SHELL_ACTIONS_SAFE);
        EXPECT_TRUE(FOIsShellTargetAllowed("plan.vxg"));
        EXPECT_FALSE(FOIsShellTargetAllowed("setup.exe"));
        EXPECT_FALSE(s.GotoURL("C:\\Windows\\system32\\cmd.exe", SW_SHOW));
        // A quote would split the link into arguments of the browser.
        EXPECT_FALSE(s.GotoURL("http://example.invalid/\" --evil", SW_SHOW));
        EXPECT_FALSE(s.GotoURL("", SW_SHOW));
    }
    {
        ShellMode all(FO_SHELL_ACTIONS_ALL);
        EXPECT_TRUE(FOIsShellTargetAllowed("setup.exe"));
    }
    FOEnableShellActions(9);   // unknown modes switch it off
    EXPECT_EQ(FOGetShellActions(), FO_SHELL_ACTIONS_OFF);
}

TEST(DrawShapeEvents, RegistryDefaultValues)
{
    CFODrawShape s;
    char szOut[MAX_PATH] = "untouched";
    EXPECT_NE(s.GetRegKey(HKEY_CURRENT_USER, "Software\\No\\Such\\Key\\Here", szOut), ERROR_SUCCESS);
    EXPECT_STREQ(szOut, "untouched");
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyA(HKEY_CURRENT_USER, "Software\\MapvexTest\\RegKey", &hKey), ERROR_SUCCESS);
    ::RegSetValueA(hKey, nullptr, REG_SZ, "Value", 5);
    ::RegCloseKey(hKey);
    EXPECT_EQ(s.GetRegKey(HKEY_CURRENT_USER, "Software\\MapvexTest\\RegKey", szOut), ERROR_SUCCESS);
    EXPECT_STREQ(szOut, "Value");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\MapvexTest\\RegKey");
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\MapvexTest");
}

namespace
{
// A line with both end marks.
class EndedShape : public CFODrawShape
{
public:
    CFOBaseEndObject start, end;
    BOOL bEnds = TRUE;
    CFOBaseEndObject* GetLineStartObject() const override { return bEnds ? const_cast<CFOBaseEndObject*>(&start) : nullptr; }
    CFOBaseEndObject* GetLineEndObject() const override { return bEnds ? const_cast<CFOBaseEndObject*>(&end) : nullptr; }
};

// Documents of a template, as the document layer would report them. The
// template and documents are stand-ins: only their addresses are used.
class FakeDocuments : public CFODocumentHook
{
public:
    struct Doc
    {
        CString strTitle;
        BOOL bView;
    };
    std::vector<Doc> docs;
    std::vector<std::string> log;
    BOOL bOpenFails = FALSE;

    static CDocTemplate* Template()
    {
        static int nTemplate;
        return reinterpret_cast<CDocTemplate*>(&nTemplate);
    }
    CDocument* DocAt(int i) { return reinterpret_cast<CDocument*>(&docs[size_t(i)]); }
    int IndexOf(CDocument* pDoc) { return int(reinterpret_cast<Doc*>(pDoc) - docs.data()); }

    int GetDocumentCount(CDocTemplate* pTemplate) override { return pTemplate == Template() ? int(docs.size()) : 0; }
    CDocument* GetDocument(CDocTemplate*, int i) override { return DocAt(i); }
    CString GetTitle(CDocument* pDoc) override { return docs[size_t(IndexOf(pDoc))].strTitle; }
    void SetTitle(CDocument* pDoc, const CString& strTitle) override
    {
        log.push_back("title " + std::to_string(IndexOf(pDoc)) + " " + std::string(strTitle));
    }
    BOOL ActivateFirstView(CDocument* pDoc) override
    {
        const int i = IndexOf(pDoc);
        log.push_back("activate " + std::to_string(i));
        return docs[size_t(i)].bView;
    }
    CDocument* OpenDocumentFile(CDocTemplate*, LPCSTR lpszPath) override
    {
        log.push_back("open " + std::string(lpszPath));
        if (bOpenFails)
            return nullptr;
        docs.push_back({"", TRUE});
        return DocAt(int(docs.size()) - 1);
    }
};

class HookGuard
{
public:
    explicit HookGuard(CFODocumentHook* pHook) { FOSetDocumentHook(pHook); }
    ~HookGuard() { FOSetDocumentHook(nullptr); }
};
} // namespace

TEST(DrawShapeEvents, SelectionAndFocusReachTheLineEnds)
{
    EndedShape s;
    s.SetSelectedMode(TRUE);
    EXPECT_TRUE(s.IsShapeSelected());
    EXPECT_TRUE(s.start.IsShapeSelected());
    EXPECT_TRUE(s.end.IsShapeSelected());
    s.SetFocusMode(TRUE);
    EXPECT_TRUE(s.start.IsFocusMode());
    EXPECT_TRUE(s.end.IsFocusMode());
    s.SetSelectedMode(FALSE);
    s.SetFocusMode(FALSE);
    EXPECT_FALSE(s.end.IsShapeSelected());
    EXPECT_FALSE(s.start.IsFocusMode());

    // While selection display is off, every shape reports itself unselected.
    s.SetSelectedMode(TRUE);
    gfxShapeData.m_nShowSelection = 0;
    EXPECT_FALSE(s.IsShapeSelected());
    gfxShapeData.m_nShowSelection = 1;
    EXPECT_TRUE(s.IsShapeSelected());

    // Without line ends only the shape's own flags change.
    EndedShape bare;
    bare.bEnds = FALSE;
    bare.SetSelectedMode(TRUE);
    bare.SetFocusMode(TRUE);
    EXPECT_TRUE(bare.IsShapeSelected());
    EXPECT_FALSE(bare.start.IsShapeSelected());
}

TEST(DrawShapeEvents, OpenDocumentFile)
{
    ShellMode safe(FO_SHELL_ACTIONS_SAFE);
    struct Case
    {
        const char* what;
        std::vector<FakeDocuments::Doc> docs;
        const char* path;
        const char* title;
        BOOL bOpenFails;
        BOOL bResult;
        std::vector<std::string> log;
    } cases[] = {
        {"the last document of the title comes forward",
         {{"Plan", TRUE}, {" plan ", TRUE}, {"Other", TRUE}}, "plan.vxg", "PLAN", FALSE, TRUE, {"activate 1"}},
        {"a matching document without a view", {{"Plan", FALSE}}, "plan.vxg", "Plan", FALSE, FALSE, {"activate 0"}},
        {"no such title: opened and named", {{"Other", TRUE}}, "plan.vxg", "Plan", FALSE, TRUE,
         {"open plan.vxg", "title 1 Plan"}},
        {"no title: always opened", {{"plan.vxg", TRUE}}, "plan.vxg", "", FALSE, TRUE, {"open plan.vxg"}},
        {"the template cannot open it", {}, "plan.vxg", "Plan", TRUE, FALSE, {"open plan.vxg"}},
        {"a program is not a document", {}, "setup.exe", "", FALSE, FALSE, {}},
    };
    for (const Case& c : cases) {
        FakeDocuments fake;
        fake.docs = c.docs;
        fake.bOpenFails = c.bOpenFails;
        HookGuard hook(&fake);
        CFODrawShape s;
        EXPECT_EQ(s.OpenDocumentFile(FakeDocuments::Template(), c.path, c.title), c.bResult) << c.what;
        EXPECT_EQ(fake.log, c.log) << c.what;
    }
}

TEST(DrawShapeEvents, OpenDocumentFileRefusals)
{
    CFODrawShape s;
    FakeDocuments fake;
    {
        ShellMode safe(FO_SHELL_ACTIONS_SAFE);
        // No template to open through.
        HookGuard hook(&fake);
        EXPECT_FALSE(s.OpenDocumentFile(nullptr, "plan.vxg", ""));
        EXPECT_TRUE(fake.log.empty());
    }
    // A path from a document opens only when the container allows it; an
    // open document is still brought forward.
    fake.docs = {{"Plan", TRUE}};
    HookGuard hook(&fake);
    EXPECT_FALSE(s.OpenDocumentFile(FakeDocuments::Template(), "plan.vxg", ""));
    EXPECT_TRUE(s.OpenDocumentFile(FakeDocuments::Template(), "plan.vxg", "plan"));
    EXPECT_EQ(fake.log, (std::vector<std::string>{"activate 0"}));
}

namespace {

class PlanDocument : public CDocument
{
    DECLARE_DYNCREATE(PlanDocument)
};
IMPLEMENT_DYNCREATE(PlanDocument, CDocument)

class PlanView : public CView
{
    DECLARE_DYNCREATE(PlanView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlanView, CView)

} // namespace

TEST(DrawShapeEvents, OpenDocumentFileThroughTheFrameworksTemplates)
{
    // Without a hook the application's own templates serve: an open
    // document of the title comes forward with the focus in its view.
    CSingleDocTemplate* pTemplate =
        new CSingleDocTemplate(0, RUNTIME_CLASS(PlanDocument), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(PlanView));
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetTitle("Plan");
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos ? pDoc->GetNextView(pos) : nullptr;
    ASSERT_NE(pView, nullptr);

    ShellMode safe(FO_SHELL_ACTIONS_SAFE);
    CFODrawShape s;
    ::SetFocus(nullptr);
    EXPECT_TRUE(s.OpenDocumentFile(pTemplate, "plan.vxg", " plan "));
    EXPECT_EQ(::GetFocus(), pView->m_hWnd);
    // A program is still no document.
    EXPECT_FALSE(s.OpenDocumentFile(pTemplate, "setup.exe", ""));

    if (CFrameWnd* pFrame = pView->GetParentFrame())
        pFrame->DestroyWindow();
    delete pTemplate;
}
