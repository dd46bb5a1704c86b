// Subclassing chains of hook objects on one window, in any order of
// installing and removing, and popup menu windows hooked through the
// thread hook.
#include "UiKitSupport.h"

#include "render/FOGlobalData.h"
#include "uikit/CFOPMenuBaseWnd.h"
#include "uikit/CFOPMenuTheme.h"
#include "uikit/CFOPPopupMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kProbe = WM_APP + 7;

std::string g_trace;

// Notes the probe message and passes it on.
class Tracer : public CFOPMenuBaseWnd
{
public:
    explicit Tracer(char name) : m_name(name) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kProbe)
            g_trace += m_name;
        return CFOPMenuBaseWnd::WindowProc(message, wParam, lParam);
    }
    char m_name;
};

LRESULT CALLBACK PlainProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kProbe) {
        g_trace += 'w';
        return 42;
    }
    if (message == WM_NCDESTROY)
        g_trace += '!';
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

const char* PlainClass()
{
    static ATOM atom = 0;
    if (!atom) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "MvxPlainHooked";
        atom = ::RegisterClassA(&wc);
    }
    return "MvxPlainHooked";
}

HWND PlainWindow()
{
    return ::CreateWindowA(PlainClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                           nullptr);
}

WNDPROC ProcOf(HWND h)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC));
}

TEST(MenuBaseWnd, ChainsRunNewestFirstAndUndoInAnyOrder)
{
    struct Case {
        const char* install;
        const char* remove;  // after each removal the probe is sent
        const char* traces;  // one trace per probe, "/" between
    } cases[] = {
        {"AB", "AB", "BAw/Bw/w"},
        {"AB", "BA", "BAw/Aw/w"},
        {"ABC", "BCA", "CBAw/CAw/Aw/w"},
        {"ABC", "CAB", "CBAw/BAw/Bw/w"},
        {"A", "A", "Aw/w"},
    };
    for (const auto& c : cases) {
        HWND h = PlainWindow();
        ASSERT_NE(nullptr, h);
        const WNDPROC original = ProcOf(h);
        Tracer tracers[3] = {Tracer('A'), Tracer('B'), Tracer('C')};
        for (const char* p = c.install; *p; ++p)
            EXPECT_TRUE(tracers[*p - 'A'].InstallWnd(h));
        std::string all;
        g_trace.clear();
        EXPECT_EQ(42, ::SendMessageA(h, kProbe, 0, 0));
        all += g_trace;
        for (const char* p = c.remove; *p; ++p) {
            tracers[*p - 'A'].InstallWnd(static_cast<HWND>(nullptr));
            EXPECT_EQ(nullptr, tracers[*p - 'A'].GetHookedWnd());
            g_trace.clear();
            ::SendMessageA(h, kProbe, 0, 0);
            all += "/" + g_trace;
        }
        EXPECT_EQ(c.traces, all) << c.install << " removed " << c.remove;
        // The window has its own procedure back once the last hook left.
        EXPECT_EQ(original, ProcOf(h)) << c.install << " removed " << c.remove;
        void* left = nullptr;
        EXPECT_FALSE(FOPWindowMap().Lookup(h, left));
        ::DestroyWindow(h);
    }
}

TEST(MenuBaseWnd, DestroyedWindowUnhooksEveryHook)
{
    HWND h = PlainWindow();
    Tracer a('A'), b('B');
    a.InstallWnd(h);
    b.InstallWnd(h);
    g_trace.clear();
    ::DestroyWindow(h);
    // The window's own procedure saw WM_NCDESTROY.
    EXPECT_EQ("!", g_trace);
    EXPECT_EQ(nullptr, a.GetHookedWnd());
    EXPECT_EQ(nullptr, b.GetHookedWnd());
    void* left = nullptr;
    EXPECT_FALSE(FOPWindowMap().Lookup(h, left));
}

TEST(MenuBaseWnd, DestroyedHookLeavesTheChain)
{
    HWND h = PlainWindow();
    Tracer a('A');
    {
        Tracer b('B');
        b.InstallWnd(h);
        a.InstallWnd(h);
    }
    g_trace.clear();
    ::SendMessageA(h, kProbe, 0, 0);
    EXPECT_EQ("Aw", g_trace);
    // Hooked again on the same window, an object moves to the front once.
    a.InstallWnd(h);
    g_trace.clear();
    ::SendMessageA(h, kProbe, 0, 0);
    EXPECT_EQ("Aw", g_trace);
    a.InstallWnd(static_cast<CWnd*>(nullptr));
    ::DestroyWindow(h);
}

