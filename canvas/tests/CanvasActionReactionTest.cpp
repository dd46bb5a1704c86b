// The canvas's reaction to executed, undone and redone actions: the
// selection after each kind of action, the areas it invalidates, shapes
// that are not visible, the value actions that cause no repaint, and the
// form that follows its content.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOAlignActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOGroupActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOPropActions.h"
#include "model/FOColorFormActions.h"
#include "model/FOLayerActions.h"
#include "model/FORotateScaleActions.h"
#include "model/FOTableActions.h"
#include "model/CFOPLayer.h"
#include "shapes/table/FOTableKinds.h"
#include "model/FOSizeActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/FOPObjGeoData.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "model/FOActionMacros.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

class ListOf : public ShapeList
{
public:
    ListOf(std::initializer_list<CFODrawShape*> shapes)
    {
        for (CFODrawShape* p : shapes)
            AddTail(p);
    }
};

std::vector<CFODrawShape*> Selection(CFOPCanvasCore& canvas)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = canvas.m_listSelectShapes.GetHeadPosition(); pos;)
        v.push_back(canvas.m_listSelectShapes.GetNext(pos));
    return v;
}

// The union of everything invalidated since the last Reset.
CRect Invalidated(const RecordingCanvas& canvas)
{
    CRect rc(0, 0, 0, 0);
    for (const CRect& r : canvas.invalidated)
        rc = CFODrawHelper::GetMaxRectExt(rc, r);
    return rc;
}

bool Covers(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The snap rectangle: what the shape covers whatever marks or labels its
// bound rectangle takes in while selected.
CRect BoundOf(CFODrawShape* p)
{
    return CRect(p->GetSnapRect());
}

struct Scene
{
    PagedModel model;
    RecordingCanvas canvas;
    CFODrawShape* a;
    CFODrawShape* b;
    CFODrawShape* c;
    CFOCompositeShape* g;
    CFODrawShape* g1;
    CFODrawShape* g2;
    Scene()
    {
        a = AddCanvasRect(model, 0, 0, 40, 20);
        b = AddCanvasRect(model, 100, 100, 140, 140);
        c = AddCanvasRect(model, 300, 50, 320, 90);
        g = new CFOCompositeShape;
        g->AddRef();
        g->Create(FOPRect(500, 0, 560, 20), CString());
        g1 = NewRect(500, 0, 520, 20);
        g2 = NewRect(540, 0, 560, 20);
        g->AddShape(g1);
        g->AddShape(g2);
        model.AddShape(g);
        g->Release();
        canvas.SetCurrentModel(&model);
    }
    ~Scene() { canvas.RemoveAllFromSelection(FALSE, TRUE, TRUE); }
    static CFODrawShape* NewRect(long l, long t, long r, long bottom)
    {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(l, t, r, bottom));
        return p;
    }
    void Reset() { canvas.invalidated.clear(); }
    BOOL Do(CFOBaseAction* pAction)
    {
        Reset();
        if (model.Do(pAction, TRUE))
            return TRUE;
        delete pAction;
        return FALSE;
    }
};

} // namespace

