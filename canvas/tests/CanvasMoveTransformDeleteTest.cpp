// Moving the selection (constrained drags, docking a lone link, the moved
// list), the transform builders with undo and redo, and deleting and
// inserting shapes as single undo steps. Refused actions must not keep
// references on the shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DragHost.h"
#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "model/FOColorFormActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOMoveActions.h"
#include "model/FORotateScaleActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

class RefusingModel : public CFODataModel
{
public:
    BOOL refuse = TRUE;
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        return refuse ? FALSE : CFODataModel::Do(pAction, nFlag);
    }
};

class MessageApp : public CWinApp
{
public:
    MessageApp() : CWinApp("CanvasMoveTransformDelete") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

class EnableCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

struct OneRect : DragHost
{
    CFORectShape* a = nullptr;
    OneRect()
    {
        a = AddCanvasRect(model, 100, 100, 160, 140);
        Select(a);
    }
};

// Two rectangles with a port each and a link between them.
struct Linked : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOLinkShape* link = nullptr;
    Linked(BOOL bFrom, BOOL bTo)
    {
        a = AddCanvasRect(model, 40, 40, 80, 80);
        b = AddCanvasRect(model, 400, 400, 440, 440);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        link = new CFOLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        ar.Add(bFrom ? pa->GetLinkPoint() : CPoint(150, 60));
        ar.Add(bTo ? pb->GetLinkPoint() : CPoint(330, 460));
        link->Create(&ar, bFrom ? pa : nullptr, bTo ? pb : nullptr);
        model.AddShape(link);
        link->Release();
    }
};

CRect Moved(CRect r, int dx, int dy)
{
    r.OffsetRect(dx, dy);
    return r;
}

} // namespace

TEST(CanvasMoveSelection, ShiftConstrainsTheDrag)
{
    struct Case
    {
        CSize drag, moved;
    };
    const Case cases[] = {
        {{10, 3}, {10, 0}}, {{3, 10}, {0, 10}}, {{10, 7}, {7, 7}}, {{-10, 7}, {-7, 7}}, {{12, 0}, {12, 0}}};
    for (const Case& k : cases) {
        OneRect s;
        const CPoint from(130, 120);
        s.Drag(from, from + CPoint(k.drag.cx, k.drag.cy), MK_SHIFT);
        EXPECT_EQ(Moved(CRect(100, 100, 160, 140), k.moved.cx, k.moved.cy), SnapOf(s.a))
            << k.drag.cx << "," << k.drag.cy;
        EXPECT_EQ(1, s.model.GetUndoActionCount());
    }
}

TEST(CanvasMoveSelection, TheMinimumMoveIsAtLeastOne)
{
    OneRect s;
    s.c.SetMinMove(0);
    EXPECT_EQ(1, s.c.GetMinMove());
    s.c.SetMinMove(5);
    s.Drag(CPoint(130, 120), CPoint(134, 124));
    EXPECT_EQ(0, s.model.GetUndoActionCount()) << "four units stay below a minimum of five";
}

TEST(CanvasMoveSelection, APlainMoveKeepsTheLinksAtTheEndOfTheList)
{
    Linked s(TRUE, TRUE);
    CFOCanvasShapeList list;
    list.AddTail(s.a);
    list.AddTail(s.link);
    list.AddTail(s.b);
    CFOMoveCompsAction* pAction = s.c.DoMoveAction(&list, 15, 5);
    ASSERT_NE(nullptr, pAction);
    ASSERT_EQ(3, list.GetCount());
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(s.a, list.GetNext(pos));
    EXPECT_EQ(s.b, list.GetNext(pos));
    EXPECT_EQ(s.link, list.GetNext(pos));
    EXPECT_EQ(CRect(55, 45, 95, 85), SnapOf(s.a));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(CRect(40, 40, 80, 80), SnapOf(s.a));
    s.model.Redo();
    EXPECT_EQ(CRect(55, 45, 95, 85), SnapOf(s.a));
}

