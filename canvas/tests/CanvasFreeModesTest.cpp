// The free mirror, shear and bend commands and their update handlers, and
// the shear, bend and distort of a shape list: only path shapes change,
// each call is one undo step with its own text and action type, and the
// pending resize of the drag comes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPLineHandle.h"
#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPathShape.h"
#include "tests/TestWindowPair.h"

namespace {

class ModeCanvas : public RecordingCanvas
{
public:
    int nArrow = 0;
    std::vector<CRect> clientInvalidated;
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bUpdateNow) override
    {
        clientInvalidated.push_back(rc);
        RecordingCanvas::FOPInvalidateRect(rc, bErase, bUpdateNow);
    }
};

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

// Answers every message box with a set answer and keeps the prompts.
class AnswerApp : public CWinApp
{
public:
    AnswerApp() : CWinApp("CanvasFreeModes") {}
    int nAnswer = IDNO;
    std::vector<CString> prompts;
    std::vector<UINT> types;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        prompts.push_back(lpszPrompt);
        types.push_back(nType);
        return nAnswer;
    }
};

CFOPathShape* AddPath(CFODataModel& model, const std::vector<CPoint>& pts, BOOL bClosed = FALSE)
{
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> ar;
    for (const CPoint& q : pts)
        ar.Add(q);
    p->Create(ar, bClosed, CString(), 0);
    model.AddShape(p);
    p->Release();
    return p;
}

std::vector<CPoint> OutlineOf(const CFOPathShape* p)
{
    std::vector<CPoint> out;
    const FOPSimpleCompositePolygon& comp = p->GetCompositePoly();
    for (int i = 0; i < comp.Count(); i++)
        for (int j = 0; j < comp[i].GetPointCount(); j++)
            out.push_back(CPoint(comp[i][j].x, comp[i][j].y));
    return out;
}

struct ModeHost : public TestWindowPair
{
    PagedModel model;
    ModeCanvas c;
    CFOPathShape* path = nullptr;
    BOOL bSavedSizing = gfxData.m_bSizingHandles;

    ModeHost() : TestWindowPair({.cx = 500, .cy = 400})
    {
        model.SetPrintPage(4000, 4000);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(500, 400);
        c.SetLogOrigin(0, 0);
        path = AddPath(model, {{100, 100}, {200, 100}, {200, 200}, {100, 200}});
        c.AddToSelection(path);
    }
    ~ModeHost()
    {
        c.DoFinishAction();
        delete c.m_pMirrorLine;
        c.m_pMirrorLine = nullptr;
        c.SetCanvasWnd(nullptr);
        gfxData.m_bSizingHandles = bSavedSizing;
    }
    ModeHost(const ModeHost&) = delete;
    ModeHost& operator=(const ModeHost&) = delete;

    CFOCanvasShapeList& Sel() { return c.m_listSelectShapes; }
    CFODirectActionMacro* LastStep() { return dynamic_cast<CFODirectActionMacro*>(model.PeekUndo()); }
    CString LastText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return s;
    }
};

} // namespace

// ---- The mode commands

TEST(CanvasFreeModes, MirrorTurnsTheOtherModesOffAndPointEditingOn)
{
    ModeHost h;
    h.c.m_bShearFree = TRUE;
    h.c.m_bBendFree = TRUE;
    h.c.m_bEditSpotMode = FALSE;
    gfxData.m_bSizingHandles = TRUE;
    h.c.OnFOPFoMirrorFree();
    EXPECT_TRUE(h.c.IsMirrorFreeMode());
    EXPECT_FALSE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_FALSE(h.c.IsRotateFreeAllowed());
    EXPECT_TRUE(h.c.IsEditSpotMode());
    EXPECT_FALSE(gfxData.m_bSizingHandles);
    ASSERT_NE(nullptr, h.c.m_pMirrorLine);
    const long nOut = h.c.GetOutLength();
    EXPECT_EQ(FOPPoint(150, 100 - nOut), h.c.m_pMirrorLine->GetRef1Pos());
    EXPECT_EQ(FOPPoint(150, 200 + nOut), h.c.m_pMirrorLine->GetRef2Pos());
    EXPECT_GE(h.c.nArrow, 1);
    EXPECT_FALSE(h.c.invalidated.empty()) << "the selection is repainted";
    EXPECT_EQ(0, h.model.GetUndoActionCount());
}

