#include "render/CFOBitmap.h"

BOOL CFOBitmap::InitNew(int width, int height, int, int)
{
    m_nWidth = width;
    m_nHeight = height;
    return width != 0 && height != 0;
}
