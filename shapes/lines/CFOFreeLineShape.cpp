#include "shapes/lines/CFOFreeLineShape.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSharedBodies.h"
#include "shapes/lines/FOLineSupport.h"

IMPLEMENT_SERIAL(CFOFreeLineShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

FO_LINE_SHARED_BODIES(CFOFreeLineShape)

CFOFreeLineShape::CFOFreeLineShape()
{
    SetPolyObject(TRUE);
    SetEditPointAllowed(TRUE);
    ShowShadowProp(TRUE);
    ShowFillProp(TRUE);
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetType(FO_COMP_FREELINE);
    AllowTextWrap(FALSE);
}

CFOFreeLineShape::CFOFreeLineShape(const CFOFreeLineShape& source) : CFODrawShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    *this = source;
}

CFOFreeLineShape::~CFOFreeLineShape()
{
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
}

// ---- Record and own file

// ---- Creation

void CFOFreeLineShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    CFODrawShape::Create(FOPRect(GetMaxRect()), strCaption);
}

void CFOFreeLineShape::CreateFromPoints(const POINT* pPoints, int nCount)
{
    const int n = pPoints && nCount > 0 ? nCount : 0;
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pPoints[i];
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    else if (IsZhiLine())
        SetUpRightMode(TRUE);
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
}

// ---- End objects

// ---- Properties

void CFOFreeLineShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = P_ID_LINE_UPRIGHT_MODE;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
}

// ---- Editing

BOOL CFOFreeLineShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    const CRect rcOld(GetSnapRect());
    FOLineOffsetVertex(*GetValidateMatrix(), m_lpShapeFloatPoints, m_lpShapePoints, m_nPointCount, nIndex, ptOffset,
                       IsUpRightMode());
    UpdateHardWay();
    RepositionPortsNew(rcOld, CRect(GetSnapRect()));
    return TRUE;
}

BOOL CFOFreeLineShape::GetRotateSpotLocation(CPoint& pt)
{
    return CFODrawShape::GetRotateSpotLocation(pt);
}

void CFOFreeLineShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    if (!FOLineGeometry(*this, pArea, TRUE, rc))
        return;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}

CFODrawShape* CFOFreeLineShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, 0, bCurve);
}

// ---- Drawing

void CFOFreeLineShape::PrepareShadowDC(CDC* pDC)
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
    pDC->SetBkColor(GetShadowColor());
    pDC->SetTextColor(GetShadowPatternColor());
}

void CFOFreeLineShape::DrawBody(CDC* pDC)
{
    FODrawLineBody(*this, pDC, FALSE);
}

void CFOFreeLineShape::OnDrawFlat(CDC* pDC)
{
    DrawBody(pDC);
}

void CFOFreeLineShape::OnDraw3d(CDC* pDC)
{
    DrawBody(pDC);
}

void CFOFreeLineShape::DoDrawVisioOrderLine(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CArray<CPoint, CPoint> arPoints;
    arPoints.SetSize(m_nPointCount);
    for (int i = 0; i < m_nPointCount; i++)
        arPoints[i] = m_lpShapePoints[i];
    pDC->LPtoDP(arPoints.GetData(), m_nPointCount);
    if (IsMainObj())
        DrawMainShapeBorder(pDC, &arPoints, 0, 0);
    else
        DrawSecondShapeBorder(pDC, &arPoints, 0, 0);
}
