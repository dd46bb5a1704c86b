#pragma once
// An image list of 32-bit colour images with a mask, made from a bitmap
// resource. Without a size the images are as wide as the bitmap is high;
// the mask colour is white unless given.

#include "framework/CImageList.h"

class MVX_API CFOTrueImageList : public CImageList
{
public:
    CFOTrueImageList() = default;
    ~CFOTrueImageList() override = default;

    BOOL CreateTC(UINT nBitmapID);
    BOOL CreateTC(UINT nBitmapID, int nSize);
    BOOL CreateTC(UINT nBitmapID, int nSize, COLORREF crMask);
    BOOL CreateTC(UINT nBitmapID, int nWidth, int nHeight);
    BOOL CreateTC(UINT nBitmapID, COLORREF crMask);
    BOOL CreateTC(UINT nBitmapID, int nWidth, int nHeight, COLORREF crMask);
};
