// The editing switches and their update handlers, lock and unlock as undo
// steps, the rotation line's repaint, the buffer palette, the forwarding
// of the date-time control's messages, the drag outlines of path shapes and
// the canvas window's scroll range.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "model/CFOFormProperties.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOXNDateTimeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    void Enable(BOOL bOn) override { nEnable = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

class HookModel : public PagedModel
{
public:
    std::vector<int> changes;
    std::vector<CFOBaseProperties*> props;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override
    {
        changes.push_back(nPropId);
        props.push_back(pProp);
    }
};

class SwitchCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::RebuildBufferPalette;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
};

struct Scene
{
    HookModel model;
    SwitchCanvas c;
    Scene()
    {
        c.SetCurrentModel(&model);
        model.SetDesignMode(TRUE);
    }
    ~Scene()
    {
        c.SetFocusShape(nullptr);
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    StateCmdUI Update(void (CFOPCanvasCore::*pfn)(CCmdUI*))
    {
        StateCmdUI ui;
        (c.*pfn)(&ui);
        return ui;
    }
};

struct SwitchRow
{
    const char* name;
    void (CFOPCanvasCore::*pfnCommand)();
    void (CFOPCanvasCore::*pfnUpdate)(CCmdUI*);
    BOOL (*pfnRead)(Scene&);
};

const SwitchRow kSwitches[] = {
    {"grid snap", &CFOPCanvasCore::OnFOPFOGridSnap, &CFOPCanvasCore::OnFOPUpdateFOGridSnap,
     [](Scene& s) { return s.model.IsSnapToGrid(); }},
    {"glue to handles", &CFOPCanvasCore::OnFOPFOGlueToShape, &CFOPCanvasCore::OnFOPUpdateFOGlueToShape,
     [](Scene& s) { return s.model.IsEnableSnapToControlHandle(); }},
    {"help lines", &CFOPCanvasCore::OnFOPFoGlueToHelpline, &CFOPCanvasCore::OnFOPUpdateFoGlueToHelpline,
     [](Scene& s) { return s.model.IsEnableSnapToHelpLine(); }},
    {"intersections", &CFOPCanvasCore::OnFOPFoGlueToIntersectPoint,
     &CFOPCanvasCore::OnFOPUpdateFoGlueToIntersectPoint,
     [](Scene& s) { return s.model.IsEnableSnapToIntersectPoint(); }},
    {"vertices", &CFOPCanvasCore::OnFOPFoGlueToShapeSpot, &CFOPCanvasCore::OnFOPUpdateFoGlueToShapeSpot,
     [](Scene& s) { return s.model.IsEnableSnapToSpot(); }},
    {"from centre", &CFOPCanvasCore::OnFOPFoDrawFromcenter, &CFOPCanvasCore::OnFOPUpdateFoDrawFromcenter,
     [](Scene& s) { return s.c.IsCreate1stPointAsCenter(); }},
    {"drag to toolbox", &CFOPCanvasCore::OnFOPFoDragdropallow, &CFOPCanvasCore::OnFOPUpdateFoDragdropallow,
     [](Scene& s) { return s.c.IsDragDropAllow(); }},
};

// Owns a shape made by the test (one reference).
template <class T> struct Held
{
    T* p = new T;
    Held() { p->AddRef(); }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

void MakeSquarePath(CFOPathShape& path, long x)
{
    POINT pts[] = {{x, 0}, {x + 20, 0}, {x + 20, 20}, {x, 20}};
    unsigned char flags[] = {FOP_POLY_NORMAL, FOP_POLY_NORMAL, FOP_POLY_NORMAL, FOP_POLY_NORMAL};
    FOPSimpleCompositePolygon comp;
    comp.Insert(FOPSimplePolygon(pts, flags, 4, FALSE), FOP_CONTAINER_APPEND);
    path.Create(FOP_KIND_FLAT_CLOSED, comp);
}

} // namespace

TEST(CanvasEditSwitches, EachSwitchTogglesAndShowsItsStateOnlyInDesignMode)
{
    for (const SwitchRow& r : kSwitches) {
        SCOPED_TRACE(r.name);
        Scene s;
        const BOOL bInitial = r.pfnRead(s) ? TRUE : FALSE;
        StateCmdUI ui = s.Update(r.pfnUpdate);
        EXPECT_EQ(1, ui.nEnable);
        EXPECT_EQ(bInitial ? 1 : 0, ui.nCheck);

        (s.c.*r.pfnCommand)();
        EXPECT_EQ(!bInitial, r.pfnRead(s) ? TRUE : FALSE);
        EXPECT_EQ(bInitial ? 0 : 1, s.Update(r.pfnUpdate).nCheck);
        EXPECT_EQ(0, s.model.GetUndoActionCount()) << "a switch is no undo step";

        s.model.SetDesignMode(FALSE);
        ui = s.Update(r.pfnUpdate);
        EXPECT_EQ(0, ui.nEnable);
        EXPECT_EQ(-1, ui.nCheck);
        s.model.SetDesignMode(TRUE);

        (s.c.*r.pfnCommand)();
        EXPECT_EQ(bInitial, r.pfnRead(s) ? TRUE : FALSE);
    }
}

TEST(CanvasEditSwitches, GridSnapTellsTheModelHookEachTime)
{
    Scene s;
    const BOOL bInitial = s.model.IsSnapToGrid();
    s.c.OnFOPFOGridSnap();
    EXPECT_NE(bInitial, s.model.IsSnapToGrid());
    s.c.OnFOPFOGridSnap();
    EXPECT_EQ(bInitial, s.model.IsSnapToGrid());
    EXPECT_EQ((std::vector<int>{2013, 2013}), s.model.changes);
    for (CFOBaseProperties* p : s.model.props)
        EXPECT_EQ(static_cast<CFOBaseProperties*>(s.model.GetDefaultProperty()), p);
}

TEST(CanvasEditSwitches, SelectModeTurnsDragToToolboxOff)
{
    Scene s;
    s.c.OnFOPFoDragdropallow();
    ASSERT_TRUE(s.c.IsDragDropAllow());
    s.c.OnFOPFoDrawRectCallout();
    EXPECT_FALSE(s.c.IsDragDropAllow());
    s.c.OnFOPFoDragdropallow();
    ASSERT_TRUE(s.c.IsDragDropAllow());
    s.c.ResetToSelectMode();
    EXPECT_FALSE(s.c.IsDragDropAllow());
}

TEST(CanvasEditSwitches, LockingMixedShapesIsOneUndoStep)
{
    Scene s;
    CFODrawShape* p1 = AddCanvasRect(s.model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(s.model, 20, 0, 30, 10);
    p1->PutPropBoolValue(1310, TRUE);
    ASSERT_TRUE(p1->IsLock());
    ASSERT_FALSE(p2->IsLock());
    s.Select({p1, p2});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFOLockcomp).nCheck);
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFOUnlockcomp).nCheck);
    s.model.SetModifiedFlag(FALSE);

    s.c.OnFOPFOLockcomp();
    EXPECT_TRUE(p1->IsLock());
    EXPECT_TRUE(p2->IsLock());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    CString strText;
    s.model.PeekUndo()->Sprint(strText);
    EXPECT_STREQ("Change Properties", static_cast<LPCSTR>(strText));
    EXPECT_TRUE(s.model.IsModified());
    StateCmdUI lock = s.Update(&CFOPCanvasCore::OnFOPUpdateFOLockcomp);
    EXPECT_EQ(1, lock.nEnable);
    EXPECT_EQ(1, lock.nCheck);
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFOUnlockcomp).nCheck);

    // Several shapes always make a step, even when all are locked.
    s.c.OnFOPFOLockcomp();
    EXPECT_EQ(2, s.model.GetUndoActionCount());

    ASSERT_NE(nullptr, s.model.Undo());
    ASSERT_NE(nullptr, s.model.Undo());
    EXPECT_TRUE(p1->IsLock());
    EXPECT_FALSE(p2->IsLock());

    s.c.OnFOPFOUnlockcomp();
    EXPECT_FALSE(p1->IsLock());
    EXPECT_FALSE(p2->IsLock());
}

