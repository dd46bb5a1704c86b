// The document control for several documents, the container window the
// control finds, and the print hooks without a view.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"

#include "control/CControlDocTemplate.h"
#include "control/CGISViewerDoc.h"
#include "control/CGISViewerView.h"
#include "control/CMapvexApp.h"
#include "control/CMDIActiveXDocControl.h"
#include "control/CMainFrame.h"
#include "framework/CDC.h"
#include "framework/CDocument.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinThread.h"

#include <string>

using ctltest::Container;
using ctltest::Query;

namespace {

class MapvexCtrlLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
    }
};

// A control of the multiple-document kind over the control's own template.
class TestMdiControl : public CMDIActiveXDocControl
{
public:
    TestMdiControl()
    {
        SetDocTemplate(new CControlDocTemplate(FOP_CONTROL_TEMPLATE_ID, RUNTIME_CLASS(CGISViewerDoc),
                                               RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGISViewerView)));
    }
    void GetClassID(LPCLSID pclsid) override { *pclsid = CLSID_NULL; }
    CDocument* Document() const { return static_cast<CControlDocTemplate*>(m_pDocTemplate)->GetDocument(); }
};

IUnknown* MakeMdiControl(TestMdiControl** pCtrl)
{
    auto* ctrl = new TestMdiControl;
    IUnknown* unk = nullptr;
    ctrl->ExternalQueryInterface(&IID_IUnknown, reinterpret_cast<void**>(&unk));
    ctrl->InternalRelease();
    *pCtrl = ctrl;
    return unk;
}

