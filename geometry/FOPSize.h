#pragma once
// Size in long logical units; same layout as SIZE and CSize.

#include "framework/CRect.h"
#include "framework/CString.h"

class MVX_API FOPSize : public tagSIZE
{
public:
    FOPSize() { cx = 0; cy = 0; }
    FOPSize(long w, long h) { cx = w; cy = h; }
    FOPSize(const SIZE& s) { cx = s.cx; cy = s.cy; }

    FOPSize& operator=(const SIZE& s) { cx = s.cx; cy = s.cy; return *this; }

    long Width() const { return cx; }
    long& Width() { return cx; }
    long Height() const { return cy; }
    long& Height() { return cy; }

    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const SIZE& s) const { return cx != s.cx || cy != s.cy; }

    void Inflate(long dx, long dy) { cx += dx; cy += dy; }
    void Inflate(const FOPSize& s) { cx += s.cx; cy += s.cy; }
    void Deflate(long dx, long dy) { cx -= dx; cy -= dy; }
    void Deflate(const FOPSize& s) { cx -= s.cx; cy -= s.cy; }
    FOPSize& operator*=(double f);
    FOPSize& operator/=(double f);

    void Swap() { long t = cx; cx = cy; cy = t; }
    bool IsNull() const { return cx == 0 && cy == 0; }
    bool IsEmpty() const { return cx == 0 || cy == 0; }
    bool IsValid() const { return cx >= 0 && cy >= 0; }
    void SetSizeEmpty() { cx = 0; cy = 0; }

    CString ToString() const;
};
