// The refresh after a command macro: the selection with and without the
// deselect flag, hidden and window-control shapes, the links of moved
// shapes, the command codes that select again, the view rectangle, the
// whole-canvas redraw, and the areas repainted, down to window pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasTestSupport.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/tests/ModelLinkFixtures.h"
#include "render/CFODrawHelper.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOWndControlShape.h"

namespace {

std::vector<CFODrawShape*> Selection(CFOPCanvasCore& c)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = c.m_listSelectShapes.GetHeadPosition(); pos;)
        v.push_back(c.m_listSelectShapes.GetNext(pos));
    return v;
}

bool Covers(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool AnyCovers(const std::vector<CRect>& v, const CRect& inner)
{
    for (const CRect& r : v)
        if (Covers(r, inner))
            return true;
    return false;
}

// A window-control shape whose window is a plain static child.
class StaticCtrlShape : public CFOWndControlShape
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

struct Scene
{
    PagedModel model;
    RecordingCanvas c;
    Scene()
    {
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCurrentModel(&model);
    }
    ~Scene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    // One command: its actions in one bracket with the flags given.
    template <class F> void Command(UINT nType, int bViewRect, int bDeselect, F add, int bPrepare = 0)
    {
        c.invalidated.clear();
        c.nInvalidateAll = 0;
        c.BegAction(nType, bViewRect, bDeselect, bPrepare);
        add();
        c.EndAction();
    }
};

} // namespace

TEST(CanvasAfterAction, TheDeselectFlagEmptiesTheSelectionAndRepaintsItsArea)
{
    for (int bDeselect : {1, 0}) {
        SCOPED_TRACE(bDeselect);
        Scene s;
        CFORectShape* a = AddCanvasRect(s.model, 10, 10, 60, 60);
        CFORectShape* b = AddCanvasRect(s.model, 300, 300, 360, 360);
        s.c.AddToSelection(a);
        s.c.AddToSelection(b);
        const CRect rcB = CRect(b->GetBoundRect());
        s.Command(4000, 0, bDeselect, [&] {
            CFOChangeOrdNum* p = new CFOChangeOrdNum(&s.model, a);
            p->SetOldOrderType(0);
            p->SetNewOrderType(1);
            s.c.AddAction(p);
        }, 1);
        if (bDeselect) {
            EXPECT_TRUE(Selection(s.c).empty());
            // The old selection is what the canvas repaints when it finishes.
            EXPECT_EQ(2, s.c.PressSelection.GetCount());
        } else {
            EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Selection(s.c));
        }
        EXPECT_EQ(1, s.model.FindShapePosition(a));
        // The order change repaints the macro's area (a) only.
        ASSERT_FALSE(s.c.invalidated.empty());
        EXPECT_FALSE(AnyCovers(s.c.invalidated, rcB));
        EXPECT_TRUE(AnyCovers(s.c.invalidated, CRect(a->GetSnapRect())));
    }
}

TEST(CanvasAfterAction, AddedShapesAreSelectedWhenVisibleAndRepaintedAlways)
{
    struct Case
    {
        const char* name;
        BOOL bVisible;
    };
    for (const Case& k : {Case{"visible", TRUE}, Case{"hidden", FALSE}}) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFORectShape* pOld = AddCanvasRect(s.model, 400, 400, 440, 440);
        s.c.AddToSelection(pOld);
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->Create(FOPRect(100, 100, 180, 160));
        p->SetVisible(k.bVisible);
        s.Command(4000, 0, 1, [&] { s.c.AddAction(new CFOAddCompAction(&s.model, p)); });
        EXPECT_TRUE(s.model.FindShape(p));
        EXPECT_EQ(&s.c, p->GetParentWnd());
        if (k.bVisible)
            EXPECT_EQ(std::vector<CFODrawShape*>{p}, Selection(s.c));
        else
            EXPECT_TRUE(Selection(s.c).empty());
        EXPECT_TRUE(AnyCovers(s.c.invalidated, CRect(p->GetSnapRect())));
        EXPECT_TRUE(AnyCovers(s.c.invalidated, CRect(pOld->GetSnapRect()))) << "the old selection";
        p->Release();
    }
}

