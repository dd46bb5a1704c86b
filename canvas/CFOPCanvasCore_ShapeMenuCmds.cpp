// Position and size of the selection, the commands of a shape's own menu,
// automatic rerouting of the selected links and the state of the port
// properties command.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "resources/CanvasRes.h"
#include "shapes/controls/CFODropMenuEditShape.h"
#include "shapes/controls/CFOMenuButtonShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/dialogs/CFOPropPositionDlg.h"

// Named inside: the unity build joins this file with others.
namespace {
namespace shape_menu_cmds {

constexpr UINT kRerouteActionType = 4022;

CRect BoundsOf(const CFODrawShape* pShape)
{
    const FOPRect rc = pShape->GetBoundRect();
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

} // namespace shape_menu_cmds
} // namespace

INT_PTR CFOPCanvasCore::DoModalPositionDialog(CFOPropPositionDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPPosProperties()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.GetCount() == 0)
        return;
    const CRect rc = GetTotalSelectSnapRect();
    double x = rc.left, y = rc.top, w = double(rc.right) - rc.left, h = double(rc.bottom) - rc.top;
    const FieldUnit unit = pModel->GetUIUnit();
    pModel->ConvertMapLogTo(unit, x, 0);
    pModel->ConvertMapLogTo(unit, y, 1);
    pModel->ConvertMapLogTo(unit, w, 0);
    pModel->ConvertMapLogTo(unit, h, 1);

    CFOPropPositionDlg dlg(pModel, CanvasWnd());
    EndDrag(TRUE);
    double dMin = 10.0;
    pModel->ConvertMapLogTo(unit, dMin, 1);
    dlg.m_dMinSize = dMin;
    dlg.m_dXPos = x;
    dlg.m_dYPos = y;
    dlg.m_dWidth = w;
    dlg.m_dHeight = h;
    dlg.m_nAngle = 0;
    if (DoModalPositionDialog(&dlg) != IDOK)
        return;

    x = dlg.m_dXPos;
    y = dlg.m_dYPos;
    w = dlg.m_dWidth;
    h = dlg.m_dHeight;
    pModel->ConvertToMapLog(unit, x, 0);
    pModel->ConvertToMapLog(unit, y, 1);
    pModel->ConvertToMapLog(unit, w, 0);
    pModel->ConvertToMapLog(unit, h, 1);
    const int nX = CFODrawHelper::RoundValue(x), nY = CFODrawHelper::RoundValue(y);
    const CRect rcNew(nX, nY, nX + CFODrawHelper::RoundValue(w), nY + CFODrawHelper::RoundValue(h));
    // The positioning's refresh empties the selection; the rotation turns
    // the same shapes.
    CFOCanvasShapeList shapes;
    shapes.AddTail(&m_listSelectShapes);
    DoPositionShapes(&shapes, rcNew);
    if (dlg.m_nAngle != 0)
        DoRotateShapesActionEx(&shapes, dlg.m_nAngle * 10);
}

void CFOPCanvasCore::OnFOPEditMenuCommand(UINT nID)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (pModel->IsDesignMode()) {
        if (m_listSelectShapes.GetCount() != 1)
            return;
        CFODrawShape* pShape = GetCurrentSelectShape();
        if (!pShape)
            return;
        const CRect rcOld = shape_menu_cmds::BoundsOf(pShape);
        CArray<FOP_STATE, FOP_STATE> states;
        pShape->GetStateListEx(&states);
        for (INT_PTR i = 0; i < states.GetSize(); i++) {
            if (nID != FOP_COMP_STATE_FIRST_ID + UINT(i))
                continue;
            const CString strState = states[i].m_strState;
            pShape->DoSubMenuChange(int(i), strState);
            pModel->SetModifiedFlag(TRUE);
            InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcOld, shape_menu_cmds::BoundsOf(pShape)));
            return;
        }
        m_nAddiCmdId = nID;
        DoWhenClickAddi();
        return;
    }

    CFODrawShape* pFocus = GetFocusShape();
    if (!pFocus || !GetFocusControl())
        return;
    int nDone = 0;
    if (CFODropMenuEditShape* pEdit = dynamic_cast<CFODropMenuEditShape*>(pFocus))
        nDone = pEdit->DoMessage(nID, CanvasWnd());
    else if (CFOMenuButtonShape* pButton = dynamic_cast<CFOMenuButtonShape*>(pFocus))
        nDone = pButton->DoMessage(nID, CanvasWnd());
    if (!nDone && HasCanvasWindow())
        CanvasWnd()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFOPCanvasCore::OnFOPFoAutoReroute()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.GetCount() == 0)
        return;
    BegActionExt(IDS_FO_CREATE_AUTOLINK, shape_menu_cmds::kRerouteActionType, 1, 0, 0);
    if (CFODirectActionMacro* pMacro = GetOpenActionMacro())
        pMacro->SetKeepUndoOrder(TRUE);
    CRect rcUpdate(0, 0, 0, 0);
    CFOCanvasShapeList links;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_listSelectShapes.GetNext(pos));
        if (!pLink)
            continue;
        const CRect rcBefore = shape_menu_cmds::BoundsOf(pLink);
        rcUpdate = links.IsEmpty() ? rcBefore : CFODrawHelper::GetMaxRectExt(rcUpdate, rcBefore);
        CFOPLinkAutoLayoutStateAction* pState = new CFOPLinkAutoLayoutStateAction(pModel, pLink);
        pState->SetNewState(TRUE);
        AddAction(pState);
        CFOGeoAction* pGeo = new CFOGeoAction(pModel, pLink);
        pLink->RelayoutPoints();
        pLink->UpdateHardWay();
        pGeo->m_pNewGeoData = pLink->GetGeoData();
        AddAction(pGeo);
        links.AddTail(pLink);
        rcUpdate = CFODrawHelper::GetMaxRectExt(rcUpdate, shape_menu_cmds::BoundsOf(pLink));
    }
    if (!links.IsEmpty())
        InvalidateRectExtend(rcUpdate);
    EndAction();
}

void CFOPCanvasCore::OnFOPUpdateFoAutoReroute(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && m_listSelectShapes.GetAllLinks() > 0);
}

int CFOPCanvasCore::GetPortsCount()
{
    int n = 0;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        if (dynamic_cast<CFOPortShape*>(m_listSelectShapes.GetNext(pos)))
            ++n;
    }
    return n;
}

void CFOPCanvasCore::OnFOPUpdateFopPortProp(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    pCmdUI->Enable(GetPortsCount() >= 1 && m_pCurrentModel && m_pCurrentModel->IsDesignMode());
}
