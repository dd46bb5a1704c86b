// How a port looks: its figures in device pixels on screen, flat and while
// tracked, its labels, and its SVG elements in logical units.
//
// Every routine converts the port rectangle to device coordinates, saves
// the DC, draws with one pixel per unit and the origins at 0, and restores
// the DC; labels follow in logical coordinates. Pens and brushes made here
// are deleted before the routine returns.
#include "shapes/ports/CFOPortShape.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {

// The device rectangle of the port around pt and its centre.
struct DeviceBox
{
    CRect rc;
    int cx, cy;
};

DeviceBox ToDevice(CDC* pDC, const CRect& rcPort)
{
    POINT pts[2] = {{rcPort.left, rcPort.top}, {rcPort.right, rcPort.bottom}};
    pDC->LPtoDP(pts, 2);
    DeviceBox b;
    b.rc = CRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    b.cx = (b.rc.left + b.rc.right) / 2;
    b.cy = (b.rc.top + b.rc.bottom) / 2;
    return b;
}

// Pixel mapping for the span of one drawing.
struct PixelMapping
{
    CDC* pDC;
    int nSaved;
    explicit PixelMapping(CDC* dc) : pDC(dc)
    {
        nSaved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
    }
    ~PixelMapping() { pDC->RestoreDC(nSaved); }
    PixelMapping(const PixelMapping&) = delete;
    PixelMapping& operator=(const PixelMapping&) = delete;
};

POINT P(int x, int y)
{
    POINT p = {x, y};
    return p;
}

// A three-point triangle or a two-line chevron in a box, by side mode and
// direction; bInto points into the parent shape.
struct BoxPoints
{
    CRect b;
    CPoint tl() const { return CPoint(b.left, b.top); }
    CPoint tr() const { return CPoint(b.right, b.top); }
    CPoint bl() const { return CPoint(b.left, b.bottom); }
    CPoint br() const { return CPoint(b.right, b.bottom); }
    CPoint tc() const { return CPoint(b.left + (b.right - b.left) / 2, b.top); }
    CPoint bc() const { return CPoint(b.left + (b.right - b.left) / 2, b.bottom); }
    CPoint lc() const { return CPoint(b.left, b.top + (b.bottom - b.top) / 2); }
    CPoint rc() const { return CPoint(b.right, b.top + (b.bottom - b.top) / 2); }
};

// The triangle of types 7 (into the shape) and 8 (out of it).
void TrianglePoints(int nType, int nMode, int cx, int cy, int a, POINT out[3])
{
    BoxPoints bp;
    CPoint p[3];
    if (nMode == 2 || nMode == 4) {
        bp.b = CRect(cx - a - 2, cy - a, cx + a + 2, cy + a);
        const BOOL bDown = (nMode == 2) == (nType == 7);
        if (bDown) {
            p[0] = bp.tl(), p[1] = bp.tr(), p[2] = bp.bc();
        } else {
            p[0] = bp.bl(), p[1] = bp.br(), p[2] = bp.tc();
        }
    } else {
        bp.b = nType == 7 ? CRect(cx - a, cy - a + 2, cx + a, cy + a + 2) : CRect(cx - a, cy - a - 2, cx + a, cy + a + 2);
        const BOOL bRight = (nMode == 1) == (nType == 7);
        if (bRight) {
            p[0] = bp.tl(), p[1] = bp.bl(), p[2] = bp.rc();
        } else {
            p[0] = bp.tr(), p[1] = bp.br(), p[2] = bp.lc();
        }
    }
    for (int i = 0; i < 3; i++)
        out[i] = P(p[i].x, p[i].y);
}

// The two lines of a chevron: type 9 into the shape, 10 out of it.
void ChevronLines(int nType, int nMode, const CRect& box, CPoint line[4])
{
    BoxPoints bp;
    bp.b = box;
    if (nMode == 2 || nMode == 4) {
        const BOOL bDown = (nMode == 2) == (nType == 9);
        if (bDown) {
            line[0] = bp.tl(), line[1] = bp.bc(), line[2] = bp.tr(), line[3] = bp.bc();
        } else {
            line[0] = bp.bl(), line[1] = bp.tc(), line[2] = bp.br(), line[3] = bp.tc();
        }
    } else {
        const BOOL bRight = (nMode == 1) == (nType == 9);
        if (bRight) {
            line[0] = bp.tl(), line[1] = bp.rc(), line[2] = bp.bl(), line[3] = bp.rc();
        } else {
            line[0] = bp.tr(), line[1] = bp.lc(), line[2] = bp.br(), line[3] = bp.lc();
        }
    }
}

