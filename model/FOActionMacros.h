#pragma once
// Actions made of a list of actions, executed, undone and redone as one
// step of the history. A macro owns the actions in its list and deletes
// them with itself. Undo takes the listed changes back from the last to
// the first, redo makes them again from the first.

#include "framework/CList.h"
#include "model/CFOBaseAction.h"
#include "model/FOActionIds.h"

class MVX_API CFOBaseActionMacro : public CFOBaseAction
{
    DECLARE_DYNAMIC(CFOBaseActionMacro)

public:
    typedef CList<CFOBaseAction*, CFOBaseAction*> CActionList;

    CFOBaseActionMacro();
    // Deletes every listed action, head first.
    virtual ~CFOBaseActionMacro();

    UINT GetID() const override { return FO_ACTION_MACRO; }
    // FALSE for an empty list; otherwise every listed action runs, head to
    // tail, whatever each returns.
    BOOL Execute() override;
    // A macro of the undo actions of the list from its tail, or of the redo
    // actions from its head.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    // The union of the listed actions' areas and of their save-update
    // rectangles.
    CRect GetMaxPosition() override;

    // The list itself: what is appended through it belongs to the macro.
    virtual CActionList* GetActionList() { return &m_listAction; }

protected:
    CActionList m_listAction;

private:
    CFOBaseActionMacro(const CFOBaseActionMacro&) = delete;
    CFOBaseActionMacro& operator=(const CFOBaseActionMacro&) = delete;
};

// A macro bound to a model (not owned), with a save-update rectangle of its
// own.
class MVX_API CFOActionMacro : public CFOBaseActionMacro
{
    DECLARE_DYNAMIC(CFOActionMacro)

public:
    explicit CFOActionMacro(CFODataModel* pModel);

    virtual void SetModel(CFODataModel* pModel) { m_pModel = pModel; }
    virtual CFODataModel* GetModel() { return m_pModel; }
    // Records the area first, then runs the list head to tail; FALSE for an
    // empty list.
    BOOL Execute() override;

    // The macro's own rectangle; only one with width and height replaces it.
    void SetSaveUpdateRect(const CRect& rc);
    CRect GetSaveUpdateRect() const { return m_rcMacroUpdate; }

protected:
    CFODataModel* m_pModel;
    CRect m_rcMacroUpdate;
};

class CFOAction;

// The macro of one user command: the canvas collects the actions of the
// command into it between BegAction and EndAction, and applications may
// build one themselves.
class MVX_API CFODirectActionMacro : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFODirectActionMacro)

public:
    explicit CFODirectActionMacro(CFODataModel* pModel);

    // Null and an action already listed are ignored; the macro owns the
    // rest.
    virtual void AddAction(CFOAction* pAction);
    virtual void AddMacroAction(CFOActionMacro* pAction);
    // Appends every action of the list, unchecked; the list stays the
    // caller's, its actions become the macro's.
    virtual void AddMultiActions(CActionList* pList);
    // Deletes every listed action, head first.
    virtual void RemoveAllAction();

    UINT GetID() const override { return m_nID; }
    // FALSE for an empty list. With the prepare flag the list runs between
    // the model's PrepareList and EndList.
    BOOL Execute() override;
    // Undo runs the undo actions from the tail (from the head when the undo
    // order is kept); redo the redo actions from the head. Both carry the
    // options, kind, flags and rectangle, not the description.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = m_strDescription; }

    void SetSaveUpdateRect(const CRect& rc);
    CRect GetSaveUpdateRect() const { return m_rcDirectUpdate; }
    // An empty text keeps the one set before.
    void SetActionDescription(const CString& strText);
    // TRUE when a listed action moves or resizes shapes or the form.
    BOOL NeedUpdate();
    void EnablePrepare() { m_bPrepare = TRUE; }
    BOOL IsPrepare() const { return m_bPrepare; }
    UINT GetActionType() const { return m_nActionType; }
    void SetActionType(const UINT& nType) { m_nActionType = nType; }
    int GetActionCount() const { return int(m_listAction.GetCount()); }
    // The undo macro lists the undo actions in the list's own order.
    void SetKeepUndoOrder(const BOOL& bKeep) { m_bKeepUndoOrder = bKeep; }
    BOOL IsKeepUndoOrder() const { return m_bKeepUndoOrder; }

    int m_nOption1;
    int m_nOption2;
    int m_nOption3;

protected:
    // The options, kind, flags and rectangle into a macro built from this.
    void CopySettingsTo(CFODirectActionMacro* pOther) const;

    UINT m_nActionType;
    BOOL m_bPrepare;
    BOOL m_bKeepUndoOrder;
    CRect m_rcDirectUpdate;
    BOOL m_bNeedUpdate;
    CString m_strDescription;

private:
    static constexpr UINT m_nID = FO_ACTION_DIRECTMACRO;
};