TEST_F(MapvexCtrlLifecycle, MdiVariantKeepsItsDocumentAndSavesChangesUnderTheirPath)
{
    char dir[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "\\control_mdi_doc.vxg";
    struct Case
    {
        bool withPath;
        bool modified;
        bool written;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        ::DeleteFileA(path.c_str());
        Container box;
        TestMdiControl* ctrl = nullptr;
        box.unk = MakeMdiControl(&ctrl);
        ASSERT_EQ(S_OK, box.Activate());
        HWND hwnd = box.ControlWindow();
        ASSERT_NE(nullptr, ctrl->GetFrame());
        EXPECT_EQ(hwnd, ::GetParent(ctrl->GetFrame()->GetSafeHwnd()));
        EXPECT_TRUE(::IsWindowVisible(ctrl->GetFrame()->GetSafeHwnd()));
        CDocument* doc = ctrl->Document();
        ASSERT_NE(nullptr, doc);
        EXPECT_FALSE(doc->m_bAutoDelete);
        if (c.withPath)
            doc->SetPathName(path.c_str());
        doc->SetModifiedFlag(c.modified);
        box.Deactivate();
        EXPECT_EQ(c.written, ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) << c.withPath;
        // The document outlives its frame and view.
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(nullptr, doc->GetFirstViewPosition());
        box.Release();
        delete doc;
    }
    ::DeleteFileA(path.c_str());
}

TEST_F(MapvexCtrlLifecycle, ContainerWindowComesFromTheSites)
{
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    HWND main = AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr;
    // No site: the thread's main window (or none).
    EXPECT_EQ(main, box.ctrl->GetContainerWindow());
    EXPECT_EQ(main, box.ctrl->GetClientSiteWindow());
    // A client site that is a window.
    IOleObject* ole = Query<IOleObject>(box.unk, IID_IOleObject);
    ASSERT_EQ(S_OK, ole->SetClientSite(box.site));
    EXPECT_EQ(box.hwnd, box.ctrl->GetContainerWindow());
    EXPECT_EQ(box.hwnd, box.ctrl->GetClientSiteWindow());
    ole->Release();
    // In place: the in-place site's window.
    ASSERT_EQ(S_OK, box.Activate());
    EXPECT_EQ(box.hwnd, box.ctrl->GetContainerWindow());
    EXPECT_EQ(box.hwnd, box.ctrl->GetClientSiteWindow());
}

TEST_F(MapvexCtrlLifecycle, PrintHooksWithoutAViewDoNothing)
{
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    CPrintInfo info;
    HDC hdc = ::CreateCompatibleDC(nullptr);
    CDC* dc = CDC::FromHandle(hdc);
    EXPECT_FALSE(box.ctrl->OnPreparePrinting(&info));
    box.ctrl->OnBeginPrinting(dc, &info);
    box.ctrl->OnPrepareDC(dc, &info);
    box.ctrl->OnPrint(dc, &info);
    box.ctrl->OnEndPrinting(dc, &info);
    ::DeleteDC(hdc);
    EXPECT_EQ(nullptr, box.ctrl->GetActiveView());
    EXPECT_EQ(nullptr, box.ctrl->GetActiveModel());
}

// A frame class whose window can never be made.
class FailingFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(FailingFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(FailingFrame, CFrameWnd)

class FailingFrameControl : public CActiveXDocControl
{
public:
    FailingFrameControl()
    {
        SetDocTemplate(new CControlDocTemplate(FOP_CONTROL_TEMPLATE_ID, RUNTIME_CLASS(CGISViewerDoc),
                                               RUNTIME_CLASS(FailingFrame), RUNTIME_CLASS(CGISViewerView)));
    }
    void GetClassID(LPCLSID pclsid) override { *pclsid = CLSID_NULL; }
};

// Answers every message box of this thread and counts them.
class BoxAnswerer
{
public:
    BoxAnswerer() : m_hook(::SetWindowsHookExA(WH_CBT, &Proc, nullptr, ::GetCurrentThreadId())) { Count() = 0; }
    ~BoxAnswerer() { ::UnhookWindowsHookEx(m_hook); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    static int& Count()
    {
        static int n = 0;
        return n;
    }

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE) {
            char name[16] = {};
            HWND box = reinterpret_cast<HWND>(wParam);
            if (::GetClassNameA(box, name, sizeof name) && lstrcmpA(name, "#32770") == 0) {
                ++Count();
                ::PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
};

TEST_F(MapvexCtrlLifecycle, FrameThatCannotBeMadeFailsTheControlWindow)
{
    Container box;
    auto* ctrl = new FailingFrameControl;
    ctrl->ExternalQueryInterface(&IID_IUnknown, reinterpret_cast<void**>(&box.unk));
    ctrl->InternalRelease();
    BoxAnswerer answer;
    EXPECT_NE(S_OK, box.Activate());
    EXPECT_EQ(nullptr, box.ControlWindow());
    EXPECT_EQ(nullptr, ctrl->GetFrame());
    EXPECT_EQ(1, BoxAnswerer::Count());
}

TEST_F(MapvexCtrlLifecycle, FirstFrameIsTheModulesMainWindowUntilItsControlWindowGoes)
{
    CMapvexApp* app = GetMapvexApp();
    ASSERT_NE(nullptr, app);
    ASSERT_EQ(nullptr, app->m_pMainWnd);
    Container one, two;
    ASSERT_EQ(S_OK, one.Activate());
    EXPECT_EQ(one.ctrl->GetFrame(), app->m_pMainWnd);
    ASSERT_EQ(S_OK, two.Activate());
    EXPECT_EQ(one.ctrl->GetFrame(), app->m_pMainWnd);
    // The second control's window leaves the first control's frame alone.
    two.Deactivate();
    EXPECT_EQ(one.ctrl->GetFrame(), app->m_pMainWnd);
    one.Deactivate();
    EXPECT_EQ(nullptr, app->m_pMainWnd);
    // The next window made is the main window again.
    ASSERT_EQ(S_OK, two.Activate());
    EXPECT_EQ(two.ctrl->GetFrame(), app->m_pMainWnd);
    two.Deactivate();
    EXPECT_EQ(nullptr, app->m_pMainWnd);
}

} // namespace
