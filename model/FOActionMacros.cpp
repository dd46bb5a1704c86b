#include "model/FOActionMacros.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_DYNAMIC(CFOBaseActionMacro, CFOBaseAction)
IMPLEMENT_DYNAMIC(CFOActionMacro, CFOBaseActionMacro)
IMPLEMENT_DYNAMIC(CFODirectActionMacro, CFOActionMacro)

namespace {

// What the base macros build for undo and redo: no macro class can be made
// from its class record, so the inverse actions go into a plain macro that
// shows the text of the macro it was built from.
class CFOInverseActionMacro : public CFOBaseActionMacro
{
public:
    explicit CFOInverseActionMacro(const CString& strText) : m_strText(strText) {}
    void Sprint(CString& strText) const override { strText = m_strText; }

private:
    CString m_strText;
};

// The smallest left and top and the largest right and bottom of the two.
void Unite(CRect& rcAll, const CRect& rc, BOOL& bFirst)
{
    if (bFirst) {
        rcAll = rc;
        bFirst = FALSE;
        return;
    }
    rcAll.left = rc.left < rcAll.left ? rc.left : rcAll.left;
    rcAll.top = rc.top < rcAll.top ? rc.top : rcAll.top;
    rcAll.right = rc.right > rcAll.right ? rc.right : rcAll.right;
    rcAll.bottom = rc.bottom > rcAll.bottom ? rc.bottom : rcAll.bottom;
}

// An action that has nothing to take back gives no inverse; the macro
// lists none for it.
void AppendInverse(CFOBaseActionMacro* pMacro, CFOBaseAction* pInverse)
{
    if (pInverse)
        pMacro->GetActionList()->AddTail(pInverse);
}

} // namespace

// ---- The list

CFOBaseActionMacro::CFOBaseActionMacro() : m_listAction(10) {}

CFOBaseActionMacro::~CFOBaseActionMacro()
{
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        delete m_listAction.GetNext(pos);
    m_listAction.RemoveAll();
}

BOOL CFOBaseActionMacro::Execute()
{
    if (m_listAction.IsEmpty())
        return FALSE;
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pAction->Execute();
    return TRUE;
}

CFOBaseAction* CFOBaseActionMacro::GetUndoAction() const
{
    CString strText;
    Sprint(strText);
    CFOInverseActionMacro* pMacro = new CFOInverseActionMacro(strText);
    for (POSITION pos = m_listAction.GetTailPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetPrev(pos))
            if (CFOBaseAction* pUndo = pAction->GetUndoAction())
                pMacro->GetActionList()->AddTail(pUndo);
    return pMacro;
}

CFOBaseAction* CFOBaseActionMacro::GetRedoAction() const
{
    CString strText;
    Sprint(strText);
    CFOInverseActionMacro* pMacro = new CFOInverseActionMacro(strText);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            if (CFOBaseAction* pRedo = pAction->GetRedoAction())
                pMacro->GetActionList()->AddTail(pRedo);
    return pMacro;
}

CRect CFOBaseActionMacro::GetMaxPosition()
{
    CRect rcAll(0, 0, 0, 0);
    if (m_listAction.IsEmpty())
        return rcAll;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;) {
        CFOBaseAction* pAction = m_listAction.GetNext(pos);
        const CRect rc = pAction ? pAction->GetMaxPosition() : CRect(0, 0, 0, 0);
        if (!rc.IsRectEmpty())
            Unite(rcAll, rc, bFirst);
    }
    // Only the base-class rectangle counts: a listed macro's own one does
    // not.
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;) {
        CFOBaseAction* pAction = m_listAction.GetNext(pos);
        const CRect rc = pAction ? pAction->CFOBaseAction::GetSaveUpdateRect() : CRect(0, 0, 0, 0);
        if (!rc.IsRectEmpty())
            rcAll = CFODrawHelper::GetMaxRectExt(rcAll, rc);
    }
    return rcAll;
}

// ---- On a model

CFOActionMacro::CFOActionMacro(CFODataModel* pModel) : m_pModel(pModel), m_rcMacroUpdate(0, 0, 0, 0) {}

void CFOActionMacro::SetSaveUpdateRect(const CRect& rc)
{
    if (rc.Width() > 0 && rc.Height() > 0)
        m_rcMacroUpdate = rc;
}

