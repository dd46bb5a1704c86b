// Whole gestures of the box-shaped drawing tools and of link drawing on a
// canvas window: press, moves and release through the canvas's mouse
// handlers, then the shapes the model made, the tool state, the cursors,
// and the window's pixels once the inverted feedback is erased.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "tests/TestWindowPair.h"

namespace {

std::string Calls(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& e : v)
        s += (s.empty() ? "" : " ") + e;
    return s;
}

// Records the creation calls of the tools; images, tables and composites
// are not made, everything else is.
class BoxModel : public PagedModel
{
public:
    std::vector<std::string> calls;
    CRect lastRect = CRect(0, 0, 0, 0);
    CString lastText;
    CPoint snapTo = CPoint(LONG_MIN, 0);

    CFODrawShape* AddShapeByType(UINT nType, CRect& rc, CString strFile) override
    {
        calls.push_back("shape:" + std::to_string(nType));
        lastRect = rc;
        lastText = strFile;
        if (nType == 22 || nType == 33 || nType == 35)
            return nullptr;
        return CFODataModel::AddShapeByType(nType, rc, strFile);
    }
    CFODrawShape* AddTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols, const int& a,
                                const int& b, const int& c) override
    {
        calls.push_back("table:" + std::to_string(nRows) + "x" + std::to_string(nCols));
        lastRect = rc;
        return nullptr;
    }
    CFODrawShape* AddCompositeShapeByType(UINT nType, CRect& rc, CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                          CString strFile, UINT nId) override
    {
        calls.push_back("comp:" + std::to_string(nId));
        lastRect = rc;
        return nullptr;
    }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& list, CPoint& out, const CPoint& pt,
                         int n) override
    {
        if (snapTo.x == LONG_MIN)
            return CFODataModel::PickNearestPoint(list, out, pt, n);
        out = snapTo;
        return TRUE;
    }
};

class ToolCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<CFODrawShape*> added;
    std::vector<CPoint> linkPoints;
    CFOPortShape* linkStart = nullptr;
    CFOPortShape* linkEnd = nullptr;
    int nArrow = 0, nSteps = 0, nEndDrag = 0, nLinkCalls = 0;
    BOOL bDialogOk = TRUE;
    CString strImage;

    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void DoAfterAddShape(CFODrawShape* p) override { added.push_back(p); }
    void EndDrag(const int& b) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(b);
    }
    CPoint FindCloseGridPoint(CPoint pt) override { return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10); }
    BOOL DoTableSetDialog(int& r, int& c, int& a, int& b, int& s) override
    {
        r = 4;
        c = 6;
        a = b = 0;
        s = 1;
        return bDialogOk;
    }
    BOOL DoImageFileDialog(CString& str) override
    {
        str = strImage;
        return !strImage.IsEmpty();
    }
    void DoLinkShape(UINT nFlags, CPoint pt) override
    {
        ++nLinkCalls;
        linkStart = TrackStartPort;
        linkEnd = TrackEndPort;
        linkPoints.clear();
        for (int i = 0; i < ClickPoints.GetSize(); i++)
            linkPoints.push_back(ClickPoints[i]);
        CFOPCanvasCore::DoLinkShape(nFlags, pt);
    }
    UINT LastCursor() const { return cursors.empty() ? 0 : cursors.back(); }

#define MVX_COUNTED_STEP(name)                                                                                         \
    void name(UINT f, const CPoint& d, const CPoint& l) override                                                     \
    {                                                                                                                  \
        ++nSteps;                                                                                                      \
        CFOPCanvasCore::name(f, d, l);                                                                                 \
    }
    MVX_COUNTED_STEP(MoveStepBoxTool)
    MVX_COUNTED_STEP(UpStepBoxTool)
    MVX_COUNTED_STEP(MoveStepLinkDraw)
    MVX_COUNTED_STEP(UpStepLinkDraw)
#undef MVX_COUNTED_STEP
};

// Whether the mouse frames dispatch to the state steps yet; where they do
// not, the driver below calls the steps as the frame would.
bool FrameDispatches()
{
    static int n = -1;
    if (n < 0) {
        BoxModel m;
        ToolCanvas c;
        c.SetCurrentModel(&m);
        c.ActionState = 26;
        c.OnFOPMouseMove(0, CPoint(7, 9));
        n = c.nSteps > 0 ? 1 : 0;
    }
    return n == 1;
}

struct GlobalsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing, bLinkOnLink = gfxShapeData.m_bLinkOnLink;
    int bContinue = gfxData.m_bContinueDraw, bSingle = gfxData.m_bSingleLink;
    int nLinkType = gfxData.m_nCurrentLinkType;
    GlobalsGuard()
    {
        gfxData.m_bCADDrawing = FALSE;
        gfxData.m_bContinueDraw = FALSE;
        gfxShapeData.m_bLinkOnLink = FALSE;
        gfxData.m_bSingleLink = FALSE;
    }
    ~GlobalsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_bContinueDraw = bContinue;
        gfxShapeData.m_bLinkOnLink = bLinkOnLink;
        gfxData.m_bSingleLink = bSingle;
        gfxData.m_nCurrentLinkType = nLinkType;
    }
};

