// Key presses of the canvas: what each key does to the selection, the page
// and the view, the undo steps the changes leave, and what reaches the
// plug-ins, the tables and the in-shape controls.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "canvas/FOPMsgHandleTool.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/table/FOTableKinds.h"
#include "tests/TestWindowPair.h"

#include <string>
#include <vector>

namespace {

// The modifier keys GetKeyState reports while the object lives.
class HeldKeys
{
public:
    HeldKeys(bool bShift, bool bCtrl, bool bAlt = false)
    {
        ::GetKeyboardState(m_saved);
        BYTE ks[256];
        ::GetKeyboardState(ks);
        ks[VK_SHIFT] = bShift ? 0x80 : 0;
        ks[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ks[VK_MENU] = bAlt ? 0x80 : 0;
        ::SetKeyboardState(ks);
    }
    ~HeldKeys() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

class KeyDownCanvas : public PaintCanvas
{
public:
    std::vector<std::string> log;
    BOOL bCtrlKeysResult = FALSE;
    BOOL DoProcessCtrlKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT) override
    {
        log.push_back("ctrl " + std::to_string(nMessage) + " " + std::to_string(nChar));
        return bCtrlKeysResult;
    }
    int OnFOPMouseMove(UINT nFlags, CPoint) override
    {
        log.push_back("move " + std::to_string(nFlags));
        return TRUE;
    }
    void MoveViewPageDown(int nBar) override { log.push_back("page down " + std::to_string(nBar)); }
    void MoveViewPageUp(int nBar) override { log.push_back("page up " + std::to_string(nBar)); }
    void DoEditingText(const CPoint&, CFODrawShape* pShape) override
    {
        log.push_back(std::string("edit ") + LPCSTR(pShape->GetObjectCaption()));
    }
    void InvalidateShape(CFODrawShape*) override { log.push_back("redraw shape"); }
    void DoCancelMouseAction() override
    {
        log.push_back("cancel");
        PaintCanvas::DoCancelMouseAction();
    }
    bool Logged(const std::string& s) const
    {
        for (const std::string& l : log)
            if (l == s)
                return true;
        return false;
    }
};

class KeyShape : public CFORectShape
{
public:
    std::vector<UINT> keys;
    void OnKeyDown(UINT nChar, UINT, UINT) override { keys.push_back(nChar); }
};

class KeyTable : public FOXNewTableShape
{
public:
    std::vector<UINT> codes;
    BOOL bAutoEdit = FALSE;
    BOOL executeAction(UINT nCode, int) override
    {
        codes.push_back(nCode);
        return TRUE;
    }
    BOOL DoAutoTextEdit() override { return bAutoEdit; }
};

class OldTable : public CFOPTableShape
{
public:
    std::vector<UINT> keys;
    void OnKeyDownSelect(UINT nChar, CFOPTableCell*) override { keys.push_back(nChar); }
};

class KeyPlugin : public FOPMsgHandleTool
{
public:
    KeyPlugin(int nId, BOOL bTake, int* pCalls) : FOPMsgHandleTool(nullptr, nId), m_bTake(bTake), m_pCalls(pCalls) {}
    BOOL OnKeyDown(UINT, UINT, UINT) override
    {
        ++*m_pCalls;
        return m_bTake;
    }

private:
    BOOL m_bTake;
    int* m_pCalls;
};

struct KeyHost : public TestWindowPair
{
    KeyHost() : TestWindowPair({.nMargin = 40, .bShow = false, .ptParent = {10, 10}, .ptChild = {5, 5}})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
    }
    ~KeyHost()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
    }
    CFORectShape* Select(long l, long t, long r, long b)
    {
        CFORectShape* p = AddCanvasRect(model, l, t, r, b);
        c.AddToSelection(p);
        return p;
    }
    void Undo() { model.Undo(); }
    PagedModel model;
    KeyDownCanvas c;
};

CRect Snap(CFODrawShape* p)
{
    return CRect(p->GetSnapRect());
}

} // namespace

