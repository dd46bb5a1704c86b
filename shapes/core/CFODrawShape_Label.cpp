// Labels of the drawing shape: the label text and box, its hit area and
// background, the tracking outline, the two label switches, and places at a
// percentage of the length of the shape's path.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/core/FOShapeGlobals.h"

#include <cmath>

// ---- Text, alignment and box

CString CFODrawShape::GenEditingLabel()
{
    return GetObjectCaption();
}

UINT CFODrawShape::GenLabelAlign()
{
    return UINT(GetTextHorzAlignment());
}

CPoint CFODrawShape::GenLabelCenter() const
{
    const CRect rc = m_bLabelEditing ? CRect(m_rcEditBox) : CRect(GetSnapRect());
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

CRect CFODrawShape::CalcLabelPosition(CDC* pDC, int& nAlign) const
{
    // Measuring selects the shape's font and fills its label size.
    CFODrawShape* pThis = const_cast<CFODrawShape*>(this);
    CRect rc(GetSnapRect());
    if (!IsTextWrap())
        rc.InflateRect(20000, 20000);
    int nFirst = 0;
    const CSize size = pThis->GetTextSize(pDC, rc, pThis->GenEditingLabel(), nFirst, TRUE);
    pThis->m_ptLabel = CPoint(size.cx, size.cy);
    const int w = size.cx + 4, h = size.cy + 4;
    const CPoint c = GenLabelCenter();
    CRect rcLabel;
    rcLabel.left = c.x - w / 2;
    rcLabel.right = rcLabel.left + w;
    rcLabel.top = c.y - h / 2;
    rcLabel.bottom = rcLabel.top + h;
    rcLabel.NormalizeRect();
    nAlign = 0;
    return rcLabel;
}

void CFODrawShape::UpdateLabelPosition(CDC*, const CRect&, const int&)
{
    SetLabelDirty(FALSE);
    m_bRectsDirty = TRUE;
}

// ---- Hit area

void CFODrawShape::GeometryLabel(CFOArea* pArea)
{
    if (pArea)
        pArea->Clear();
    if (GenEditingLabel().IsEmpty() || !GetWithLabelShow() || !m_bShowLabelAtFirst)
        return;
    CRect R(m_rcLabelPos);
    if (m_bLabelDirty) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const int nShow = gfxShapeData.m_nShowSelection;
        gfxShapeData.m_nShowSelection = 0;
        int nAlign = 0;
        R = CalcLabelPosition(&dc, nAlign);
        SetLabelDirty(FALSE);
        m_bRectsDirty = TRUE;
        m_rcPosition = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_rcPosition), R));
        ReleaseFontObject();
        gfxShapeData.m_nShowSelection = nShow;
        dc.DeleteDC();
    }
    if (pArea && !R.IsRectEmpty()) {
        CPoint pts[4] = {R.TopLeft(), CPoint(R.right, R.top), R.BottomRight(), CPoint(R.left, R.bottom)};
        const double dAngle = GetSimpleRotateAngle();
        if (dAngle != 0) {
            const CPoint c = R.CenterPoint();
            CFOMatrix m;
            m.Move(-c.x, -c.y);
            m.Rotate(dAngle);
            m.Move(c.x, c.y);
            m.ChangeValue(pts, 4);
        }
        pArea->BuildPolygonArea(pts, 4);
        m_rcPosition = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_rcPosition), CRect(pArea->GetBoundingRect())));
    }
}

BOOL CFODrawShape::HitLabelTextPos(const CPoint& pt)
{
    if (!GetWithLabelShow() || !m_bShowLabelAtFirst || GenEditingLabel().IsEmpty())
        return FALSE;
    return m_areaLabel.PickInArea(pt, GetSnapLen()) != 0;
}

// ---- Background and tracking outline

void CFODrawShape::DrawLabel(CDC* pDC, const CPoint& ptCenter, const CString& strText, const CRect& rc)
{
    const BOOL bShown = m_bCacheValid ? m_bCacheLabelShow : GetWithLabelShow();
    if (!pDC || strText.IsEmpty() || !bShown || !m_bShowLabelAtFirst)
        return;
    CPoint pts[4] = {CPoint(rc.left - 3, rc.top), CPoint(rc.right + 3, rc.top), CPoint(rc.right + 3, rc.bottom),
                     CPoint(rc.left - 3, rc.bottom)};
    const int nAngle = GetRotateAngle();
    FO_VALUE v;
    const BOOL bTurns = !(GetPropValueExt(v, 1317) && !v.m_bValue);
    if (nAngle != 0 && bTurns) {
        CFOMatrix m;
        if (m_pMatrix)
            m = *m_pMatrix;
        m.Move(-ptCenter.x, -ptCenter.y);
        m.Rotate(nAngle);
        m.Move(ptCenter.x, ptCenter.y);
        m.ChangeValue(pts, 4);
    }
    const COLORREF crFill = m_bCacheValid ? m_crCacheBkColor : GetBkColor();
    const COLORREF crPattern = m_bCacheValid ? m_crCachePatternColor : GetPatternColor();
    const int nBrush = m_bCacheValid ? m_nCacheBrushType : GetBrushType();
    FillPoly(pDC, pts, 4, crFill, crPattern, nBrush);
}