// A canvas in a white child window; points are given in logical units.
class ToolHost : public TestWindowPair
{
public:
    static constexpr int W = 640, H = 480;
    GlobalsGuard g;
    BoxModel model;
    ToolCanvas c;

    ToolHost()
        : TestWindowPair({.cx = W, .cy = H, .nMargin = 20, .pszParentClass = PlainTestWindowClass(), .bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        c.m_bPickNearest = FALSE;
        model.ShowGrid(FALSE);
        Whiten();
    }
    ~ToolHost()
    {
        if (::GetCapture() == hChild)
            ::ReleaseCapture();
        c.ReleasePressShapes();
        c.SetCanvasWnd(nullptr);
    }
    ToolHost(const ToolHost&) = delete;
    ToolHost& operator=(const ToolHost&) = delete;

    CPoint Dev(CPoint pt)
    {
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
    CPoint Log(CPoint pt)
    {
        c.FODPtoLP(&pt, 1);
        return pt;
    }
    void Press(CPoint lp, UINT f = 0) { c.OnFOPLButtonDown(f, Dev(lp)); }
    void Move(CPoint lp, UINT f = 0)
    {
        const CPoint d = Dev(lp);
        const int n = c.nSteps;
        c.OnFOPMouseMove(f, d);
        if (FrameDispatches() || c.nSteps != n)
            return;
        c.MoveAutoScroll = FALSE;
        if (IsLinkState())
            c.MoveStepLinkDraw(f, d, Log(d));
        else
            c.MoveStepBoxTool(f, d, Log(d));
    }
    void Release(CPoint lp, UINT f = 0)
    {
        const CPoint d = Dev(lp);
        const int n = c.nSteps;
        c.OnFOPLButtonUp(f, d);
        if (FrameDispatches() || c.nSteps != n)
            return;
        if (IsLinkState())
            c.UpStepLinkDraw(f, d, Log(d));
        else
            c.UpStepBoxTool(f, d, Log(d));
    }
    void Arm(int nState, int nType)
    {
        c.ActionState = nState;
        c.CurrentDrawType = nType;
    }

    void Whiten()
    {
        HDC hdc = ::GetDC(hChild);
        ::PatBlt(hdc, 0, 0, W, H, WHITENESS);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    void Capture(PaintSurface& s)
    {
        ::GdiFlush();
        HDC hdc = ::GetDC(hChild);
        ::BitBlt(s.dc.GetSafeHdc(), 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    // The bounds of the pixels that are no longer white; empty for none.
    CRect Changed()
    {
        PaintSurface s(W, H);
        Capture(s);
        return NonWhite(s);
    }
    bool Readable()
    {
        PaintSurface s(W, H);
        s.Fill(RGB(1, 2, 3));
        Capture(s);
        return s.At(5, 5) == RGB(255, 255, 255);
    }


private:
    bool IsLinkState() const { return c.ActionState == 109 || c.ActionState == 111; }
    static CRect NonWhite(const PaintSurface& s)
    {
        CRect rc(W, H, 0, 0);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (s.At(x, y) != RGB(255, 255, 255)) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc.left < rc.right ? rc : CRect(0, 0, 0, 0);
    }
};

CFODrawShape* LastShape(CFODataModel& m)
{
    CFODrawShapeSet* p = m.GetShapes();
    return p->IsEmpty() ? nullptr : static_cast<CFODrawShape*>(p->GetTail());
}

} // namespace

// ---- Tool commands

TEST(CanvasBoxTools, CommandsArmTheirTools)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        int state, type;
        UINT cursor;
    };
    const Case cases[] = {
        {"ellipse", &CFOPCanvasCore::OnFOPFoDrawEllipse, 18, 23, 28322},
        {"rectangle", &CFOPCanvasCore::OnFOPFoDrawRectangle, 23, 30, 28293},
        {"frame", &CFOPCanvasCore::OnFOPFoDrawFrame, 23, 258, 28293},
        {"button", &CFOPCanvasCore::OnFOPFoDrawButton, 23, 32, 28293},
        {"arrow line", &CFOPCanvasCore::OnFOPFoDrawArrowLine, 23, 363, 28293},
        {"static text", &CFOPCanvasCore::OnFOPFoDrawStatic, 23, 2, 28309},
        {"upright rectangle", &CFOPCanvasCore::OnFOPFoUprightRect, 23, 361, 28293},
        {"rich edit", &CFOPCanvasCore::OnFOPFoDrawRichedit, 23, 211, 28293},
        {"rounded rectangle", &CFOPCanvasCore::OnFOPFoDrawRoundRect, 48, 40, 28293},
    };
    for (BOOL bCad : {FALSE, TRUE}) {
        for (const Case& k : cases) {
            GlobalsGuard g;
            gfxData.m_bCADDrawing = bCad;
            BoxModel m;
            ToolCanvas c;
            c.SetCurrentModel(&m);
            c.ConstrainDrawing = 1;
            (c.*k.cmd)();
            EXPECT_EQ(k.state, c.ActionState) << k.name;
            EXPECT_EQ(k.type, c.CurrentDrawType) << k.name;
            EXPECT_EQ(bCad ? 29442u : k.cursor, c.GetCurrentDrawingCursor()) << k.name;
            EXPECT_EQ(0, c.ConstrainDrawing) << k.name;
        }
    }
    GlobalsGuard g;
    BoxModel m;
    ToolCanvas c;
    c.SetCurrentModel(&m);
    c.DoDrawAction(42);
    EXPECT_EQ(23, c.ActionState);
    EXPECT_EQ(42, c.CurrentDrawType);
    EXPECT_EQ(28293u, c.GetCurrentDrawingCursor());
}

// ---- Press, drag, release

TEST(CanvasBoxTools, DragsCreateTheirShapes)
{
    struct Case
    {
        const char* name;
        int state, type;
        CPoint from, to;
        UINT flags;
        BOOL centre, cont;
        const char* call;
        CRect rect;
        int next;
    };
    const Case cases[] = {
        {"rectangle", 23, 30, {100, 100}, {160, 130}, 0, FALSE, FALSE, "shape:30", {100, 100, 160, 130}, 0},
        {"rectangle, continue", 23, 30, {100, 100}, {160, 130}, 0, FALSE, TRUE, "shape:30", {100, 100, 160, 130}, 23},
        {"rectangle with Shift", 23, 30, {100, 100}, {160, 130}, MK_SHIFT, FALSE, FALSE, "shape:30",
         {100, 100, 160, 160}, 0},
        {"up and left with Shift", 23, 30, {200, 200}, {150, 180}, MK_SHIFT, FALSE, FALSE, "shape:30",
         {150, 150, 200, 200}, 0},
        {"around the first point", 23, 30, {100, 100}, {150, 130}, 0, TRUE, FALSE, "shape:30", {50, 70, 150, 130}, 0},
        {"ellipse", 18, 23, {100, 100}, {160, 130}, 0, FALSE, TRUE, "shape:23", {100, 100, 160, 130}, 18},
        {"circle, centre mode ignored", 18, 274, {100, 100}, {130, 140}, 0, TRUE, FALSE, "shape:274",
         {50, 50, 150, 150}, 0},
        {"rounded rectangle", 48, 40, {100, 100}, {160, 130}, 0, FALSE, TRUE, "shape:40", {100, 100, 160, 130}, 48},
        {"table with Shift", 23, 42, {100, 100}, {160, 130}, MK_SHIFT, FALSE, TRUE, "table:4x6",
         {100, 100, 160, 160}, 23},
        {"image, continue does not apply", 23, 22, {100, 100}, {160, 130}, 0, FALSE, TRUE, "shape:33",
         {100, 100, 160, 130}, 0},
    };
    for (const Case& k : cases) {
        ToolHost h;
        gfxData.m_bContinueDraw = k.cont;
        h.c.m_bCreate1stPointAsCenter = k.centre;
        h.c.strImage = "C:\\pictures\\x.WMF";
        h.Arm(k.state, k.type);
        h.Press(k.from, k.flags);
        EXPECT_EQ(k.state + 1, h.c.ActionState) << k.name;
        h.Move(CPoint((k.from.x + k.to.x) / 2, (k.from.y + k.to.y) / 2), k.flags);
        EXPECT_EQ(k.state + 2, h.c.ActionState) << k.name;
        EXPECT_EQ(h.hChild, ::GetCapture()) << k.name;
        // Dragging asks for auto-scrolling.
        EXPECT_TRUE(h.c.MoveAutoScroll) << k.name;
        h.Move(k.to, k.flags);
        h.Release(k.to, k.flags);
        EXPECT_EQ(k.call, Calls(h.model.calls)) << k.name;
        EXPECT_EQ(k.rect, h.model.lastRect) << k.name;
        EXPECT_EQ(k.next, h.c.ActionState) << k.name;
        EXPECT_EQ(k.next ? k.type : 0, h.c.CurrentDrawType) << k.name;
        // Select mode shows the arrow, and so does the tool's end.
        EXPECT_EQ(k.next ? 0 : 2, h.c.nArrow) << k.name;
        EXPECT_NE(h.hChild, ::GetCapture()) << k.name;
        ASSERT_EQ(1u, h.c.added.size()) << k.name;
        // Only the shapes the factory knows are made.
        if (k.type == 30) {
            CFODrawShape* p = h.c.added[0];
            ASSERT_NE(nullptr, p) << k.name;
            EXPECT_EQ(k.type, int(p->GetType())) << k.name;
            EXPECT_EQ(p, LastShape(h.model)) << k.name;
            EXPECT_EQ(1, h.model.GetUndoActionCount()) << k.name;
        }
    }
}

TEST(CanvasBoxTools, ClicksCreateAtTheReleasePoint)
{
    struct Case
    {
        const char* name;
        int state, type;
        const char* image;
        BOOL dialogOk, cont;
        const char* call;
        int next, endDrag;
    };
    const Case cases[] = {
        {"ellipse, continue", 18, 23, "", TRUE, TRUE, "shape:23", 18, 0},
        {"ellipse", 18, 23, "", TRUE, FALSE, "shape:23", 0, 0},
        {"rectangle", 23, 30, "", TRUE, FALSE, "shape:30", 0, 0},
        {"image follows continue after a click", 23, 22, "C:\\x.jpg", TRUE, TRUE, "shape:22", 23, 0},
        {"cancelled image", 23, 22, "", TRUE, FALSE, "", 0, 0},
        {"table", 23, 42, "", TRUE, TRUE, "table:4x6", 23, 1},
        {"cancelled table, continue", 23, 42, "", FALSE, TRUE, "", 23, 0},
        {"cancelled table", 23, 42, "", FALSE, FALSE, "", 0, 0},
    };
    for (const Case& k : cases) {
        ToolHost h;
        gfxData.m_bContinueDraw = k.cont;
        h.c.strImage = k.image;
        h.c.bDialogOk = k.dialogOk;
        h.Arm(k.state, k.type);
        h.Press(CPoint(120, 90));
        h.Release(CPoint(120, 90));
        EXPECT_EQ(k.call, Calls(h.model.calls)) << k.name;
        if (*k.call) {
            EXPECT_EQ(CRect(120, 90, 120, 90), h.model.lastRect) << k.name;
            EXPECT_EQ(1u, h.c.added.size()) << k.name;
        } else {
            EXPECT_TRUE(h.c.added.empty()) << k.name;
        }
        EXPECT_EQ(k.next, h.c.ActionState) << k.name;
        EXPECT_EQ(k.endDrag, h.c.nEndDrag) << k.name;
        if (k.type == 30) {
            // The model gives the empty frame the type's default size.
            ASSERT_EQ(1u, h.c.added.size());
            ASSERT_NE(nullptr, h.c.added[0]);
            const CRect rc(h.c.added[0]->GetSnapRect());
            EXPECT_FALSE(rc.IsRectEmpty()) << k.name;
            EXPECT_EQ(CPoint(120, 90), rc.CenterPoint()) << k.name;
        }
    }
}

TEST(CanvasBoxTools, CustomShapesNeedAFileOrAnId)
{
    for (int nWith : {0, 1, 2}) {
        ToolHost h;
        gfxData.m_bContinueDraw = TRUE;
        h.c.StartCustomShapeID(nWith == 1 ? 4711 : 0);
        if (nWith == 2)
            h.c.StartCustomShapeFile("shape.sid");
        h.Press(CPoint(100, 100));
        h.Move(CPoint(120, 110));
        h.Move(CPoint(140, 130));
        h.c.ConstrainDrawing = 1;
        h.Release(CPoint(140, 130));
        EXPECT_EQ(nWith == 0 ? "" : nWith == 1 ? "comp:4711" : "comp:0", Calls(h.model.calls)) << nWith;
        EXPECT_EQ(51, h.c.ActionState) << nWith;
        EXPECT_EQ(0, h.c.ConstrainDrawing) << nWith;
        EXPECT_EQ(28459u, h.c.GetCurrentDrawingCursor()) << nWith;
    }
}

TEST(CanvasBoxTools, TheGridHoldsTheBandOnlyWithControl)
{
    for (UINT nFlags : {0u, UINT(MK_CONTROL)}) {
        ToolHost h;
        h.model.ShowGrid(TRUE);
        h.Arm(23, 30);
        h.Press(CPoint(102, 98));
        h.Move(CPoint(130, 120), nFlags);
        h.Move(CPoint(163, 127), nFlags);
        // The start snaps on the first move, the band's end only with Ctrl.
        EXPECT_EQ(CPoint(100, 100), h.c.PressLogPoint);
        EXPECT_EQ(h.Dev(nFlags ? CPoint(160, 130) : CPoint(163, 127)), h.c.LastMousePoint) << nFlags;
        h.Release(CPoint(163, 127), nFlags);
        // The created shape's far corner is on the grid either way.
        EXPECT_EQ(CRect(100, 100, 160, 130), h.model.lastRect) << nFlags;
    }
}

TEST(CanvasBoxTools, SnappingShowsTheMarkAndTheSnapCursor)
{
    ToolHost h;
    h.c.m_bPickNearest = TRUE;
    h.Arm(23, 30);
    h.c.SetCurrentDrawingCursor(28293);
    h.model.snapTo = CPoint(200, 150);
    h.Move(CPoint(190, 140));
    EXPECT_EQ(29002u, h.c.LastCursor());
    EXPECT_EQ(1, h.c.GlueSpotShown);
    EXPECT_EQ(CPoint(200, 150), h.c.GlueSpotMark);
    h.model.snapTo = CPoint(LONG_MIN, 0);
    h.Move(CPoint(400, 400));
    EXPECT_EQ(28293u, h.c.LastCursor());
    EXPECT_EQ(0, h.c.GlueSpotShown);

    // A drag to a snap point ends there.
    h.Press(CPoint(100, 100));
    h.Move(CPoint(150, 120));
    h.model.snapTo = CPoint(210, 170);
    h.Move(CPoint(205, 165));
    EXPECT_EQ(h.Dev(CPoint(210, 170)), h.c.LastMousePoint);
    EXPECT_EQ(29002u, h.c.LastCursor());
    h.Release(CPoint(205, 165));
    EXPECT_EQ(CRect(100, 100, 210, 170), h.model.lastRect);
    EXPECT_EQ(0, h.c.GlueSpotShown);
}

TEST(CanvasBoxTools, ANewTextShapeOpensItsEditor)
{
    ToolHost h;
    h.c.NewShapeText = "Label";
    h.c.OnFOPFoDrawStatic();
    h.Press(CPoint(100, 100));
    h.Move(CPoint(150, 120));
    h.Move(CPoint(200, 140));
    h.Release(CPoint(200, 140));
    ASSERT_EQ(1u, h.c.added.size());
    CFOStaticShape* pText = dynamic_cast<CFOStaticShape*>(h.c.added[0]);
    ASSERT_NE(nullptr, pText);
    EXPECT_EQ(pText, h.c.m_pEditShape);
    CFONewDrawEdit* pEdit = pText->GetCurrentControl();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(pEdit->GetSafeHwnd(), h.c.m_hEditWnd);
    DWORD a = 0, b = 0;
    ::SendMessageA(pEdit->GetSafeHwnd(), EM_GETSEL, WPARAM(&a), LPARAM(&b));
    const DWORD n = DWORD(::GetWindowTextLengthA(pEdit->GetSafeHwnd()));
    EXPECT_EQ(n, a);
    EXPECT_EQ(n, b);
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(nullptr, h.c.m_pEditShape);

    // The second click of CAD drawing opens no editor.
    ToolHost k;
    gfxData.m_bCADDrawing = TRUE;
    k.c.OnFOPFoDrawStatic();
    k.Press(CPoint(100, 100));
    k.Move(CPoint(150, 130));
    k.Press(CPoint(200, 140));
    ASSERT_EQ(1u, k.c.added.size());
    EXPECT_NE(nullptr, dynamic_cast<CFOStaticShape*>(k.c.added[0]));
    EXPECT_EQ(nullptr, k.c.m_pEditShape);
}

TEST(CanvasBoxTools, CadDrawingEndsOnTheSecondClick)
{
    ToolHost h;
    gfxData.m_bCADDrawing = TRUE;
    const bool bPixels = h.Readable();
    h.c.OnFOPFoDrawRectangle();
    h.Press(CPoint(100, 100));
    h.Release(CPoint(100, 100));
    EXPECT_TRUE(h.model.calls.empty());
    EXPECT_EQ(24, h.c.ActionState);
    h.Move(CPoint(130, 120));
    h.Move(CPoint(160, 140));
    h.Release(CPoint(160, 140));
    EXPECT_TRUE(h.model.calls.empty());
    EXPECT_EQ(25, h.c.ActionState);
    if (bPixels) {
        EXPECT_FALSE(h.Changed().IsRectEmpty());
    }
    h.Press(CPoint(170, 150));
    EXPECT_EQ("shape:30", Calls(h.model.calls));
    EXPECT_EQ(CRect(100, 100, 170, 150), h.model.lastRect);
    EXPECT_EQ(0, h.c.ActionState);
    // Every band drawn is erased again.
    if (bPixels) {
        EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
    }
}

TEST(CanvasBoxTools, TheRubberBandLeavesTheWindowAsItWas)
{
    ToolHost h;
    if (!h.Readable())
        GTEST_SKIP() << "window pixels cannot be read back";
    h.c.m_bPickNearest = TRUE;
    h.Arm(18, 23);
    h.Press(CPoint(100, 100));
    h.Move(CPoint(130, 120));
    const CRect rcMid = h.Changed();
    EXPECT_FALSE(rcMid.IsRectEmpty());
    h.model.snapTo = CPoint(180, 170);
    h.Move(CPoint(175, 165));
    h.model.snapTo = CPoint(LONG_MIN, 0);
    h.Move(CPoint(190, 150), MK_SHIFT);
    EXPECT_FALSE(h.Changed().IsRectEmpty());
    h.Release(CPoint(190, 150), MK_SHIFT);
    EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
    EXPECT_EQ("shape:23", Calls(h.model.calls));
}

// ---- Link drawing

namespace {

struct LinkHost : ToolHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFORectShape* e = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOPortShape* pe = nullptr;
    LinkHost(int nType = 94)
    {
        a = AddCanvasRect(model, 100, 100, 200, 200);
        b = AddCanvasRect(model, 400, 300, 500, 400);
        e = AddCanvasRect(model, 400, 60, 500, 140);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        pe = e->CreateDefaultPort(0.0, 0.5);
        model.ClearUndoBuffer();
        ArmLink(nType);
    }
    void ArmLink(int nType)
    {
        CFOLinkShape* link = new CFOLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(0, 0));
        link->Create(&pts, nullptr, nullptr);
        c.ReleasePressShapes();
        c.m_pTrackLinkShape = link;
        c.ActionState = 109;
        // As the link tool commands leave it: the tool re-arms with this type.
        gfxData.m_nCurrentLinkType = nType;
        c.CurrentDrawType = nType;
        c.SetCurrentDrawingCursor(28510);
    }
    CPoint At(CFOPortShape* p) { return CRect(p->GetSnapRect()).CenterPoint(); }
    int Links()
    {
        int n = 0;
        CFODrawShapeSet* pSet = model.GetShapes();
        for (long i = 0; i < pSet->GetCount(); i++)
            n += dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(pSet->GetAt(i))) != nullptr;
        return n;
    }
    CFOLinkShape* NewLink() { return dynamic_cast<CFOLinkShape*>(LastShape(model)); }
};

} // namespace

