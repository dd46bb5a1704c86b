// Every action of the mirror, skew, snapshot, size, link-end, order, group
// and align families run through the model's history: the change is made,
// undo brings back the shapes, their places and their stacking exactly,
// redo makes the change again, and the observers hear the ids of the fresh
// actions that undo and redo build.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOAlignActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOGroupActions.h"
#include "model/FOOrderActions.h"
#include "model/FOSizeActions.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/FOPObjGeoData.h"
#include "shapes/lines/CFOPNewPathShape.h"

using namespace action_test;
using namespace editing_test;

namespace {

// What the history must restore: the shapes in stacking order with their
// snap rectangles, the children of composites, and the ends of links.
struct ShapeState
{
    CFODrawShape* pShape;
    Box box;
    std::vector<CFODrawShape*> children;
    CFOPortShape* pFrom;
    CFOPortShape* pTo;
    int nLayout;
};

std::vector<ShapeState> StateOf(CFODataModel& model)
{
    std::vector<ShapeState> v;
    for (CFODrawShape* p : Order(model)) {
        ShapeState s{p, BoxOf(p->GetSnapRect()), {}, nullptr, nullptr, 0};
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            for (int i = 0; i < pComp->GetCompCount(); ++i)
                s.children.push_back(pComp->GetShapeAt(i));
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(p)) {
            s.pFrom = pLink->GetFromPort();
            s.pTo = pLink->GetToPort();
            s.nLayout = pLink->IsOldLayoutStyle();
        }
        v.push_back(s);
    }
    return v;
}

// Equal up to one unit of rounding in the rectangles.
::testing::AssertionResult SameState(const std::vector<ShapeState>& a, const std::vector<ShapeState>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "count " << a.size() << " vs " << b.size();
    auto close1 = [](long x, long y) { return x - y <= 1 && y - x <= 1; };
    for (size_t i = 0; i < a.size(); ++i) {
        const ShapeState &s = a[i], &t = b[i];
        if (s.pShape != t.pShape)
            return ::testing::AssertionFailure() << "shape at " << i;
        if (!close1(std::get<0>(s.box), std::get<0>(t.box)) || !close1(std::get<1>(s.box), std::get<1>(t.box)) ||
            !close1(std::get<2>(s.box), std::get<2>(t.box)) || !close1(std::get<3>(s.box), std::get<3>(t.box)))
            return ::testing::AssertionFailure()
                   << "box at " << i << ": " << std::get<0>(s.box) << "," << std::get<1>(s.box) << ","
                   << std::get<2>(s.box) << "," << std::get<3>(s.box) << " vs " << std::get<0>(t.box) << ","
                   << std::get<1>(t.box) << "," << std::get<2>(t.box) << "," << std::get<3>(t.box);
        if (s.children != t.children)
            return ::testing::AssertionFailure() << "children at " << i;
        if (s.pFrom != t.pFrom || s.pTo != t.pTo || s.nLayout != t.nLayout)
            return ::testing::AssertionFailure() << "link ends at " << i;
    }
    return ::testing::AssertionSuccess();
}

// The shapes every case starts from: four boxes, a fifth that is a group of
// two, and two nodes with ports joined by a link.
struct Scene
{
    CFODataModel model;
    CFODrawShape* a;
    CFODrawShape* b;
    CFODrawShape* c;
    CFODrawShape* d;
    CFOCompositeShape* g;
    CFODrawPortsShape* n1;
    CFODrawPortsShape* n2;
    CFOLinkShape* link;
    Scene()
    {
        a = AddRect(model, 0, 0, 40, 20);
        b = AddRect(model, 60, 30, 80, 70);
        c = AddRect(model, 130, 10, 160, 30);
        d = AddRect(model, 200, 100, 250, 150);
        g = NewCompositeOf({NewRectOnly(300, 0, 320, 20), NewRectOnly(330, 0, 350, 20)}, CRect(300, 0, 350, 20));
        n1 = NewPortsNode(CRect(0, 300, 40, 340), {CPoint(40, 320)});
        n2 = NewPortsNode(CRect(200, 300, 240, 340), {CPoint(200, 320), CPoint(220, 300)});
        link = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
        PutShapes(model, {g, n1, n2, link});
        link->UpdateHardWay();
    }
    static CFODrawShape* NewRectOnly(long l, long t, long r, long b)
    {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(l, t, r, b));
        return p;
    }
};

struct FamilyCase
{
    const char* pszName;
    // Run before the state is taken: the stacking a case starts from.
    std::function<void(Scene&)> prepare;
    // Builds the action; a snapshot action changes its shape here.
    std::function<CFOBaseAction*(Scene&)> build;
    UINT nId;
    UINT nUndoId;
    const char* pszText;
};

