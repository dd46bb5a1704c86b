// Drop targets driven through the IDropTarget the platform would call.
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "framework/COleDropTarget.h"
#include "framework/CWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RecordingTarget : public COleDropTarget
{
public:
    std::string log;
    CPoint lastPoint;
    DWORD lastKeys = 0;
    DROPEFFECT lastEffect = 0, lastList = 0;
    bool sawText = false;

    DROPEFFECT answerEnter = DROPEFFECT_COPY, answerOver = DROPEFFECT_COPY;
    DROPEFFECT answerScroll = DROPEFFECT_NONE;
    DROPEFFECT answerDropEx = static_cast<DROPEFFECT>(-1);
    BOOL answerDrop = TRUE;

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pData, DWORD dwKeyState, CPoint point) override
    {
        Note("enter", pWnd, pData, dwKeyState, point);
        return answerEnter;
    }
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pData, DWORD dwKeyState, CPoint point) override
    {
        Note("over", pWnd, pData, dwKeyState, point);
        return answerOver;
    }
    void OnDragLeave(CWnd* pWnd) override
    {
        log += pWnd->GetSafeHwnd() == m_hWnd ? "leave " : "leave(wrong window) ";
    }
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override
    {
        Note("drop", pWnd, pData, 0, point);
        lastEffect = dropEffect;
        return answerDrop;
    }
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pData, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override
    {
        Note("dropex", pWnd, pData, 0, point);
        lastEffect = dropDefault;
        lastList = dropList;
        return answerDropEx;
    }
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override
    {
        log += "scroll ";
        return answerScroll;
    }

private:
    void Note(const char* what, CWnd* pWnd, COleDataObject* pData, DWORD keys, CPoint point)
    {
        log += what;
        if (pWnd->GetSafeHwnd() != m_hWnd)
            log += "(wrong window)";
        log += ' ';
        lastPoint = point;
        lastKeys = keys;
        sawText = pData->IsDataAvailable(CF_TEXT) != FALSE;
    }
};

class DropTarget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 80, 120, 90, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        m_wnd.Attach(m_hWnd);
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 3);
        memcpy(::GlobalLock(h), "hi", 3);
        ::GlobalUnlock(h);
        m_source.CacheGlobalData(CF_TEXT, h);
        m_data = static_cast<LPDATAOBJECT>(m_source.GetInterface(&IID_IDataObject));
    }
    void TearDown() override
    {
        m_wnd.Detach();
        ::DestroyWindow(m_hWnd);
    }

    IDropTarget* Interface(COleDropTarget& t)
    {
        return static_cast<IDropTarget*>(t.GetInterface(&IID_IDropTarget));
    }
    // A screen point at (x, y) of the window's client area.
    POINTL At(int x, int y)
    {
        POINT p = {x, y};
        ::ClientToScreen(m_hWnd, &p);
        return {p.x, p.y};
    }

    HWND m_hWnd = nullptr;
    CWnd m_wnd;
    COleDataSource m_source;
    LPDATAOBJECT m_data = nullptr;
};

TEST_F(DropTarget, RegistrationOnceAWindow)
{
    RecordingTarget a, b;
    EXPECT_FALSE(a.Register(nullptr));
    ASSERT_TRUE(a.Register(&m_wnd));
    EXPECT_EQ(a.m_hWnd, m_hWnd);
    // The window has a target already.
    EXPECT_FALSE(b.Register(&m_wnd));
    EXPECT_EQ(b.m_hWnd, nullptr);
    a.Revoke();
    EXPECT_EQ(a.m_hWnd, nullptr);
    EXPECT_TRUE(b.Register(&m_wnd));
    b.Revoke();
}

