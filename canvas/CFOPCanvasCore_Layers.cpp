// The layer commands: adding, renaming, moving and removing layers,
// putting shapes on a layer and the two layer dialogs. Each change is an
// undo step of the model's history; a shape on a layer mirrors the
// layer's visible, lock and print state in its own properties.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPContainer.h"
#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOLayerActions.h"
#include "model/FOPropActions.h"
#include "model/FOSizeActions.h"
#include "resources/CanvasLayersRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/dialogs/CFOLayerChooseDlg.h"
#include "ui/dialogs/CFOPLayerDlg.h"

namespace {

constexpr int kLyPropLayerId = 1718;
constexpr int kLyPropVisible = 1309;
constexpr int kLyPropLock = 1310;
constexpr int kLyPropPrintProtect = 1304;

// Runs a single action through the history; a refused one is destroyed.
void LyRun(CFODataModel* pModel, CFOBaseAction* pAction)
{
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

CFODirectActionMacro* LyNewMacro(CFODataModel* pModel, UINT nDescId)
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    CString strText;
    if (strText.LoadString(nDescId))
        pMacro->SetActionDescription(strText);
    return pMacro;
}

// The refresh after the macro renews the view rectangle and empties the
// selection.
void LyRunMacro(CFODataModel* pModel, CFODirectActionMacro* pMacro)
{
    pMacro->m_nOption1 = 1;
    pMacro->m_nOption2 = 1;
    LyRun(pModel, pMacro);
}

} // namespace

CString CFOPCanvasCore::DoAddNewLayer(const CString& strName)
{
    CFODataModel* pModel = m_pCurrentModel;
    CString strUse = strName;
    if (!pModel)
        return strUse;
    if (strUse.IsEmpty() || pModel->GetLayer(strUse))
        strUse = pModel->GetUniqueLayerName();
    CFOPLayer layer;
    layer.SetID(pModel->GetUniqueLayerID());
    layer.SetObjectName(strUse);
    LyRun(pModel, new CFOPAddLayerAction(pModel, layer));
    return strUse;
}

void CFOPCanvasCore::DoRenameLayer(const UINT& nLayerId, const CString& strName)
{
    if (CFODataModel* pModel = m_pCurrentModel)
        LyRun(pModel, new CFOPRenameLayerAction(pModel, nLayerId, strName));
}

void CFOPCanvasCore::DoMoveLayer(const UINT& nLayerId, const UINT& nNewPos)
{
    if (CFODataModel* pModel = m_pCurrentModel)
        LyRun(pModel, new CFOPMoveLayerAction(pModel, nLayerId, int(nNewPos)));
}

void CFOPCanvasCore::UpdateOneLayer(const UINT& nLayerId)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pModel->FindLayer(nLayerId))
        return;
    CFOCanvasShapeList list;
    pModel->FindShapesWithLayerID(&list, nLayerId);
    if (!list.IsEmpty())
        UpdateVisibleShapes(&list, CPoint(0, 0));
}

void CFOPCanvasCore::ChangeShapesLayer(CFOCanvasShapeList* pList, const CString& strName)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOPLayer* pLayer = pModel ? pModel->GetLayer(strName) : nullptr;
    if (!pLayer || !pList || pList->IsEmpty())
        return;
    CFODirectActionMacro* pMacro = LyNewMacro(pModel, IDS_FO_CHANGE_SHAPES_LAYER);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pShape = pList->GetNext(pos);
        if (!pShape)
            continue;
        CFOShapeIntAction* pAction = new CFOShapeIntAction(pModel, pShape);
        pAction->ChangePropValue(kLyPropLayerId, int(pLayer->GetID()));
        pMacro->AddAction(pAction);
    }
    CFOMultiShapePropAction* pProps = pModel->GetShapesPropAction();
    pProps->AddShapesBool(*pList, pLayer->IsVisible(), kLyPropVisible);
    pProps->AddShapesBool(*pList, pLayer->IsLock(), kLyPropLock);
    pProps->AddShapesBool(*pList, pLayer->IsPrintProtect(), kLyPropPrintProtect);
    pMacro->AddMacroAction(pProps);
    LyRunMacro(pModel, pMacro);
}

void CFOPCanvasCore::DoBreakLinksOfLeavingShape(CFODrawShape* pShape)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pShape)
        return;
    // bStart: the link's start end leaves pPort, else its end.
    auto breakEnd = [&](CFOLinkShape* pLink, CFOPortShape* pPort, BOOL bStart) {
        CFOBreakLinkAction* pAction = new CFOBreakLinkAction(pModel, pLink, bStart);
        pAction->SetOldPort(pPort);
        pAction->SetNewPort(nullptr);
        pAction->m_pOldThirdPort = pLink->GetThirdPort();
        pAction->m_pNewThirdPort = nullptr;
        pAction->m_pOldLayOnLink = pLink->GetThirdLink();
        pAction->m_pNewLayOnLink = nullptr;
        if (bStart) {
            if (CFOPortShape* pFrom = pLink->GetFromPort())
                pFrom->GetAllFromLayOnLinks(pLink, &pAction->m_listLinks, pLink->GetToPort());
        } else if (CFOPortShape* pTo = pLink->GetToPort()) {
            pTo->GetAllToLayOnLinks(pLink, &pAction->m_listLinks, pLink->GetFromPort());
        }
        AddAction(pAction);
    };
    if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape)) {
        CFOShapeList ports;
        pPorts->GetAllPorts(ports);
        for (POSITION pp = ports.GetHeadPosition(); pp;) {
            CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(ports.GetNext(pp));
            if (!pPort)
                continue;
            // A copy: without an open macro each break runs at once and
            // changes the port's list.
            CFOCanvasShapeList links;
            links.AddTail(pPort->GetLinksList());
            for (POSITION pl = links.GetHeadPosition(); pl;) {
                CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetNext(pl));
                if (!pLink || pLink->IsStartLinkLocked() || pLink->IsEndLinkLocked())
                    continue;
                breakEnd(pLink, pPort, pLink->ToPort() != pPort);
            }
        }
    } else if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape)) {
        if (CFOPortShape* pFrom = pLink->FromPort())
            breakEnd(pLink, pFrom, TRUE);
        if (CFOPortShape* pTo = pLink->ToPort())
            breakEnd(pLink, pTo, FALSE);
    }
}

