// The canvas's plug-ins, pan window, drawing cursor, OLE flag, status
// texts, window creation, control windows and printer margins.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOViewDropSource.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/AfxOle.h"
#include "framework/CCmdUI.h"
#include "framework/CPreviewDC.h"
#include "framework/CStatusBar.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/windows/CFOPanWnd.h"

namespace {

// Records every call in one log shared by all plug-ins of a test.
struct PluginLog
{
    std::vector<int> calls;
    std::vector<CPoint> points;
    int nDeleted = 0;
};

class LoggingTool : public FOPMsgHandleTool
{
public:
    LoggingTool(PluginLog& log, int nId, BOOL bTake) : FOPMsgHandleTool(nullptr, nId), m_log(log), m_bTake(bTake) {}
    ~LoggingTool() override { m_log.nDeleted++; }
    BOOL OnKeyUp(UINT, UINT, UINT) override { return Note(); }
    BOOL OnRButtonDown(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnRButtonDblClk(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnLButtonDown(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnLButtonUp(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnLButtonDblClk(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnMouseMove(UINT, const CPoint& pt) override { return Note(pt); }
    BOOL OnKillFocus(CWnd*) override { return Note(); }
    BOOL OnSetFocus(CWnd*) override { return Note(); }

protected:
    BOOL Note(CPoint pt = CPoint(0, 0))
    {
        m_log.calls.push_back(GetId());
        m_log.points.push_back(pt);
        return m_bTake;
    }
    PluginLog& m_log;
    BOOL m_bTake;
};

// Takes the message and leaves the canvas while it is being asked.
class LeavingTool : public LoggingTool
{
public:
    LeavingTool(PluginLog& log, int nId, CFOPCanvasCore& c) : LoggingTool(log, nId, TRUE), m_c(c) {}
    BOOL OnKeyUp(UINT, UINT, UINT) override
    {
        Note();
        m_c.DetachPlugin(GetId());
        return TRUE;
    }

private:
    CFOPCanvasCore& m_c;
};

// A top-level window of its own class for the canvas.
struct CanvasWindow
{
    CWnd wnd;
    CanvasWindow()
    {
        LPCTSTR cls = AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        wnd.CreateEx(0, cls, "canvas", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr);
    }
    ~CanvasWindow()
    {
        if (::IsWindow(wnd.GetSafeHwnd()))
            wnd.DestroyWindow();
    }
};

// A window-control shape whose window is a plain static child.
class StaticControlShape : public CFOWndControlShape
{
public:
    int CreateWnd(CWnd* pParent) override
    {
        if (!pParent || m_pCtrlWnd)
            return FALSE;
        CWnd* pWnd = new CWnd;
        if (!pWnd->CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), pParent, m_nControlId)) {
            delete pWnd;
            return FALSE;
        }
        m_pCtrlWnd = pWnd;
        return TRUE;
    }
};

// An IDropTarget that does nothing, to ask the platform about the window.
class NullDropTarget : public IDropTarget
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDropTarget) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* pdw) override
    {
        *pdw = DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* pdw) override
    {
        *pdw = DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* pdw) override
    {
        *pdw = DROPEFFECT_NONE;
        return S_OK;
    }
};

class StatusModel : public CFODataModel
{
public:
    void SetMargins(const CRect& rc, DWORD dwUnitFlag)
    {
        m_PageSetup.rtMargin = rc;
        m_PageSetup.Flags &= ~(PSD_INHUNDREDTHSOFMILLIMETERS | PSD_INTHOUSANDTHSOFINCHES);
        m_PageSetup.Flags |= dwUnitFlag;
    }
};

class TextCmdUI : public CCmdUI
{
public:
    CString text;
    void SetText(LPCTSTR lpszText) override { text = lpszText; }
};

class MenuEventCanvas : public RecordingCanvas
{
public:
    std::vector<std::pair<int, CString>> events;
    void DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nIndex, const CString& strText) override
    {
        events.push_back({nIndex, strText});
    }
};

// Shapes of a class name the canvas tests by name.
class MenuButtonShape : public CFORectShape
{
public:
    CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
    static CRuntimeClass s_class;
};
CRuntimeClass MenuButtonShape::s_class = {"CFOMenuButtonShape", sizeof(MenuButtonShape), 0xFFFF, nullptr,
                                          RUNTIME_CLASS(CFORectShape), nullptr};

// A counted shape held for the test's length; lists of shapes count their
// references, so shapes on the stack cannot go into them.
template <class T> struct Held
{
    T* p;
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    T* operator->() const { return p; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

} // namespace

// ---- Runtime class and plug-ins

TEST(CanvasCoreState, RuntimeClassNamesTheCanvasOverObject)
{
    RecordingCanvas c;
    const CRuntimeClass* p = c.GetRuntimeClass();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("CFOPCanvasCore", p->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CObject), p->m_pBaseClass);
}

TEST(CanvasCoreState, PluginsReplaceBySameIdAndDetachByUnknownIdDoesNothing)
{
    PluginLog log;
    {
        RecordingCanvas c;
        c.AddPlugin(nullptr);
        EXPECT_EQ(0, c.GetPluginCount());
        c.AddPlugin(new LoggingTool(log, 1, FALSE));
        c.AddPlugin(new LoggingTool(log, 2, FALSE));
        c.AddPlugin(new LoggingTool(log, 1, TRUE));
        EXPECT_EQ(2, c.GetPluginCount());
        EXPECT_EQ(1, log.nDeleted);
        // The replacement goes to the end of the list.
        c.PluginKeyUp('A', 1, 0);
        EXPECT_EQ((std::vector<int>{2, 1}), log.calls);

        c.DetachPlugin(99);
        EXPECT_EQ(2, c.GetPluginCount());
        EXPECT_EQ(1, log.nDeleted);
        c.DetachPlugin(2);
        EXPECT_EQ(1, c.GetPluginCount());
        EXPECT_EQ(2, log.nDeleted);
    }
    // The canvas deletes what is left.
    EXPECT_EQ(3, log.nDeleted);
}