TEST(CanvasActionReaction, SelectionAndRepaintFollowEachKindOfAction)
{
    struct Case
    {
        const char* pszName;
        // Builds the action; the selection is a and b before it runs.
        std::function<CFOBaseAction*(Scene&)> build;
        // The selection afterwards, and the areas the repaint must cover,
        // both read from the scene after the action ran.
        std::function<std::vector<CFODrawShape*>(Scene&)> selection;
        std::function<std::vector<CRect>(Scene&)> covered;
    };
    // Areas taken before the action runs.
    static CRect rcBefore;
    const Case cases[] = {
        {"add a shape",
         [](Scene& s) -> CFOBaseAction* { return new CFOAddCompAction(&s.model, Scene::NewRect(700, 700, 720, 720)); },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.model.GetShapeAt(s.model.GetCompsCount() - 1)}; },
         [](Scene& s) {
             return std::vector<CRect>{BoundOf(s.model.GetShapeAt(s.model.GetCompsCount() - 1)), BoundOf(s.a)};
         }},
        {"remove a shape",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             return new CFORemoveCompAction(&s.model, s.c);
         },
         [](Scene&) { return std::vector<CFODrawShape*>{}; }, [](Scene&) { return std::vector<CRect>{rcBefore}; }},
        {"remove shapes",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.b);
             return new CFORemoveCompsAction(&s.model, ListOf({s.b, s.c}));
         },
         [](Scene&) { return std::vector<CFODrawShape*>{}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"move a shape",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             return new CFOMoveCompAction(&s.model, s.c, CSize(10, 0));
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c), BoundOf(s.a)}; }},
        {"order one shape",
         [](Scene& s) -> CFOBaseAction* {
             CFOOrderSingleAction* p = new CFOOrderSingleAction(&s.model, s.c);
             p->SetOrderType(CFOOrderSingleAction::OrderToBack);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{BoundOf(s.c), BoundOf(s.a), BoundOf(s.b)}; }},
        {"order macro",
         [](Scene& s) -> CFOBaseAction* {
             CFOOrderAction* p = new CFOOrderAction(&s.model);
             CFOOrderSingleAction::OrderFlag f = CFOOrderSingleAction::OrderToFront;
             p->AddShape(s.a, f);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{BoundOf(s.a), BoundOf(s.b)}; }},
        {"group",
         [](Scene& s) -> CFOBaseAction* {
             CFOGroupAction* p = new CFOGroupAction(&s.model);
             p->AddShape(s.b);
             p->AddShape(s.c);
             return p;
         },
         [](Scene& s) {
             return std::vector<CFODrawShape*>{s.model.GetShapeAt(s.model.GetCompsCount() - 1)};
         },
         [](Scene& s) { return std::vector<CRect>{BoundOf(s.b), BoundOf(s.c)}; }},
        {"ungroup",
         [](Scene& s) -> CFOBaseAction* {
             CFOUnGroupAction* p = new CFOUnGroupAction(&s.model);
             p->SetGroupShape(s.g);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.g1, s.g2}; },
         [](Scene& s) { return std::vector<CRect>{BoundOf(s.g1), BoundOf(s.g2)}; }},
        {"ungroup several",
         [](Scene& s) -> CFOBaseAction* {
             CFOMultiUnGroupAction* p = new CFOMultiUnGroupAction(&s.model);
             CFOUnGroupAction* u = new CFOUnGroupAction(&s.model);
             u->SetGroupShape(s.g);
             p->AddAction(u);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.g1, s.g2}; },
         [](Scene& s) { return std::vector<CRect>{BoundOf(s.g1), BoundOf(s.g2)}; }},
        {"mirror",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             return new CFOMirrorShapesAction(&s.model, ListOf({s.c}), ListOf({s.c}), CPoint(400, 0),
                                              CPoint(400, 10));
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"size spot",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             return new CFOSizeSpotAction(&s.model, s.c, 2, CPoint(30, 30));
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"geometry snapshot",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             CFOGeoAction* p = new CFOGeoAction(&s.model, s.c);
             s.c->SetPointAt(2, s.c->GetPointAt(2) + CPoint(50, 50));
             s.c->UpdateHardWay();
             p->m_pNewGeoData = s.c->GetGeoData();
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"align",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             CFOAlignAction* p = new CFOAlignAction(&s.model);
             p->SetAlignType(CFOAlignAction::AlignLeft);
             p->AddShape(s.a);
             p->AddShape(s.c);
             p->SetMainShape(s.a);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"same size",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.c);
             CFOSizeAction* p = new CFOSizeAction(&s.model);
             p->SetMainShape(s.b);
             p->SetSizeType(CFOSizeAction::SizeBoth);
             ListOf list({s.b, s.c});
             p->AddShapes(list);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
        {"spacing",
         [](Scene& s) -> CFOBaseAction* {
             rcBefore = BoundOf(s.b);
             CFOSpacingAction* p = new CFOSpacingAction(&s.model);
             p->SetSpacingType(CFOSpacingAction::SpacingAcross);
             ListOf list({s.a, s.b, s.c});
             p->AddShapes(list);
             return p;
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.b)}; }},
        {"skew",
         [](Scene& s) -> CFOBaseAction* {
             s.c->SetPolyObject(TRUE);
             rcBefore = BoundOf(s.c);
             return new CFOPSkewXAction(&s.model, ListOf({s.c}), ListOf({s.c}), 300.0, 50.0, 200);
         },
         [](Scene& s) { return std::vector<CFODrawShape*>{s.a, s.b}; },
         [](Scene& s) { return std::vector<CRect>{rcBefore, BoundOf(s.c)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Scene s;
        s.canvas.AddToSelection(s.a);
        s.canvas.AddToSelection(s.b);
        CFOBaseAction* pAction = c.build(s);
        ASSERT_TRUE(s.Do(pAction));
        EXPECT_EQ(c.selection(s), Selection(s.canvas));
        const CRect rcAll = Invalidated(s.canvas);
        for (const CRect& rc : c.covered(s))
            EXPECT_TRUE(Covers(rcAll, rc)) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom
                                            << " not in " << rcAll.left << "," << rcAll.top << "," << rcAll.right
                                            << "," << rcAll.bottom;
        // Undo and redo reach the canvas as fresh actions; the reaction
        // runs for them as well and invalidates again.
        s.Reset();
        ASSERT_NE(nullptr, s.model.Undo());
        EXPECT_FALSE(s.canvas.invalidated.empty()) << "undo";
        s.Reset();
        ASSERT_NE(nullptr, s.model.Redo());
        EXPECT_FALSE(s.canvas.invalidated.empty()) << "redo";
    }
}

TEST(CanvasActionReaction, UndoingAnAdditionEmptiesTheSelectionAndRedoSelectsTheShapeAgain)
{
    Scene s;
    CFODrawShape* p = Scene::NewRect(600, 600, 640, 640);
    ASSERT_TRUE(s.Do(new CFOAddCompAction(&s.model, p)));
    EXPECT_EQ((std::vector<CFODrawShape*>{p}), Selection(s.canvas));
    EXPECT_EQ(&s.canvas, p->GetParentWnd());
    s.model.Undo();
    EXPECT_TRUE(Selection(s.canvas).empty());
    s.model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{p}), Selection(s.canvas));
    EXPECT_TRUE(p->IsMainObj()) << "the primary selection";
}