CRect ChevronBox(int nMode, int cx, int cy, int a)
{
    if (nMode == 2 || nMode == 4)
        return CRect(cx - a - 3, cy - a, cx + a + 3, cy + a);
    return CRect(cx - a, cy - a - 3, cx + a, cy + a + 3);
}

// The halo cross: four white lines, then the two inner ones in the pen.
void HaloCross(CDC* pDC, int cx, int cy, int rw, int rh, BOOL bHalo, void (*line)(CDC*, CPoint, CPoint))
{
    if (bHalo) {
        CPen* pOld = static_cast<CPen*>(pDC->SelectStockObject(WHITE_PEN));
        line(pDC, CPoint(cx - rw, cy - rh - 1), CPoint(cx + rw + 2, cy + rh + 1));
        line(pDC, CPoint(cx - rw - 1, cy - rh), CPoint(cx + rw + 1, cy + rh + 2));
        line(pDC, CPoint(cx - rw - 1, cy + rh), CPoint(cx + rw + 1, cy - rh - 2));
        line(pDC, CPoint(cx - rw, cy + rh + 1), CPoint(cx + rw + 2, cy - rh - 1));
        pDC->SelectObject(pOld);
    }
    line(pDC, CPoint(cx - rw, cy - rh), CPoint(cx + rw + 1, cy + rh + 1));
    line(pDC, CPoint(cx - rw, cy + rh), CPoint(cx + rw + 1, cy - rh - 1));
}

void GdiLine(CDC* pDC, CPoint a, CPoint b)
{
    VxDraw()->GDILine(pDC, a, b);
}

void HelperLine(CDC* pDC, CPoint a, CPoint b)
{
    CFODrawHelper::DoDrawLine(pDC, a, b);
}

} // namespace

void CFOPortShape::PrepareDC(CDC* pDC)
{
    if (!gfxData.m_bPortFullProp || !pDC)
        return;
    DoPreProp();
    m_nSavedDC = pDC->SaveDC();
    if (gfxData.m_bNoFont)
        return;
    // The port's own pen and a solid brush of its fill; the shared pen and
    // brush caches of the shape base take this over once they exist.
    m_penFull.DeleteObject();
    m_brushFull.DeleteObject();
    if (m_bCacheNullPen) {
        pDC->SelectStockObject(NULL_PEN);
    } else {
        const BOOL bTrack = !gfxData.m_bCachedBitmap && IsShapeSelected() && !pDC->IsPrinting();
        if (bTrack)
            m_penFull.CreatePen(PS_SOLID, 1, gfxData.m_crSelectColor);
        else
            m_penFull.CreatePen(PS_SOLID, m_nCacheLineWidth, m_crCacheLineColor);
        if (m_penFull.m_hObject)
            pDC->SelectObject(&m_penFull);
    }
    pDC->SetBkMode(TRANSPARENT);
    if (m_nCacheBrushType <= 0) {
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetBkMode(TRANSPARENT);
    } else {
        m_brushFull.CreateSolidBrush(m_crCacheBkColor);
        if (m_brushFull.m_hObject)
            pDC->SelectObject(&m_brushFull);
        pDC->SetBkMode(m_nCacheBrushType < 42 ? TRANSPARENT : OPAQUE);
    }
    pDC->SetBkColor(m_crCacheBkColor);
    pDC->SetTextColor(m_crCachePatternColor);
}

void CFOPortShape::ClearDCState(CDC* pDC)
{
    if (pDC && m_nSavedDC) {
        pDC->RestoreDC(m_nSavedDC);
        m_nSavedDC = 0;
    }
}

BOOL CFOPortShape::DoPreDraw(CDC*)
{
    // Ports do not react to value changes.
    m_bValueChanged = FALSE;
    if (m_bFirstDraw || m_nArchiveMark) {
        CFODataModel* pModel = m_pModel;
        m_pModel = nullptr;
        UpdateHardWay();
        m_pModel = pModel;
        m_bFirstDraw = FALSE;
        m_nArchiveMark = 0;
    }
    return 1;
}

