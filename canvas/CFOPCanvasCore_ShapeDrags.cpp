// Shear, distort, rotate and bend drags of the selection frame, and the
// erasing of every kind of drag outline. Each move erases the outline drawn
// last and draws the new one with NOT-XOR, so the canvas shows one outline.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"

namespace {

constexpr UINT kCursorDragPoint = 28251;
constexpr UINT kCursorSnapped = 29002;

// Draws the rotation mark: a line from the anchor and a circle round the
// mark, with the track-line pen in NOT-XOR, so a second call erases it.
void DrawRotationMark(CFOPCanvasCore& c, CDC* pDC, const CPoint& anchor, const CPoint& mark, const CSize& size)
{
    pDC->SaveDC();
    pDC->SelectObject(c.GetTrackLinePen());
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->MoveTo(anchor.x, anchor.y);
    pDC->LineTo(mark.x, mark.y);
    pDC->Ellipse(mark.x - size.cx - 1, mark.y - size.cy - 1, mark.x + size.cx + 1, mark.y + size.cy + 1);
    pDC->RestoreDC(-1);
}

// The drag outlines are drawn in logical units.
struct DragDC
{
    explicit DragDC(CFOPCanvasCore* c) : dc(c, 1) {}
    CFOWndDC dc;
};

} // namespace

// ---- Erasing

namespace {

void EraseDragRulerMark(CFOPCanvasCore& c)
{
    if (!c.RulerMarkEnabled || !c.RulerMarkShown)
        return;
    CFOWndDC dc(&c, 0);
    c.DrawRulerShapeRect(&dc, c.RulerShapeRect);
    c.RulerMarkShown = FALSE;
}

} // namespace

void CFOPCanvasCore::DoClearTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearRubberLine(pDC);
}

void CFOPCanvasCore::DoClearVisioTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearVisioRubberLine(pDC);
}

void CFOPCanvasCore::DoClearSizeTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearSizeRubberLine(pDC);
}

void CFOPCanvasCore::DoClearMirrorTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearMirrorRubberLine(pDC);
}

void CFOPCanvasCore::DoClearRotateTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearRotateRubberLine(pDC);
}

void CFOPCanvasCore::DoClearMovingTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearMoveRubberLine(pDC);
}

void CFOPCanvasCore::DoClearDropMovingTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearDropMoveRubberLine(pDC);
}

void CFOPCanvasCore::DoClearCenterRotateTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearRotateCenterRubberLine(pDC);
}

void CFOPCanvasCore::DoClearShearTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearShearRubberLine(pDC);
}

void CFOPCanvasCore::DoClearDistortTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearDistortRubberLine(pDC);
}

void CFOPCanvasCore::DoClearBendTracking(CDC* pDC)
{
    EraseDragRulerMark(*this);
    m_ShapeActorManager.OnDrawClearBendRubberLine(pDC);
}

// ---- Shared steps

CPoint CFOPCanvasCore::GetShapeDragPoint(const CPoint& ptDevice)
{
    CPoint pt = ptDevice;
    FODPtoLP(&pt, 1);
    CFODataModel* pModel = m_pCurrentModel;
    BOOL bSnapped = FALSE;
    if (SnapToShapePoints && pModel) {
        CPoint ptNear;
        if (pModel->PickNearestPoint(m_listSelectShapes, ptNear, pt, FALSE)) {
            pt = ptNear;
            bSnapped = TRUE;
            FOSetCursor(kCursorSnapped);
            MoveGlueMark(pt, TRUE);
        } else {
            // The drag forgets the alignment with the mark.
            const FOPGlueSnapInfo none;
            MoveGlueMark(pt, FALSE, &none);
            FOSetCursor(kCursorDragPoint);
        }
    } else {
        FOSetCursor(kCursorDragPoint);
    }
    if (!bSnapped && pModel) {
        const CFOFormProperties* pForm = pModel->GetDefaultProperty();
        if (pForm && pForm->IsSnapToGrid())
            pt = FindCloseGridPoint(pt);
    }
    const POINT ref = {PressLogPoint.x, PressLogPoint.y};
    POINT lim = {pt.x, pt.y};
    LimitShapeResizePoint(&ref, &lim, 1);
    return CPoint(lim.x, lim.y);
}