// Takes every top-level shape out of the model, without the history.
void ClearShapes(CFODataModel& model)
{
    ShapeList list;
    for (CFODrawShape* p : Order(model))
        list.AddTail(p);
    model.RemoveShapes(list);
}

CFOBaseAction* InPreparedMacro(Scene& s, CFOAction* pAction)
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&s.model);
    pMacro->EnablePrepare();
    pMacro->AddAction(pAction);
    return pMacro;
}

const FamilyCase kCases[] = {
    {"mirror",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         return new CFOMirrorShapesAction(&s.model, Shapes({s.a, s.b}), Shapes({s.a, s.b}), CPoint(100, 0),
                                          CPoint(100, 50));
     },
     58, 58, "Free Mirror Shape"},
    {"skew x", [](Scene& s) { s.a->SetPolyObject(TRUE); },
     [](Scene& s) -> CFOBaseAction* {
         return new CFOPSkewXAction(&s.model, Shapes({s.a}), Shapes({s.a}), 0.0, 0.0, 30);
     },
     50, 50, "Skew with X"},
    {"skew y", [](Scene& s) { s.b->SetPolyObject(TRUE); },
     [](Scene& s) -> CFOBaseAction* {
         return new CFOPSkewYAction(&s.model, Shapes({s.b}), Shapes({s.b}), 60.0, 30.0, 20);
     },
     51, 51, "Skew with Y"},
    {"geometry snapshot",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOGeoAction* p = new CFOGeoAction(&s.model, s.c);
         s.c->SetPointAt(1, s.c->GetPointAt(1) + CPoint(20, 0));
         s.c->SetPointAt(2, s.c->GetPointAt(2) + CPoint(20, 15));
         s.c->UpdateHardWay();
         p->m_pNewGeoData = s.c->GetGeoData();
         return p;
     },
     85, 85, "Geometry changing"},
    {"handle-frame snapshot",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOMoveVisioGeoAction* p = new CFOMoveVisioGeoAction(&s.model, s.d);
         s.d->SetPointAt(2, s.d->GetPointAt(2) + CPoint(30, 30));
         s.d->UpdateHardWay();
         p->m_pNewGeoData = s.d->GetGeoData();
         return p;
     },
     102, 102, "Geometry changing"},
    {"link layout state",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOPLinkAutoLayoutStateAction* p = new CFOPLinkAutoLayoutStateAction(&s.model, s.link);
         p->SetNewState(1);
         return p;
     },
     99, 99, "Automatic link layout."},
    {"same width",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOSizeAction* p = new CFOSizeAction(&s.model);
         p->SetMainShape(s.a);
         p->SetSizeType(CFOSizeAction::SizeBoth);
         Shapes list({s.a, s.b, s.c});
         p->AddShapes(list);
         return p;
     },
     9, 9, "Make Shapes Same Size"},
    {"size spot",
     nullptr,
     [](Scene& s) -> CFOBaseAction* { return new CFOSizeSpotAction(&s.model, s.b, 2, CPoint(15, 25)); }, 18, 18,
     "Resizing Handle"},
    {"size centre spot",
     nullptr,
     [](Scene& s) -> CFOBaseAction* { return new CFOSizeCenterSpotAction(&s.model, s.b, 0, CPoint(5, 5)); }, 94,
     94, "Resizing Handle"},
    {"port of the link end",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOSizePortAction* p = new CFOSizePortAction(&s.model, s.link, 1, CPoint(20, -20));
         p->SetOldPort(s.link->GetToPort());
         p->SetNewPort(s.n2->GetPortAt(1));
         return p;
     },
     23, 23, "Change Port Position"},
    {"break link",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOBreakLinkAction* p = new CFOBreakLinkAction(&s.model, s.link, TRUE);
         p->SetOldPort(s.link->GetFromPort());
         return p;
     },
     46, 46, "Break link"},
    {"order to front",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOOrderSingleAction* p = new CFOOrderSingleAction(&s.model, s.a);
         p->SetOrderType(CFOOrderSingleAction::OrderToFront);
         return p;
     },
     13, 13, "Send Shape to Back"},
    {"order macro",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOOrderAction* p = new CFOOrderAction(&s.model);
         CFOOrderSingleAction::OrderFlag f = CFOOrderSingleAction::OrderForward;
         p->AddShape(s.b, f);
         p->AddShape(s.d, f);
         return p;
     },
     14, 14, "Order Shape"},
    {"change order number",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         // The layout order is changed on the model's working list, which
         // a prepared macro opens and closes around the actions.
         CFOChangeOrdNum* p = new CFOChangeOrdNum(&s.model, s.c);
         p->SetOldOrderType(2);
         p->SetNewOrderType(5);
         return InPreparedMacro(s, p);
     },
     33, 33, "Macro Command"},
    {"exchange order numbers",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOExChangeOrdNum* p = new CFOExChangeOrdNum(&s.model, s.b);
         p->SetOldOrderType(1);
         p->SetNewOrderType(3);
         return InPreparedMacro(s, p);
     },
     33, 33, "Macro Command"},
    // Ungrouping puts the children on top: the group cases start from
    // there, so that undo restores the stacking exactly.
    {"group",
     [](Scene& s) {
         s.model.BringObjectToFront(s.a);
         s.model.BringObjectToFront(s.c);
     },
     [](Scene& s) -> CFOBaseAction* {
         CFOGroupAction* p = new CFOGroupAction(&s.model);
         p->AddShape(s.c);
         p->AddShape(s.a);
         return p;
     },
     21, 22, "Group Shape"},
    {"ungroup", [](Scene& s) { s.model.BringObjectToFront(s.g); },
     [](Scene& s) -> CFOBaseAction* {
         CFOUnGroupAction* p = new CFOUnGroupAction(&s.model);
         p->SetGroupShape(s.g);
         return p;
     },
     22, 21, "Ungroup Shape"},
    {"ungroup several", [](Scene& s) { s.model.BringObjectToFront(s.g); },
     [](Scene& s) -> CFOBaseAction* {
         CFOMultiUnGroupAction* p = new CFOMultiUnGroupAction(&s.model);
         CFOUnGroupAction* u = new CFOUnGroupAction(&s.model);
         u->SetGroupShape(s.g);
         p->AddAction(u);
         return p;
     },
     34, 35, "Ungroup"},
    {"group several",
     [](Scene& s) {
         for (CFODrawShape* x : {s.a, s.b, s.c, s.d})
             s.model.BringObjectToFront(x);
     },
     [](Scene& s) -> CFOBaseAction* {
         CFOMultiGroupAction* p = new CFOMultiGroupAction(&s.model);
         CFOGroupAction* g1 = new CFOGroupAction(&s.model);
         g1->AddShape(s.a);
         g1->AddShape(s.b);
         CFOGroupAction* g2 = new CFOGroupAction(&s.model);
         g2->AddShape(s.c);
         g2->AddShape(s.d);
         p->AddAction(g1);
         p->AddAction(g2);
         return p;
     },
     35, 34, "Group"},
    {"align right",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOAlignAction* p = new CFOAlignAction(&s.model);
         p->SetAlignType(CFOAlignAction::AlignRight);
         Shapes list({s.a, s.b, s.c});
         p->AddShapes(list);
         p->SetMainShape(s.c);
         return p;
     },
     8, 8, "Align right"},
    {"spacing down",
     nullptr,
     [](Scene& s) -> CFOBaseAction* {
         CFOSpacingAction* p = new CFOSpacingAction(&s.model);
         p->SetSpacingType(CFOSpacingAction::SpacingDown);
         Shapes list({s.a, s.c, s.d, s.b});
         p->AddShapes(list);
         return p;
     },
     10, 10, "Spacing Down"},
};

} // namespace

