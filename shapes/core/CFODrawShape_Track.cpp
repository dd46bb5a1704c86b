// Tracking feedback: the canvas draws each shape's track copy as an
// inverted outline over the drawing (drawn twice, it is gone again), and
// marks selected shapes with order borders and hatched frames. The pens
// come from the shared pen cache.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOSmartPtr.h"

namespace
{
const COLORREF kDarkBlue = RGB(0, 0, 0x80);
const COLORREF kMagenta = RGB(0xFF, 0, 0xFF);

// The slot's pen, taken from the cache with one reference on first use.
CPen* TrackHeldPen(CFOPenObject*& pSlot, int nStyle, int nWidth, COLORREF crPen)
{
    if (!pSlot) {
        FOPenInfo info;
        info.m_nPenStyle = nStyle;
        info.m_nPenWidth = nWidth;
        info.m_crPen = crPen;
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        CFOPenCache::GetInstance()->FindPen(sp);
        pSlot = sp.GetPointer();
        pSlot->AddRef();
    }
    return pSlot->GetPen();
}

int TrackPenWidth(int nWidth)
{
    return nWidth == -1 ? 1 : nWidth;
}

FOPRect TrackBounds(const POINT* pts, int n)
{
    if (n <= 0 || !pts)
        return FOPRect(0, 0, 0, 0);
    CRect r = CFODrawHelper::GetBoundRect(pts, n);
    r.NormalizeRect();
    return FOPRect(r);
}
} // namespace

// ---- Pens

CPen* CFODrawShape::GetTrackPen(CDC*)
{
    const int nWidth = TrackPenWidth(GetLineWidth());
    if (gfxData.m_bCADDrawing)
        return TrackHeldPen(m_pTrackPenObject, PS_DASH, nWidth, RGB(0, 0, 0));
    return TrackHeldPen(m_pTrackPenObject, PS_SOLID, nWidth, gfxData.m_crSelectColor);
}

CPen* CFODrawShape::CreateTrackPen(CDC*)
{
    return VxDraw()->BuildTrackPen(TrackPenWidth(GetLineWidth()));
}

CPen* CFODrawShape::GetNewTrackPen()
{
    return TrackHeldPen(m_pNewTrackPen, PS_DOT, 0, RGB(0, 0, 0));
}

CPen* CFODrawShape::GetMainPen()
{
    return TrackHeldPen(m_pMainPen, PS_SOLID, 3, kMagenta);
}

CPen* CFODrawShape::GetSecondPen()
{
    return TrackHeldPen(m_pSecondPen, PS_SOLID, 0, kMagenta);
}

void CFODrawShape::Highlit(int bHighlight)
{
    if (m_bHighlight != bHighlight)
        m_bHighlight = bHighlight;
}

// ---- The track outline

void CFODrawShape::PrepareTrackDC(CDC* pDC)
{
    pDC->SaveDC();
    pDC->SelectObject(GetTrackPen(pDC));
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SetBkMode(TRANSPARENT);
}

void CFODrawShape::ClearTrackDC(CDC* pDC)
{
    // The pen goes back out of the DC before it is let go.
    pDC->RestoreDC(-1);
    ReleaseTrackPenObject();
}

void CFODrawShape::OnDrawTrack(CDC* pDC)
{
    OnDrawTrackCustom(pDC);
}

void CFODrawShape::OnDrawTrackCustom(CDC* pDC)
{
    VxDraw()->DoDrawTrackCustom(pDC, m_lpTrackPoints, m_nTrackPointCount);
}

void CFODrawShape::OnDrawTrackSimple(CDC* pDC)
{
    VxDraw()->DoDrawTrackCustom(pDC, m_lpTrackPoints, m_nTrackPointCount);
}

void CFODrawShape::OnDrawMoveTrack(CDC* pDC)
{
    if (!gfxData.m_bSimpleTrackLine) {
        OnDrawTrackCustom(pDC);
        return;
    }
    const int nType = int(m_nType);
    const UINT nClosed = UINT(IsShapeClosed());
    VxDraw()->DoDrawSimpleTrackCustom(pDC, m_lpTrackPoints, m_nTrackPointCount, nType, nClosed);
}

void CFODrawShape::OnDrawOnlyCenterTrack(CDC* pDC)
{
    if (!IsPolyObject() || IsRotateProtect())
        return;
    const int nLen = GetSnapLen();
    const CPoint c = m_ptTrackCenterAnchor;
    CRect r(c.x - nLen / 2, c.y - nLen / 2, c.x + nLen / 2, c.y + nLen / 2);
    r.right++;
    r.bottom++;
    VxDraw()->GDILine(pDC, CPoint(r.left, r.top), CPoint(r.right, r.bottom));
    VxDraw()->GDILine(pDC, CPoint(r.right, r.top), CPoint(r.left, r.bottom));
}

void CFODrawShape::TrackUpdatePoints()
{
    if (m_nTrackPointCount != m_nPointCount)
        TrackAllocMemory(m_nPointCount);
    m_matTrack = *GetValidateMatrix();
    for (int i = 0; i < m_nPointCount; i++)
        m_lpTrackPoints[i] = m_lpShapePoints[i];
    m_ptTrackAnchor = m_ptAnchor;
    m_ptTrackExtAnchor = m_ptExtAnchor;
    m_ptTrackThirdAnchor = m_ptThirdAnchor;
    m_ptTrackFourAnchor = m_ptFourAnchor;
    m_ptTrackFiveAnchor = m_ptFiveAnchor;
    m_ptTrackTextAnchor = m_ptTextAnchor;
    m_ptTrackCenterAnchor = m_ptCenterAnchor;
}

