// Table cell and table snapshot actions through the model's history: cell
// texts of both generations, and snapshots taken before an edit and
// assigned after it that undo and redo any number of times.
#include "model/FOTableActions.h"

#include <gtest/gtest.h>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"

using namespace family_test;
using namespace editing_test;

namespace {

typedef HistoryFixture<CFODataModel> TableActionsTest;

template <class Table> Table* AddTable(CFODataModel& model, int nRows, int nCols)
{
    Table* p = new Table;
    p->AddRef();
    CRect rc(10, 10, 210, 110);
    p->Create(rc, nRows, nCols, CString("table"));
    model.AddShape(p);
    p->Release();
    return p;
}

// Keeps the save-update rectangle of every action it is told of.
class RectObserver : public CFOObserver
{
public:
    std::vector<CRect> rects;
    BOOL UpdateObserver(CObject*, LONG lHint, CObject* pObject) override
    {
        if (const CFOBaseAction* pAction = lHint == 0 ? dynamic_cast<const CFOBaseAction*>(pObject) : nullptr)
            rects.push_back(pAction->GetSaveUpdateRect());
        return TRUE;
    }
};

// A newer table whose in-place edit a test can start.
class EditedTable : public FOXNewTableShape
{
public:
    void StartEdit(CFOPNewTableCell* pCell)
    {
        m_bLabelEditing = TRUE;
        m_pEditCell = pCell;
    }
};

} // namespace

TEST_F(TableActionsTest, UndoingACellTextRestoresTheTextFoundWhenItRan)
{
    CFOPTableCell cell;
    cell.SetObjectCaption("at build");
    CFOTableCellTextChangeAction* pAction = new CFOTableCellTextChangeAction(&model, &cell, "new");
    EXPECT_STREQ("new", LPCSTR(pAction->GetCurrentTextColor()));
    cell.SetObjectCaption("at run");
    ASSERT_TRUE(Run(pAction));
    EXPECT_STREQ("new", LPCSTR(cell.GetObjectCaption()));
    model.Undo();
    EXPECT_STREQ("at run", LPCSTR(cell.GetObjectCaption()));
    model.Redo();
    EXPECT_STREQ("new", LPCSTR(cell.GetObjectCaption()));
    EXPECT_EQ((std::vector<UINT>{101, 101, 101}), observer.ids);
    EXPECT_EQ("Change text color", observer.texts[0]);
    model.ResetHistory();
}

TEST_F(TableActionsTest, TheNewerCellTextChangesOnlyTheCellsOfTheTableModel)
{
    FOPCell cell;
    CFOPNewTableCell plain;
    cell.SetObjectCaption("a");
    plain.SetObjectCaption("b");
    ASSERT_TRUE(Run(new CFOSdrTableCellTextAction(&model, &cell, "a2")));
    ASSERT_TRUE(Run(new CFOSdrTableCellTextAction(&model, &plain, "b2")));
    EXPECT_STREQ("a2", LPCSTR(cell.GetObjectCaption()));
    EXPECT_STREQ("b", LPCSTR(plain.GetObjectCaption())) << "not a cell of the model";
    model.Undo();
    model.Undo();
    EXPECT_STREQ("a", LPCSTR(cell.GetObjectCaption()));
    EXPECT_EQ((std::vector<UINT>{110, 110, 110, 110}), observer.ids);
    EXPECT_EQ("Change text color", observer.texts[1]);
    model.ResetHistory();
}

