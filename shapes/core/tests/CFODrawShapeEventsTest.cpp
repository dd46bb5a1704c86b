// Handlers and action events of the drawing shape, and the guard in front
// of the shell: nothing starts unless the container opted in, and in safe
// mode nothing the shell would run as a program.
#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShellActions.h"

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