FOPRect CFODrawShape::GetTrackPosition()
{
    return TrackBounds(m_lpTrackPoints, m_nTrackPointCount);
}

CRect CFODrawShape::GetMaxRect()
{
    return CRect(TrackBounds(m_lpShapePoints, m_nPointCount));
}

FOPRect CFODrawShape::GetTrackLinePoints(CPoint& pt1, CPoint& pt2, CPoint& pt3, CPoint& pt4)
{
    const FOPRect r = GetVisioHandleRect();
    pt1 = GetVisioHandle(r, 21);
    pt2 = GetVisioHandle(r, 23);
    pt3 = GetVisioHandle(r, 25);
    pt4 = GetVisioHandle(r, 27);
    return r;
}

// ---- Selection marks

void CFODrawShape::DoDrawVisioOrderLine(CDC* pDC)
{
    CArray<CPoint, CPoint> pts;
    GetPoints(pts);
    if (pts.GetSize() > 0)
        pDC->LPtoDP(pts.GetData(), int(pts.GetSize()));
    const int bClosed = IsShapeClosed() > 0;
    if (m_bMainObj)
        DrawMainShapeBorder(pDC, &pts, 0, bClosed);
    else
        DrawSecondShapeBorder(pDC, &pts, 0, bClosed);
}

void CFODrawShape::DoDrawSimpleVisioOrderLine(CDC* pDC)
{
    const FOPRect r = GetSnapRect();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(r.left, r.top));
    pts.Add(CPoint(r.right, r.top));
    pts.Add(CPoint(r.right, r.bottom));
    pts.Add(CPoint(r.left, r.bottom));
    pDC->LPtoDP(pts.GetData(), 4);
    if (m_bMainObj)
        DrawMainShapeBorder(pDC, &pts, 0, TRUE);
    else
        DrawSecondShapeBorder(pDC, &pts, 0, TRUE);
}

namespace
{
// The order border in logical units: the line of a two-point shape, the
// outline of a closed four-point shape, else the snap rectangle.
void TrackOrderBorder(CDC* pDC, const POINT* pShape, int nCount, BOOL bClosed, const FOPRect& rcSnap)
{
    POINT pts[5];
    int n = 5;
    if (nCount == 2) {
        pts[0] = pShape[0];
        pts[1] = pShape[1];
        n = 2;
    } else if (nCount == 4 && bClosed) {
        for (int i = 0; i < 4; i++)
            pts[i] = pShape[i];
        pts[4] = pShape[0];
    } else {
        pts[0] = {rcSnap.left, rcSnap.top};
        pts[1] = {rcSnap.right, rcSnap.top};
        pts[2] = {rcSnap.right, rcSnap.bottom};
        pts[3] = {rcSnap.left, rcSnap.bottom};
        pts[4] = pts[0];
    }
    VxDraw()->DoDrawPolyLine(pDC, pts, n);
}
} // namespace

void CFODrawShape::DrawMainShapeBorder(CDC* pDC, CArray<CPoint, CPoint>*, int, int)
{
    CPen* pOld = pDC->SelectObject(GetMainPen());
    TrackOrderBorder(pDC, m_lpShapePoints, m_nPointCount, IsShapeClosed(), GetSnapRect());
    pDC->SelectObject(pOld);
}

void CFODrawShape::DrawSecondShapeBorder(CDC* pDC, CArray<CPoint, CPoint>*, int, int)
{
    CPen* pOld = pDC->SelectObject(GetSecondPen());
    TrackOrderBorder(pDC, m_lpShapePoints, m_nPointCount, IsShapeClosed(), GetSnapRect());
    pDC->SelectObject(pOld);
}

void CFODrawShape::DoDrawHighLightLine(CDC*)
{
}

void CFODrawShape::DrawDotBorder(CDC*)
{
}

void CFODrawShape::DrawBoundingRect(CDC* pDC, const CRect& rc, int, const CSize&)
{
    const long l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // A solid band six units wide around the rectangle.
    for (int i = 6; i >= 1; i--) {
        RECT rcBand = {l - i, t - i, r + i, b + i};
        VxDraw()->GDI3dRect(pDC, &rcBand, kDarkBlue, kDarkBlue);
    }
    // White between the corner squares and the side middles.
    const long mx = (l + r) / 2, my = (t + b) / 2;
    RECT white[8] = {{l, t - 6, mx - 3, t},     {mx + 3, t - 6, r, t},     {l, b, mx - 3, b + 6},
                     {mx + 3, b, r, b + 6},     {l - 6, t, l, my - 3},     {l - 6, my + 3, l, b},
                     {r, t, r + 6, my - 3},     {r, my + 3, r + 6, b}};
    CBrush brWhite;
    brWhite.CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    for (RECT& piece : white)
        VxDraw()->GDIFillRect(pDC, &piece, &brWhite);
    // Dots hatch the white pieces.
    long x = l - 2;
    do {
        pDC->SetPixel(x + 2, t - 4, kDarkBlue);
        pDC->SetPixel(x, t - 2, kDarkBlue);
        pDC->SetPixel(x + 2, b + 4, kDarkBlue);
        pDC->SetPixel(x, b + 2, kDarkBlue);
        x += 4;
    } while (x <= r);
    long y = t - 2;
    do {
        pDC->SetPixel(l - 4, y + 2, kDarkBlue);
        pDC->SetPixel(l - 2, y, kDarkBlue);
        pDC->SetPixel(r + 4, y + 2, kDarkBlue);
        pDC->SetPixel(r + 2, y, kDarkBlue);
        y += 4;
    } while (y <= b);
}
