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
    int nPointSize = 12;
    if (!GetPropIntValue(nPointSize, 1505))
        nPointSize = 12;
    CArray<FOShapeExportLine, const FOShapeExportLine&> arLines;
    const int a = FOShapeExportLayout(*this, pDC, strText, rc, nFormat, crText, bFrame, m_bClipText, arLines);
    for (int i = 0; i < arLines.GetSize(); ++i)
        dxf.drawText("Test", arLines[i].strText, CPoint(arLines[i].xc, arLines[i].yc), nPointSize,
                     360.0 - a / 10.0, 0, 0.72);
    return dxf.GetOutput();
}
