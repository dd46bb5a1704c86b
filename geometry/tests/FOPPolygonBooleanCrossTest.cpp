// Writes seeded random polygon pairs and the four boolean results into
// artifacts/booleans_pairs.txt; geometry/tests/check_booleans.py compares
// them with an independent engine. The families are those engines trip on:
// convex, concave, holes, outlines touching themselves at a corner, and
// polygons on a coarse grid, which share edges, corners and whole outlines,
// and copies of a polygon slid along or turned about one of its own edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "framework/Framework.h"
#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"

namespace {

// A generator of our own, so every platform draws the same pairs.
class Rand
{
public:
    explicit Rand(uint64_t seed) : m_s(seed) {}
    uint64_t Next()
    {
        uint64_t z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }
    double Real() { return double(Next() >> 11) / 9007199254740992.0; }

private:
    uint64_t m_s;
};

const double kPi = 3.14159265358979323846;

FOPPolygon Closed(const std::vector<FOPPoint>& pts, bool bOutline)
{
    std::vector<FOPPoint> v(pts);
    v.push_back(v[0]);
    FOPPolygon p(int(v.size()), v.data(), nullptr);
    if ((p.IsRightOrientated() != FALSE) != bOutline) {
        FOPPolygon q(p.GetSize());
        for (int i = 0; i < p.GetSize(); ++i)
            q[i] = p[p.GetSize() - 1 - i];
        p = q;
    }
    return p;
}

// Corners at angles stepping round (cx, cy) with radii from rmin to rmax.
std::vector<FOPPoint> Star(Rand& rnd, double cx, double cy, int n, double rmin, double rmax, bool bJitter)
{
    std::vector<FOPPoint> pts;
    const double a0 = rnd.Real() * 2 * kPi;
    for (int i = 0; i < n; ++i) {
        const double a = a0 + 2 * kPi * (i + (bJitter ? 0.8 * rnd.Real() : 0.0)) / n;
        const double r = rmin + (rmax - rmin) * rnd.Real();
        pts.push_back(FOPPoint(long(std::lround(cx + r * cos(a))), long(std::lround(cy + r * sin(a)))));
    }
    return pts;
}

FOPPolyPolygon Operand(Rand& rnd, int kind)
{
    FOPPolyPolygon pp;
    const double cx = rnd.Int(200, 600), cy = rnd.Int(200, 600);
    const double r = rnd.Int(30, 300);
    switch (kind) {
    case 0: // convex
        pp.Insert(Closed(Star(rnd, cx, cy, rnd.Int(3, 12), r, r, true), true));
        break;
    case 1: // concave
        pp.Insert(Closed(Star(rnd, cx, cy, rnd.Int(5, 40), 0.3 * r, r, false), true));
        break;
    case 2: { // with one or two holes, well inside the outline
        pp.Insert(Closed(Star(rnd, cx, cy, rnd.Int(5, 30), 0.6 * r, r, false), true));
        if (rnd.Int(0, 1)) {
            pp.Insert(Closed(Star(rnd, cx, cy, rnd.Int(3, 8), 0.25 * r, 0.25 * r, true), false));
        } else {
            pp.Insert(Closed(Star(rnd, cx - 0.2 * r, cy, rnd.Int(3, 8), 0.1 * r, 0.12 * r, true), false));
            pp.Insert(Closed(Star(rnd, cx + 0.2 * r, cy, rnd.Int(3, 8), 0.1 * r, 0.12 * r, true), false));
        }
        break;
    }
    case 3: { // two loops of one outline meeting at a corner
        const FOPPoint c{long(cx), long(cy)};
        const double a = rnd.Real() * 2 * kPi;
        std::vector<FOPPoint> ring;
        for (int lobe = 0; lobe < 2; ++lobe) {
            std::vector<FOPPoint> q;
            const int n = rnd.Int(2, 5);
            for (int i = 0; i < n; ++i) {
                const double t = a + lobe * kPi - 1.0 + 2.0 * i / (n - 1);
                const double rr = r * (0.5 + 0.5 * rnd.Real());
                q.push_back(FOPPoint(long(std::lround(cx + rr * cos(t))), long(std::lround(cy + rr * sin(t)))));
            }
            std::vector<FOPPoint> loop{c};
            loop.insert(loop.end(), q.begin(), q.end());
            loop.push_back(c);
            // Each loop runs clockwise on its own.
            if (!FOPPolygon(int(loop.size()), loop.data(), nullptr).IsRightOrientated())
                std::reverse(q.begin(), q.end());
            ring.push_back(c);
            ring.insert(ring.end(), q.begin(), q.end());
        }
        ring.push_back(c);
        pp.Insert(FOPPolygon(int(ring.size()), ring.data(), nullptr));
        break;
    }
    case 4: { // rectangles and L shapes on a coarse grid
        const long x0 = 100 * rnd.Int(0, 4), y0 = 100 * rnd.Int(0, 4);
        const long x1 = x0 + 100 * rnd.Int(1, 4), y1 = y0 + 100 * rnd.Int(1, 4);
        if (rnd.Int(0, 1) || x1 - x0 < 200 || y1 - y0 < 200) {
            pp.Insert(FOPPolygon(FOPRect(x0, y0, x1, y1)));
        } else {
            const long mx = x0 + 100 * rnd.Int(1, int((x1 - x0) / 100) - 1);
            const long my = y0 + 100 * rnd.Int(1, int((y1 - y0) / 100) - 1);
            pp.Insert(Closed({{x0, y0}, {mx, y0}, {mx, my}, {x1, my}, {x1, y1}, {x0, y1}}, true));
        }
        break;
    }
    default: { // triangles and quadrilaterals with corners on a grid
        std::vector<FOPPoint> pts;
        const int n = rnd.Int(3, 4);
        for (int i = 0; i < n; ++i)
            pts.push_back(FOPPoint(100 * rnd.Int(0, 4), 100 * rnd.Int(0, 4)));
        // In angle order round their centre, so that edges do not cross
        // (repeated and collinear corners stay).
        double mx = 0, my = 0;
        for (const FOPPoint& q : pts)
            mx += q.x / double(n), my += q.y / double(n);
        std::sort(pts.begin(), pts.end(), [&](const FOPPoint& l, const FOPPoint& r) {
            return atan2(l.y - my, l.x - mx) < atan2(r.y - my, r.x - mx);
        });
        FOPPolygon p = Closed(pts, true);
        if (std::fabs(p.GetSignedArea()) > 0)
            pp.Insert(p);
        break;
    }
    }
    return pp;
}

// a moved along one of its own edges by a whole fraction of it: the edge
// and its copy overlap on one line at any slope.
FOPPolyPolygon Slid(Rand& rnd, const FOPPolyPolygon& a)
{
    if (a.Count() == 0)
        return a;
    const FOPPolygon& p = a[0];
    const int i = rnd.Int(0, p.GetSize() - 2);
    long dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
    long g = std::gcd(std::labs(dx), std::labs(dy));
    if (g == 0)
        g = 1;
    const long k = rnd.Int(1, int(std::min(g, 3L)));
    FOPPolyPolygon b(a);
    b.Move(dx / g * k * (g > 3 ? g / 4 : 1), dy / g * k * (g > 3 ? g / 4 : 1));
    return b;
}

// a turned half round the middle of one of its edges: the copy shares that
// whole edge, running the other way.
FOPPolyPolygon Turned(Rand& rnd, const FOPPolyPolygon& a)
{
    if (a.Count() == 0)
        return a;
    const FOPPolygon& p = a[0];
    const int i = rnd.Int(0, p.GetSize() - 2);
    const long sx = p[i].x + p[i + 1].x, sy = p[i].y + p[i + 1].y;
    FOPPolyPolygon b;
    for (int k = 0; k < a.Count(); ++k) {
        FOPPolygon q(a[k]);
        for (int j = 0; j < q.GetSize(); ++j)
            q[j] = FOPPoint(sx - q[j].x, sy - q[j].y);
        b.Insert(q);
    }
    return b;
}

void WriteInts(FILE* f, const char* tag, const FOPPolyPolygon& pp)
{
    fprintf(f, "%s %d\n", tag, pp.Count());
    for (int i = 0; i < pp.Count(); ++i) {
        const FOPPolygon& p = pp[i];
        fprintf(f, "%d", p.GetSize());
        for (int k = 0; k < p.GetSize(); ++k)
            fprintf(f, " %ld %ld", p[k].x, p[k].y);
        fprintf(f, "\n");
    }
}

// Engine rings back in screen orientation (y down), at full precision.
void WriteRings(FILE* f, const char* tag, const FOPCompleteWatcher& set)
{
    fprintf(f, "%s %d\n", tag, set.Count());
    for (int i = 0; i < set.Count(); ++i) {
        const FOPSmallWatcher& r = set.GetObjectA(i);
        fprintf(f, "%d", r.GetPointCount());
        for (int k = 0; k < r.GetPointCount(); ++k)
            fprintf(f, " %.17g %.17g", r[k].x, -r[k].y);
        fprintf(f, "\n");
    }
}

// The rings of pp; with jitter every point moves by up to that much.
FOPCompleteWatcher Raw(const FOPPolyPolygon& pp, Rand& rnd, double jitter)
{
    FOPCompleteWatcher set(4, 4);
    for (int i = 0; i < pp.Count(); ++i) {
        FOPSmallWatcher r(FOPSimplePolygon(pp[i]), 1.0);
        if (jitter > 0)
            for (int k = 0; k < r.GetPointCount(); ++k) {
                r[k].x += jitter * (2 * rnd.Real() - 1);
                r[k].y += jitter * (2 * rnd.Real() - 1);
            }
        set.Insert(FOPCompleteWatcher(r));
    }
    return set;
}

FOPCompleteWatcher Merged(const FOPCompleteWatcher& raw)
{
    FOPCompleteWatcher set(raw);
    set.DoMerge(0, 0);
    return set;
}

} // namespace

