// The creation tools and switches that the canvas hosts carry as their own
// commands: fontwork text, tables from the insert-table dialog, automatic
// links, the snap and free-form switches, find, the path tools and the
// switch between the document and its background.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>

#include "canvas/CFOPRulerBar.h"
#include "canvas/FOShapePropIds.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/area/CFOPFontworkShape.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFOFontworkExtProp.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOTableSetDlg.h"

namespace {

const int kPathDrawType = 360;
const int kPathLineState = 94;
const int kPathPolygonState = 97;
const UINT kPathCadCursor = 29442;
const UINT kPathLineCursor = 28346;
const UINT kPathPolygonCursor = 28342;

BOOL IsEditingBack(CFODataModel* pModel)
{
    CFOBackShape* pBack = pModel ? pModel->GetBackDrawComp() : nullptr;
    return pBack && pBack->IsEditing();
}

} // namespace

BOOL CFOPCanvasCore::IsHostDesignMode()
{
    CFODataModel* pModel = GetCurrentModel();
    return pModel && pModel->GetDefaultProperty() && pModel->GetDefaultProperty()->IsDesignMode();
}

void CFOPCanvasCore::CreateHostRulers()
{
    if (!m_bWithRulers)
        return;
    const FieldUnit nUnit = static_cast<FieldUnit>(gfxData.m_nRulerType);
    CFOPRulerBar* pHorz = CreateHorzRuler(nUnit);
    delete m_pHorzRuler;
    m_pHorzRuler = pHorz;
    CFOPRulerBar* pVert = CreateVertRuler(nUnit);
    delete m_pVertRuler;
    m_pVertRuler = pVert;
}

INT_PTR CFOPCanvasCore::DoModalFontworkDialog(CFOPFontworkDlg* pDlg)
{
    return pDlg->DoModal();
}

INT_PTR CFOPCanvasCore::DoModalTableSetDialog(CFOTableSetDlg* pDlg)
{
    return pDlg->DoModal();
}

// ---- Fontwork

void CFOPCanvasCore::OnFOPHostFontwork()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    CFOPFontworkDlg dlg(CanvasWnd());
    dlg.m_pCanvas = this;
    if (DoModalFontworkDialog(&dlg) != IDOK)
        return;

    FOPSimpleCompositePolygon outline(16, 16);
    {
        // Glyphs the font lacks are left out; what remains is placed.
        CClientDC dc(CanvasWnd());
        CFODrawHelper::GetOutline(&dc, dlg.m_strLabel, outline, dlg.m_nFontSize, dlg.m_strFaceName, dlg.m_bBold,
                                  dlg.m_bItalic);
    }
    const FOPRect rcBound = outline.GetBoundRect();
    CFOPFontworkShape* pShape = new CFOPFontworkShape;
    pShape->AddRef();
    // A text without outline (empty, or blanks only) makes no shape.
    if (!pShape->Create(outline)) {
        pShape->Release();
        return;
    }

    CRect rcClient(0, 0, 0, 0);
    if (CWnd* pWnd = CanvasWnd(); pWnd && pWnd->GetSafeHwnd())
        pWnd->GetClientRect(&rcClient);
    CPoint ptCentre((rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2);
    FODPtoLP(&ptCentre, 1);
    const CPoint ptAt(ptCentre.x + int(double(rcBound.right - rcBound.left) * -0.5), ptCentre.y);
    PastePoint = ptAt;
    pShape->OffsetAllPoints(ptAt);

    pModel->DoInitCreateShape(pShape);
    pModel->InsertShape(pShape);

    if (CFOFontworkExtProp* pProp = pShape->GetFontworkProperty()) {
        CFOFontworkExtProp* pCopy = new CFOFontworkExtProp(*pProp);
        pCopy->SetLabel(dlg.m_strLabel);
        pCopy->SetFaceName(dlg.m_strFaceName);
        pCopy->SetFontSize(dlg.m_nFontSize);
        pCopy->SetBold(dlg.m_bBold);
        pCopy->SetItalic(dlg.m_bItalic);
        pShape->ChangeProperty(pCopy);
    }
    pShape->Release();
}

void CFOPCanvasCore::OnFOPHostUpdateFontwork(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(IsHostDesignMode());
}

// ---- Tables

void CFOPCanvasCore::InsertHostTable(const CRect& rcTable, int nRows, int nCols)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    FOXNewTableShape* pTable = new FOXNewTableShape;
    pTable->AddRef();
    CRect rc = rcTable;
    pTable->Create(rc, nRows, nCols, "Table");
    pTable->SetObjectCaption(pModel->GetUniqueCaption(pTable->GetType()));
    pTable->SetObjectName(pModel->GetUniqueName(pTable->GetType()));
    pTable->ReleaseTrackPenObject();
    pTable->PutPropIntValue(fopid::P_ID_LINE_WIDTH, 1);
    pModel->DoInitCreateShape(pTable);
    pModel->InsertShape(pTable);
    if (pTable->DoAutoTextEdit()) {
        FinishAllBox(0, CPoint(0, 0));
        HoldShape(m_pEditShape, pTable);
        ClearSelectionHandles();
        const CRect rcBefore = pTable->GetBoundRect();
        const int bStarted = pTable->DoStartShowEdit(this, CPoint(0, 0));
        const CRect rcAfter = pTable->GetBoundRect();
        if (bStarted)
            InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
    }
    pTable->Release();
}

