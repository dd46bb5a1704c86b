// Z-order moves in the shape list and the obstacles of orthogonal routing.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace editing_test;

namespace {

enum class Move { Back, Front, Forward, Backward };

void Apply(CFODataModel& model, Move m, CFODrawShape* p)
{
    switch (m) {
    case Move::Back: model.SendObjectToBack(p); break;
    case Move::Front: model.BringObjectToFront(p); break;
    case Move::Forward: model.MoveObjectForward(p); break;
    case Move::Backward: model.MoveObjectBackward(p); break;
    }
}

void ExpectIndexesArePositions(CFODataModel& model)
{
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i)
        EXPECT_EQ(i, model.GetShapeAt(i)->m_nOrderIndex) << "position " << i;
}

// A port whose exit direction and link point are set by the test.
class ExitPort : public CFOPortShape
{
public:
    float fDir = 0.0f;
    CPoint pt;
    float GetFromLinkDir(CFOLinkShape*) override { return fDir; }
    float GetToLinkDir(CFOLinkShape*) override { return fDir; }
    CPoint GetFromLinkPoint(CFOLinkShape*) const override { return pt; }
    CPoint GetToLinkPoint(CFOLinkShape*) const override { return pt; }
};

} // namespace

TEST(CFODataModelOrderTest, EachMoveGivesTheExpectedOrderAndIndexes)
{
    struct Case
    {
        Move move;
        int nShape;
        std::vector<int> expected;
        BOOL bFlags; // redraw and rebuild raised
    } cases[] = {
        {Move::Back, 4, {4, 0, 1, 2, 3, 5}, TRUE},
        {Move::Back, 0, {0, 1, 2, 3, 4, 5}, TRUE},
        {Move::Front, 1, {0, 2, 3, 4, 5, 1}, FALSE},
        {Move::Front, 5, {0, 1, 2, 3, 4, 5}, FALSE},
        {Move::Forward, 2, {0, 1, 3, 2, 4, 5}, FALSE},
        {Move::Forward, 5, {0, 1, 2, 3, 4, 5}, FALSE},
        {Move::Backward, 3, {0, 1, 3, 2, 4, 5}, FALSE},
        {Move::Backward, 0, {1, 2, 3, 4, 5, 0}, FALSE},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        std::vector<CFODrawShape*> shapes;
        for (int i = 0; i < 6; ++i)
            shapes.push_back(AddRect(model, 10 * i, 0, 10 * i + 8, 8));
        model.m_bNeedRedraw = model.m_bNeedRebuild = FALSE;
        model.SetModifiedFlag(FALSE);
        Apply(model, c.move, shapes[c.nShape]);
        std::vector<CFODrawShape*> expected;
        for (int n : c.expected)
            expected.push_back(shapes[n]);
        EXPECT_EQ(expected, Order(model)) << "move " << int(c.move) << " of shape " << c.nShape;
        ExpectIndexesArePositions(model);
        EXPECT_EQ(c.bFlags, model.m_bNeedRedraw);
        EXPECT_EQ(c.bFlags, model.m_bNeedRebuild);
        EXPECT_FALSE(model.IsModified()) << "the action marks the document, not the primitive";
    }
}

TEST(CFODataModelOrderTest, ShapesOfAnotherModelAndNullChangeNothing)
{
    CFODataModel model, other;
    std::vector<CFODrawShape*> shapes;
    for (int i = 0; i < 3; ++i)
        shapes.push_back(AddRect(model, 10 * i, 0, 10 * i + 8, 8));
    CFODrawShape* pStranger = AddRect(other, 0, 0, 5, 5);
    for (Move m : {Move::Back, Move::Front, Move::Forward, Move::Backward}) {
        Apply(model, m, pStranger);
        Apply(model, m, nullptr);
        EXPECT_EQ(shapes, Order(model));
        EXPECT_EQ(1, other.GetShapes()->GetCount());
    }
}

TEST(CFODataModelOrderTest, AShapeHeldOnlyByTheModelSurvivesEveryMove)
{
    CFODataModel model;
    AddRect(model, 0, 0, 10, 10);
    CFODrawShape* p = AddRect(model, 20, 0, 30, 10);
    AddRect(model, 40, 0, 50, 10);
    const DWORD nRefs = p->GetRefCount();
    for (Move m : {Move::Back, Move::Front, Move::Forward, Move::Backward, Move::Backward, Move::Backward}) {
        Apply(model, m, p);
        ASSERT_EQ(nRefs, p->GetRefCount());
        EXPECT_GE(model.FindShape(p), 1);
    }
    EXPECT_EQ(CRect(20, 0, 30, 10), CRect(p->GetSnapRect())) << "the shape is still whole";
}

TEST(CFODataModelOrderTest, GetPositionsOverAnEmptyAreaLeavesTheGridAlone)
{
    CFODataModel model;
    AddRect(model, 0, 0, 100, 30);
    model.GetPositions(FOPRect(0, 0, 100, 30), false, nullptr);
    const int nMarks = model.GetPositionArray()->GetMarkCount();
    ASSERT_GT(nMarks, 0);
    model.GetPositions(FOPRect(5000, 5000, 5100, 5100), false, nullptr);
    EXPECT_EQ(nMarks, model.GetPositionArray()->GetMarkCount());
    EXPECT_FALSE(model.GetPositionArray()->IsInvalid());
}

