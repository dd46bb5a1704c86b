#pragma once
// Walking state of one wide or dashed line, handed from segment to segment
// so that dashes and mitred joins continue across corners.

#include "geometry/FOPPoint.h"

class MVX_API FOPLineParam
{
public:
    FOPLineParam() {}
    FOPLineParam(const FOPLineParam& src) = default;
    FOPLineParam& operator=(const FOPLineParam& src) = default;
    virtual ~FOPLineParam() {}

    // Starts on the segment p1 -> p2 of a line nWidth wide; the join points
    // become the plain end corners at p2.
    void InitData(const FOPPoint& p1, const FOPPoint& p2, long nWidth);

    // Dash entry being drawn; -1 before the first segment.
    int m_nPatternIndex = -1;
    // What is left of that entry when the previous segment ended inside it.
    int m_nPatternRemain = 0;
    // The next quadrilateral starts at the join points.
    BOOL m_bHasJoin = FALSE;
    // The join added the outer tip of a cut mitre (join 3).
    BOOL m_bUseThird = FALSE;
    // Join 1 on the side of +width/2, join 2 on the other side, join 3 the
    // extra corner (join 1 when there is none).
    FOPPoint m_ptJoin1;
    FOPPoint m_ptJoin2;
    FOPPoint m_ptJoin3;
    double m_fLength = 0.0;
    long m_nDx = 0, m_nDy = 0;
    // The segment's normal scaled to the full line width.
    long m_nWx = 0, m_nWy = 0;
};