void CFOPortShape::OnDraw(CDC* pDC)
{
    if (!pDC || !gfxData.m_bNormalDrawing)
        return;
    if (!m_bShown && gfxData.m_bHidePorts)
        return;
    if (gfxData.m_bAutoAnimation && GetModel() && !GetModel()->IsDesignMode())
        return;
    if (m_nFlashTimerId > 0 && m_nFlashState > 0 && (m_nFlashState % 2) == 1)
        return;
    DoPreDraw(pDC);
    PrepareDC(pDC);
    OnDraw3d(pDC);
    ClearDC(pDC);
}

void CFOPortShape::OnDraw3d(CDC* pDC)
{
    if (!pDC)
        return;
    CFOPVisualProxy* vx = VxDraw();
    const int nPlus = vx->GetGDIPlus();
    if (nPlus != 0)
        vx->Create(0);
    const int w = GetPortWidth(), h = GetPortHeight(), w2 = w / 2, h2 = h / 2;
    const CPoint ptPos = GetLinkPoint();
    const DeviceBox box = ToDevice(pDC, GenPortRect(ptPos));
    const int cx = box.cx, cy = box.cy;
    const int nType = GetPortType();
    const BOOL bFull = gfxData.m_bPortFullProp;
    const BOOL bLinked = GetLinkCount() > 0;
    const int nMode = GetDirMode(ptPos);
    {
        PixelMapping mapping(pDC);
        CPen pen2;
        pen2.CreatePen(PS_SOLID, 2, nType == 10 ? RGB(255, 0, 0) : RGB(0, 0, 0));
        CPen* pOldPen = nullptr;
        if (!bFull)
            pOldPen = pDC->SelectObject((nType == 9 || nType == 10) ? &pen2 : CPen::FromHandle(gfxData.GetBluePen()));
        const BOOL bHideWhenLinked = nType == 0 || nType == 1 || nType == 2 || nType == 3 || nType == 7 ||
                                     nType == 8 || nType == 9 || nType == 10;
        CRect rc(cx - w, cy - h, cx + w, cy + h);
        POINT corners[4] = {P(rc.left, rc.top), P(rc.right, rc.top), P(rc.right, rc.bottom), P(rc.left, rc.bottom)};
        if (nType == PortHidden || (bHideWhenLinked && bLinked)) {
            // Nothing to draw.
        } else if (nType == 0) {
            if (bFull)
                pDC->Polygon(corners, 4);
            else
                vx->GDIRect(pDC, &rc);
        } else if (nType == 1) {
            vx->GDIEllipse(pDC, &rc);
        } else if (nType == 2) {
            POINT pts[5] = {P(cx, cy + h), P(cx - w, cy), P(cx, cy - h), P(cx + w, cy), P(cx, cy + h)};
            if (bFull)
                pDC->Polygon(pts, 5);
            else
                vx->GDIPolygon(pDC, pts, 5);
        } else if (nType == 3) {
            CBrush brush;
            brush.CreateSolidBrush(gfxData.m_crPortPen);
            CGdiObject* pPen = pDC->SelectStockObject(NULL_PEN);
            CBrush* pBrush = pDC->SelectObject(&brush);
            if (bFull)
                pDC->Polygon(corners, 4);
            else
                vx->GDIRect(pDC, &rc);
            pDC->SelectObject(pPen);
            pDC->SelectObject(pBrush);
        } else if (nType == 4) {
            CPen pin;
            pin.CreatePen(PS_SOLID, 2, bLinked ? gfxData.m_crPortPen : RGB(255, 0, 0));
            CPen* pOld = pDC->SelectObject(&pin);
            CPoint to(cx - 2 * w, cy);
            if (nMode == 2)
                to = CPoint(cx, cy + 2 * w);
            else if (nMode == 4)
                to = CPoint(cx, cy - 2 * w);
            else if (nMode == 1)
                to = CPoint(cx + 2 * w, cy);
            vx->GDILine(pDC, CPoint(cx, cy), to);
            pDC->SelectObject(pOld);
        } else if (nType == 5) {
            vx->GDILine(pDC, CPoint(cx - w2, cy - h2), CPoint(cx + w2 + 1, cy + h2 + 1));
            vx->GDILine(pDC, CPoint(cx + w2 + 1, cy - h2), CPoint(cx - w2, cy + h2 + 1));
        } else if (nType == 6) {
            HaloCross(pDC, cx, cy, CFODrawHelper::RoundValue(w2), CFODrawHelper::RoundValue(h2), TRUE, GdiLine);
        } else if (nType == 7 || nType == 8) {
            CBrush brush;
            brush.CreateSolidBrush(gfxData.m_crPortPen);
            CGdiObject* pPen = pDC->SelectStockObject(NULL_PEN);
            CBrush* pBrush = pDC->SelectObject(&brush);
            POINT tri[3];
            TrianglePoints(nType, nMode, cx, cy, w2 + 3, tri);
            pDC->Polygon(tri, 3);
            pDC->SelectObject(pPen);
            pDC->SelectObject(pBrush);
        } else if (nType == 9 || nType == 10) {
            CPoint l[4];
            ChevronLines(nType, nMode, ChevronBox(nMode, cx, cy, w2 + 2), l);
            vx->GDILine(pDC, l[0], l[1]);
            vx->GDILine(pDC, l[2], l[3]);
        } else {
            vx->DoDrawCustomPort(pDC, CPoint(cx, cy), w2, h2, m_crCacheBkColor, m_crCachePatternColor,
                                 m_nCacheBrushType, nType);
        }
        if (pOldPen)
            pDC->SelectObject(pOldPen);
    }
    if (nPlus != 0)
        vx->Create(nPlus);

    if (gfxData.m_bIndexNumber && !gfxData.m_bCachedBitmap) {
        const COLORREF crOld = pDC->SetTextColor(0x67411F);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CString strText = GetKeyId1();
        if (strText.IsEmpty())
            strText.Format("%.2f", GetCurrentValue());
        pDC->TextOut(ptPos.x, ptPos.y, strText);
        pDC->SetTextColor(crOld);
        pDC->SetBkMode(nOldMode);
    }
    if (gfxData.m_bShowPortPinName && !gfxData.m_bCachedBitmap)
        vx->DoDrawPortIndexLabel(pDC, ptPos, m_nPortIndex, ReadInt(1928, 0), ReadInt(1930, 0));
}

