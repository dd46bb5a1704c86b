// Layer actions through the model's history: adding and removing a layer
// record, a shape's layer, moving and renaming a layer found by its id,
// and ids that name no layer.
#include "model/FOLayerActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"

using namespace family_test;
using namespace editing_test;

namespace {

class LayerActionsTest : public HistoryFixture<CFODataModel>
{
protected:
    void SetUp() override
    {
        HistoryFixture<CFODataModel>::SetUp();
        model.ClearLayer();
        const char* names[] = {"one", "two", "three"};
        for (int i = 0; i < 3; ++i) {
            CFOPLayer* p = new CFOPLayer;
            p->SetObjectName(names[i]);
            p->SetID(10 + i);
            model.InsertLayer(p, 0xFFFF);
        }
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> v;
        for (unsigned short i = 0; i < model.GetLayerCount(); ++i)
            v.push_back(LPCSTR(model.GetLayer(i)->GetObjectName()));
        return v;
    }
    std::string ActiveName()
    {
        CFOPLayer* p = model.GetActiveLayer();
        return p ? LPCSTR(p->GetObjectName()) : "";
    }
};

} // namespace

TEST_F(LayerActionsTest, AddingALayerAndUndoingLeavesTheListAsItWas)
{
    CFOPLayer layer;
    layer.SetObjectName("four");
    layer.SetID(20);
    layer.SetColor(0x123456);
    ASSERT_TRUE(Run(new CFOPAddLayerAction(&model, layer)));
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three", "four"}), Names());
    EXPECT_EQ("four", ActiveName());
    model.Undo();
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Names());
    model.Redo();
    ASSERT_EQ(4, model.GetLayerCount());
    CFOPLayer* pBack = model.FindLayer(20);
    ASSERT_NE(nullptr, pBack);
    EXPECT_TRUE(*pBack == layer) << "an equal record";
    EXPECT_NE(&layer, pBack);
    EXPECT_EQ((std::vector<UINT>{80, 81, 80}), observer.ids);
    EXPECT_EQ("Add new layer", observer.texts[0]);
    EXPECT_EQ("Remove Layer", observer.texts[1]);
}

TEST_F(LayerActionsTest, UndoingTheRemovalOfTheSecondOfThreeLayersPutsItLast)
{
    CFODrawShape* p = AddRect(model, 0, 0, 20, 20);
    p->SetLayer(11);
    const CFOPLayer copy(*model.FindLayer(11));
    ASSERT_TRUE(Run(new CFOPRemoveLayerAction(&model, copy)));
    EXPECT_EQ((std::vector<std::string>{"one", "three"}), Names());
    EXPECT_EQ(11u, p->GetLayer()) << "its shapes are not touched";
    model.Undo();
    EXPECT_EQ((std::vector<std::string>{"one", "three", "two"}), Names());
    EXPECT_EQ("two", ActiveName());
    model.Redo();
    EXPECT_EQ((std::vector<std::string>{"one", "three"}), Names());
}

TEST_F(LayerActionsTest, RemovingALayerWhoseIdIsGoneRemovesNothingAndSucceeds)
{
    CFOPLayer stranger;
    stranger.SetObjectName("two");
    stranger.SetID(99);
    ASSERT_TRUE(Run(new CFOPRemoveLayerAction(&model, stranger)));
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Names());
}

TEST_F(LayerActionsTest, ChangingAShapesLayerAndUndoingGivesItTheFormerId)
{
    CFODrawShape* p = AddRect(model, 0, 0, 20, 20);
    p->SetLayer(10);
    ASSERT_TRUE(Run(new CFOPChangeLayerAction(&model, p, 12)));
    EXPECT_EQ(12u, p->GetLayer());
    model.Undo();
    EXPECT_EQ(10u, p->GetLayer());
    model.Redo();
    EXPECT_EQ(12u, p->GetLayer());
    EXPECT_EQ("Change shape's layer", observer.texts[0]);
    EXPECT_EQ((std::vector<UINT>{82, 82, 82}), observer.ids);
}

TEST_F(LayerActionsTest, MovingALayerAndUndoingPutsItBack)
{
    struct Case
    {
        UINT id;
        int pos;
        std::vector<std::string> moved;
    };
    const Case cases[] = {
        {12, 0, {"three", "one", "two"}},
        {10, 1, {"two", "one", "three"}},
        {10, 0xFFFF, {"two", "three", "one"}},
        {11, 7, {"one", "three", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        ASSERT_TRUE(Run(new CFOPMoveLayerAction(&model, c.id, c.pos)));
        EXPECT_EQ(c.moved, Names());
        model.Undo();
        EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Names());
        model.Redo();
        EXPECT_EQ(c.moved, Names());
        model.Undo();
    }
    EXPECT_EQ("Move layer", observer.texts[0]);
}

TEST_F(LayerActionsTest, RenamingALayerAndUndoingRestoresItsName)
{
    ASSERT_TRUE(Run(new CFOPRenameLayerAction(&model, 11, "second")));
    EXPECT_EQ((std::vector<std::string>{"one", "second", "three"}), Names());
    model.Undo();
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Names());
    model.Redo();
    EXPECT_EQ((std::vector<std::string>{"one", "second", "three"}), Names());
    EXPECT_EQ((std::vector<UINT>{84, 84, 84}), observer.ids);
}

TEST_F(LayerActionsTest, MovingOrRenamingAnIdOfNoLayerIsLoggedAndChangesNothing)
{
    ASSERT_TRUE(Run(new CFOPRenameLayerAction(&model, 77, "ghost")));
    ASSERT_TRUE(Run(new CFOPMoveLayerAction(&model, 77, 0)));
    EXPECT_EQ(2, model.GetUndoActionCount());
    CStringArray texts;
    model.GetUndoActionText(&texts);
    ASSERT_EQ(2, texts.GetSize());
    EXPECT_STREQ("Rename Layer", LPCSTR(texts[0]));
    model.Undo();
    model.Undo();
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Names());
}
