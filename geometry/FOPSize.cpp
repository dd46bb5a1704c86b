#include "geometry/FOPSize.h"

#include "render/CFODrawHelper.h"

FOPSize& FOPSize::operator*=(double f)
{
    cx = CFODrawHelper::RoundValue(double(cx) * f);
    cy = CFODrawHelper::RoundValue(double(cy) * f);
    return *this;
}

FOPSize& FOPSize::operator/=(double f)
{
    cx = CFODrawHelper::RoundValue(double(cx) / f);
    cy = CFODrawHelper::RoundValue(double(cy) / f);
    return *this;
}

CString FOPSize::ToString() const
{
    int w = int(cx), h = int(cy);
    return CString("{Width=") + CFODrawHelper::SVG_NumToString(w) + ", Height=" + CFODrawHelper::SVG_NumToString(h) + "}";
}
