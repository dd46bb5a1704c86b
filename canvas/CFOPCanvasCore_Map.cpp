// The mapping between the model's logical units and the pixels of the canvas
// window. PrepareDrawDC is the one place that sets it up; every conversion
// prepares a DC with it and lets the platform transform the numbers, so that
// drawing and converting always round alike. The conversions use one memory
// DC compatible with the screen, which maps exactly as a window DC does
// without the cost of asking the window for a DC each time.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"

#include <cstdlib>

namespace {

// Window and viewport extents of the map mode already set on pDC: the stored
// extents for the scalable modes, else those the fixed mode left on the DC,
// now read back in MM_ANISOTROPIC. Small extents are scaled by 100 so that the
// zoom keeps its precision; bFixSign makes y grow downward.
void BaseExtents(const CFOPCanvasCore& c, CDC* pDC, CSize& W, CSize& V, BOOL bFixSign)
{
    if (c.m_nMapMode == MM_ISOTROPIC || c.m_nMapMode == MM_ANISOTROPIC) {
        W = c.m_szLogExtents;
        V = c.m_szViewExtents;
    } else {
        pDC->SetMapMode(MM_ANISOTROPIC);
        W = pDC->GetWindowExt();
        V = pDC->GetViewportExt();
    }
    if (W.cx < 100) {
        W.cx *= 100;
        W.cy *= 100;
        V.cx *= 100;
        V.cy *= 100;
    }
    if (!bFixSign)
        return;
    if (W.cy < 0 && V.cy > 0) {
        W.cy = -W.cy;
        pDC->SetWindowExt(W);
    } else if (V.cy < 0 && W.cy > 0) {
        V.cy = -V.cy;
        pDC->SetViewportExt(V);
    }
}

// The DC of the conversions, reset to device units and prepared by the
// canvas for each conversion; on the thread of the canvas windows only.
class ConversionDC
{
public:
    explicit ConversionDC(CFOPCanvasCore* pCanvas) : m_dc(Shared())
    {
        m_dc.SetMapMode(MM_TEXT);
        m_dc.SetWindowOrg(0, 0);
        m_dc.SetViewportOrg(0, 0);
        pCanvas->DoPrepareDC(&m_dc);
    }
    CDC* operator->() { return &m_dc; }

private:
    static CDC& Shared()
    {
        static CDC dc;
        if (!dc.GetSafeHdc())
            dc.CreateCompatibleDC(nullptr);
        return dc;
    }
    CDC& m_dc;
};

// Nearest integer of v * num / den, as the platform rounds its transform.
long MulDivRound(long v, long num, long den)
{
    return den ? long(::MulDiv(v, num, den)) : v;
}

} // namespace

int CFOPCanvasCore::SetCurMapMode(int nMode)
{
    const int nOld = m_nMapMode;
    m_nMapMode = nMode;
    if (m_pCurrentModel)
        m_pCurrentModel->SetMapMode(nMode);
    return nOld;
}

CPoint CFOPCanvasCore::SetLogOrigin(int x, int y)
{
    const CPoint old = m_ptLogOrigin;
    m_ptLogOrigin = CPoint(x, y);
    MappingChanged = 1;
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(TRUE);
    return old;
}

CSize CFOPCanvasCore::SetLogExtents(int cx, int cy)
{
    const CSize old = m_szLogExtents;
    if (!IsISOMap())
        m_szLogExtents = CSize(cx, cy);
    MappingChanged = 1;
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(TRUE);
    return old;
}

CSize CFOPCanvasCore::SetViewExtents(int cx, int cy)
{
    const CSize old = m_szViewExtents;
    if (!IsISOMap())
        m_szViewExtents = CSize(cx, cy);
    MappingChanged = 1;
    return old;
}

CSize CFOPCanvasCore::GetLogSize()
{
    CSize sz = GetContainerSize();
    FODPtoLP(&sz);
    sz.cy *= m_nAxisDirection;
    return sz;
}

CSize CFOPCanvasCore::SetLogSize(int cx, int cy)
{
    const CSize old = GetLogSize();
    SetContainerSize(cx, cy);
    MappingChanged = 1;
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(TRUE);
    return old;
}

