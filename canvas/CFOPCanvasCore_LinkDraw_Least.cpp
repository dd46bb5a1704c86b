// Least body of the orthogonal layout of a drawn link's points (which
// leaves them as drawn), until the link routing completes it in place.
#include "canvas/CFOPCanvasCore.h"

int CFOPCanvasCore::TrackMakeUpRight(CArray<CPoint, CPoint>& arPoints)
{
    // Always unrouted (as while RoutePreview is 0) until the routing of the
    // link subsystem exists.
    return 0;
}
