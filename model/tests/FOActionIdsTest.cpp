// The table of action ids and texts, and the ids and texts the add and
// remove actions and the direct macro answer with.
#include "model/FOActionIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

TEST(FOActionIdsTest, TheTableRunsFromOneToOneHundredElevenLeavingTheUnusedIdsOut)
{
    int n = 0;
    const FOActionInfo* pTable = FOGetActionTable(n);
    const std::set<UINT> unused = {15, 16, 17, 31, 32, 53, 54, 59, 71, 72, 73, 74, 75, 76, 77, 78, 79, 104, 105};
    ASSERT_EQ(111 - int(unused.size()), n);
    UINT nLast = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_LT(nLast, pTable[i].nID) << "ascending and unique";
        nLast = pTable[i].nID;
        EXPECT_EQ(0u, unused.count(pTable[i].nID)) << pTable[i].nID;
        EXPECT_EQ(&pTable[i], FOFindActionInfo(pTable[i].nID));
    }
    EXPECT_EQ(111u, nLast);
    for (UINT nID : unused)
        EXPECT_EQ(nullptr, FOFindActionInfo(nID)) << nID;
    EXPECT_EQ(nullptr, FOFindActionInfo(0));
    EXPECT_EQ(nullptr, FOFindActionInfo(112));
    EXPECT_EQ(nullptr, FOFindActionInfo(0xFFFFFFFFu));
}

TEST(FOActionIdsTest, FixedTextsAndTextsChosenByKind)
{
    struct Case
    {
        UINT nID;
        const char* pszClass;
        const char* pszText;
    } cases[] = {
        {1, "CFOAddCompAction", "Add Shape"},          {5, "CFOMoveCompAction", "Move Shape"},
        {8, "CFOAlignAction", ""},                     {13, "CFOOrderSingleAction", ""},
        {33, "CFODirectActionMacro", ""},              {46, "CFOBreakLinkAction", "Break link"},
        {82, "CFOPChangeLayerAction", "Change shape's layer"},
        {99, "CFOPLinkAutoLayoutStateAction", "Automatic link layout."},
        {101, "CFOTableCellTextChangeAction", "Change text color"},
        {111, "CFONewGeoAction", ""},
    };
    for (const Case& c : cases) {
        const FOActionInfo* pInfo = FOFindActionInfo(c.nID);
        ASSERT_NE(nullptr, pInfo) << c.nID;
        EXPECT_STREQ(c.pszClass, pInfo->pszClass);
        EXPECT_EQ(c.pszText, std::string(LPCSTR(FOGetActionText(c.nID)))) << c.nID;
    }
    EXPECT_TRUE(FOGetActionText(15).IsEmpty());
}

TEST(FOActionIdsTest, EveryAddAndRemoveActionAnswersItsRowOfTheTable)
{
    CFODrawShape* pShape = new CFODrawShape;
    CFOPortShape* pPort = new CFOPortShape;
    pShape->AddRef();
    pPort->AddRef();
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(pShape);
    std::unique_ptr<CFOBaseAction> actions[] = {
        std::make_unique<CFOAddCompAction>(nullptr, pShape),
        std::make_unique<CFOAddCompsAction>(nullptr, list),
        std::make_unique<CFORemoveCompAction>(nullptr, pShape),
        std::make_unique<CFORemoveCompsAction>(nullptr, list),
        std::make_unique<CFOAddLinkAction>(nullptr, pShape),
        std::make_unique<CFORemoveLinkAction>(nullptr, pShape),
        std::make_unique<CFOAddSpotAction>(nullptr, pShape),
        std::make_unique<CFORemoveSpotAction>(nullptr, pShape),
        std::make_unique<CFOAddShapesToBackAction>(nullptr, list),
        std::make_unique<CFORemoveShapesFromBackAction>(nullptr, list),
        std::make_unique<CFOAddPortAction>(nullptr, pPort),
        std::make_unique<CFORemovePortAction>(nullptr, pPort),
        std::make_unique<CFOAddShapesToCompositeAction>(nullptr, list),
        std::make_unique<CFORemoveShapesFromCompositeAction>(nullptr, list),
        std::make_unique<CFOAddUserPointAction>(nullptr, pShape),
        std::make_unique<CFORemoveUserPointAction>(nullptr, pShape),
    };
    // Each action's id and the id of its undo action, the opposite kind.
    const UINT ids[][2] = {{1, 3},   {2, 4},   {3, 1},   {4, 2},   {24, 25},  {25, 24},  {29, 30},   {30, 29},
                           {88, 89}, {89, 88}, {95, 96}, {96, 95}, {97, 98},  {98, 97},  {107, 108}, {108, 107}};
    int i = 0;
    for (auto& p : actions) {
        const UINT nID = ids[i][0];
        const FOActionInfo* pInfo = FOFindActionInfo(nID);
        ASSERT_NE(nullptr, pInfo);
        EXPECT_EQ(nID, p->GetID());
        EXPECT_STREQ(pInfo->pszClass, p->GetRuntimeClass()->m_lpszClassName);
        CString s;
        p->Sprint(s);
        EXPECT_STREQ(pInfo->pszText, LPCSTR(s)) << nID;
        EXPECT_TRUE(p->GetUndoState());
        EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOAction)));
        std::unique_ptr<CFOBaseAction> pUndo(p->GetUndoAction());
        std::unique_ptr<CFOBaseAction> pRedo(p->GetRedoAction());
        EXPECT_EQ(ids[i][1], pUndo->GetID()) << nID;
        EXPECT_EQ(nID, pRedo->GetID());
        ++i;
    }
    for (auto& p : actions)
        p.reset();
    list.RemoveAll();
    pShape->Release();
    pPort->Release();
}

TEST(FOActionIdsTest, TheDirectMacroIsThirtyThree)
{
    CFODirectActionMacro m(nullptr);
    EXPECT_EQ(33u, m.GetID());
    EXPECT_TRUE(m.IsKindOf(RUNTIME_CLASS(CFOActionMacro)));
    EXPECT_TRUE(m.IsKindOf(RUNTIME_CLASS(CFOBaseActionMacro)));
}