TEST(CanvasCoreState, EveryPluginIsAskedAndOneThatTakesSwallowsTheMessage)
{
    struct Case
    {
        const char* name;
        BOOL take1, take2, take3;
        BOOL expected;
    };
    const Case cases[] = {
        {"none takes", FALSE, FALSE, FALSE, FALSE},
        {"first takes", TRUE, FALSE, FALSE, TRUE},
        {"last takes", FALSE, FALSE, TRUE, TRUE},
        {"all take", TRUE, TRUE, TRUE, TRUE},
    };
    for (const Case& k : cases) {
        PluginLog log;
        RecordingCanvas c;
        c.AddPlugin(new LoggingTool(log, 10, k.take1));
        c.AddPlugin(new LoggingTool(log, 20, k.take2));
        c.AddPlugin(new LoggingTool(log, 30, k.take3));
        const BOOL results[] = {
            c.PluginKeyUp(VK_SHIFT, 1, 0),           c.PluginRButtonDown(0, CPoint(1, 1)),
            c.PluginRButtonDblClk(0, CPoint(1, 1)),  c.PluginLButtonDown(0, CPoint(1, 1)),
            c.PluginLButtonUp(0, CPoint(1, 1)),      c.PluginLButtonDblClk(0, CPoint(1, 1)),
            c.PluginMouseMove(0, CPoint(1, 1)),      c.PluginKillFocus(nullptr),
            c.PluginSetFocus(nullptr),
        };
        for (BOOL b : results)
            EXPECT_EQ(k.expected, b) << k.name;
        // Nine passes, each asking all three in list order.
        ASSERT_EQ(27u, log.calls.size()) << k.name;
        for (size_t i = 0; i < log.calls.size(); i++)
            EXPECT_EQ(int(10 * (i % 3 + 1)), log.calls[i]) << k.name;
    }
    RecordingCanvas empty;
    EXPECT_FALSE(empty.PluginKeyUp('A', 1, 0));
    EXPECT_FALSE(empty.PluginRButtonDown(0, CPoint(0, 0)));
}

TEST(CanvasCoreState, PluginsSeeMousePointsInLogicalUnits)
{
    PluginLog log;
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.AddPlugin(new LoggingTool(log, 1, FALSE));
    c.m_dZoomXScale = 2.0;
    c.m_dZoomYScale = 0.5;
    c.SetLogOrigin(CPoint(100, 50));
    c.PluginRButtonDown(MK_RBUTTON, CPoint(10, 20));
    c.PluginMouseMove(0, CPoint(-4, 8));
    ASSERT_EQ(2u, log.points.size());
    CPoint expected[2] = {CPoint(10, 20), CPoint(-4, 8)};
    c.FODPtoLP(expected, 2);
    EXPECT_EQ(expected[0], log.points[0]);
    EXPECT_EQ(expected[1], log.points[1]);
    // The mapping is not the identity here.
    EXPECT_NE(CPoint(10, 20), log.points[0]);
}

TEST(CanvasCoreState, APluginMayLeaveDuringThePass)
{
    PluginLog log;
    RecordingCanvas c;
    c.AddPlugin(new LoggingTool(log, 1, FALSE));
    c.AddPlugin(new LeavingTool(log, 2, c));
    c.AddPlugin(new LoggingTool(log, 3, FALSE));
    EXPECT_TRUE(c.PluginKeyUp('A', 1, 0));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), log.calls);
    EXPECT_EQ(2, c.GetPluginCount());
    EXPECT_EQ(1, log.nDeleted);
    EXPECT_FALSE(c.PluginKeyUp('A', 1, 0));
}

// ---- Pan window, cursor, OLE, drop source, warnings

TEST(CanvasCoreState, PanWindowIsShownMovedAndHidden)
{
    CanvasWindow host;
    RecordingCanvas c;
    c.SetCanvasWnd(&host.wnd);
    EXPECT_TRUE(c.HidePanWnd());
    ASSERT_TRUE(c.ShowPanWnd(20, 30, 120, 90));
    CFOPanWnd* pPan = c.GetPanWnd();
    ASSERT_NE(nullptr, pPan);
    EXPECT_EQ(&c, pPan->GetActiveView());
    EXPECT_TRUE(pPan->IsWindowVisible());
    CRect rc;
    ::GetWindowRect(pPan->GetSafeHwnd(), &rc);
    EXPECT_EQ(CRect(20, 30, 140, 120), rc);

    // A second request moves the same window and refreshes it.
    ASSERT_TRUE(c.ShowPanWnd(40, 50, 100, 80));
    EXPECT_EQ(pPan, c.GetPanWnd());
    ::GetWindowRect(pPan->GetSafeHwnd(), &rc);
    EXPECT_EQ(CRect(40, 50, 140, 130), rc);
    EXPECT_EQ(1, pPan->GetUpdateCount());

    const HWND hPan = pPan->GetSafeHwnd();
    EXPECT_TRUE(c.HidePanWnd());
    EXPECT_EQ(nullptr, c.GetPanWnd());
    EXPECT_FALSE(::IsWindow(hPan));
}

TEST(CanvasCoreState, APanWindowClosedFromOutsideIsForgotten)
{
    CanvasWindow host;
    RecordingCanvas c;
    c.SetCanvasWnd(&host.wnd);
    ASSERT_TRUE(c.ShowPanWnd(0, 0, 80, 60));
    ::DestroyWindow(c.GetPanWnd()->GetSafeHwnd());
    EXPECT_EQ(nullptr, c.GetPanWnd());
    // Binding a model hides a pan window that is shown.
    ASSERT_TRUE(c.ShowPanWnd(0, 0, 80, 60));
    CFODataModel model;
    c.SetCurrentModel(&model);
    EXPECT_EQ(nullptr, c.GetPanWnd());
}

