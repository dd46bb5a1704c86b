// Moving, scaling, rotating, skewing and mirroring: every operation appends
// steps to the matrix and refreshes the canvas points; the track variants
// work on a copy and fill only the track geometry.
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

#include "geometry/FOPFraction.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapePoints.h"

#include <cmath>

namespace {

CPoint SnapCentre(const FOPRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

template <class Step> void AboutPoint(CFOMatrix& m, double cx, double cy, Step step)
{
    m.Move(-cx, -cy);
    step(m);
    m.Move(cx, cy);
}

} // namespace

void CFODrawShape::LayoutChildren(const int& bValidate)
{
    if (bValidate)
        ValidatePoints();
    if (m_pMatrix)
        m_pMatrix->m_bChanged = TRUE;
    if (!gfxShapeData.m_bSuspendGeoUpdate)
        UpdateHardWay();
}

void CFODrawShape::ApplyAbsMatrixData(const CFOMatrix& m)
{
    // m acts on the local points first, the current matrix after it.
    CFOMatrix* pProduct = new CFOMatrix(m);
    *pProduct *= *GetValidateMatrix();
    SetMatrixData(pProduct);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::SetDimensions(int w, int h)
{
    const FOPRect rc = GetSnapRect();
    PositionShape(CRect(rc.left, rc.top, rc.left + w, rc.top + h));
}

void CFODrawShape::OffsetOrigin(int dx, int dy)
{
    if (dx != 0 || dy != 0)
        OffsetAllPoints(CPoint(dx, dy));
    TrackUpdatePoints();
}

CPoint CFODrawShape::DoValidateMove(const CPoint& ptOffset) const
{
    CRect r(GetSnapRect());
    r.OffsetRect(ptOffset);
    CRect rLimited = r;
    const_cast<CFODrawShape*>(this)->LimitMovePosition(rLimited);
    CPoint off = ptOffset;
    off.x += rLimited.left - r.left;
    off.y += rLimited.top - r.top;
    return off;
}

void CFODrawShape::MoveTo(const CRect& rc)
{
    PositionShape(rc);
}

void CFODrawShape::MoveTo(int x, int y)
{
    const FOPRect rc = GetSnapRect();
    if (x != rc.left || y != rc.top)
        OffsetAllPoints(x - rc.left, y - rc.top);
    TrackUpdatePoints();
}

void CFODrawShape::PositionShape(const CRect& rc)
{
    if (rc.IsRectEmpty())
        return;
    const CRect rcOld(GetSnapRect());
    long newW = rc.right - rc.left, newH = rc.bottom - rc.top;
    long oldW = rcOld.right - rcOld.left, oldH = rcOld.bottom - rcOld.top;
    if (oldW == 0)
        newW = oldW = 1;
    if (oldH == 0)
        newH = oldH = 1;
    CFOMatrix* pM = GetValidateMatrix();
    if (newW != oldW || newH != oldH) {
        const double sx = double(FOPFraction(newW, oldW));
        const double sy = double(FOPFraction(newH, oldH));
        AboutPoint(*pM, rcOld.left, rcOld.top, [&](CFOMatrix& m) { m.Resize(sx, sy); });
    }
    if (rc.left != rcOld.left || rc.top != rcOld.top) {
        const CPoint off = DoValidateMove(CPoint(rc.left - rcOld.left, rc.top - rcOld.top));
        pM->Move(off.x, off.y);
    }
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove)
{
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, ptRef.x, ptRef.y, [&](CFOMatrix& m) { m.Resize(dXScale, dYScale); });
    if (ptMove.x != 0 || ptMove.y != 0)
        pM->Move(ptMove.x, ptMove.y);
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::MoveShape(int dx, int dy)
{
    OffsetAllPoints(dx, dy);
}

void CFODrawShape::MoveShape(const CPoint& ptOffset)
{
    OffsetAllPoints(ptOffset);
}

void CFODrawShape::OffsetAllPoints(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || IsMoveProtect())
        return;
    if (IsXPosProtect())
        dx = 0;
    if (IsYPosProtect())
        dy = 0;
    OffsetAllPoints(CPoint(dx, dy));
}

void CFODrawShape::OffsetAllPoints(const CPoint& ptOffset)
{
    CPoint off = ptOffset;
    if (IsXPosProtect())
        off.x = 0;
    if (IsYPosProtect())
        off.y = 0;
    if (off.x == 0 && off.y == 0)
        return;
    off = DoValidateMove(off);
    CFOMatrix* pM = GetValidateMatrix();
    pM->Move(off.x, off.y);
    SetMatrixData(pM);
    LayoutChildren(TRUE);
}

void CFODrawShape::TrackOffsetAllPoints(CPoint ptOffset, CPoint)
{
    if (ptOffset.x == 0 && ptOffset.y == 0)
        return;
    if (IsXPosProtect())
        ptOffset.x = 0;
    if (IsYPosProtect())
        ptOffset.y = 0;
    m_matTrack = *GetValidateMatrix();
    m_matTrack.Move(ptOffset.x, ptOffset.y);
    TrackRefresh();
}

void CFODrawShape::SetScale(double sx, double sy)
{
    const CPoint c = SnapCentre(GetSnapRect());
    ScaleShape(sx, sy, c.x, c.y);
}

void CFODrawShape::ScaleShape(CSize& size, FO_CONTROL_HANDLE nHandle)
{
    if (size.cx == 0 || size.cy == 0)
        return;
    const FOPRect r = GetSnapRect();
    const CPoint c = SnapCentre(r);
    CPoint ref;
    switch (int(nHandle)) {
    case 0: ref = CPoint(r.left, r.top); break;
    case 1: ref = CPoint(c.x, r.top); break;
    case 2: ref = CPoint(r.right, r.top); break;
    case 3: ref = CPoint(r.right, c.y); break;
    case 4: ref = CPoint(r.right, r.bottom); break;
    case 5: ref = CPoint(c.x, r.bottom); break;
    case 6: ref = CPoint(r.left, r.bottom); break;
    case 7: ref = CPoint(r.left, c.y); break;
    default: ref = c; break;
    }
    // A zero-wide or zero-high snap rectangle has no ratio on that axis.
    const long w = r.right - r.left, h = r.bottom - r.top;
    const double sx = w != 0 ? double(size.cx) / double(w) : 1.0;
    const double sy = h != 0 ? double(size.cy) / double(h) : 1.0;
    ScaleShape(sx, sy, ref.x, ref.y);
}

void CFODrawShape::ScaleShape(const CPoint& ptRef, const FOPFraction& fx, const FOPFraction& fy)
{
    ScaleShape(double(fx), double(fy), ptRef.x, ptRef.y);
}

void CFODrawShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, rx, ry, [&](CFOMatrix& m) { m.Resize(sx, sy); });
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::ScaleAndMoveShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, rx, ry, [&](CFOMatrix& m) { m.Resize(sx, sy); });
    SetMatrixData(pM);
    LayoutChildren(TRUE);
}