TEST(FOPPolygonBooleanCrossTest, WritesRandomPairsForTheIndependentCheck)
{
    CreateDirectoryA("artifacts", nullptr);
    FILE* f = fopen("artifacts/booleans_pairs.txt", "w");
    ASSERT_NE(nullptr, f);
    Rand rnd(20261216);
    const int nPairs = 4000;
    int nNonEmpty = 0;
    for (int id = 0; id < nPairs; ++id) {
        const int kind = id % 10;
        FOPPolyPolygon a = Operand(rnd, kind < 6 ? kind : (kind < 8 ? 1 + kind % 2 : 4 + kind % 2));
        FOPPolyPolygon b;
        if (kind == 6 || kind == 8)
            b = Slid(rnd, a);
        else if (kind == 7 || kind == 9)
            b = Turned(rnd, a);
        else if (kind >= 4 && rnd.Int(0, 9) == 0)
            b = a; // a polygon with itself
        else
            b = Operand(rnd, rnd.Int(0, 3) == 0 ? rnd.Int(0, 5) : kind);
        // The last two families shake every corner: below the tolerance, so
        // that shared edges must still be found, or ten and a thousand times
        // above it, so that they become slivers. (Features of about the
        // tolerance's own size are merged away by design.)
        const double jitter = kind == 8 ? 3e-8 : (kind == 9 ? ((id / 10) % 2 ? 1e-6 : 1e-4) : 0.0);
        const FOPCompleteWatcher rawA = Raw(a, rnd, jitter), rawB = Raw(b, rnd, jitter);
        fprintf(f, "P %d %d\n", id, kind);
        WriteRings(f, "A", rawA);
        WriteRings(f, "B", rawB);

        // The engine at full precision: set algebra over merged operands.
        const FOPCompleteWatcher ra = Merged(rawA), rb = Merged(rawB);
        FOPCompleteWatcher uni(ra), inter(ra), diff(ra), flipB(rb);
        uni.Insert(rb);
        uni.DoMerge(0, 0);
        inter.Insert(rb);
        inter.DoMerge(0, 1);
        flipB.DoFlips();
        diff.Insert(flipB);
        diff.DoMerge(0, 0);
        FOPCompleteWatcher xr(uni), flipI(inter);
        flipI.DoFlips();
        xr.Insert(flipI);
        xr.DoMerge(0, 0);
        WriteRings(f, "E0", uni);
        WriteRings(f, "E1", diff);
        WriteRings(f, "E2", inter);
        WriteRings(f, "E3", xr);

        // The public operations on the unshaken polygons; cut points are
        // truncated.
        static const char* const tags[] = {"I0", "I1", "I2", "I3"};
        for (unsigned long op = 0; op < 4; ++op) {
            FOPPolyPolygon r;
            a.DoOperation(b, r, op);
            WriteInts(f, tags[op], r);
            if (r.Count() > 0)
                ++nNonEmpty;
        }
    }
    fclose(f);
    EXPECT_GT(nNonEmpty, nPairs); // the families overlap often enough to matter
}
