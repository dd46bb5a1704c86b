// The handles a selected shape offers: sizing handles on the snap
// rectangle, frame handles that turn with the shape, point, user-point and
// rotation-centre handles, and the rotation handle beyond the top edge.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPHandle.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/DrawShapeMapping.h"

#include <cmath>

using namespace DrawShapeMapping;

int CFODrawShape::GetNormalSpotCount() const
{
    return 8;
}

void CFODrawShape::GetNormalSpotLocation(CFOPHandleList& list)
{
    if (IsResizeProtect())
        return;
    const FOPRect r = GetSnapRect();
    const BOOL bFlat = r.right == r.left || r.bottom == r.top;
    // Poly objects with an area show frame handles instead.
    if (gfxData.m_bSizingHandles && IsPolyObject() && !bFlat)
        return;
    const int nType = int(m_nType);
    VxDraw()->GetNormalSpotLocation(list, CRect(r), nType, IsWidthProtect(), IsHeightProtect());
}

void CFODrawShape::GetVisioNormalSpotLocation(CFOPHandleList& list)
{
    if (IsResizeProtect() || !gfxData.m_bSizingHandles || !IsPolyObject())
        return;
    const FOPRect rcSnap = GetSnapRect();
    if (rcSnap.right == rcSnap.left || rcSnap.bottom == rcSnap.top)
        return;
    const FOPRect r = GetVisioHandleRect();
    FOPPoint pts[8];
    for (int i = 0; i < 8; i++)
        pts[i] = GetVisioHandle(r, 21 + i);

    double sx = 1.0, sy = 1.0;
    GetValidateMatrix()->GetResizeValue(sx, sy);
    const int bMirrored = sx * sy < 0;

    const int nMinSpan = m_pModel ? 4 * m_pModel->m_nHandleSize : 30;
    const int bNarrow = CFODrawHelper::Distance(pts[0], pts[2]) <= nMinSpan;
    const int bShort = CFODrawHelper::Distance(pts[2], pts[4]) <= nMinSpan;

    int nAngle = int(GetSimpleRotateAngle()) % 3600;
    if (nAngle < 0)
        nAngle += 3600;
    const int nType = int(m_nType);
    const int bNoWidth = IsWidthProtect();
    const int bNoHeight = IsHeightProtect();
    VxDraw()->GetVisioNormalSpotLocation(list, pts, nType, bMirrored, nAngle, bNoWidth, bNoHeight, bNarrow, bShort);
}

void CFODrawShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    GetUserHandles(list);
}

void CFODrawShape::GetRotateCenterSpotLocation(CFOPHandleList& list)
{
    if (IsPolyObject() && !IsRotateProtect())
        list.AddHandle(new CFOPHandle(m_ptCenterAnchor, FOPHdlKind(20)), FALSE);
}

void CFODrawShape::GetPointSpotLocation(CFOPHandleList& list)
{
    const CFOMatrix& m = *GetValidateMatrix();
    for (int i = 0; i < m_nPointCount; i++)
        list.AddHandle(new CFOPHandle(ToCanvas(m, m_lpShapeFloatPoints[i]), FOPHdlKind(9)), FALSE);
}

void CFODrawShape::GetUserHandles(CFOPHandleList& list)
{
    for (int i = 0; i < m_nUserPointCount; i++) {
        CFOPHandle* pHandle = new CFOPHandle(m_lpUserPoints[i], FOPHdlKind(29));
        pHandle->SetPointNum(i);
        list.AddHandle(pHandle, FALSE);
    }
}

namespace
{
// The rotation handle: L units beyond the top edge, on the line from the
// rotation centre through the point of the top edge above it.
CPoint HandlesRotationPoint(const CFOMatrix& m, const FOPRect& rcBounds, const FOPRect& rcSave,
                            const FOPFloat& centre, int nLength)
{
    CPoint q(long(centre.x), rcBounds.top);
    // The reference point stays at least 4 units above the centre.
    if (rcSave.top + 4 > centre.y)
        q.y = long(centre.y - 4.0);
    const CPoint qc = ToCanvas(m, q);
    const CPoint cc = ToCanvas(m, centre);
    const double a = std::atan2(double(cc.y - qc.y), double(cc.x - qc.x));
    return CPoint(qc.x - long(std::cos(a) * nLength), qc.y - long(std::sin(a) * nLength));
}
} // namespace