void CFOPortShape::OnDrawFlat(CDC* pDC)
{
    if (!pDC)
        return;
    CFOPVisualProxy* vx = VxDraw();
    const int w2 = GetPortWidth() / 2, h2 = GetPortHeight() / 2;
    const CPoint ptPos = GetLinkPoint();
    const DeviceBox box = ToDevice(pDC, GenPortRect(ptPos));
    const int cx = box.cx, cy = box.cy;
    const BOOL bFull = gfxData.m_bPortFullProp;
    {
        PixelMapping mapping(pDC);
        CPen* pOldPen = bFull ? nullptr : pDC->SelectObject(CPen::FromHandle(gfxData.GetBluePen()));
        auto poly = [&](POINT* pts, int n) {
            if (bFull)
                FillPoly(pDC, pts, n, m_crCacheBkColor, m_crCachePatternColor, m_nCacheBrushType);
            else
                vx->GDIPolygon(pDC, pts, n);
        };
        CRect rc(cx - w2, cy - h2, cx + w2, cy + h2);
        switch (GetPortType()) {
        case PortHidden:
            break;
        case 0: {
            POINT pts[4] = {P(rc.left, rc.top), P(rc.right, rc.top), P(rc.right, rc.bottom), P(rc.left, rc.bottom)};
            if (bFull)
                poly(pts, 4);
            else
                vx->GDIRect(pDC, &rc);
            break;
        }
        case 1:
            vx->GDIEllipse(pDC, &rc);
            break;
        case 2: {
            POINT pts[5] = {P(cx, cy + h2), P(cx - w2, cy), P(cx, cy - h2), P(cx + w2, cy), P(cx, cy + h2)};
            poly(pts, 5);
            break;
        }
        case 3: {
            POINT pts[4] = {P(cx, cy - h2), P(cx - w2, cy + h2), P(cx + w2, cy + h2), P(cx, cy - h2)};
            poly(pts, 4);
            break;
        }
        case 4: {
            POINT pts[4] = {P(cx, cy + h2), P(cx - w2, cy - h2), P(cx + w2, cy - h2), P(cx, cy + h2)};
            poly(pts, 4);
            break;
        }
        case 5:
            vx->DoDrawLine(pDC, CPoint(cx - w2, cy - h2), CPoint(cx + w2 + 1, cy + h2 + 1));
            vx->DoDrawLine(pDC, CPoint(cx + w2 + 1, cy - h2), CPoint(cx - w2, cy + h2 + 1));
            break;
        case 6:
            HaloCross(pDC, cx, cy, CFODrawHelper::RoundValue(w2), CFODrawHelper::RoundValue(h2), TRUE, HelperLine);
            break;
        case 7: {
            POINT pts[4] = {P(cx + w2, cy), P(cx - w2, cy + h2), P(cx - w2, cy - h2), P(cx + w2, cy)};
            poly(pts, 4);
            break;
        }
        case 8: {
            POINT pts[4] = {P(cx - w2, cy), P(cx + w2, cy + h2), P(cx + w2, cy - h2), P(cx - w2, cy)};
            poly(pts, 4);
            break;
        }
        case 9:
            vx->GDILine(pDC, CPoint(rc.left, rc.top), CPoint(rc.right, rc.top + rc.Height() / 2));
            vx->GDILine(pDC, CPoint(rc.left, rc.bottom), CPoint(rc.right, rc.top + rc.Height() / 2));
            break;
        case 10:
            vx->GDILine(pDC, CPoint(rc.right, rc.top), CPoint(rc.left, rc.top + rc.Height() / 2));
            vx->GDILine(pDC, CPoint(rc.right, rc.bottom), CPoint(rc.left, rc.top + rc.Height() / 2));
            break;
        default:
            vx->DoDrawCustomPort(pDC, CPoint(cx, cy), w2, h2, m_crCacheBkColor, m_crCachePatternColor,
                                 m_nCacheBrushType, GetPortType());
            break;
        }
        if (pOldPen)
            pDC->SelectObject(pOldPen);
    }
    if (gfxData.m_bShowPortPinName && m_nPortIndex >= 1 && m_nPortIndex <= 199)
        vx->DoDrawPortIndexLabel(pDC, ptPos, m_nPortIndex, ReadInt(1928, 0), ReadInt(1930, 0));
}

