// Times union, intersection, difference and exclusive-or of two overlapping
// polygons of 10 to 10,000 corners each, against the reference clipper run
// on the same corners in the same program, and checks that both results
// cover the same area.
//
// Two families: smooth wavy outlines, whose edges are about as long as the
// gaps between them, and jagged ones, whose corners jump in radius so that
// every edge runs alongside many others: there the pairs of edges whose
// bounds overlap grow faster than the corner count.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "clipper.hpp"

#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPPolygon.h"

namespace {

const double kPi = 3.14159265358979323846;

// The corners of an outline round (cx, cy), clockwise on the screen.
std::vector<FOPPoint> Corners(int n, double cx, double cy, double r, int seed, bool bJagged)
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
    return pts;
}

FOPPolyPolygon OursOf(std::vector<FOPPoint> pts)
{
    pts.push_back(pts[0]);
    return FOPPolyPolygon(FOPPolygon(int(pts.size()), pts.data(), nullptr));
}

ClipperLib::Paths RefOf(const std::vector<FOPPoint>& pts)
{
    ClipperLib::Path p;
    for (const FOPPoint& q : pts)
        p.push_back(ClipperLib::IntPoint(q.x, q.y));
    return ClipperLib::Paths(1, p);
}

double AreaOf(const FOPPolyPolygon& pp)
{
    double f = 0.0;
    for (int i = 0; i < pp.Count(); ++i)
        f += pp[i].GetSignedArea() / 2.0;
    return std::fabs(f);
}

double AreaOf(const ClipperLib::Paths& pp)
{
    double f = 0.0;
    for (const ClipperLib::Path& p : pp)
        f += ClipperLib::Area(p);
    return std::fabs(f);
}

double PerimeterOf(const std::vector<FOPPoint>& pts)
{
    double f = 0.0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const FOPPoint& p = pts[i];
        const FOPPoint& q = pts[(i + 1) % pts.size()];
        f += std::hypot(double(q.x - p.x), double(q.y - p.y));
    }
    return f;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Microseconds per call of f and of g, measured in alternating batches of
// about a millisecond so that both see the same load on the machine; each
// is the best batch, the one least disturbed by other work.
template <class F, class G>
std::pair<double, double> Time(F f, G g)
{
    using Clock = std::chrono::steady_clock;
    auto once = [](auto& h) {
        const auto t0 = Clock::now();
        h();
        return Seconds(Clock::now() - t0);
    };
    const int kf = std::max(1, int(1e-3 / std::max(once(f), 1e-9)));
    const int kg = std::max(1, int(1e-3 / std::max(once(g), 1e-9)));
    double bestF = 1e300, bestG = 1e300;
    const auto start = Clock::now();
    for (int batch = 0; batch < 3 || Seconds(Clock::now() - start) < 0.3; ++batch) {
        auto t0 = Clock::now();
        for (int i = 0; i < kf; ++i)
            f();
        bestF = std::min(bestF, Seconds(Clock::now() - t0) / kf * 1e6);
        t0 = Clock::now();
        for (int i = 0; i < kg; ++i)
            g();
        bestG = std::min(bestG, Seconds(Clock::now() - t0) / kg * 1e6);
    }
    return std::make_pair(bestF, bestG);
}

double g_worst = 0.0;
int g_disagree = 0;

void Run(bool bJagged)
{
    struct Op
    {
        const char* name;
        unsigned long ours;
        ClipperLib::ClipType ref;
    };
    static const Op ops[] = {
        {"union", FOP_BOOL_UNION, ClipperLib::ctUnion},
        {"intersection", FOP_BOOL_INTERSECTION, ClipperLib::ctIntersection},
        {"difference", FOP_BOOL_DIFFERENCE, ClipperLib::ctDifference},
        {"xor", FOP_BOOL_XOR, ClipperLib::ctXor},
    };
    printf("\n%s outlines\n", bJagged ? "Jagged" : "Smooth");
    printf("%8s %-13s %11s %11s %7s %6s %6s\n", "corners", "operation", "us/op", "ref us/op", "ratio", "rings",
           "areas");
    for (int n : {10, 100, 1000, 10000}) {
        const std::vector<FOPPoint> pa = Corners(n, 0, 0, 100000, 1, bJagged);
        const std::vector<FOPPoint> pb = Corners(n, 60000, 20000, 100000, 2, bJagged);
        const FOPPolyPolygon a = OursOf(pa), b = OursOf(pb);
        const ClipperLib::Paths ra = RefOf(pa), rb = RefOf(pb);
        for (const Op& op : ops) {
            FOPPolyPolygon r;
            ClipperLib::Paths rr;
            const auto [us, ref] = Time([&] { a.DoOperation(b, r, op.ours); },
                                        [&] {
                                            ClipperLib::Clipper c;
                                            c.AddPaths(ra, ClipperLib::ptSubject, true);
                                            c.AddPaths(rb, ClipperLib::ptClip, true);
                                            c.Execute(op.ref, rr, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
                                        });
            // Cut points are rounded differently (ours truncate): allow a
            // unit along every edge of both operands.
            const double tol = PerimeterOf(pa) + PerimeterOf(pb);
            const bool bAgree = std::fabs(AreaOf(r) - AreaOf(rr)) <= tol;
            g_worst = std::max(g_worst, us / ref);
            g_disagree += bAgree ? 0 : 1;
            printf("%8d %-13s %11.1f %11.1f %7.2f %6d %6s\n", n, op.name, us, ref, us / ref, r.Count(),
                   bAgree ? "agree" : "DIFFER");
        }
    }
}

} // namespace

int main()
{
    Run(false);
    Run(true);
    printf("\nratio: our time over the reference clipper's; worst %.2f; areas differing: %d\n", g_worst,
           g_disagree);
    return 0;
}
