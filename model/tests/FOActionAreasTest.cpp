// The areas the family actions report: the shapes concerned and, for all
// but the typed property actions, the links attached to them; recorded as
// the save-update rectangle before the change where the action does so.
#include <gtest/gtest.h>

#include <functional>

#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "model/FOUndoActions.h"

using namespace editing_test;

namespace {

class ActionAreasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)}, "A");
        b = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 50)}, "B");
        link = NewLinkBetween(a->GetPortAt(0), b->GetPortAt(0));
        PutShapes(model, {a, link, b});
    }

    // A's bounds widened by its extra border.
    CRect AArea()
    {
        CRect rc = a->GetBoundRect();
        rc.InflateRect(a->CalcExtraBorder(), a->CalcExtraBorder());
        return rc;
    }

    CFODataModel model;
    CFODrawPortsShape* a = nullptr;
    CFODrawPortsShape* b = nullptr;
    CFOLinkShape* link = nullptr;
};

} // namespace

TEST_F(ActionAreasTest, TheShapeActionsCoverTheLinksOfTheirShape)
{
    const long nLinkRight = link->GetBoundRect().right;
    ASSERT_GT(nLinkRight, AArea().right);
    Shapes list({a});
    const struct
    {
        const char* name;
        std::function<CFOBaseAction*()> make;
    } cases[] = {
        {"colour", [&] { return new CFOColorChangeAction(&model, a, 1, 2); }},
        {"property macro",
         [&] {
             CFOMultiShapePropAction* p = new CFOMultiShapePropAction(&model);
             p->AddShapeInt(a, 5, 1701);
             return p;
         }},
        {"move", [&] { return new CFOMoveCompAction(&model, a, CSize(1, 1)); }},
        {"moves", [&] { return new CFOMoveCompsAction(&model, list, CSize(1, 1)); }},
        {"anchor", [&] { return new CFOMoveAnchorAction(&model, a, CPoint(1, 1)); }},
        {"position", [&] { return new CFOPositionShapeAction(&model, a, CRect(0, 0, 50, 50)); }},
        {"rotate", [&] { return new CFORotateExtendAction(&model, a, 10); }},
        {"scale", [&] { return new CFOScaleExtendAction(&model, a, 2.0, 2.0, TopLeft); }},
        {"rotate macro",
         [&] {
             CFORotateAction* p = new CFORotateAction(&model);
             p->AddShapes(list, 10);
             return p;
         }},
        {"list rotate", [&] { return new CFONewRotateAction(&model, list, list, 0.0, 0.0, 10); }},
        {"list scale", [&] { return new CFONewScaleAction(&model, list, 2.0, 2.0, CRect(), TopLeft); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFOBaseAction> p(c.make());
        const CRect rc = p->GetMaxPosition();
        EXPECT_LE(rc.left, AArea().left);
        EXPECT_GE(rc.right, nLinkRight);
    }
}

TEST_F(ActionAreasTest, ATypedPropertyActionCoversItsShapeAlone)
{
    CFOShapeColorAction action(&model, a);
    EXPECT_EQ(BoxOf(AArea()), BoxOf(action.GetMaxPosition()));
}

TEST_F(ActionAreasTest, TheModelAndLayerActionsCoverNothing)
{
    CFOPLayer layer;
    std::unique_ptr<CFOBaseAction> actions[] = {
        std::make_unique<CFOModelIntAction>(&model),
        std::make_unique<CFOMultiModelPropAction>(&model),
        std::make_unique<CFOPAddLayerAction>(&model, layer),
        std::make_unique<CFOPRenameLayerAction>(&model, 1, "x"),
        std::make_unique<CFOFormSizeAction>(&model, CRect(0, 0, 9, 9)),
    };
    for (auto& p : actions)
        EXPECT_TRUE(p->GetMaxPosition().IsRectEmpty()) << p->GetID();
}

TEST_F(ActionAreasTest, AMacroRecordsItsOwnRectangleWhenItRuns)
{
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(&model);
    pMacro->AddShapeInt(a, 5, 1701);
    const CRect rcBefore = pMacro->GetMaxPosition();
    ASSERT_TRUE(model.Do(pMacro, TRUE));
    EXPECT_EQ(BoxOf(rcBefore), BoxOf(pMacro->GetSaveUpdateRect()));
    EXPECT_TRUE(pMacro->CFOBaseAction::GetSaveUpdateRect().IsRectEmpty()) << "the base rectangle stays empty";
}
