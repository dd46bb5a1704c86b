#include "init/CFOTrueImageList.h"

#include "framework/CGdiObject.h"

#include <commctrl.h>

namespace {
// The height of the bitmap resource, or 0 when it does not load.
int BitmapHeight(UINT nBitmapID)
{
    CBitmap bmp;
    BITMAP bm = {};
    if (!bmp.LoadBitmap(nBitmapID) || !bmp.GetBitmap(&bm))
        return 0;
    return bm.bmHeight;
}
} // namespace

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID)
{
    return CreateTC(nBitmapID, RGB(255, 255, 255));
}

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID, int nSize)
{
    return CreateTC(nBitmapID, nSize, nSize, RGB(255, 255, 255));
}

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID, int nSize, COLORREF crMask)
{
    return CreateTC(nBitmapID, nSize, nSize, crMask);
}

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID, int nWidth, int nHeight)
{
    return CreateTC(nBitmapID, nWidth, nHeight, RGB(255, 255, 255));
}

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID, COLORREF crMask)
{
    const int nSize = BitmapHeight(nBitmapID);
    return nSize > 0 && CreateTC(nBitmapID, nSize, nSize, crMask);
}

BOOL CFOTrueImageList::CreateTC(UINT nBitmapID, int nWidth, int nHeight, COLORREF crMask)
{
    if (nWidth <= 0 || nHeight <= 0 || !Create(nWidth, nHeight, ILC_COLOR32 | ILC_MASK, 0, 0))
        return FALSE;
    CBitmap bmp;
    if (!bmp.LoadBitmap(nBitmapID)) {
        DeleteImageList();
        return FALSE;
    }
    return Add(&bmp, crMask) >= 0;
}
