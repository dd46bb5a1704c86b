// Windows: the creation hook, the handle maps, message dispatch through the
// maps, Default, reflection, subclassing, the pre-translation chain, layout
// of bars, and self-deleting windows.
#include "framework/CWnd.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CGdiObject.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LPCTSTR PlainClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
}

// Runs the thread's messages until done() or a second has passed.
template <class Done> bool PumpUntil(Done done)
{
    DWORD start = ::GetTickCount();
    MSG msg;
    while (!done()) {
        if (::GetTickCount() - start > 2000)
            return false;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(1);
    }
    return true;
}

UINT g_registered = ::RegisterWindowMessageA("MvxTestRegistered");

class Recorder : public CWnd
{
public:
    std::vector<std::string> log;
    bool attachedAtNcCreate = false, attachedAtCreate = false;
    int timerTicks = 0;
    const MSG* current = nullptr;
    UINT currentMessage = 0;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        attachedAtNcCreate = m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this;
        return CWnd::OnNcCreate(cs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        attachedAtCreate = FromHandlePermanent(m_hWnd) == this;
        log.push_back("create");
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnSize(UINT type, int cx, int cy) { log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    afx_msg void OnLButtonDown(UINT flags, CPoint pt)
    {
        log.push_back("down " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        current = GetCurrentMessage();
        currentMessage = current->message;
    }
    afx_msg void OnTimer(UINT_PTR id)
    {
        ++timerTicks;
        KillTimer(id);
    }
    afx_msg LRESULT OnUser(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + l); }
    afx_msg LRESULT OnRegistered(WPARAM w, LPARAM) { return static_cast<LRESULT>(w * 2); }
    afx_msg void OnDisabled() { log.push_back("disabled ran"); }
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnEnabled() { log.push_back("enabled ran"); }
    afx_msg void OnButton() { log.push_back("parent clicked"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Recorder, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, &Recorder::OnUser)
    ON_REGISTERED_MESSAGE(g_registered, &Recorder::OnRegistered)
    ON_COMMAND(801, &Recorder::OnDisabled)
    ON_UPDATE_COMMAND_UI(801, &Recorder::OnUpdateDisabled)
    ON_COMMAND(802, &Recorder::OnEnabled)
    ON_BN_CLICKED(900, &Recorder::OnButton)
    ON_BN_CLICKED(901, &Recorder::OnButton)
END_MESSAGE_MAP()

struct TopWindow {
    Recorder wnd;
    TopWindow()
    {
        EXPECT_TRUE(wnd.CreateEx(0, PlainClass(), "top", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr));
    }
};

} // namespace

TEST(CWnd, CreationAttachesBeforeCreateAndDispatchesByMap)
{
    TopWindow top;
    Recorder& w = top.wnd;
    ASSERT_NE(w.m_hWnd, nullptr);
    EXPECT_TRUE(w.attachedAtNcCreate);
    EXPECT_TRUE(w.attachedAtCreate);
    EXPECT_EQ(w.log.front(), "create");

    w.log.clear();
    ::SendMessageA(w.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 45));
    ::SendMessageA(w.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7));
    EXPECT_EQ(w.log, (std::vector<std::string>{"size 120x45", "down -3,7"}));
    EXPECT_EQ(w.currentMessage, static_cast<UINT>(WM_LBUTTONDOWN));

    EXPECT_EQ(::SendMessageA(w.m_hWnd, WM_USER + 1, 40, 2), 42);
    EXPECT_EQ(::SendMessageA(w.m_hWnd, g_registered, 21, 0), 42);
    // A message nobody maps gets the default processing.
    EXPECT_EQ(::SendMessageA(w.m_hWnd, WM_USER + 2, 1, 1), 0);

    // Menu commands: one disabled by its update handler does not run.
    w.log.clear();
    ::SendMessageA(w.m_hWnd, WM_COMMAND, MAKEWPARAM(801, 0), 0);
    ::SendMessageA(w.m_hWnd, WM_COMMAND, MAKEWPARAM(802, 0), 0);
    EXPECT_EQ(w.log, (std::vector<std::string>{"enabled ran"}));

    w.SetTimer(5, 1);
    EXPECT_TRUE(PumpUntil([&] { return w.timerTicks > 0; }));
    EXPECT_TRUE(w.DestroyWindow());
    EXPECT_EQ(w.m_hWnd, nullptr);
}

TEST(CWnd, HandleMaps)
{
    HWND raw = ::CreateWindowExA(0, "STATIC", "raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(raw, nullptr);

    // Nobody owns it: a temporary that lives until the map is emptied.
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    CWnd* temp = CWnd::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, raw);
    EXPECT_EQ(CWnd::FromHandle(raw), temp);
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    CWnd::DeleteTempMap();

    // A copy of the handle set by hand is in no map: lookups still find the
    // owner, and its end leaves the owner's entry alone.
    CWnd owner;
    ASSERT_TRUE(owner.Attach(raw));
    {
        CWnd shell;
        shell.m_hWnd = raw;
        EXPECT_EQ(CWnd::FromHandle(raw), &owner);
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), &owner);
    EXPECT_EQ(owner.Detach(), raw);
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    // A window that is only attached survives its wrapper.
    {
        CWnd attached;
        attached.Attach(raw);
    }
    EXPECT_TRUE(::IsWindow(raw));
    ::DestroyWindow(raw);
}