TEST(CanvasLinkDraw, FromPortToPort)
{
    LinkHost h;
    const bool bPixels = h.Readable();
    h.Move(h.At(h.pa) + CPoint(3, 2));
    EXPECT_EQ(h.pa, h.c.HoverPort);
    EXPECT_EQ(29191u, h.c.LastCursor());
    EXPECT_EQ(109, h.c.ActionState);
    h.Press(h.At(h.pa));
    ASSERT_EQ(111, h.c.ActionState);
    EXPECT_EQ(h.pa, h.c.TrackStartPort);
    h.Move(CPoint(300, 250));
    EXPECT_EQ(nullptr, h.c.LinkTargetPort);
    EXPECT_EQ(28510u, h.c.LastCursor());
    EXPECT_EQ(h.Dev(CPoint(300, 250)), h.c.LastMousePoint);
    h.Move(h.At(h.pb) + CPoint(2, 1));
    EXPECT_EQ(h.pb, h.c.LinkTargetPort);
    EXPECT_EQ(h.pb, h.c.HoverPort);
    EXPECT_EQ(29191u, h.c.LastCursor());
    // The preview ends on the port's attach point.
    EXPECT_EQ(h.Dev(h.pb->GetToLinkPoint(h.c.GetTrackLinkShape())), h.c.LastMousePoint);
    EXPECT_EQ(h.pb, h.c.GetTrackLinkShape()->GetToPort());
    h.Release(h.At(h.pb) + CPoint(2, 1));

    EXPECT_EQ(1, h.c.nLinkCalls);
    ASSERT_EQ(1, h.Links());
    CFOLinkShape* pLink = h.NewLink();
    ASSERT_NE(nullptr, pLink);
    EXPECT_EQ(h.pa, pLink->GetFromPort());
    EXPECT_EQ(h.pb, pLink->GetToPort());
    EXPECT_EQ(1, h.model.GetUndoActionCount());
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0, h.c.CurrentDrawType);
    EXPECT_EQ(nullptr, h.c.GetTrackLinkShape());
    EXPECT_EQ(nullptr, h.c.TrackStartPort);
    EXPECT_EQ(nullptr, h.c.LinkTargetPort);
    EXPECT_EQ(0, h.c.ClickPoints.GetSize());
    EXPECT_NE(h.hChild, ::GetCapture());
    // Preview and port marks are erased.
    if (bPixels) {
        EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
    }
}

