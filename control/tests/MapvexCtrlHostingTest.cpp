// The control in a real in-place container: its window, the frame, bars
// and view inside it, sizing, the idle update, keys, focus, verbs and the
// activation of the container's document window.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"

#include "control/CControlDocTemplate.h"
#include "control/CGISViewerDoc.h"
#include "control/CGISViewerView.h"
#include "control/CMainFrame.h"
#include "control/CMapvexDataModel.h"
#include "control/MapvexIds.h"
#include "control/tests/MapvexEventSink.h"
#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CDocument.h"
#include "framework/FrameworkMessages.h"
#include "resources/FrameworkRes.h"

#include <cstdio>
#include <string>

using ctltest::Container;
using ctltest::Query;

namespace {

class MapvexCtrlHosting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
    }
};

std::string TextOf(HWND hwnd)
{
    char text[64] = {};
    ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

RECT ClientOf(HWND hwnd)
{
    RECT rc = {};
    ::GetClientRect(hwnd, &rc);
    return rc;
}

TEST_F(MapvexCtrlHosting, WindowHoldsTheFrameWithItsBarsAndTheView)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    HWND hwnd = box.ControlWindow();
    ASSERT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(box.hwnd, ::GetParent(hwnd));

    // Window styles of the control itself.
    const LONG_PTR style = ::GetWindowLongPtrA(hwnd, GWL_STYLE);
    const LONG_PTR exStyle = ::GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
    EXPECT_FALSE(exStyle & (WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_NOPARENTNOTIFY));

    // The frame: a visible child filling the control.
    CFrameWnd* frame = box.ctrl->GetFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_EQ(hwnd, ::GetParent(frame->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindowVisible(frame->GetSafeHwnd()));
    EXPECT_TRUE(::GetWindowLongPtrA(frame->GetSafeHwnd(), GWL_STYLE) & WS_CHILD);
    RECT frameRc = ClientOf(frame->GetSafeHwnd());
    RECT ctrlRc = ClientOf(hwnd);
    EXPECT_EQ(ctrlRc.right, frameRc.right);
    EXPECT_EQ(ctrlRc.bottom, frameRc.bottom);

    // The view of the template, in the frame, on a document of the template.
    CMapvexView* view = box.ctrl->GetActiveView();
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CGISViewerView)));
    EXPECT_TRUE(::IsChild(frame->GetSafeHwnd(), view->GetSafeHwnd()));
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(view), box.ctrl->GetActiveCanvas());
    ASSERT_NE(nullptr, view->GetDocument());
    EXPECT_TRUE(view->GetDocument()->IsKindOf(RUNTIME_CLASS(CGISViewerDoc)));

    // Bars: "Standard" and "Format" with their buttons, the status bar with
    // seven panes, and the frame's ids for them.
    auto* main = static_cast<CMainFrame*>(frame);
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetParent(::GetParent(main->GetStandardBar()->GetSafeHwnd())));
    EXPECT_EQ("Standard", TextOf(main->GetStandardBar()->GetSafeHwnd()));
    EXPECT_EQ("Format", TextOf(main->GetFormatBar()->GetSafeHwnd()));
    EXPECT_EQ(0, main->GetStandardBar()->CommandToIndex(40048));
    EXPECT_EQ(9, main->GetStandardBar()->CommandToIndex(57664));
    EXPECT_EQ(0, main->GetFormatBar()->CommandToIndex(41151));
    EXPECT_EQ(4, main->GetFormatBar()->CommandToIndex(ID_MAPVEX_ZOOM_COMBO_CMD));
    EXPECT_EQ(9, main->GetFormatBar()->CommandToIndex(41147));
    EXPECT_EQ(AFX_IDW_STATUS_BAR, ::GetDlgCtrlID(main->GetStatusBar()->GetSafeHwnd()));
    EXPECT_EQ(7, main->GetStatusBar()->GetCount());
    main->SetStatusText("Ready to draw");
    EXPECT_EQ(CString("Ready to draw"), main->GetStatusBar()->GetPaneText(0));

    // The control takes the focus when its window is made.
    EXPECT_EQ(hwnd, ::GetFocus());
}

