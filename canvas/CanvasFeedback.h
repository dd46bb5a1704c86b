#pragma once
// Helpers of the canvas's feedback drawing, which happens in device pixels:
// positions are converted first, then drawn in a saved MM_TEXT context with
// both origins at (0, 0).

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"

#include <cstring>

namespace CanvasFeedback {

// Saves the context and maps it one to one in device pixels.
class DevicePixels
{
public:
    explicit DevicePixels(CDC* pDC) : m_pDC(pDC), m_nSaved(pDC->SaveDC())
    {
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
    }
    ~DevicePixels() { m_pDC->RestoreDC(m_nSaved); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    CDC* m_pDC;
    int m_nSaved;
};

// Through the attribute context, as the context maps logical units.
inline CPoint ToDevice(CDC* pDC, CPoint pt)
{
    ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, &pt, 1);
    return pt;
}

// The logical-to-device mapping of a context, kept on a context of its own
// so that points still convert after the first one turns to pixels.
class MappingCopy
{
public:
    explicit MappingCopy(CDC* pDC)
    {
        HDC hSrc = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
        m_hdc = ::CreateCompatibleDC(hSrc);
        POINT org;
        SIZE ext;
        ::SetMapMode(m_hdc, ::GetMapMode(hSrc));
        ::GetWindowExtEx(hSrc, &ext);
        ::SetWindowExtEx(m_hdc, ext.cx, ext.cy, nullptr);
        ::GetViewportExtEx(hSrc, &ext);
        ::SetViewportExtEx(m_hdc, ext.cx, ext.cy, nullptr);
        ::GetWindowOrgEx(hSrc, &org);
        ::SetWindowOrgEx(m_hdc, org.x, org.y, nullptr);
        ::GetViewportOrgEx(hSrc, &org);
        ::SetViewportOrgEx(m_hdc, org.x, org.y, nullptr);
    }
    ~MappingCopy() { ::DeleteDC(m_hdc); }
    MappingCopy(const MappingCopy&) = delete;
    MappingCopy& operator=(const MappingCopy&) = delete;

    CPoint operator()(CPoint pt) const
    {
        ::LPtoDP(m_hdc, &pt, 1);
        return pt;
    }
    FOPPoint operator()(const FOPPoint& pt) const
    {
        const CPoint d = (*this)(CPoint(pt.x, pt.y));
        return FOPPoint(d.x, d.y);
    }
    // Each handle of the list in place.
    void Handles(CFOPHandleList& list) const
    {
        for (int i = 0; i < list.GetHandleCount(); i++)
            list.GetHandle(i)->SetPos((*this)(list.GetHandle(i)->GetPos()));
    }

private:
    HDC m_hdc;
};

inline CPoint Centre(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// Fills through the renderer with the colour given; the plain renderer
// fills with the selected brush, so a brush of that colour is selected.
enum FillKind { FILL_RECT, FILL_ELLIPSE };

inline void FillWith(CDC* pDC, FillKind kind, const RECT& rc, COLORREF cr)
{
    CBrush brush;
    brush.CreateSolidBrush(cr);
    CBrush* pOld = pDC->SelectObject(&brush);
    if (kind == FILL_RECT)
        VxDraw()->S_Rect(pDC, &rc, cr, FALSE);
    else
        VxDraw()->S_Ellipse(pDC, &rc, cr, FALSE);
    pDC->SelectObject(pOld);
}

inline void FillPolygonWith(CDC* pDC, POINT* pts, int n, COLORREF cr)
{
    CBrush brush;
    brush.CreateSolidBrush(cr);
    CBrush* pOld = pDC->SelectObject(&brush);
    VxDraw()->S_FillPolygon(pDC, pts, n, cr, FALSE);
    pDC->SelectObject(pOld);
}

// The closed diamond through the middles of the sides of a box of half
// extents (w + 1, h + 1) about c.
inline void Diamond(CDC* pDC, CPoint c, int w, int h, COLORREF cr)
{
    POINT pts[5] = {{c.x, c.y + h + 1}, {c.x - w - 1, c.y}, {c.x, c.y - h - 1}, {c.x + w + 1, c.y}, {c.x, c.y + h + 1}};
    FillPolygonWith(pDC, pts, 5, cr);
}

// The in-place edit window of the edited shape is open.
inline BOOL EditWindowOpen(const CFOPCanvasCore& c)
{
    return c.m_pEditShape && c.m_hEditWnd && ::IsWindow(c.m_hEditWnd);
}

// Converts each handle of the list to device pixels in place.
inline void HandlesToDevice(CDC* pDC, CFOPHandleList& list)
{
    for (int i = 0; i < list.GetHandleCount(); i++) {
        CFOPHandle* p = list.GetHandle(i);
        const CPoint pt = ToDevice(pDC, CPoint(p->GetPos().x, p->GetPos().y));
        p->SetPos(FOPPoint(pt.x, pt.y));
    }
}

// The class or one of its bases has this name.
inline BOOL KindOf(const CObject* p, const char* pszClass)
{
    if (!p)
        return FALSE;
    for (const CRuntimeClass* r = p->GetRuntimeClass(); r; r = r->m_pBaseClass)
        if (std::strcmp(r->m_lpszClassName, pszClass) == 0)
            return TRUE;
    return FALSE;
}

const COLORREF kNormalHandle = 0xFFB000;
const COLORREF kSecondHandle = 0x66E080;
const COLORREF kCADHandle = 0xFF0000;
const COLORREF kRotation = 0x00FFFF;
const COLORREF kPlainCentre = 0x12FF9A;

} // namespace CanvasFeedback
