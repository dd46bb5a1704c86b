// Inserting a new shape as one undoable step, into the sub-graph it is
// dropped on or, for a port, onto the shape around it; and a shape's
// passage through the add and remove path.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "model/FOAddRemoveActions.h"
#include "render/FOGlobalData.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace action_test;
using namespace editing_test;

namespace {

class CountingModel : public CFODataModel
{
public:
    int nAdded = 0, nRemoved = 0;
    void DoAfterAdd(CFODrawShape*) override { ++nAdded; }
    void DoWhenRemoved(CFODrawShape*) override { ++nRemoved; }
};

CFORectShape* NewRect(long l, long t, long r, long b)
{
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    return p;
}

// A sub-graph over (0, 0, 200, 200) in the model.
CFOPSubGraphShape* AddSubGraph(CFODataModel& model)
{
    CFOPSubGraphShape* pSub = new CFOPSubGraphShape;
    pSub->AddRef();
    CFORectShape* pFrame = NewRect(0, 0, 200, 200);
    pSub->AddShape(pFrame);
    pFrame->Release();
    model.AddShape(pSub);
    pSub->Release();
    return pSub;
}

} // namespace

TEST(CFODataModelInsertTest, AnInsertedShapeIsOneUndoableAdditionAtTheEnd)
{
    CFODataModel model;
    IdObserver observer;
    model.AttachObserver(&observer);
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFORectShape* p = NewRect(300, 300, 340, 340);
    model.SetModifiedFlag(FALSE);
    model.InsertShape(p);
    EXPECT_EQ((std::vector<CFODrawShape*>{a, p}), Order(model));
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(&model, p->GetModel());
    ASSERT_EQ(1, model.GetUndoActionCount());
    EXPECT_EQ(1, model.GetUndoActionId(0));
    EXPECT_EQ((std::vector<UINT>{1}), observer.ids);
    EXPECT_EQ("Add Shape", observer.texts[0]);

    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a}), Order(model));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, p}), Order(model));
    p->Release();
    model.InsertShape(nullptr);
    EXPECT_EQ(1, model.GetUndoActionCount());
    model.DetachObserver(&observer);
}

TEST(CFODataModelInsertTest, AShapeDroppedInsideASubGraphGoesIntoIt)
{
    struct Case
    {
        BOOL bAuto;
        FOPRect rc;
        BOOL bInside;
    } cases[] = {
        {TRUE, FOPRect(50, 50, 80, 80), TRUE},
        {TRUE, FOPRect(180, 50, 260, 80), FALSE},  // over its edge
        {TRUE, FOPRect(-10, -10, 300, 300), FALSE}, // around it
        {FALSE, FOPRect(50, 50, 80, 80), FALSE},
    };
    const BOOL bWas = gfxData.m_bAutoContainer;
    for (const Case& c : cases) {
        gfxData.m_bAutoContainer = c.bAuto;
        CFODataModel model;
        CFOPSubGraphShape* pSub = AddSubGraph(model);
        CFORectShape* p = NewRect(c.rc.left, c.rc.top, c.rc.right, c.rc.bottom);
        model.InsertShape(p);
        ASSERT_EQ(1, model.GetUndoActionCount());
        CFOAddCompAction* pAdd = dynamic_cast<CFOAddCompAction*>(model.PeekUndo());
        ASSERT_NE(nullptr, pAdd);
        if (c.bInside) {
            EXPECT_EQ(pSub, p->GetMainShape());
            EXPECT_EQ(pSub, pAdd->GetCompShape());
            EXPECT_EQ(1, pSub->GetShapeIndex(p));
            EXPECT_EQ(1, model.GetCompsCount());
            model.Undo();
            EXPECT_EQ(-1, pSub->GetShapeIndex(p));
        } else {
            EXPECT_EQ(nullptr, pAdd->GetCompShape());
            EXPECT_EQ(1, model.GetShapes()->FindIndex(p));
        }
        p->Release();
    }
    gfxData.m_bAutoContainer = bWas;
}

TEST(CFODataModelInsertTest, AnInsertedPortGoesOntoTheShapeAroundIt)
{
    CFODataModel model;
    CFORectShape* pHolder = AddRect(model, 0, 0, 100, 100);
    const int nBefore = pHolder->GetPortsCount();
    CFOPortShape* pPort = new CFOPortShape;
    pPort->AddRef();
    pPort->Create(CPoint(100, 50), pHolder);
    model.InsertShape(pPort);
    ASSERT_EQ(1, model.GetUndoActionCount());
    EXPECT_EQ(95, model.GetUndoActionId(0));
    EXPECT_EQ(nBefore + 1, pHolder->GetPortsCount());
    EXPECT_EQ(pHolder, pPort->GetMainShape());
    EXPECT_EQ(1, model.GetCompsCount());
    model.Undo();
    EXPECT_EQ(nBefore, pHolder->GetPortsCount());
    pPort->Release();
}

TEST(CFODataModelInsertTest, ATabOrderProtectedShapeKeepsItsTabOrder)
{
    CFODataModel model;
    AddRect(model, 0, 0, 10, 10);
    struct Case
    {
        BOOL bProtect;
        int nWant;
    } cases[] = {{TRUE, 42}, {FALSE, -1}};
    for (const Case& c : cases) {
        CFORectShape* p = NewRect(300, 300, 340, 340);
        p->SetTabOrderProtect(c.bProtect);
        p->SetTabOrder(42);
        model.InsertShape(p);
        if (c.bProtect)
            EXPECT_EQ(c.nWant, p->GetTabOrder());
        else
            EXPECT_NE(42, p->GetTabOrder());
        p->Release();
    }
}

TEST(CFODataModelInsertTest, AnEmptyShapePassesThroughTheModelAndIsGone)
{
    CountingModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CountedRect::nLive = 0;
    CountedRect* p = new CountedRect;
    p->AddRef();
    p->Create(FOPRect(0, 0, 20, 20));
    model.nAdded = model.nRemoved = 0;
    EXPECT_TRUE(model.AddEmptyShape(p));
    EXPECT_EQ(0, CountedRect::nLive) << "the caller's reference was given up";
    EXPECT_EQ(1, model.nAdded);
    EXPECT_EQ(1, model.nRemoved);
    EXPECT_EQ((std::vector<CFODrawShape*>{a}), Order(model));
    EXPECT_EQ(0, model.GetUndoActionCount());
    EXPECT_FALSE(model.AddEmptyShape(nullptr));
}