CSize CFOPCanvasCore::GetHostTableCell()
{
    double dWidth = 40.0, dHeight = 50.0;
    CFODataModel* pModel = GetCurrentModel();
    if (pModel && GetCurMapMode() != MM_ANISOTROPIC) {
        pModel->ConvertToMapLog(FUNIT_POINT, dWidth, FALSE);
        pModel->ConvertToMapLog(FUNIT_POINT, dHeight, TRUE);
    }
    return CSize(CFODrawHelper::RoundValue(dWidth), CFODrawHelper::RoundValue(dHeight));
}

CRect CFOPCanvasCore::GetHostTableRect(int nCols, int nRows)
{
    // The extended view's rule: at x 30, never wider than 20 base cells,
    // and below y 50.
    const CSize cell = GetHostTableCell();
    CPoint ptTop(50, 50);
    FODPtoLP(&ptTop, 1);
    const long y0 = ptTop.y;
    CRect rc(30, y0, 30 + std::min(2L * cell.cx * nCols, 20L * cell.cx), y0 + (cell.cy * nRows) / 2);
    if (y0 < 50)
        rc.OffsetRect(20, 50 - y0);
    return rc;
}

void CFOPCanvasCore::OnFOPHostTable()
{
    if (!GetCurrentModel())
        return;
    CFOTableSetDlg dlg(CanvasWnd());
    if (DoModalTableSetDialog(&dlg) != IDOK)
        return;
    // The dialog's spin ranges; a caller's values outside them make no table.
    const int nRows = dlg.m_nRows, nCols = dlg.m_nCols;
    if (nRows < 1 || nCols < 1)
        return;
    InsertHostTable(GetHostTableRect(nCols, nRows), nRows, nCols);
}

// ---- Automatic links

void CFOPCanvasCore::OnFOPHostMakeLink()
{
    DoConnectShapesMainChild();
}

void CFOPCanvasCore::OnFOPHostUpdateMakeLink(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(IsAllowCenterLink() ? TRUE : FALSE);
}

// ---- Switches

void CFOPCanvasCore::OnFOPHostGlueAidLine()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EnableSnapAidLine(pModel->IsEnableSnapAidLine() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPHostUpdateGlueAidLine(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsHostDesignMode())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->SetCheck(GetCurrentModel()->IsEnableSnapAidLine() ? 1 : 0);
}

void CFOPCanvasCore::OnFOPHostGlueNewSnapLine()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EnableSnapDynGrid(pModel->IsEnableSnapDynGrid() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPHostUpdateGlueNewSnapLine(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsHostDesignMode())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->SetCheck(GetCurrentModel()->IsEnableSnapDynGrid() ? 1 : 0);
}

void CFOPCanvasCore::OnFOPHostFreeform()
{
    EnableFreeFormDrawing(IsFreeFormDrawing() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPHostUpdateFreeform(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsHostDesignMode())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->SetCheck(IsFreeFormDrawing() ? 1 : 0);
}

// ---- Find

void CFOPCanvasCore::OnFOPHostFind()
{
    const int nFocus = GetFocusIndex();
    if (nFocus >= 0)
        FindPosition = nFocus;
    DoFindReplace(TRUE);
}

void CFOPCanvasCore::OnFOPHostFindReplace()
{
    const int nFocus = GetFocusIndex();
    if (nFocus >= 0)
        FindPosition = nFocus;
    DoFindReplace(FALSE);
}

// ---- Path tools

void CFOPCanvasCore::ArmHostPathTool(int nState, UINT nCursorId)
{
    ResetToSelectMode();
    CurrentDrawType = kPathDrawType;
    SetCurrentDrawingCursor(gfxData.m_bCADDrawing ? kPathCadCursor : nCursorId);
    ActionState = nState;
    ClickPoints.RemoveAll();
    m_bEditSpotMode = TRUE;
}

void CFOPCanvasCore::OnFOPHostPathLine()
{
    ArmHostPathTool(kPathLineState, kPathLineCursor);
}

void CFOPCanvasCore::OnFOPHostPathPolygon()
{
    ArmHostPathTool(kPathPolygonState, kPathPolygonCursor);
}

void CFOPCanvasCore::OnFOPHostUpdatePathLine(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsHostDesignMode())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->SetCheck(CurrentDrawType == kPathDrawType && ActionState == kPathLineState ? 1 : 0);
}

void CFOPCanvasCore::OnFOPHostUpdatePathPolygon(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsHostDesignMode())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->SetCheck(CurrentDrawType == kPathDrawType && ActionState == kPathPolygonState ? 1 : 0);
}

// ---- Background editing

void CFOPCanvasCore::OnFOPHostNormalView()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EndEditingBack(TRUE);
}

void CFOPCanvasCore::OnFOPHostEditBack()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EnterEditingBack();
}

void CFOPCanvasCore::OnFOPHostUpdateNormalView(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(IsEditingBack(GetCurrentModel()) ? 0 : 1);
}

void CFOPCanvasCore::OnFOPHostUpdateEditBack(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(IsEditingBack(GetCurrentModel()) ? 1 : 0);
}
