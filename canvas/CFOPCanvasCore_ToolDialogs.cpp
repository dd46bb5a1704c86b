// The drawing commands that arm no tool: each asks for its values (a table's
// rows and columns, an image file, a regular polygon's corners) and adds the
// shape at once, leaving the canvas in plain selection.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "ui/dialogs/CFOMultiPolySetDlg.h"
#include "ui/dialogs/CFOTableSetDlg.h"

namespace {

const UINT kTableType = 42;
const UINT kImageType = 22;
const UINT kMetafileType = 33;
const UINT kEnhMetafileType = 35;

// A w x h rectangle about the centre of the visible client area, logical.
CRect AtViewCentre(CFOPCanvasCore& c, long w, long h)
{
    CRect rcClient;
    c.GetTrueClientRectangle(rcClient);
    CPoint ptCentre = rcClient.CenterPoint();
    c.FODPtoLP(&ptCentre, 1);
    return CRect(ptCentre.x - w / 2, ptCentre.y - h / 2, ptCentre.x - w / 2 + w, ptCentre.y - h / 2 + h);
}

} // namespace

BOOL CFOPCanvasCore::DoTableSetDialog(int& nRows, int& nCols, int& bRowHeader, int& bColHeader, int& bStart)
{
    CFOTableSetDlg dlg(CanvasWnd());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    nRows = dlg.m_nRows;
    nCols = dlg.m_nCols;
    bRowHeader = dlg.m_bRowHeader;
    bColHeader = dlg.m_bColHeader;
    bStart = dlg.m_bStart;
    return TRUE;
}

BOOL CFOPCanvasCore::DoMultiPolySetDialog(int& nSides, int& nRatio, int& bColHeader, int& bRowHeader, int& bStart)
{
    CFOMultiPolySetDlg dlg(CanvasWnd());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    nSides = dlg.m_nSides;
    nRatio = dlg.m_nRatio;
    bColHeader = dlg.m_bColHeader;
    bRowHeader = dlg.m_bRowHeader;
    bStart = dlg.m_bStart;
    return TRUE;
}

void CFOPCanvasCore::OnFOPFoDrawTabel()
{
    ResetToSelectMode();
    CFODataModel* pModel = m_pCurrentModel;
    int nRows = 3, nCols = 5, bRowHeader = 0, bColHeader = 0, bStart = 1;
    if (!pModel || !DoTableSetDialog(nRows, nCols, bRowHeader, bColHeader, bStart))
        return;
    // The model's rows come first: a 3 by 5 request makes 3 rows of 5.
    const CRect rc = AtViewCentre(*this, 400, 100);
    DoAfterAddShape(pModel->AddTabelShape(kTableType, rc, nRows, nCols, bRowHeader, bColHeader, bStart));
}

void CFOPCanvasCore::OnFOPFoDoDrawImage()
{
    ResetToSelectMode();
    CFODataModel* pModel = m_pCurrentModel;
    CString strPath;
    if (!pModel || !DoImageFileDialog(strPath))
        return;
    const int nDot = strPath.ReverseFind('.');
    const CString strExt = nDot >= 0 ? strPath.Mid(nDot + 1) : CString();
    UINT nType = kImageType;
    if (strExt.CompareNoCase("wmf") == 0)
        nType = kMetafileType;
    else if (strExt.CompareNoCase("emf") == 0)
        nType = kEnhMetafileType;
    CRect rc = AtViewCentre(*this, 200, 200);
    DoAfterAddShape(pModel->AddShapeByType(nType, rc, strPath));
}

void CFOPCanvasCore::OnFOPFoDrawUprightCircle()
{
    ResetToSelectMode();
    CFODataModel* pModel = m_pCurrentModel;
    int nSides = 5, nRatio = 50, bColHeader = 0, bRowHeader = 0, bStart = 1;
    if (!pModel || !DoMultiPolySetDialog(nSides, nRatio, bColHeader, bRowHeader, bStart))
        return;
    FOPRect rc(200, 200, 400, 400);
    FOPSimplePolygon poly(16, 16);
    poly.RegularPolygon(rc, nSides, bStart, nRatio * 0.01, 0.0, 0.0);
    CFOPNewPathShape* pShape = new CFOPNewPathShape;
    pShape->AddRef();
    pShape->Create(poly);
    const UINT nType = pShape->GetType();
    pShape->SetObjectCaption(pModel->GetUniqueCaption(nType));
    pShape->SetObjectName(pModel->GetUniqueName(nType));
    pShape->SetModel(pModel);
    pModel->DoInitCreateShape(pShape);
    pModel->InsertShape(pShape);
    pShape->Release();
}
