#pragma once
// Undo actions of the two table generations: the text of one cell, and a
// snapshot of a whole table taken before an edit and restored by undo (the
// commands store the snapshot after the edit for redo), so that a table
// edit needs no action class of its own.

#include "model/CFOBaseAction.h"
#include "shapes/table/FOTableKinds.h"

enum : UINT
{
    FO_ACTION_TABLEKEYDATA = 100,
    FO_ACTION_TABLECELLTEXT = 101,
    FO_ACTION_SDRTABLEGEO = 109,
    FO_ACTION_SDRTABLECELLTEXT = 110
};

// The text of a cell of the older table. The cell is neither owned nor
// counted: it must outlive the action.
class MVX_API CFOTableCellTextChangeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOTableCellTextChangeAction)

public:
    CFOTableCellTextChangeAction(CFODataModel* pModel, CFOPTableCell* pCell, CString strText);

    UINT GetID() const override { return m_nID; }
    // Records the cell's text and writes the new one into its caption.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetTableCell(CFOPTableCell* pCell);
    virtual CFOPTableCell* GetTableCell() { return m_pCell; }

    // The new text, despite the names.
    void SetCurrentTextColor(CString strText) { m_strNewText = strText; }
    CString GetCurrentTextColor() const { return m_strNewText; }

protected:
    CFOPTableCell* m_pCell;
    CString m_strNewText;
    CString m_strOldText;

private:
    static constexpr UINT m_nID = FO_ACTION_TABLECELLTEXT;
};

// The text of a cell of the newer table; a cell that is no FOPCell is left
// alone.
class MVX_API CFOSdrTableCellTextAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOSdrTableCellTextAction)

public:
    CFOSdrTableCellTextAction(CFODataModel* pModel, CFOPNewTableCell* pCell, CString strText);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetTableCell(CFOPNewTableCell* pCell);
    virtual CFOPNewTableCell* GetTableCell() { return m_pCell; }

protected:
    CFOPNewTableCell* m_pCell;
    CString m_strNewText;
    CString m_strOldText;

private:
    static constexpr UINT m_nID = FO_ACTION_SDRTABLECELLTEXT;
};

// Snapshots of an older table: the contents before the edit, taken when the
// action is built, and the contents after it, assigned by the command
// (m_pNewData) before the action goes to the history. Owns both snapshots
// and holds one reference on the table.
class MVX_API CFOPTableKeyDataAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPTableKeyDataAction)

public:
    CFOPTableKeyDataAction(CFODataModel* pModel, CFOPTableShape* pShape);
    virtual ~CFOPTableKeyDataAction();

    UINT GetID() const override { return m_nID; }
    // Restores m_pNewData when it is set; TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The table and its links.
    CRect GetMaxPosition() override;

    virtual void SetShape(CFOPTableShape* pShape);
    virtual CFOPTableShape* GetShape() { return m_pShape; }

    BOOL GetResetSelectState() const { return m_bResetSelectState; }
    void SetResetSelectState(const int& bReset) { m_bResetSelectState = bReset; }

    CFOPTableShape* m_pShape;
    BOOL m_bResetSelectState;
    // The contents Execute restores; set by the building command.
    CFOPTableShape::FOPTableKeyData* m_pNewData;
    CFOPTableShape::FOPTableKeyData* m_pOldData;

private:
    // A new action on the table whose contents to restore are a copy of
    // pData.
    CFOPTableKeyDataAction* NewRestoring(const CFOPTableShape::FOPTableKeyData* pData) const;

    static constexpr UINT m_nID = FO_ACTION_TABLEKEYDATA;
    CFOPTableKeyDataAction(const CFOPTableKeyDataAction&) = delete;
    CFOPTableKeyDataAction& operator=(const CFOPTableKeyDataAction&) = delete;
};

// The same for a newer table, whose snapshots are copies of its table
// model; restoring ends an in-place cell edit first.
class MVX_API CFOPSdrTableGeoAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPSdrTableGeoAction)

public:
    CFOPSdrTableGeoAction(CFODataModel* pModel, FOXNewTableShape* pShape);
    virtual ~CFOPSdrTableGeoAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(FOXNewTableShape* pShape);
    virtual FOXNewTableShape* GetShape() { return m_pShape; }

    BOOL GetResetSelectState() const { return m_bResetSelectState; }
    void SetResetSelectState(const int& bReset) { m_bResetSelectState = bReset; }

    FOXNewTableShape* m_pShape;
    BOOL m_bResetSelectState;
    FOXTableModel* m_pNewData;
    FOXTableModel* m_pOldData;

private:
    CFOPSdrTableGeoAction* NewRestoring(const FOXTableModel* pData) const;

    static constexpr UINT m_nID = FO_ACTION_SDRTABLEGEO;
    CFOPSdrTableGeoAction(const CFOPSdrTableGeoAction&) = delete;
    CFOPSdrTableGeoAction& operator=(const CFOPSdrTableGeoAction&) = delete;
};