TEST(CanvasEditSwitches, ASingleShapeInTheWantedStateLeavesNoStep)
{
    struct Case
    {
        BOOL bLocked;
        bool bLockCommand;
        int nSteps;
        BOOL bAfter;
    } cases[] = {
        {TRUE, true, 0, TRUE},
        {FALSE, true, 1, TRUE},
        {FALSE, false, 0, FALSE},
        {TRUE, false, 1, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.bLocked << k.bLockCommand);
        Scene s;
        CFODrawShape* p = AddCanvasRect(s.model, 0, 0, 10, 10);
        p->PutPropBoolValue(1310, k.bLocked);
        s.Select({p});
        EXPECT_EQ(k.bLocked ? 1 : 0, s.Update(&CFOPCanvasCore::OnFOPUpdateFOLockcomp).nCheck);
        EXPECT_EQ(k.bLocked ? 0 : 1, s.Update(&CFOPCanvasCore::OnFOPUpdateFOUnlockcomp).nCheck);
        s.model.SetModifiedFlag(FALSE);
        if (k.bLockCommand)
            s.c.OnFOPFOLockcomp();
        else
            s.c.OnFOPFOUnlockcomp();
        EXPECT_EQ(k.nSteps, s.model.GetUndoActionCount());
        EXPECT_EQ(k.nSteps ? TRUE : FALSE, s.model.IsModified() ? TRUE : FALSE);
        EXPECT_EQ(k.bAfter, p->IsLock() ? TRUE : FALSE);
    }
}