TEST(CanvasAfterAction, AddingAWindowControlCreatesItsWindowAndUndoDestroysIt)
{
    CanvasHost h(400, 300);
    StaticCtrlShape* p = new StaticCtrlShape;
    p->AddRef();
    p->Create(FOPRect(20, 20, 120, 60), CString("ctrl"));
    h.c.BegAction(4000, 0, 1, 0);
    h.c.AddAction(new CFOAddCompAction(&h.model, p));
    h.c.EndAction();
    ASSERT_NE(nullptr, p->GetCtrlWnd());
    const HWND hCtrl = p->GetCtrlWnd()->GetSafeHwnd();
    EXPECT_TRUE(::IsWindow(hCtrl));
    EXPECT_EQ(h.hChild, ::GetParent(hCtrl));
    EXPECT_FALSE(::IsWindowEnabled(hCtrl)) << "disabled in design mode";
    ASSERT_NE(nullptr, h.model.Undo());
    EXPECT_FALSE(::IsWindow(hCtrl));
    EXPECT_FALSE(h.model.FindShape(p));
    ASSERT_NE(nullptr, h.model.Redo());
    ASSERT_NE(nullptr, p->GetCtrlWnd());
    EXPECT_TRUE(::IsWindow(p->GetCtrlWnd()->GetSafeHwnd()));
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    h.model.ResetHistory();
    p->Release();
}

TEST(CanvasAfterAction, AMoveFarAwayRepaintsTheOldAndTheNewPlaceApart)
{
    Scene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 60, 60);
    const CRect rcOld(a->GetSnapRect());
    s.Command(4000, 0, 1, [&] { s.c.AddAction(new CFOMoveCompAction(&s.model, a, CSize(600, 0))); });
    const CRect rcNew(a->GetSnapRect());
    ASSERT_EQ(rcOld.left + 600, rcNew.left);
    ASSERT_EQ(2u, s.c.invalidated.size());
    CRect common;
    EXPECT_FALSE(common.IntersectRect(s.c.invalidated[0], s.c.invalidated[1]));
    EXPECT_TRUE(AnyCovers(s.c.invalidated, rcOld));
    EXPECT_TRUE(AnyCovers(s.c.invalidated, rcNew));
    for (const CRect& r : s.c.invalidated)
        EXPECT_LT(r.Width(), 300) << "nothing in between";

    // A short move repaints one area holding both places.
    s.Command(4000, 0, 1, [&] { s.c.AddAction(new CFOMoveCompAction(&s.model, a, CSize(20, 0))); });
    ASSERT_EQ(1u, s.c.invalidated.size());
    EXPECT_TRUE(Covers(s.c.invalidated[0], rcNew));
    EXPECT_TRUE(Covers(s.c.invalidated[0], CRect(a->GetSnapRect())));
}

TEST(CanvasAfterAction, TheLinksOfMovedShapesFollow)
{
    Scene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 50)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(s.model, {n1, n2, pLink});
    const int nLast = pLink->GetSpotCount() - 1;
    const CPoint ptStart = pLink->GetPointAt(0), ptEnd = pLink->GetPointAt(nLast);
    s.Command(4000, 0, 1, [&] { s.c.AddAction(new CFOMoveCompAction(&s.model, n2, CSize(0, 200))); });
    EXPECT_EQ(ptEnd + CSize(0, 200), pLink->GetPointAt(pLink->GetSpotCount() - 1)) << "the end followed its port";
    EXPECT_EQ(ptStart, pLink->GetPointAt(0));
    EXPECT_TRUE(AnyCovers(s.c.invalidated, CRect(pLink->GetSnapRect())));
    ASSERT_NE(nullptr, s.model.Undo());
    EXPECT_EQ(ptEnd, pLink->GetPointAt(pLink->GetSpotCount() - 1));
}