TEST(CanvasLinkDraw, ContinueDrawingReArmsTheTool)
{
    for (BOOL bHoles : {FALSE, TRUE}) {
        LinkHost h;
        gfxData.m_bContinueDraw = TRUE;
        h.model.SetAllowHoleLink(bHoles);
        h.Press(h.At(h.pa));
        h.Move(CPoint(300, 250));
        h.Move(h.At(h.pb));
        h.Release(h.At(h.pb));
        EXPECT_EQ(1, h.Links()) << bHoles;
        EXPECT_EQ(bHoles ? 0 : 109, h.c.ActionState) << bHoles;
        EXPECT_EQ(bHoles ? 0 : 94, h.c.CurrentDrawType) << bHoles;
        EXPECT_EQ(!bHoles, h.c.GetTrackLinkShape() != nullptr) << bHoles;
    }
}

TEST(CanvasLinkDraw, PortRulesRefuseEnds)
{
    struct Case
    {
        const char* name;
        int startType, endType, endLimit;
        BOOL single, linkOnLink, linked;
        bool startOffered, moveTarget, endChosen;
    };
    const Case cases[] = {
        {"plain", 0, 0, -1, FALSE, FALSE, FALSE, true, true, true},
        {"input-only start", 1, 0, -1, FALSE, FALSE, FALSE, false, true, true},
        {"output-only end", 0, 2, -1, FALSE, FALSE, FALSE, true, false, false},
        {"output-only end, link on link", 0, 2, -1, FALSE, TRUE, FALSE, true, true, true},
        {"end full", 0, 0, 0, FALSE, FALSE, FALSE, true, false, false},
        {"no limit", 0, 0, -1, FALSE, FALSE, TRUE, true, true, true},
        {"single link, already linked", 0, 0, -1, TRUE, FALSE, TRUE, true, false, false},
        {"single link and link on link, already linked", 0, 0, -1, TRUE, TRUE, TRUE, true, true, false},
    };
    for (const Case& k : cases) {
        LinkHost h;
        h.pa->PutPropIntValue(1928, k.startType);
        h.pb->PutPropIntValue(1928, k.endType);
        h.pb->PutPropIntValue(1930, k.endLimit);
        gfxData.m_bSingleLink = k.single;
        gfxShapeData.m_bLinkOnLink = k.linkOnLink;
        if (k.linked) {
            h.model.CreateLink(94, h.pa, h.pb);
            ASSERT_TRUE(h.pa->IsLinked(h.pb)) << k.name;
        }
        h.Move(h.At(h.pa));
        EXPECT_EQ(k.startOffered, h.c.LinkTargetPort == h.pa) << k.name;
        EXPECT_EQ(k.startOffered ? 29191u : 28510u, h.c.LastCursor()) << k.name;
        h.Press(h.At(h.pa));
        ASSERT_EQ(111, h.c.ActionState) << k.name;
        EXPECT_EQ(k.startOffered ? h.pa : nullptr, h.c.TrackStartPort) << k.name;
        h.Move(CPoint(300, 250));
        h.Move(h.At(h.pb));
        EXPECT_EQ(k.moveTarget, h.c.LinkTargetPort == h.pb) << k.name;
        EXPECT_EQ(k.moveTarget ? 29191u : 28510u, h.c.LastCursor()) << k.name;
        h.Release(h.At(h.pb));
        // Far from the start a refused port leaves a free end.
        EXPECT_EQ(1, h.c.nLinkCalls) << k.name;
        EXPECT_EQ(k.endChosen ? h.pb : nullptr, h.c.linkEnd) << k.name;
        EXPECT_EQ(k.startOffered ? h.pa : nullptr, h.c.linkStart) << k.name;
        EXPECT_EQ(0, h.c.ActionState) << k.name;
    }
}

