// Bitmap drawing of the renderer, least form: the bitmap-cache work
// completes it in place.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"

void CFOPVisualProxy::DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                                   const int& nSrcWidth, const int& nSrcHeight, const int&, const COLORREF&,
                                   const int&)
{
    if (!pDC || !pBitmap)
        return;
    if (pBitmap->m_bAlpha && pBitmap->m_pAlphaBitmap && pBitmap->m_pAlphaBitmap->GetSafeHandle())
    {
        CDC temp;
        CDC* mem = pDCGlyphs;
        if (!mem)
        {
            if (!temp.CreateCompatibleDC(nullptr))
                return;
            mem = &temp;
        }
        CBitmap* old = mem->SelectObject(pBitmap->m_pAlphaBitmap);
        const CRect dest(rcDest.TopLeft(), CSize(pBitmap->GetWidth(), pBitmap->GetHeight()));
        const CRect src(CPoint(nSrcX, nSrcY), CSize(nSrcWidth, nSrcHeight));
        DrawAlpha(pDC, dest, mem, src, 255);
        mem->SelectObject(old);
        return;
    }
    int y = rcDest.top, h = rcDest.bottom - rcDest.top;
    if (CFODrawHelper::IsAxisInvert(*pDC))
    {
        y = rcDest.bottom;
        h = rcDest.top - rcDest.bottom;
    }
    pBitmap->Stretch(pDC, rcDest.left, y, rcDest.right - rcDest.left, h, nSrcX, nSrcY, nSrcWidth, nSrcHeight,
                     SRCCOPY);
}
