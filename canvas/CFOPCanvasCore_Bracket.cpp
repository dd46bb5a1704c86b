// The command macro of the canvas: every editing command collects its
// actions between one opening call and one EndAction, and the outermost
// EndAction hands the whole macro to the model's history as one undo step.
// Nested commands join the outer macro; only the outermost opening call
// chooses the text, the action type and the flags.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"

namespace {

// Runs an action outside any macro as a step of its own; what the history
// refuses is deleted, so the caller never keeps it.
void DoAlone(CFODataModel* pModel, CFOBaseAction* pAction)
{
    if (!pAction)
        return;
    if (!pModel || !pModel->Do(pAction, TRUE))
        delete pAction;
}

// Opens or nests; TRUE when this call opened the macro (level 1), the
// only call whose settings count.
BOOL OpenMacro(CFODirectActionMacro*& pOpen, WORD& wLevel, CFODataModel* pModel)
{
    if (!pOpen) {
        pOpen = new CFODirectActionMacro(pModel);
        wLevel = 1;
        return TRUE;
    }
    ++wLevel;
    return FALSE;
}

void SetFlags(CFODirectActionMacro* pMacro, const UINT& nType, const int& bViewRect, const int& bDeselect,
              const int& bPrepare)
{
    pMacro->m_nOption1 = bViewRect;
    pMacro->m_nOption2 = bDeselect;
    pMacro->SetActionType(nType);
    if (bPrepare)
        pMacro->EnablePrepare();
}

} // namespace

void CFOPCanvasCore::BegAction(const UINT& nType, const int& bViewRect, const int& bDeselect, const int& bPrepare)
{
    if (OpenMacro(m_pCurActionMacro, m_wUndoBreakLevel, m_pCurrentModel))
        SetFlags(m_pCurActionMacro, nType, bViewRect, bDeselect, bPrepare);
}

void CFOPCanvasCore::BegAction(const CString& strText, const UINT& nType, const int& bViewRect,
                               const int& bDeselect, const int& bPrepare)
{
    if (!OpenMacro(m_pCurActionMacro, m_wUndoBreakLevel, m_pCurrentModel))
        return;
    m_pCurActionMacro->SetActionDescription(strText);
    SetFlags(m_pCurActionMacro, nType, bViewRect, bDeselect, bPrepare);
}

void CFOPCanvasCore::BegActionExt(const UINT& nDescId, const UINT& nType, const int& nOption1, const int& nOption2,
                                  const int& nOption3)
{
    if (!OpenMacro(m_pCurActionMacro, m_wUndoBreakLevel, m_pCurrentModel))
        return;
    CString str;
    if (str.LoadString(nDescId))
        m_pCurActionMacro->SetActionDescription(str);
    SetFlags(m_pCurActionMacro, nType, nOption1, nOption2, nOption3);
}

void CFOPCanvasCore::BegActionExt(CFODirectActionMacro* pMacro)
{
    if (m_pCurActionMacro) {
        // Nested: the outer macro collects the command's actions.
        delete pMacro;
        ++m_wUndoBreakLevel;
        return;
    }
    // A null macro still opens a bracket, so the EndAction owed for this
    // call stays balanced.
    m_pCurActionMacro = pMacro ? pMacro : new CFODirectActionMacro(m_pCurrentModel);
    m_wUndoBreakLevel = 1;
}

void CFOPCanvasCore::SetUndoComment(const UINT& nDescId)
{
    if (!m_pCurActionMacro || m_wUndoBreakLevel != 1)
        return;
    CString str;
    if (str.LoadString(nDescId))
        m_pCurActionMacro->SetActionDescription(str);
}

void CFOPCanvasCore::SetUndoComment(const CString& strText)
{
    if (m_pCurActionMacro && m_wUndoBreakLevel == 1)
        m_pCurActionMacro->SetActionDescription(strText);
}

void CFOPCanvasCore::AddAction(CFOAction* pAction)
{
    if (!pAction)
        return;
    if (m_pCurActionMacro)
        m_pCurActionMacro->AddAction(pAction);
    else
        DoAlone(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::AddMacroAction(CFOActionMacro* pAction)
{
    if (!pAction)
        return;
    if (m_pCurActionMacro)
        m_pCurActionMacro->AddMacroAction(pAction);
    else
        DoAlone(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::AddMultiActions(CList<CFOBaseAction*, CFOBaseAction*>* pList)
{
    if (!pList)
        return;
    if (m_pCurActionMacro) {
        m_pCurActionMacro->AddMultiActions(pList);
        return;
    }
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        DoAlone(m_pCurrentModel, pList->GetNext(pos));
}

void CFOPCanvasCore::EndAction()
{
    // A stray EndAction changes nothing.
    if (!m_pCurActionMacro)
        return;
    if (m_wUndoBreakLevel > 0)
        --m_wUndoBreakLevel;
    if (m_wUndoBreakLevel > 0)
        return;
    // Detached first: the refresh that the history's notification runs may
    // open brackets of its own.
    CFODirectActionMacro* pMacro = m_pCurActionMacro;
    m_pCurActionMacro = nullptr;
    if (pMacro->GetActionCount() == 0) {
        delete pMacro;
        return;
    }
    DoAlone(m_pCurrentModel, pMacro);
}
