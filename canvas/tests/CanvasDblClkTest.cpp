// The double click: the empty hit, opening the editor of a shape's label
// and of a composite's label child, point insertion into a polygon, the
// point-edit switch, the tools it finishes, and run mode.
#include <gtest/gtest.h>

#include "DragHost.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

class FinishCanvas : public DragCanvas
{
public:
    int nFinish = 0;
    void DblClkFinishTool(UINT, const CPoint&) override { ++nFinish; }
};

// A label that records where its editor was asked to open.
template <class Base> class EditRecorder : public Base
{
public:
    int nStarts = 0;
    CPoint ptStart = CPoint(-1, -1);
    BOOL bHitLabel = TRUE;
    int DoStartShowEdit(CFOPCanvasCore*, const CPoint& pt) override
    {
        ++nStarts;
        ptStart = pt;
        return 1;
    }
    BOOL DoHitEditLabel(const CPoint&) override { return bHitLabel; }
};

class LabelledComposite : public CFOCompositeShape
{
public:
    CFOStaticShape* pLabel = nullptr;
    CFOStaticShape* HitTestLabel(const CPoint&) override { return pLabel; }
};

template <class T> T* AddShape(CFODataModel& model, T* p, const FOPRect& rc)
{
    p->AddRef();
    p->Create(rc);
    model.AddShape(p);
    p->Release();
    return p;
}

} // namespace

TEST(CanvasDblClk, OnEmptyCanvasTheHooksSeeNoShapeAndNoEventIsReported)
{
    DragHost h;
    EXPECT_EQ(1, h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(500, 500))));
    const std::vector<std::string> want = {"design:null", "click:null", "test:null"};
    EXPECT_EQ(want, h.c.hooks);
    EXPECT_TRUE(h.c.dblEvents.empty());
    EXPECT_EQ(0, h.c.ActionState);
}

TEST(CanvasDblClk, ADoubleClickOnAShapesLabelOpensItsEditor)
{
    DragHost h;
    auto* r = AddShape(h.model, new EditRecorder<CFORectShape>, FOPRect(100, 100, 200, 160));
    r->SetWithLabelEditing(TRUE);
    r->SetWithLabelShow(TRUE);
    const CPoint d = h.Dev(CPoint(150, 130));
    EXPECT_EQ(1, h.c.OnFOPLButtonDblClk(0, d));
    EXPECT_EQ(1, r->nStarts);
    EXPECT_EQ(d, r->ptStart) << "the editor opens at the device point";
    EXPECT_EQ(r, h.c.m_pEditShape);
    EXPECT_EQ(r, h.c.DblClkHitShape);
    EXPECT_EQ(1, h.c.ChildHitFlag);
    ASSERT_EQ(1u, h.c.dblEvents.size());
    EXPECT_EQ(r, h.c.dblEvents[0]);
    EXPECT_TRUE(h.c.m_listSelectShapes.Find(r));

    // Already being edited: the event only.
    EXPECT_EQ(1, h.c.OnFOPLButtonDblClk(0, d));
    EXPECT_EQ(1, r->nStarts);
    EXPECT_EQ(2u, h.c.dblEvents.size());
}

TEST(CanvasDblClk, ARefusedEditingOpensNothingButReportsTheEvent)
{
    DragHost h;
    auto* r = AddShape(h.model, new EditRecorder<CFORectShape>, FOPRect(100, 100, 200, 160));
    r->SetWithLabelEditing(TRUE);
    r->SetWithLabelShow(TRUE);
    h.c.nBeforeEditing = 0;
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130)));
    EXPECT_EQ(0, r->nStarts);
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_EQ(1u, h.c.dblEvents.size());
}

TEST(CanvasDblClk, ACompositesLabelChildGetsTheEditor)
{
    DragHost h;
    auto* comp = AddShape(h.model, new LabelledComposite, FOPRect(100, 100, 200, 160));
    auto* label = new EditRecorder<CFOStaticShape>;
    label->AddRef();
    label->Create(FOPRect(110, 110, 150, 130));
    comp->pLabel = label;
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(120, 120)));
    EXPECT_EQ(1, label->nStarts);
    EXPECT_EQ(label, h.c.m_pEditShape);
    ASSERT_EQ(1u, h.c.dblEvents.size());
    EXPECT_EQ(label, h.c.dblEvents[0]);
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(120, 120)));
    EXPECT_EQ(1, label->nStarts) << "a label being edited is not opened again";
    h.c.FinishAllBox(0, CPoint(0, 0));
    comp->pLabel = nullptr;
    if (h.c.m_pEditShape == label) {
        h.c.m_pEditShape = nullptr;
        label->Release();
    }
    label->Release();
}

namespace {

struct PolygonScene : DragHost
{
    CFOPolygonShape* p = nullptr;
    PolygonScene()
    {
        p = new CFOPolygonShape;
        p->AddRef();
        const POINT pts[4] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
        p->Create(pts, 4);
        model.AddShape(p);
        p->Release();
        Select(p);
    }
};

} // namespace

