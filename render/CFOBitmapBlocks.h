#pragma once
// The locked, zero-filled movable global blocks that hold a CFOBitmap's
// header and pixels. Internal to the bitmap's sources.

#include "render/FOImageLimits.h"

#include <windows.h>

namespace fobmp {

inline void* AllocBlock(SIZE_T n)
{
    HGLOBAL h = ::GlobalAlloc(GHND, n ? n : 1);
    if (!h)
        return nullptr;
    void* p = ::GlobalLock(h);
    if (!p)
        ::GlobalFree(h);
    return p;
}

template <class T>
inline void FreeBlock(T*& p)
{
    if (p)
    {
        HGLOBAL h = ::GlobalHandle(p);
        if (h)
        {
            ::GlobalUnlock(h);
            ::GlobalFree(h);
        }
        p = nullptr;
    }
}

inline SIZE_T BlockSize(const void* p)
{
    HGLOBAL h = p ? ::GlobalHandle(p) : nullptr;
    return h ? ::GlobalSize(h) : 0;
}

// Colour-table entries of a depth: 2, 16 or 256 up to 8 bits, else none.
inline WORD TableEntries(int bits)
{
    return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
}

// The screen's device context for the span of a scope.
class ScreenDC
{
public:
    ScreenDC() : m_hdc(::GetDC(nullptr)) {}
    ~ScreenDC() { ::ReleaseDC(nullptr, m_hdc); }
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
};

// Pixel rows above this many bytes are refused.
inline constexpr double kMaxImageBytes = kFOMaxImageBytes;

} // namespace fobmp