BOOL CFODrawShape::GetRotateSpotLocation(CPoint& pt)
{
    if (m_pModel)
        m_nOutLength = m_pModel->m_nPickDistance;
    if (!IsPolyObject() || IsRotateProtect() || (m_ptCenterAnchor.x == 0 && m_ptCenterAnchor.y == 0))
        return FALSE;
    pt = HandlesRotationPoint(*GetValidateMatrix(), GetVisioHandleRect(), m_rcSave, m_dptCenterAnchor, m_nOutLength);
    return TRUE;
}

BOOL CFODrawShape::GetNewRotateSpotLocation(CPoint& pt)
{
    if (!m_pModel || !m_pModel->IsDesignMode())
        return FALSE;
    if (m_pModel->m_nPickDistance != m_nRotateSpotScale) {
        m_nRotateSpotScale = m_pModel->m_nPickDistance;
        m_bRotateSpotDirty = TRUE;
    }
    if (m_bRotateSpotDirty) {
        CPoint p = m_ptRotateSpot;
        m_bRotateSpotValid = GetRotateSpotLocation(p);
        m_ptRotateSpot = p;
        m_bRotateSpotDirty = FALSE;
    }
    pt = m_ptRotateSpot;
    return m_bRotateSpotValid;
}

BOOL CFODrawShape::GetRotateUpdate(CPoint& pt)
{
    if (gfxData.m_bOnlyCornerHandles || !IsPolyObject() || IsRotateProtect())
        return FALSE;
    if (m_pModel)
        m_nOutLength = m_pModel->m_nPickDistance;
    if (GetRotateAngle() == 0) {
        const int h = int(m_nOutLength * 0.5);
        const FOPRect r = GetSnapRect();
        pt = CPoint((r.left - h + r.right + h) / 2, r.top - h);
    } else {
        pt = HandlesRotationPoint(*GetValidateMatrix(), GetVisioHandleRect(), m_rcSave, m_dptCenterAnchor,
                                  m_nOutLength);
    }
    return TRUE;
}

BOOL CFODrawShape::TrackRotateSpotLocation(CPoint& pt, int nAngle, double cx, double cy)
{
    pt = CPoint(-1, -1);
    if (!GetRotateSpotLocation(pt))
        return FALSE;
    const CFOMatrix& m = *GetValidateMatrix();
    m_matTrack = m;
    m_matTrack.Move(-cx, -cy);
    m_matTrack.Rotate(nAngle);
    m_matTrack.Move(cx, cy);
    pt = ToCanvas(m_matTrack, ToLocal(m, pt));
    return TRUE;
}

FOPPoint CFODrawShape::GetVisioHandle(const FOPRect& rc, const int& nHandle)
{
    FOPPoint p;
    switch (nHandle) {
    case 22: p = rc.TopCenter(); break;
    case 23: p = rc.TopRight(); break;
    case 24: p = rc.RightCenter(); break;
    case 25: p = rc.BottomRight(); break;
    case 26: p = rc.BottomCenter(); break;
    case 27: p = rc.BottomLeft(); break;
    case 28: p = rc.LeftCenter(); break;
    default: p = rc.TopLeft(); break;
    }
    return ToCanvas(*GetValidateMatrix(), CPoint(p.x, p.y));
}

CRect CFODrawShape::GetMoveHanleRect()
{
    const FOPRect r = GetVisioHandleRect();
    const POINT pts[4] = {GetVisioHandle(r, 21), GetVisioHandle(r, 23), GetVisioHandle(r, 25), GetVisioHandle(r, 27)};
    return CFODrawHelper::GetBoundRect(pts, 4);
}

CPoint CFODrawShape::GetSaveControlPoint(const int& nHandle)
{
    return ToCanvas(*GetValidateMatrix(), CFODrawHelper::GetControlPoint(CRect(m_rcSave), nHandle));
}

CRect CFODrawShape::GetSaveRect(CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4)
{
    const CFOMatrix& m = *GetValidateMatrix();
    p1 = ToCanvas(m, CPoint(m_rcSave.left, m_rcSave.top));
    p2 = ToCanvas(m, CPoint(m_rcSave.right, m_rcSave.top));
    p3 = ToCanvas(m, CPoint(m_rcSave.right, m_rcSave.bottom));
    p4 = ToCanvas(m, CPoint(m_rcSave.left, m_rcSave.bottom));
    return CRect(m_rcSave);
}
