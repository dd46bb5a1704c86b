// Outside design mode the value of a driver shape moves its linked shape
// along the driver's path or stretches it inside the driver's rectangle.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "shapes/area/CFOPScaleRefShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/FOPFindSegmentAtLength.h"

#include <cmath>

namespace {

// The point at arc length dLength along the points; the last point when
// rounding leaves the length past the end.
CPoint PointAtLength(CArray<CPoint, CPoint>& pts, double dLength)
{
    POINT A = pts[pts.GetSize() - 1], B = A;
    double d = std::nan("");
    FOPFindSegmentAtLength(&pts, &A, &B, &d, dLength);
    if (std::isnan(d))
        return pts[pts.GetSize() - 1];
    if (B.x != A.x) {
        const int dx = B.x - A.x, dy = B.y - A.y;
        // The squares are summed in 32 bits, as the stored geometry is.
        const int sq = dx * dx + dy * dy;
        const int x = A.x + CFODrawHelper::RoundValue(dx * d / std::sqrt(double(sq)));
        const int y = A.y + (x - A.x) * dy / dx;
        return CPoint(x, y);
    }
    const double y = B.y < A.y ? A.y - d : A.y + d;
    return CPoint(A.x, CFODrawHelper::RoundValue(y));
}

} // namespace

void CFOPCanvasCore::DoCurrentValueChange(CFODrawShape* pShape, const double& dValue)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pShape)
        return;
    if (CFOFormProperties* pForm = pModel->GetDefaultProperty())
        if (pForm->IsDesignMode())
            return;
    CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pShape);
    CFOPScaleRefShape* pScale = pPath ? nullptr : dynamic_cast<CFOPScaleRefShape*>(pShape);
    if (!pPath && !pScale)
        return;
    const CString strKey = pPath ? pPath->GetLinkPathShape() : pScale->GetLinkPathShape();
    if (strKey.IsEmpty())
        return;
    CFODrawShape* pLinked = pPath ? pPath->GetMoveShape() : pScale->GetMoveShape();
    if (!pLinked)
        pLinked = pModel->FindShapeWithKey1(strKey);
    if (!pLinked)
        return;
    double dMin = 0.0, dMax = 100.0;
    pShape->GetPropDoubleValue(dMin, 1105);
    pShape->GetPropDoubleValue(dMax, 1106);
    const double dRange = dMax - dMin;
    if (dRange == 0.0)
        return;

    if (pPath) {
        CArray<CPoint, CPoint> pts;
        pShape->GetPoints(pts);
        if (pts.GetSize() < 1)
            return;
        const double L = CFODrawHelper::CalcLineLength2(&pts);
        const CPoint T = dValue < dRange ? PointAtLength(pts, dValue * L / dRange) : pts[pts.GetSize() - 1];
        const CRect rcOld = pLinked->GetBoundRect();
        pLinked->MoveCenterTo(T.x, T.y);
        const CRect rcNew = pLinked->GetBoundRect();
        InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcNew, rcOld));
        return;
    }

    int nType = 0, nOrigin = 0;
    pShape->GetPropIntValue(nType, 1537);
    pShape->GetPropIntValue(nOrigin, 1538);
    if (nType < 0 || nType > 2 || nOrigin < 0 || nOrigin > 2)
        return;
    const CRect T = pLinked->GetSnapRect();
    const CRect S = pShape->GetSnapRect();
    const auto extent = [&](long nSide) {
        const int n = CFODrawHelper::RoundValue(nSide * dValue / dRange);
        return n < 4 ? 4 : n;
    };
    CRect N = T;
    if (nType == 0 || nType == 2) {
        const int n = extent(S.Height());
        if (nOrigin == 0) {
            N.top = S.top;
            N.bottom = S.top + n;
        } else if (nOrigin == 1) {
            N.bottom = S.bottom;
            N.top = S.bottom - n;
        } else {
            const int c = (S.top + S.bottom) / 2;
            N.top = c - n / 2;
            N.bottom = c + n / 2;
        }
    }
    if (nType == 1 || nType == 2) {
        const int n = extent(S.Width());
        if (nOrigin == 0) {
            N.left = S.left;
            N.right = S.left + n;
        } else if (nOrigin == 1) {
            N.right = S.right;
            N.left = S.right - n;
        } else {
            const int c = (S.left + S.right) / 2;
            N.left = c - n / 2;
            N.right = c + n / 2;
        }
    }
    pLinked->PositionShape(N);
    InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(CRect(pLinked->GetSnapRect()), T));
}
