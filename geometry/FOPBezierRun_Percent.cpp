#include "geometry/FOPBezierRun.h"

#include "geometry/FOPSimplePolygon.h"

FOPBezierRun FindRunAtPercent(const FOPSimplePolygon& poly, float f, float& before, float& runLength, float total)
{
    before = 0.0f;
    runLength = 0.0f;
    FOPBezierRun run;
    const int n = poly.GetPointCount() - 1;
    for (int i = 0; i < n;) {
        float len;
        if (i + 3 <= n && poly.IsControl(i + 1)) {
            run = FOPBezierRun(poly[i], poly[i + 1], poly[i + 2], poly[i + 3]);
            len = run.GetLength(0.01f);
            i += 3;
        } else {
            run = FOPBezierRun(poly[i], poly[i], poly[i + 1], poly[i + 1]);
            len = float(long(poly[i].DistanceTo(poly[i + 1])));
            i += 1;
        }
        runLength = len;
        if ((before + len) / total >= f)
            return run;
        before += len;
    }
    // Rounding at f = 1: the last run, as if it had been reached.
    before -= runLength;
    return run;
}