TEST_F(DropTarget, EnterOverLeaveReachTheHandlersInClientPoints)
{
    RecordingTarget t;
    ASSERT_TRUE(t.Register(&m_wnd));
    IDropTarget* dt = Interface(t);

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(dt->DragEnter(m_data, MK_LBUTTON | MK_CONTROL, At(7, 9), &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    EXPECT_EQ(t.lastPoint, CPoint(7, 9));
    EXPECT_EQ(t.lastKeys, static_cast<DWORD>(MK_LBUTTON | MK_CONTROL));
    EXPECT_TRUE(t.sawText);

    // Over gets the data of the enter without being given it again.
    t.sawText = false;
    t.answerOver = DROPEFFECT_MOVE;
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(dt->DragOver(MK_LBUTTON, At(30, 40), &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_MOVE);
    EXPECT_EQ(t.lastPoint, CPoint(30, 40));
    EXPECT_TRUE(t.sawText);

    ASSERT_EQ(dt->DragLeave(), S_OK);
    EXPECT_EQ(t.log, "scroll enter scroll over leave ");
    t.Revoke();
}

// What the source allows decides what the window's answer becomes.
TEST_F(DropTarget, AnswersAreFilteredByTheAllowedEffects)
{
    struct Case
    {
        DROPEFFECT answer, allowed, expected;
    } cases[] = {
        {DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
        {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_MOVE},
        {DROPEFFECT_COPY, DROPEFFECT_LINK, DROPEFFECT_LINK},
        {DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_LINK, DROPEFFECT_COPY},
        {DROPEFFECT_LINK, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_NONE},
        {DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_NONE},
        {DROPEFFECT_COPY | DROPEFFECT_SCROLL, DROPEFFECT_MOVE, DROPEFFECT_MOVE | DROPEFFECT_SCROLL},
    };
    RecordingTarget t;
    ASSERT_TRUE(t.Register(&m_wnd));
    IDropTarget* dt = Interface(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " allowed " << c.allowed);
        t.answerEnter = t.answerOver = c.answer;
        DWORD effect = c.allowed;
        dt->DragEnter(m_data, 0, At(1, 1), &effect);
        EXPECT_EQ(effect, c.expected);
        effect = c.allowed;
        dt->DragOver(0, At(2, 2), &effect);
        EXPECT_EQ(effect, c.expected);
        dt->DragLeave();
    }
    t.Revoke();
}

TEST_F(DropTarget, AScrollingAnswerStandsForEnterAndOver)
{
    RecordingTarget t;
    ASSERT_TRUE(t.Register(&m_wnd));
    IDropTarget* dt = Interface(t);
    t.answerScroll = DROPEFFECT_SCROLL | DROPEFFECT_COPY;
    DWORD effect = DROPEFFECT_COPY;
    dt->DragEnter(m_data, 0, At(1, 1), &effect);
    EXPECT_EQ(effect, DROPEFFECT_SCROLL | DROPEFFECT_COPY);
    effect = DROPEFFECT_COPY;
    dt->DragOver(0, At(1, 2), &effect);
    EXPECT_EQ(effect, DROPEFFECT_SCROLL | DROPEFFECT_COPY);
    dt->DragLeave();
    EXPECT_EQ(t.log, "scroll scroll leave ");
    t.Revoke();
}

// The drop asks the window once more where the data lands, then lets
// OnDropEx answer, else OnDrop perform it.
TEST_F(DropTarget, DropRunsOverThenDropExThenDrop)
{
    struct Case
    {
        const char* name;
        DROPEFFECT over, dropEx;
        BOOL drop;
        DROPEFFECT expected;
        const char* log;
    } cases[] = {
        {"plain drop", DROPEFFECT_MOVE, static_cast<DROPEFFECT>(-1), TRUE, DROPEFFECT_MOVE, "over dropex drop "},
        {"drop fails", DROPEFFECT_MOVE, static_cast<DROPEFFECT>(-1), FALSE, DROPEFFECT_NONE, "over dropex drop "},
        {"drop ex answers", DROPEFFECT_MOVE, DROPEFFECT_COPY, TRUE, DROPEFFECT_COPY, "over dropex "},
        {"refused over", DROPEFFECT_NONE, static_cast<DROPEFFECT>(-1), TRUE, DROPEFFECT_NONE, "over dropex leave "},
    };
    RecordingTarget t;
    ASSERT_TRUE(t.Register(&m_wnd));
    IDropTarget* dt = Interface(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.answerOver = c.over;
        t.answerDropEx = c.dropEx;
        t.answerDrop = c.drop;
        t.answerScroll = DROPEFFECT_NONE;
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        dt->DragEnter(m_data, MK_LBUTTON, At(5, 5), &effect);
        t.log.clear();
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        ASSERT_EQ(dt->Drop(m_data, 0, At(11, 12), &effect), S_OK);
        EXPECT_EQ(effect, c.expected);
        EXPECT_EQ(t.log, c.log);
        EXPECT_EQ(t.lastPoint, CPoint(11, 12));
        EXPECT_EQ(t.lastList, static_cast<DROPEFFECT>(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    }
    t.Revoke();
}

TEST_F(DropTarget, UnregisteredTargetRefusesEverything)
{
    RecordingTarget t;
    IDropTarget* dt = Interface(t);
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(dt->DragEnter(m_data, 0, At(1, 1), &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(dt->Drop(m_data, 0, At(1, 1), &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(t.log, "");
    EXPECT_EQ(dt->DragEnter(m_data, 0, At(1, 1), nullptr), E_INVALIDARG);
}

} // namespace

// A window whose messages its object routes: its end revokes the target it
// carries, and a target that goes first leaves the window without it.
TEST_F(DropTarget, TheWindowsEndRevokesItsTarget)
{
    RecordingTarget t;
    const DWORD alone = t.ExternalAddRef();
    t.ExternalRelease();

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "target", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr));
    ASSERT_TRUE(t.Register(&wnd));
    EXPECT_EQ(wnd.m_pDropTarget, &t);
    const DWORD registered = t.ExternalAddRef();
    t.ExternalRelease();
    EXPECT_GT(registered, alone) << "the platform holds the registered target";

    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(t.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_pDropTarget, nullptr);
    EXPECT_EQ(t.ExternalAddRef(), alone) << "the platform let go of the target";
    t.ExternalRelease();
    // Free for another window at once.
    ASSERT_TRUE(t.Register(&m_wnd));
    t.Revoke();
    EXPECT_EQ(m_wnd.m_pDropTarget, nullptr);

    CWnd second;
    ASSERT_TRUE(second.CreateEx(0, AfxRegisterWndClass(0), "target", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr));
    {
        RecordingTarget brief;
        ASSERT_TRUE(brief.Register(&second));
    }
    EXPECT_EQ(second.m_pDropTarget, nullptr) << "the target's end revoked it";
    EXPECT_TRUE(second.DestroyWindow());
}