CRect CFOPCanvasCore::GetLogBounds()
{
    const CSize sz = GetLogSize();
    CRect rc(m_ptLogOrigin.x, m_ptLogOrigin.y, m_ptLogOrigin.x + sz.cx, m_ptLogOrigin.y + sz.cy);
    rc.NormalizeRect();
    return rc;
}

CPoint CFOPCanvasCore::GetLogTopRight()
{
    return CPoint(m_ptLogOrigin.x + GetLogSize().cx, m_ptLogOrigin.y);
}

CPoint CFOPCanvasCore::GetLogBottomLeft()
{
    return CPoint(m_ptLogOrigin.x, m_ptLogOrigin.y + GetLogSize().cy);
}

CPoint CFOPCanvasCore::GetLogBottomRight()
{
    const CSize sz = GetLogSize();
    return CPoint(m_ptLogOrigin.x + sz.cx, m_ptLogOrigin.y + sz.cy);
}

CPoint CFOPCanvasCore::GetLogCenter()
{
    const CRect rc = GetLogBounds();
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

CRect CFOPCanvasCore::GetClippedLogBounds()
{
    CRect rc = GetLogBounds();
    CSize offset = GetCanvasOriginOffset();
    FODPtoLP(&offset);
    const CSize vs = GetVirtualSize();
    const long w = vs.cx + offset.cx, h = vs.cy + offset.cy;
    if (w == 0 || h == 0)
        return rc;
    const CPoint vo = GetVirtualOrigin();
    rc.left = std::max(rc.left, vo.x);
    rc.top = std::max(rc.top, vo.y);
    rc.right = std::min(rc.right, vo.x + w);
    rc.bottom = std::min(rc.bottom, vo.y + h);
    return rc;
}

CSize CFOPCanvasCore::GetCanvasOriginOffset()
{
    if (!m_pCurrentModel || m_pCurrentModel->IsFormMode())
        return CSize(100, 100);
    return CSize(gfxData.m_nCanvasExpand, gfxData.m_nCanvasExpand);
}

CPoint CFOPCanvasCore::GetVirtualOrigin()
{
    if (!m_pCurrentModel)
        return CPoint(0, 0);
    const FOPRect rc = m_pCurrentModel->GetPagePosition();
    return CPoint(rc.left, rc.top);
}

CSize CFOPCanvasCore::GetVirtualSize()
{
    if (!m_pCurrentModel)
        return CSize(0, 0);
    const FOPRect rc = m_pCurrentModel->GetPagePosition();
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

void CFOPCanvasCore::SetVirtualOrigin(int x, int y)
{
    if (m_pCurrentModel)
        m_pCurrentModel->SetPageOrigin(x, y);
    DoUpdateRulerPosition();
    MappingChanged = 1;
}

void CFOPCanvasCore::SetVirtualSize(int cx, int cy)
{
    DoUpdateRulerPosition();
    MappingChanged = 1;
}

// ---- Preparing device contexts

void CFOPCanvasCore::PrepareDrawDC(CDC* pDC, int bScale)
{
    if (!pDC || !m_pCurrentModel)
        return;
    pDC->SetMapMode(m_nMapMode);
    pDC->SetWindowOrg(m_ptLogOrigin);
    const CPoint ptContainer = GetContainerOrigin();
    const CSize offset = GetCanvasOriginOffset();
    CSize W, V;
    BaseExtents(*this, pDC, W, V, m_nAxisDirection == 1);

    const double zx = ImageDrawing ? 1.0 : m_dZoomXScale;
    const double zy = ImageDrawing ? 1.0 : m_dZoomYScale;
    if (bScale) {
        W.cx = long(W.cx * zx);
        W.cy = long(W.cy * zy);
        if (W.cx == 0)
            W.cx = 1;
        if (W.cy == 0)
            W.cy = 1;
    }
    ScaleToDeviceRes(pDC, V);
    const BOOL bPrinting = pDC->IsPrinting();
    if (bPrinting) {
        W.cx = long(m_pCurrentModel->GetPrintXScale() * W.cx);
        W.cy = long(m_pCurrentModel->GetPrintYScale() * W.cy);
    }
    pDC->SetWindowExt(W);
    pDC->SetViewportExt(V);

    CPoint P = ptContainer;
    if (bPrinting) {
        P.Offset(-4, -4);
    } else if (!ImageDrawing) {
        if (IsCenterMode()) {
            CRect rcClient;
            GetTrueClientRectangle(rcClient);
            long cw = rcClient.Width(), ch = rcClient.Height();
            if (IsRulerVisible()) {
                cw -= GetFixRulerSize();
                ch -= GetFixRulerSize();
            }
            const CSize vs = GetVirtualSize();
            const long pw = MulDivRound(vs.cx, std::labs(V.cx), std::labs(W.cx)) + offset.cx;
            const long ph = MulDivRound(vs.cy, std::labs(V.cy), std::labs(W.cy)) + offset.cy;
            if (pw < cw)
                P.x += (cw - pw) / 2;
            if (ph < ch) {
                const long d = (ch - ph) / 2;
                P.y += m_nAxisDirection == 1 ? d : -d;
            }
        }
        P.x += long(offset.cx * 0.5);
        P.y += long(offset.cy * (m_nAxisDirection == -1 ? -0.5 : 0.5));
    }
    pDC->SetViewportOrg(P);
}

void CFOPCanvasCore::DoPrepareDC(CDC* pDC)
{
    PrepareDrawDC(pDC, TRUE);
}

void CFOPCanvasCore::PrepareCornerDC(CDC* pDC)
{
    if (!pDC)
        return;
    pDC->SetMapMode(m_nMapMode);
    pDC->SetWindowOrg(0, 0);
    const CPoint o = GetContainerOrigin();
    CSize W, V;
    BaseExtents(*this, pDC, W, V, TRUE);
    ScaleToDeviceRes(pDC, V);
    pDC->SetWindowExt(W);
    pDC->SetViewportExt(V);
    pDC->SetViewportOrg(o.x - m_rcMargins.left, o.y - m_rcMargins.top);
}

// ---- Conversions

void CFOPCanvasCore::FODPtoLP(LPPOINT pts, int nCount)
{
    if (!pts || nCount <= 0)
        return;
    ConversionDC dc(this);
    dc->DPtoLP(pts, nCount);
}

void CFOPCanvasCore::FOLPtoDP(LPPOINT pts, int nCount)
{
    if (!pts || nCount <= 0)
        return;
    ConversionDC dc(this);
    dc->LPtoDP(pts, nCount);
}

void CFOPCanvasCore::FODPtoLP(CArray<CPoint, CPoint>& arPoints)
{
    const int n = arPoints.GetSize();
    if (n == 0)
        return;
    std::vector<POINT> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
        pts[size_t(i)] = arPoints[i];
    FODPtoLP(pts.data(), n);
    for (int i = 0; i < n; i++)
        arPoints.SetAt(i, CPoint(pts[size_t(i)]));
}

void CFOPCanvasCore::FOLPtoDP(CArray<CPoint, CPoint>& arPoints)
{
    const int n = arPoints.GetSize();
    if (n == 0)
        return;
    std::vector<POINT> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
        pts[size_t(i)] = arPoints[i];
    FOLPtoDP(pts.data(), n);
    for (int i = 0; i < n; i++)
        arPoints.SetAt(i, CPoint(pts[size_t(i)]));
}

void CFOPCanvasCore::FODPtoLP(RECT* pRect)
{
    FODPtoLP(reinterpret_cast<LPPOINT>(pRect), 2);
}

void CFOPCanvasCore::FOLPtoDP(RECT* pRect)
{
    FOLPtoDP(reinterpret_cast<LPPOINT>(pRect), 2);
}

void CFOPCanvasCore::FODPtoLP(SIZE* pSize)
{
    if (!pSize)
        return;
    ConversionDC dc(this);
    dc->DPtoLP(pSize);
}

void CFOPCanvasCore::FOLPtoDP(SIZE* pSize)
{
    if (!pSize)
        return;
    ConversionDC dc(this);
    dc->LPtoDP(pSize);
}

void CFOPCanvasCore::ClientToDoc(CPoint& pt)
{
    FODPtoLP(&pt, 1);
}

void CFOPCanvasCore::DocToClient(CPoint& pt)
{
    FOLPtoDP(&pt, 1);
}

void CFOPCanvasCore::ClientToDoc(CRect& rc)
{
    FODPtoLP(static_cast<RECT*>(&rc));
}

void CFOPCanvasCore::DocToClient(CRect& rc)
{
    FOLPtoDP(static_cast<RECT*>(&rc));
    rc.NormalizeRect();
}

// ---- Map modes of coordinates

namespace {

// Pixels per inch of the screen, asked once.
int ScreenDpi(BOOL bVertical)
{
    static int dpi[2] = {0, 0};
    if (dpi[0] == 0) {
        HDC hMem = ::CreateCompatibleDC(nullptr);
        dpi[0] = hMem ? ::GetDeviceCaps(hMem, LOGPIXELSX) : 0;
        dpi[1] = hMem ? ::GetDeviceCaps(hMem, LOGPIXELSY) : 0;
        if (hMem)
            ::DeleteDC(hMem);
        if (dpi[0] == 0)
            dpi[0] = 1;
        if (dpi[1] == 0)
            dpi[1] = 1;
    }
    return dpi[bVertical ? 1 : 0];
}

int ToTwips(int nMode, int v, BOOL bVertical)
{
    switch (nMode) {
    case MM_TEXT: return v * 1440 / ScreenDpi(bVertical);
    case MM_LOMETRIC: return v * 1440 / 254;
    case MM_HIMETRIC: return v * 1440 / 2540;
    case MM_LOENGLISH: return v * 1440 / 100;
    case MM_HIENGLISH: return v * 1440 / 1000;
    default: return v;
    }
}

int FromTwips(const CFOPCanvasCore& c, int v, BOOL bVertical)
{
    switch (c.m_nMapMode) {
    case MM_TEXT: return v * ScreenDpi(bVertical) / 1440;
    case MM_LOMETRIC: return v * 254 / 1440;
    case MM_HIMETRIC: return v * 2540 / 1440;
    case MM_LOENGLISH: return v * 100 / 1440;
    case MM_HIENGLISH: return v * 1000 / 1440;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC: {
        v = v * ScreenDpi(bVertical) / 1440;
        const long nLog = bVertical ? c.m_szLogExtents.cy : c.m_szLogExtents.cx;
        const long nView = bVertical ? c.m_szViewExtents.cy : c.m_szViewExtents.cx;
        v = int(v * nLog);
        return nView ? int(v / nView) : v;
    }
    default: return v;
    }
}

} // namespace

int CFOPCanvasCore::FOLPtoMapLP(int nSourceMode, int& x, int& y)
{
    if (nSourceMode == m_nMapMode || nSourceMode == MM_ISOTROPIC || nSourceMode == MM_ANISOTROPIC)
        return 0;
    x = FromTwips(*this, ToTwips(nSourceMode, x, FALSE), FALSE);
    y = FromTwips(*this, ToTwips(nSourceMode, y, TRUE), TRUE);
    return 1;
}

CRect CFOPCanvasCore::GetHiMetricRect()
{
    const CRect rc = GetLogBounds();
    if (!m_pCurrentModel)
        return CRect(0, 0, 0, 0);
    double v[4] = {double(rc.left), double(rc.top), double(rc.right), double(rc.bottom)};
    for (int i = 0; i < 4; i++)
        m_pCurrentModel->ConvertMapLogTo(FUNIT_POINT, v[i], i % 2 == 1);
    return CRect(long(v[0] * 100), long(v[1] * 100), long(v[2] * 100), long(v[3] * 100));
}

int CFOPCanvasCore::DoDetermineHoiz(const FOPPoint& p1, const FOPPoint& p2)
{
    if (std::labs(p2.x - p1.x) < 15)
        return 2;
    if (std::labs(p2.y - p1.y) < 15)
        return 1;
    return 0;
}