TEST(CanvasEditSwitches, LockNeedsASelectionAndDesignMode)
{
    Scene s;
    CFODrawShape* p = AddCanvasRect(s.model, 0, 0, 10, 10);
    for (auto pfn : {&CFOPCanvasCore::OnFOPUpdateFOLockcomp, &CFOPCanvasCore::OnFOPUpdateFOUnlockcomp,
                     &CFOPCanvasCore::OnFOPUpdateFoPosProperties, &CFOPCanvasCore::OnFOPUpdateFoZoomFitselect})
        EXPECT_EQ(0, s.Update(pfn).nEnable);
    s.c.OnFOPFOLockcomp();
    s.c.OnFOPFOUnlockcomp();
    EXPECT_EQ(0, s.model.GetUndoActionCount());

    s.Select({p});
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoPosProperties).nEnable);
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoZoomFitselect).nEnable);
    s.model.SetDesignMode(FALSE);
    for (auto pfn : {&CFOPCanvasCore::OnFOPUpdateFOLockcomp, &CFOPCanvasCore::OnFOPUpdateFOUnlockcomp}) {
        StateCmdUI ui = s.Update(pfn);
        EXPECT_EQ(0, ui.nEnable);
        EXPECT_EQ(-1, ui.nCheck);
    }
    // The position update does not look at the mode.
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoPosProperties).nEnable);
}

