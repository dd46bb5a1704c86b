// Rectangles and areas derived from the canvas points, refreshed after every
// change of geometry, and the small queries answered from them.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShapePoints.h"

#include <algorithm>
#include <cstdlib>
#include <mbstring.h>

namespace {

FOPRect Normalised(FOPRect rc)
{
    CRect r(rc);
    r.NormalizeRect();
    return FOPRect(r);
}

} // namespace

FOPRect CFODrawShape::GetBoundRect() const
{
    FOPRect rc = m_rcPosition;
    CPoint pt;
    if (const_cast<CFODrawShape*>(this)->GetRotateUpdate(pt))
        CFODrawHelper::Union(rc, FOPPoint(pt.x, pt.y));
    return rc;
}

void CFODrawShape::CalcExtendBoundRect(FOPRect& rcBound) const
{
    CFODrawShape* self = const_cast<CFODrawShape*>(this);
    if (rcBound.right == rcBound.left)
        rcBound.right++;
    if (rcBound.bottom == rcBound.top)
        rcBound.bottom++;
    const BOOL bPoly = IsPolyObject() && !IsRotateProtect();
    if ((m_ptCenterAnchor.x != 0 || m_ptCenterAnchor.y != 0) && !m_bExtRectDirty) {
        if (bPoly)
            CFODrawHelper::Union(rcBound, FOPPoint(m_ptCenterAnchor.x, m_ptCenterAnchor.y));
    } else if (bPoly) {
        const CPoint c((rcBound.left + rcBound.right) / 2, (rcBound.top + rcBound.bottom) / 2);
        self->m_ptCenterAnchor = c;
        self->m_ptTrackCenterAnchor = c;
        self->m_dptCenterAnchor = FOLocalPoint(*GetValidateMatrix(), c);
    }
    self->m_bExtRectDirty = FALSE;
    if (!bPoly)
        return;
    if (m_pModel)
        self->m_nOutLength = m_pModel->m_nPickDistance;
    const FOPRect rcLocal = GetVisioHandleRect();
    if (gfxShapeData.m_bFrameHandles && !CRect(rcLocal).IsRectEmpty()) {
        POINT corners[4] = {{rcLocal.left, rcLocal.top},
                            {rcLocal.right, rcLocal.top},
                            {rcLocal.right, rcLocal.bottom},
                            {rcLocal.left, rcLocal.bottom}};
        GetValidateMatrix()->ChangeValue(corners, 4);
        rcBound = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(rcBound), CFODrawHelper::GetBoundRect(corners, 4)));
    }
}

FOPRect CFODrawShape::GetSnapRect() const
{
    if (CRect(m_rcSnap).IsRectEmpty())
        const_cast<CFODrawShape*>(this)->GetVisibleSnapRect();
    return m_rcSnap;
}

FOPRect CFODrawShape::GetVisibleSnapRect() const
{
    CFODrawShape* self = const_cast<CFODrawShape*>(this);
    if (CRect(m_rcSnap).IsRectEmpty())
        self->m_rcSnap = GetSimpleDrawRect();
    const CRect rcDefault(0, 0, 10, 10);
    const CRect rcSnap = CRect(m_rcSnap).IsRectEmpty() ? rcDefault : CRect(m_rcSnap);
    if (!CRect(m_rcExtBound).IsRectEmpty())
        return FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_rcExtBound), rcSnap));
    return FOPRect(rcSnap);
}

void CFODrawShape::GeometryUpdated(CFOArea* pArea)
{
    if (!m_lpShapePoints || !pArea)
        return;
    pArea->BuildPolygonArea(m_lpShapePoints, m_nPointCount);
    m_rcPosition = pArea->GetBoundingRect();
    CalcExtendBoundRect(m_rcPosition);
    CRect rc(m_rcPosition);
    CalcMainBoundRect(rc);
    m_rcPosition = FOPRect(rc);
    m_bRectsDirty = TRUE;
}