TEST(CanvasDblClk, InPointEditingADoubleClickOnTheClosingSegmentInsertsAfterTheLastPoint)
{
    PolygonScene s;
    s.p->SetWithLabelEditing(TRUE);
    s.p->SetWithLabelShow(TRUE);
    s.c.m_bEditSpotMode = TRUE;
    EXPECT_EQ(1, s.c.OnFOPLButtonDblClk(0, s.Dev(CPoint(101, 150))));
    ASSERT_EQ(5, s.p->GetSpotCount());
    EXPECT_EQ(CPoint(100, 150), s.p->GetPointAt(4)) << "the foot on the line from the last point to the first";
    EXPECT_EQ(116, s.c.ActionState) << "the new point is pressed";
    EXPECT_EQ(4, s.c.SpotDragIndex);
    EXPECT_EQ(s.p, s.c.EditSpotShape);
    EXPECT_EQ(1, s.model.GetUndoActionCount());

    // The drag that follows moves the new point.
    s.Move(CPoint(102, 151));
    EXPECT_EQ(117, s.c.ActionState);
    s.Move(CPoint(71, 151));
    s.Release(CPoint(71, 151));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(CPoint(71, 151), s.p->GetPointAt(4)) << "the offset counts from the point itself";
    EXPECT_EQ(2, s.model.GetUndoActionCount());
}

TEST(CanvasDblClk, WithoutAnEditableLabelAPolygonSwitchesPointEditing)
{
    PolygonScene s;
    s.p->SetWithLabelEditing(FALSE);
    s.c.m_bEditSpotMode = FALSE;
    s.c.OnFOPLButtonDblClk(0, s.Dev(CPoint(150, 150)));
    EXPECT_TRUE(s.c.m_bEditSpotMode);
    EXPECT_EQ(5 - 1, s.p->GetSpotCount());
    s.c.OnFOPLButtonDblClk(0, s.Dev(CPoint(150, 150)));
    EXPECT_FALSE(s.c.m_bEditSpotMode);
    EXPECT_EQ(2u, s.c.dblEvents.size());
}

TEST(CanvasDblClk, OnlyTheFinishingStatesOfTheMultiPointAndLinkToolsEndTheTool)
{
    struct Case
    {
        int state;
        int finish;
    } cases[] = {{90, 1}, {96, 1}, {105, 1}, {111, 1}, {158, 1}, {163, 1},
                 {94, 0}, {95, 0}, {157, 0}, {162, 0}, {9, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        CFODataModel model;
        FinishCanvas c;
        c.SetCurrentModel(&model);
        c.ActionState = k.state;
        EXPECT_EQ(1, c.OnFOPLButtonDblClk(0, CPoint(10, 10)));
        EXPECT_EQ(k.finish, c.nFinish);
        EXPECT_TRUE(c.hooks.empty());
    }
}

TEST(CanvasDblClk, InRunModeADoubleClickOnNothingReturnsZero)
{
    DragHost h;
    h.model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(0, h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(500, 500))));
    const std::vector<std::string> want = {"click:null"};
    EXPECT_EQ(want, h.c.hooks);
}

TEST(CanvasDblClk, ARepeatedDoubleClickOnTheSameShapeNeedsNoNewHitTest)
{
    DragHost h;
    auto* r = AddShape(h.model, new EditRecorder<CFORectShape>, FOPRect(100, 100, 200, 160));
    r->bHitLabel = FALSE;
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130)));
    EXPECT_EQ(r, h.c.DblClkHitShape);
    EXPECT_TRUE(h.c.m_listSelectShapes.Find(r));
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130)));
    EXPECT_EQ(r, h.c.DblClkHitShape);
    EXPECT_FALSE(h.c.m_listSelectShapes.Find(r)) << "the known shape is not selected again";
    EXPECT_EQ(2u, h.c.dblEvents.size());
}

TEST(CanvasDblClk, ACompositesOwnLabelFollowsTheLabelSpaceAndTheEdgeOption)
{
    struct Case
    {
        const char* what;
        int nSpace;
        BOOL bEdge;
        CPoint at;
        int nStarts;
    } cases[] = {
        {"default, centre", 16, FALSE, CPoint(150, 130), 1},
        {"edge only, centre", 16, TRUE, CPoint(150, 130), 0},
        {"edge only, near the border", 16, TRUE, CPoint(105, 130), 1},
        {"space 17, inside", 17, TRUE, CPoint(150, 130), 1},
    };
    const int nSpace = gfxData.m_nCompLabelSpace;
    const BOOL bEdge = gfxData.m_bEditCompLabelAtEdge;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        gfxData.m_nCompLabelSpace = k.nSpace;
        gfxData.m_bEditCompLabelAtEdge = k.bEdge;
        DragHost h;
        auto* comp = AddShape(h.model, new EditRecorder<LabelledComposite>, FOPRect(100, 100, 200, 160));
        comp->SetWithLabelEditing(TRUE);
        comp->SetWithLabelShow(TRUE);
        comp->SetObjectCaption("");
        h.c.OnFOPLButtonDblClk(0, h.Dev(k.at));
        EXPECT_EQ(k.nStarts, comp->nStarts);
        if (k.nStarts) {
            EXPECT_EQ(comp, h.c.m_pEditShape);
            EXPECT_EQ(CString(" "), comp->GetObjectCaption()) << "an empty label opens as one space";
        }
        ASSERT_EQ(1u, h.c.dblEvents.size());
        EXPECT_EQ(comp, h.c.dblEvents[0]);
    }
    gfxData.m_nCompLabelSpace = nSpace;
    gfxData.m_bEditCompLabelAtEdge = bEdge;
}

