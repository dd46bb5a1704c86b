// Shapes, ports and links that the model's add operations create are one
// undoable step each: undo takes them out again, redo brings them back.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "EditingTestSupport.h"
#include "model/FOActionIds.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace editing_test;

namespace {

struct Points : CArray<CPoint, CPoint>
{
    Points(std::initializer_list<CPoint> pts)
    {
        for (const CPoint& p : pts)
            Add(p);
    }
};

bool InModel(CFODataModel& model, CFODrawShape* p)
{
    return model.GetShapes()->FindIndex(p) >= 0;
}

// The shape that ends the model's list, or null.
CFODrawShape* LastShape(CFODataModel& model)
{
    const long n = model.GetShapes()->GetCount();
    return n > 0 ? model.GetShapeAt(n - 1) : nullptr;
}

bool PortOf(CFODrawPortsShape* pOwner, CFOPortShape* pPort)
{
    for (int i = 0; i < pOwner->GetPortsCount(); ++i)
        if (pOwner->GetPortAt(i) == pPort)
            return true;
    return false;
}

// The port among the owner's ports that the given list does not hold.
CFOPortShape* NewPortOf(CFODrawPortsShape* pOwner, const std::vector<CFOPortShape*>& before)
{
    for (int i = 0; i < pOwner->GetPortsCount(); ++i) {
        CFOPortShape* p = pOwner->GetPortAt(i);
        if (std::find(before.begin(), before.end(), p) == before.end())
            return p;
    }
    return nullptr;
}

std::vector<CFOPortShape*> PortsOf(CFODrawPortsShape* pOwner)
{
    std::vector<CFOPortShape*> v;
    for (int i = 0; i < pOwner->GetPortsCount(); ++i)
        v.push_back(pOwner->GetPortAt(i));
    return v;
}

// A rectangle with its one centre port.
CFOPortShape* PortOn(CFODataModel& model, long l, long t, long r, long b)
{
    CFORectShape* p = AddRect(model, l, t, r, b);
    p->RemoveAllPorts();
    return p->CreateDefaultPort(0.5, 0.5);
}

// The library's renderers hit no link under a point; this model hits its
// chosen link there.
class BranchModel : public CFODataModel
{
public:
    CFOLinkShape* pUnder = nullptr;
    CFODrawShape* HitTestOnLink(const CPoint&, CFOLinkShape*) override { return pUnder; }
};

} // namespace

