#pragma once
// The two base classes of every undoable action. An action makes one change
// to a model when executed, describes itself for the user and creates the
// actions that take its change back or make it again. The model's history
// executes actions and owns those it has recorded.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CFODataModel;

class MVX_API CFOBaseAction : public CObject
{
    DECLARE_DYNAMIC(CFOBaseAction)

public:
    CFOBaseAction();
    virtual ~CFOBaseAction();

    // Actions are never stored.
    virtual void Serialize(CArchive& ar) {}
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext& dc) const {}

    virtual UINT GetID() const = 0;
    // TRUE when the change was made.
    virtual BOOL Execute() { return TRUE; }
    // New actions, owned by the caller, that take the change back or make it
    // again.
    virtual CFOBaseAction* GetUndoAction() const = 0;
    virtual CFOBaseAction* GetRedoAction() const = 0;
    // The action's text for the user.
    virtual void Sprint(CString& strText) const = 0;
    // TRUE when the action is a step of its own in the history; a FALSE one
    // is undone and redone together with the one before it.
    virtual BOOL GetUndoState() const { return m_bUndoState; }
    // The rectangle the shapes concerned cover now.
    virtual CRect GetMaxPosition() { return CRect(0, 0, 0, 0); }

    // Only a rectangle with width and height replaces the stored one.
    void SetSaveUpdateRect(const CRect& rc);
    CRect GetSaveUpdateRect() const { return m_rcSaveUpdate; }

protected:
    CRect m_rcSaveUpdate;
    BOOL m_bUndoState;
};

// A single-step action on one model (not owned).
class MVX_API CFOAction : public CFOBaseAction
{
    DECLARE_DYNAMIC(CFOAction)

public:
    explicit CFOAction(CFODataModel* pModel);

    virtual void SetModel(CFODataModel* pModel) { m_pModel = pModel; }
    virtual CFODataModel* GetModel() { return m_pModel; }

protected:
    CFODataModel* m_pModel;
};