void CFODrawShape::DrawTrackLabel(CDC* pDC, const CPoint& ptCenter, const CSize& size)
{
    if (!pDC)
        return;
    const int left = ptCenter.x - size.cx / 2, top = ptCenter.y - size.cy / 2;
    const int right = left + size.cx, bottom = top + size.cy;
    CPoint pts[5] = {CPoint(left, top), CPoint(right, top), CPoint(right, bottom), CPoint(left, bottom),
                     CPoint(left, top)};
    if (m_nTrackPointCount > 0 && m_lpTrackPoints) {
        const int nAngle = GetRotateAngleNew(m_lpTrackPoints[0], m_lpTrackPoints[m_nTrackPointCount - 1]);
        if (nAngle != 0) {
            CFOMatrix m;
            m.Move(-ptCenter.x, -ptCenter.y);
            m.Rotate(nAngle);
            m.Move(ptCenter.x, ptCenter.y);
            m.ChangeValue(pts, 5);
        }
    }
    VxDraw()->GDIPolyline(pDC, pts, 5);
}

BOOL CFODrawShape::DoHitEditLabel(const CPoint&)
{
    m_rcEditBox = GetSnapRect();
    m_strEditText = GenEditingLabel();
    m_bLabelEditing = TRUE;
    m_bEditUseRect = FALSE;
    m_bEditUseHeight = FALSE;
    return 1;
}

// ---- Switches

BOOL CFODrawShape::GetWithPanShow() const
{
    return ReadBool(1734, TRUE);
}

void CFODrawShape::SetWithPanShow(const BOOL& bShow)
{
    WriteBool(1734, bShow);
}

// ---- Places along the path

double CFODrawShape::FOXCalcLineLength001(const POINT* pPoints, int nCount)
{
    if (!pPoints || nCount <= 0)
        return 0.0;
    double d = 0.0;
    for (int i = 0; i < nCount; ++i)
        d += CFODrawHelper::Distance(pPoints[i], pPoints[i + 1]);
    return d;
}

void CFODrawShape::FOGetLabelPoint001(CArray<CPoint, CPoint>* pPoints, CPoint& ptStart, CPoint& ptEnd,
                                      double& dRemain, double dTarget)
{
    if (!pPoints)
        return;
    double dRun = 0.0;
    for (int i = 1; i < pPoints->GetSize(); ++i) {
        ptStart = pPoints->GetAt(i - 1);
        ptEnd = pPoints->GetAt(i);
        const double dLen = CFODrawHelper::Distance(ptStart, ptEnd);
        if (dRun + dLen >= dTarget) {
            dRemain = dTarget - dRun;
            return;
        }
        dRun += dLen;
    }
}

void CFODrawShape::FOCountCenter001(CArray<CPoint, CPoint>* pPoints, double dScale, CPoint& ptOut, double dPercent)
{
    if (!pPoints || pPoints->GetSize() == 0)
        return;
    CPoint a = pPoints->GetAt(0), b = a;
    // A target past the end (rounding at 100 percent) lands on the end.
    double r = -1.0;
    FOGetLabelPoint001(pPoints, a, b, r, dScale * dPercent);
    if (r < 0.0)
        r = CFODrawHelper::Distance(a, b);
    const int dx = b.x - a.x, dy = b.y - a.y;
    if (dx != 0) {
        const double len = std::sqrt(double(dx) * dx + double(dy) * dy);
        ptOut.x = CFODrawHelper::RoundValue(a.x + dx * r / len);
        ptOut.y = a.y + (ptOut.x - a.x) * dy / dx;
    } else {
        ptOut.x = a.x;
        ptOut.y = CFODrawHelper::RoundValue(dy >= 0 ? a.y + r : a.y - r);
    }
}

double CFODrawShape::GetPointPercent(const CPoint& pt)
{
    const int i = CFODrawHelper::GetPointOnPoly2(m_lpShapePoints, m_nPointCount, pt, 0);
    if (i < 0)
        return 50.0;
    const double dTotal = CFODrawHelper::CalcLineLength(m_lpShapePoints, m_nPointCount);
    if (dTotal <= 0.0)
        return 50.0;
    const double dAlong = FOXCalcLineLength001(m_lpShapePoints, i) + CFODrawHelper::Distance(m_lpShapePoints[i], pt);
    return dAlong * 100.0 / dTotal;
}

CPoint CFODrawShape::CalcNewCenter(double dPercent)
{
    CArray<CPoint, CPoint> arPoints;
    GetPoints(arPoints);
    if (arPoints.GetSize() == 0)
        return CPoint(0, 0);
    const double dScale = CFODrawHelper::CalcLineLength2(&arPoints) * 0.01;
    CPoint pt = GetPointAt(0);
    if (dPercent <= 100.0)
        FOCountCenter001(&arPoints, dScale, pt, dPercent);
    return pt;
}