TEST(CFODataModelCreateUndoTest, EveryPointListShapeIsOneUndoableStep)
{
    struct Case
    {
        const char* pszName;
        std::function<CFODrawShape*(CFODataModel&)> make;
    } cases[] = {
        {"polyline 83",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(90, 10), CPoint(90, 90)});
             return m.AddPolylineShape2(83, &pts, 1);
         }},
        {"polyline 353",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(90, 10), CPoint(90, 90)});
             return m.AddPolylineShape2(353, &pts, 0);
         }},
        {"polygon 30",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(90, 10), CPoint(90, 90)});
             return m.AddPolygonShape2(30, &pts);
         }},
        {"freehand polygon 38",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(40, 0), CPoint(70, 10), CPoint(90, 40), CPoint(60, 90)});
             m.AddPolygonShape(38, &pts);
             return LastShape(m);
         }},
        {"freehand line",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(40, 0), CPoint(70, 10), CPoint(90, 40)});
             return m.AddFreeLineShape(82, &pts, 1);
         }},
        {"closed spline 273",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(90, 10), CPoint(90, 90)});
             return m.AddBezierShape(273, &pts, 0);
         }},
        {"bezier 28",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(30, 0), CPoint(60, 0), CPoint(90, 10)});
             return m.AddBezierShape(28, &pts, 1);
         }},
        {"closed bezier",
         [](CFODataModel& m) {
             Points pts({CPoint(10, 10), CPoint(30, 0), CPoint(60, 0), CPoint(90, 10)});
             return m.AddCloseBezierShape2(29, &pts);
         }},
        {"path",
         [](CFODataModel& m) {
             FOPSimplePolygon poly;
             poly.Insert(0xFFFF, FOPPoint(10, 10));
             poly.Insert(0xFFFF, FOPPoint(90, 10));
             poly.Insert(0xFFFF, FOPPoint(90, 90));
             FOPSimpleCompositePolygon comp(16, 16);
             comp.Insert(poly, 0xFFFF);
             return m.AddPathShape(83, FOPShapeKind(5), comp);
         }},
        {"line 24",
         [](CFODataModel& m) {
             POINT pts[] = {{10, 10}, {90, 90}};
             return m.AddLineShape2(24, pts, 2, 1);
         }},
        {"free port",
         [](CFODataModel& m) {
             m.AddPortShape(1, CPoint(500, 500), nullptr);
             return LastShape(m);
         }},
        {"CAD point",
         [](CFODataModel& m) {
             m.AddPortShape(364, CPoint(500, 500), nullptr);
             return LastShape(m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CFODataModel model;
        CFODrawShape* p = c.make(model);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(InModel(model, p));
        ASSERT_EQ(model.GetShapes()->GetCount(), 1);
        EXPECT_TRUE(model.CanUndo());
        // The history's reference keeps the shape alive out of the model.
        model.Undo();
        EXPECT_FALSE(InModel(model, p));
        EXPECT_EQ(model.GetShapes()->GetCount(), 0);
        EXPECT_FALSE(model.CanUndo());
        model.Redo();
        EXPECT_TRUE(InModel(model, p));
        EXPECT_EQ(model.GetShapes()->GetCount(), 1);
    }
}

TEST(CFODataModelCreateUndoTest, AttachedPortLeavesItsOwnerOnUndo)
{
    struct Case
    {
        CPoint pt;
        bool bGiveOwner;
    } cases[] = {{CPoint(85, 150), true}, {CPoint(150, 101), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bGiveOwner ? "given owner" : "found owner");
        CFODataModel model;
        CFORectShape* owner = AddRect(model, 100, 100, 200, 200);
        model.RebuildStore(FOPRect(0, 0, 1000, 1000));
        const std::vector<CFOPortShape*> before = PortsOf(owner);
        const long nShapes = model.GetShapes()->GetCount();

        ASSERT_EQ(model.AddPortShape(1, c.pt, c.bGiveOwner ? owner : nullptr), owner);
        CFOPortShape* port = NewPortOf(owner, before);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->GetParentComp(), owner);
        ASSERT_NE(model.PeekUndo(), nullptr);
        EXPECT_EQ(model.PeekUndo()->GetID(), UINT(FO_ACTION_ADDPORT));
        EXPECT_EQ(model.GetShapes()->GetCount(), nShapes) << "an attached port is no top-level shape";

        model.Undo();
        EXPECT_FALSE(PortOf(owner, port));
        EXPECT_EQ(owner->GetPortsCount(), int(before.size()));
        EXPECT_EQ(port->GetParentComp(), nullptr);
        EXPECT_FALSE(model.CanUndo());

        model.Redo();
        EXPECT_TRUE(PortOf(owner, port));
        EXPECT_EQ(port->GetParentComp(), owner);
        EXPECT_EQ(owner->GetPortsCount(), int(before.size()) + 1);
    }
}

TEST(CFODataModelCreateUndoTest, RefusedPortActionStillReturnsTheOwner)
{
    // A history that refuses every action.
    class RefusingHistory : public CFODataModel
    {
    public:
        BOOL Do(CFOBaseAction*, BOOL) override { return FALSE; }
    } model;
    CFORectShape* owner = AddRect(model, 100, 100, 200, 200);
    const int nPorts = owner->GetPortsCount();
    model.SetModifiedFlag(FALSE);
    EXPECT_EQ(model.AddPortShape(1, CPoint(150, 150), owner), owner);
    EXPECT_EQ(owner->GetPortsCount(), nPorts);
    EXPECT_TRUE(model.IsModified());
}