TEST_F(MapvexCtrlHosting, SizingMovesTheFrameOverTheWholeControl)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    IOleInPlaceObject* ipo = Query<IOleInPlaceObject>(box.unk, IID_IOleInPlaceObject);
    ASSERT_NE(nullptr, ipo);
    struct Case
    {
        RECT pos;
    } cases[] = {{{0, 0, 200, 120}}, {{5, 7, 405, 357}}, {{0, 0, 1, 1}}};
    for (const Case& c : cases) {
        ASSERT_EQ(S_OK, ipo->SetObjectRects(&c.pos, &c.pos));
        HWND frame = box.ctrl->GetFrame()->GetSafeHwnd();
        RECT wr = {};
        ::GetWindowRect(frame, &wr);
        ::MapWindowPoints(nullptr, box.ControlWindow(), reinterpret_cast<POINT*>(&wr), 2);
        EXPECT_EQ(0, wr.left);
        EXPECT_EQ(0, wr.top);
        EXPECT_EQ(c.pos.right - c.pos.left, wr.right - wr.left);
        EXPECT_EQ(c.pos.bottom - c.pos.top, wr.bottom - wr.top);
    }
    ipo->Release();
}

TEST_F(MapvexCtrlHosting, IdleUpdateReachesEveryDescendantEveryTimerTick)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    HWND view = box.ctrl->GetActiveView()->GetSafeHwnd();
    // A plain window nested below the view hears it too.
    HWND nested = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, view, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, nested);
    {
        // About three a second: never more than a 300 ms period allows, and
        // three of them take at least two periods.
        ctltest::SentMessages sent;
        const DWORD start = ::GetTickCount();
        ctltest::PumpFor(1000);
        EXPECT_LE(sent.Count(nested, WM_IDLEUPDATECMDUI, TRUE), 5);
        while (sent.Count(nested, WM_IDLEUPDATECMDUI, TRUE) < 3 && ::GetTickCount() - start < 5000)
            ctltest::PumpFor(50);
        EXPECT_GE(sent.Count(nested, WM_IDLEUPDATECMDUI, TRUE), 3);
        EXPECT_GE(::GetTickCount() - start, 550u);
        EXPECT_GE(sent.Count(view, WM_IDLEUPDATECMDUI, TRUE), 3);
        EXPECT_GE(sent.Count(box.ctrl->GetFrame()->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE), 3);
    }
    // Any timer of the control window does it, whatever its id.
    ctltest::SentMessages sent;
    ::SendMessageA(box.ControlWindow(), WM_TIMER, 4242, 0);
    EXPECT_EQ(1, sent.Count(nested, WM_IDLEUPDATECMDUI, TRUE));
    ::DestroyWindow(nested);
}