namespace {

// An edit control taken over: counts the characters, then lets the control
// have them through Default.
class CountingEdit : public CWnd
{
public:
    int chars = 0;
    bool presubclassed = false;
    void PreSubclassWindow() override { presubclassed = true; }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++chars;
        if (nChar != 'q')
            Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingEdit, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

} // namespace

TEST(CWnd, SubclassingKeepsTheControlsOwnProcessing)
{
    TopWindow top;
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, top.wnd.m_hWnd,
                                  reinterpret_cast<HMENU>(10), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    const LONG_PTR original = ::GetWindowLongPtrA(edit, GWLP_WNDPROC);

    CountingEdit sub;
    ASSERT_TRUE(sub.SubclassDlgItem(10, &top.wnd));
    EXPECT_TRUE(sub.presubclassed);
    EXPECT_EQ(CWnd::FromHandlePermanent(edit), &sub);
    CountingEdit twice;
    EXPECT_FALSE(twice.SubclassWindow(edit));

    for (char c : std::string("abqc"))
        ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(sub.chars, 4);
    CString text;
    sub.GetWindowText(text);
    EXPECT_EQ(text, "abc");  // 'q' was swallowed, the rest went on

    EXPECT_EQ(sub.UnsubclassWindow(), edit);
    EXPECT_EQ(::GetWindowLongPtrA(edit, GWLP_WNDPROC), original);
    ::SendMessageA(edit, WM_CHAR, 'd', 1);
    EXPECT_EQ(sub.chars, 4);
    ::DestroyWindow(edit);
}

namespace {

class ReflectingButton : public CWnd
{
public:
    int clicks = 0, notifies = 0;
    BOOL passOn = FALSE;
    HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    ~ReflectingButton() override { ::DeleteObject(brush); }

    afx_msg BOOL OnClicked()
    {
        ++clicks;
        return !passOn;
    }
    afx_msg void OnClick(NMHDR*, LRESULT* result)
    {
        ++notifies;
        *result = 5;
    }
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) { return nCtlColor == CTLCOLOR_BTN ? brush : nullptr; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &ReflectingButton::OnClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, &ReflectingButton::OnClick)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

} // namespace

TEST(CWnd, ParentReflectsNotificationsToTheControl)
{
    TopWindow top;
    ReflectingButton button;
    ASSERT_TRUE(button.Create("BUTTON", "b", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &top.wnd, 900));
    HWND hb = button.m_hWnd;

    // The control handles its click; the parent's entry is not reached
    // unless the control passes it on.
    struct Case {
        BOOL passOn;
        int parentRuns;
    } cases[] = {{FALSE, 0}, {TRUE, 1}};
    for (const Case& c : cases) {
        button.passOn = c.passOn;
        top.wnd.log.clear();
        ::SendMessageA(top.wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(900, BN_CLICKED), reinterpret_cast<LPARAM>(hb));
        EXPECT_EQ(static_cast<int>(top.wnd.log.size()), c.parentRuns) << c.passOn;
    }
    EXPECT_EQ(button.clicks, 2);

    NMHDR hdr = {hb, 900, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(::SendMessageA(top.wnd.m_hWnd, WM_NOTIFY, 900, reinterpret_cast<LPARAM>(&hdr)), 5);
    EXPECT_EQ(button.notifies, 1);

    HDC dc = ::GetDC(hb);
    EXPECT_EQ(::SendMessageA(top.wnd.m_hWnd, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hb)),
              reinterpret_cast<LRESULT>(button.brush));
    // Another kind: the control gives no brush, the parent's default does.
    EXPECT_NE(::SendMessageA(top.wnd.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hb)),
              reinterpret_cast<LRESULT>(button.brush));
    ::ReleaseDC(hb, dc);

    // A control nobody wraps is not reflected to: the parent's map gets it.
    HWND plain = ::CreateWindowExA(0, "BUTTON", "p", WS_CHILD, 0, 30, 50, 20, top.wnd.m_hWnd,
                                   reinterpret_cast<HMENU>(901), nullptr, nullptr);
    top.wnd.log.clear();
    ::SendMessageA(top.wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(901, BN_CLICKED), reinterpret_cast<LPARAM>(plain));
    EXPECT_EQ(top.wnd.log, (std::vector<std::string>{"parent clicked"}));
}