TEST(CanvasMoveSelection, NothingMovesForAZeroOffsetOrADisabledDrag)
{
    OneRect s;
    CFOCanvasShapeList list;
    list.AddTail(s.a);
    EXPECT_EQ(nullptr, s.c.DoMoveAction(&list, 0, 0));
    s.model.DisableDrag(TRUE);
    EXPECT_EQ(nullptr, s.c.DoMoveAction(&list, 10, 10));
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
}

TEST(CanvasMoveSelection, ALoneLinkDocksItsFreeStartOnlyOnAPortThatTakesLinksOut)
{
    for (int nType : {1, 2}) {
        Linked s(FALSE, FALSE);
        // Every port of the target, the built-in ones too.
        CFOShapeList ports;
        s.b->GetAllPorts(ports);
        for (POSITION pos = ports.GetHeadPosition(); pos;) {
            CFOPortShape* pPort = static_cast<CFOPortShape*>(ports.GetNext(pos));
            if (nType == 1)
                pPort->SetInputMode();
            else
                pPort->SetOutputMode();
            ASSERT_EQ(nType, pPort->GetPortConnectType());
        }
        const CPoint start = s.link->GetPointAt(0);
        const CPoint target = s.pb->GetLinkPoint();
        CFOCanvasShapeList list;
        list.AddTail(s.link);
        s.c.DoMoveAction(&list, target.x - start.x, target.y - start.y);
        EXPECT_EQ(target, s.link->GetPointAt(0)) << nType;
        EXPECT_EQ(1, s.model.GetUndoActionCount()) << nType;
        if (nType == 1) {
            EXPECT_EQ(nullptr, s.link->GetFromPort()) << "an in-only port refuses a start";
        } else {
            EXPECT_EQ(s.pb, s.link->GetFromPort());
            s.model.Undo();
            EXPECT_EQ(nullptr, s.link->GetFromPort());
            EXPECT_EQ(start, s.link->GetPointAt(0));
        }
    }
}

TEST(CanvasMoveSelection, ARefusedMoveKeepsNoReference)
{
    OneRect s;
    RefusingModel refusing;
    CFORectShape* p = AddCanvasRect(refusing, 10, 10, 50, 50);
    s.c.SetCurrentModel(&refusing);
    const DWORD nRefs = RefCountOf(p);
    CFOCanvasShapeList list;
    list.AddTail(p);
    const DWORD nWithList = RefCountOf(p);
    EXPECT_EQ(nullptr, s.c.DoMoveAction(&list, 10, 10));
    EXPECT_EQ(nWithList, RefCountOf(p));
    list.RemoveAll();
    EXPECT_EQ(nRefs, RefCountOf(p));
    s.c.SetCurrentModel(&s.model);
}

namespace {

struct TwoSelected : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOCanvasShapeList list;
    TwoSelected()
    {
        a = AddCanvasRect(model, 100, 100, 160, 140);
        b = AddCanvasRect(model, 200, 100, 240, 180);
        c.AddToSelection(a);
        c.AddToSelection(b);
        list.AddTail(a);
        list.AddTail(b);
    }
};

} // namespace

TEST(CanvasTransformActions, EachBuilderMakesOneUndoStepThatUndoesAndRedoes)
{
    struct Case
    {
        const char* name;
        std::function<CFOBaseAction*(CFOPCanvasCore&, CFOCanvasShapeList&)> build;
    };
    const Case cases[] = {
        {"scale as one body",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoResizeShapesActionEx(&l, 2.0, 1.0, FO_CONTROL_HANDLE(0));
         }},
        {"scale each",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoResizeShapesAction(&l, 1.0, 0.5, FO_CONTROL_HANDLE(0));
         }},
        {"mirror",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoMirrorShapesAction(&l, CPoint(300, 0), CPoint(300, 100));
         }},
        {"skew x",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoSkewXShapesAction(&l, CPoint(100, 100), 300);
         }},
        {"skew y",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoSkewYShapesAction(&l, CPoint(100, 100), 300);
         }},
        {"rotate as one body",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoRotateShapesActionEx(&l, 900);
         }},
        {"rotate each",
         [](CFOPCanvasCore& c, CFOCanvasShapeList& l) -> CFOBaseAction* {
             return c.DoRotateShapesAction(&l, -900);
         }},
    };
    for (const Case& k : cases) {
        TwoSelected s;
        const CRect a0 = SnapOf(s.a), b0 = SnapOf(s.b);
        ASSERT_NE(nullptr, k.build(s.c, s.list)) << k.name;
        EXPECT_EQ(1, s.model.GetUndoActionCount()) << k.name;
        const CRect a1 = SnapOf(s.a), b1 = SnapOf(s.b);
        EXPECT_TRUE(a1 != a0 || b1 != b0) << k.name;
        s.model.Undo();
        EXPECT_EQ(a0, SnapOf(s.a)) << k.name;
        EXPECT_EQ(b0, SnapOf(s.b)) << k.name;
        s.model.Redo();
        EXPECT_EQ(a1, SnapOf(s.a)) << k.name;
        EXPECT_EQ(b1, SnapOf(s.b)) << k.name;
    }
}