TEST_F(MapvexCtrlHosting, EveryKeyTheContainerRoutesReachesTheViewOnce)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate(OLEIVERB_UIACTIVATE));
    HWND view = box.ctrl->GetActiveView()->GetSafeHwnd();
    HWND hwnd = box.ControlWindow();
    HWND bar = static_cast<CMainFrame*>(box.ctrl->GetFrame())->GetStatusBar()->GetSafeHwnd();
    IOleInPlaceActiveObject* active = Query<IOleInPlaceActiveObject>(box.unk, IID_IOleInPlaceActiveObject);
    ASSERT_NE(nullptr, active);
    // A container's loop: the control may translate the key, else it is
    // dispatched to the window it was meant for. The view's key handler
    // scrolls one line for an arrow key.
    auto press = [&](HWND target, UINT key) {
        MSG msg = {target, WM_KEYDOWN, key, 0x00010001, 0, {0, 0}};
        if (active->TranslateAccelerator(&msg) != S_OK) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    };
    struct Case
    {
        UINT key;
        UINT message;
        WPARAM code;
    } cases[] = {{VK_DOWN, WM_VSCROLL, SB_LINEDOWN}, {VK_UP, WM_VSCROLL, SB_LINEUP},
                 {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT}, {VK_LEFT, WM_HSCROLL, SB_LINELEFT}};
    for (const Case& c : cases) {
        // The key meant for the control window, the view or another window
        // of the frame.
        for (HWND target : {hwnd, view, bar}) {
            ctltest::SentMessages sent;
            press(target, c.key);
            EXPECT_EQ(1, sent.Count(view, c.message, c.code)) << c.key;
        }
        // Sent straight to the control window.
        ctltest::SentMessages sent;
        ::SendMessageA(hwnd, WM_KEYDOWN, c.key, 0x00010001);
        EXPECT_EQ(1, sent.Count(view, c.message, c.code)) << c.key;
    }
    // A key the view does not take leaves the container to translate it.
    MSG other = {hwnd, WM_KEYDOWN, VK_F7, 0x00010001, 0, {0, 0}};
    EXPECT_EQ(S_FALSE, active->TranslateAccelerator(&other));
    active->Release();
    // The control asks for arrows, tabs and characters.
    const LRESULT code = ::SendMessageA(hwnd, WM_GETDLGCODE, 0, 0);
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS),
              code & (DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS));
}

TEST_F(MapvexCtrlHosting, ClickFromOutsideGivesTheViewTheFocus)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    ::SetFocus(box.hwnd);
    ASSERT_EQ(box.hwnd, ::GetFocus());
    ::SendMessageA(box.ControlWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(box.ctrl->GetActiveView()->GetSafeHwnd(), ::GetFocus());
    ::SendMessageA(box.ControlWindow(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST_F(MapvexCtrlHosting, PrimaryVerbOfAClickDoesNothing)
{
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    IOleObject* ole = Query<IOleObject>(box.unk, IID_IOleObject);
    ASSERT_NE(nullptr, ole);
    ASSERT_EQ(S_OK, ole->SetClientSite(box.site));
    struct Case
    {
        UINT trigger;  // 0: no message
        bool activates;
    } cases[] = {{WM_LBUTTONDOWN, false}, {WM_LBUTTONDBLCLK, false}, {WM_RBUTTONDOWN, true}, {0, true}};
    for (const Case& c : cases) {
        MSG msg = {box.hwnd, c.trigger, 0, 0, 0, {0, 0}};
        EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PRIMARY, c.trigger ? &msg : nullptr, box.site, 0, box.hwnd,
                                    &box.site->m_rcPos));
        EXPECT_EQ(c.activates, ::IsWindow(box.ControlWindow()) != FALSE) << c.trigger;
        box.Deactivate();
    }
    ole->Release();
}

// A container window that is a document window of an MDI frame.
class MdiFrame
{
public:
    MdiFrame()
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &FrameProc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxCtlTestMdiFrame";
            ::RegisterClassA(&wc);
            wc.lpfnWndProc = &ChildProc;
            wc.lpszClassName = "MvxCtlTestMdiChild";
            ::RegisterClassA(&wc);
            registered = true;
        }
        frame = ::CreateWindowExA(0, "MvxCtlTestMdiFrame", "mdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 700, 500,
                                  nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        CLIENTCREATESTRUCT ccs = {};
        client = ::CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 680, 460,
                                   frame, nullptr, ::GetModuleHandleA(nullptr), &ccs);
        ClientOf() = client;
        for (HWND& child : children) {
            MDICREATESTRUCTA mcs = {};
            mcs.szClass = "MvxCtlTestMdiChild";
            mcs.szTitle = "doc";
            mcs.hOwner = ::GetModuleHandleA(nullptr);
            mcs.x = mcs.y = CW_USEDEFAULT;
            mcs.cx = 500;
            mcs.cy = 400;
            child = reinterpret_cast<HWND>(::SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
        }
    }
    ~MdiFrame() { ::DestroyWindow(frame); }
    HWND Active() const { return reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0)); }

    HWND frame = nullptr;
    HWND client = nullptr;
    HWND children[2] = {};