// One selected 100 x 60 shape: what each key does to it, and that one undo
// step puts it back.
TEST(CanvasKeyDown, KeysOnOneShape)
{
    struct Case
    {
        const char* what;
        UINT nChar;
        bool bShift, bCtrl;
        CRect rcExpect;
    };
    const CRect rc0(100, 100, 200, 160);
    const Case cases[] = {
        {"Left moves one unit", VK_LEFT, false, false, CRect(99, 100, 199, 160)},
        {"Right", VK_RIGHT, false, false, CRect(101, 100, 201, 160)},
        {"Up", VK_UP, false, false, CRect(100, 99, 200, 159)},
        {"Down", VK_DOWN, false, false, CRect(100, 101, 200, 161)},
        {"Shift+Left narrows by one", VK_LEFT, true, false, CRect(100, 100, 199, 160)},
        {"Shift+Right widens by one", VK_RIGHT, true, false, CRect(100, 100, 201, 160)},
        {"Shift+Up lowers by one", VK_UP, true, false, CRect(100, 100, 200, 159)},
        {"Shift+Down heightens by one", VK_DOWN, true, false, CRect(100, 100, 200, 161)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KeyHost h;
        CFORectShape* s = h.Select(rc0.left, rc0.top, rc0.right, rc0.bottom);
        {
            HeldKeys keys(k.bShift, k.bCtrl);
            EXPECT_TRUE(h.c.OnFOPKeyDown(k.nChar, 1, 0));
        }
        EXPECT_EQ(k.rcExpect, Snap(s));
        EXPECT_FALSE(h.c.Logged("ctrl 256 " + std::to_string(k.nChar)));
        EXPECT_EQ("", std::string(LPCSTR(s->GetObjectCaption())));
        h.Undo();
        EXPECT_EQ(rc0, Snap(s));
    }
}

// In a fixed-scale map mode the nudge is one point, converted and rounded.
TEST(CanvasKeyDown, NudgeStepOfAMetricMapMode)
{
    KeyHost h;
    CFORectShape* s = h.Select(100, 100, 200, 160);
    h.c.m_nMapMode = MM_LOMETRIC;
    double v = 1.0;
    h.model.ConvertToMapLogWithoutUIScale(FUNIT_POINT, v, FALSE);
    const int nStep = CFODrawHelper::RoundValue(v);
    HeldKeys keys(false, false);
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(100 + nStep, Snap(s).left);
    h.c.m_nMapMode = MM_ANISOTROPIC;
}

TEST(CanvasKeyDown, ResizeLimits)
{
    struct Case
    {
        const char* what;
        CRect rc;
        UINT nChar;
        CRect rcExpect;
    };
    const Case cases[] = {
        {"Shift+Left on a shape 1 wide: nothing", CRect(100, 100, 101, 160), VK_LEFT, CRect(100, 100, 101, 160)},
        {"Shift+Right on it: 2 wide", CRect(100, 100, 101, 160), VK_RIGHT, CRect(100, 100, 102, 160)},
        {"Shift+Up on a shape 1 high: nothing", CRect(100, 100, 200, 101), VK_UP, CRect(100, 100, 200, 101)},
        {"Shift+Down on it: 2 high", CRect(100, 100, 200, 101), VK_DOWN, CRect(100, 100, 200, 102)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KeyHost h;
        CFORectShape* s = h.Select(k.rc.left, k.rc.top, k.rc.right, k.rc.bottom);
        HeldKeys keys(true, false);
        const int nResult = h.c.OnFOPKeyDown(k.nChar, 1, 0);
        EXPECT_EQ(k.rcExpect, Snap(s));
        // A resize that is not done falls to the in-shape key handling.
        EXPECT_EQ(k.rc == k.rcExpect, h.c.Logged("ctrl 256 " + std::to_string(k.nChar)));
        EXPECT_EQ(k.rc == k.rcExpect ? FALSE : TRUE, nResult);
    }
}

TEST(CanvasKeyDown, CtrlArrowsAlign)
{
    struct Case
    {
        UINT nChar;
        int nSide;
    };
    const Case cases[] = {{VK_LEFT, 0}, {VK_RIGHT, 2}, {VK_UP, 1}, {VK_DOWN, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nChar);
        KeyHost h;
        CFORectShape* a = h.Select(100, 100, 200, 160);
        CFORectShape* b = h.Select(250, 200, 300, 240);
        HeldKeys keys(false, true);
        EXPECT_TRUE(h.c.OnFOPKeyDown(k.nChar, 1, 0));
        const CRect ra = Snap(a), rb = Snap(b);
        const long ea[] = {ra.left, ra.top, ra.right, ra.bottom}, eb[] = {rb.left, rb.top, rb.right, rb.bottom};
        EXPECT_EQ(ea[k.nSide], eb[k.nSide]);
        EXPECT_EQ(CRect(100, 100, 200, 160), ra);
        h.Undo();
        EXPECT_EQ(CRect(250, 200, 300, 240), Snap(b));
    }
}

TEST(CanvasKeyDown, DeleteRemovesTheSelectionUndoably)
{
    KeyHost h;
    CFORectShape* s = h.Select(100, 100, 200, 160);
    s->AddRef();
    EXPECT_EQ(1, h.model.GetCompsCount());
    HeldKeys keys(false, false);
    h.c.OnFOPKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(0, h.model.GetCompsCount());
    EXPECT_TRUE(h.c.m_listSelectShapes.IsEmpty());
    // Handled: not typed, but the in-shape controls still hear it.
    EXPECT_TRUE(h.c.Logged("ctrl 256 46"));
    h.Undo();
    EXPECT_EQ(1, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(s));
    s->Release();

    // Run mode deletes nothing.
    KeyHost r;
    r.Select(100, 100, 200, 160);
    r.model.GetDefaultProperty()->SetDesignMode(FALSE);
    r.c.OnFOPKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(1, r.model.GetCompsCount());
}

// The navigation keys and what they leave for the host.
TEST(CanvasKeyDown, NavigationKeys)
{
    struct Case
    {
        const char* what;
        UINT nChar;
        bool bShift, bCtrl;
        const char* expectLog;
    };
    const Case cases[] = {
        {"Page Down: a page down", VK_NEXT, false, false, "page down 1"},
        {"Ctrl+Page Down: a page right", VK_NEXT, false, true, "page down 0"},
        {"Page Up", VK_PRIOR, false, false, "page up 1"},
        {"Ctrl+Page Up", VK_PRIOR, false, true, "page up 0"},
        {"Ctrl replays the last move with its flag", VK_CONTROL, false, true, "move 8"},
        {"Shift with Ctrl", VK_CONTROL, true, true, "move 12"},
        {"Escape cancels", VK_ESCAPE, false, false, "cancel"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KeyHost h;
        CFORectShape* s = h.Select(100, 100, 200, 160);
        HeldKeys keys(k.bShift, k.bCtrl);
        h.c.OnFOPKeyDown(k.nChar, 1, 0);
        EXPECT_TRUE(h.c.Logged(k.expectLog));
        EXPECT_TRUE(h.c.Logged("ctrl 256 " + std::to_string(k.nChar)));
        // A handled key is not typed.
        EXPECT_EQ("", std::string(LPCSTR(s->GetObjectCaption())));
        EXPECT_EQ(CRect(100, 100, 200, 160), Snap(s));
    }
}

TEST(CanvasKeyDown, CtrlAutoRepeatReplaysTheMoveOnce)
{
    KeyHost h;
    HeldKeys keys(false, true);
    h.c.OnFOPKeyDown(VK_CONTROL, 1, 0);
    h.c.OnFOPKeyDown(VK_CONTROL, 2, 0);
    int nMoves = 0;
    for (const std::string& l : h.c.log)
        nMoves += l.rfind("move", 0) == 0;
    EXPECT_EQ(1, nMoves);
}

// Escape during a rubber band ends it in select mode; nothing is typed.
TEST(CanvasKeyDown, EscapeCancelsTheGesture)
{
    for (int nState : {2, 25, 9, 8}) {
        SCOPED_TRACE(nState);
        KeyHost h;
        CFORectShape* s = h.Select(100, 100, 200, 160);
        h.c.ActionState = nState;
        h.c.CurrentDrawType = nState == 25 ? 30 : 0;
        HeldKeys keys(false, false);
        h.c.OnFOPKeyDown(VK_ESCAPE, 1, 0);
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(0, h.c.CurrentDrawType);
        EXPECT_EQ("", std::string(LPCSTR(s->GetObjectCaption())));
        EXPECT_EQ(CRect(100, 100, 200, 160), Snap(s));
    }
}

TEST(CanvasKeyDown, TabMovesTheDialogFocus)
{
    for (bool bShift : {false, true}) {
        SCOPED_TRACE(bShift);
        KeyHost h;
        MSG msg;
        while (::PeekMessageA(&msg, h.hParent, WM_NEXTDLGCTL, WM_NEXTDLGCTL, PM_REMOVE)) {
        }
        HeldKeys keys(bShift, false);
        h.c.OnFOPKeyDown(VK_TAB, 1, 0);
        ASSERT_TRUE(::PeekMessageA(&msg, h.hParent, WM_NEXTDLGCTL, WM_NEXTDLGCTL, PM_REMOVE));
        EXPECT_EQ(WPARAM(bShift ? 1 : 0), msg.wParam);
        EXPECT_EQ(0, msg.lParam);
    }
}

TEST(CanvasKeyDown, TypingStartsTheTextEditor)
{
    struct Case
    {
        const char* what;
        int nShapes;
        UINT nChar;
        const char* expectCaption;
        bool bEdit;
    };
    const Case cases[] = {
        {"a letter on one shape", 1, 'A', "A", true},
        {"a digit", 1, '7', "7", true},
        {"the space", 1, VK_SPACE, " ", true},
        {"Enter redraws the shape and types its character", 1, VK_RETURN, "\r", true},
        {"two shapes: only the tail", 2, 'A', "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KeyHost h;
        CFORectShape* s = h.Select(100, 100, 200, 160);
        if (k.nShapes == 2)
            h.Select(250, 200, 300, 240);
        HeldKeys keys(false, false);
        h.c.OnFOPKeyDown(k.nChar, 1, 0);
        EXPECT_EQ(k.expectCaption, std::string(LPCSTR(s->GetObjectCaption())));
        EXPECT_EQ(k.bEdit, h.c.Logged(std::string("edit ") + k.expectCaption));
        EXPECT_EQ(k.nChar == VK_RETURN, h.c.Logged("redraw shape"));
    }
    // A modifier held, or a key that makes no character: nothing typed.
    KeyHost h;
    CFORectShape* s = h.Select(100, 100, 200, 160);
    s->SetObjectCaption("x");
    {
        HeldKeys keys(false, false, true);
        h.c.OnFOPKeyDown('A', 1, 0);
    }
    {
        HeldKeys keys(false, false);
        h.c.OnFOPKeyDown(VK_F5, 1, 0);
    }
    EXPECT_EQ("x", std::string(LPCSTR(s->GetObjectCaption())));
}

// With nothing to move the arrows leave the key to the host, which scrolls.
TEST(CanvasKeyDown, ArrowsWithNothingToMove)
{
    KeyHost h;
    HeldKeys keys(false, false);
    EXPECT_FALSE(h.c.OnFOPKeyDown(VK_LEFT, 1, 0));
    EXPECT_TRUE(h.c.Logged("ctrl 256 37"));
    h.c.bCtrlKeysResult = TRUE;
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_DOWN, 1, 0));

    // A locked shape is not moved either.
    KeyHost l;
    CFORectShape* s = l.Select(100, 100, 200, 160);
    s->LockComp(TRUE);
    EXPECT_FALSE(l.c.OnFOPKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(CRect(100, 100, 200, 160), Snap(s));
}

// Run mode: the arrows go to the in-shape controls and never change the
// diagram, Left included.
TEST(CanvasKeyDown, RunModeArrowsLeaveTheDiagram)
{
    for (UINT nChar : {UINT(VK_LEFT), UINT(VK_RIGHT), UINT(VK_UP), UINT(VK_DOWN)}) {
        for (bool bShift : {false, true}) {
            SCOPED_TRACE(nChar);
            KeyHost h;
            KeyShape* s = new KeyShape;
            s->AddRef();
            s->Create(FOPRect(100, 100, 200, 160));
            h.model.AddShape(s);
            s->Release();
            h.c.AddToSelection(s);
            h.model.GetDefaultProperty()->SetDesignMode(FALSE);
            HeldKeys keys(bShift, false);
            EXPECT_TRUE(h.c.OnFOPKeyDown(nChar, 1, 0));
            EXPECT_EQ(CRect(100, 100, 200, 160), Snap(s));
            EXPECT_TRUE(h.c.Logged("ctrl 256 " + std::to_string(nChar)));
            // The selected shape heard the key first.
            ASSERT_EQ(1u, s->keys.size());
            EXPECT_EQ(nChar, s->keys[0]);
        }
    }
    // Typing goes to the shape, not into its caption.
    KeyHost h;
    KeyShape* s = new KeyShape;
    s->AddRef();
    s->Create(FOPRect(100, 100, 200, 160));
    h.model.AddShape(s);
    s->Release();
    h.c.AddToSelection(s);
    h.model.GetDefaultProperty()->SetDesignMode(FALSE);
    HeldKeys keys(false, false);
    h.c.OnFOPKeyDown('A', 1, 0);
    EXPECT_EQ((std::vector<UINT>{'A'}), s->keys);
    EXPECT_EQ("", std::string(LPCSTR(s->GetObjectCaption())));
    EXPECT_FALSE(h.c.Logged("edit A"));
}

// With no selection, form mode and free size, Shift+arrows move the page's
// right and bottom edges; the smallest page and the canvas bound stop them.
TEST(CanvasKeyDown, ShiftArrowsSizeTheFreePage)
{
    KeyHost h;
    h.model.SetFormMode(TRUE);
    h.model.SetFormFreeSize(TRUE);
    CFODrawShape* pForm = h.model.GetSizeFormShape();
    ASSERT_TRUE(pForm);
    const CRect rc0 = Snap(pForm);
    HeldKeys keys(true, false);
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_DOWN, 1, 0));
    EXPECT_EQ(rc0.bottom + 1, Snap(pForm).bottom);
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(rc0.right + 1, Snap(pForm).right);
    h.Undo();
    h.Undo();
    EXPECT_EQ(rc0, Snap(pForm));
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_LEFT, 1, 0));
    EXPECT_EQ(rc0.right - 1, Snap(pForm).right);

    // At the canvas bound the page grows no more.
    CRect rcBig = Snap(pForm);
    rcBig.bottom = 400000;
    pForm->PositionShape(rcBig);
    EXPECT_FALSE(h.c.OnFOPKeyDown(VK_DOWN, 1, 0));
    EXPECT_EQ(400000, Snap(pForm).bottom);
    // Not smaller than the smallest page, which holds every shape.
    AddCanvasRect(h.model, 10, 10, 100, 300);
    const CSize szMost = h.model.GetMostFormSize();
    ASSERT_LE(300, szMost.cy);
    const CRect rcMost(0, 0, szMost.cx, szMost.cy);
    pForm->PositionShape(rcMost);
    EXPECT_FALSE(h.c.OnFOPKeyDown(VK_UP, 1, 0));
    EXPECT_FALSE(h.c.OnFOPKeyDown(VK_LEFT, 1, 0));
    EXPECT_EQ(rcMost, Snap(pForm));
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_DOWN, 1, 0));
    EXPECT_EQ(rcMost.bottom + 1, Snap(pForm).bottom);
}

