// The canvas's default reactions to what shapes report in run mode: a set
// value refreshes the control, the release and the button-menu event open
// a document, run a file or load another drawing in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragHost.h"
#include "framework/CCmdUI.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOShellActions.h"
#include "shapes/lines/FOLineKinds.h"

namespace {

class HookCanvas : public DragCanvas
{
public:
    std::vector<std::string> log;
    std::vector<CRect> invalidated;
    int LoadVxgFromFile(const char* lpszFile, int bFlag) override
    {
        log.push_back(std::string("load ") + lpszFile + " " + std::to_string(bFlag) + " lock " +
                      std::to_string(IsLockUpdate()));
        return 0;
    }
    void UpdateScrollBarSize() override { log.push_back("scroll bars"); }
    void ShowRulers(const int& bShow) override { log.push_back("rulers " + std::to_string(bShow)); }
    void InvalidateRectExtend(const CRect& rc) override
    {
        invalidated.push_back(rc);
        CFOPCanvasCore::InvalidateRectExtend(rc);
    }
};

class EventShape : public CFORectShape
{
public:
    std::vector<std::string>* pLog = nullptr;
    void ExecuteFile(const CString& strFile) override { pLog->push_back("execute " + std::string(strFile)); }
    void UpdateControl() override { pLog->push_back("update"); }
};

class MediaPath
{
public:
    explicit MediaPath(const CString& s) : m_old(gfxData.m_strMediaPath) { gfxData.m_strMediaPath = s; }
    ~MediaPath() { gfxData.m_strMediaPath = m_old; }

private:
    CString m_old;
};

struct HookHost
{
    HookHost()
    {
        hParent = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        wnd.Attach(hParent);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(300, 300);
        shape = new EventShape;
        shape->AddRef();
        shape->pLog = &c.log;
        shape->Create(FOPRect(10, 10, 60, 60));
        model.AddShape(shape);
        shape->SetParentWnd(&c);
        // Nothing leaves the process from here.
        FOEnableShellActions(FO_SHELL_ACTIONS_OFF);
    }
    ~HookHost()
    {
        FOEnableShellActions(nShell);
        shape->Release();
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    HookHost(const HookHost&) = delete;
    HookHost& operator=(const HookHost&) = delete;

    int nShell = FOGetShellActions();
    HWND hParent = nullptr;
    CWnd wnd;
    CFODataModel model;
    HookCanvas c;
    EventShape* shape = nullptr;
};

// Counts every change an update handler asks of its command.
class TouchCmdUI : public CCmdUI
{
public:
    int nTouched = 0;
    void Enable(BOOL) override { nTouched++; }
    void SetCheck(int) override { nTouched++; }
    void SetRadio(BOOL) override { nTouched++; }
    void SetText(LPCTSTR) override { nTouched++; }
};

std::string Where(const char* name)
{
    char dir[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    return std::string(dir) + "\\artifacts\\" + name + "\\";
}

} // namespace

TEST(CanvasShapeEventHooks, ASetValueRefreshesTheControlOnlyInRunMode)
{
    HookHost h;
    h.shape->SetSimpleValue(5.0);
    h.c.DoEventSecondValue(h.shape, 1.0, 2.0);
    EXPECT_TRUE(h.c.log.empty());
    h.model.SetDesignMode(FALSE);
    h.c.DoEventDragSlider(h.shape, 6.0);
    h.c.DoEventSecondValue(h.shape, 1.0, 2.0);
    EXPECT_EQ((std::vector<std::string>{"update", "update"}), h.c.log);
    EXPECT_TRUE(h.c.invalidated.empty());
}

TEST(CanvasShapeEventHooks, AMovePathRepaintsWhereItsShapeWasAndIs)
{
    HookHost h;
    CFOPMovePathShape* path = new CFOPMovePathShape;
    path->AddRef();
    h.c.DoEventDragSlider(path, 1.0);
    h.model.SetDesignMode(FALSE);
    // Without a carried shape nothing happens.
    h.c.DoEventDragSlider(path, 1.0);
    EXPECT_TRUE(h.c.invalidated.empty());
    path->SetMoveShape(h.shape);
    h.shape->SetPrevRect(FOPRect(100, 120, 150, 170));
    h.c.DoEventDragSlider(path, 1.0);
    ASSERT_EQ(1u, h.c.invalidated.size());
    EXPECT_EQ(CRect(10, 10, 150, 170), h.c.invalidated[0]);
    EXPECT_TRUE(h.c.log.empty());
    path->SetMoveShape(nullptr);
    path->Release();
}

TEST(CanvasShapeEventHooks, TheEventActionByType)
{
    const std::string dir = Where("shape_events");
    ::CreateDirectoryA("artifacts", nullptr);
    ::CreateDirectoryA(dir.c_str(), nullptr);
    for (const char* name : {"screen.VxG", "notes.txt"}) {
        FILE* f = std::fopen((dir + name).c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs("x", f);
        std::fclose(f);
    }
    struct Case
    {
        const char* name;
        CString folder;
        int nType;
        const char* event;
        std::vector<std::string> log;
        BOOL bLoaded;
    };
    const std::string load = "load " + dir + "screen.VxG 0 lock 1";
    const Case cases[] = {
        {"document", dir.c_str(), 1, "readme.htm", {}, FALSE},
        {"address", dir.c_str(), 2, "http://localhost/", {}, FALSE},
        {"drawing in the media path", dir.c_str(), 3, "screen.VxG", {load, "rulers 0", "scroll bars"}, TRUE},
        {"no media path", "", 3, "screen.VxG", {"execute screen.VxG"}, FALSE},
        {"another extension", dir.c_str(), 3, "notes.txt", {"execute notes.txt"}, FALSE},
        {"no such drawing", dir.c_str(), 3, "gone.vxg", {"execute gone.vxg"}, FALSE},
        {"three characters", dir.c_str(), 3, "vxg", {"execute vxg"}, FALSE},
        {"run", dir.c_str(), 4, "tool.exe", {"execute tool.exe"}, FALSE},
        {"empty text", dir.c_str(), 3, "", {}, FALSE},
        {"empty run", dir.c_str(), 4, "", {}, FALSE},
        {"type 0", dir.c_str(), 0, "tool.exe", {}, FALSE},
        {"type 5", dir.c_str(), 5, "tool.exe", {}, FALSE},
    };
    for (const Case& k : cases) {
        for (int nHook = 0; nHook < 2; nHook++) {
            HookHost h;
            MediaPath media(k.folder);
            if (nHook == 0) {
                h.shape->SetEventType(k.nType);
                h.shape->SetEventString(k.event);
                h.shape->DoEventUp();
            } else {
                h.c.DoEventAtRightClickUpMenu(h.shape, k.nType, k.event);
            }
            EXPECT_EQ(k.log, h.c.log) << k.name << " " << nHook;
            EXPECT_EQ(k.bLoaded, !h.model.IsDesignMode()) << k.name << " " << nHook;
            EXPECT_FALSE(h.c.IsLockUpdate()) << k.name << " " << nHook;
        }
    }
}

TEST(CanvasShapeEventHooks, TheseCommandsStayEnabledInRunModeToo)
{
    HookHost h;
    void (CFOPCanvasCore::*const handlers[])(CCmdUI*) = {
        &CFOPCanvasCore::OnFOPUpdateFoColortheme, &CFOPCanvasCore::OnFOPUpdateFoFileOpenappend,
        &CFOPCanvasCore::OnFOPUpdateFoZoomfitpage, &CFOPCanvasCore::OnFOPUpdateFoZoomfitwidth,
        &CFOPCanvasCore::OnFOPUpdateFoZoomfitheight};
    for (const BOOL bDesign : {TRUE, FALSE}) {
        h.model.SetDesignMode(bDesign);
        for (auto handler : handlers) {
            TouchCmdUI ui;
            (h.c.*handler)(&ui);
            EXPECT_EQ(0, ui.nTouched) << bDesign;
        }
    }
}
