#include "shapes/basic/CFOPolygonShape.h"

#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/basic/CFOTriangleShapes.h"
#include "shapes/basic/FOBasicSupport.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOPathShape.h"

#include <vector>

IMPLEMENT_SERIAL(CFOPolygonShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

CFOPolygonShape::CFOPolygonShape() : m_bHotSpotCache(TRUE)
{
    SetType(FO_COMP_POLYGON);
    SetPolyObject(TRUE);
    SetEditPointAllowed(TRUE);
}

CFOPolygonShape::CFOPolygonShape(const CFOPolygonShape& source) : CFODrawShape(), m_bHotSpotCache(TRUE)
{
    SetPolyObject(TRUE);
    SetEditPointAllowed(TRUE);
    CFODrawShape::operator=(source);
}

CFOPolygonShape::~CFOPolygonShape() {}

CFOPolygonShape& CFOPolygonShape::operator=(const CFOPolygonShape& source)
{
    CFODrawShape::operator=(source);
    return *this;
}

void CFOPolygonShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsLoading())
        m_bHotSpotCache = TRUE;
}

BOOL CFOPolygonShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOPolygonShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

CFODrawShape* CFOPolygonShape::Copy() const
{
    return new CFOPolygonShape(*this);
}

// ---- Creation

void CFOPolygonShape::CreateFrom(const POINT* pPoints, int nCount)
{
    const int n = pPoints && nCount > 0 ? nCount : 0;
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pPoints[i];
    const CRect rc = n > 0 ? CFODrawHelper::GetBoundRect(m_lpShapePoints, n) : CRect(0, 0, 0, 0);
    CFODrawShape::Create(FOPRect(rc), CString());
}

void CFOPolygonShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    const CRect rc = CFODrawHelper::GetBoundRect(m_lpShapePoints, 4);
    CFODrawShape::Create(FOPRect(rc), strCaption);
}

int CFOPolygonShape::Create(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints || pPoints->GetSize() == 0) {
        CreateFrom(nullptr, 0);
        return TRUE;
    }
    CreateFrom(pPoints->GetData(), int(pPoints->GetSize()));
    return TRUE;
}

int CFOPolygonShape::Create(const POINT* pPoints, int nCount)
{
    CreateFrom(pPoints, nCount);
    return TRUE;
}

int CFOPolygonShape::Create(FOPPoint ptCenter, FOPPoint ptFirst, int nCorners)
{
    if (nCorners < 3)
        return FALSE;
    const double kStep = 6.283185307179586 / nCorners;
    std::vector<POINT> pts(size_t(nCorners) + 1);
    FOPPoint p = ptFirst;
    pts[0] = CPoint(p.x, p.y);
    for (int i = 1; i <= nCorners; i++) {
        p.Rotate(ptCenter, kStep);
        pts[size_t(i)] = CPoint(p.x, p.y);
    }
    CreateFrom(pts.data(), nCorners + 1);
    return TRUE;
}

int CFOPolygonShape::Create2(FOPPoint a, FOPPoint b, int nCorners)
{
    if (nCorners < 3)
        return FALSE;
    const double kStep = 6.283185307179586 / nCorners;
    const double len = a.DistanceTo(b), a0 = a.AngleTo(b);
    std::vector<POINT> pts(size_t(nCorners) + 1);
    FOPPoint p = a;
    pts[0] = CPoint(p.x, p.y);
    for (int i = 1; i <= nCorners; i++) {
        FOPPoint d;
        d.SetPolar(len, a0 + (i - 1) * kStep);
        p = p + d;
        pts[size_t(i)] = CPoint(p.x, p.y);
    }
    CreateFrom(pts.data(), nCorners + 1);
    return TRUE;
}

// ---- Geometry

void CFOPolygonShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    BOOL bDone = FALSE;
    if (m_nPointCount > 5 && pArea && FOBasicInPlainGroup(this)) {
        rc = GetSimpleDrawRect();
        pArea->BuildRect(rc);
        bDone = TRUE;
    } else if (m_lpShapePoints && m_nPointCount > 0 && pArea) {
        pArea->BuildPolygonArea(m_lpShapePoints, m_nPointCount);
        rc = pArea->GetBoundingRect();
        bDone = TRUE;
    }
    if (!bDone)
        return;
    rc.right += 1;
    rc.bottom += 1;
    CalcExtendBoundRect(rc);
    m_rcPosition = rc;
    m_bRectsDirty = TRUE;
}

void CFOPolygonShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    FOBasicOutlinePath(poly, m_lpShapePoints, m_nPointCount);
}

CFOArea CFOPolygonShape::GetBorderRgn()
{
    CFOArea area;
    if (m_nPointCount <= 0)
        return area;
    std::vector<POINT> ring(size_t(m_nPointCount) + 1);
    for (int i = 0; i < m_nPointCount; i++)
        ring[size_t(i)] = m_lpShapePoints[i];
    ring[size_t(m_nPointCount)] = m_lpShapePoints[0];
    area.BuildArea(ring.data(), m_nPointCount + 1, CFOArea::AreaFlag(0));
    return area;
}

CString CFOPolygonShape::ShapeToSVGString()
{
    CString str = "<polygon points=\"";
    for (int i = 0; i < m_nPointCount; i++) {
        CString strPair;
        strPair.Format("%d %d ", int(m_lpShapePoints[i].x), int(m_lpShapePoints[i].y));
        str += strPair;
    }
    str += "\"";
    return str;
}

CFODrawShape* CFOPolygonShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    CFODrawShape* pNew = ConvertToPathShape(pDC, poly, 1, bCurve);
    if (CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pNew))
        pPath->ConvertAllSegments(bCurve ? 2 : 1);
    return pNew;
}

BOOL CFOPolygonShape::GetRotateSpotLocation(CPoint& pt)
{
    return CFODrawShape::GetRotateSpotLocation(pt);
}

// ---- Properties

void CFOPolygonShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = 1005;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
}

void CFOPolygonShape::OnTextEditProperties()
{
    CFODrawShape::OnTextEditProperties();
}

// ---- Drawing

BOOL CFOPolygonShape::ReadHotSpot()
{
    if (m_bHotSpotCache) {
        int bHot = FALSE;
        GetPropBoolValue(bHot, 1005);
        m_bHotSpotCache = bHot ? TRUE : FALSE;
    }
    return m_bHotSpotCache;
}

void CFOPolygonShape::OnDrawTrackCustom(CDC* pDC)
{
    if (m_lpTrackPoints && m_nTrackPointCount > 0)
        VxDraw()->GDIPolygon(pDC, m_lpTrackPoints, m_nTrackPointCount);
}

void CFOPolygonShape::OnDrawShadow(CDC* pDC)
{
    if (m_nPointCount <= 0)
        return;
    if (!FOBasicIsDesignMode(this) && ReadHotSpot())
        return;
    FillShadowPoly(pDC, m_lpShapePoints, m_nPointCount);
}

void CFOPolygonShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFOPolygonShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFOPolygonShape::OnDrawFlat(CDC* pDC)
{
    if (m_nPointCount <= 0)
        return;
    if (!FOBasicIsDesignMode(this) && ReadHotSpot())
        return;
    FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
}

void CFOPolygonShape::OnDraw3d(CDC* pDC)
{
    if (m_nPointCount <= 0)
        return;
    if (!FOBasicIsDesignMode(this)) {
        OnDrawFlat(pDC);
        return;
    }
    if (ReadHotSpot()) {
        CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
        VxDraw()->DoDrawPolygon(pDC, m_lpShapePoints, m_nPointCount);
        if (pOld)
            pDC->SelectObject(pOld);
        return;
    }
    FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
}
