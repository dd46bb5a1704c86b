#pragma once
// Off-screen drawing outside the canvas's own buffer: a bitmap that turns
// itself into a packed device-independent bitmap (one global block) and
// back, a memory context that draws on such a bitmap, and a memory context
// that stands in for a window's context while it paints and copies its
// picture there when it goes.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

class MVX_API CFOPreviewBitmap : public CBitmap
{
    DECLARE_DYNCREATE(CFOPreviewBitmap)

public:
    CFOPreviewBitmap() {}
    ~CFOPreviewBitmap() override;

    // A packed DIB of the bitmap (owned by the caller), or null.
    HGLOBAL GetDIBHandle();
    // A device-dependent bitmap of the DIB, drawn with the DIB's palette;
    // the caller owns it.
    static HBITMAP ConvertToDDB(HGLOBAL hDIB);
    // Copies the DIB unscaled to the top-left corner of the screen.
    static void DrawDIB(HGLOBAL hDIB);
    // FALSE for a null block, a DIB without colour table or no memory.
    static int CreateDIBPalette(HGLOBAL hDIB, CPalette* pPalette);
    // The pixel rows of a locked packed DIB.
    static LPSTR FOFindDIBBits(LPSTR lpDIB);
};

class MVX_API CFOPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CFOPreviewDC)

public:
    // Compatible with the screen; a resource exception when it cannot be
    // made.
    CFOPreviewDC();
    ~CFOPreviewDC() override;
    // Gives pBitmap a screen-compatible bitmap of the size, selects it and
    // fills it white.
    void Create(CSize size, CFOPreviewBitmap* pBitmap);

protected:
    CBitmap* m_pOldBitmap = nullptr;
};

class MVX_API CFOBoxMemDC : public CDC
{
public:
    // rc in device units of pDC, its top-left (0, 0) as the callers pass
    // their client rectangle; a resource exception for a null pDC or when a
    // context or bitmap cannot be made.
    CFOBoxMemDC(CDC* pDC, CRect rc);
    // Copies the picture to pDC and frees everything.
    ~CFOBoxMemDC() override;

protected:
    CBitmap m_bitmap;
    CDC* m_pDC = nullptr;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rect;
    int m_nViewOrgX = 0, m_nViewOrgY = 0;
    int m_nWndOrgX = 0, m_nWndOrgY = 0;
    int m_nViewExtX = 0, m_nViewExtY = 0;
    int m_nWndExtX = 0, m_nWndExtY = 0;

private:
    void ApplyMapping();
};