CRect CFOPCanvasCore::GetShapeDragRect()
{
    CRect rc;
    if (EditSpotShape) {
        const FOPRect r = EditSpotShape->GetSnapRect();
        rc = CRect(r.left, r.top, r.right, r.bottom);
    } else {
        rc = GetTotalSelectSnapRect();
    }
    rc.NormalizeRect();
    return rc;
}

void CFOPCanvasCore::ShowShapeDragStatus()
{
    const CRect rcLog = m_ShapeActorManager.GetMaxRect();
    CRect rcDevice = rcLog;
    DocToClient(rcDevice);
    DoDrawRulerTrackingRect(rcDevice);
    ChangeShapesTopLeftString(rcLog.left, rcLog.top);
    ChangeShapesSizeString(rcLog.Width(), rcLog.Height(), 0);
}

// ---- Shear

void CFOPCanvasCore::DoShapeShear(const CPoint& point, UINT nFlags)
{
    if (!DragFrame)
        return;
    const CPoint pt = GetShapeDragPoint(point);
    const int bVertical = CFODrawHelper::BeShearDir(SpotDragIndex) == 1;
    const CRect R = GetShapeDragRect();
    FOPFraction ratio(1, 1);
    const CPoint origin = CFODrawHelper::GetShearOriginPoint(R, SpotDragIndex, pt);

    int a = CFODrawHelper::GetAngle(CPoint(pt.x - origin.x, pt.y - origin.y));
    if (bVertical)
        a = 9000 - a;
    a = CFODrawHelper::NormAngle180(a);
    if (a < -9000 || a > 9000)
        a = CFODrawHelper::NormAngle180(a + 18000);

    if (ShearBendResize) {
        // A press on the origin's line has no extent to stretch: no ratio.
        const long num = bVertical ? pt.y - origin.y : pt.x - origin.x;
        const long den = bVertical ? PressLogPoint.y - origin.y : PressLogPoint.x - origin.x;
        if (den != 0)
            ratio = FOPFraction(num, den);
    }

    const BOOL bNegative = a < 0;
    a = std::abs(a);
    if ((nFlags & MK_SHIFT) || m_bAngleSnap) {
        const int step = int(m_nSnapAngle) * 10;
        if (step > 0)
            a = ((step / 2 + a) / step) * step;
    }
    a = CFODrawHelper::NormAngle360(a);
    if (a > 8900)
        a = 8900;
    if (bNegative)
        a = -a;

    if (a == LastAngle && ratio.GetNumerator() == ShearBendRatio.GetNumerator() &&
        ratio.GetDenominator() == ShearBendRatio.GetDenominator()) {
        LastAngle = a;
        return;
    }
    ShearBendRatio = ratio;
    DirectionFlag = !bVertical;
    DragDC d(this);
    DoClearShearTracking(&d.dc);
    ShearBendCentre = FOPPoint(origin.x, origin.y);
    m_ShapeActorManager.When_ShearShape(&d.dc, origin, DragOutline, *DragFrame, ShearBendResize, ratio, a,
                                        bVertical);
    ShowShapeDragStatus();
    LastAngle = a;
}

// ---- Distort