TEST(CanvasActionReaction, AMoveInvalidatesTheOldAreaApartOrTogetherWithTheNew)
{
    struct Case
    {
        CSize szOffset;
        size_t nRects;
    } cases[] = {{CSize(500, 0), 2}, {CSize(5, 0), 1}};
    for (const Case& c : cases) {
        Scene s;
        const CRect rcOld = BoundOf(s.c);
        ASSERT_TRUE(s.Do(new CFOMoveCompAction(&s.model, s.c, c.szOffset)));
        ASSERT_EQ(c.nRects, s.canvas.invalidated.size()) << c.szOffset.cx;
        EXPECT_TRUE(Covers(Invalidated(s.canvas), rcOld));
        EXPECT_TRUE(Covers(Invalidated(s.canvas), BoundOf(s.c)));
        if (c.nRects == 2) {
            EXPECT_FALSE(Covers(s.canvas.invalidated[1], rcOld)) << "the new area alone";
        }
    }
}

TEST(CanvasActionReaction, AnInvisibleShapeIsAddedWithoutBeingSelected)
{
    Scene s;
    CFODrawShape* p = Scene::NewRect(600, 600, 640, 640);
    p->SetVisible(FALSE);
    ASSERT_TRUE(s.Do(new CFOAddCompAction(&s.model, p)));
    EXPECT_TRUE(Selection(s.canvas).empty());
}

TEST(CanvasActionReaction, ValueActionsAndObjectsThatAreNoActionsCauseNoRepaint)
{
    Scene s;
    CFOShapeIntAction* pValue = new CFOShapeIntAction(&s.model, s.a);
    pValue->ChangePropValue(1003, 5);
    ASSERT_TRUE(s.Do(pValue));
    EXPECT_TRUE(s.canvas.invalidated.empty());
    s.Reset();
    s.canvas.OnFOPUpdate(nullptr, 0, nullptr);
    s.canvas.OnFOPUpdate(nullptr, 0, &s.model);
    EXPECT_TRUE(s.canvas.invalidated.empty());
    CFOPLinkAutoLayoutStateAction* pLayout = new CFOPLinkAutoLayoutStateAction(&s.model, s.a);
    ASSERT_TRUE(s.Do(pLayout));
    EXPECT_TRUE(s.canvas.invalidated.empty());
}

