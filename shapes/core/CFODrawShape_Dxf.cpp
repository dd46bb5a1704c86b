// The shape's text as DXF TEXT entities, one per laid-out line, placed as
// the SVG text writer places its elements.
#include "shapes/core/CFODrawShape.h"

#include "formats/FOPCreatedxf.h"
#include "framework/CDC.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShapeTextFrame.h"

CString CFODrawShape::DXFGenDrawText(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText,
                                     BOOL bFrame, BOOL bDraw, const CString&)
{
    if (!pDC || strText.IsEmpty() || !gfxShapeData.m_bDrawText || !bDraw)
        return CString();
    FOPCreatedxf dxf;
    // The stored point size; 12 for a shape that holds none.
    FO_VALUE v;
    const int nPointSize = GetPropValueExt(v, 1505) ? v.m_nValue : 12;
    CArray<FOShapeExportLine, const FOShapeExportLine&> arLines;
    const int a = FOShapeExportLayout(*this, pDC, strText, rc, nFormat, crText, bFrame, m_bClipText, arLines);
    for (int i = 0; i < arLines.GetSize(); ++i)
        dxf.drawText("Test", arLines[i].strText, CPoint(arLines[i].xc, arLines[i].yc), nPointSize,
                     360.0 - a / 10.0, 0, 0.72);
    return dxf.GetOutput();
}