void CFOPCanvasCore::DoShapeDistort(const CPoint& point, UINT nFlags)
{
    if (!DragFrame || DragFrame->GetPointCount() < 4)
        return;
    const CPoint pt = GetShapeDragPoint(point);
    const CRect R = GetShapeDragRect();
    int nCorner = -1;
    switch (SpotDragIndex) {
    case 0: nCorner = 0; break;
    case 2: nCorner = 1; break;
    case 4: nCorner = 2; break;
    case 6: nCorner = 3; break;
    default: break;
    }
    if (nCorner >= 0) {
        // The manager keeps the frame drawn last, sharing its points: the
        // changing operator takes a copy, so the erase draws the old one.
        (*DragFrame)[nCorner] = FOPPoint(pt.x, pt.y);
    }
    DragDC d(this);
    DoClearDistortTracking(&d.dc);
    m_ShapeActorManager.When_DistortShape(&d.dc, DragOutline, *DragFrame, R);
    ShowShapeDragStatus();
}

// ---- Rotation

void CFOPCanvasCore::DoShapeRotating(UINT nFlags, CPoint point)
{
    CPoint pt = point;
    FODPtoLP(&pt, 1);
    int a = int(CFODrawHelper::AngleFromPoint(RotationCentre, pt)) - StartAngle;
    if ((nFlags & MK_SHIFT) || m_bAngleSnap) {
        const int step = int(m_nSnapAngle);
        if (step > 0)
            a = (a / step) * step;
    }
    CSize size = RotationMarkSize;
    FODPtoLP(&size);
    if (a == LastAngle)
        return;

    DragDC d(this);
    CDC* pDC = &d.dc;
    DoClearRotateTracking(pDC);

    CFODrawShape* pShape = EditSpotShape;
    CRect R;
    double px = 0.0, py = 0.0;
    CPoint anchor;
    if (pShape) {
        const FOPRect r = pShape->GetSnapRect();
        R = CRect(r.left, r.top, r.right, r.bottom);
        pShape->GetRotateCenter(px, py);
        anchor = pShape->GetRotateCenter2();
    } else {
        R = GetTotalSelectSnapRect();
        px = (R.left + R.right) * 0.5;
        py = (R.top + R.bottom) * 0.5;
        anchor = CPoint((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    }
    if (RotationMark != CPoint(-1, -1))
        DrawRotationMark(*this, pDC, anchor, RotationMark, size);

    m_ShapeActorManager.When_RotateShape(pDC, px, py, a, RotateAroundOwnCentres);

    if (pShape) {
        CPoint mark = RotationMark;
        if (pShape->TrackRotateSpotLocation(mark, a, px, py)) {
            RotationMark = mark;
            DrawRotationMark(*this, pDC, anchor, RotationMark, size);
        }
    } else {
        CPoint mark;
        GetTrackRotatingHandlePos(mark, a, px, py);
        RotationMark = mark;
        DrawRotationMark(*this, pDC, anchor, RotationMark, size);
    }
    ShowShapeDragStatus();
    LastAngle = a;
}

void CFOPCanvasCore::DrawRotationGuide(CDC* pDC)
{
    if (!pDC || RotationMark == CPoint(-1, -1))
        return;
    CPoint anchor;
    if (CFODrawShape* pShape = EditSpotShape) {
        anchor = pShape->GetRotateCenter2();
    } else {
        const CRect R = GetTotalSelectSnapRect();
        anchor = CPoint((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    }
    CSize size = RotationMarkSize;
    FODPtoLP(&size);
    DrawRotationMark(*this, pDC, anchor, RotationMark, size);
}

// ---- Bend

namespace {

enum BendSide
{
    SideLeft,
    SideRight,
    SideTop,
    SideBottom,
    SideOther
};

FOPFraction RatioOrNone(long num, long den)
{
    // 0 / 0 cannot be formed; the drag then keeps its size.
    if (num == 0 && den == 0)
        return FOPFraction(1, 1);
    return FOPFraction(num, den);
}

} // namespace

void CFOPCanvasCore::DoShapeBend(const CPoint& point, UINT nFlags)
{
    if (!DragFrame)
        return;
    const CRect R = GetShapeDragRect();
    const CPoint P = GetShapeDragPoint(point);
    const int H = DirectionFlag ? 1 : 0;
    const CPoint S = PressLogPoint;

    const long L = (H ? R.bottom - R.top : R.right - R.left) - 1;
    const CPoint C((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    FOPPoint Q = H ? FOPPoint(S.x, C.y) : FOPPoint(C.x, S.y);
    BendSide side = SideOther;
    switch (SpotDragIndex) {
    case 0:
    case 6:
    case 7:
        side = SideLeft;
        Q.x = R.right;
        break;
    case 2:
    case 3:
    case 4:
        side = SideRight;
        Q.x = R.left;
        break;
    case 1:
        side = SideTop;
        Q.y = R.bottom;
        break;
    case 5:
        side = SideBottom;
        Q.y = R.top;
        break;
    default:
        break;
    }

    FOPFraction ratio(1, 1);
    const long dx = P.x - Q.x, dy = P.y - Q.y;
    long m = 0;
    BOOL bBend = FALSE;
    const BOOL bMoved = H ? dx != 0 : dy != 0;
    const BOOL bSteep = H ? double(std::labs(dx)) * 100.0 > double(std::labs(dy))
                          : double(std::labs(dy)) * 100.0 > double(std::labs(dx));
    if (bMoved && bSteep) {
        int A;
        if (H) {
            m = (long(double(dy) * double(dy) / double(dx)) + dx) / 2;
            Q.x += m;
            A = CFODrawHelper::GetAngle(CPoint(P.x - Q.x, dy));
        } else {
            m = (long(double(dx) * double(dx) / double(dy)) + dy) / 2;
            Q.y += m;
            A = CFODrawHelper::GetAngle(CPoint(dx, P.y - Q.y)) - 9000;
        }
        int B;
        if (side == SideOther) {
            if (m < 0)
                A += 18000;
            if (H)
                A = 18000 - A;
            B = std::abs(CFODrawHelper::NormAngle180(A));
        } else if (m < 0) {
            if (side == SideRight)
                A += 18000;
            if (side == SideLeft)
                A = 18000 - A;
            B = side == SideBottom ? CFODrawHelper::NormAngle360(-A) : CFODrawHelper::NormAngle360(A);
        } else {
            if (side == SideRight)
                A = -A;
            if (side == SideTop)
                A = 18000 - A;
            if (side == SideBottom)
                A += 18000;
            B = CFODrawHelper::NormAngle360(A);
        }
        if (m != 0) {
            const double c = 2.0 * double(std::labs(m)) * 3.14159265358979323846;
            if (ShearBendResize) {
                long arc = long(double(CFODrawHelper::NormAngle360(B)) * c * 2.777777777777778e-05);
                if (side == SideOther)
                    arc *= 2;
                ratio = RatioOrNone(arc, L);
                bBend = B != 0;
            } else {
                const long q = long(360.0 * double(L) / c * 100.0);
                bBend = q / 2 != 0;
            }
        }
    }
    if (!bBend) {
        m = 0;
        if (ShearBendResize) {
            long v = H ? dy : dx;
            if (side == SideLeft || side == SideTop)
                v = -v;
            if (side == SideOther)
                v = std::labs(2 * v);
            ratio = RatioOrNone(v, L);
        } else {
            ratio = FOPFraction(1, 1);
        }
    }

    const BOOL bDiffers = ratio.GetNumerator() != 1 || ratio.GetDenominator() != 1;
    ShearBendResize = bDiffers && ratio.GetDenominator() != 0 && ratio.IsValid();
    ShearBendRatio = ratio;
    const FOPPoint Z(m, m);

    DragDC d(this);
    DoClearBendTracking(&d.dc);
    m_ShapeActorManager.When_BendShape(&d.dc, FOPBendMode(BendMode), Q, H, ShearBendResize, ratio, Z, DragOutline,
                                       *DragFrame, R);
    ShearBendCentre = Q;
    BendRadius = Z;
    ShowShapeDragStatus();
}