TEST(CanvasCoreState, DrawingCursorIsShownAndRefreshesThePendingShape)
{
    struct CursorCanvas : RecordingCanvas
    {
        std::vector<UINT> shown;
        void FOSetCursor(UINT nCursorId) override { shown.push_back(nCursorId); }
    };
    CFODataModel model;
    CFORectShape* pRect = AddCanvasRect(model, 10, 20, 110, 70);
    CursorCanvas c;
    c.SetCurrentModel(&model);
    c.ActionState = 5;
    // The canvas holds its pending shape.
    pRect->AddRef();
    c.m_pPendingShape = pRect;
    c.invalidated.clear();
    c.SetCurrentDrawingCursor(28459);
    EXPECT_EQ(28459u, c.GetCurrentDrawingCursor());
    EXPECT_EQ((std::vector<UINT>{28459}), c.shown);
    EXPECT_EQ(nullptr, c.m_pPendingShape);
    ASSERT_EQ(1u, c.invalidated.size());
    // The shape's own area is repainted.
    CRect rcCommon;
    EXPECT_TRUE(rcCommon.IntersectRect(c.invalidated[0], CRect(pRect->GetSnapRect())));
    EXPECT_EQ(CRect(pRect->GetSnapRect()), rcCommon);
    // The cursor alone changes no tool state (the free modes end, the
    // state stays).
    EXPECT_EQ(5, c.ActionState);

    c.invalidated.clear();
    c.CurrentDrawType = 24;
    c.ActionState = 18;
    c.SetCurrentDrawingCursor(28251);
    EXPECT_TRUE(c.invalidated.empty());
    EXPECT_EQ(18, c.ActionState);
}

