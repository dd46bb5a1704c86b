// Deleting shapes as one undoable "Remove Shape" step, with the link ends
// that must come loose, the Delete command, and inserting one shape.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOSizeActions.h"
#include "resources/CanvasRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

void DiAddBreak(CFODirectActionMacro* pMacro, CFODataModel* pModel, CFOLinkShape* pLink, CFOPortShape* pPort,
                BOOL bFromEnd)
{
    CFOBreakLinkAction* pBreak = new CFOBreakLinkAction(pModel, pLink, bFromEnd);
    pBreak->SetOldPort(pPort);
    pBreak->SetNewPort(nullptr);
    pMacro->AddAction(pBreak);
}

// The owner of a lone selected port when that owner lists it.
CFODrawPortsShape* DiPortOwner(CFOPortShape* pPort)
{
    CFODrawPortsShape* pOwner = pPort ? dynamic_cast<CFODrawPortsShape*>(pPort->GetParentComp()) : nullptr;
    if (!pOwner)
        return nullptr;
    CFOShapeList ports;
    pOwner->GetAllPorts(ports);
    return ports.Find(pPort) ? pOwner : nullptr;
}

} // namespace

CFORemoveCompsAction* CFOPCanvasCore::DoDeleteAction(CFOCanvasShapeList* pList)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pList || pList->IsEmpty() || !pModel)
        return nullptr;

    // The deletion set: the listed shapes, each once, with the turn-corner
    // links of a shape with ports and, for a link ending on it, the links
    // laid on that link at its start port. Other links that merely touch a
    // deleted shape stay, with a free end.
    CFOCanvasShapeList listAll;
    auto take = [&](CFODrawShape* p) {
        if (p && !listAll.Find(p))
            listAll.AddTail(p);
    };
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        take(p);
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p);
        if (!pPorts)
            continue;
        CFOShapeList links;
        pPorts->GetAllLinks(&links);
        for (POSITION pl = links.GetHeadPosition(); pl;) {
            CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetNext(pl));
            if (!pLink)
                continue;
            if (dynamic_cast<CFOTurnCornerLinkShape*>(pLink))
                take(pLink);
            CFOPortShape* pFrom = pLink->GetFromPort();
            if (pLink->GetEndShape() != p || !pFrom)
                continue;
            CFOTypedShapeObList<CFODrawShape*>* pAtStart = pFrom->GetLinksList();
            for (POSITION pa = pAtStart->GetHeadPosition(); pa;) {
                CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(pAtStart->GetNext(pa));
                if (pOn && pOn->GetThirdLink() == pLink)
                    take(pOn);
            }
        }
    }

    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    CString strDesc;
    strDesc.LoadString(IDS_FO_REMOVE_SHAPE);
    pMacro->SetActionDescription(strDesc);
    CFOCanvasShapeList listTop, listComp;
    BOOL bTaken = FALSE;
    for (POSITION pos = listAll.GetHeadPosition(); pos;) {
        CFODrawShape* s = listAll.GetNext(pos);
        if (s->IsDeleteProtect())
            continue;
        (s->GetMainShape() ? listComp : listTop).AddTail(s);
        bTaken = TRUE;
        if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(s)) {
            CFOShapeList ports;
            pPorts->GetAllPorts(ports);
            for (POSITION pp = ports.GetHeadPosition(); pp;) {
                CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(ports.GetNext(pp));
                if (!pPort)
                    continue;
                CFOTypedShapeObList<CFODrawShape*>* pLinks = pPort->GetLinksList();
                for (POSITION pl = pLinks->GetHeadPosition(); pl;) {
                    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pLinks->GetNext(pl));
                    if (!pLink || pLink->IsStartLinkLocked() || pLink->IsEndLinkLocked())
                        continue;
                    DiAddBreak(pMacro, pModel, pLink, pPort, pLink->GetToPort() != pPort);
                }
            }
        }
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(s)) {
            if (CFOPortShape* pFrom = pLink->GetFromPort())
                DiAddBreak(pMacro, pModel, pLink, pFrom, TRUE);
            if (CFOPortShape* pTo = pLink->GetToPort())
                DiAddBreak(pMacro, pModel, pLink, pTo, FALSE);
        }
    }
    for (POSITION pos = listComp.GetHeadPosition(); pos;) {
        CFODrawShape* s = listComp.GetNext(pos);
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(s->GetMainShape());
        if (!pComp)
            continue;
        // A composite never loses its last part.
        if (pComp->GetCompCount() <= 1) {
            AfxMessageBox(IDS_FO_LAST_COMP, MB_OK | MB_ICONINFORMATION);
            continue;
        }
        CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, s);
        pRemove->SetCompShape(pComp);
        pMacro->AddAction(pRemove);
    }
    if (!listTop.IsEmpty())
        pMacro->AddAction(new CFORemoveCompsAction(pModel, listTop));

    if (!bTaken) {
        delete pMacro;
        return nullptr;
    }
    if (!pModel->Do(pMacro, TRUE))
        delete pMacro;
    ClearSelection();
    return nullptr;
}

CFOAddCompAction* CFOPCanvasCore::DoInsertAction(CFODrawShape* pShape)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pShape || !pModel)
        return nullptr;
    pShape->OffsetAllPoints(20, 20);
    if (pModel->IsEnableUniqueName()) {
        pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
        if (dynamic_cast<CFOCompositeShape*>(pShape))
            DoGenNameOfGroup(pShape);
    }
    CFOAddCompAction* pAction = new CFOAddCompAction(pModel, pShape);
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

void CFOPCanvasCore::OnFOPEditClear()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    // An open in-place control or text editor takes the command first; in
    // run mode nothing else does.
    if (!pModel->IsDesignMode()) {
        if (!FocusControlCommand(WM_CLEAR))
            TextEditorCommand(WM_CLEAR);
        return;
    }
    if (TextEditorCommand(WM_CLEAR) || FocusControlCommand(WM_CLEAR))
        return;

    if (m_listSelectShapes.GetCount() == 1) {
        CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(m_listSelectShapes.GetHead());
        if (CFODrawPortsShape* pOwner = DiPortOwner(pPort)) {
            if (pPort->GetLinkCount() > 0) {
                AfxMessageBox(IDS_FO_PORT_LINKED, MB_OK | MB_ICONINFORMATION);
            } else {
                CFORemovePortAction* pAction = new CFORemovePortAction(pModel, pPort);
                pAction->SetCompShape(pOwner);
                if (!pModel->Do(pAction, TRUE))
                    delete pAction;
            }
            ClearSelection();
            return;
        }
    }
    // Selected cells of a lone table are emptied, the table stays.
    if (ClearSelectedTableCells(FALSE))
        return;
    if (m_pCurHelpLine) {
        pModel->RemoveHelpLine(m_pCurHelpLine);
        m_pCurHelpLine = nullptr;
        FOPInvalidate(0, 0, FALSE);
        return;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->DoWaitCursor(1);
    DeleteSelectShapes();
    if (pApp)
        pApp->DoWaitCursor(-1);
}

void CFOPCanvasCore::OnFOPUpdateEditClear(CCmdUI* pCmdUI)
{
    if (!pCmdUI || m_pCurHelpLine)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pModel->IsDesignMode()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(!m_listSelectShapes.IsEmpty() && !m_listSelectShapes.IsAllCannotDeleted());
}
