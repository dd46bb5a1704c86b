// Ids for shapes that come into the model from outside: above every id in
// use (parts of composites and ports too), never repeated, and free ones
// once the top id is taken.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// A rectangle's default ports come with ids of their own; these tests
// give them -1 (an id of 0 is drawn at random when first read).
void ZeroPortIds(CFODrawPortsShape* p)
{
    for (POSITION pos = p->GetPortsList()->GetHeadPosition(); pos;)
        p->GetPortsList()->GetNext(pos)->SetShapeID(-1);
}

CFORectShape* AddWithId(CFODataModel& model, long nId)
{
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(0, 0, 10, 10));
    model.AddShape(p);
    p->SetShapeID(nId);
    ZeroPortIds(p);
    p->Release();
    return p;
}

} // namespace

TEST(CFODataModelShapeIds, NextIdsAreAboveEveryIdInUse)
{
    struct Case
    {
        const char* name;
        std::vector<long> inUse;
        std::vector<long> want;
    };
    const Case cases[] = {
        {"empty model", {}, {1, 2, 3}},
        {"above the greatest", {7, 3}, {8, 9}},
        {"negative ids", {-5}, {1}},
        {"top taken: free ids", {LONG_MAX, 1, 2}, {3, 4}},
        {"top taken: gaps", {LONG_MAX, 1, 3, 4}, {2, 5, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CFODataModel model;
        for (long n : k.inUse)
            AddWithId(model, n);
        for (long w : k.want)
            EXPECT_EQ(w, model.GenUniqueShapeID());
    }
}

TEST(CFODataModelShapeIds, IdsHandedOutDoNotComeRoundAgain)
{
    CFODataModel model;
    AddWithId(model, 4);
    std::set<long> seen;
    for (int i = 0; i < 50; i++)
        EXPECT_TRUE(seen.insert(model.GenUniqueShapeID()).second) << i;
    EXPECT_EQ(5, *seen.begin());
    // Removing the shape with the greatest id does not bring its ids back.
    model.ClearAll();
    ASSERT_EQ(0, model.GetCompsCount());
    EXPECT_EQ(55, model.GenUniqueShapeID());
}

TEST(CFODataModelShapeIds, PartsOfCompositesAndPortsCount)
{
    CFODataModel model;
    CFORectShape* part = new CFORectShape;
    part->AddRef();
    part->Create(FOPRect(0, 0, 10, 10));
    part->SetShapeID(40);
    ZeroPortIds(part);
    CFOShapeList parts;
    parts.AddTail(part);
    CFOGroupShape* g = new CFOGroupShape;
    g->AddRef();
    g->Create(FOPRect(0, 0, 10, 10), CString());
    g->AddShapes(&parts);
    model.AddShape(g);
    g->SetShapeID(2);
    CFORectShape* withPort = AddWithId(model, 3);
    CFOPortShape* port = withPort->CreateDefaultPort(0.5, 0.5);
    ASSERT_NE(nullptr, port);
    port->SetShapeID(90);
    EXPECT_EQ(91, model.GenUniqueShapeID());
    g->Release();
    part->Release();
}