TEST(CanvasCoreState, OleSupportFollowsTheThreadsInitialisation)
{
    BOOL before = TRUE, after = FALSE;
    std::thread t([&] {
        RecordingCanvas c;
        before = c.IsOleSupport();
        if (AfxOleInit()) {
            after = c.IsOleSupport();
            ::OleUninitialize();
        }
    });
    t.join();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

TEST(CanvasCoreState, DropSourcesBelongToTheCaller)
{
    RecordingCanvas c;
    CFOViewDropSource* p1 = c.CreateDropSource();
    CFOViewDropSource* p2 = c.CreateDropSource();
    ASSERT_NE(nullptr, p1);
    ASSERT_NE(nullptr, p2);
    EXPECT_NE(p1, p2);
    EXPECT_TRUE(p1->IsKindOf(RUNTIME_CLASS(COleDropSource)));
    delete p1;
    delete p2;
}

namespace {

class WarningApp : public CWinApp
{
public:
    WarningApp() : CWinApp("CanvasWarnings") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

// Exposes the protected warning.
struct WarningCanvas : RecordingCanvas
{
    using CFOPCanvasCore::ShowWarningText;
};

} // namespace

TEST(CanvasCoreState, WarningsDropPendingKeysAndGiveTheFocusBack)
{
    WarningApp app;
    CanvasWindow host;
    WarningCanvas c;
    c.SetCanvasWnd(&host.wnd);
    ::SetFocus(host.wnd.GetSafeHwnd());
    const HWND hFocus = ::GetFocus();

    c.ShowWarningText(CString());
    EXPECT_TRUE(app.shown.empty());

    if (hFocus)
        ::PostMessageA(hFocus, WM_KEYDOWN, 'A', 0);
    c.ShowWarningText("Disk full");
    ASSERT_EQ(1u, app.shown.size());
    EXPECT_STREQ("Disk full", app.shown[0]);
    EXPECT_EQ(hFocus, ::GetFocus());
    MSG msg;
    if (hFocus) {
        EXPECT_FALSE(::PeekMessageA(&msg, hFocus, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    }
}

// ---- Status texts

TEST(CanvasCoreState, StatusTextsInTheModelsUnit)
{
    struct Case
    {
        FieldUnit unit;
        int x, y;
        const char* mouse;
        const char* pos;
        const char* size;
    };
    // The model maps in hundredths of a millimetre.
    const Case cases[] = {
        {FUNIT_MM, 1250, 300, "(Cross:12.50 mm,3.00 mm)", "(Pos:12.50 mm,3.00 mm)", "(W X H:12.50 mm,3.00 mm)"},
        {FUNIT_CM, 1250, -300, "(Cross:1.25 cm,-0.30 cm)", "(Pos:1.25 cm,-0.30 cm)", "(W X H:1.25 cm,-0.30 cm)"},
        {FUNIT_INCH, 2540, 635, "(Cross:1.00 in,0.25 in)", "(Pos:1.00 in,0.25 in)", "(W X H:1.00 in,0.25 in)"},
        {FUNIT_M, 100000, 0, "(Cross:1.00 m,0.00 m)", "(Pos:1.00 m,0.00 m)", "(W X H:1.00 m,0.00 m)"},
    };
    for (const Case& k : cases) {
        CFODataModel model;
        model.SetMapMode(MM_HIMETRIC);
        model.SetUIUnit(k.unit);
        RecordingCanvas c;
        c.SetOnlyModel(&model);
        c.ChangeMousePosString(k.x, k.y);
        c.ChangeShapesTopLeftString(k.x, k.y);
        c.ChangeShapesSizeString(k.x, k.y, 0);
        EXPECT_STREQ(k.mouse, c.GetMousePosString()) << k.unit;
        EXPECT_STREQ(k.pos, c.GetShapesPosString()) << k.unit;
        EXPECT_STREQ(k.size, c.GetShapesSizeString()) << k.unit;
    }
}

TEST(CanvasCoreState, AnAngleReplacesTheSizeText)
{
    CFODataModel model;
    model.SetMapMode(MM_HIMETRIC);
    model.SetUIUnit(FUNIT_MM);
    RecordingCanvas c;
    c.SetOnlyModel(&model);
    c.ChangeShapesSizeString(45, 10, 1);
    EXPECT_STREQ("(Angle:  45   )", c.GetShapesSizeString());
    c.ChangeShapesSizeString(-900, 10, -1);
    EXPECT_STREQ("(Angle:  -900   )", c.GetShapesSizeString());
    c.ChangeShapesSizeString(100, 200, 0);
    EXPECT_STREQ("(W X H:1.00 mm,2.00 mm)", c.GetShapesSizeString());
}

TEST(CanvasCoreState, AnUnknownUnitLeavesTheUnitNamesEmpty)
{
    CFODataModel model;
    model.SetMapMode(MM_HIMETRIC);
    model.SetUIUnit(FieldUnit(11));
    RecordingCanvas c;
    c.SetOnlyModel(&model);
    c.ChangeShapesTopLeftString(1250, 300);
    const CString s = c.GetShapesPosString();
    ASSERT_GE(s.GetLength(), 8);
    EXPECT_EQ(0, std::strncmp(s, "(Pos:", 5)) << (LPCTSTR)s;
    // Each number keeps its blank, followed at once by "," or ")".
    EXPECT_NE(nullptr, std::strstr(s, " ,")) << (LPCTSTR)s;
    EXPECT_EQ(' ', s[s.GetLength() - 2]) << (LPCTSTR)s;
    EXPECT_EQ(')', s[s.GetLength() - 1]);
}

TEST(CanvasCoreState, IndicatorsShowTheStatusTexts)
{
    CFODataModel model;
    model.SetMapMode(MM_HIMETRIC);
    model.SetUIUnit(FUNIT_MM);
    RecordingCanvas c;
    c.SetOnlyModel(&model);
    c.ChangeMousePosString(100, 200);
    c.ChangeShapesTopLeftString(300, 400);
    c.ChangeShapesSizeString(500, 600, 0);
    struct Case
    {
        UINT id;
        void (CFOPCanvasCore::*handler)(CCmdUI*);
        const char* text;
    };
    const Case cases[] = {
        {ID_FO_INDICATOR_MOUSEPOS, &CFOPCanvasCore::OnFOPUpdateMousePos, "(Cross:1.00 mm,2.00 mm)"},
        {ID_FO_INDICATOR_POSITION, &CFOPCanvasCore::OnFOPUpdatePosition, "(Pos:3.00 mm,4.00 mm)"},
        {ID_FO_INDICATOR_SIZE, &CFOPCanvasCore::OnFOPUpdateWidth, "(W X H:5.00 mm,6.00 mm)"},
    };
    for (const Case& k : cases) {
        TextCmdUI ui;
        ui.m_nID = k.id;
        (c.*k.handler)(&ui);
        EXPECT_STREQ(k.text, ui.text) << k.id;
        // The pane's width comes from a run of blanks in the string table.
        CString strPane;
        ASSERT_TRUE(strPane.LoadString(k.id)) << k.id;
        EXPECT_EQ(k.id == ID_FO_INDICATOR_MOUSEPOS ? 49 : 59, strPane.GetLength()) << k.id;
        strPane.TrimLeft();
        EXPECT_TRUE(strPane.IsEmpty()) << k.id;
    }
}

TEST(CanvasCoreState, StatusBarMessageNeedsAMainWindowWithAStatusBar)
{
    RecordingCanvas c;
    char text[] = "Ready";
    // No application: nothing happens.
    c.StatusBarMessage(text);

    WarningApp app;
    c.StatusBarMessage(text);

    CanvasWindow frame;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame.wnd));
    const UINT ids[] = {0, ID_FO_INDICATOR_MOUSEPOS};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(nullptr, pThread);
    CWnd* pOldMain = pThread->m_pMainWnd;
    pThread->m_pMainWnd = &frame.wnd;
    c.StatusBarMessage(text);
    EXPECT_STREQ("Ready", bar.GetPaneText(0));
    pThread->m_pMainWnd = pOldMain;
}

// ---- Window creation

TEST(CanvasCoreState, CreationRegistersTheDropTarget)
{
    ASSERT_TRUE(AfxOleInit());
    CanvasWindow host;
    RecordingCanvas c;
    c.SetCanvasWnd(&host.wnd);
    NullDropTarget other;
    const HWND hWnd = host.wnd.GetSafeHwnd();
    EXPECT_EQ(0, c.OnFOPCreate(nullptr));
    EXPECT_EQ(hWnd, c.m_DropTarget.m_hWnd);
    EXPECT_EQ(&c, c.m_DropTarget.GetCanvas());
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(hWnd, &other));

    // Without a window there is nothing to register; creation still answers 0.
    RecordingCanvas bare;
    EXPECT_EQ(0, bare.OnFOPCreate(nullptr));
    EXPECT_EQ(nullptr, bare.m_DropTarget.m_hWnd);
}

TEST(CanvasCoreState, CanvasPaletteEntries)
{
    CPalette pal;
    ASSERT_TRUE(CFOPCanvasCore::CreateCanvasPalette(pal));
    EXPECT_EQ(256, pal.GetEntryCount());
    struct Case
    {
        int i;
        BYTE r, g, b;
    };
    const Case cases[] = {{0, 0, 0, 0},     {7, 255, 0, 0},     {8, 0, 36, 0},
                          {64, 0, 0, 85},   {91, 109, 109, 85}, {255, 255, 255, 255}};
    for (const Case& k : cases) {
        PALETTEENTRY e;
        ASSERT_EQ(1u, pal.GetPaletteEntries(UINT(k.i), 1, &e));
        EXPECT_EQ(k.r, e.peRed) << k.i;
        EXPECT_EQ(k.g, e.peGreen) << k.i;
        EXPECT_EQ(k.b, e.peBlue) << k.i;
        EXPECT_EQ(0, e.peFlags) << k.i;
    }
}

// ---- Control windows

TEST(CanvasCoreState, ControlWindowsAreDisabledInDesignMode)
{
    CanvasWindow host;
    for (BOOL bDesign : {TRUE, FALSE}) {
        CFODataModel model;
        model.GetDefaultProperty()->SetDesignMode(bDesign);
        RecordingCanvas c;
        c.SetCanvasWnd(&host.wnd);
        c.SetOnlyModel(&model);
        StaticControlShape shape;
        shape.Create(FOPRect(0, 0, 40, 20), "ctrl");
        EXPECT_TRUE(c.CreateCtrlWnd(&shape));
        ASSERT_NE(nullptr, shape.GetCtrlWnd());
        const HWND hCtrl = shape.GetCtrlWnd()->GetSafeHwnd();
        EXPECT_EQ(host.wnd.GetSafeHwnd(), ::GetParent(hCtrl));
        EXPECT_EQ(!bDesign, ::IsWindowEnabled(hCtrl));
        EXPECT_TRUE(c.DestroyCtrlWnd(&shape));
        EXPECT_EQ(nullptr, shape.GetCtrlWnd());
        EXPECT_FALSE(::IsWindow(hCtrl));
        // Again without a window: TRUE, nothing else.
        EXPECT_TRUE(c.DestroyCtrlWnd(&shape));
    }
    RecordingCanvas c;
    EXPECT_FALSE(c.CreateCtrlWnd(nullptr));
    EXPECT_FALSE(c.DestroyCtrlWnd(nullptr));
    // The base shape makes no window.
    CFOWndControlShape plain;
    EXPECT_FALSE(c.CreateCtrlWnd(&plain));
}

TEST(CanvasCoreState, CompositeControlWindowsAndMovePathsOfNestedComposites)
{
    CanvasWindow host;
    CFODataModel model;
    RecordingCanvas c;
    c.SetCanvasWnd(&host.wnd);
    c.SetCurrentModel(&model);

    CFOCompositeShape* pOuter = new CFOCompositeShape;
    pOuter->AddRef();
    pOuter->Create(FOPRect(0, 0, 200, 200));
    model.AddShape(pOuter);
    pOuter->Release();

    StaticControlShape* pCtrl1 = new StaticControlShape;
    pCtrl1->Create(FOPRect(0, 0, 40, 20), "one");
    pOuter->AddShape(pCtrl1);
    CFOCompositeShape* pInner = new CFOCompositeShape;
    pInner->Create(FOPRect(50, 50, 150, 150));
    pOuter->AddShape(pInner);
    StaticControlShape* pCtrl2 = new StaticControlShape;
    pCtrl2->Create(FOPRect(60, 60, 100, 80), "two");
    pInner->AddShape(pCtrl2);

    CFORectShape* pTarget = new CFORectShape;
    pTarget->Create(FOPRect(70, 90, 90, 110));
    pTarget->SetKeyId1("car");
    pInner->AddShape(pTarget);
    CFOPMovePathShape* pPath = new CFOPMovePathShape;
    const POINT pts[2] = {{60, 120}, {140, 120}};
    pPath->Create(pts, 2);
    pPath->SetLinkPathShape("car");
    pInner->AddShape(pPath);
    // A key that names nothing links nothing.
    CFOPMovePathShape* pLost = new CFOPMovePathShape;
    pLost->Create(pts, 2);
    pLost->SetLinkPathShape("nothing");
    pInner->AddShape(pLost);

    // Not a composite: nothing.
    c.CreateCompositeCtrlWnd(pCtrl1);
    EXPECT_EQ(nullptr, pCtrl1->GetCtrlWnd());

    c.CreateCompositeCtrlWnd(pOuter);
    ASSERT_NE(nullptr, pCtrl1->GetCtrlWnd());
    ASSERT_NE(nullptr, pCtrl2->GetCtrlWnd());
    const HWND h1 = pCtrl1->GetCtrlWnd()->GetSafeHwnd();
    const HWND h2 = pCtrl2->GetCtrlWnd()->GetSafeHwnd();
    EXPECT_TRUE(::IsWindow(h1));
    EXPECT_TRUE(::IsWindow(h2));
    EXPECT_EQ(pTarget, pPath->GetMoveShape());
    EXPECT_EQ(pPath, pTarget->GetLinkMovePathShape());
    EXPECT_EQ(nullptr, pLost->GetMoveShape());
    // The target stays a child of its composite.
    EXPECT_EQ(pInner, pTarget->GetMainShape());

    c.DestroyCompositeCtrlWnd(pOuter);
    EXPECT_EQ(nullptr, pCtrl1->GetCtrlWnd());
    EXPECT_EQ(nullptr, pCtrl2->GetCtrlWnd());
    EXPECT_FALSE(::IsWindow(h1));
    EXPECT_FALSE(::IsWindow(h2));
}

TEST(CanvasCoreState, FinishAllBoxClosesOpenEditorsAndErasesTheGlueMark)
{
    struct BoxCanvas : RecordingCanvas
    {
        int nText = 0, nCombo = 0, nReset = 0;
        std::vector<CPoint> glue;
        void OnTextEditFinish(UINT f, CPoint p) override
        {
            nText++;
            CFOPCanvasCore::OnTextEditFinish(f, p);
        }
        void OnFinishComboBox(UINT f, CPoint p) override
        {
            nCombo++;
            CFOPCanvasCore::OnFinishComboBox(f, p);
        }
        void ResetToSelectMode() override
        {
            nReset++;
            CFOPCanvasCore::ResetToSelectMode();
        }
        void OnDrawTrackGluespot(const CPoint& pt) override { glue.push_back(pt); }
    };
    auto edit = [] { return ::CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr); };
    struct Case
    {
        const char* name;
        BOOL text, combo, glueShown;
        CPoint gluePoint;
        int nText, nCombo, nReset, nGlue;
    };
    const Case cases[] = {
        {"nothing open", FALSE, FALSE, FALSE, CPoint(-3421, -3421), 0, 0, 0, 0},
        {"text box", TRUE, FALSE, FALSE, CPoint(-3421, -3421), 1, 0, 1, 0},
        {"combo box", FALSE, TRUE, FALSE, CPoint(-3421, -3421), 0, 1, 1, 0},
        {"both", TRUE, TRUE, FALSE, CPoint(-3421, -3421), 1, 1, 1, 0},
        {"glue mark shown", FALSE, FALSE, TRUE, CPoint(30, 40), 0, 0, 0, 1},
        {"glue mark not shown", FALSE, FALSE, FALSE, CPoint(30, 40), 0, 0, 0, 0},
        {"shown without a place", FALSE, FALSE, TRUE, CPoint(-3421, -3421), 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        BoxCanvas c;
        c.ActionState = 7;
        if (k.text)
            c.m_hEditWnd = edit();
        if (k.combo)
            c.m_hComboWnd = edit();
        const HWND hText = c.m_hEditWnd, hCombo = c.m_hComboWnd;
        c.GlueSpotMark = k.gluePoint;
        c.GlueSpotShown = k.glueShown;
        c.FinishAllBox(0, CPoint(0, 0));
        EXPECT_EQ(k.nText, c.nText) << k.name;
        EXPECT_EQ(k.nCombo, c.nCombo) << k.name;
        EXPECT_EQ(k.nReset, c.nReset) << k.name;
        EXPECT_EQ(k.nReset ? 0 : 7, c.ActionState) << k.name;
        ASSERT_EQ(size_t(k.nGlue), c.glue.size()) << k.name;
        if (k.nGlue) {
            EXPECT_EQ(k.gluePoint, c.glue[0]) << k.name;
            EXPECT_FALSE(c.GlueSpotShown) << k.name;
        }
        EXPECT_FALSE(hText && ::IsWindow(hText)) << k.name;
        EXPECT_FALSE(hCombo && ::IsWindow(hCombo)) << k.name;
    }
}

// ---- Lists and menu events

TEST(CanvasCoreState, BoundShapeListHoldsAtMostOne)
{
    Held<CFORectShape> a, b;
    RecordingCanvas c;
    c.DoListBoundShape(a.p);
    c.DoListBoundShape(b.p);
    ASSERT_EQ(1, c.m_listBoundShapes.GetCount());
    EXPECT_EQ(b.p, c.m_listBoundShapes.GetHead());
    c.DoListBoundShape(nullptr);
    EXPECT_TRUE(c.m_listBoundShapes.IsEmpty());
}

TEST(CanvasCoreState, LinkInShapesByTheOwnersOfItsPorts)
{
    Held<CFORectShape> a, b, other;
    CFOPortShape pa, pb, orphan;
    pa.SetParentComp(a.p);
    pb.SetParentComp(b.p);
    CFOLinkShape link;
    RecordingCanvas c;
    CFOCanvasShapeList listA, listOther, empty;
    listA.AddTail(other.p);
    listA.AddTail(a.p);
    listOther.AddTail(other.p);

    link.SetFromPort(&pa);
    link.SetToPort(&pb);
    EXPECT_EQ(1, c.IsLinkInShapes(listA, &link));
    EXPECT_EQ(0, c.IsLinkInShapes(listOther, &link));
    EXPECT_EQ(0, c.IsLinkInShapes(empty, &link));
    EXPECT_EQ(0, c.IsLinkInShapes(listA, nullptr));

    // Missing ports and ports without owners are ignored.
    link.SetFromPort(nullptr);
    EXPECT_EQ(0, c.IsLinkInShapes(listA, &link));
    listOther.AddTail(b.p);
    EXPECT_EQ(1, c.IsLinkInShapes(listOther, &link));
    link.SetToPort(&orphan);
    EXPECT_EQ(0, c.IsLinkInShapes(listOther, &link));
    link.SetToPort(nullptr);
}

TEST(CanvasCoreState, MenuButtonTextsRunTheRightClickMenuEvent)
{
    MenuButtonShape button;
    CFORectShape plain;
    struct Case
    {
        const char* text;
        CFODrawShape* shape;
        int nEvents, index;
        const char* item;
    };
    const Case cases[] = {
        {"3#Copy", &button, 1, 2, "Copy"}, {"3", &button, 0, 0, ""},       {"#Copy", &button, 0, 0, ""},
        {"", &button, 0, 0, ""},           {"3#Copy", &plain, 0, 0, ""},   {"1.9#Paste#x", &button, 1, 0, "Paste"},
    };
    for (const Case& k : cases) {
        MenuEventCanvas c;
        c.DoButtonMenuChangeEvent(k.shape, k.text);
        ASSERT_EQ(size_t(k.nEvents), c.events.size()) << k.text;
        if (k.nEvents) {
            EXPECT_EQ(k.index, c.events[0].first) << k.text;
            EXPECT_STREQ(k.item, c.events[0].second) << k.text;
        }
    }
    MenuEventCanvas c;
    c.DoButtonMenuChangeEvent(nullptr, "3#Copy");
    EXPECT_TRUE(c.events.empty());
}

// ---- Printer margins, preview clip, simple background

TEST(CanvasCoreState, PrinterMarginsInCanvasUnits)
{
    struct Case
    {
        const char* name;
        DWORD unitFlag;
        CRect margins;
        float sx, sy;
        CRect expected;
    };
    // At 96 pixels per inch and 100 %: 2540 hundredths of a millimetre or
    // 1000 thousandths of an inch are 96 units.
    const Case cases[] = {
        {"mm", PSD_INHUNDREDTHSOFMILLIMETERS, CRect(2540, 1270, 5080, 635), 1.0f, 1.0f, CRect(96, 48, 192, 24)},
        {"inch", PSD_INTHOUSANDTHSOFINCHES, CRect(1000, 500, 250, 2000), 1.0f, 1.0f, CRect(96, 48, 24, 192)},
        {"scaled", PSD_INHUNDREDTHSOFMILLIMETERS, CRect(2540, 2540, 2540, 2540), 1.5f, 0.5f, CRect(144, 48, 96, 96)},
        {"scaled down", PSD_INHUNDREDTHSOFMILLIMETERS, CRect(2540, 2540, 0, 0), 0.33f, 0.99f, CRect(31, 95, 0, 0)},
    };
    HDC hdc = ::CreateCompatibleDC(nullptr);
    const int dpiX = ::GetDeviceCaps(hdc, LOGPIXELSX), dpiY = ::GetDeviceCaps(hdc, LOGPIXELSY);
    ::DeleteDC(hdc);
    ASSERT_EQ(96, dpiX);
    ASSERT_EQ(96, dpiY);
    for (const Case& k : cases) {
        StatusModel model;
        model.SetMargins(k.margins, k.unitFlag);
        model.GetDefaultProperty()->SetPrintXScale(k.sx);
        model.GetDefaultProperty()->SetPrintYScale(k.sy);
        RecordingCanvas c;
        c.SetOnlyModel(&model);
        EXPECT_EQ(k.expected, c.GetPrinterMargin()) << k.name;
    }
    RecordingCanvas none;
    EXPECT_EQ(CRect(0, 0, 0, 0), none.GetPrinterMargin());
}

TEST(CanvasCoreState, PointsBetweenMappingModes)
{
    RecordingCanvas c;
    struct Case
    {
        int canvasMode, fromMode, x, y;
        int result, ex, ey;
    };
    const Case cases[] = {
        {MM_LOMETRIC, MM_HIMETRIC, 2540, 254, 1, 254, 25},
        {MM_ANISOTROPIC, MM_ANISOTROPIC, 7, 9, 0, 7, 9},
        {MM_ANISOTROPIC, MM_ISOTROPIC, 7, 9, 0, 7, 9},
        {MM_HIMETRIC, MM_HIMETRIC, 7, 9, 0, 7, 9},
        {MM_ANISOTROPIC, MM_TWIPS, 1440, -720, 1, 96, -48},
        {MM_TEXT, MM_LOENGLISH, 100, 50, 1, 96, 48},
    };
    for (const Case& k : cases) {
        c.m_nMapMode = k.canvasMode;
        int x = k.x, y = k.y;
        EXPECT_EQ(k.result, c.FOLPtoMapLP(k.fromMode, x, y)) << k.canvasMode << " " << k.fromMode;
        EXPECT_EQ(k.ex, x) << k.canvasMode << " " << k.fromMode;
        EXPECT_EQ(k.ey, y) << k.canvasMode << " " << k.fromMode;
    }
}

TEST(CanvasCoreState, PreviewClipRectangleInScreenPoints)
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hPrinter = ::CreateCompatibleDC(hScreen);
    HDC hOut = ::CreateCompatibleDC(hScreen);
    {
        CPreviewDC dc;
        dc.SetAttribDC(hPrinter);
        dc.SetOutputDC(hOut);
        dc.SetScaleRatio(1, 4);
        ::SetViewportOrgEx(hPrinter, 40, 80, nullptr);
        ::SetViewportOrgEx(hOut, 7, 9, nullptr);
        RecordingCanvas c;
        CRect rc(440, 480, 840, 1280);
        c.AdjustClipRectOfPrintPreview(dc, rc);
        // (p - printer origin) / 4, then the screen viewport origin.
        EXPECT_EQ(CRect(107, 109, 207, 309), rc);
        dc.ReleaseOutputDC();
        dc.ReleaseAttribDC();
    }
    {
        // A plain context only moves by its viewport origin.
        CDC dc;
        dc.Attach(hOut);
        ::SetViewportOrgEx(hOut, 3, 4, nullptr);
        RecordingCanvas c;
        CRect rc(10, 10, 20, 20);
        c.AdjustClipRectOfPrintPreview(dc, rc);
        EXPECT_EQ(CRect(13, 14, 23, 24), rc);
        dc.Detach();
    }
    ::DeleteDC(hOut);
    ::DeleteDC(hPrinter);
    ::ReleaseDC(nullptr, hScreen);
}