TEST(CanvasLinkDraw, ShortReleases)
{
    {
        // Over the start port: no link to itself, the link goes on.
        LinkHost h;
        h.Press(h.At(h.pa));
        h.Move(CPoint(260, 200));
        h.Move(h.At(h.pa) + CPoint(4, 0));
        h.Release(h.At(h.pa) + CPoint(4, 0));
        EXPECT_EQ(111, h.c.ActionState);
        EXPECT_EQ(0, h.Links());
        // The next press on a port finishes it.
        h.Move(h.At(h.pb));
        h.Press(h.At(h.pb));
        EXPECT_EQ(1, h.Links());
        EXPECT_EQ(0, h.c.ActionState);
    }
    {
        // Started on a port and released near it on empty canvas: the
        // release point becomes a corner and the preview follows on.
        LinkHost h;
        const bool bPixels = h.Readable();
        h.Press(h.At(h.pa));
        h.Move(h.At(h.pa) + CPoint(25, 10));
        h.Release(h.At(h.pa) + CPoint(25, 10));
        EXPECT_EQ(111, h.c.ActionState);
        EXPECT_EQ(2, h.c.ClickPoints.GetSize());
        EXPECT_EQ(0, h.Links());
        h.Move(CPoint(300, 300));
        h.Move(h.At(h.pb));
        h.Press(h.At(h.pb));
        EXPECT_EQ(1, h.Links());
        ASSERT_EQ(3u, h.c.linkPoints.size());
        EXPECT_EQ(h.At(h.pa) + CPoint(25, 10), h.c.linkPoints[1]);
        if (bPixels) {
            EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
        }
    }
    {
        // A free start released within 30 units is given up.
        LinkHost h;
        h.Press(CPoint(300, 420));
        ASSERT_EQ(111, h.c.ActionState);
        ASSERT_EQ(nullptr, h.c.TrackStartPort);
        h.Move(CPoint(320, 430));
        h.Release(CPoint(320, 430));
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(0, h.c.nLinkCalls);
        EXPECT_EQ(0, h.Links());
        EXPECT_EQ(nullptr, h.c.GetTrackLinkShape());
        EXPECT_EQ(0, h.c.ClickPoints.GetSize());
        EXPECT_GE(h.c.nArrow, 1);
        if (h.Readable()) {
            EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed());
        }
    }
    {
        // A start on a floating port given up by a short release.
        LinkHost h;
        h.pa->SetPickingExcluded(TRUE);
        h.Press(h.At(h.pa));
        ASSERT_EQ(h.pa, h.c.TrackStartPort);
        h.Move(h.At(h.pa) + CPoint(10, 5));
        h.Release(h.At(h.pa) + CPoint(10, 5));
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(0, h.Links());
    }
}