TEST(CanvasFreeModes, MirrorWithNothingSelectedOnlyRepaintsAndResetsTheTool)
{
    ModeHost h;
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    h.c.CurrentDrawType = 360;
    h.c.ConstrainDrawing = 1;
    h.c.OnFOPFoMirrorFree();
    EXPECT_FALSE(h.c.IsMirrorFreeMode());
    EXPECT_TRUE(h.c.IsRotateFreeAllowed());
    EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
    EXPECT_EQ(0, h.c.CurrentDrawType);
    EXPECT_EQ(0, h.c.ConstrainDrawing);
    EXPECT_GE(h.c.nArrow, 1);
}

TEST(CanvasFreeModes, TheHighlightedShapeIsRepaintedAndForgotten)
{
    ModeHost h;
    CFOPathShape* other = AddPath(h.model, {{400, 400}, {450, 450}});
    other->AddRef();
    h.c.m_pPendingShape = other;
    h.c.invalidated.clear();
    h.c.OnFOPFoMirrorFree();
    EXPECT_EQ(nullptr, h.c.m_pPendingShape);
    EXPECT_TRUE(std::any_of(h.c.invalidated.begin(), h.c.invalidated.end(),
                            [](const CRect& rc) { return rc.left <= 100 && rc.right >= 450; }))
        << "one area holds the selection and the highlighted shape";
}

TEST(CanvasFreeModes, TheSavedRotateModeIsTakenOnlyWhileItIsZero)
{
    struct Case
    {
        int nSaved;
        BOOL bRotate;
        int nExpected;
    };
    const Case cases[] = {{0, TRUE, TRUE}, {0, FALSE, FALSE}, {1, FALSE, 1}};
    for (const Case& k : cases) {
        for (int nCommand = 0; nCommand < 3; nCommand++) {
            SCOPED_TRACE(testing::Message() << "saved " << k.nSaved << " rotate " << k.bRotate << " command "
                                            << nCommand);
            ModeHost h;
            h.c.SavedRotateFree = k.nSaved;
            h.c.m_bRotateFree = k.bRotate;
            if (nCommand == 0)
                h.c.OnFOPFoMirrorFree();
            else if (nCommand == 1)
                h.c.OnFOPFoShearFree();
            else
                h.c.OnFOPFoBendFree();
            EXPECT_EQ(k.nExpected, h.c.SavedRotateFree);
            EXPECT_FALSE(h.c.IsRotateFreeAllowed());
        }
    }
}

TEST(CanvasFreeModes, ShearAndBendOnPathsSwitchTheirModeWithoutAsking)
{
    AnswerApp app;
    ModeHost h;
    gfxData.m_bSizingHandles = TRUE;
    h.c.OnFOPFoMirrorFree();
    h.c.OnFOPFoShearFree();
    EXPECT_TRUE(app.prompts.empty());
    EXPECT_TRUE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_FALSE(h.c.IsMirrorFreeMode());
    EXPECT_FALSE(h.c.IsRotateFreeAllowed());
    EXPECT_FALSE(gfxData.m_bSizingHandles);
    h.c.OnFOPFoBendFree();
    EXPECT_TRUE(h.c.IsBendFreeMode());
    EXPECT_FALSE(h.c.IsShearFreeMode());
    EXPECT_TRUE(app.prompts.empty());
    EXPECT_EQ(0, h.model.GetUndoActionCount());
}

TEST(CanvasFreeModes, LeavingTheMirrorModeRepaintsTheAxis)
{
    for (BOOL bShear : {TRUE, FALSE}) {
        SCOPED_TRACE(bShear ? "shear" : "bend");
        ModeHost h;
        h.c.OnFOPFoMirrorFree();
        ASSERT_NE(nullptr, h.c.m_pMirrorLine);
        // The axis's ends in client units.
        CPoint a(h.c.m_pMirrorLine->GetRef1Pos().x, h.c.m_pMirrorLine->GetRef1Pos().y);
        CPoint b(h.c.m_pMirrorLine->GetRef2Pos().x, h.c.m_pMirrorLine->GetRef2Pos().y);
        h.c.DocToClient(a);
        h.c.DocToClient(b);
        h.c.clientInvalidated.clear();
        if (bShear)
            h.c.OnFOPFoShearFree();
        else
            h.c.OnFOPFoBendFree();
        EXPECT_TRUE(std::any_of(h.c.clientInvalidated.begin(), h.c.clientInvalidated.end(), [&](const CRect& rc) {
            return rc.top <= a.y && rc.bottom >= b.y;
        })) << "the whole axis is repainted";
    }
}