TEST(CanvasCoreState, RegisteredMessagesByTheirSystemNames)
{
    EXPECT_EQ(::RegisterWindowMessageA("FOP_WM_ACTIVATE_VIEW"), FOPGetViewValidMessage());
    EXPECT_EQ(::RegisterWindowMessageA("FOP_WM_VIEW_UPDATE"), FOPGetViewUpdateMessage());
    EXPECT_EQ(::RegisterWindowMessageA("FOP_WM_SHAPECHANGED"), FOPGetShapeChangedMessage());
}

namespace {

class BackCountingModel : public CFODataModel
{
public:
    int nDrawBack = 0;
    void OnDrawBack(CDC* pDC, const CRect& rcView) override
    {
        nDrawBack++;
        CFODataModel::OnDrawBack(pDC, rcView);
    }
};

class SimpleCountingBack : public CFOBackShape
{
public:
    int nSimple = 0;
    CFODataModel* pModelAtDraw = nullptr;
    void OnDrawSimple(CDC* pDC, const CRect& rcClip) override
    {
        nSimple++;
        pModelAtDraw = GetModel();
        CFOBackShape::OnDrawSimple(pDC, rcClip);
    }
};

} // namespace

TEST(CanvasCoreState, TheSimpleBackgroundDrawsThroughTheBackgroundObject)
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 64, 64);
    HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
    CDC dc;
    dc.Attach(hMem);
    for (BOOL bSimple : {FALSE, TRUE}) {
        BackCountingModel model;
        model.SetSimpleBack(bSimple);
        SimpleCountingBack* pBack = new SimpleCountingBack;
        model.SetBackDrawComp(pBack);
        ASSERT_EQ(pBack, model.GetBackDrawComp());
        // An unbound background is bound before its simple drawing.
        pBack->SetModel(nullptr);
        RecordingCanvas c;
        c.SetOnlyModel(&model);
        CRect rc(0, 0, 64, 64);
        c.DoDrawBackGround(&dc, rc);
        EXPECT_EQ(bSimple ? 0 : 1, model.nDrawBack) << bSimple;
        EXPECT_EQ(bSimple ? 1 : 0, pBack->nSimple) << bSimple;
        if (bSimple) {
            EXPECT_EQ(&model, pBack->pModelAtDraw);
        }
        pBack->SetModel(&model);
    }
    dc.Detach();
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBmp);
    ::DeleteDC(hMem);
    ::ReleaseDC(nullptr, hScreen);
}

