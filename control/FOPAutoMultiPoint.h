#pragma once
// The point-buffer entries of the two automation surfaces: the container
// fills a buffer one point at a time and makes a polyline, polygon or bezier
// shape from it in one call; and path shapes of a numbered kind over two
// corner points. Each owner (the control, the host) keeps its own buffer.

#include "control/FOPAutoTarget.h"
#include "framework/CArray.h"
#include "framework/CRect.h"

class FOPAutoMultiPoint
{
public:
    typedef CArray<CPoint, CPoint> PointBuffer;

    // Shape classes made from the buffer.
    enum Kind { Polyline, Polygon, BezierLine, CloseBezier, ExtBezierLine };

    // Empties the buffer and frees its storage.
    static void PreparePtAry(PointBuffer& buffer);
    static void AddPtToAry(PointBuffer& buffer, long xPoint, long yPoint);
    // A shape of the kind through the buffer's points, captioned with the
    // caller's text, as one undo step; its handle, or 0 for an empty buffer.
    // The buffer keeps its points.
    static long AddFromBuffer(const FOPAutoTarget& t, const PointBuffer& buffer, LPCTSTR strCaption, Kind nKind);
    // A path shape of kind nType - 399 (types 399 to 439) over the two
    // points; a rectangle too small to see becomes 200 by 150 about the start.
    static long AddSimplePathShape(const FOPAutoTarget& t, long xStart, long yStart, long xEnd, long yEnd,
                                   short nType);
};