TEST(CanvasTransformActions, ScalingResults)
{
    {
        // The list scales about the selection's box: its left edge stays.
        TwoSelected s;
        s.c.DoResizeShapesActionEx(&s.list, 2.0, 1.0, FO_CONTROL_HANDLE(0));
        EXPECT_EQ(CRect(100, 100, 220, 140), SnapOf(s.a));
        EXPECT_EQ(CRect(300, 100, 380, 180), SnapOf(s.b));
    }
    {
        // One shape by its own handle, fixed at its bottom-right corner.
        OneRect s;
        s.c.EditSpotShape = s.a;
        ASSERT_NE(nullptr, s.c.DoResizeCurrentShapeAction(0.5, 2.0, FO_CONTROL_HANDLE(4)));
        EXPECT_EQ(CRect(130, 60, 160, 140), SnapOf(s.a));
        s.c.EditSpotShape = nullptr;
        EXPECT_EQ(nullptr, s.c.DoResizeCurrentShapeAction(2.0, 2.0, FO_CONTROL_HANDLE(0)))
            << "no current shape";
    }
}

TEST(CanvasTransformActions, NoOpInputsBuildNothing)
{
    TwoSelected s;
    s.c.EditSpotShape = s.a;
    EXPECT_EQ(nullptr, s.c.DoResizeCurrentShapeAction(1.0, 1.0, FO_CONTROL_HANDLE(0)));
    EXPECT_EQ(nullptr, s.c.DoResizeShapesActionEx(&s.list, 1.0, 1.0, FO_CONTROL_HANDLE(0)));
    EXPECT_EQ(nullptr, s.c.DoResizeShapesAction(&s.list, 1.0, 1.0, FO_CONTROL_HANDLE(0)));
    EXPECT_EQ(nullptr, s.c.DoMirrorShapesAction(&s.list, CPoint(5, 5), CPoint(5, 5)));
    EXPECT_EQ(nullptr, s.c.DoSkewXShapesAction(&s.list, CPoint(0, 0), 0));
    EXPECT_EQ(nullptr, s.c.DoSkewYShapesAction(&s.list, CPoint(0, 0), 0));
    EXPECT_EQ(nullptr, s.c.DoRotateShapesActionEx(&s.list, 0));
    EXPECT_EQ(nullptr, s.c.DoRotateShapesAction(&s.list, 0));
    EXPECT_EQ(nullptr, s.c.DoFormScaleAction(100, 100, FO_CONTROL_HANDLE(4)));
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    s.c.EditSpotShape = nullptr;
}