TEST(FOActionFamiliesTest, EachActionIsDoneUndoneAndRedoneThroughTheHistory)
{
    for (const FamilyCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Scene s;
        IdObserver observer;
        s.model.AttachObserver(&observer);
        if (c.prepare)
            c.prepare(s);
        const std::vector<ShapeState> before = StateOf(s.model);
        CFOBaseAction* pAction = c.build(s);
        ASSERT_TRUE(s.model.Do(pAction, TRUE));
        const std::vector<ShapeState> after = StateOf(s.model);
        // The centre spot of a plain shape moves nothing.
        if (c.nId != 94) {
            EXPECT_FALSE(SameState(before, after)) << "the action changed nothing";
        }
        ASSERT_NE(nullptr, s.model.Undo());
        EXPECT_TRUE(SameState(before, StateOf(s.model))) << "after undo";
        ASSERT_NE(nullptr, s.model.Redo());
        EXPECT_TRUE(SameState(after, StateOf(s.model))) << "after redo";
        ASSERT_NE(nullptr, s.model.Undo());
        EXPECT_TRUE(SameState(before, StateOf(s.model))) << "after the second undo";
        ASSERT_EQ(4u, observer.ids.size());
        EXPECT_EQ((std::vector<UINT>{c.nId, c.nUndoId, c.nId, c.nUndoId}), observer.ids);
        EXPECT_EQ(c.pszText, observer.texts[0]);
        s.model.DetachObserver(&observer);
    }
}