void CFODrawShape::UpdateComp()
{
    if (m_pModel)
        m_pModel->DoUnLogShapeInView(this);
    m_rcSimpleDraw = FOPRect(CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount));
    if (!GetMatrixData()) {
        m_rcSnap = m_rcSave = m_rcPosition = m_rcSimpleDraw;
        if (m_pModel)
            m_pModel->DoLogShapeInView(this);
        return;
    }
    m_bCompUpdated = TRUE;
    const FOPRect rcOld = m_rcPosition;
    m_areaShape.Clear();
    GeometryUpdated(&m_areaShape);
    FOPRect rcSnap = Normalised(m_areaShape.GetBoundingRect());
    if (rcSnap.bottom == rcSnap.top)
        rcSnap.bottom++;
    if (rcSnap.right == rcSnap.left)
        rcSnap.right++;
    m_rcSnap = rcSnap;
    SetLabelDirty(TRUE);
    m_rcSave = Normalised(FOPRect(CFODrawHelper::XGetBoundRect(m_lpShapeFloatPoints, m_nPointCount)));
    ExtUpdateComp();
    m_rcPosition.right++;
    m_rcPosition.bottom++;
    if (m_pModel) {
        m_pModel->DoLogShapeInView(this);
        if (!(m_rcPosition == rcOld)) {
            m_pModel->SetRectsDirty();
            if (CFOPCanvasCore* pCanvas = GetParentWnd())
                pCanvas->OnShapePositionChange(this);
        }
    }
}

void CFODrawShape::ExtGeometryUpdated(CFOArea* pArea)
{
    if (pArea)
        pArea->Clear();
}

void CFODrawShape::ExtUpdateComp()
{
    m_areaLabel.Clear();
    m_rcExtBound = FOPRect(0, 0, 0, 0);
    GeometryLabel(&m_areaLabel);
    m_areaExt.Clear();
    ExtGeometryUpdated(&m_areaExt);
    if (m_areaExt.IsValid())
        m_rcExtBound = m_areaExt.GetBoundingRect();
    if (m_areaLabel.IsValid()) {
        const FOPRect rcLabel = m_areaLabel.GetBoundingRect();
        m_rcExtBound = CRect(m_rcExtBound).IsRectEmpty()
                           ? rcLabel
                           : FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_rcExtBound), CRect(rcLabel)));
    }
    UpdateShapeIndex();
}

CFOArea CFODrawShape::GetBorderArea()
{
    CFOArea area;
    if (m_nPointCount <= 0)
        return area;
    CArray<CPoint, CPoint> pts;
    GetPoints(pts);
    pts.Add(m_lpShapePoints[0]);
    area.BuildArea(reinterpret_cast<POINT*>(pts.GetData()), int(pts.GetSize()), CFOArea::AreaFlag(0));
    return area;
}

void CFODrawShape::CalcMainBoundRect(CRect& rcBound)
{
    if (CFODrawShape* pMain = GetMainShape()) {
        rcBound = CFODrawHelper::GetMaxRectExt(rcBound, CRect(pMain->GetSnapRect()));
        pMain->CalcMainBoundRect(rcBound);
    }
}

int CFODrawShape::CalcExtraBorder() const
{
    int n = GetLineWidth();
    n = std::max(n, abs(GetShadowOffsetX()));
    n = std::max(n, abs(GetShadowOffsetY()));
    return n;
}

void CFODrawShape::UpdateHardWay()
{
    ResetUpdateFlags();
    UpdateComp();
}

void CFODrawShape::ResetUpdateFlags()
{
    if (m_pMatrix)
        m_pMatrix->m_bChanged = TRUE;
}

FOPRect CFODrawShape::GetSimpleDrawRect() const
{
    if (!CRect(m_rcSimpleDraw).IsRectEmpty())
        return m_rcSimpleDraw;
    FOPRect rc(CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount));
    if (rc.right - rc.left <= 5)
        rc.right = rc.left + 5;
    if (rc.bottom - rc.top <= 5)
        rc.bottom = rc.top + 5;
    return rc;
}

FOPRect CFODrawShape::GetLinkDrawRect() const
{
    return FOPRect(CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount));
}

void CFODrawShape::UpdatePosition()
{
    m_rcPosition = m_nPointCount > 0 ? FOPRect(CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount))
                                     : FOPRect(0, 0, 0, 0);
}

void CFODrawShape::GetShapeTrackArea(CFOArea& area)
{
    area.Clear();
    GeometryUpdated(&area);
}

double CFODrawShape::GetSignedArea() const
{
    if (m_nPointCount < 3)
        return 0.0;
    double d = 0.0;
    for (int i = 0; i < m_nPointCount; i++) {
        const POINT& a = m_lpShapePoints[i];
        const POINT& b = m_lpShapePoints[(i + 1) % m_nPointCount];
        d += (double(a.y) + double(b.y)) * (double(a.x) - double(b.x));
    }
    return d;
}

