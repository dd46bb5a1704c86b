#include "framework/CPreviewDC.h"

#include <numeric>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

CPreviewDC::CPreviewDC() : m_nScaleNum(1), m_nScaleDen(1), m_sizeTopLeft(0, 0)
{
    m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC()
{
    // Neither context is ours.
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    m_nScaleNum = nNumerator > 0 ? nNumerator : 1;
    m_nScaleDen = nDenominator > 0 ? nDenominator : 1;
    // Small terms keep the scaled extents far from overflow.
    int g = std::gcd(m_nScaleNum, m_nScaleDen);
    m_nScaleNum /= g;
    m_nScaleDen /= g;
    MirrorMapping();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTopLeft)
{
    m_sizeTopLeft = sizeTopLeft;
    MirrorMapping();
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const
{
    // From the printer's viewport origin, scaled.
    POINT org = {0, 0};
    if (m_hAttribDC)
        ::GetViewportOrgEx(m_hAttribDC, &org);
    lpPoint->x = MulDiv(lpPoint->x - org.x, m_nScaleNum, m_nScaleDen);
    lpPoint->y = MulDiv(lpPoint->y - org.y, m_nScaleNum, m_nScaleDen);
}

void CPreviewDC::ClipToPage()
{
    if (!m_hDC || !m_hAttribDC)
        return;
    // The page's corners in the output's device units, as its logical ones.
    POINT pts[2] = {{m_sizeTopLeft.cx, m_sizeTopLeft.cy},
                    {m_sizeTopLeft.cx + MulDiv(::GetDeviceCaps(m_hAttribDC, HORZRES), m_nScaleNum, m_nScaleDen),
                     m_sizeTopLeft.cy + MulDiv(::GetDeviceCaps(m_hAttribDC, VERTRES), m_nScaleNum, m_nScaleDen)}};
    ::DPtoLP(m_hDC, pts, 2);
    ::IntersectClipRect(m_hDC, pts[0].x, pts[0].y, pts[1].x, pts[1].y);
}

void CPreviewDC::SetAttribDC(HDC hDC)
{
    CDC::SetAttribDC(hDC);
    MirrorMapping();
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    CDC::SetOutputDC(hDC);
    MirrorMapping();
}

void CPreviewDC::ReleaseOutputDC()
{
    m_hDC = nullptr;
}

void CPreviewDC::MirrorMapping()
{
    if (!m_hDC || !m_hAttribDC || m_hDC == m_hAttribDC)
        return;
    SIZE winExt, vpExt;
    POINT winOrg, vpOrg;
    ::GetWindowExtEx(m_hAttribDC, &winExt);
    ::GetViewportExtEx(m_hAttribDC, &vpExt);
    ::GetWindowOrgEx(m_hAttribDC, &winOrg);
    ::GetViewportOrgEx(m_hAttribDC, &vpOrg);
    // Exact scaling: the ratio goes into the extents, not into pixels.
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, winExt.cx * m_nScaleDen, winExt.cy * m_nScaleDen, nullptr);
    ::SetViewportExtEx(m_hDC, vpExt.cx * m_nScaleNum, vpExt.cy * m_nScaleNum, nullptr);
    ::SetWindowOrgEx(m_hDC, winOrg.x, winOrg.y, nullptr);
    ::SetViewportOrgEx(m_hDC, MulDiv(vpOrg.x, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cx,
                       MulDiv(vpOrg.y, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cy, nullptr);
}

int CPreviewDC::SaveDC()
{
    if (m_hDC && m_hDC != m_hAttribDC)
        ::SaveDC(m_hDC);
    return m_hAttribDC ? ::SaveDC(m_hAttribDC) : 0;
}

BOOL CPreviewDC::RestoreDC(int nSavedDC)
{
    BOOL ok = m_hAttribDC ? ::RestoreDC(m_hAttribDC, nSavedDC) : FALSE;
    if (m_hDC && m_hDC != m_hAttribDC)
        ::RestoreDC(m_hDC, nSavedDC < 0 ? nSavedDC : -1);
    MirrorMapping();
    return ok;
}

int CPreviewDC::SetMapMode(int nMapMode)
{
    int old = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMapping();
    return old;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetViewportOrgEx(m_hAttribDC, x, y, &old);
    MirrorMapping();
    return old;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT old = {0, 0};
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &old);
    MirrorMapping();
    return old;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &old);
    MirrorMapping();
    return old;
}

CSize CPreviewDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE old = {0, 0};
    ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &old);
    MirrorMapping();
    return old;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &old);
    MirrorMapping();
    return old;
}

CSize CPreviewDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE old = {0, 0};
    ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &old);
    MirrorMapping();
    return old;
}
