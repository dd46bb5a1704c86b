#pragma once
// Size of two doubles; converts to CSize by truncation toward zero.

#include "framework/CRect.h"

class MVX_API FOPSizeF
{
public:
    FOPSizeF() : cx(0.0), cy(0.0) {}
    FOPSizeF(double w, double h) : cx(w), cy(h) {}
    FOPSizeF(const CSize& s) : cx(s.cx), cy(s.cy) {}

    double Width() const { return cx; }
    double& Width() { return cx; }
    double Height() const { return cy; }
    double& Height() { return cy; }

    void SetSize(double w, double h) { cx = w; cy = h; }
    void SetSize(const FOPSizeF& s) { cx = s.cx; cy = s.cy; }
    void SetSizeEmpty() { cx = 0.0; cy = 0.0; }
    void Inflate(double dx, double dy) { cx += dx; cy += dy; }
    void Inflate(const FOPSizeF& s) { cx += s.cx; cy += s.cy; }
    void Deflate(double dx, double dy) { cx -= dx; cy -= dy; }
    void Deflate(const FOPSizeF& s) { cx -= s.cx; cy -= s.cy; }
    void Scale(double f) { cx *= f; cy *= f; }
    void Scale(double fx, double fy) { cx *= fx; cy *= fy; }

    FOPSizeF& operator+=(const FOPSizeF& s) { cx += s.cx; cy += s.cy; return *this; }
    FOPSizeF& operator-=(const FOPSizeF& s) { cx -= s.cx; cy -= s.cy; return *this; }
    FOPSizeF& operator*=(double f) { cx *= f; cy *= f; return *this; }
    FOPSizeF& operator/=(double f) { cx /= f; cy /= f; return *this; }
    FOPSizeF operator+(const FOPSizeF& s) const { return FOPSizeF(cx + s.cx, cy + s.cy); }
    FOPSizeF operator-(const FOPSizeF& s) const { return FOPSizeF(cx - s.cx, cy - s.cy); }
    FOPSizeF operator*(double f) const { return FOPSizeF(cx * f, cy * f); }
    FOPSizeF operator/(double f) const { return FOPSizeF(cx / f, cy / f); }
    bool operator==(const FOPSizeF& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const FOPSizeF& s) const { return !(*this == s); }

    // Each extent truncated toward zero.
    operator CSize() const { return CSize(int(cx), int(cy)); }

    bool IsNull() const { return cx == 0.0 && cy == 0.0; }
    bool IsEmpty() const { return cx == 0.0 || cy == 0.0; }
    bool IsValid() const { return cx >= 0.0 && cy >= 0.0; }
    void Swap() { double t = cx; cx = cy; cy = t; }

    double cx;
    double cy;
};