namespace {

class Filter : public CWnd
{
public:
    BOOL eat = FALSE;
    std::vector<HWND>* order = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        order->push_back(m_hWnd);
        return eat;
    }
};

// Owns itself: deleted once its window is gone.
class SelfDeleting : public CWnd
{
public:
    static int deleted;
    ~SelfDeleting() override { ++deleted; }
    void PostNcDestroy() override { delete this; }
};
int SelfDeleting::deleted = 0;

// A bar that takes its height off the top of what the parent offers.
class Bar : public CWnd
{
public:
    int height = 20;
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        AFX_SIZEPARENTPARAMS* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect r(layout->rect.left, layout->rect.top, layout->rect.right, layout->rect.top + height);
        layout->rect.top += height;
        layout->sizeTotal.cy += height;
        layout->sizeTotal.cx = r.Width();
        if (layout->hDWP)
            AfxRepositionWindow(layout, m_hWnd, &r);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Bar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &Bar::OnSizeParent)
END_MESSAGE_MAP()

} // namespace

TEST(CWnd, PreTranslateChainStopsAtTheFirstTaker)
{
    std::vector<HWND> order;
    Filter parent, child, grandchild;
    parent.order = child.order = grandchild.order = &order;
    ASSERT_TRUE(parent.CreateEx(0, PlainClass(), "p", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    ASSERT_TRUE(child.Create(PlainClass(), "c", 0, CRect(0, 0, 50, 50), &parent, 1));
    ASSERT_TRUE(grandchild.Create(PlainClass(), "g", 0, CRect(0, 0, 20, 20), &child, 2));
    MSG msg = {grandchild.m_hWnd, WM_KEYDOWN, VK_SPACE, 0, 0, {0, 0}};

    struct Case {
        BOOL childEats;
        HWND stop;
        BOOL result;
        std::vector<HWND> visited;
    } cases[] = {
        {FALSE, parent.m_hWnd, FALSE, {grandchild.m_hWnd, child.m_hWnd, parent.m_hWnd}},
        {TRUE, parent.m_hWnd, TRUE, {grandchild.m_hWnd, child.m_hWnd}},
        {FALSE, child.m_hWnd, FALSE, {grandchild.m_hWnd, child.m_hWnd}},
    };
    for (const Case& c : cases) {
        order.clear();
        child.eat = c.childEats;
        EXPECT_EQ(CWnd::WalkPreTranslateTree(c.stop, &msg), c.result);
        EXPECT_EQ(order, c.visited);
    }
    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_EQ(child.m_hWnd, nullptr);  // children went with it
}

TEST(CWnd, SelfDeletingWindowAndFailedCreation)
{
    SelfDeleting::deleted = 0;
    SelfDeleting* p = new SelfDeleting;
    ASSERT_TRUE(p->CreateEx(0, PlainClass(), "s", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    HWND h = p->m_hWnd;
    ::DestroyWindow(h);
    EXPECT_EQ(SelfDeleting::deleted, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);

    // An unknown class: no window, and the object that owns itself goes.
    SelfDeleting* q = new SelfDeleting;
    EXPECT_FALSE(q->CreateEx(0, "NoSuchClassAnywhere", "x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    EXPECT_EQ(SelfDeleting::deleted, 2);
}

TEST(CWnd, RepositionBarsGivesTheRestToTheLeftOverPane)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, PlainClass(), "f", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr));
    Bar top, second;
    second.height = 15;
    CWnd pane;
    ASSERT_TRUE(top.Create(PlainClass(), "", WS_VISIBLE, CRect(0, 0, 1, 1), &frame, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(second.Create(PlainClass(), "", WS_VISIBLE, CRect(0, 0, 1, 1), &frame, AFX_IDW_TOOLBAR + 1));
    ASSERT_TRUE(pane.Create(PlainClass(), "", WS_VISIBLE, CRect(0, 0, 1, 1), &frame, AFX_IDW_PANE_FIRST));

    CRect query;
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &query);
    EXPECT_EQ(query, CRect(0, 35, 200, 150));
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &query, nullptr, FALSE);
    EXPECT_EQ(query, CRect(0, 0, 200, 35));

    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    CRect r;
    pane.GetWindowRect(&r);
    frame.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(0, 35, 200, 150));
    second.GetWindowRect(&r);
    frame.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(0, 20, 200, 35));

    // Only the bars in the id range take part.
    frame.RepositionBars(AFX_IDW_TOOLBAR + 1, AFX_IDW_TOOLBAR + 1, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &query);
    EXPECT_EQ(query, CRect(0, 15, 200, 150));
    frame.DestroyWindow();
}

namespace {

class UpdateSource : public CCmdTarget
{
public:
    void OnUpdateChecked(CCmdUI* ui)
    {
        ui->Enable(TRUE);
        ui->SetCheck(1);
    }
    void OnCommand2() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdateSource, CCmdTarget)
    ON_UPDATE_COMMAND_UI(31, &UpdateSource::OnUpdateChecked)
    ON_COMMAND(32, &UpdateSource::OnCommand2)
END_MESSAGE_MAP()

} // namespace

TEST(CWnd, UpdateDialogControlsAndDescendants)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, PlainClass(), "p", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    struct Ctl {
        int id;
        DWORD style;
        bool enabled;
    } ctls[] = {
        {30, BS_PUSHBUTTON, false},   // a command nobody handles
        {31, BS_CHECKBOX, true},      // its update handler ran
        {32, BS_PUSHBUTTON, true},    // has a command handler
        {33, BS_AUTOCHECKBOX, true},  // keeps its own state
    };
    for (const Ctl& c : ctls)
        ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | c.style, 0, 0, 10, 10, parent.m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
    UpdateSource source;
    parent.UpdateDialogControls(&source, TRUE);
    for (const Ctl& c : ctls)
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(parent.m_hWnd, c.id)) != 0, c.enabled) << c.id;
    EXPECT_EQ(::SendDlgItemMessageA(parent.m_hWnd, 31, BM_GETCHECK, 0, 0), BST_CHECKED);

    // Deep delivery to every descendant, or only to the wrapped ones.
    Recorder wrapped;
    ASSERT_TRUE(wrapped.Create(PlainClass(), "", 0, CRect(0, 0, 5, 5), &parent, 40));
    HWND deep = ::CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 5, 5, wrapped.m_hWnd, nullptr, nullptr, nullptr);
    parent.SendMessageToDescendants(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("all"));
    char buf[8] = {};
    ::GetWindowTextA(deep, buf, sizeof buf);
    EXPECT_STREQ(buf, "all");
    parent.SendMessageToDescendants(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("perm"), TRUE, TRUE);
    ::GetWindowTextA(deep, buf, sizeof buf);
    EXPECT_STREQ(buf, "all");
    EXPECT_EQ(parent.GetDescendantWindow(40, TRUE), &wrapped);
    parent.DestroyWindow();
}