void CFOPortShape::DrawTrackFigure(CDC* pDC)
{
    CFOPVisualProxy* vx = VxDraw();
    const int w2 = GetPortWidth() / 2, h2 = GetPortHeight() / 2;
    const DeviceBox box = ToDevice(pDC, GenPortRect(GetLinkTrackPoint()));
    const int cx = box.cx, cy = box.cy;
    PixelMapping mapping(pDC);
    CPen red;
    red.CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    CPen* pOld = pDC->SelectObject(&red);
    CRect rc(cx - w2, cy - h2, cx + w2, cy + h2);
    switch (GetPortType()) {
    case PortHidden:
    case 3:
    case 7:
    case 8: {
        POINT pts[4] = {P(cx, cy - h2), P(cx - w2, cy + h2), P(cx + w2, cy + h2), P(cx, cy - h2)};
        vx->GDIPolygon(pDC, pts, 4);
        break;
    }
    case 0:
        vx->GDIRect(pDC, &rc);
        break;
    case 1:
        vx->GDIEllipse(pDC, &rc);
        break;
    case 2: {
        POINT pts[5] = {P(cx, cy + h2), P(cx - w2, cy), P(cx, cy - h2), P(cx + w2, cy), P(cx, cy + h2)};
        vx->GDIPolygon(pDC, pts, 5);
        break;
    }
    case 4: {
        POINT pts[4] = {P(cx, cy + h2), P(cx - w2, cy - h2), P(cx + w2, cy - h2), P(cx, cy + h2)};
        vx->GDIPolygon(pDC, pts, 4);
        break;
    }
    case 5:
        vx->GDILine(pDC, CPoint(cx - w2, cy - h2), CPoint(cx + w2, cy + h2));
        vx->GDILine(pDC, CPoint(cx + w2, cy - h2), CPoint(cx - w2, cy + h2));
        break;
    case 6:
        HaloCross(pDC, cx, cy, CFODrawHelper::RoundValue(w2), CFODrawHelper::RoundValue(h2), FALSE, GdiLine);
        break;
    case 9:
        vx->GDILine(pDC, CPoint(rc.left, rc.top), CPoint(rc.right, rc.top + rc.Height() / 2));
        vx->GDILine(pDC, CPoint(rc.left, rc.bottom), CPoint(rc.right, rc.top + rc.Height() / 2));
        break;
    case 10:
        vx->GDILine(pDC, CPoint(rc.right, rc.top), CPoint(rc.left, rc.top + rc.Height() / 2));
        vx->GDILine(pDC, CPoint(rc.right, rc.bottom), CPoint(rc.left, rc.top + rc.Height() / 2));
        break;
    default:
        vx->DoDrawCustomTrackPort(pDC, CPoint(cx, cy), w2, h2);
        break;
    }
    pDC->SelectObject(pOld);
}

