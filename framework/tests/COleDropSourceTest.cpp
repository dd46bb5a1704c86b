// The wait before a drag starts, driven by queued mouse and key messages,
// and the drag that follows it.
#include "framework/COleDataSource.h"
#include "framework/COleDropSource.h"
#include "framework/CWnd.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CountingDropSource : public COleDropSource
{
public:
    int queries = 0;
    SCODE answer = DRAGDROP_S_CANCEL;
    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override
    {
        ++queries;
        return answer;
    }
};

class BeginDrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 200, 150, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        m_wnd.Attach(m_hWnd);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    void TearDown() override
    {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        m_wnd.Detach();
        ::DestroyWindow(m_hWnd);
        // Whatever a case left in the queue goes with it.
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
    }

    void PostMove(int x, int y) { ::PostMessageA(m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    // The start rectangle around client point (x, y), in screen coordinates.
    CRect StartRect(int x, int y, int half)
    {
        POINT p = {x, y};
        ::ClientToScreen(m_hWnd, &p);
        return CRect(p.x - half, p.y - half, p.x + half, p.y + half);
    }

    HWND m_hWnd = nullptr;
    CWnd m_wnd;
};

// The rectangle is half-open like any other: its right and bottom edges
// already lie outside.
TEST_F(BeginDrag, StartsWhenTheMouseLeavesTheRectangleAndNotBefore)
{
    enum Step { Move, LeftUp, RightDown, Escape, OtherKey, LoseCapture };
    struct Case
    {
        const char* name;
        std::vector<std::pair<Step, POINT>> steps;
        BOOL started;
    } cases[] = {
        {"leaves to the right edge", {{Move, {52, 50}}, {Move, {54, 50}}, {LeftUp, {}}}, TRUE},
        {"leaves to the top", {{Move, {50, 45}}, {LeftUp, {}}}, TRUE},
        {"top edge is inside", {{Move, {50, 46}}, {LeftUp, {}}}, FALSE},
        {"stays inside, released", {{Move, {51, 51}}, {Move, {48, 48}}, {LeftUp, {}}}, FALSE},
        {"inside up to the last pixel", {{Move, {53, 53}}, {LeftUp, {}}}, FALSE},
        {"cancelled by the other button", {{RightDown, {}}, {Move, {90, 90}}}, FALSE},
        {"cancelled by Escape", {{OtherKey, {}}, {Escape, {}}, {Move, {90, 90}}}, FALSE},
        {"the window loses the mouse", {{LoseCapture, {}}, {Move, {90, 90}}}, FALSE},
    };
    // Messages other than mouse and keys reach the window during the wait.
    static WNDPROC base;
    base = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_APP)
                ::ReleaseCapture();
            return ::CallWindowProcA(base, h, m, w, l);
        })));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [step, pt] : c.steps) {
            switch (step) {
            case Move:
                PostMove(pt.x, pt.y);
                break;
            case LeftUp:
                ::PostMessageA(m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
                break;
            case RightDown:
                ::PostMessageA(m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
                break;
            case Escape:
                ::PostMessageA(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
                break;
            case OtherKey:
                ::PostMessageA(m_hWnd, WM_KEYDOWN, 'A', 0);
                break;
            case LoseCapture:
                ::PostMessageA(m_hWnd, WM_APP, 0, 0);
                break;
            }
        }
        COleDropSource source;
        source.m_rectStartDrag = StartRect(50, 50, 4);
        EXPECT_EQ(source.OnBeginDrag(&m_wnd), c.started);
        EXPECT_EQ(source.m_bDragStarted, c.started);
        EXPECT_NE(::GetCapture(), m_hWnd);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
    }
}

TEST_F(BeginDrag, AStillMouseStartsTheDragAfterTheDelay)
{
    COleDropSource source;
    source.m_rectStartDrag = StartRect(50, 50, 4);
    DWORD start = ::GetTickCount();
    EXPECT_TRUE(source.OnBeginDrag(&m_wnd));
    EXPECT_GE(::GetTickCount() - start, static_cast<DWORD>(::GetProfileIntA("windows", "DragDelay", DD_DEFDRAGDELAY)) - 20);
}

TEST_F(BeginDrag, DoDragDropRunsThePlatformDragOnlyOnceStarted)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 2);
    COleDataSource data;
    data.CacheGlobalData(CF_TEXT, h);

    struct Case
    {
        const char* name;
        bool leave;       // the queued move leaves the start rectangle
        bool nullRect;    // an all-zero rectangle: no wait at all
        bool started;
    } cases[] = {
        {"released inside", false, false, false},
        {"moved out", true, false, true},
        {"no wait", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::SetCapture(m_hWnd);
        PostMove(c.leave ? 80 : 51, 50);
        ::PostMessageA(m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
        CountingDropSource source;
        CRect start = StartRect(50, 50, 3);
        CRect none(0, 0, 0, 0);
        DROPEFFECT effect = data.DoDragDrop(DROPEFFECT_COPY, c.nullRect ? &none : &start, &source);
        EXPECT_EQ(effect, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
        EXPECT_EQ(source.m_bDragStarted != FALSE, c.started);
        // The platform's drag asks the source at least once; a press that
        // never became a drag never reaches it.
        EXPECT_EQ(source.queries > 0, c.started);
        if (::GetCapture())
            ::ReleaseCapture();
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
    }
}

TEST(DropSource, KeysDecideWhetherTheDragGoesOn)
{
    struct Case
    {
        BOOL escape;
        DWORD keys;
        SCODE expected;
    } cases[] = {
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, 0, DRAGDROP_S_DROP},
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON | MK_SHIFT, S_OK},
    };
    COleDropSource source;
    source.m_dwButtonDrop = MK_LBUTTON;
    source.m_dwButtonCancel = MK_RBUTTON;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(source.GetDropSource()->QueryContinueDrag(c.escape, c.keys), c.expected);
    }
    EXPECT_EQ(source.GetDropSource()->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

} // namespace