CPoint CFODrawShape::GetVertexGluePoint(UINT nIndex) const
{
    const FOPRect r = GetSnapRect();
    const LONG cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    switch (nIndex) {
    case 0: return CPoint(cx, r.top);
    case 1: return CPoint(r.right, cy);
    case 2: return CPoint(cx, r.bottom);
    case 3: return CPoint(r.left, cy);
    default: return CPoint(cx, cy);
    }
}

CPoint CFODrawShape::GetCornerGluePoint(UINT nIndex) const
{
    const FOPRect r = GetSnapRect();
    switch (nIndex) {
    case 1: return CPoint(r.right, r.top);
    case 2: return CPoint(r.right, r.bottom);
    case 3: return CPoint(r.left, r.bottom);
    default: return CPoint(r.left, r.top);
    }
}

void CFODrawShape::UpdateShapeIndex()
{
    if (gfxShapeData.m_bShapeLoading) {
        m_nNameIndex = 1;
        return;
    }
    if (m_nNameIndex >= 1)
        return;
    const CString strName = GetObjectName();
    const int nLen = strName.GetLength();
    int nDigits = nLen;
    while (nDigits > 0 && strName[nDigits - 1] >= '0' && strName[nDigits - 1] <= '9')
        nDigits--;
    // Ten digits at most: a longer run is no index a shape can have had.
    if (nDigits == nLen || nLen - nDigits > 9)
        return;
    const int n = atoi(static_cast<const char*>(strName) + nDigits);
    const CString strPrefix = strName.Left(nDigits);
    CString strBase = FOPGetBaseName(GetType());
    if (gfxShapeData.m_bLowerBaseName)
        strBase.MakeLower();
    strBase.TrimLeft();
    strBase.TrimRight();
    if (_mbscmp(reinterpret_cast<const unsigned char*>(static_cast<const char*>(strPrefix)),
                reinterpret_cast<const unsigned char*>(static_cast<const char*>(strBase))) == 0 &&
        n >= 0 && double(n) <= double(FOPGetShapeMaxIndex(GetType())) + 40000.0)
        FOPUpdateShapeIndex(GetType(), n);
    m_nNameIndex = n;
}

// ---- Repainting

void CFODrawShape::InvalRect(const CRect& rcDoc)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd()) {
        CRect rc(rcDoc);
        pCanvas->DocToClient(rc);
        rc.InflateRect(2, 2);
        pCanvas->FOPInvalidateRect(rc, TRUE, 0);
    } else if (m_pWnd && ::IsWindow(m_pWnd->GetSafeHwnd())) {
        ::InvalidateRect(m_pWnd->GetSafeHwnd(), &rcDoc, TRUE);
    }
}

void CFODrawShape::Invalidate(BOOL bErase)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->FOPInvalidate(bErase, 0, TRUE);
    else if (m_pWnd && ::IsWindow(m_pWnd->GetSafeHwnd()))
        ::InvalidateRect(m_pWnd->GetSafeHwnd(), nullptr, TRUE);
}

// ---- Label boxes of line-like shapes

int CFODrawShape::GetRotateAngleNew(const CPoint& ptFirst, const CPoint& ptLast) const
{
    if (!GetWithLabelRotating())
        return 0;
    return int(CFODrawHelper::AngleFromPoint(ptFirst, ptLast));
}

void CFODrawShape::AddGeometryUpdated(CFOArea* pArea, const CPoint& ptCenter, const CSize& size)
{
    if (!pArea)
        return;
    const FOPRect rc = FOPRect::CreateFromCenter(FOPPoint(ptCenter.x, ptCenter.y), FOPSize(size.cx, size.cy));
    POINT corners[4] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    // A shape without points has no direction: its box stays upright.
    const int nAngle =
        m_nPointCount > 0 ? GetRotateAngleNew(m_lpShapePoints[0], m_lpShapePoints[m_nPointCount - 1]) : 0;
    if (nAngle != 0) {
        CFOMatrix m;
        m.Move(-ptCenter.x, -ptCenter.y);
        m.Rotate(nAngle);
        m.Move(ptCenter.x, ptCenter.y);
        m.ChangeValue(corners, 4);
    }
    CFOArea box;
    box.BuildPolygonArea(corners, 4);
    pArea->CombineArea(box);
}

void CFODrawShape::UpdateMainArea()
{
    if (CFODrawShape* pMain = GetMainShape()) {
        pMain->LayoutChildren(FALSE);
        pMain->UpdateMainArea();
    }
}