private:
    static HWND& ClientOf()
    {
        static HWND h = nullptr;
        return h;
    }
    static LRESULT CALLBACK FrameProc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        return ::DefFrameProcA(h, m == WM_CREATE ? nullptr : ClientOf(), m, w, l);
    }
    static LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefMDIChildProcA(h, m, w, l); }
};

TEST_F(MapvexCtrlHosting, ClickActivatesTheMdiChildThatHoldsTheControl)
{
    MdiFrame mdi;
    ASSERT_NE(nullptr, mdi.children[0]);
    ASSERT_NE(nullptr, mdi.children[1]);
    struct Case
    {
        bool nested;  // the container window sits inside the document window
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        // The control sits in the first document window (or a window in
        // it); the second is active.
        Container box(mdi.children[0], WS_CHILD | WS_VISIBLE);
        HWND site = box.hwnd;
        if (!c.nested) {
            box.site->m_hwnd = mdi.children[0];
            site = mdi.children[0];
        }
        ASSERT_EQ(S_OK, box.Activate());
        ASSERT_EQ(site, ::GetParent(box.ControlWindow()));
        ::SendMessageA(mdi.client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(mdi.children[1]), 0);
        ASSERT_EQ(mdi.children[1], mdi.Active());
        ::SendMessageA(box.ControlWindow(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(mdi.frame),
                       MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        EXPECT_EQ(mdi.children[0], mdi.Active()) << c.nested;
    }
}

TEST_F(MapvexCtrlHosting, ZoomComboIsFilledWhenTheToolbarAsks)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    auto* frame = static_cast<CMainFrame*>(box.ctrl->GetFrame());
    HWND combo = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 60, 200,
                                   frame->GetSafeHwnd(), nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, combo);
    const UINT notify = CMainFrame::GetToolBarWndNotifyMessage();
    ASSERT_NE(0u, notify);
    struct Case
    {
        WORD id;
        WORD code;
        bool remembered;
        int items;
    } cases[] = {{1221, FOP_TOOLBAR_COMBO_FILL, false, 0},
                 {IDC_MAPVEX_ZOOM_COMBO, 1, true, 0},
                 {IDC_MAPVEX_ZOOM_COMBO, FOP_TOOLBAR_COMBO_FILL, true, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(0, ::SendMessageA(frame->GetSafeHwnd(), notify, MAKEWPARAM(c.id, c.code),
                                    reinterpret_cast<LPARAM>(combo)));
        EXPECT_EQ(c.remembered ? combo : nullptr, frame->GetZoomCombo()) << c.id;
        EXPECT_EQ(c.items, ::SendMessageA(combo, CB_GETCOUNT, 0, 0)) << c.id;
    }
    const char* expected[] = {"10", "20", "40", "80", "100", "200", "300", "400", "600", "800"};
    for (int i = 0; i < 10; ++i) {
        char text[16] = {};
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(expected[i], text);
    }
    char sel[16] = {};
    ::GetWindowTextA(combo, sel, sizeof sel);
    EXPECT_EQ(4, ::SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

TEST_F(MapvexCtrlHosting, WindowMadeAgainOpensAFreshDocument)
{
    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    HWND first = box.ctrl->GetFrame()->GetSafeHwnd();
    CDocument* doc = box.ctrl->GetActiveView()->GetDocument();
    doc->SetModifiedFlag(TRUE);
    box.Deactivate();
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(nullptr, box.ctrl->GetFrame());
    EXPECT_EQ(nullptr, box.ctrl->GetActiveView());
    auto* tmpl = static_cast<CControlDocTemplate*>(box.ctrl->GetDocTemplate());
    EXPECT_EQ(nullptr, tmpl->GetDocument());

    ASSERT_EQ(S_OK, box.Activate());
    ASSERT_NE(nullptr, box.ctrl->GetActiveView());
    CDocument* again = box.ctrl->GetActiveView()->GetDocument();
    ASSERT_NE(nullptr, again);
    EXPECT_FALSE(again->IsModified());
    EXPECT_EQ(again, tmpl->GetDocument());
}

TEST_F(MapvexCtrlHosting, DocumentGoesBackToItsPathWhenTheWindowGoes)
{
    char dir[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "\\control_doc_roundtrip.vxg";
    ::DeleteFileA(path.c_str());

    Container box;
    ASSERT_EQ(S_OK, box.Activate());
    auto* tmpl = static_cast<CControlDocTemplate*>(box.ctrl->GetDocTemplate());
    // A path without a file: an empty document, written there later.
    ASSERT_NE(nullptr, tmpl->OpenDocumentFile(path.c_str(), TRUE));
    EXPECT_EQ(CString(path.c_str()), tmpl->GetDocPath());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(path.c_str()));
    // Unchanged, it is still written when the window goes.
    EXPECT_FALSE(tmpl->GetDocument()->IsModified());
    box.Deactivate();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(path.c_str()));

    // A directory is no file: an empty document opens.
    ASSERT_EQ(S_OK, box.Activate());
    CDocument* opened = tmpl->OpenDocumentFile(dir, TRUE);
    ASSERT_NE(nullptr, opened);
    EXPECT_TRUE(opened->GetPathName().IsEmpty());
    EXPECT_TRUE(tmpl->GetDocPath().IsEmpty());
    // The written file opens.
    opened = tmpl->OpenDocumentFile(path.c_str(), TRUE);
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(0, opened->GetPathName().CompareNoCase(path.c_str()));

    // Without a path the document is only marked unchanged.
    tmpl->OpenDocumentFile(nullptr, TRUE);
    EXPECT_TRUE(tmpl->GetDocPath().IsEmpty());
    tmpl->GetDocument()->SetModifiedFlag(TRUE);
    tmpl->SaveDocumentFile();
    EXPECT_FALSE(tmpl->GetDocument()->IsModified());
    box.Release();
    ::DeleteFileA(path.c_str());
}

TEST_F(MapvexCtrlHosting, ClassFactsForTheContainer)
{
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    IOleObject* ole = Query<IOleObject>(box.unk, IID_IOleObject);
    ASSERT_NE(nullptr, ole);
    DWORD status = 0;
    EXPECT_EQ(S_OK, ole->GetMiscStatus(DVASPECT_CONTENT, &status));
    EXPECT_EQ(0x20191u, status);
    LPOLESTR type = nullptr;
    ASSERT_EQ(S_OK, ole->GetUserType(USERCLASSTYPE_FULL, &type));
    EXPECT_STREQ(L"Velmora Mapvex Control", type);
    ::CoTaskMemFree(type);
    ole->Release();
    IProvideClassInfo2* info = Query<IProvideClassInfo2>(box.unk, IID_IProvideClassInfo2);
    ASSERT_NE(nullptr, info);
    GUID events = GUID_NULL;
    EXPECT_EQ(S_OK, info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events));
    EXPECT_TRUE(IsEqualGUID(DIID__DMapvexEvents, events));
    ITypeInfo* coclass = nullptr;
    ASSERT_EQ(S_OK, info->GetClassInfo(&coclass));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, coclass->GetTypeAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(CLSID_MapvexCtrl, attr->guid));
    coclass->ReleaseTypeAttr(attr);
    coclass->Release();
    info->Release();
    ISpecifyPropertyPages* pages = Query<ISpecifyPropertyPages>(box.unk, IID_ISpecifyPropertyPages);
    ASSERT_NE(nullptr, pages);
    CAUUID ids = {};
    ASSERT_EQ(S_OK, pages->GetPages(&ids));
    ASSERT_EQ(1u, ids.cElems);
    EXPECT_TRUE(IsEqualCLSID(CLSID_MapvexPropPage, ids.pElems[0]));
    ::CoTaskMemFree(ids.pElems);
    pages->Release();
    CLSID clsid = CLSID_NULL;
    box.ctrl->GetClassID(&clsid);
    EXPECT_TRUE(IsEqualCLSID(CLSID_MapvexCtrl, clsid));
}