TEST(MenuBaseWnd, DefaultPassesTheCurrentMessageOn)
{
    class Answering : public CFOPMenuBaseWnd
    {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == kProbe && wParam == 1)
                return Default() + 1;
            return CFOPMenuBaseWnd::WindowProc(message, wParam, lParam);
        }
    } hook;
    HWND h = PlainWindow();
    hook.InstallWnd(h);
    EXPECT_EQ(43, ::SendMessageA(h, kProbe, 1, 0));
    ::DestroyWindow(h);
    EXPECT_EQ(nullptr, hook.GetHookedWnd());
}

TEST(MenuTheme, DetachWndLeavesOnlyAStaticEdgeUnderTheXpLook)
{
    StartLibrary();
    const int saved = gfxData.m_bXPStyle;
    HWND h = ::CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE, PlainClass(), "",
                               WS_POPUP | WS_BORDER | WS_THICKFRAME, 0, 0, 50, 50, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, h);
    gfxData.m_bXPStyle = 0;
    CFOPMenuTheme::DetachWnd(h);
    EXPECT_TRUE(::GetWindowLongA(h, GWL_STYLE) & WS_THICKFRAME);
    gfxData.m_bXPStyle = 1;
    CFOPMenuTheme::DetachWnd(h);
    EXPECT_EQ(0, ::GetWindowLongA(h, GWL_STYLE) & 0xC40000);
    EXPECT_EQ(WS_EX_STATICEDGE, ::GetWindowLongA(h, GWL_EXSTYLE) & (0x20101 | WS_EX_STATICEDGE));
    gfxData.m_bXPStyle = saved;
    ::DestroyWindow(h);
}

TEST(PopupMenu, BorderAndButtonSegmentByPixels)
{
    StartLibrary();
    HWND h = ::CreateWindowA(PlainClass(), "", WS_POPUP, 100, 100, 40, 30, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
    CFOPPopupMenu popup;
    popup.InstallWnd(h);
    EXPECT_EQ(h, popup.GetHWnd());
    // The button that opened the menu sits right above it.
    popup.m_pState->rcButton = CRect(110, 80, 130, 101);
    DibCanvas canvas(40, 30, RGB(255, 255, 255));
    popup.MethodTempx4(canvas.DC());
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(0, 15));
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(39, 15));
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(20, 29));
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(0, 0));
    // The touching segment of the top edge, one pixel in at each end.
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(11, 0));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(28, 0));
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(10, 0));
    EXPECT_EQ(FOP_CLR_POPUP_BORDER, canvas.Pixel(29, 0));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(20, 1));
    ::DestroyWindow(h);
    EXPECT_EQ(nullptr, popup.GetHWnd());
}

TEST(PopupMenu, PaintsItselfOnceThroughThePrintedClient)
{
    StartLibrary();
    HWND h = ::CreateWindowA(PlainClass(), "", WS_POPUP | WS_VISIBLE, 100, 100, 40, 30, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
    CFOPPopupMenu popup;
    popup.InstallWnd(h);
    // Nothing is painted before the first WM_PAINT, and nothing erased.
    EXPECT_EQ(1, ::SendMessageA(h, WM_NCPAINT, 1, 0));
    EXPECT_EQ(1, ::SendMessageA(h, WM_ERASEBKGND, 0, 0));
    EXPECT_EQ(0, popup.m_pState->bPainted);
    ::InvalidateRect(h, nullptr, FALSE);
    EXPECT_EQ(1, ::SendMessageA(h, WM_PAINT, 0, 0));
    EXPECT_EQ(1, popup.m_pState->bPainted);
    RECT update;
    EXPECT_FALSE(::GetUpdateRect(h, &update, FALSE));
    // Other messages reach the window's own procedure.
    g_trace.clear();
    EXPECT_EQ(42, ::SendMessageA(h, kProbe, 0, 0));
    EXPECT_EQ("w", g_trace);
    ::DestroyWindow(h);
}

TEST(PopupMenu, ThreadHookLeavesOtherWindowsAlone)
{
    StartLibrary();
    CFOPMenuTheme::m_hPlugin =
        ::SetWindowsHookExA(WH_CBT, &CFOPMenuTheme::Plugin, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, CFOPMenuTheme::m_hPlugin);
    HWND h = PlainWindow();
    EXPECT_TRUE(CFOPMenuTheme::m_lstMenu1.IsEmpty());
    void* hook = nullptr;
    EXPECT_FALSE(FOPWindowMap().Lookup(h, hook));
    ::DestroyWindow(h);
    ::UnhookWindowsHookEx(CFOPMenuTheme::m_hPlugin);
    CFOPMenuTheme::m_hPlugin = nullptr;
    EXPECT_EQ(0, CFOPPopupMenu::m_iRefCount);
}

TEST(PopupMenu, SystemMenuSettingsComeBackWithTheLastPopup)
{
    StartLibrary();
    BOOL original = FALSE;
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &original, 0));
    ::SystemParametersInfoA(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(TRUE)), 0);
    auto animation = [] {
        BOOL on = FALSE;
        ::SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &on, 0);
        return on;
    };
    auto* first = new CFOPPopupMenu;
    EXPECT_FALSE(animation());
    auto* second = new CFOPPopupMenu;
    EXPECT_EQ(2, CFOPPopupMenu::m_iRefCount);
    delete first;
    EXPECT_FALSE(animation());
    delete second;
    EXPECT_TRUE(animation());
    EXPECT_EQ(0, CFOPPopupMenu::m_iRefCount);
    ::SystemParametersInfoA(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(original)), 0);
}