TEST(CanvasTransformActions, RefusedActionsKeepNoReference)
{
    TwoSelected s;
    RefusingModel refusing;
    CFORectShape* p = AddCanvasRect(refusing, 10, 10, 50, 50);
    s.c.SetCurrentModel(&refusing);
    CFOCanvasShapeList list;
    list.AddTail(p);
    const DWORD nRefs = RefCountOf(p);
    EXPECT_EQ(nullptr, s.c.DoResizeShapesActionEx(&list, 2.0, 2.0, FO_CONTROL_HANDLE(0)));
    EXPECT_EQ(nullptr, s.c.DoResizeShapesAction(&list, 2.0, 2.0, FO_CONTROL_HANDLE(0)));
    EXPECT_EQ(nullptr, s.c.DoMirrorShapesAction(&list, CPoint(0, 0), CPoint(0, 10)));
    EXPECT_EQ(nullptr, s.c.DoSkewXShapesAction(&list, CPoint(0, 0), 100));
    EXPECT_EQ(nullptr, s.c.DoRotateShapesActionEx(&list, 100));
    EXPECT_EQ(nullptr, s.c.DoRotateShapesAction(&list, 100));
    s.c.EditSpotShape = p;
    EXPECT_EQ(nullptr, s.c.DoResizeCurrentShapeAction(2.0, 2.0, FO_CONTROL_HANDLE(0)));
    s.c.EditSpotShape = nullptr;
    EXPECT_EQ(nRefs, RefCountOf(p));
    EXPECT_EQ(CRect(10, 10, 50, 50), SnapOf(p));
    s.c.SetCurrentModel(&s.model);
}

TEST(CanvasTransformActions, ScaleFactorCorrectionAndBoxUnion)
{
    OneRect s;
    s.c.SizeScaleX = 0.5;
    s.c.SizeScaleY = -0.75;
    struct Case
    {
        double sx, sy, ex, ey;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{inf, 2.0, 1.0, 2.0}, {std::nan(""), -inf, 1.0, 1.0}, {0.001, -0.0019, 0.5, -0.75},
                          {0.002, -0.002, 0.002, -0.002}, {-3.0, 0.0, -3.0, -0.75}};
    for (const Case& k : cases) {
        double sx = k.sx, sy = k.sy;
        s.c.NormalScaleValue(sx, sy);
        EXPECT_EQ(k.ex, sx);
        EXPECT_EQ(k.ey, sy);
    }
    EXPECT_EQ(CRect(5, 5, 20, 30), CFOPCanvasCore::CombineRect(CRect(0, 0, 0, 0), CRect(5, 5, 20, 30)));
    EXPECT_EQ(CRect(5, 5, 20, 30), CFOPCanvasCore::CombineRect(CRect(5, 5, 20, 30), CRect(0, 0, 0, 0)));
    EXPECT_EQ(CRect(0, 0, 20, 30), CFOPCanvasCore::CombineRect(CRect(10, 10, 0, 0), CRect(5, 5, 20, 30)));
}

TEST(CanvasDeleteActions, ADeletedShapeLeavesItsLinksWithAFreeEnd)
{
    Linked s(TRUE, TRUE);
    s.Select(s.a);
    s.c.OnFOPEditClear();
    EXPECT_FALSE(s.model.FindShape(s.a));
    EXPECT_TRUE(s.model.FindShape(s.link));
    EXPECT_EQ(nullptr, s.link->GetFromPort());
    EXPECT_EQ(s.pb, s.link->GetToPort());
    EXPECT_EQ(0, s.c.GetSelectShapes()->GetCount());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_TRUE(s.model.FindShape(s.a));
    EXPECT_EQ(s.pa, s.link->GetFromPort());
    s.model.Redo();
    EXPECT_FALSE(s.model.FindShape(s.a));
    EXPECT_EQ(nullptr, s.link->GetFromPort());
}

TEST(CanvasDeleteActions, ALinkDeletedWithItsEndShapeGoesToo)
{
    Linked s(TRUE, TRUE);
    s.Select(s.b);
    s.c.AddToSelection(s.link);
    s.c.OnFOPEditClear();
    EXPECT_FALSE(s.model.FindShape(s.b));
    EXPECT_FALSE(s.model.FindShape(s.link));
    EXPECT_TRUE(s.model.FindShape(s.a));
    EXPECT_EQ(0, s.pa->GetLinkCount());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_TRUE(s.model.FindShape(s.link));
    EXPECT_EQ(s.pa, s.link->GetFromPort());
    EXPECT_EQ(s.pb, s.link->GetToPort());
}

