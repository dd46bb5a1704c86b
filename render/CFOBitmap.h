#pragma once
// The library's device-independent bitmap. Only the size that the drawing
// helpers read is here so far; the image subsystem completes the class.

#include "framework/CObject.h"

class MVX_API CFOBitmap : public CObject
{
public:
    CFOBitmap() : m_nWidth(0), m_nHeight(0) {}
    virtual ~CFOBitmap() {}

    // An empty image of the given size; FALSE for a zero width or height.
    BOOL InitNew(int width, int height, int bits, int normalise);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

protected:
    int m_nWidth;
    int m_nHeight;
};