void CFODrawShape::ScaleFromCenter(double sx, double sy)
{
    SetScale(sx, sy);
}

void CFODrawShape::ScaleTrackShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    m_matTrack = *GetValidateMatrix();
    AboutPoint(m_matTrack, rx, ry, [&](CFOMatrix& m) { m.Resize(sx, sy); });
    TrackRefresh();
}

void CFODrawShape::RotateShape(int nAngle, double cx, double cy)
{
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, cx, cy, [&](CFOMatrix& m) { m.Rotate(nAngle); });
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::RotateFromCenter(int nAngle)
{
    const CPoint c = SnapCentre(GetSnapRect());
    RotateShape(nAngle, c.x, c.y);
}

void CFODrawShape::SkewXShape(int nAngle, double cx, double cy)
{
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, cx, cy, [&](CFOMatrix& m) { m.SkewX(double(nAngle)); });
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::SkewYShape(int nAngle, double cx, double cy)
{
    CFOMatrix* pM = GetValidateMatrix();
    AboutPoint(*pM, cx, cy, [&](CFOMatrix& m) { m.SkewY(double(nAngle)); });
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::SkewTrackXShape(int nAngle, double cx, double cy)
{
    m_matTrack = *GetValidateMatrix();
    AboutPoint(m_matTrack, cx, cy, [&](CFOMatrix& m) { m.SkewX(double(nAngle)); });
    TrackRefresh();
}

void CFODrawShape::SkewTrackYShape(int nAngle, double cx, double cy)
{
    m_matTrack = *GetValidateMatrix();
    AboutPoint(m_matTrack, cx, cy, [&](CFOMatrix& m) { m.SkewY(double(nAngle)); });
    TrackRefresh();
}

void CFODrawShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    m_matTrack = *GetValidateMatrix();
    AboutPoint(m_matTrack, cx, cy, [&](CFOMatrix& m) { m.Rotate(nAngle); });
    TrackRefresh();
}

