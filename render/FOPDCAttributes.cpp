#include "render/FOPDCAttributes.h"

namespace {

bool Same(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

bool Same(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

void SelectIfOther(HDC hDC, UINT nType, HGDIOBJ hObject)
{
    if (hObject && ::GetCurrentObject(hDC, nType) != hObject)
        ::SelectObject(hDC, hObject);
}

UINT KindBit(UINT nObjType)
{
    switch (nObjType) {
    case OBJ_PEN: return 1;
    case OBJ_BRUSH: return 2;
    case OBJ_FONT: return 4;
    default: return 0;
    }
}

// The saved object of a kind back in the DC: a noted one unasked.
void PutBack(HDC hDC, UINT nObjType, HGDIOBJ hObject, UINT nNoted)
{
    if (nNoted & KindBit(nObjType)) {
        if (hObject)
            ::SelectObject(hDC, hObject);
    } else {
        SelectIfOther(hDC, nObjType, hObject);
    }
}

} // namespace

void FOPDCAttributes::Read(HDC hDC)
{
    ReadAttributes(hDC);
    ReadUnnotedObjects(hDC);
}

void FOPDCAttributes::NoteReplaced(UINT nObjType, HGDIOBJ hOld)
{
    const UINT nBit = KindBit(nObjType);
    // Only the first selection of a kind replaced the object to put back.
    if (!hOld || !nBit || (m_nKnown & nBit))
        return;
    m_nNoted |= nBit;
    m_nKnown |= nBit;
    if (nObjType == OBJ_PEN)
        m_hPen = hOld;
    else if (nObjType == OBJ_BRUSH)
        m_hBrush = hOld;
    else
        m_hFont = hOld;
}

void FOPDCAttributes::ReadUnnotedObjects(HDC hDC)
{
    if (!(m_nKnown & 1))
        m_hPen = ::GetCurrentObject(hDC, OBJ_PEN);
    if (!(m_nKnown & 2))
        m_hBrush = ::GetCurrentObject(hDC, OBJ_BRUSH);
    if (!(m_nKnown & 4))
        m_hFont = ::GetCurrentObject(hDC, OBJ_FONT);
    m_nKnown = 7;
}

void FOPDCAttributes::ReadAttributes(HDC hDC)
{
    m_nNoted = m_nKnown = 0;
    m_crBk = ::GetBkColor(hDC);
    m_crText = ::GetTextColor(hDC);
    m_nBkMode = ::GetBkMode(hDC);
    m_nRop2 = ::GetROP2(hDC);
    m_nPolyFill = ::GetPolyFillMode(hDC);
    m_nStretch = ::GetStretchBltMode(hDC);
    m_nMapMode = ::GetMapMode(hDC);
    m_nGraphics = ::GetGraphicsMode(hDC);
    m_nArcDir = ::GetArcDirection(hDC);
    m_nCharExtra = ::GetTextCharacterExtra(hDC);
    m_nAlign = ::GetTextAlign(hDC);
    ::GetWindowOrgEx(hDC, &m_ptWindowOrg);
    ::GetViewportOrgEx(hDC, &m_ptViewportOrg);
    ::GetWindowExtEx(hDC, &m_szWindowExt);
    ::GetViewportExtEx(hDC, &m_szViewportExt);
    ::GetBrushOrgEx(hDC, &m_ptBrushOrg);
    ::GetCurrentPositionEx(hDC, &m_ptPos);
}

void FOPDCAttributes::Restore(HDC hDC) const
{
    PutBack(hDC, OBJ_PEN, m_hPen, m_nNoted);
    PutBack(hDC, OBJ_BRUSH, m_hBrush, m_nNoted);
    PutBack(hDC, OBJ_FONT, m_hFont, m_nNoted);
    SetBkColor(hDC, m_crBk);
    SetTextColor(hDC, m_crText);
    SetBkMode(hDC, m_nBkMode);
    if (::GetROP2(hDC) != m_nRop2)
        ::SetROP2(hDC, m_nRop2);
    if (::GetPolyFillMode(hDC) != m_nPolyFill)
        ::SetPolyFillMode(hDC, m_nPolyFill);
    if (::GetStretchBltMode(hDC) != m_nStretch)
        ::SetStretchBltMode(hDC, m_nStretch);
    if (::GetGraphicsMode(hDC) != m_nGraphics)
        ::SetGraphicsMode(hDC, m_nGraphics);
    if (::GetArcDirection(hDC) != m_nArcDir)
        ::SetArcDirection(hDC, m_nArcDir);
    if (::GetTextCharacterExtra(hDC) != m_nCharExtra)
        ::SetTextCharacterExtra(hDC, m_nCharExtra);
    if (::GetTextAlign(hDC) != m_nAlign)
        ::SetTextAlign(hDC, m_nAlign);

    // The mapping in the order that keeps each step valid: the mode (which
    // resets the extents of fixed modes), the extents, the origins.
    POINT ptWindowOrg, ptViewportOrg;
    SIZE szWindowExt, szViewportExt;
    ::GetWindowOrgEx(hDC, &ptWindowOrg);
    ::GetViewportOrgEx(hDC, &ptViewportOrg);
    ::GetWindowExtEx(hDC, &szWindowExt);
    ::GetViewportExtEx(hDC, &szViewportExt);
    if (::GetMapMode(hDC) != m_nMapMode || !Same(szWindowExt, m_szWindowExt) ||
        !Same(szViewportExt, m_szViewportExt)) {
        ::SetMapMode(hDC, m_nMapMode);
        if (m_nMapMode == MM_ANISOTROPIC || m_nMapMode == MM_ISOTROPIC) {
            ::SetWindowExtEx(hDC, m_szWindowExt.cx, m_szWindowExt.cy, nullptr);
            ::SetViewportExtEx(hDC, m_szViewportExt.cx, m_szViewportExt.cy, nullptr);
        }
    }
    if (!Same(ptWindowOrg, m_ptWindowOrg))
        ::SetWindowOrgEx(hDC, m_ptWindowOrg.x, m_ptWindowOrg.y, nullptr);
    if (!Same(ptViewportOrg, m_ptViewportOrg))
        ::SetViewportOrgEx(hDC, m_ptViewportOrg.x, m_ptViewportOrg.y, nullptr);

    POINT pt;
    ::GetBrushOrgEx(hDC, &pt);
    if (!Same(pt, m_ptBrushOrg))
        ::SetBrushOrgEx(hDC, m_ptBrushOrg.x, m_ptBrushOrg.y, nullptr);
    ::GetCurrentPositionEx(hDC, &pt);
    if (!Same(pt, m_ptPos))
        ::MoveToEx(hDC, m_ptPos.x, m_ptPos.y, nullptr);
}

void FOPDCAttributes::SetBkMode(HDC hDC, int nMode)
{
    if (::GetBkMode(hDC) != nMode)
        ::SetBkMode(hDC, nMode);
}

void FOPDCAttributes::SetBkColor(HDC hDC, COLORREF cr)
{
    if (::GetBkColor(hDC) != cr)
        ::SetBkColor(hDC, cr);
}

void FOPDCAttributes::SetTextColor(HDC hDC, COLORREF cr)
{
    if (::GetTextColor(hDC) != cr)
        ::SetTextColor(hDC, cr);
}