void CFOPortShape::OnDrawTrackCustom(CDC* pDC)
{
    if (!pDC || !gfxData.m_bNormalDrawing)
        return;
    CFODrawShape::OnDrawTrackCustom(pDC);
    DrawTrackFigure(pDC);
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        if (CFODrawShape* pLink = m_listLinks.GetNext(pos))
            pLink->OnDrawTrackCustom(pDC);
    }
}

void CFOPortShape::OnDrawTrackCustom2(CDC* pDC)
{
    if (!pDC)
        return;
    CFODrawShape::OnDrawTrackCustom(pDC);
    DrawTrackFigure(pDC);
}

void CFOPortShape::SVG_GenFill(CString& strSvg, const CString&, const CString&)
{
    const int w2 = GetPortWidth() / 2, h2 = GetPortHeight() / 2;
    const CRect rcPort = GenPortRect(GetLinkPoint());
    const int cx = (rcPort.left + rcPort.right) / 2, cy = (rcPort.top + rcPort.bottom) / 2;
    const COLORREF crLine = m_crCacheLineColor, crFill = m_crCacheBkColor;
    const int nType = GetPortType();
    const int nMode = GetDirMode(GetLinkPoint());
    const CRect rc(cx - w2, cy - h2, cx + w2, cy + h2);
    auto poly = [&](std::initializer_list<POINT> pts) {
        POINT a[5];
        int n = 0;
        for (const POINT& p : pts)
            a[n++] = p;
        CFODrawHelper::SVG_Poly(strSvg, a, n, crLine, crFill, 1, 0);
    };
    switch (nType) {
    case PortHidden:
        return;
    case 0:
        CFODrawHelper::SVG_Rect(strSvg, rc, crLine, crFill, 1, 0);
        return;
    case 1:
        CFODrawHelper::SVG_Ellipse(strSvg, rc, crLine, crFill, 1, 0);
        return;
    case 2:
        poly({P(cx, cy + h2), P(cx - w2, cy), P(cx, cy - h2), P(cx + w2, cy), P(cx, cy + h2)});
        return;
    case 3:
        poly({P(cx, cy - h2), P(cx - w2, cy + h2), P(cx + w2, cy + h2), P(cx, cy - h2)});
        return;
    case 4:
        poly({P(cx, cy + h2), P(cx - w2, cy - h2), P(cx + w2, cy - h2), P(cx, cy + h2)});
        return;
    case 7:
        poly({P(cx + w2, cy), P(cx - w2, cy + h2), P(cx - w2, cy - h2), P(cx + w2, cy)});
        return;
    case 8:
        poly({P(cx - w2, cy), P(cx + w2, cy + h2), P(cx + w2, cy - h2), P(cx - w2, cy)});
        return;
    case 9:
    case 10: {
        if (GetLinkCount() > 0)
            return;
        const int a = w2 + 3;
        CRect box;
        if (nMode == 2 || nMode == 4)
            box = CRect(cx - a - 2, cy - a, cx + a + 2, cy + a);
        else if (nType == 9)
            box = CRect(cx - a, cy - a + 2, cx + a, cy + a + 2);
        else
            box = CRect(cx - a, cy - a - 2, cx + a, cy + a + 2);
        CPoint l[4];
        ChevronLines(nType, nMode, box, l);
        CFODrawHelper::SVG_Line(strSvg, l[0], l[1], crLine, 1);
        CFODrawHelper::SVG_Line(strSvg, l[2], l[3], crLine, 1);
        return;
    }
    default:
        CFODrawHelper::SVG_Line(strSvg, CPoint(cx - w2, cy - h2), CPoint(cx + w2 + 1, cy + h2 + 1), crLine, 1);
        CFODrawHelper::SVG_Line(strSvg, CPoint(cx + w2 + 1, cy - h2), CPoint(cx - w2, cy + h2 + 1), crLine, 1);
        return;
    }
}