TEST(FOActionFamiliesTest, ActionsKeepTheirShapesAliveAfterTheModelLetsGo)
{
    // Each family holds one counted reference per shape: undoing after the
    // model was emptied works on live shapes, and the history frees them.
    struct Case
    {
        const char* pszName;
        std::function<CFOBaseAction*(CFODataModel&, CFODrawShape*, CFODrawShape*)> build;
    } cases[] = {
        {"mirror",
         [](CFODataModel& m, CFODrawShape* x, CFODrawShape* y) -> CFOBaseAction* {
             return new CFOMirrorShapesAction(&m, Shapes({x, y}), Shapes({x}), CPoint(50, 0), CPoint(50, 10));
         }},
        {"size",
         [](CFODataModel& m, CFODrawShape* x, CFODrawShape* y) -> CFOBaseAction* {
             CFOSizeAction* p = new CFOSizeAction(&m);
             p->SetMainShape(x);
             p->SetSizeType(CFOSizeAction::SizeWidth);
             Shapes list({x, y});
             p->AddShapes(list);
             return p;
         }},
        {"order",
         [](CFODataModel& m, CFODrawShape* x, CFODrawShape* y) -> CFOBaseAction* {
             CFOOrderAction* p = new CFOOrderAction(&m);
             CFOOrderSingleAction::OrderFlag f = CFOOrderSingleAction::OrderToBack;
             Shapes list({y, x});
             p->AddShapes(list, f);
             return p;
         }},
        {"group",
         [](CFODataModel& m, CFODrawShape* x, CFODrawShape* y) -> CFOBaseAction* {
             CFOGroupAction* p = new CFOGroupAction(&m);
             p->AddShape(x);
             p->AddShape(y);
             return p;
         }},
        {"align",
         [](CFODataModel& m, CFODrawShape* x, CFODrawShape* y) -> CFOBaseAction* {
             CFOAlignAction* p = new CFOAlignAction(&m);
             p->SetAlignType(CFOAlignAction::AlignBottom);
             p->AddShape(x);
             p->AddShape(y);
             p->SetMainShape(x);
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CountedRect::nLive = 0;
        {
            CFODataModel model;
            CountedRect* x = new CountedRect;
            x->AddRef();
            x->Create(FOPRect(0, 0, 30, 10));
            CountedRect* y = new CountedRect;
            y->AddRef();
            y->Create(FOPRect(40, 20, 60, 80));
            model.AddShape(x);
            model.AddShape(y);
            x->Release();
            y->Release();
            ASSERT_TRUE(model.Do(c.build(model, x, y), TRUE));
            // The model lets go of every shape (the group as well).
            ClearShapes(model);
            EXPECT_EQ(2, CountedRect::nLive);
            model.Undo();
            model.Redo();
            model.Undo();
            EXPECT_EQ(2, CountedRect::nLive);
            model.ResetHistory();
            ClearShapes(model);
            EXPECT_EQ(0, CountedRect::nLive);
        }
        EXPECT_EQ(0, CountedRect::nLive);
    }
}

TEST(FOActionFamiliesTest, UndoingARemovalAfterTheModelWasClearedBringsBackLiveShapes)
{
    CountedRect::nLive = 0;
    {
        CFODataModel model;
        std::vector<CountedRect*> v;
        for (int i = 0; i < 3; ++i) {
            CountedRect* p = new CountedRect;
            p->AddRef();
            p->Create(FOPRect(i * 20, 0, i * 20 + 10, 10));
            model.AddShape(p);
            p->Release();
            v.push_back(p);
        }
        ASSERT_TRUE(model.Do(new CFORemoveCompsAction(&model, Shapes({v[0], v[2]})), TRUE));
        ClearShapes(model);
        // Only the removed two live on, inside the history.
        EXPECT_EQ(2, CountedRect::nLive);
        ASSERT_NE(nullptr, model.Undo());
        EXPECT_EQ((std::vector<CFODrawShape*>{v[0], v[2]}), Order(model));
        EXPECT_EQ(FOPRect(40, 0, 50, 10), v[2]->GetSnapRect());
        // Emptying the document resets the history: nothing is left to undo.
        model.ResetContent();
        EXPECT_EQ(nullptr, model.Undo());
        EXPECT_EQ(nullptr, model.Redo());
        EXPECT_EQ(0, CountedRect::nLive);
    }
    EXPECT_EQ(0, CountedRect::nLive);
}
