// How the line paints its body, shadow, tracking outline and selection
// outline, and how it exports itself as SVG and as a path.
#include "shapes/lines/CFOLineShape.h"

#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/lines/FOLineSupport.h"

void CFOLineShape::PrepareShadowDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoPrepareDC || !IsShadowPropShow())
        return;
    if (CBrush* pBrush = GetShadowBrush(pDC))
        pDC->SelectObject(pBrush);
    // A line strokes its shadow: a pen of the shadow colour, not a null pen.
    if (CPen* pPen = FOLineShadowPen(GetLineWidth(), m_crCacheShadowColor))
        pDC->SelectObject(pPen);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetBkColor(m_crCacheShadowColor);
    pDC->SetTextColor(m_crCacheShadowPatternColor);
}

void CFOLineShape::OnDrawFlat(CDC* pDC)
{
    FODrawLineBody(*this, pDC, FALSE);
}

void CFOLineShape::OnDraw3d(CDC* pDC)
{
    FODrawLineBody(*this, pDC, TRUE);
}

void CFOLineShape::DoDrawVisioOrderLine(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CPen* pPen = IsMainObj() ? GetMainPen() : GetSecondPen();
    CGdiObject* pOld = pPen ? pDC->SelectObject(pPen) : nullptr;
    VxDraw()->DoDrawPolyLine(pDC, m_lpShapePoints, m_nPointCount);
    if (pOld)
        pDC->SelectObject(pOld);
}

// ---- SVG and paths

void CFOLineShape::SVG_Gen(CString& strSvg, int nFill)
{
    SVG_Polyline(strSvg, m_lpShapePoints, m_nPointCount, GetLineColor(), GetLineWidth());
    BOOL bNoStroke = ReadInt(1703, gfxData.m_nDefaultPenStyle) == 5 || ReadBool(1704, FALSE);
    if (!bNoStroke)
        bNoStroke = ReadInt(1701, gfxData.m_nDefaultLineWidth) == 0;
    if (bNoStroke)
        strSvg += " stroke=\"none\"";
    if (nFill == 0)
        strSvg += " fill=\"none\"";
    strSvg += "/>";
}

void CFOLineShape::SVG_GenFill(CString&, const CString&, const CString&)
{
}

CString CFOLineShape::ShapeToSVGString()
{
    CString str = "<polyline points=\"";
    for (int i = 0; i < m_nPointCount; i++) {
        CString strPair;
        strPair.Format("%d %d ", int(m_lpShapePoints[i].x), int(m_lpShapePoints[i].y));
        str += strPair;
    }
    str += "\"";
    return str;
}

CFODrawShape* CFOLineShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    CFODrawShape* pNew = ConvertToPathShape(pDC, poly, 0, bCurve);
    if (CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pNew))
        pPath->ConvertAllSegments(bCurve ? 2 : 1);
    return pNew;
}

int CFOLineShape::GetTotalLength()
{
    if (m_nPointCount < 2)
        return 0;
    double dTotal = 0.0;
    for (int i = 0; i + 1 < m_nPointCount; i++)
        dTotal += CalcDistance(i, i + 1);
    return CFODrawHelper::RoundValue(dTotal);
}