TEST(PopupMenu, OffScreenCopyFillsAndCopiesBack)
{
    DibCanvas canvas(20, 20, RGB(255, 255, 255));
    {
        CFOPMemDC mem(canvas.DC(), CRect(5, 5, 15, 15), RGB(0, 0, 255));
        ASSERT_TRUE(mem.m_bValid);
        mem.FillSolidRect(0, 0, 2, 2, RGB(255, 0, 0));
        // Nothing reaches the target before the copy ends.
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 10));
    }
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(5, 5));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(10, 10));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(15, 15));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(4, 4));
}

// Ends the menu loop once the popup window is up, noting what it saw.
int g_popupsSeen = -1;
BOOL g_hookedWindow = FALSE;
void CALLBACK EndMenuLater(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    g_popupsSeen = CFOPMenuTheme::m_lstMenu1.GetCount();
    if (g_popupsSeen > 0) {
        CFOPPopupMenu* popup = CFOPMenuTheme::m_lstMenu1.GetHead();
        void* hook = nullptr;
        g_hookedWindow = FOPWindowMap().Lookup(popup->GetHWnd(), hook) && hook == popup;
    }
    ::EndMenu();
}

TEST(PopupMenu, ThreadHookAttachesAnObjectToEveryPopupWindow)
{
    StartLibrary();
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50),
                               nullptr, 0));
    BOOL animation = FALSE;
    ::SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &animation, 0);
    CFOPMenuTheme::m_hPlugin =
        ::SetWindowsHookExA(WH_CBT, &CFOPMenuTheme::Plugin, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, CFOPMenuTheme::m_hPlugin);
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 100, "One");
    ::AppendMenuA(menu, MF_STRING, 101, "Two");
    CFOPMenuTheme::m_Handle1 = menu;
    CFOPMenuTheme::m_rcRect = CRect(0, 0, 20, 20);
    CFOPMenuTheme::m_number4 = 1;
    ::SetTimer(nullptr, 0, 200, &EndMenuLater);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN, 10, 10, 0, owner.m_hWnd, nullptr);
    PumpMessages();
    ::UnhookWindowsHookEx(CFOPMenuTheme::m_hPlugin);
    CFOPMenuTheme::m_hPlugin = nullptr;
    EXPECT_EQ(1, g_popupsSeen);
    EXPECT_TRUE(g_hookedWindow);
    // The popup object went with its window and put the settings back.
    EXPECT_TRUE(CFOPMenuTheme::m_lstMenu1.IsEmpty());
    EXPECT_EQ(0, CFOPPopupMenu::m_iRefCount);
    EXPECT_EQ(nullptr, CFOPMenuTheme::m_Handle1);
    EXPECT_EQ(0, CFOPMenuTheme::m_number4);
    BOOL after = !animation;
    ::SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &after, 0);
    EXPECT_EQ(animation, after);
    ::DestroyMenu(menu);
    owner.DestroyWindow();
}

} // namespace
