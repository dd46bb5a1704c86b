#include "shapes/links/FOPFindSegmentAtLength.h"

#include "render/CFODrawHelper.h"

void FOPFindSegmentAtLength(CArray<CPoint, CPoint>* pPoints, POINT* a, POINT* b, double* pRemaining,
                            double dLength)
{
    if (!pPoints || !a || !b)
        return;
    double dSum = 0.0;
    for (INT_PTR i = 1; i < pPoints->GetSize(); i++) {
        const CPoint p0 = pPoints->GetAt(i - 1), p1 = pPoints->GetAt(i);
        *a = p0;
        *b = p1;
        const double d = CFODrawHelper::Distance(p0, p1);
        if (dSum + d >= dLength) {
            if (pRemaining)
                *pRemaining = dLength - dSum;
            return;
        }
        dSum += d;
    }
}
