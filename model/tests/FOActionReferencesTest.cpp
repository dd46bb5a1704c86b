// The one reference each action holds on its shape, across the families:
// an action built while the shape was in the model still runs, undoes and
// redoes on the live shape after the model let it go, and the shape is
// freed exactly when the last action naming it goes.
#include <gtest/gtest.h>

#include <functional>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "model/FOUndoActions.h"

using namespace family_test;
using namespace editing_test;
using action_test::CountedRect;

TEST(ActionReferencesTest, ActionsOnAShapeTheModelLetGoWorkOnTheLiveShapeAndFreeItAtTheEnd)
{
    struct Case
    {
        const char* name;
        std::function<CFOBaseAction*(CFODataModel&, CFODrawShape*)> make;
    };
    const Case cases[] = {
        {"colour", [](CFODataModel& m, CFODrawShape* p) { return new CFOColorChangeAction(&m, p, 1, 2); }},
        {"layer", [](CFODataModel& m, CFODrawShape* p) { return new CFOPChangeLayerAction(&m, p, 7); }},
        {"int property",
         [](CFODataModel& m, CFODrawShape* p) {
             CFOShapeIntAction* a = new CFOShapeIntAction(&m, p);
             a->ChangePropValue(1701, 3);
             return a;
         }},
        {"property macro",
         [](CFODataModel& m, CFODrawShape* p) {
             CFOMultiShapePropAction* a = new CFOMultiShapePropAction(&m);
             a->AddShapeInt(p, 3, 1701);
             return a;
         }},
        {"move", [](CFODataModel& m, CFODrawShape* p) { return new CFOMoveCompAction(&m, p, CSize(4, 4)); }},
        {"moves",
         [](CFODataModel& m, CFODrawShape* p) { return new CFOMoveCompsAction(&m, Shapes({p}), CSize(4, 4)); }},
        {"position",
         [](CFODataModel& m, CFODrawShape* p) { return new CFOPositionShapeAction(&m, p, CRect(0, 0, 9, 9)); }},
        {"anchor", [](CFODataModel& m, CFODrawShape* p) { return new CFOMoveAnchorAction(&m, p, CPoint(3, 3)); }},
        {"rotate", [](CFODataModel& m, CFODrawShape* p) { return new CFORotateExtendAction(&m, p, 900); }},
        {"scale",
         [](CFODataModel& m, CFODrawShape* p) { return new CFOScaleExtendAction(&m, p, 2.0, 2.0, TopLeft); }},
        {"rotate macro",
         [](CFODataModel& m, CFODrawShape* p) {
             CFORotateAction* a = new CFORotateAction(&m);
             Shapes list({p});
             a->AddShapes(list, 450);
             return a;
         }},
        {"list scale",
         [](CFODataModel& m, CFODrawShape* p) {
             return new CFONewScaleAction(&m, Shapes({p}), 0.5, 0.5, CRect(), BottomRight);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int nLive = CountedRect::nLive;
        {
            CFODataModel m;
            CFODrawShape* p = new CountedRect;
            p->AddRef();
            p->Create(FOPRect(20, 20, 60, 50));
            m.AddShape(p);
            p->Release();
            CFOBaseAction* pAction = c.make(m, p);
            m.RemoveShapes(Shapes({p}));
            ASSERT_EQ(nLive + 1, CountedRect::nLive) << "the action keeps it";
            ASSERT_TRUE(m.Do(pAction, TRUE));
            ASSERT_NE(nullptr, m.Undo());
            ASSERT_NE(nullptr, m.Redo());
            ASSERT_NE(nullptr, m.Undo());
            EXPECT_EQ(nLive + 1, CountedRect::nLive);
            m.ResetHistory();
            EXPECT_EQ(nLive, CountedRect::nLive) << "freed with the last action";
        }
        EXPECT_EQ(nLive, CountedRect::nLive);
    }
}