namespace {

class ButtonGraph : public CFOPSubGraphShape
{
public:
    CFOPSubGraphShape* pButton = nullptr;
    CFOPSubGraphShape* HitExpandClickButton(const CPoint&, UINT) override { return pButton; }
};

} // namespace

TEST(CanvasDblClk, ASubGraphsButtonExpandsItAndSelectsIt)
{
    DragHost h;
    auto* g = AddShape(h.model, new ButtonGraph, FOPRect(100, 100, 200, 160));
    g->pButton = g;
    auto* other = AddCanvasRect(h.model, 300, 300, 340, 340);
    h.Select(other);
    EXPECT_EQ(1, h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130))));
    ASSERT_EQ(1u, h.c.expanded.size());
    EXPECT_EQ(g, h.c.expanded[0]);
    ASSERT_EQ(1, h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(g, h.c.m_listSelectShapes.GetHead());
    ASSERT_EQ(1u, h.c.dblEvents.size());
    EXPECT_EQ(g, h.c.dblEvents[0]);
}

TEST(CanvasDblClk, AnExecutedActionForgetsTheShapeTheDoubleClickFound)
{
    PolygonScene s;
    s.p->SetWithLabelEditing(FALSE);
    s.c.OnFOPLButtonDblClk(0, s.Dev(CPoint(150, 150)));
    ASSERT_EQ(s.p, s.c.DblClkHitShape);
    s.c.DoMoveAction(s.c.GetSelectShapes(), 10, 0);
    EXPECT_EQ(nullptr, s.c.DblClkHitShape) << "the shape might be gone";
    EXPECT_EQ(nullptr, s.c.HitMainShape);
}

namespace {

class RecordingBox : public CFOEditBoxShape
{
public:
    int nStarts = 0;
    void DoStartEdit(CFOPCanvasCore*, const CPoint&) override { ++nStarts; }
};

class BoxGrid : public CFOGridShape
{
public:
    CFOEditBoxShape* pBox = nullptr;
    CFOEditBoxShape* HitTestLabel(const CPoint&) override { return pBox; }
};

class RecordingRich : public CFOPRichEditShape
{
public:
    int nStarts = 0, nPresses = 0;
    void DoStartEdit(CFOPCanvasCore*, const CPoint&) override { ++nStarts; }
    void OnLButtonDown(UINT, CPoint) override { ++nPresses; }
};

} // namespace

TEST(CanvasDblClk, AGridsEditBoxTakesTheFocusAndStartsEditing)
{
    DragHost h;
    auto* grid = AddShape(h.model, new BoxGrid, FOPRect(100, 100, 200, 160));
    RecordingBox* box = new RecordingBox;
    box->AddRef();
    box->Create(FOPRect(110, 110, 150, 130));
    grid->pBox = box;
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(120, 120)));
    EXPECT_EQ(1, box->nStarts);
    EXPECT_EQ(1, h.c.nFinishBox) << "the open box is told first";
    EXPECT_EQ(box, h.c.GetFocusShape());
    ASSERT_EQ(1u, h.c.dblEvents.size());
    EXPECT_EQ(box, h.c.dblEvents[0]);
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(120, 120)));
    EXPECT_EQ(1, box->nStarts) << "the focused box is not started again";
    h.c.SetFocusShape(nullptr);
    grid->pBox = nullptr;
    box->Release();
}

TEST(CanvasDblClk, ARichEditBoxStartsEditingAndTakesTheClickForItsCaret)
{
    DragHost h;
    auto* rich = AddShape(h.model, new RecordingRich, FOPRect(100, 100, 200, 160));
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130)));
    EXPECT_EQ(1, rich->nStarts);
    EXPECT_EQ(1, rich->nPresses);
    EXPECT_EQ(rich, h.c.GetFocusShape());
    h.c.OnFOPLButtonDblClk(0, h.Dev(CPoint(150, 130)));
    EXPECT_EQ(1, rich->nStarts) << "already focused: only the click goes on";
    EXPECT_EQ(2, rich->nPresses);
    EXPECT_EQ(2u, h.c.dblEvents.size());
    h.c.SetFocusShape(nullptr);
}
