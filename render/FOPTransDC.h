#pragma once
// Off-screen DC over a rectangle of a source DC. The caller draws on it in
// the source's logical coordinates; at destruction what was drawn is
// blended onto the source with a constant alpha, and what was not drawn
// stays transparent (or black, after NotTrans).

#include "framework/CDC.h"

class MVX_API FOPTransDC : public CDC
{
public:
    // Covers the source's clip box.
    FOPTransDC(CDC& source, double opacity);
    FOPTransDC(CDC& source, const CRect& rect, double opacity);
    virtual ~FOPTransDC();

    // Composite untouched pixels as opaque black as well.
    void NotTrans() { m_bNotTrans = TRUE; }

protected:
    void DoInit();

    HDC m_hSrcDC;
    CRect m_rcCover;
    DWORD* m_pBits;
    HBITMAP m_hDib;
    HGDIOBJ m_hOldBitmap;
    BYTE m_nAlpha;
    BOOL m_bNotTrans;
};