void CFOPCanvasCore::DoRemoveLayer(const CString& strName)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOPLayer* pLayer = pModel ? pModel->GetLayer(strName) : nullptr;
    if (!pLayer)
        return;
    const CFOPLayer layer(*pLayer);
    CFODirectActionMacro* pMacro = LyNewMacro(pModel, IDS_FO_REMOVE_LAYER);

    CFOCanvasShapeList shapes, listInner, listTop;
    pModel->FindShapesWithLayerID(&shapes, layer.GetID());
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = shapes.GetNext(pos);
        if (!pShape || pShape->IsDeleteProtect())
            continue;
        if (pShape->GetMainShape())
            listInner.AddTail(pShape);
        else
            listTop.AddTail(pShape);
        DoBreakLinksOfLeavingShape(pShape);
    }
    for (POSITION pos = listInner.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = listInner.GetNext(pos);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape())) {
            CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, pShape);
            pRemove->SetCompShape(pComp);
            pMacro->AddAction(pRemove);
        }
    }
    if (!listTop.IsEmpty())
        pMacro->AddAction(new CFORemoveCompsAction(pModel, listTop));
    pMacro->AddAction(new CFOPRemoveLayerAction(pModel, layer));
    LyRunMacro(pModel, pMacro);
    ClearSelection();
}

// ---- The layer dialogs

INT_PTR CFOPCanvasCore::DoModalLayerChooseDialog(CFOLayerChooseDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

INT_PTR CFOPCanvasCore::DoModalLayerDialog(CFOPLayerDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPFoLayerProp()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.IsEmpty())
        return;
    CFOCanvasShapeList listShapes;
    listShapes.AddTail(&m_listSelectShapes);
    CString strCurrent;
    if (CFODrawShape* pProp = GetCorrectSelectPropShape())
        if (CFOPLayer* pLayer = pModel->FindLayer(pProp->GetLayer()))
            strCurrent = pLayer->GetObjectName();

    CFOLayerChooseDlg dlg(pModel, this, CanvasWnd());
    dlg.m_strChosenLayer = strCurrent;
    dlg.m_strStartLayer = strCurrent;
    if (DoModalLayerChooseDialog(&dlg) == IDOK) {
        EndDrag(TRUE);
        const CString strChosen = dlg.m_strChosenLayer;
        if (strChosen != strCurrent) {
            if (!strChosen.IsEmpty()) {
                ChangeShapesLayer(&m_listSelectShapes, strChosen);
                pModel->ActiveLayer(strChosen);
            } else {
                CFODirectActionMacro* pMacro = LyNewMacro(pModel, IDS_FO_LAYER_PROPERTIES);
                for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
                    if (CFODrawShape* pShape = m_listSelectShapes.GetNext(pos))
                        pMacro->AddAction(new CFOPChangeLayerAction(pModel, pShape, 0));
                LyRunMacro(pModel, pMacro);
                pModel->ActiveLayer(CString());
            }
        }
    }
    UpdateShapes(&listShapes, CPoint(0, 0));
}

void CFOPCanvasCore::OnFOPFoLayerSetting()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    FOPContainer snapshot(1024, 16, 16);
    pModel->GetCopyingLayers(&snapshot);

    EndDrag(TRUE);
    CFOPLayerDlg dlg(pModel, this, CanvasWnd());
    if (DoModalLayerDialog(&dlg) == IDOK) {
        CFODirectActionMacro* pMacro = LyNewMacro(pModel, IDS_FO_LAYER_PROPERTIES);
        for (long i = 0; i < snapshot.Count(); i++) {
            const CFOPLayer* pOld = static_cast<CFOPLayer*>(snapshot.GetAt(i));
            CFOPLayer* pLive = pOld ? pModel->FindLayer(pOld->GetID()) : nullptr;
            if (!pLive)
                continue;
            CFOCanvasShapeList shapes;
            pModel->FindShapesWithLayerID(&shapes, pLive->GetID());
            if (shapes.IsEmpty())
                continue;
            CFOMultiShapePropAction* pProps = pModel->GetShapesPropAction();
            BOOL bChanged = FALSE;
            if (!pOld->IsVisible() != !pLive->IsVisible()) {
                pProps->AddShapesBool(shapes, pLive->IsVisible(), kLyPropVisible);
                bChanged = TRUE;
            }
            if (!pOld->IsLock() != !pLive->IsLock()) {
                pProps->AddShapesBool(shapes, pLive->IsLock(), kLyPropLock);
                bChanged = TRUE;
            }
            if (!pOld->IsPrintProtect() != !pLive->IsPrintProtect()) {
                pProps->AddShapesBool(shapes, pLive->IsPrintProtect(), kLyPropPrintProtect);
                bChanged = TRUE;
            }
            if (bChanged)
                pMacro->AddMacroAction(pProps);
            else
                delete pProps;
        }
        if (pMacro->GetActionCount() > 0)
            LyRunMacro(pModel, pMacro);
        else
            delete pMacro;
    }
    for (long i = 0; i < snapshot.Count(); i++)
        delete static_cast<CFOPLayer*>(snapshot.GetAt(i));
    snapshot.Clear();
}