TEST(CanvasActionReaction, TheFormFollowsItsContentWithoutMarkingTheDocumentModified)
{
    Scene s;
    s.canvas.m_bAutoFitForm = TRUE;
    s.model.FormSizeChange(CRect(0, 0, 3000, 3000));
    s.model.SetModifiedFlag(FALSE);
    s.canvas.OnFOPUpdate(nullptr, 0, nullptr);
    // Shapes far inside: the form shrinks to the content plus the margin.
    const FOPRect rcAll = s.model.GetAllObjBoundRect();
    EXPECT_EQ(rcAll.right + 400, s.model.GetPagePosition().right);
    EXPECT_EQ(rcAll.bottom + 400, s.model.GetPagePosition().bottom);
    EXPECT_FALSE(s.model.IsModified());
    EXPECT_GE(s.canvas.nInvalidateAll, 1);
    // A shape moved beyond the right edge makes the form grow with it.
    const long nRight = s.model.GetPagePosition().right;
    ASSERT_TRUE(s.Do(new CFOMoveCompAction(&s.model, s.c, CSize(nRight, 0))));
    EXPECT_EQ(long(s.c->GetBoundRect().right) + 400, s.model.GetPagePosition().right);
    // Without the option nothing changes.
    s.canvas.m_bAutoFitForm = FALSE;
    const FOPRect rcPage = s.model.GetPagePosition();
    ASSERT_TRUE(s.Do(new CFOMoveCompAction(&s.model, s.c, CSize(1000, 0))));
    EXPECT_EQ(rcPage, s.model.GetPagePosition());
}

namespace {

// A canvas that records the command refreshes it is asked for.
class AfterActionCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> types;
    std::vector<int> counts;
    void DoAfterAction(CFODirectActionMacro* pMacro, const UINT& nType, CFOCanvasShapeList& list) override
    {
        types.push_back(nType);
        counts.push_back(int(list.GetCount()));
        RecordingCanvas::DoAfterAction(pMacro, nType, list);
    }
};

} // namespace

TEST(CanvasActionReaction, LinksPortsAndListsSelectWhatTheyAddAndDropWhatTheyRemove)
{
    PagedModel model;
    RecordingCanvas canvas;
    CFORectShape* n1 = AddCanvasRect(model, 0, 0, 40, 40);
    CFORectShape* n2 = AddCanvasRect(model, 200, 0, 240, 40);
    CFOPortShape* p1 = n1->GetPortAt(0);
    CFOPortShape* p2 = n2->GetPortAt(0);
    ASSERT_NE(nullptr, p1);
    ASSERT_NE(nullptr, p2);
    canvas.SetCurrentModel(&model);

    // A link between the two ports is selected alone.
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->Create(FOPRect(40, 20, 200, 20));
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(&model, pLink);
    pAdd->SetFromPort(p1);
    pAdd->SetToPort(p2);
    canvas.AddToSelection(n1);
    ASSERT_TRUE(model.Do(pAdd, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{pLink}), Selection(canvas));
    EXPECT_EQ(&canvas, pLink->GetParentWnd());
    EXPECT_TRUE(Covers(Invalidated(canvas), BoundOf(n2))) << "the linked shapes are refreshed";
    // Undone, it reaches the canvas as a removal: the selection empties.
    model.Undo();
    EXPECT_TRUE(Selection(canvas).empty());

    // A list added at once is selected as a whole.
    canvas.invalidated.clear();
    CFODrawShape* x = Scene::NewRect(400, 0, 420, 20);
    CFODrawShape* y = Scene::NewRect(440, 0, 460, 20);
    ASSERT_TRUE(model.Do(new CFOAddCompsAction(&model, ListOf({x, y})), TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{x, y}), Selection(canvas));
    EXPECT_TRUE(Covers(Invalidated(canvas), BoundOf(y)));
    model.Undo();
    EXPECT_TRUE(Selection(canvas).empty());

    // Shapes put into the page background are not selected.
    canvas.AddToSelection(n1);
    ASSERT_TRUE(model.Do(new CFOAddShapesToBackAction(&model, ListOf({Scene::NewRect(0, 300, 50, 350)})), TRUE));
    EXPECT_TRUE(Selection(canvas).empty());
}

TEST(CanvasActionReaction, ADirectMacroHandsTheSelectionToTheCommandRefresh)
{
    PagedModel model;
    AfterActionCanvas canvas;
    CFODrawShape* a = AddCanvasRect(model, 0, 0, 10, 10);
    canvas.SetCurrentModel(&model);
    canvas.AddToSelection(a);
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&model);
    pMacro->SetActionType(4242);
    pMacro->AddAction(new CFOMoveCompAction(&model, a, CSize(5, 5)));
    ASSERT_TRUE(model.Do(pMacro, TRUE));
    EXPECT_EQ((std::vector<UINT>{4242}), canvas.types);
    EXPECT_EQ((std::vector<int>{1}), canvas.counts);
    model.Undo();
    EXPECT_EQ(2u, canvas.types.size()) << "undo reaches the command refresh as well";
    EXPECT_EQ(4242u, canvas.types[1]) << "the undo macro carries the action type";
}