BOOL CFOActionMacro::Execute()
{
    if (m_listAction.IsEmpty())
        return FALSE;
    SetSaveUpdateRect(GetMaxPosition());
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pAction->Execute();
    return TRUE;
}

// ---- The macro of one command

CFODirectActionMacro::CFODirectActionMacro(CFODataModel* pModel)
    : CFOActionMacro(pModel), m_nOption1(0), m_nOption2(1), m_nOption3(0), m_nActionType(0), m_bPrepare(FALSE),
      m_bKeepUndoOrder(FALSE), m_rcDirectUpdate(0, 0, 0, 0), m_bNeedUpdate(FALSE), m_strDescription("Macro Command")
{
}

void CFODirectActionMacro::AddAction(CFOAction* pAction)
{
    if (!pAction || m_listAction.Find(pAction))
        return;
    m_listAction.AddTail(pAction);
}

void CFODirectActionMacro::AddMacroAction(CFOActionMacro* pAction)
{
    if (!pAction || m_listAction.Find(pAction))
        return;
    m_listAction.AddTail(pAction);
}

void CFODirectActionMacro::AddMultiActions(CActionList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        m_listAction.AddTail(pList->GetNext(pos));
}

void CFODirectActionMacro::RemoveAllAction()
{
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        delete m_listAction.GetNext(pos);
    m_listAction.RemoveAll();
}

BOOL CFODirectActionMacro::Execute()
{
    if (m_listAction.IsEmpty())
        return FALSE;
    CFODataModel* pModel = GetModel();
    if (m_bPrepare && pModel)
        pModel->PrepareList();
    const CRect rc = GetMaxPosition();
    if (!rc.IsRectEmpty())
        m_rcDirectUpdate = rc;
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pAction->Execute();
    if (m_bPrepare && pModel)
        pModel->EndList();
    return TRUE;
}

void CFODirectActionMacro::CopySettingsTo(CFODirectActionMacro* pOther) const
{
    pOther->m_nOption1 = m_nOption1;
    pOther->m_nOption2 = m_nOption2;
    pOther->m_nOption3 = m_nOption3;
    pOther->m_nActionType = m_nActionType;
    pOther->m_bPrepare = m_bPrepare;
    pOther->m_bKeepUndoOrder = m_bKeepUndoOrder;
    pOther->m_rcDirectUpdate = m_rcDirectUpdate;
}

CFOBaseAction* CFODirectActionMacro::GetUndoAction() const
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(m_pModel);
    if (m_bKeepUndoOrder) {
        for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
            if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
                AppendInverse(pMacro, pAction->GetUndoAction());
    } else {
        for (POSITION pos = m_listAction.GetTailPosition(); pos;)
            if (CFOBaseAction* pAction = m_listAction.GetPrev(pos))
                AppendInverse(pMacro, pAction->GetUndoAction());
    }
    CopySettingsTo(pMacro);
    return pMacro;
}

CFOBaseAction* CFODirectActionMacro::GetRedoAction() const
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            AppendInverse(pMacro, pAction->GetRedoAction());
    CopySettingsTo(pMacro);
    return pMacro;
}

void CFODirectActionMacro::SetSaveUpdateRect(const CRect& rc)
{
    if (rc.Width() > 0 && rc.Height() > 0)
        m_rcDirectUpdate = rc;
}

void CFODirectActionMacro::SetActionDescription(const CString& strText)
{
    if (!strText.IsEmpty())
        m_strDescription = strText;
}

BOOL CFODirectActionMacro::NeedUpdate()
{
    if (m_bNeedUpdate)
        return TRUE;
    // Align, form size, move, moves, rotate, scale extend, scale, size,
    // size spot and spacing, known by their fixed ids.
    static const UINT kMoving[] = {8, 11, 5, 6, 28, 26, 7, 9, 18, 10};
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;) {
        CFOBaseAction* pAction = m_listAction.GetNext(pos);
        if (!pAction)
            continue;
        const UINT nID = pAction->GetID();
        for (UINT n : kMoving)
            if (n == nID) {
                m_bNeedUpdate = TRUE;
                return TRUE;
            }
    }
    return FALSE;
}