void CFODrawShape::MirrorMatrix(CFOMatrix& m, const CPoint& pt1, const CPoint& pt2) const
{
    const CPoint c = SnapCentre(GetSnapRect());
    m.Move(-c.x, -c.y);
    if (pt1.x == pt2.x) {
        m.Resize(-1, 1);
    } else if (pt1.y == pt2.y) {
        m.Resize(1, -1);
    } else {
        m.Resize(1, -1);
        const int g = CFODrawHelper::GetAngle(CPoint(pt2.x - pt1.x, pt2.y - pt1.y));
        const int a = CFODrawHelper::NormAngle360((9000 - g) * 2);
        m.Rotate(a * 0.1);
        m.Rotate(1800);
    }
    m.Move(c.x, c.y);
    FOPPoint cm(c.x, c.y);
    CFODrawHelper::MirrorPoint(cm, FOPPoint(pt1.x, pt1.y), FOPPoint(pt2.x, pt2.y));
    m.Move(cm.x - c.x, cm.y - c.y);
}

void CFODrawShape::Mirror(const CPoint& pt1, const CPoint& pt2)
{
    CFOMatrix* pM = GetValidateMatrix();
    MirrorMatrix(*pM, pt1, pt2);
    SetMatrixData(pM);
    LayoutChildren(TRUE);
    TrackUpdatePoints();
}

void CFODrawShape::MirrorTrack(const CPoint& pt1, const CPoint& pt2)
{
    m_matTrack = *GetValidateMatrix();
    MirrorMatrix(m_matTrack, pt1, pt2);
    TrackRefresh();
}

double CFODrawShape::GetSimpleRotateAngle() const
{
    if (CRect(m_rcSave).IsRectEmpty())
        return 0.0;
    CPoint p1(m_rcSave.left, m_rcSave.top), p2(m_rcSave.right, m_rcSave.top);
    const CFOMatrix& m = *GetValidateMatrix();
    m.ChangeValue(p1);
    m.ChangeValue(p2);
    return CFODrawHelper::AngleFromPoint(p1, p2);
}

int CFODrawShape::GetRotateAngle() const
{
    if (CRect(m_rcSave).IsRectEmpty())
        return 0;
    return int(GetInitRotate() + GetSimpleRotateAngle());
}

CString CFODrawShape::GetAngleStr() const
{
    long nAngle = GetRotateAngle();
    FO_VALUE value;
    if (nAngle != 0 && GetPropValueExt(value, 1317) && !value.m_bValue)
        nAngle = 0;
    CString strAngle;
    VxDraw()->TakeAngleStr(nAngle, strAngle);
    return strAngle;
}

double CFODrawShape::XGetSimpleRotateAngle(double x1, double y1, double x2, double y2)
{
    return CFODrawHelper::XAngleFromPoint(FOPFloat(x1, y1), FOPFloat(x2, y2));
}

void CFODrawShape::RotateAbsAngle(double dAngle, double cx, double cy)
{
    const int c = m_nRotateAngle;
    const int n = int(dAngle);
    if (std::fabs(dAngle - c) >= 1.0 && n != c) {
        m_nRotateAngle = n;
        RotateShape(n - c, double(int(cx)), double(int(cy)));
    }
}

void CFODrawShape::RotateAbsCenterAngle(double dAngle)
{
    const CPoint c = SnapCentre(GetSnapRect());
    RotateAbsAngle(dAngle, c.x, c.y);
}

double CFODrawShape::XNormAngle180(double dAngle)
{
    while (dAngle < 1800.0)
        dAngle += 3600.0;
    while (dAngle >= 1800.0)
        dAngle -= 3600.0;
    return dAngle;
}

int CFODrawShape::XNormAngle3602(int nAngle)
{
    if (nAngle < 0)
        nAngle += int((unsigned(3599 - nAngle) / 3600u) * 3600u);
    if (nAngle >= 3600)
        nAngle %= 3600;
    return nAngle;
}

void CFODrawShape::TrackRefresh()
{
    for (int i = 0; i < m_nTrackPointCount && i < m_nPointCount; i++)
        m_lpTrackPoints[i] = FOCanvasPoint(m_matTrack, m_lpShapeFloatPoints[i]);
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserPoints[i] = FOCanvasPoint(m_matTrack, m_lpUserAnchors[i]);
    m_ptTrackAnchor = FOCanvasPoint(m_matTrack, m_dptAnchor);
    m_ptTrackExtAnchor = FOCanvasPoint(m_matTrack, m_dptExtAnchor);
    m_ptTrackThirdAnchor = FOCanvasPoint(m_matTrack, m_dptThirdAnchor);
    m_ptTrackFourAnchor = FOCanvasPoint(m_matTrack, m_dptFourAnchor);
    m_ptTrackFiveAnchor = FOCanvasPoint(m_matTrack, m_dptFiveAnchor);
    m_ptTrackTextAnchor = FOCanvasPoint(m_matTrack, m_dptTextAnchor);
    m_ptTrackCenterAnchor = FOCanvasPoint(m_matTrack, m_dptCenterAnchor);
}