TEST(CanvasEditSwitches, TheRotationLineRepaintsOnlyOnAChange)
{
    Scene s;
    CFODrawShape* p1 = AddCanvasRect(s.model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(s.model, 40, 20, 60, 50);
    s.Select({p1, p2});
    const FOPRect rcBounds = s.c.GetSelectShapes()->GetAllObjBoundRect();
    s.c.invalidated.clear();
    s.c.EnableRotateLine(FALSE);
    EXPECT_TRUE(s.c.invalidated.empty()) << "the same value again";
    s.c.EnableRotateLine(TRUE);
    ASSERT_EQ(1u, s.c.invalidated.size());
    EXPECT_EQ(CRect(rcBounds), s.c.invalidated[0]);
    s.c.EnableRotateLine(TRUE);
    EXPECT_EQ(1u, s.c.invalidated.size());

    // No selected shape can rotate: the switch changes without a repaint.
    p1->PutPropBoolValue(1303, TRUE);
    p2->PutPropBoolValue(1303, TRUE);
    s.Select({p1, p2});
    s.c.EnableRotateLine(TRUE);
    s.c.invalidated.clear();
    s.c.EnableRotateLine(FALSE);
    EXPECT_TRUE(s.c.invalidated.empty());
    s.c.EnableRotateLine(TRUE);
    EXPECT_TRUE(s.c.invalidated.empty());
}

TEST(CanvasEditSwitches, TheBufferPaletteIsACopyDroppedByNull)
{
    Scene s;
    std::vector<unsigned char> buf(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(buf.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 4;
    for (int i = 0; i < 4; ++i)
        pLog->palPalEntry[i] = {BYTE(10 * i), BYTE(20 * i), BYTE(30 * i), 0};
    CPalette pal;
    ASSERT_TRUE(pal.CreatePalette(pLog));

    s.c.RebuildBufferPalette(&pal);
    CPalette* pCopy = s.c.m_pMemPalette;
    ASSERT_NE(nullptr, pCopy);
    EXPECT_NE(&pal, pCopy);
    EXPECT_NE(pal.GetSafeHandle(), pCopy->GetSafeHandle());
    ASSERT_EQ(4, pCopy->GetEntryCount());
    PALETTEENTRY e[4] = {};
    pCopy->GetPaletteEntries(0, 4, e);
    EXPECT_EQ(30, e[3].peRed);
    EXPECT_EQ(60, e[3].peGreen);
    EXPECT_EQ(90, e[3].peBlue);

    // Replaced by the next; a palette without a handle leaves none.
    s.c.RebuildBufferPalette(&pal);
    ASSERT_NE(nullptr, s.c.m_pMemPalette);
    CPalette empty;
    s.c.RebuildBufferPalette(&empty);
    EXPECT_EQ(nullptr, s.c.m_pMemPalette);
    s.c.RebuildBufferPalette(&pal);
    s.c.RebuildBufferPalette(nullptr);
    EXPECT_EQ(nullptr, s.c.m_pMemPalette);
    // The canvas's destructor drops one still held.
    s.c.RebuildBufferPalette(&pal);
}

TEST(CanvasEditSwitches, ThePaletteIsPutOutOfTheMemoryDCFirst)
{
    Scene s;
    CPalette pal;
    ASSERT_TRUE(CFOPCanvasCore::CreateCanvasPalette(pal));
    s.c.RebuildBufferPalette(&pal);
    ASSERT_NE(nullptr, s.c.m_pMemPalette);
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    ::ReleaseDC(nullptr, hScreen);
    CDC dc;
    dc.Attach(hMem);
    const HGDIOBJ hStock = ::GetCurrentObject(hMem, OBJ_PAL);
    s.c.m_pMemDC = &dc;
    s.c.m_hOldMemPalette = ::SelectPalette(hMem, HPALETTE(s.c.m_pMemPalette->GetSafeHandle()), FALSE);
    ASSERT_EQ(hStock, s.c.m_hOldMemPalette);

    s.c.RebuildBufferPalette(nullptr);
    EXPECT_EQ(nullptr, s.c.m_pMemPalette);
    EXPECT_EQ(nullptr, s.c.m_hOldMemPalette);
    EXPECT_EQ(hStock, ::GetCurrentObject(hMem, OBJ_PAL));
    s.c.m_pMemDC = nullptr;
    ::DeleteDC(dc.Detach());
}

namespace {

class OpenDateTime : public CFOXNDateTimeShape
{
public:
    std::unique_ptr<CFOControlBase> control;
    std::vector<WPARAM> closed;
    std::vector<LPARAM> notified;
    LRESULT* pResultSeen = nullptr;
    BOOL bOpen = TRUE;
    OpenDateTime() : control(new CFOControlBase(this)) {}
    CFOControlBase* GetCurControl() const override { return bOpen ? control.get() : nullptr; }
    LRESULT DestroyCalendar(WPARAM wParam) override
    {
        closed.push_back(wParam);
        return 7;
    }
    void DoNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        notified.push_back(LPARAM(wParam));
        notified.push_back(lParam);
        pResultSeen = pResult;
    }
};

// A form shape with a control that is no date-time shape.
class OpenForm : public CFOPEFormBaseShape
{
public:
    std::unique_ptr<CFOControlBase> control;
    OpenForm() : control(new CFOControlBase(this)) {}
    CFOControlBase* GetCurControl() const override { return control.get(); }
};

} // namespace

TEST(CanvasEditSwitches, TheFocusDateTimeControlGetsTheCalendarAndNotifyMessages)
{
    Scene s;
    LRESULT result = 0;
    EXPECT_EQ(1, s.c.OnFOPNotify(1, 2, &result)) << "no focus shape";
    EXPECT_EQ(0, s.c.OnFOPDestroyCalendar(1, 0));

    Held<OpenDateTime> date;
    s.c.SetFocusShape(date.p);
    // In design mode the calendar is left alone; notifications still pass.
    EXPECT_EQ(0, s.c.OnFOPDestroyCalendar(5, 0));
    EXPECT_TRUE(date.p->closed.empty());
    EXPECT_EQ(1, s.c.OnFOPNotify(3, 4, &result));
    EXPECT_EQ((std::vector<LPARAM>{3, 4}), date.p->notified);
    EXPECT_EQ(&result, date.p->pResultSeen);

    s.model.SetDesignMode(FALSE);
    EXPECT_EQ(7, s.c.OnFOPDestroyCalendar(5, 0));
    EXPECT_EQ((std::vector<WPARAM>{5}), date.p->closed);

    // Without an open control nothing is passed on.
    date.p->bOpen = FALSE;
    EXPECT_EQ(0, s.c.OnFOPDestroyCalendar(6, 0));
    EXPECT_EQ(1, s.c.OnFOPNotify(8, 9, &result));
    EXPECT_EQ(1u, date.p->closed.size());
    EXPECT_EQ(2u, date.p->notified.size());

    Held<OpenForm> form;
    s.c.SetFocusShape(form.p);
    EXPECT_EQ(0, s.c.OnFOPDestroyCalendar(6, 0));
    EXPECT_EQ(1, s.c.OnFOPNotify(8, 9, &result));
    s.model.SetDesignMode(TRUE);
}

TEST(CanvasEditSwitches, DragPolygonsAreTheSelectedPathOutlines)
{
    Scene s;
    CFODrawShape* pRect = AddCanvasRect(s.model, 0, 0, 10, 10);
    Held<CFOPathShape> a, b;
    MakeSquarePath(*a.p, 100);
    MakeSquarePath(*b.p, 200);
    s.model.AddShape(a.p);
    s.model.AddShape(b.p);

    FOPSimpleCompositePolygon polys;
    polys.Insert(FOPSimplePolygon(FOPRect(0, 0, 5, 5), 0, 0), FOP_CONTAINER_APPEND);
    s.Select({pRect});
    s.c.TakeDragPolygons(polys);
    EXPECT_EQ(0, polys.Count()) << "no path shape: emptied";

    s.Select({b.p, pRect, a.p});
    s.c.TakeDragPolygons(polys);
    ASSERT_EQ(2, polys.Count());
    EXPECT_EQ(b.p->GetCompositePoly()[0].GetSize(), polys[0].GetSize());
    EXPECT_EQ(200, polys[0][0].x);
    EXPECT_EQ(100, polys[1][0].x);
    EXPECT_EQ(120, polys[1][2].x);
    EXPECT_EQ(20, polys[1][2].y);
}

TEST(CanvasEditSwitches, TheScrollRangeIsTheCanvasWindows)
{
    Scene s;
    int nMin = -1, nMax = -1;
    s.c.GetScrollRangeExt(SB_HORZ, &nMin, &nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(0, nMax);

    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 200, 100, nullptr, nullptr,
                                ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hWnd);
    CWnd wnd;
    wnd.Attach(hWnd);
    ::SetScrollRange(hWnd, SB_HORZ, 3, 250, FALSE);
    ::SetScrollRange(hWnd, SB_VERT, 5, 900, FALSE);
    s.c.SetCanvasWnd(&wnd);
    s.c.GetScrollRangeExt(SB_HORZ, &nMin, &nMax);
    EXPECT_EQ(3, nMin);
    EXPECT_EQ(250, nMax);
    s.c.GetScrollRangeExt(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(5, nMin);
    EXPECT_EQ(900, nMax);
    s.c.GetScrollRangeExt(SB_VERT, nullptr, &nMax);
    s.c.SetCanvasWnd(nullptr);
    wnd.Detach();
    ::DestroyWindow(hWnd);
}

TEST(CanvasEditSwitches, PromptsAreInTheStringTable)
{
    struct Case
    {
        UINT nId;
        const char* text;
    };
    const Case cases[] = {
        {41141, "Snap to Grid\nSnap to Grid"},
        {41176, "Glue to Handles\nGlue to Handles"},
        {41225, "Snap to helplines\nSnap to helplines"},
        {41228, "Glue to Intersect Point\nGlue to Intersect Point"},
        {41226, "Glue to Verties\nGlue to Verties"},
        {41229, "Drawing first point as center\nDrawing first point as center"},
        {41197, "Allow drag and drop to toolbox\nAllow drag and drop to toolbox"},
        {41123, "Lock shapes\nLock shapes"},
        {41124, "Unlock shapes\nUnlock shapes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nId);
        CString str;
        ASSERT_TRUE(str.LoadString(k.nId));
        EXPECT_STREQ(k.text, static_cast<LPCSTR>(str));
    }
}
