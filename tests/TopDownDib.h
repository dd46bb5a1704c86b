#pragma once
// The header of a 32-bit top-down device-independent bitmap, as the pixel
// tests of every subsystem use it.

#include <windows.h>

inline BITMAPINFO TopDownDib32(int width, int height)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    return bi;
}