TEST_F(MapvexCtrlHosting, DrawsATwoPixelSunkenFrame)
{
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    IViewObject* vo = Query<IViewObject>(box.unk, IID_IViewObject);
    ASSERT_NE(nullptr, vo);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = 8;
    bmi.bmiHeader.biHeight = -8;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bmp);
    RECT all = {0, 0, 8, 8};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const RECTL bounds = {0, 0, 8, 8};
    ASSERT_EQ(S_OK, vo->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0));
    ::GdiFlush();
    auto px = [&](int x, int y) { return static_cast<const DWORD*>(bits)[y * 8 + x] & 0xFFFFFF; };
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const DWORD faceBits = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    struct Case
    {
        int x, y;
        DWORD rgb;
    } cases[] = {{0, 0, 0x808080}, {3, 0, 0x808080}, {0, 4, 0x808080}, {7, 7, 0xFFFFFF}, {7, 3, 0xFFFFFF},
                 {1, 1, 0x000000}, {4, 1, 0x000000}, {6, 6, faceBits}, {6, 3, faceBits}, {3, 3, 0xFFFFFF}};
    for (const Case& c : cases)
        EXPECT_EQ(c.rgb, px(c.x, c.y)) << c.x << "," << c.y;
    ::SelectObject(dc, old);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
    vo->Release();
}