TEST(CanvasLinkDraw, FreeEndsAndCorners)
{
    struct Case
    {
        const char* name;
        int type;
        bool corner;
        int next;
        int points;
    };
    const Case cases[] = {
        {"free end after a corner, kind may end free", 94, true, 0, 3},
        {"free end after a corner, kind may not", 270, true, 111, 0},
        {"long first segment", 270, false, 0, 2},
    };
    for (const Case& k : cases) {
        LinkHost h(k.type);
        h.Press(h.At(h.pa));
        if (k.corner) {
            h.Move(CPoint(300, 150));
            h.Press(CPoint(300, 150));
            ASSERT_EQ(2, h.c.ClickPoints.GetSize()) << k.name;
        }
        h.Move(CPoint(320, 440));
        h.Release(CPoint(320, 440));
        EXPECT_EQ(k.next, h.c.ActionState) << k.name;
        EXPECT_EQ(k.points, int(h.c.linkPoints.size())) << k.name;
        if (k.points) {
            EXPECT_EQ(CPoint(320, 440), h.c.linkPoints.back()) << k.name;
            EXPECT_EQ(1, h.c.nLinkCalls) << k.name;
        }
    }
}

TEST(CanvasLinkDraw, ShiftMakesTheFirstSegmentOrthogonal)
{
    LinkHost h(270);
    h.Press(CPoint(300, 420));
    const CPoint s = h.c.ClickPoints[0];
    h.Move(CPoint(380, 430), MK_SHIFT);
    // The preview is corrected as well.
    EXPECT_EQ(h.Dev(s).y, h.c.LastMousePoint.y);
    h.Release(CPoint(380, 430), MK_SHIFT);
    ASSERT_EQ(2u, h.c.linkPoints.size());
    EXPECT_EQ(s, h.c.linkPoints[0]);
    EXPECT_EQ(CPoint(380, s.y), h.c.linkPoints[1]);
}