TEST(CanvasAfterAction, CommandCodesThatSelectAgain)
{
    struct Case
    {
        UINT nType;
        bool bPortsKept;
    };
    const Case cases[] = {{4009, true}, {4010, true}, {4020, true}, {4023, true}, {4024, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nType);
        Scene s;
        CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
        PutShapes(s.model, {n1});
        CFORectShape* r = AddCanvasRect(s.model, 200, 200, 260, 260);
        s.c.AddToSelection(r);
        s.c.AddToSelection(n1->GetPortAt(0));
        s.Command(k.nType, 0, 0, [&] { s.c.AddAction(new CFOMoveCompAction(&s.model, r, CSize(5, 0))); });
        const std::vector<CFODrawShape*> v = Selection(s.c);
        EXPECT_NE(v.end(), std::find(v.begin(), v.end(), r));
        EXPECT_EQ(k.bPortsKept, std::find(v.begin(), v.end(), n1->GetPortAt(0)) != v.end());
    }
}

TEST(CanvasAfterAction, TheViewRectangleAndTheWholeCanvasRedraw)
{
    CanvasHost h(400, 300);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 60, 60);
    h.model.m_rcVisibleBound = FOPRect(0, 0, 0, 0);
    h.c.invalidated.clear();
    h.c.nInvalidateAll = 0;
    h.c.BegAction(4000, 1, 1, 0);
    h.c.AddAction(new CFOMoveCompAction(&h.model, a, CSize(10, 0)));
    h.c.EndAction();
    CRect rcClient;
    h.c.GetTrueClientRectangle(rcClient);
    h.c.FODPtoLP(static_cast<RECT*>(&rcClient));
    rcClient.NormalizeRect();
    EXPECT_EQ(FOPRect(rcClient), h.model.m_rcVisibleBound);
    EXPECT_EQ(0, h.c.nInvalidateAll);
    EXPECT_FALSE(h.c.invalidated.empty());

    // A command may ask for the whole canvas: no areas are computed.
    h.c.invalidated.clear();
    h.c.BegAction(4000, 0, 1, 0);
    h.c.GetOpenActionMacro()->m_nOption3 = 1;
    h.c.AddAction(new CFOMoveCompAction(&h.model, a, CSize(10, 0)));
    h.c.EndAction();
    EXPECT_EQ(1, h.c.nInvalidateAll);
    EXPECT_TRUE(h.c.invalidated.empty());
    // The undo macro keeps the flag.
    ASSERT_NE(nullptr, h.model.Undo());
    EXPECT_EQ(2, h.c.nInvalidateAll);
    EXPECT_TRUE(h.c.invalidated.empty());
}

namespace {

// A canvas window that paints through the canvas, so that what an
// invalidation repaints can be read back from the screen.
class PaintHost
{
public:
    PaintHost()
    {
        static const char* kClass = "MvxAfterActionPaint";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &PaintHost::Proc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = kClass;
            ::RegisterClassA(&wc);
            registered = true;
        }
        hWnd = ::CreateWindowA(kClass, "", WS_POPUP, 0, 0, kW, kH, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                               nullptr);
        Current() = this;
        ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
        wnd.Attach(hWnd);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        model.GetDefaultProperty()->ShowGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(kW, kH);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        ::UpdateWindow(hWnd);
    }
    ~PaintHost()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        Current() = nullptr;
        ::DestroyWindow(hWnd);
    }
    // Marks the screen, so that what is not repainted stays marked.
    void Mark(COLORREF cr)
    {
        HDC hdc = ::GetDC(hWnd);
        HBRUSH hbr = ::CreateSolidBrush(cr);
        RECT rc = {0, 0, kW, kH};
        ::FillRect(hdc, &rc, hbr);
        ::DeleteObject(hbr);
        ::ReleaseDC(hWnd, hdc);
        ::ValidateRect(hWnd, nullptr);
    }
    COLORREF At(CPoint lp)
    {
        c.FOLPtoDP(&lp, 1);
        HDC hdc = ::GetDC(hWnd);
        const COLORREF cr = ::GetPixel(hdc, lp.x, lp.y);
        ::ReleaseDC(hWnd, hdc);
        return cr;
    }
    void Paint() { ::UpdateWindow(hWnd); }

    static constexpr int kW = 600, kH = 400;
    HWND hWnd = nullptr;
    CWnd wnd;
    PagedModel model;
    RecordingCanvas c;