TEST(CanvasFreeModes, ShearAndBendOnOtherShapesAskAndNoLeavesEverythingAlone)
{
    for (BOOL bShear : {TRUE, FALSE}) {
        SCOPED_TRACE(bShear ? "shear" : "bend");
        AnswerApp app;
        app.nAnswer = IDNO;
        ModeHost h;
        CFORectShape* rect = AddCanvasRect(h.model, 300, 100, 350, 150);
        h.c.AddToSelection(rect);
        if (bShear)
            h.c.OnFOPFoShearFree();
        else
            h.c.OnFOPFoBendFree();
        ASSERT_EQ(1u, app.prompts.size());
        EXPECT_EQ(CString("This operate need all the shapes must be path shape, do you need to convert them now?"),
                  app.prompts[0]);
        EXPECT_EQ(UINT(MB_YESNO | MB_ICONINFORMATION), app.types[0] & (MB_TYPEMASK | MB_ICONMASK));
        EXPECT_FALSE(h.c.IsShearFreeMode());
        EXPECT_FALSE(h.c.IsBendFreeMode());
        EXPECT_TRUE(h.c.IsRotateFreeAllowed());
        EXPECT_EQ(2, h.Sel().GetCount());
        EXPECT_EQ(0, h.model.GetUndoActionCount());
    }
}

TEST(CanvasFreeModes, AYesConvertsTheSelectionInOneStepAndThenSwitchesTheModeOn)
{
    for (BOOL bLocked : {FALSE, TRUE}) {
        SCOPED_TRACE(bLocked ? "updates locked before" : "updates free before");
        AnswerApp app;
        app.nAnswer = IDYES;
        ModeHost h;
        h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        CFORectShape* rect = AddCanvasRect(h.model, 300, 100, 350, 150);
        h.c.AddToSelection(rect);
        h.c.LockUpdate(bLocked);
        h.c.OnFOPFoShearFree();
        EXPECT_EQ(1u, app.prompts.size());
        EXPECT_EQ(bLocked, h.c.IsLockUpdate()) << "the lock is put back";
        EXPECT_EQ(1, h.model.GetUndoActionCount()) << "the conversion is one step";
        EXPECT_EQ(4000u, h.LastStep() ? h.LastStep()->GetActionType() : 0u);
        EXPECT_FALSE(h.model.FindShape(rect));
        ASSERT_EQ(1, h.Sel().GetCount());
        EXPECT_NE(nullptr, dynamic_cast<CFOPathShape*>(h.Sel().GetHead())) << "the new path is selected";
        EXPECT_TRUE(h.c.IsShearFreeMode());
        EXPECT_FALSE(h.c.IsRotateFreeAllowed());
        h.c.LockUpdate(FALSE);
    }
}

TEST(CanvasFreeModes, ShearAndBendWithNothingSelectedDoNothing)
{
    AnswerApp app;
    ModeHost h;
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    h.c.nArrow = 0;
    h.c.OnFOPFoShearFree();
    h.c.OnFOPFoBendFree();
    EXPECT_TRUE(app.prompts.empty());
    EXPECT_FALSE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_EQ(0, h.c.nArrow) << "the tool is not reset either";
}

TEST(CanvasFreeModes, UpdateHandlersEnableAnUnlockedSelectionInDesignMode)
{
    struct Case
    {
        const char* name;
        BOOL bDesign, bSelect, bLocked;
        int nEnabled;
    };
    const Case cases[] = {
        {"enabled", TRUE, TRUE, FALSE, 1},
        {"run mode", FALSE, TRUE, FALSE, 0},
        {"nothing selected", TRUE, FALSE, FALSE, 0},
        {"all locked", TRUE, TRUE, TRUE, 0},
    };
    using Update = void (CFOPCanvasCore::*)(CCmdUI*);
    const Update updates[] = {&CFOPCanvasCore::OnFOPUpdateFoMirrorFree, &CFOPCanvasCore::OnFOPUpdateFoShearFree,
                              &CFOPCanvasCore::OnFOPUpdateFoBendFree};
    for (const Case& k : cases) {
        for (Update u : updates) {
            SCOPED_TRACE(k.name);
            ModeHost h;
            h.model.GetDefaultProperty()->SetDesignMode(k.bDesign);
            if (!k.bSelect)
                h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
            h.path->LockComp(k.bLocked);
            StateCmdUI ui;
            (h.c.*u)(&ui);
            EXPECT_EQ(k.nEnabled, ui.nEnabled);
            EXPECT_EQ(k.nEnabled ? 0 : -1, ui.nChecked) << "unchecked while the mode is off";
        }
    }
}