TEST_F(TableActionsTest, ASnapshotUndoesToTheContentsBeforeTheEditAndRedoesToThoseAfter)
{
    CFOPTableShape* pTable = AddTable<CFOPTableShape>(model, 2, 3);
    // The command's order: build, mark, edit, take the second snapshot.
    CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(&model, pTable);
    pAction->SetResetSelectState(TRUE);
    CRect rc(pTable->GetBoundRect());
    pTable->Create(rc, 4, 5, CString("table"));
    pAction->m_pNewData = pTable->GetTableKeyData();
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(4, pTable->GetRowCount());
    for (int i = 0; i < 2; ++i) {
        model.Undo();
        EXPECT_EQ(2, pTable->GetRowCount());
        EXPECT_EQ(3, pTable->GetColCount());
        model.Redo();
        EXPECT_EQ(4, pTable->GetRowCount());
        EXPECT_EQ(5, pTable->GetColCount());
    }
    EXPECT_EQ((std::vector<UINT>{100, 100, 100, 100, 100}), observer.ids);
    EXPECT_EQ("Update table", observer.texts[0]);
}

TEST_F(TableActionsTest, TheUndoOfASnapshotCoversTheTableAndTwentyTwoBelowIt)
{
    CFOPTableShape* pTable = AddTable<CFOPTableShape>(model, 2, 3);
    RectObserver rects;
    model.AttachObserver(&rects);
    CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(&model, pTable);
    pAction->m_pNewData = pTable->GetTableKeyData();
    ASSERT_TRUE(Run(pAction));
    model.Undo();
    model.DetachObserver(&rects);
    ASSERT_EQ(2u, rects.rects.size());
    CRect rcTable(pTable->GetBoundRect());
    rcTable.bottom += 22;
    const CRect rc = rects.rects[1];
    EXPECT_TRUE(rc.left <= rcTable.left && rc.top <= rcTable.top && rc.right >= rcTable.right &&
                rc.bottom >= rcTable.bottom);
}

TEST_F(TableActionsTest, ASnapshotWithoutContentsAfterTheEditRestoresNothingAndSucceeds)
{
    CFOPTableShape* pTable = AddTable<CFOPTableShape>(model, 2, 3);
    ASSERT_TRUE(Run(new CFOPTableKeyDataAction(&model, pTable)));
    CRect rc(pTable->GetBoundRect());
    pTable->Create(rc, 6, 6, CString("table"));
    model.Undo();
    EXPECT_EQ(2, pTable->GetRowCount()) << "the undo restores the contents at build";
    model.Redo();
    EXPECT_EQ(2, pTable->GetRowCount()) << "the redo restores nothing";
}

TEST_F(TableActionsTest, ANewerTableSnapshotEndsTheCellEditAndUndoesAndRedoes)
{
    EditedTable* pTable = AddTable<EditedTable>(model, 3, 3);
    FOPCell cell;
    CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(&model, pTable);
    pAction->SetResetSelectState(TRUE);
    CRect rc(pTable->GetBoundRect());
    pTable->Create(rc, 1, 2, CString("table"));
    pAction->m_pNewData = pTable->GetTableKeyData();
    pTable->StartEdit(&cell);
    ASSERT_TRUE(Run(pAction));
    EXPECT_FALSE(pTable->IsLabelEditing());
    EXPECT_EQ(nullptr, pTable->GetEditCell());
    EXPECT_EQ(1, pTable->GetRowCount());
    for (int i = 0; i < 2; ++i) {
        model.Undo();
        EXPECT_EQ(3, pTable->GetRowCount());
        model.Redo();
        EXPECT_EQ(2, pTable->GetColCount());
    }
    EXPECT_EQ((std::vector<UINT>{109, 109, 109, 109, 109}), observer.ids);
    EXPECT_EQ("Update table", observer.texts[4]);
}

TEST_F(TableActionsTest, ASnapshotKeepsItsTableAliveAfterTheModelLetItGo)
{
    using action_test::CountedRect;
    CFOPTableShape* pTable = AddTable<CFOPTableShape>(model, 2, 2);
    const DWORD nRefs = pTable->GetRefCount();
    CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(&model, pTable);
    EXPECT_EQ(nRefs + 1, pTable->GetRefCount());
    pAction->SetShape(pTable);
    EXPECT_EQ(nRefs + 1, pTable->GetRefCount());
    delete pAction;
    EXPECT_EQ(nRefs, pTable->GetRefCount());
}