TEST(CWnd, StylesFontsFramesAndClasses)
{
    // A frame lives on the heap and deletes itself with its window.
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->CreateEx(0, PlainClass(), "f", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CWnd child, grandchild;
    ASSERT_TRUE(child.Create(PlainClass(), "", 0, CRect(0, 0, 50, 50), frame, 1));
    ASSERT_TRUE(grandchild.Create(PlainClass(), "", 0, CRect(0, 0, 5, 5), &child, 2));
    EXPECT_EQ(grandchild.GetParentFrame(), frame);
    EXPECT_EQ(frame->GetParentFrame(), nullptr);
    EXPECT_EQ(grandchild.GetTopLevelParent(), frame);

    EXPECT_TRUE(child.ModifyStyle(0, WS_BORDER));
    EXPECT_FALSE(child.ModifyStyle(0, WS_BORDER));  // no change
    EXPECT_NE(child.GetStyle() & WS_BORDER, 0u);
    EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED));
    CRect r(0, 0, 100, 50);
    child.CalcWindowRect(&r, CWnd::adjustOutside);
    EXPECT_GT(r.Width(), 100);  // border and client edge
    CRect b(0, 0, 100, 50);
    child.CalcWindowRect(&b);
    EXPECT_LT(b.Width(), r.Width());  // the client edge is left out

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", 0, CRect(0, 0, 50, 20), frame, 3));
    edit.SetFont(&font);
    EXPECT_EQ(edit.GetFont()->GetSafeHandle(), font.GetSafeHandle());

    // One class per distinct set of attributes, registered once.
    LPCTSTR a = AfxRegisterWndClass(0);
    EXPECT_EQ(AfxRegisterWndClass(0), a);
    EXPECT_STRNE(AfxRegisterWndClass(CS_SAVEBITS), a);
    WNDCLASSA wc;
    EXPECT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), AfxRegisterWndClass(CS_SAVEBITS), &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_SAVEBITS));
    frame->DestroyWindow();
}

TEST(CWnd, FrameworkStrings)
{
    struct Case {
        UINT id;
        const char* text;
    } cases[] = {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {AFX_IDS_HIDE, "&Hide"},
        {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
        {AFX_IDP_COMMAND_FAILURE, "Command failed."},
    };
    for (const Case& c : cases) {
        CString s;
        EXPECT_TRUE(s.LoadString(c.id)) << c.id;
        EXPECT_EQ(s, c.text);
    }
    EXPECT_NE(::FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCEA(AFX_IDD_PRINTDLG), MAKEINTRESOURCEA(5)), nullptr);
}