TEST_F(MapvexCtrlHosting, ViewModelAndControlKnowEachOtherInEveryControl)
{
    Container one, two;
    ASSERT_EQ(S_OK, one.Activate());
    ASSERT_EQ(S_OK, two.Activate());
    for (Container* box : {&one, &two}) {
        CMapvexView* view = box->ctrl->GetActiveView();
        ASSERT_NE(nullptr, view);
        auto* doc = dynamic_cast<CGISViewerDoc*>(view->GetDocument());
        ASSERT_NE(nullptr, doc);
        auto* model = dynamic_cast<CMapvexDataModel*>(doc->GetDataModel());
        ASSERT_NE(nullptr, model);
        EXPECT_EQ(model, box->ctrl->GetActiveModel());
        EXPECT_EQ(box->ctrl, view->GetControl());
        EXPECT_EQ(box->ctrl, model->GetControl());
        // Setting a size through the control marks the shown model changed.
        model->SetModifiedFlag(FALSE);
        box->ctrl->SetCanvasHeight(900);
        EXPECT_TRUE(model->IsModified());
        EXPECT_EQ(900, box->ctrl->GetCanvasHeight());
    }
    EXPECT_NE(one.ctrl->GetActiveModel(), two.ctrl->GetActiveModel());
}

TEST_F(MapvexCtrlHosting, InitialUpdateEventOnceForEveryWindowMade)
{
    MapvexEventSink sink;  // outlives the control that holds it
    Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    ASSERT_TRUE(sink.Connect(box.ctrl));
    ASSERT_EQ(S_OK, box.Activate());
    EXPECT_EQ(std::vector<std::string>{"1()"}, sink.CallsOf(1));
    box.Deactivate();
    ASSERT_EQ(S_OK, box.Activate());
    EXPECT_EQ(2u, sink.CallsOf(1).size());

    // Each page's device context preparation is announced after the view's.
    CPrintInfo info;
    HDC hdc = ::CreateCompatibleDC(nullptr);
    box.ctrl->OnPrepareDC(CDC::FromHandle(hdc), &info);
    ::DeleteDC(hdc);
    EXPECT_EQ(std::vector<std::string>{"69()"}, sink.CallsOf(69));
    sink.Disconnect();
}

} // namespace