TEST(CFODataModelCreateUndoTest, PlainLinkLeavesModelAndPortsOnUndo)
{
    CFODataModel model;
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    const long nShapes = model.GetShapes()->GetCount();
    Points pts({a->GetLinkPoint(), b->GetLinkPoint()});
    CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, a, b, 0));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(model.PeekUndo(), nullptr);
    EXPECT_EQ(model.PeekUndo()->GetID(), UINT(FO_ACTION_ADDLINK));
    EXPECT_TRUE(InModel(model, p));

    model.Undo();
    EXPECT_FALSE(InModel(model, p));
    EXPECT_EQ(model.GetShapes()->GetCount(), nShapes);
    EXPECT_FALSE(a->ContainsLink(p)) << "no link left behind in the port";
    EXPECT_FALSE(b->ContainsLink(p));
    EXPECT_EQ(p->GetFromPort(), nullptr);
    EXPECT_EQ(p->GetToPort(), nullptr);

    model.Redo();
    EXPECT_TRUE(InModel(model, p));
    EXPECT_EQ(p->GetFromPort(), a);
    EXPECT_EQ(p->GetToPort(), b);
    EXPECT_TRUE(a->ContainsLink(p));
    EXPECT_TRUE(b->ContainsLink(p));
}

TEST(CFODataModelCreateUndoTest, LinkToAOneLinkPortComesBackOnRedo)
{
    CFODataModel model;
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    // At most one link at each port (the port's connect number).
    a->PutPropIntValue(1930, 1);
    b->PutPropIntValue(1930, 1);
    Points pts({a->GetLinkPoint(), b->GetLinkPoint()});
    CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, a, b, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(a->GetLinkCount(), 1);
    model.Undo();
    EXPECT_EQ(a->GetLinkCount(), 0);
    model.Redo();
    EXPECT_EQ(a->GetLinkCount(), 1);
    EXPECT_EQ(b->GetLinkCount(), 1);
    EXPECT_TRUE(a->ContainsLink(p));
}

TEST(CFODataModelCreateUndoTest, BranchLinkLeavesItsLayLinkOnUndo)
{
    BranchModel model;
    CFOPortShape* a = PortOn(model, 0, 90, 20, 110);
    CFOPortShape* b = PortOn(model, 400, 90, 420, 110);
    CFOPortShape* c = PortOn(model, 190, 290, 210, 310);
    Points on({CPoint(10, 100), CPoint(410, 100)});
    CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &on, a, b, 0));
    ASSERT_NE(pOn, nullptr);
    model.pUnder = pOn;
    Points pts({CPoint(200, 300), CPoint(205, 200), CPoint(205, 100)});
    CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(92, &pts, c, nullptr, 0));
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n, pOn);
    ASSERT_TRUE(b->GetLayLinks()->Find(n) != nullptr);

    model.Undo();
    EXPECT_FALSE(InModel(model, n));
    EXPECT_TRUE(b->GetLayLinks()->Find(n) == nullptr);
    EXPECT_FALSE(a->ContainsLink(n));
    EXPECT_FALSE(c->ContainsLink(n));
    EXPECT_EQ(n->GetThirdPort(), nullptr);
    EXPECT_TRUE(InModel(model, pOn)) << "the link under the branch stays";
    EXPECT_TRUE(a->ContainsLink(pOn));

    model.Redo();
    EXPECT_TRUE(InModel(model, n));
    EXPECT_EQ(n->GetFromPort(), a);
    EXPECT_EQ(n->GetToPort(), c);
    EXPECT_EQ(n->GetThirdPort(), b);
    EXPECT_EQ(n->GetThirdLink(), pOn);
    EXPECT_TRUE(b->GetLayLinks()->Find(n) != nullptr);

    // Both links undone: the model holds the five rectangles only.
    model.Undo();
    model.Undo();
    EXPECT_FALSE(InModel(model, pOn));
    EXPECT_FALSE(a->ContainsLink(pOn));
    EXPECT_FALSE(b->ContainsLink(pOn));
}
