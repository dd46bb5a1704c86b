#pragma once
// CFOOrthogonalLineConnect: a segment of a right-angled link, moved along
// one axis only: x when the orientation is non-zero, y otherwise.

#include "geometry/CFOLineConnect.h"
#include "geometry/FOPSize.h"

class MVX_API CFOOrthogonalLineConnect : public CFOLineConnect
{
    DECLARE_SERIAL(CFOOrthogonalLineConnect)

public:
    CFOOrthogonalLineConnect();
    CFOOrthogonalLineConnect(const FOPPoint& a, const FOPPoint& b);
    CFOOrthogonalLineConnect(FOPPoint a, FOPPoint b, int nIndex);
    // The line and bridges of c; orientation 0.
    explicit CFOOrthogonalLineConnect(const CFOLineConnect& c);
    CFOOrthogonalLineConnect(const CFOOrthogonalLineConnect& other);
    // Start, end, index and orientation; the bridges stay.
    CFOOrthogonalLineConnect& operator=(const CFOOrthogonalLineConnect& other);
    virtual ~CFOOrthogonalLineConnect();

    // The part of s along the segment's axis.
    FOPSize GetOriOffset(const FOPSize& s) const;
    // Reduces s to its part along the axis, then moves both ends by it.
    void Move(FOPSize& s);
    using FOPLine::Move;

    int m_nOrientation;
};
