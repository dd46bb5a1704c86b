// The drawing view's own creation commands: a fontwork text placed at the
// centre of the window, a table from the insert-table dialog or from the
// table picker of a bar, and the two path tools, which arm the canvas with
// drawing type 360.
#include "canvas/CFODrawView.h"

#include <algorithm>

#include "canvas/FOShapePropIds.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/area/CFOPFontworkShape.h"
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
// A table never grows wider than this many base cells.
const int kMaxTableCells = 20;

BOOL IsCreateToolDesign(CFODataModel* pModel)
{
    return pModel && pModel->GetDefaultProperty() && pModel->GetDefaultProperty()->IsDesignMode();
}

} // namespace

INT_PTR CFODrawView::DoModalFontworkDialog(CFOPFontworkDlg* pDlg)
{
    return pDlg->DoModal();
}

INT_PTR CFODrawView::DoModalTableSetDialog(CFOTableSetDlg* pDlg)
{
    return pDlg->DoModal();
}

// ---- Fontwork

void CFODrawView::OnFoDrawFontwork()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOPFontworkDlg dlg(CanvasWnd());
    dlg.m_pCanvas = this;
    if (DoModalFontworkDialog(&dlg) != IDOK)
        return;

    FOPSimpleCompositePolygon outline(16, 16);
    {
        // Glyphs the font lacks are left out; what remains is placed.
        CClientDC dc(this);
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

// ---- Tables

void CFODrawView::InsertNewTable(const CRect& rcTable, int nRows, int nCols)
{
    CFODataModel* pModel = m_pCurrentModel;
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

CSize CFODrawView::TableCellSize(double dWidthPoints, double dHeightPoints) const
{
    double dWidth = dWidthPoints;
    double dHeight = dHeightPoints;
    m_pCurrentModel->ConvertToMapLog(FUNIT_POINT, dWidth, FALSE);
    m_pCurrentModel->ConvertToMapLog(FUNIT_POINT, dHeight, TRUE);
    return CSize(CFODrawHelper::RoundValue(dWidth * 2.0), CFODrawHelper::RoundValue(dHeight));
}

void CFODrawView::OnFoDrawTableShape()
{
    if (!m_pCurrentModel)
        return;
    CFOTableSetDlg dlg(CanvasWnd());
    if (DoModalTableSetDialog(&dlg) != IDOK)
        return;
    const int nRows = dlg.m_nRows;
    const int nCols = dlg.m_nCols;

    const CSize szCell = TableCellSize(40.0, 56.0);
    CPoint ptTop(50, 50);
    FODPtoLP(&ptTop, 1);
    const long y0 = ptTop.y;
    CRect rc(50, y0, 50 + std::min(szCell.cx * nCols, kMaxTableCells * szCell.cx), y0 + (szCell.cy * nRows) / 2);
    if (y0 < 50)
        rc.OffsetRect(0, 50 - y0);
    InsertNewTable(rc, nRows, nCols);
}

void CFODrawView::OnUpdateFoDrawTableShape(CCmdUI*) {}

LRESULT CFODrawView::OnTableSelectOK(WPARAM wParam, LPARAM lParam)
{
    const int nCols = int(wParam);
    const int nRows = int(lParam);
    // The picker never posts an empty table; anything else is not one.
    if (!m_pCurrentModel || nCols < 1 || nRows < 1)
        return 0;
    const CSize szCell = TableCellSize(40.0, 40.0);
    CPoint ptTop(50, 50);
    FODPtoLP(&ptTop, 1);
    const long y0 = ptTop.y;
    const long cx = std::min(2L * szCell.cx * nCols, long(kMaxTableCells) * szCell.cx);
    const CRect rc(30, y0, 30 + cx, y0 + (szCell.cy * nRows) / 2);
    InsertNewTable(rc, nRows, nCols);
    return 0;
}

// ---- Path tools

void CFODrawView::ArmPathTool(int nState, UINT nCursorId)
{
    ResetToSelectMode();
    CurrentDrawType = kPathDrawType;
    SetCurrentDrawingCursor(gfxData.m_bCADDrawing ? kPathCadCursor : nCursorId);
    ActionState = nState;
    ClickPoints.RemoveAll();
    m_bEditSpotMode = TRUE;
}

void CFODrawView::UpdatePathTool(int nState, CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsCreateToolDesign(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(CurrentDrawType == kPathDrawType && ActionState == nState ? 1 : 0);
}

void CFODrawView::OnFoDrawPathline() { ArmPathTool(kPathLineState, kPathLineCursor); }
void CFODrawView::OnFoDrawPathPolygon() { ArmPathTool(kPathPolygonState, kPathPolygonCursor); }
void CFODrawView::OnUpdateFoDrawPathline(CCmdUI* pCmdUI) { UpdatePathTool(kPathLineState, pCmdUI); }
void CFODrawView::OnUpdateFoDrawPathPolygon(CCmdUI* pCmdUI) { UpdatePathTool(kPathPolygonState, pCmdUI); }
