// Least forms of the path lookups the canvas's point insertion uses, until
// the path shapes complete them.
#include "geometry/CFOArea.h"
#include "geometry/FOPathSegment.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

int CFOPathShape::CalcCorrectIndex(const int& nIndex)
{
    return nIndex;
}

FOPathSegment* CFOPNewPathShape::HitTestSegment(const CPoint& pt)
{
    // Segments are tested in running order; the first one under the point
    // within the model's pick tolerance wins.
    for (int n = 0;; ++n) {
        FOPathSegment* pSeg = GetCenterSegment(n);
        if (!pSeg)
            return nullptr;
        CFOArea area;
        pSeg->GetArea(area);
        if (area.PickInArea(pt, 4))
            return pSeg;
        delete pSeg;
    }
}