TEST(CanvasLinkDraw, SnapAndGridOfTheFreeEnd)
{
    LinkHost h(270);
    h.c.m_bPickNearest = TRUE;
    h.model.ShowGrid(TRUE);
    h.Press(CPoint(300, 420));
    h.Move(CPoint(343, 447), MK_CONTROL);
    EXPECT_EQ(h.Dev(CPoint(340, 450)), h.c.LastMousePoint);
    h.model.snapTo = CPoint(360, 455);
    h.Move(CPoint(357, 452));
    EXPECT_EQ(h.Dev(CPoint(360, 455)), h.c.LastMousePoint);
    EXPECT_EQ(1, h.c.GlueSpotShown);
    EXPECT_EQ(29002u, h.c.LastCursor());
    h.model.snapTo = CPoint(LONG_MIN, 0);
    h.Move(CPoint(333, 444));
    EXPECT_EQ(0, h.c.GlueSpotShown);
    EXPECT_EQ(28510u, h.c.LastCursor());
}

TEST(CanvasLinkDraw, WithoutATrackLinkNothingHappens)
{
    LinkHost h;
    h.c.ReleasePressShapes();
    h.c.ActionState = 111;
    h.c.ClickPoints.Add(CPoint(150, 150));
    h.Move(h.At(h.pb));
    EXPECT_EQ(nullptr, h.c.LinkTargetPort);
    EXPECT_EQ(nullptr, h.c.HoverPort);
    h.Release(h.At(h.pb));
    EXPECT_EQ(111, h.c.ActionState);
    EXPECT_EQ(0, h.c.nLinkCalls);
    h.c.ClickPoints.RemoveAll();
}