namespace {

// Logs the registered canvas messages and cancel-mode requests it gets.
class MessageLogWnd : public CWnd
{
public:
    struct Entry
    {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    std::vector<Entry> log;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == FOPGetViewValidMessage() || message == FOPGetViewUpdateMessage() ||
            message == WM_CANCELMODE)
            log.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL Make(CWnd* pParent = nullptr)
    {
        LPCTSTR cls = AfxRegisterWndClass(0);
        return pParent ? CreateEx(0, cls, "", WS_CHILD, CRect(0, 0, 50, 50), pParent, 1)
                       : CreateEx(0, cls, "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr);
    }
    int Count(UINT msg) const
    {
        int n = 0;
        for (const Entry& e : log)
            n += e.msg == msg;
        return n;
    }
};

class LogView : public CView
{
public:
    std::vector<UINT> log;
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CANCELMODE)
            log.push_back(message);
        return CView::WindowProc(message, wParam, lParam);
    }
};

} // namespace

TEST(CanvasCoreState, ActivationTellsTheMainWindowAndEveryTopLevelWindow)
{
    WarningApp app;
    MessageLogWnd main, other;
    ASSERT_TRUE(main.Make());
    ASSERT_TRUE(other.Make());
    LogView view;
    ASSERT_TRUE(view.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 40, 40), &main, 2));
    app.m_pMainWnd = &main;

    RecordingCanvas c;
    c.SetCanvasWnd(&view);
    CView* pOld = reinterpret_cast<CView*>(0x1000);
    c.OnFOPActivateView(TRUE, &view, pOld);
    EXPECT_TRUE(c.m_bActive);
    ASSERT_EQ(1, main.Count(FOPGetViewValidMessage()));
    for (const MessageLogWnd::Entry& e : main.log)
        if (e.msg == FOPGetViewValidMessage()) {
            EXPECT_EQ(WPARAM(static_cast<CView*>(&view)), e.wp);
            EXPECT_EQ(LPARAM(pOld), e.lp);
        }
    // The view update goes to every top-level window of the thread.
    EXPECT_EQ(1, main.Count(FOPGetViewUpdateMessage()));
    ASSERT_EQ(1, other.Count(FOPGetViewUpdateMessage()));
    EXPECT_EQ(WPARAM(&c), other.log.back().wp);
    EXPECT_EQ(100, other.log.back().lp);
    EXPECT_EQ(1u, view.log.size());

    // Active already: no second cancel-mode; locked: nothing is sent.
    c.OnFOPActivateView(TRUE, &view, nullptr);
    EXPECT_EQ(1u, view.log.size());
    EXPECT_EQ(2, other.Count(FOPGetViewUpdateMessage()));
    c.OnFOPActivateView(FALSE, nullptr, &view);
    EXPECT_FALSE(c.m_bActive);
    const BOOL bOld = c.LockUpdate(TRUE);
    c.OnFOPActivateView(TRUE, &view, nullptr);
    EXPECT_TRUE(c.m_bActive);
    EXPECT_EQ(2, main.Count(FOPGetViewValidMessage()));
    EXPECT_EQ(2, other.Count(FOPGetViewUpdateMessage()));
    EXPECT_EQ(1u, view.log.size());
    c.LockUpdate(bOld);

    // A host that is no view tells the main window nothing.
    MessageLogWnd plain;
    ASSERT_TRUE(plain.Make(&main));
    RecordingCanvas c2;
    c2.SetCanvasWnd(&plain);
    c2.OnFOPActivateView(TRUE, nullptr, nullptr);
    EXPECT_EQ(2, main.Count(FOPGetViewValidMessage()));
    EXPECT_EQ(1, plain.Count(WM_CANCELMODE));
    app.m_pMainWnd = nullptr;
    view.DestroyWindow();
    plain.DestroyWindow();
    main.DestroyWindow();
    other.DestroyWindow();
}

TEST(CanvasCoreState, TheCanvasTakesItsPanWindowAndPluginsWithIt)
{
    CanvasWindow host;
    PluginLog log;
    HWND hPan = nullptr;
    {
        RecordingCanvas c;
        c.SetCanvasWnd(&host.wnd);
        ASSERT_TRUE(c.ShowPanWnd(0, 0, 60, 40));
        hPan = c.GetPanWnd()->GetSafeHwnd();
        c.AddPlugin(new LoggingTool(log, 1, FALSE));
        c.AddPlugin(new LoggingTool(log, 2, FALSE));
    }
    EXPECT_FALSE(::IsWindow(hPan));
    EXPECT_EQ(2, log.nDeleted);
}
