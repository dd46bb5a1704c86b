// Every class of the action families answers its row of the id table: its
// id, its class name, its text and its base class, and the ids of the
// actions its undo and redo build.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EditingTestSupport.h"
#include "model/FOActionIds.h"
#include "model/FOUndoActions.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace editing_test;

TEST(FOActionFamiliesIdsTest, EveryActionAnswersItsRowAndItsUndoAndRedoKinds)
{
    CFODataModel m;
    CFODrawShape* p = AddRect(m, 0, 0, 20, 20);
    CFOPSubGraphShape* pSub = new CFOPSubGraphShape;
    pSub->AddRef();
    CFOPTableShape* pTable = new CFOPTableShape;
    pTable->AddRef();
    FOXNewTableShape* pNewTable = new FOXNewTableShape;
    pNewTable->AddRef();
    CFOPTableCell cell;
    FOPCell newCell;
    CFOPLayer layer;
    Shapes list({p});

    struct Row
    {
        std::unique_ptr<CFOBaseAction> action;
        UINT undo;
        BOOL bMacro;
    };
    std::vector<Row> rows;
    auto add = [&](CFOBaseAction* a, UINT undo, BOOL bMacro = FALSE) {
        rows.push_back(Row{std::unique_ptr<CFOBaseAction>(a), undo, bMacro});
    };
    add(new CFOMoveCompAction(&m, p, CSize(1, 1)), 5);
    add(new CFOMoveCompsAction(&m, list, CSize(1, 1)), 6);
    add(new CFOScaleAction(&m), 7, TRUE);
    add(new CFOFormSizeAction(&m, CRect(0, 0, 10, 10)), 11);
    add(new CFOFormSizeAndNameAction(&m, p, "x", CRect(0, 0, 10, 10)), 12);
    add(new CFOColorChangeAction(&m, p, 1, 2), 19);
    add(new CFOFormColorChangeAction(&m, p, 1, 2), 20);
    add(new CFOScaleExtendAction(&m, p, 2.0, 2.0, TopLeft), 26);
    add(new CFORotateExtendAction(&m, p, 10), 27);
    add(new CFORotateAction(&m), 28, TRUE);
    add(new CFOMoveAnchorAction(&m, p, CPoint(1, 1)), 36);
    add(new CFOMoveExtAnchorAction(&m, p, CPoint(1, 1)), 37);
    add(new CFOShapeBoolAction(&m, p), 38);
    add(new CFOShapeIntAction(&m, p), 39);
    add(new CFOShapeStringAction(&m, p), 40);
    add(new CFOShapeFloatAction(&m, p), 41);
    add(new CFOShapeDoubleAction(&m, p), 42);
    add(new CFOShapeDWordAction(&m, p), 43);
    add(new CFOShapeDateTimeAction(&m, p), 44);
    add(new CFOShapeColorAction(&m, p), 45);
    add(new CFOMoveThirdAnchorAction(&m, p, CPoint(1, 1)), 47);
    add(new CFOMoveFourAnchorAction(&m, p, CPoint(1, 1)), 48);
    add(new CFOMoveFiveAnchorAction(&m, p, CPoint(1, 1)), 49);
    add(new CFOPositionShapeAction(&m, p, CRect(0, 0, 5, 5)), 52);
    add(new CFOMultiShapePropAction(&m), 55, TRUE);
    add(new CFONewScaleAction(&m, list, 2.0, 2.0, CRect(), TopLeft), 56);
    add(new CFONewRotateAction(&m, list, list, 0.0, 0.0, 10), 57);
    add(new CFOModelBoolAction(&m), 60);
    add(new CFOModelIntAction(&m), 61);
    add(new CFOModelStringAction(&m), 62);
    add(new CFOModelFloatAction(&m), 63);
    add(new CFOModelDoubleAction(&m), 64);
    add(new CFOModelDWordAction(&m), 65);
    add(new CFOModelDateTimeAction(&m), 66);
    add(new CFOModelColorAction(&m), 67);
    add(new CFOMoveCenterAnchorAction(&m, p, CPoint(1, 1)), 68);
    add(new CFOMoveTextAnchorAction(&m, p, CPoint(1, 1)), 69);
    add(new CFOMultiModelPropAction(&m), 70, TRUE);
    add(new CFOPAddLayerAction(&m, layer), 81);
    add(new CFOPRemoveLayerAction(&m, layer), 80);
    add(new CFOPChangeLayerAction(&m, p, 1), 82);
    add(new CFOPMoveLayerAction(&m, 1, 0), 83);
    add(new CFOPRenameLayerAction(&m, 1, "x"), 84);
    add(new CFOPHitExpandAction(&m, pSub), 91);
    add(new CFOPHitCollectAction(&m, pSub), 90);
    add(new CFOPHitExpandAllAction(&m, pSub), 93);
    add(new CFOPHitCollectAllAction(&m, pSub), 92);
    add(new CFOPTableKeyDataAction(&m, pTable), 100);
    add(new CFOTableCellTextChangeAction(&m, &cell, "x"), 101);
    add(new CFOMoveVisioHandleAction(&m, p, CPoint(1, 1), 21), 103);
    add(new CFOMoveUserAnchorAction(&m, p, 0, CPoint(1, 1)), 106);
    add(new CFOPSdrTableGeoAction(&m, pNewTable), 109);
    add(new CFOSdrTableCellTextAction(&m, &newCell, "x"), 110);

    for (Row& r : rows) {
        CFOBaseAction* a = r.action.get();
        const UINT nID = a->GetID();
        SCOPED_TRACE(nID);
        const FOActionInfo* pInfo = FOFindActionInfo(nID);
        ASSERT_NE(nullptr, pInfo);
        EXPECT_STREQ(pInfo->pszClass, a->GetRuntimeClass()->m_lpszClassName);
        CString s;
        a->Sprint(s);
        EXPECT_STREQ(pInfo->pszText, LPCSTR(s));
        EXPECT_TRUE(a->GetUndoState());
        EXPECT_EQ(r.bMacro, a->IsKindOf(RUNTIME_CLASS(CFOActionMacro)));
        EXPECT_EQ(!r.bMacro, a->IsKindOf(RUNTIME_CLASS(CFOAction)));
        EXPECT_EQ(nullptr, a->GetRuntimeClass()->m_pfnCreateObject) << "not made from its class record";
        std::unique_ptr<CFOBaseAction> pUndo(a->GetUndoAction());
        std::unique_ptr<CFOBaseAction> pRedo(a->GetRedoAction());
        ASSERT_NE(nullptr, pUndo.get()) << "built before any run, too";
        ASSERT_NE(nullptr, pRedo.get());
        EXPECT_EQ(r.undo, pUndo->GetID());
        EXPECT_EQ(nID, pRedo->GetID());
    }
    rows.clear();
    pSub->Release();
    pTable->Release();
    pNewTable->Release();
}
