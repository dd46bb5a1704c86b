// The drawing view's own creation commands: a fontwork text placed at the
// centre of the window, a table from the insert-table dialog or from the
// table picker of a bar, and the two path tools, which arm the canvas with
// drawing type 360.
#include "canvas/CFODrawView.h"

#include <algorithm>

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "ui/dialogs/CFOTableSetDlg.h"

namespace {

// A table never grows wider than this many base cells.
const int kMaxTableCells = 20;

} // namespace

// ---- Fontwork

void CFODrawView::OnFoDrawFontwork()
{
    OnFOPHostFontwork();
}

// ---- Tables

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
    InsertHostTable(rc, nRows, nCols);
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
    InsertHostTable(rc, nRows, nCols);
    return 0;
}

// ---- Path tools

void CFODrawView::OnFoDrawPathline() { OnFOPHostPathLine(); }
void CFODrawView::OnFoDrawPathPolygon() { OnFOPHostPathPolygon(); }
void CFODrawView::OnUpdateFoDrawPathline(CCmdUI* pCmdUI) { OnFOPHostUpdatePathLine(pCmdUI); }
void CFODrawView::OnUpdateFoDrawPathPolygon(CCmdUI* pCmdUI) { OnFOPHostUpdatePathPolygon(pCmdUI); }