TEST(CanvasDeleteActions, ProtectedShapesStayAndAloneRecordNothing)
{
    {
        TwoSelected s;
        s.b->SetDeleteProtect(TRUE);
        s.c.OnFOPEditClear();
        EXPECT_FALSE(s.model.FindShape(s.a));
        EXPECT_TRUE(s.model.FindShape(s.b));
        EXPECT_EQ(1, s.model.GetUndoActionCount());
    }
    {
        TwoSelected s;
        s.a->SetDeleteProtect(TRUE);
        s.b->SetDeleteProtect(TRUE);
        EnableCmdUI ui;
        s.c.OnFOPUpdateEditClear(&ui);
        EXPECT_EQ(0, ui.nEnabled);
        s.c.OnFOPEditClear();
        EXPECT_TRUE(s.model.FindShape(s.a));
        EXPECT_TRUE(s.model.FindShape(s.b));
        EXPECT_EQ(0, s.model.GetUndoActionCount());
    }
}

TEST(CanvasDeleteActions, TheUpdateHandlerFollowsTheSelectionAndTheMode)
{
    TwoSelected s;
    EnableCmdUI ui;
    s.c.OnFOPUpdateEditClear(&ui);
    EXPECT_EQ(1, ui.nEnabled);
    s.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    s.c.OnFOPUpdateEditClear(&ui);
    EXPECT_EQ(0, ui.nEnabled) << "an empty selection";
    s.c.AddToSelection(s.a);
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    s.c.OnFOPUpdateEditClear(&ui);
    EXPECT_EQ(0, ui.nEnabled) << "run mode";
    s.c.OnFOPEditClear();
    EXPECT_TRUE(s.model.FindShape(s.a)) << "run mode deletes no shape";
    s.model.GetDefaultProperty()->SetDesignMode(TRUE);
}

TEST(CanvasDeleteActions, ALonePortGoesOnlyWhenNoLinkUsesIt)
{
    MessageApp app;
    {
        Linked s(TRUE, FALSE);
        const int nPorts = s.a->GetPortCount();
        s.Select(s.pa);
        s.c.OnFOPEditClear();
        EXPECT_EQ(1u, app.shown.size());
        EXPECT_EQ(nPorts, s.a->GetPortCount());
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(0, s.c.GetSelectShapes()->GetCount());
    }
    {
        Linked s(FALSE, FALSE);
        const int nPorts = s.a->GetPortCount();
        s.Select(s.pa);
        s.c.OnFOPEditClear();
        EXPECT_EQ(nPorts - 1, s.a->GetPortCount());
        EXPECT_TRUE(s.model.FindShape(s.a));
        ASSERT_EQ(1, s.model.GetUndoActionCount());
        s.model.Undo();
        EXPECT_EQ(nPorts, s.a->GetPortCount());
    }
}

TEST(CanvasDeleteActions, InsertOffsetsTheShapeAndUndoRemovesIt)
{
    OneRect s;
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(10, 10, 50, 30));
    ASSERT_NE(nullptr, s.c.DoInsertAction(p));
    EXPECT_TRUE(s.model.FindShape(p));
    EXPECT_EQ(CRect(30, 30, 70, 50), SnapOf(p));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_FALSE(s.model.FindShape(p));
    p->Release();
}

TEST(CanvasDeleteActions, ARefusedDeleteOrInsertKeepsNoReference)
{
    OneRect s;
    RefusingModel refusing;
    CFORectShape* p = AddCanvasRect(refusing, 10, 10, 50, 50);
    s.c.SetCurrentModel(&refusing);
    s.Select(p);
    const DWORD nSelected = RefCountOf(p);
    s.c.OnFOPEditClear();
    EXPECT_TRUE(refusing.FindShape(p));
    EXPECT_LE(RefCountOf(p), nSelected);
    CFORectShape* q = new CFORectShape;
    q->AddRef();
    q->Create(FOPRect(0, 0, 10, 10));
    EXPECT_EQ(nullptr, s.c.DoInsertAction(q));
    EXPECT_EQ(1u, RefCountOf(q));
    q->Release();
    s.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    s.c.SetCurrentModel(&s.model);
}
