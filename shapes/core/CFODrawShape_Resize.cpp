// Resizing by frame handles: the shape is sized in its own turned frame.
// The turn is taken off about the fixed handle, the rectangle scaled about
// its fixed point with the dragged side following the mouse, and the turn
// put back about the same handle.
#include "shapes/core/CFODrawShape.h"

#include "render/CFODrawHelper.h"
#include "shapes/core/DrawShapeMapping.h"

using namespace DrawShapeMapping;

namespace
{
struct ResizeHandlePoints
{
    FOPPoint dragged;
    FOPPoint fixed;
};

// The dragged and the opposite point of a frame handle on a rectangle.
ResizeHandlePoints ResizePoints(const FOPRect& r, int nHandle)
{
    switch (nHandle) {
    case 22: return {r.TopCenter(), r.BottomCenter()};
    case 23: return {r.TopRight(), r.BottomLeft()};
    case 24: return {r.RightCenter(), r.LeftCenter()};
    case 25: return {r.BottomRight(), r.TopLeft()};
    case 26: return {r.BottomCenter(), r.TopCenter()};
    case 27: return {r.BottomLeft(), r.TopRight()};
    case 28: return {r.LeftCenter(), r.RightCenter()};
    default: return {r.TopLeft(), r.BottomRight()};
    }
}

// n * num / den in whole units, truncating toward zero.
long ResizeRatio(long n, long num, long den)
{
    return long((long long)n * num / den);
}

// The rectangle R after the dragged side moved to pn, the proportions kept
// when bAspect is set.
FOPRect ResizeRect(const FOPRect& r, int nHandle, const CPoint& pn, BOOL bAspect)
{
    FOPRect w = r;
    const long rw = r.right - r.left, rh = r.bottom - r.top;
    long d = 0;
    switch (nHandle) {
    case 22:
        if (bAspect && rh != 0) {
            d = ResizeRatio(rw, pn.y - w.top, rh);
            w.right += -d / 2;
            w.left += d / 2;
        }
        w.top = pn.y;
        break;
    case 23:
        if (bAspect && rh != 0) {
            d = ResizeRatio(rw, pn.y - w.top, rh);
            w.right -= d;
        } else {
            w.right = pn.x;
        }
        w.top = pn.y;
        break;
    case 24:
        if (bAspect && rw != 0) {
            d = ResizeRatio(rh, pn.x - w.right, rw);
            w.bottom += d / 2;
            w.top += -d / 2;
        }
        w.right = pn.x;
        break;
    case 25:
        if (bAspect && rh != 0) {
            d = ResizeRatio(rw, pn.y - w.bottom, rh);
            w.right += d;
        } else {
            w.right = pn.x;
        }
        w.bottom = pn.y;
        break;
    case 26:
        if (bAspect && rh != 0) {
            d = ResizeRatio(rw, pn.y - w.bottom, rh);
            w.right += d / 2;
            w.left += -d / 2;
        }
        w.bottom = pn.y;
        break;
    case 27:
        if (bAspect && rh != 0) {
            d = ResizeRatio(rw, pn.y - w.bottom, rh);
            w.left -= d;
        } else {
            w.left = pn.x;
        }
        w.bottom = pn.y;
        break;
    case 28:
        if (bAspect && rw != 0) {
            d = ResizeRatio(rh, pn.x - w.left, rw);
            w.bottom += -d / 2;
            w.top += d / 2;
        }
        w.left = pn.x;
        break;
    default:
        if (bAspect && rw != 0) {
            d = ResizeRatio(rh, pn.x - w.left, rw);
            w.top += d;
        } else {
            w.top = pn.y;
        }
        w.left = pn.x;
        break;
    }
    return w;
}

// The matrix m resized by a frame handle of r0 dragged by delta.
void ResizeMatrix(CFOMatrix& m, const FOPRect& r0, const CPoint& delta, int nHandle, BOOL bAspect)
{
    const ResizeHandlePoints hp = ResizePoints(r0, nHandle);
    const CPoint ptDragged = ToLocal(m, ToCanvas(m, CPoint(hp.dragged)) + delta);
    const CPoint q = ToCanvas(m, CPoint(hp.fixed));

    double x1 = r0.left, y1 = r0.top, x2 = r0.right, y2 = r0.top;
    m.ChangeValue2(x1, y1);
    m.ChangeValue2(x2, y2);
    const double dAngle = CFODrawHelper::XAngleFromPoint(FOPFloat(x1, y1), FOPFloat(x2, y2));
    if (dAngle != 0.0) {
        m.Move(-q.x, -q.y);
        m.Rotate(-dAngle);
        m.Move(q.x, q.y);
    }

    const CPoint pn = ToCanvas(m, ptDragged);
    const CPoint tl = ToCanvas(m, CPoint(r0.left, r0.top));
    const CPoint br = ToCanvas(m, CPoint(r0.right, r0.bottom));
    FOPRect r(tl.x, tl.y, br.x, br.y);
    if (r.bottom == r.top)
        r.bottom = r.top + 1;
    if (r.right == r.left)
        r.right = r.left + 1;
    const FOPPoint f = ResizePoints(r, nHandle).fixed;
    const FOPRect w = ResizeRect(r, nHandle, pn, bAspect);

    const double sx = double(w.right - w.left) / double(r.right - r.left);
    const double sy = double(w.bottom - w.top) / double(r.bottom - r.top);
    m.Move(-f.x, -f.y);
    m.Resize(sx, sy);
    m.Move(f.x, f.y);
    if (dAngle != 0.0) {
        m.Move(-q.x, -q.y);
        m.Rotate(dAngle);
        m.Move(q.x, q.y);
    }
}
} // namespace

void CFODrawShape::ScaleVisioShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle)
{
    if (IsLock())
        return;
    if (rc.right - rc.left < 2 || rc.bottom - rc.top < 2)
        return;
    CFOMatrix* pNew = new CFOMatrix(pMatrix ? *pMatrix : *GetValidateMatrix());
    ResizeMatrix(*pNew, rc, pt, nHandle, IsAspectRatio());
    SetMatrixData(pNew);
    const CFOMatrix& m = *pNew;
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapePoints[i] = ToCanvas(m, m_lpShapeFloatPoints[i]);
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserPoints[i] = ToCanvas(m, m_lpUserAnchors[i]);
    // The rotation centre and the Text anchor keep their canvas positions.
    m_ptAnchor = ToCanvas(m, m_dptAnchor);
    m_ptExtAnchor = ToCanvas(m, m_dptExtAnchor);
    m_ptThirdAnchor = ToCanvas(m, m_dptThirdAnchor);
    m_ptFourAnchor = ToCanvas(m, m_dptFourAnchor);
    m_ptFiveAnchor = ToCanvas(m, m_dptFiveAnchor);
    LayoutChildren(FALSE);
    TrackUpdatePoints();
}

void CFODrawShape::ScaleVisioTrackShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle)
{
    if (IsLock())
        return;
    m_matTrack = pMatrix ? *pMatrix : *GetValidateMatrix();
    ResizeMatrix(m_matTrack, rc, pt, nHandle, IsAspectRatio());
    TrackRefresh();
}