TEST(CanvasKeyDown, TablesTakeTheKeys)
{
    {
        SCOPED_TRACE("newer table: action codes");
        struct Case
        {
            UINT nChar;
            bool bCtrl;
            UINT nCode;
        };
        const Case cases[] = {{VK_HOME, false, 1},  {VK_PRIOR, true, 2}, {VK_PRIOR, false, 3}, {VK_LEFT, false, 4},
                              {VK_UP, false, 5},    {VK_RIGHT, false, 6}, {VK_DOWN, false, 7}, {VK_END, false, 8},
                              {VK_NEXT, true, 9},   {VK_NEXT, false, 10}, {VK_ESCAPE, false, 13}, {VK_TAB, false, 18}};
        KeyHost h;
        KeyTable* t = new KeyTable;
        t->AddRef();
        CRect rc(10, 10, 110, 60);
        t->Create(rc, 2, 2, "");
        h.model.AddShape(t);
        t->Release();
        h.c.AddToSelection(t);
        std::vector<UINT> expect;
        for (const Case& k : cases) {
            HeldKeys keys(false, k.bCtrl);
            EXPECT_TRUE(h.c.OnFOPKeyDown(k.nChar, 1, 0));
            expect.push_back(k.nCode);
        }
        EXPECT_EQ(expect, t->codes);
        EXPECT_TRUE(h.c.log.empty());
        EXPECT_EQ(CRect(10, 10, 110, 60), Snap(t));
        // A typed character goes into the current cell.
        HeldKeys keys(false, false);
        h.c.OnFOPKeyDown('Q', 1, 0);
        ASSERT_TRUE(t->GetCurrentCell());
        EXPECT_EQ("Q", std::string(LPCSTR(t->GetCurrentCell()->GetObjectCaption())));
        EXPECT_EQ("", std::string(LPCSTR(t->GetObjectCaption())));
        t->bAutoEdit = TRUE;
        EXPECT_TRUE(h.c.OnFOPKeyDown(VK_RETURN, 1, 0));
        EXPECT_TRUE(h.c.Logged("edit "));
    }
    {
        SCOPED_TRACE("older table with a current cell consumes every key");
        KeyHost h;
        OldTable* t = new OldTable;
        t->AddRef();
        CRect rc(10, 10, 110, 60);
        t->Create(rc, 2, 2, "");
        h.model.AddShape(t);
        t->Release();
        h.c.AddToSelection(t);
        HeldKeys keys(false, false);
        EXPECT_TRUE(h.c.OnFOPKeyDown(VK_RIGHT, 1, 0));
        EXPECT_TRUE(h.c.OnFOPKeyDown('A', 1, 0));
        EXPECT_EQ((std::vector<UINT>{VK_RIGHT, 'A'}), t->keys);
        EXPECT_EQ(CRect(10, 10, 110, 60), Snap(t));
        EXPECT_TRUE(h.c.log.empty());
    }
}

