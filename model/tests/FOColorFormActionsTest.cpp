// Colour and form actions through the model's history: a shape's two
// colours, the form's colours (undone to what the form had), the form's
// position, and its position with its name.
#include "model/FOColorFormActions.h"

#include <gtest/gtest.h>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "model/CFOFormProperties.h"

using namespace family_test;
using namespace editing_test;

namespace {

typedef HistoryFixture<CFODataModel> ColorFormActionsTest;

} // namespace

TEST_F(ColorFormActionsTest, UndoingAColourChangeRestoresBothColoursOfTheShape)
{
    CFODrawShape* p = AddRect(model, 10, 10, 60, 40);
    p->SetBkColor(0x111111);
    p->SetFontColor(0x222222);
    CFOColorChangeAction* pAction = new CFOColorChangeAction(&model, p, 0x0000FF, 0x00FF00);
    EXPECT_FALSE(pAction->GetSaveUpdateRect().IsRectEmpty()) << "recorded when built";
    EXPECT_EQ(0x0000FFu, pAction->GetCurrentBackColor());
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(0x0000FFu, p->GetBkColor());
    EXPECT_EQ(0x00FF00u, p->GetFontColor());
    model.Undo();
    EXPECT_EQ(0x111111u, p->GetBkColor());
    EXPECT_EQ(0x222222u, p->GetFontColor());
    model.Redo();
    EXPECT_EQ(0x0000FFu, p->GetBkColor());
    EXPECT_EQ(0x00FF00u, p->GetFontColor());
    EXPECT_EQ((std::vector<UINT>{19, 19, 19}), observer.ids);
    EXPECT_EQ("Change Back Color", observer.texts[0]);
}

TEST_F(ColorFormActionsTest, UndoingAFormColourChangeGivesTheShapeTheFormsFormerColours)
{
    CFOFormProperties* pForm = model.GetDefaultProperty();
    ASSERT_NE(nullptr, pForm);
    pForm->SetBkColor(0x333333);
    pForm->SetFontColor(0x444444);
    CFODrawShape* p = AddRect(model, 10, 10, 60, 40);
    p->SetBkColor(0x111111);
    p->SetFontColor(0x222222);
    model.SetModifiedFlag(FALSE);
    ASSERT_TRUE(Run(new CFOFormColorChangeAction(&model, p, 0xAAAAAA, 0xBBBBBB)));
    EXPECT_EQ(0xAAAAAAu, pForm->GetBkColor());
    EXPECT_EQ(0xBBBBBBu, pForm->GetFontColor());
    EXPECT_EQ(0xAAAAAAu, p->GetBkColor());
    EXPECT_TRUE(model.IsModified());
    model.Undo();
    EXPECT_EQ(0x333333u, pForm->GetBkColor());
    EXPECT_EQ(0x444444u, pForm->GetFontColor());
    EXPECT_EQ(0x333333u, p->GetBkColor()) << "the form's colours, not the shape's";
    EXPECT_EQ(0x444444u, p->GetFontColor());
    EXPECT_EQ((std::vector<UINT>{20, 20}), observer.ids);
    EXPECT_EQ("Change Form Color", observer.texts[0]);
}

TEST_F(ColorFormActionsTest, AFormSizeChangeIsLoggedEvenWhenNothingChangesAndUndoesToTheOldPage)
{
    const CRect rcPage(model.GetPagePosition());
    ASSERT_TRUE(Run(new CFOFormSizeAction(&model, rcPage)));
    CStringArray texts;
    model.GetUndoActionText(&texts);
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_STREQ("Change Form Size", LPCSTR(texts[0]));

    const CRect rcNew(0, 0, rcPage.Width() / 2, rcPage.Height() / 2);
    CFOFormSizeAction* pAction = new CFOFormSizeAction(&model, rcNew);
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(BoxOf(rcNew), BoxOf(model.GetPagePosition()));
    EXPECT_EQ(BoxOf(rcPage), BoxOf(pAction->GetSaveUpdateRect()));
    model.Undo();
    EXPECT_EQ(BoxOf(rcPage), BoxOf(model.GetPagePosition()));
    model.Redo();
    EXPECT_EQ(BoxOf(rcNew), BoxOf(model.GetPagePosition()));
    EXPECT_EQ((std::vector<UINT>{11, 11, 11, 11}), observer.ids);
}

TEST_F(ColorFormActionsTest, UndoingAFormPositionAndNameRestoresThePageAndTheShapesCaption)
{
    const CRect rcPage(model.GetPagePosition());
    CFODrawShape* p = AddRect(model, 10, 10, 60, 40);
    p->SetObjectCaption("old name");
    const CRect rcNew(0, 0, rcPage.Width() / 2, rcPage.Height() / 3);
    ASSERT_TRUE(Run(new CFOFormSizeAndNameAction(&model, p, "new name", rcNew)));
    EXPECT_EQ(BoxOf(rcNew), BoxOf(model.GetPagePosition()));
    EXPECT_STREQ("new name", LPCSTR(model.GetDefaultProperty()->GetObjectCaption()));
    model.Undo();
    EXPECT_EQ(BoxOf(rcPage), BoxOf(model.GetPagePosition()));
    EXPECT_STREQ("old name", LPCSTR(model.GetDefaultProperty()->GetObjectCaption()));
    EXPECT_EQ((std::vector<UINT>{12, 12}), observer.ids);
    EXPECT_EQ("Change Form Position And Name", observer.texts[0]);
}

TEST_F(ColorFormActionsTest, FormActionsWithoutAShapeAreRefused)
{
    EXPECT_FALSE(Run(new CFOFormColorChangeAction(&model, nullptr, 1, 2)));
    EXPECT_FALSE(Run(new CFOFormSizeAndNameAction(&model, nullptr, "x", CRect(0, 0, 10, 10))));
    EXPECT_EQ(0, model.GetUndoActionCount());
}