TEST(CanvasActionReaction, APathChangeSelectsThePathAndDropsThePickedSpot)
{
    Scene s;
    s.canvas.AddToSelection(s.a);
    s.canvas.m_pPickedSpot = new CFOPHandle(FOPPoint(1, 1), FOPHdlKind(0));
    CFOPNewPathShape* p = new CFOPNewPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(0, 200));
    pts.Add(CPoint(50, 250));
    p->Create(pts, FALSE, CString());
    s.model.AddShape(p);
    p->Release();
    s.canvas.RemoveAllFromSelection(FALSE, TRUE, TRUE);
    s.canvas.AddToSelection(s.a);
    ASSERT_TRUE(s.Do(new CFONewGeoAction(&s.model, p, 0)));
    EXPECT_EQ((std::vector<CFODrawShape*>{p}), Selection(s.canvas));
    EXPECT_EQ(nullptr, s.canvas.m_pPickedSpot);
    EXPECT_TRUE(Covers(Invalidated(s.canvas), BoundOf(p)));
}

namespace {

// A canvas that counts the layer notices it gets.
class LayerCanvas : public RecordingCanvas
{
public:
    std::vector<long> layers;
    void DoLayersChanged(long nActionId) override { layers.push_back(nActionId); }
};

} // namespace

TEST(CanvasActionReaction, MovesRotationsFormsLayersAndCellsRepaintWhatTheyChanged)
{
    PagedModel model;
    LayerCanvas canvas;
    CFODrawShape* a = AddCanvasRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddCanvasRect(model, 100, 100, 140, 140);
    canvas.SetCurrentModel(&model);
    canvas.AddToSelection(a);

    // A list moved: the old and the new places, the selection kept.
    const CRect rcOld = BoundOf(b);
    ASSERT_TRUE(model.Do(new CFOMoveCompsAction(&model, ListOf({b}), CSize(300, 0)), TRUE));
    EXPECT_TRUE(Covers(Invalidated(canvas), rcOld));
    EXPECT_TRUE(Covers(Invalidated(canvas), BoundOf(b)));
    EXPECT_EQ((std::vector<CFODrawShape*>{a}), Selection(canvas));

    // One shape turned.
    canvas.invalidated.clear();
    ASSERT_TRUE(model.Do(new CFORotateExtendAction(&model, b, 900), TRUE));
    EXPECT_TRUE(Covers(Invalidated(canvas), BoundOf(b)));

    // Property changes of several shapes repaint them.
    canvas.invalidated.clear();
    CFOMultiShapePropAction* pProps = new CFOMultiShapePropAction(&model);
    pProps->AddShape(b, FOPMakeIntValue(3), 1003);
    ASSERT_TRUE(model.Do(pProps, TRUE));
    EXPECT_TRUE(Covers(Invalidated(canvas), BoundOf(b)));

    // The form's colours repaint the whole view.
    const int nAll = canvas.nInvalidateAll;
    ASSERT_TRUE(model.Do(new CFOFormColorChangeAction(&model, a, RGB(1, 2, 3), RGB(4, 5, 6)), TRUE));
    EXPECT_EQ(nAll + 1, canvas.nInvalidateAll);

    // A layer action only tells the hook.
    canvas.invalidated.clear();
    CFOPLayer layer;
    ASSERT_TRUE(model.Do(new CFOPAddLayerAction(&model, layer), TRUE));
    EXPECT_EQ((std::vector<long>{80}), canvas.layers);
    EXPECT_TRUE(canvas.invalidated.empty());
    model.Undo();
    EXPECT_EQ((std::vector<long>{80, 81}), canvas.layers);

    // A table cell's text repaints the cell alone.
    canvas.invalidated.clear();
    CFOPTableCell cell;
    cell.SetCellRect(CRect(10, 10, 60, 30));
    ASSERT_TRUE(model.Do(new CFOTableCellTextChangeAction(&model, &cell, "text"), TRUE));
    ASSERT_EQ(1u, canvas.invalidated.size());
    EXPECT_EQ(CRect(10, 10, 60, 30), canvas.invalidated[0]);
    model.ResetHistory();
}