TEST(CanvasFreeModes, EachItemIsCheckedWhileItsOwnModeIsOn)
{
    ModeHost h;
    auto checks = [&]() {
        std::vector<int> v;
        StateCmdUI a, b, c;
        h.c.OnFOPUpdateFoMirrorFree(&a);
        h.c.OnFOPUpdateFoShearFree(&b);
        h.c.OnFOPUpdateFoBendFree(&c);
        return std::vector<int>{a.nChecked, b.nChecked, c.nChecked};
    };
    h.c.OnFOPFoShearFree();
    EXPECT_EQ((std::vector<int>{0, 1, 0}), checks());
    h.c.OnFOPFoBendFree();
    EXPECT_EQ((std::vector<int>{0, 0, 1}), checks());
    h.c.OnFOPFoMirrorFree();
    EXPECT_EQ((std::vector<int>{1, 0, 0}), checks());
}

// ---- Shear, bend and distort of a list

TEST(CanvasFreeModes, ShearByFortyFiveDegreesMovesEachPointByItsDistance)
{
    struct Case
    {
        int nFlag;
        std::vector<CPoint> expected;
    };
    // About (100, 100), t = 1: flag 0 moves x by -(y - 100), else y by
    // -(x - 100).
    const Case cases[] = {
        {0, {{100, 100}, {200, 100}, {100, 200}, {0, 200}}},
        {1, {{100, 100}, {200, 0}, {200, 100}, {100, 200}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nFlag);
        ModeHost h;
        const std::vector<CPoint> before = OutlineOf(h.path);
        CFOCanvasShapeList list;
        list.AddTail(h.path);
        h.c.ShearShapes(&list, FOPPoint(100, 100), 4500, k.nFlag);
        EXPECT_EQ(k.expected, OutlineOf(h.path));
        EXPECT_EQ(k.expected[2], h.path->GetPointAt(2)) << "the shape's points follow the outline";
        ASSERT_EQ(1, h.model.GetUndoActionCount());
        ASSERT_NE(nullptr, h.LastStep());
        EXPECT_EQ(4009u, h.LastStep()->GetActionType());
        EXPECT_EQ(CString("Shear Shape"), h.LastText());
        EXPECT_EQ(1, h.LastStep()->GetActionCount());
        h.model.Undo();
        EXPECT_EQ(before, OutlineOf(h.path));
        h.model.Redo();
        EXPECT_EQ(k.expected, OutlineOf(h.path));
    }
}

TEST(CanvasFreeModes, TheListOperationsSkipShapesThatAreNotPaths)
{
    ModeHost h;
    CFORectShape* rect = AddCanvasRect(h.model, 300, 100, 400, 200);
    CArray<CPoint, CPoint> rectBefore;
    rect->GetPoints(rectBefore);
    CFOCanvasShapeList list;
    list.AddTail(rect);
    list.AddTail(h.path);
    h.c.ShearShapes(&list, FOPPoint(100, 100), 4500, 0);
    ASSERT_EQ(1, h.model.GetUndoActionCount());
    EXPECT_EQ(1, h.LastStep()->GetActionCount()) << "one geometry action, for the path";
    CArray<CPoint, CPoint> rectAfter;
    rect->GetPoints(rectAfter);
    ASSERT_EQ(rectBefore.GetSize(), rectAfter.GetSize());
    for (int i = 0; i < rectBefore.GetSize(); i++)
        EXPECT_EQ(rectBefore[i], rectAfter[i]);

    // A list without paths opens and closes an empty bracket: no step.
    CFOCanvasShapeList rects;
    rects.AddTail(rect);
    FOPSimplePolygon quad;
    for (const CPoint& p : {CPoint(0, 0), CPoint(10, 0), CPoint(10, 10), CPoint(0, 10)})
        quad.Insert(quad.GetPointCount(), FOPPoint(p.x, p.y));
    h.c.ShearShapes(&rects, FOPPoint(0, 0), 4500, 0);
    h.c.BendShapes(&rects, FOPPoint(0, 0), FOPPoint(50, 50), FOPBendRotate, 0);
    h.c.DistortShapes(&rects, FOPRect(300, 100, 400, 200), quad, 0);
    CFOCanvasShapeList empty;
    h.c.ShearShapes(&empty, FOPPoint(0, 0), 4500, 0);
    h.c.ShearShapes(nullptr, FOPPoint(0, 0), 4500, 0);
    EXPECT_EQ(1, h.model.GetUndoActionCount());
    EXPECT_EQ(0, h.c.GetUndoBreakLevel());
}

TEST(CanvasFreeModes, ThePendingResizeScalesOneAxisAboutItsOrigin)
{
    struct Case
    {
        const char* name;
        BOOL bShear;
        int nAxis;
        std::vector<CPoint> expected;
    };
    // Doubling about (100, 100); the shear has angle 0 and the bend no
    // style, so only the resize changes the path.
    const Case cases[] = {
        {"shear, axis 0: y", TRUE, 0, {{100, 100}, {200, 100}, {200, 300}, {100, 300}}},
        {"shear, axis 1: x", TRUE, 1, {{100, 100}, {300, 100}, {300, 200}, {100, 200}}},
        {"bend, axis 0: x", FALSE, 0, {{100, 100}, {300, 100}, {300, 200}, {100, 200}}},
        {"bend, axis 1: y", FALSE, 1, {{100, 100}, {200, 100}, {200, 300}, {100, 300}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ModeHost h;
        h.c.ShearBendResize = TRUE;
        h.c.ShearBendRatio = FOPFraction(2, 1);
        h.c.ShearBendCentre = FOPPoint(100, 100);
        h.c.DirectionFlag = k.nAxis;
        CFOCanvasShapeList list;
        list.AddTail(h.path);
        if (k.bShear)
            h.c.ShearShapes(&list, FOPPoint(100, 100), 0, 0);
        else
            h.c.BendShapes(&list, FOPPoint(100, 100), FOPPoint(50, 50), FOPBendMode(3), 0);
        EXPECT_EQ(k.expected, OutlineOf(h.path));
        EXPECT_EQ(1, h.model.GetUndoActionCount());
    }
    // Switched off, the ratio is ignored.
    ModeHost h;
    h.c.ShearBendResize = FALSE;
    h.c.ShearBendRatio = FOPFraction(2, 1);
    const std::vector<CPoint> before = OutlineOf(h.path);
    CFOCanvasShapeList list;
    list.AddTail(h.path);
    h.c.ShearShapes(&list, FOPPoint(100, 100), 0, 0);
    EXPECT_EQ(before, OutlineOf(h.path));
}

TEST(CanvasFreeModes, BendChangesThePathsInOneStepAndAZeroRadiusChangesNothing)
{
    ModeHost h;
    const std::vector<CPoint> before = OutlineOf(h.path);
    CFOCanvasShapeList list;
    list.AddTail(h.path);
    h.c.BendShapes(&list, FOPPoint(150, 150), FOPPoint(0, 0), FOPBendRotate, 0);
    EXPECT_EQ(before, OutlineOf(h.path));
    EXPECT_EQ(0, h.model.GetUndoActionCount());

    for (FOPBendMode nMode : {FOPBendRotate, FOPBendSlant, FOPBendStretch}) {
        SCOPED_TRACE(int(nMode));
        ModeHost b;
        CFOCanvasShapeList l;
        l.AddTail(b.path);
        b.c.ShearBendResize = FALSE;
        b.c.BendShapes(&l, FOPPoint(150, 150), FOPPoint(300, 300), nMode, 0);
        EXPECT_NE(before, OutlineOf(b.path)) << "the path is bent";
        ASSERT_EQ(1, b.model.GetUndoActionCount());
        EXPECT_EQ(4023u, b.LastStep()->GetActionType());
        EXPECT_EQ(CString("Free Mirror Shape"), b.LastText());
        b.model.Undo();
        EXPECT_EQ(before, OutlineOf(b.path));
    }
}

TEST(CanvasFreeModes, DistortMapsTheRectangleOntoTheQuadrilateral)
{
    for (int nFlag : {0, 1}) {
        SCOPED_TRACE(nFlag);
        ModeHost h;
        const std::vector<CPoint> before = OutlineOf(h.path);
        FOPSimplePolygon quad;
        for (const CPoint& p : {CPoint(100, 100), CPoint(300, 100), CPoint(300, 300), CPoint(100, 300)})
            quad.Insert(quad.GetPointCount(), FOPPoint(p.x, p.y));
        CFOCanvasShapeList list;
        list.AddTail(h.path);
        h.c.DistortShapes(&list, FOPRect(100, 100, 200, 200), quad, nFlag);
        const std::vector<CPoint> after = OutlineOf(h.path);
        ASSERT_EQ(4u, after.size());
        EXPECT_EQ(CPoint(100, 100), after[0]) << "the corner on the quadrilateral's first point stays";
        // The far corner lands near the far corner of the quadrilateral.
        EXPECT_LE(std::labs(after[2].x - 300), 3);
        EXPECT_LE(std::labs(after[2].y - 300), 3);
        ASSERT_EQ(1, h.model.GetUndoActionCount());
        EXPECT_EQ(4010u, h.LastStep()->GetActionType());
        EXPECT_EQ(CString("Distort shape"), h.LastText());
        h.model.Undo();
        EXPECT_EQ(before, OutlineOf(h.path));
    }
}
