#include "shapes/basic/CFORectShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/FOBasicSupport.h"

#include <cmath>

IMPLEMENT_SERIAL(CFORectShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)

CFORectShape::CFORectShape() : m_bHotSpotCache(TRUE), m_bPressed(FALSE)
{
    SetType(FO_COMP_RECTANGLE);
    SetPolyObject(TRUE);
}

CFORectShape::CFORectShape(const CFORectShape& source) : CFODrawPortsShape(), m_bHotSpotCache(TRUE), m_bPressed(FALSE)
{
    SetPolyObject(TRUE);
    CFODrawPortsShape::operator=(source);
}

CFORectShape::~CFORectShape() {}

void CFORectShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
    if (ar.IsLoading())
        m_bHotSpotCache = TRUE;
}

BOOL CFORectShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFORectShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

void CFORectShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    BuildAllDefaultPorts();
}

void CFORectShape::PolygonGeometry(CFOArea* pArea)
{
    if (!m_lpShapePoints || !pArea)
        return;
    pArea->BuildPolygonArea(m_lpShapePoints, m_nPointCount);
    FOPRect rc = pArea->GetBoundingRect();
    rc.right += 1;
    rc.bottom += 1;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}

void CFORectShape::GeometryUpdated(CFOArea* pArea)
{
    PolygonGeometry(pArea);
}

CFODrawShape* CFORectShape::Copy() const
{
    return new CFORectShape(*this);
}

void CFORectShape::RotateShape(int nAngle, double cx, double cy)
{
    CFODrawPortsShape::RotateShape(nAngle, cx, cy);
}

void CFORectShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    CFODrawPortsShape::RotateTrackShape(nAngle, cx, cy);
}

// ---- Value drag

void CFORectShape::OnLButtonDown(UINT nFlags, CPoint point)
{
    CFODrawPortsShape::OnLButtonDown(nFlags, point);
    int bDrag = TRUE;
    GetPropBoolValue(bDrag, 1539);
    int bRotary = FALSE;
    GetPropBoolValue(bRotary, 2180);
    if (!bDrag || !gfxData.m_bRunMode || !bRotary)
        return;
    CFOArea area(*GetShapeArea());
    if (area.PickInArea(point, 0))
        m_bPressed = TRUE;
}

void CFORectShape::OnMouseMove(UINT nFlags, CPoint point)
{
    CFODrawPortsShape::OnMouseMove(nFlags, point);
    if (m_bPressed)
        UpdateValueAt(point);
}

void CFORectShape::OnLButtonUp(UINT nFlags, CPoint point)
{
    CFODrawPortsShape::OnLButtonUp(nFlags, point);
    m_bPressed = FALSE;
    int bDrag = TRUE;
    GetPropBoolValue(bDrag, 1539);
    if (bDrag)
        UpdateValueAt(point);
}

void CFORectShape::OnCancelMode()
{
    if (!m_bPressed)
        return;
    m_bPressed = FALSE;
    UpdateControl();
}

void CFORectShape::UpdateValueAt(const CPoint& point)
{
    double dMin = 0.0, dMax = 100.0;
    GetPropDoubleValue(dMin, 1105);
    GetPropDoubleValue(dMax, 1106);
    double v = GetValueAtPoint(FOPFloat(double(point.x), double(point.y)));
    if (v < dMin)
        v = dMin;
    if (v > dMax)
        v = dMax;
    if (dMin < v && v < dMax) {
        int bStep = FALSE;
        double dStep = 1.0;
        GetPropBoolValue(bStep, 1531);
        GetPropDoubleValue(dStep, 1532);
        if (bStep && dStep > 0.0)
            v = std::trunc(v / dStep) * dStep;
    }
    if (std::trunc(v) != m_dCurrentValue)
        SetSimpleValue(v);
}

