// Times union, difference, intersection and exclusive-or of two overlapping
// polygons of 10 to 10,000 corners each, and shows how the time per
// operation grows against the 10-corner case measured in the same run.
//
// Two families: smooth wavy outlines, whose edges are about as long as the
// gaps between them, and jagged ones, whose corners jump in radius so that
// every edge runs alongside many others: there the pairs of edges whose
// bounds overlap grow faster than the corner count, and so does the time.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPPolygon.h"

namespace {

const double kPi = 3.14159265358979323846;

// An outline round (cx, cy), clockwise on the screen, with n corners.
FOPPolygon Outline(int n, double cx, double cy, double r, int seed, bool bJagged)
{
    std::vector<FOPPoint> pts;
    unsigned s = 12345u + unsigned(seed);
    for (int i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        const double noise = double((s >> 16) & 0x7FFF) / 32768.0;
        const double a = 2 * kPi * i / n; // clockwise with y down
        const double rr = bJagged ? r * (0.85 + 0.15 * noise)
                                  : r * (0.9 + 0.06 * sin(7 * a + seed) + 0.03 * sin(23 * a + 2 * seed));
        pts.push_back(FOPPoint(long(cx + rr * cos(a)), long(cy + rr * sin(a))));
    }
    pts.push_back(pts[0]);
    return FOPPolygon(int(pts.size()), pts.data(), nullptr);
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Run(bool bJagged)
{
    static const char* const names[] = {"union", "difference", "intersection", "xor"};
    const int sizes[] = {10, 100, 1000, 10000};
    double base[4] = {0, 0, 0, 0};
    printf("\n%s outlines\n", bJagged ? "Jagged" : "Smooth");
    printf("%8s %-13s %12s %7s %11s %8s\n", "corners", "operation", "us/op", "rings", "x 10-corner", "exponent");
    for (int n : sizes) {
        const FOPPolyPolygon a(Outline(n, 0, 0, 100000, 1, bJagged));
        const FOPPolyPolygon b(Outline(n, 60000, 20000, 100000, 2, bJagged));
        for (unsigned long op = 0; op < 4; ++op) {
            FOPPolyPolygon r;
            // Enough repetitions for a fifth of a second or more.
            int reps = 0;
            const auto t0 = std::chrono::steady_clock::now();
            auto t1 = t0;
            do {
                a.DoOperation(b, r, op);
                ++reps;
                t1 = std::chrono::steady_clock::now();
            } while (Seconds(t1 - t0) < 0.2);
            const double us = Seconds(t1 - t0) / reps * 1e6;
            if (n == sizes[0])
                base[op] = us;
            const double ratio = us / base[op];
            const double expo = n == sizes[0] ? 0.0 : std::log(ratio) / std::log(double(n) / sizes[0]);
            printf("%8d %-13s %12.1f %7d %11.1f %8.2f\n", n, names[op], us, r.Count(), ratio, expo);
        }
    }
}

} // namespace

int main()
{
    Run(false);
    Run(true);
    printf("\nexponent: the time per operation grows as (corners / 10) to this power\n");
    return 0;
}