TEST(CanvasKeyDown, PluginsAndNoModel)
{
    KeyHost h;
    CFORectShape* s = h.Select(100, 100, 200, 160);
    int nCalls = 0;
    h.c.AddPlugin(new KeyPlugin(2001, TRUE, &nCalls));
    h.c.AddPlugin(new KeyPlugin(2002, FALSE, &nCalls));
    HeldKeys keys(false, false);
    EXPECT_TRUE(h.c.OnFOPKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(2, nCalls);
    EXPECT_EQ(CRect(100, 100, 200, 160), Snap(s));
    EXPECT_TRUE(h.c.log.empty());

    KeyHost n;
    n.c.SetOnlyModel(nullptr);
    EXPECT_FALSE(n.c.OnFOPKeyDown(VK_ESCAPE, 1, 0));
    EXPECT_TRUE(n.c.log.empty());
    n.c.SetOnlyModel(&n.model);
}

// The hit shape hears every key that reaches the tail.
TEST(CanvasKeyDown, HitShapeHearsTheTail)
{
    KeyHost h;
    KeyShape* s = new KeyShape;
    s->AddRef();
    s->Create(FOPRect(100, 100, 200, 160));
    h.model.AddShape(s);
    s->Release();
    // The canvas's destructor lets the reference go.
    s->AddRef();
    h.c.m_pHitShape = s;
    HeldKeys keys(false, false);
    h.c.OnFOPKeyDown(VK_F5, 1, 0);
    h.c.OnFOPKeyDown(VK_HOME, 1, 0);
    EXPECT_EQ((std::vector<UINT>{VK_F5, VK_HOME}), s->keys);
}