private:
    static PaintHost*& Current()
    {
        static PaintHost* p = nullptr;
        return p;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_PAINT && Current()) {
            PAINTSTRUCT ps;
            HDC hdc = ::BeginPaint(h, &ps);
            CDC dc;
            dc.Attach(hdc);
            Current()->c.Draw(&dc);
            dc.Detach();
            ::EndPaint(h, &ps);
            return 0;
        }
        if (msg == WM_ERASEBKGND)
            return 1;
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};

} // namespace

TEST(CanvasAfterAction, OnScreenTheOldAndNewPlacesAreRepaintedAndNothingElse)
{
    PaintHost h;
    CFORectShape* a = AddCanvasRect(h.model, 20, 20, 80, 80);
    a->SetBrushType(1);
    a->SetBkColor(RGB(0, 0, 255));
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    h.Paint();
    ASSERT_EQ(RGB(0, 0, 255), h.At(CPoint(50, 50))) << "the shape is drawn";
    const COLORREF crPage = h.At(CPoint(300, 50));

    const COLORREF kMark = RGB(255, 0, 255);
    h.Mark(kMark);
    h.c.BegAction(4000, 0, 1, 0);
    h.c.AddAction(new CFOMoveCompAction(&h.model, a, CSize(400, 0)));
    h.c.EndAction();
    h.Paint();
    EXPECT_EQ(RGB(0, 0, 255), h.At(CPoint(450, 50))) << "the new place";
    EXPECT_EQ(crPage, h.At(CPoint(50, 50))) << "the old place is the page again";
    EXPECT_EQ(kMark, h.At(CPoint(250, 50))) << "in between nothing is repainted";
    EXPECT_EQ(kMark, h.At(CPoint(50, 300))) << "below nothing is repainted";

    // Undo comes through the same refresh.
    h.Mark(kMark);
    ASSERT_NE(nullptr, h.model.Undo());
    h.Paint();
    EXPECT_EQ(RGB(0, 0, 255), h.At(CPoint(50, 50)));
    EXPECT_EQ(crPage, h.At(CPoint(450, 50)));
    EXPECT_EQ(kMark, h.At(CPoint(250, 50)));
}

TEST(CanvasAfterAction, ARemovedShapeLeavesThePendingRepaintButIsRepaintedNow)
{
    Scene s;
    bool bGone = false;
    struct MortalRect : CFORectShape
    {
        bool* pGone;
        explicit MortalRect(bool* p) : pGone(p) {}
        ~MortalRect() override { *pGone = true; }
    };
    MortalRect* a = new MortalRect(&bGone);
    a->AddRef();
    a->Create(FOPRect(10, 10, 60, 60));
    s.model.AddShape(a);
    a->Release();
    CFORectShape* b = AddCanvasRect(s.model, 300, 300, 360, 360);
    s.c.AddToSelection(a);
    s.c.AddToSelection(b);
    const CRect rcA = CRect(a->GetBoundRect());
    s.Command(4000, 0, 1, [&] { s.c.AddAction(new CFORemoveCompAction(&s.model, a)); });
    EXPECT_TRUE(Selection(s.c).empty());
    ASSERT_EQ(1, s.c.PressSelection.GetCount());
    EXPECT_EQ(b, s.c.PressSelection.GetHead());
    EXPECT_TRUE(AnyCovers(s.c.invalidated, rcA)) << "the removed shape's place";
    // The history lets go of the shape: nothing on the canvas refers to it.
    s.model.ResetHistory();
    EXPECT_TRUE(bGone);
    s.c.PressSelection.RemoveAll();
}