void CFORectShape::SetSimpleValue(const double& dValue)
{
    if (!m_bPressed) {
        CFODrawPortsShape::SetSimpleValue(dValue);
        return;
    }
    if (dValue == m_dCurrentValue)
        return;
    m_dCurrentValue = dValue;
    CFOPCanvasCore* pCanvas = GetParentWnd();
    int bRotary = FALSE, nSweep = 0;
    GetPropBoolValue(bRotary, 2180);
    GetPropIntValue(nSweep, 2183);
    if (bRotary && nSweep != 0 && pCanvas) {
        const double dMin = GetMinValue(), dMax = GetMaxValue();
        double dRange = dMax - dMin;
        if (dRange == 0.0)
            dRange = 1.0;
        const double k = nSweep / dRange;
        double c = dValue;
        if (c < dMin)
            c = dMin;
        if (c > dMax)
            c = dMax;
        const int nPos = CFODrawHelper::RoundValue(c * k);
        if (nPos != m_nRotateAngle) {
            const CRect rcOld(GetBoundRect());
            const int nOld = m_nRotateAngle;
            m_nRotateAngle = nPos;
            RotateShape(nPos - nOld, double(m_szSave.cx), double(m_szSave.cy));
            const CRect rcNew(GetBoundRect());
            const CRect rc = CFODrawHelper::GetMaxRectExt(rcOld, rcNew);
            const BOOL bLock = pCanvas->IsLockUpdate();
            pCanvas->LockUpdate(FALSE);
            pCanvas->InvalidateRectExtend(rc);
            pCanvas->LockUpdate(bLock);
        }
    }
    if (pCanvas)
        pCanvas->DoEventDragSlider(this, m_dCurrentValue);
}

// ---- Properties

void CFORectShape::DoAddCustProp()
{
    CFODrawPortsShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = 1005;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
}

void CFORectShape::OnTextEditProperties()
{
    CFODrawPortsShape::OnTextEditProperties();
}

// ---- Drawing

BOOL CFORectShape::ReadHotSpot()
{
    if (m_bHotSpotCache) {
        int bHot = FALSE;
        GetPropBoolValue(bHot, 1005);
        m_bHotSpotCache = bHot ? TRUE : FALSE;
    }
    return m_bHotSpotCache;
}

void CFORectShape::OnDrawTrackCustom(CDC* pDC)
{
    CFODrawPortsShape::OnDrawTrackCustom(pDC);
}

void CFORectShape::OnDrawShadow(CDC* pDC)
{
    FOPRect rc = GetSnapRect();
    rc.left += GetShadowOffsetX();
    rc.right += GetShadowOffsetX();
    rc.top += GetShadowOffsetY();
    rc.bottom += GetShadowOffsetY();
    if (!FOBasicIsDesignMode(this) && ReadHotSpot())
        return;
    if (GetRotateAngle() != 0)
        FillShadowPoly(pDC, m_lpShapePoints, m_nPointCount);
    else
        VxDraw()->FillRect(pDC, rc, m_crCacheShadowColor, m_crCacheShadowPatternColor, UINT(GetShadowBrushType()),
                           GetShadowBrush(pDC));
}

void CFORectShape::OnDrawFlat(CDC* pDC)
{
    if (!FOBasicIsDesignMode(this) && ReadHotSpot())
        return;
    FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
}

void CFORectShape::OnDraw3d(CDC* pDC)
{
    const int nAngle = GetRotateAngle();
    const BOOL bHot = ReadHotSpot();
    if (bHot) {
        if (FOBasicIsDesignMode(this)) {
            CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
            VxDraw()->DoDrawPolygon(pDC, m_lpShapePoints, m_nPointCount);
            if (pOld)
                pDC->SelectObject(pOld);
        }
        return;
    }
    if (nAngle != 0)
        FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor,
                 UINT(m_nCacheBrushType));
    else
        FillRect(pDC, GetSnapRect(), m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
}

void CFORectShape::PrepareDC(CDC* pDC)
{
    CFODrawPortsShape::PrepareDC(pDC);
}

void CFORectShape::ClearDC(CDC* pDC)
{
    CFODrawPortsShape::ClearDC(pDC);
}

CFODrawShape* CFORectShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, 1, bCurve);
}