TEST(CFODataModelOrderTest, GetPositionsMarksEveryTenthPointOfTheObstaclesAndSkipsLinks)
{
    CFODataModel model;
    AddRect(model, 0, 0, 100, 30);
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    pLink->Create(FOPRect(0, 200, 300, 260));
    model.AddShape(pLink);
    pLink->Release();

    model.GetPositions(FOPRect(-10, -10, 400, 400), true, nullptr);
    FOPPositionArray* pGrid = model.GetPositionArray();
    EXPECT_FALSE(pGrid->IsInvalid());
    EXPECT_EQ(44, pGrid->GetMarkCount()) << "11 columns of 4 points; the link marks nothing";
    for (float x : {0.0f, 50.0f, 100.0f})
        for (float y : {0.0f, 10.0f, 20.0f, 30.0f})
            EXPECT_EQ(0, pGrid->GetDist(x, y)) << x << "," << y;
    EXPECT_EQ(-1, pGrid->GetDist(110.0f, 0.0f));
    EXPECT_EQ(-1, pGrid->GetDist(0.0f, 40.0f));
    // The area is the union of the found shapes, links included, grown by 50.
    const CRect rcUnion = model.GetTotalSnapRect(*model.GetShapes());
    EXPECT_EQ(double(rcUnion.left - 50), pGrid->GetArea().left);
    EXPECT_EQ(double(rcUnion.bottom + 50), pGrid->GetArea().bottom);
}

TEST(CFODataModelOrderTest, ASubGraphMarksItsChildrenNotItself)
{
    CFODataModel model;
    CFOPSubGraphShape* pSub = new CFOPSubGraphShape;
    pSub->AddRef();
    CFORectShape* a = new CFORectShape;
    a->Create(FOPRect(0, 0, 10, 10));
    CFORectShape* b = new CFORectShape;
    b->Create(FOPRect(100, 100, 110, 110));
    pSub->AddShape(a);
    pSub->AddShape(b);
    model.AddShape(pSub);
    pSub->Release();
    model.GetPositions(FOPRect(0, 0, 200, 200), false, nullptr);
    EXPECT_EQ(8, model.GetPositionArray()->GetMarkCount()) << "two 2 x 2 point children";
    EXPECT_EQ(-1, model.GetPositionArray()->GetDist(50.0f, 50.0f)) << "the gap between them is free";
}

TEST(CFODataModelOrderTest, TheFirstLinkExitWidensTheRectangleByItsDirection)
{
    struct Case
    {
        float fDir;
        CRect expected;
    } cases[] = {
        {0.0f, CRect(0, 0, 211, 100)},       {90.0f, CRect(0, 0, 201, 100)},
        {180.0f, CRect(0, 0, 191, 100)},     {270.0f, CRect(0, 0, 201, 100)},
        {45.0f, CRect(0, 0, 201, 100)},
    };
    for (const Case& c : cases) {
        CFODrawPortsShape holder;
        holder.AddRef();
        ExitPort* pPort = new ExitPort;
        pPort->AddRef();
        pPort->fDir = c.fDir;
        pPort->pt = CPoint(200, 50);
        holder.AddNewPort(pPort);
        CFOLinkShape* pLink = new CFOLinkShape;
        pLink->AddRef();
        pLink->SetFromPort(pPort);
        pPort->AddLinkShape(pLink);

        CFODataModel model;
        FOPRect rc(0, 0, 100, 100);
        model.AddAvoidableRectanglePorts(&holder, rc);
        EXPECT_EQ(c.expected, CRect(rc)) << "direction " << c.fDir;

        pPort->RemoveLinkShape(pLink);
        pLink->Release();
        pPort->Release();
    }
}

TEST(CFODataModelOrderTest, TheExitMarkerOfARightwardPortIsTheTwoByTwoSquareTenBeyond)
{
    CFODrawPortsShape holder;
    holder.AddRef();
    ExitPort* pPort = new ExitPort;
    pPort->AddRef();
    pPort->pt = CPoint(200, 50);
    holder.AddNewPort(pPort);
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    pLink->SetFromPort(pPort);
    pPort->AddLinkShape(pLink);
    CFODataModel model;
    FOPRect rc(209, 49, 211, 51);
    model.AddAvoidableRectanglePorts(&holder, rc);
    EXPECT_EQ(CRect(209, 49, 211, 51), CRect(rc));
    // A port without links, or a shape without ports, changes nothing.
    pPort->RemoveLinkShape(pLink);
    FOPRect rcSame(0, 0, 10, 10);
    model.AddAvoidableRectanglePorts(&holder, rcSame);
    EXPECT_EQ(CRect(0, 0, 10, 10), CRect(rcSame));
    CFORectShape* pPlain = AddRect(model, 0, 0, 5, 5);
    pPlain->RemoveAllPorts();
    model.AddAvoidableRectanglePorts(pPlain, rcSame);
    EXPECT_EQ(CRect(0, 0, 10, 10), CRect(rcSame));
    pLink->Release();
    pPort->Release();
}
