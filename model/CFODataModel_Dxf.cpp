// The whole drawing as DXF text: the page frame, the outlines of the shapes
// as LINE entities (back to front) and the text entities of their labels.
#include "model/CFODataModel.h"

#include "formats/FOPCreatedxf.h"
#include "framework/CDC.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FO_VALUE.h"

namespace {

const int kFontColorProp = 1507;

// A size of 40 or less leaves no area to map: the extents stay unscaled.
double DxfScale(double dExtent, int nSize)
{
    const int n = nSize - 40;
    return n > 0 ? dExtent / n : 1.0;
}

} // namespace

CString CFODataModel::generateDxf(int nWidth, int nHeight, CString& strName)
{
    FOPCreatedxf dxf;
    dxf.m_dScaleX = DxfScale(dxf.m_dPageWidth, nWidth);
    dxf.m_dScaleY = DxfScale(dxf.m_dPageHeight, nHeight);
    dxf.dxfBegin(strName);

    const CSize szCanvas = GetCanvasSize();
    int nColor = 0;
    dxf.drawRectangle(strName, FOPRect(20, 20, szCanvas.cx, szCanvas.cy), nColor);

    CDC* pDC = new CDC;
    pDC->CreateCompatibleDC(nullptr);
    for (long i = 0; i < m_Shapes.GetCount(); i++) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!pShape)
            continue;
        FOPSimpleCompositePolygon outline(16, 16);
        pShape->GetPathSimplePolygon(outline);
        for (int k = 0; k < outline.Count(); k++) {
            // Curves come flattened into points.
            const FOPPolygon pts(FOPCreatePolygon(outline[k], nullptr, 0));
            for (int j = 1; j < pts.GetSize(); j++)
                dxf.drawLine(strName, FOPLine(pts[j - 1], pts[j]), nColor);
        }

        BOOL bFrame = TRUE;
        const CRect rcText = pShape->GetSVGTextPosition(pDC, bFrame);
        const UINT nFormat = pShape->GetDrawFormatType();
        FO_VALUE v;
        const COLORREF crText = pShape->GetPropValue(v, kFontColorProp) ? v.m_crValue : gfxData.m_crDefaultFontColor;
        const CString strLabel = pShape->GenEditingLabel();
        dxf.AppendOutput(pShape->DXFGenDrawText(pDC, strLabel, rcText, nFormat, crText, bFrame, TRUE, CString()));
    }
    dxf.dxfEnd(strName);
    pDC->DeleteDC();
    delete pDC;
    return dxf.GetOutput();
}
