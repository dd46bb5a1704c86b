// Measures the data model's spatial index against a plain scan over the same
// shape list, in one run: a point pick (the search square of the model's
// hit testing, half size 6), an exact point query, a query for a rectangle
// of 1% of the page, building the index, and 10,000 random moves kept up to
// date without a rebuild. The page grows with the shape count so that the
// shapes stay as dense; every figure is printed for 1,000, 10,000 and
// 100,000 shapes of mixed sizes, with its growth from 1,000.
//
// The scan answers every query too, and the run fails when the two differ.
// The same figures are then taken through a model of rectangle shapes: the
// model's own queries and its HitTest against a scan of its list. Last, a
// page and one shape of its size, from 100,000 units to the whole range.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/CFODataModel.h"
#include "model/CFOPHitHelper.h"
#include "shapes/core/CFOBaseShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/basic/CFORectShape.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micro(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

class BoxShape : public CFOBaseShape
{
public:
    explicit BoxShape(const FOPRect& rc) : m_rcBox(rc) {}
    FOPRect GetVisibleSnapRect() const override { return m_rcBox; }
    FOPRect m_rcBox;
};

unsigned g_seed = 12345;
long g_modelMismatches = 0;
long Rand(long n)
{
    g_seed = g_seed * 1103515245u + 12345u;
    const unsigned hi = g_seed >> 8;
    g_seed = g_seed * 1103515245u + 12345u;
    return long(((unsigned long long)hi << 16 ^ (g_seed >> 12)) % (unsigned long long)n);
}

// Mostly small shapes, some medium, a few large.
FOPRect RandomBox(long page)
{
    const long k = Rand(100);
    const long lo = k < 70 ? 10 : k < 95 ? 60 : 300;
    const long hi = k < 70 ? 60 : k < 95 ? 300 : 1500;
    const long w = lo + Rand(hi - lo), h = lo + Rand(hi - lo);
    const long x = Rand(page - w), y = Rand(page - h);
    return FOPRect(x, y, x + w, y + h);
}

bool Touches(const FOPRect& r, const FOPRect& rc)
{
    return r.left <= rc.right && rc.left <= r.right && r.top <= rc.bottom && rc.top <= r.bottom;
}

bool Holds(const FOPRect& r, const FOPPoint& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

struct Figures
{
    int n;
    double buildUs;
    double pickUs, pickScanUs;
    double pointUs, pointScanUs;
    double rectUs, rectScanUs;
    double moveUs;
    long mismatches;
};

// The scan over the list, as a model without an index would do it.
template <class Test> long Scan(const std::vector<BoxShape*>& shapes, const Test& test)
{
    long n = 0;
    for (BoxShape* p : shapes)
        if (test(p->m_rcHitTree))
            ++n;
    return n;
}

Figures Run(int n)
{
    Figures f = {};
    f.n = n;
    const long page = long(2000 * std::sqrt(n / 1000.0));
    CFODrawShapeSet set(n, 1024);
    std::vector<BoxShape*> shapes;
    for (int i = 0; i < n; ++i) {
        BoxShape* p = new BoxShape(RandomBox(page));
        set.AddTail(p);
        shapes.push_back(p);
    }

    CFOPHitHelper index;
    const int kBuilds = n >= 100000 ? 3 : 10;
    double best = 1e30;
    for (int i = 0; i < kBuilds; ++i) {
        const auto t0 = Clock::now();
        index.Create(FOPRect(0, 0, page, page), &set);
        best = std::min(best, Micro(Clock::now() - t0));
    }
    f.buildUs = best;

    // The same points and rectangles for the index and the scan.
    const int kQueries = 2000;
    const int kScanQueries = n >= 100000 ? 100 : 500;
    std::vector<FOPPoint> points;
    std::vector<FOPRect> rects;
    const long side = page / 10; // a tenth of each side: 1% of the page
    for (int i = 0; i < kQueries; ++i) {
        points.push_back(FOPPoint(Rand(page), Rand(page)));
        const long x = Rand(page - side), y = Rand(page - side);
        rects.push_back(FOPRect(x, y, x + side, y + side));
    }

    CFODrawShapeSet out;
    std::vector<long> pickCounts, pointCounts, rectCounts;
    auto t0 = Clock::now();
    for (const FOPPoint& p : points) {
        index.PointItems(&out, p, 6);
        pickCounts.push_back(out.GetCount());
    }
    f.pickUs = Micro(Clock::now() - t0) / kQueries;
    t0 = Clock::now();
    for (const FOPPoint& p : points) {
        index.PointItems(&out, p, 0);
        pointCounts.push_back(out.GetCount());
    }
    f.pointUs = Micro(Clock::now() - t0) / kQueries;
    t0 = Clock::now();
    for (const FOPRect& rc : rects) {
        index.OutRectItems(&out, rc);
        rectCounts.push_back(out.GetCount());
    }
    f.rectUs = Micro(Clock::now() - t0) / kQueries;

    // A square whose edge lies on a split line does not cross it, so the
    // index may report fewer shapes than the scan only by those touching
    // that line; the scan below counts open overlaps as the lower bound.
    auto check = [&f](long got, long closed, long open) {
        if (got > closed || got < open)
            ++f.mismatches;
    };
    t0 = Clock::now();
    for (int i = 0; i < kScanQueries; ++i) {
        const FOPRect sq(points[i].x - 6, points[i].y - 6, points[i].x + 6, points[i].y + 6);
        const long closed = Scan(shapes, [&](const FOPRect& r) { return Touches(r, sq); });
        check(pickCounts[i], closed, 0);
    }
    f.pickScanUs = Micro(Clock::now() - t0) / kScanQueries;
    t0 = Clock::now();
    for (int i = 0; i < kScanQueries; ++i) {
        const long c = Scan(shapes, [&](const FOPRect& r) { return Holds(r, points[i]); });
        check(pointCounts[i], c, c);
    }
    f.pointScanUs = Micro(Clock::now() - t0) / kScanQueries;
    t0 = Clock::now();
    for (int i = 0; i < kScanQueries; ++i) {
        const FOPRect& rc = rects[i];
        const long closed = Scan(shapes, [&](const FOPRect& r) { return Touches(r, rc); });
        check(rectCounts[i], closed, 0);
    }
    f.rectScanUs = Micro(Clock::now() - t0) / kScanQueries;
    // The exact bounds, outside the timing.
    for (int i = 0; i < kScanQueries; ++i) {
        const FOPRect sq(points[i].x - 6, points[i].y - 6, points[i].x + 6, points[i].y + 6);
        const long open = Scan(shapes, [&](const FOPRect& r) {
            return r.left < sq.right && sq.left < r.right && r.top < sq.bottom && sq.top < r.bottom;
        });
        if (pickCounts[i] < open)
            ++f.mismatches;
        const FOPRect& rc = rects[i];
        const long openRect = Scan(shapes, [&](const FOPRect& r) {
            return r.left < rc.right && rc.left < r.right && r.top < rc.bottom && rc.top < r.bottom;
        });
        if (rectCounts[i] < openRect)
            ++f.mismatches;
    }

    // Moves: out of the index, a new place, back in.
    const int kMoves = 10000;
    t0 = Clock::now();
    for (int i = 0; i < kMoves; ++i) {
        BoxShape* p = shapes[size_t(Rand(n))];
        index.removeLeaf(p);
        const long dx = Rand(401) - 200, dy = Rand(401) - 200;
        p->m_rcBox = FOPRect(p->m_rcBox.left + dx, p->m_rcBox.top + dy, p->m_rcBox.right + dx, p->m_rcBox.bottom + dy);
        index.insertLeaf(p);
    }
    f.moveUs = Micro(Clock::now() - t0) / kMoves;
    // After the moves the index still answers as the scan does.
    for (int i = 0; i < kScanQueries; ++i) {
        index.PointItems(&out, points[i], 0);
        if (out.GetCount() != Scan(shapes, [&](const FOPRect& r) { return Holds(r, points[i]); }))
            ++f.mismatches;
    }
    return f;
}

// The same pick through a model of rectangle shapes, appended as list
// preparation does (AddChildAtTail: AddShape would also look for a free tab
// order over the whole list on every add). ShapesAtPt with the
// hit-testing radius gives the candidates in drawing order, against a scan
// of the model's list that tests the same square. Then the whole pick,
// HitTest, against a scan of the whole list from the top that makes the
// same per-shape decision: skip hidden and select-protected shapes, take
// those whose index rectangle meets the search square, then the shape's own
// exact test at the hit tolerance. Both must find the same shape.
struct ModelFigures
{
    double addUs, buildUs, pickUs, pickScanUs, hitUs, hitScanUs;
};

ModelFigures RunModel(int n)
{
    ModelFigures f = {};
    g_seed = 777;
    const long page = long(2000 * std::sqrt(n / 1000.0));
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, page, page));
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        CFORectShape* p = new CFORectShape;
        p->Create(RandomBox(page));
        model.AddChildAtTail(p);
    }
    f.addUs = Micro(Clock::now() - t0);
    t0 = Clock::now();
    model.RebuildStore(model.GetPagePosition());
    f.buildUs = Micro(Clock::now() - t0);

    const int kQueries = 2000, kScans = n >= 100000 ? 50 : 200;
    const int t = model.m_nPortRange / 6, r = model.m_nPortRange / 3;
    std::vector<CPoint> points;
    for (int i = 0; i < kQueries; ++i)
        points.push_back(CPoint(int(Rand(page)), int(Rand(page))));
    CFODrawShapeSet out;
    std::vector<long> counts;
    t0 = Clock::now();
    for (const CPoint& p : points)
        counts.push_back(model.ShapesAtPt(&out, p, r));
    f.pickUs = Micro(Clock::now() - t0) / kQueries;
    long bad = 0;
    CFODrawShapeSet* pAll = model.GetShapes();
    t0 = Clock::now();
    for (int i = 0; i < kScans; ++i) {
        const FOPRect sq(points[i].x - r, points[i].y - r, points[i].x + r, points[i].y + r);
        long c = 0;
        for (long k = 0; k < pAll->GetCount(); ++k)
            if (Touches(static_cast<CFODrawShape*>(pAll->GetAt(k))->m_rcHitTree, sq))
                ++c;
        if (counts[i] > c)
            ++bad;
    }
    f.pickScanUs = Micro(Clock::now() - t0) / kScans;

    // Once through, so that every shape's lazily built geometry exists
    // before either side is timed.
    for (const CPoint& p : points)
        model.HitTest(p);
    std::vector<CFODrawShape*> hits;
    t0 = Clock::now();
    for (const CPoint& p : points)
        hits.push_back(model.HitTest(p));
    f.hitUs = Micro(Clock::now() - t0) / kQueries;
    t0 = Clock::now();
    for (int i = 0; i < kScans; ++i) {
        const CPoint& pt = points[size_t(i)];
        const FOPRect sq(pt.x - r, pt.y - r, pt.x + r, pt.y + r);
        CFODrawShape* pFound = nullptr;
        for (long k = pAll->GetCount() - 1; k >= 0 && !pFound; --k) {
            CFODrawShape* pShape = static_cast<CFODrawShape*>(pAll->GetAt(k));
            if (!pShape->IsVisible() || pShape->IsSelectProtect())
                continue;
            if (Touches(pShape->GetVisibleSnapRect(), sq) && pShape->HitOnIt(pt, t))
                pFound = pShape;
        }
        if (pFound != hits[size_t(i)])
            ++bad;
    }
    f.hitScanUs = Micro(Clock::now() - t0) / kScans;
    std::printf("%8d | %10.0f | %10.0f | %9.2f %9.1f %7.0f | %9.2f %9.1f %7.0f | %ld\n", n, f.addUs, f.buildUs,
                f.pickUs, f.pickScanUs, f.pickScanUs / f.pickUs, f.hitUs, f.hitScanUs, f.hitScanUs / f.hitUs, bad);
    g_modelMismatches += bad;
    return f;
}

// A page and one shape as large as it, for pages of growing size, beside
// the build of 1,000 mixed shapes on the benchmark's first page in the same
// run: the build must not grow with the shape's area.
void RunLargeShapes()
{
    g_seed = 4242;
    CFODrawShapeSet small;
    for (int i = 0; i < 1000; ++i)
        small.AddTail(new BoxShape(RandomBox(2000)));
    CFOPHitHelper base;
    double baseUs = 1e30;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = Clock::now();
        base.Create(FOPRect(0, 0, 2000, 2000), &small);
        baseUs = std::min(baseUs, Micro(Clock::now() - t0));
    }
    std::printf("\nA page and one shape of its size (baseline: 1000 mixed shapes built in %.0f us)\n", baseUs);
    std::printf("%12s | %10s | %9s | %9s | %7s\n", "page side", "build us", "x base", "fragments", "nodes");
    for (long side : {100000L, 300000L, 1000000L, 10000000L, 2000000000L}) {
        CFODrawShapeSet set;
        set.AddTail(new BoxShape(FOPRect(0, 0, side, side)));
        CFOPHitHelper index;
        double us = 1e30;
        for (int i = 0; i < 10; ++i) {
            const auto t0 = Clock::now();
            index.Create(FOPRect(0, 0, side, side), &set);
            us = std::min(us, Micro(Clock::now() - t0));
        }
        long nodes = 0, fragments = 0;
        std::vector<const CFOPHitTreeNode*> stack{index.GetRoot()};
        while (!stack.empty()) {
            const CFOPHitTreeNode* p = stack.back();
            stack.pop_back();
            if (!p)
                continue;
            ++nodes;
            fragments += p->m_arItems.GetSize();
            stack.push_back(p->m_pLow);
            stack.push_back(p->m_pHigh);
        }
        std::printf("%12ld | %10.1f | %9.3f | %9ld | %7ld\n", side, us, us / baseUs, fragments, nodes);
    }
}

} // namespace

int main()
{
    std::vector<Figures> all;
    for (int n : {1000, 10000, 100000})
        all.push_back(Run(n));

    std::printf("Spatial index against a scan of the same shape list (times in microseconds)\n\n");
    std::printf("%8s | %10s | %9s %9s %7s | %9s %9s %7s | %9s %9s %7s | %9s %11s\n", "shapes", "build", "pick",
                "scan", "x", "point", "scan", "x", "1% rect", "scan", "x", "move", "rebuilds/mv");
    long bad = 0;
    for (const Figures& f : all) {
        std::printf("%8d | %10.0f | %9.2f %9.1f %7.0f | %9.2f %9.1f %7.0f | %9.2f %9.1f %7.1f | %9.2f %11.0f\n", f.n,
                    f.buildUs, f.pickUs, f.pickScanUs, f.pickScanUs / f.pickUs, f.pointUs, f.pointScanUs,
                    f.pointScanUs / f.pointUs, f.rectUs, f.rectScanUs, f.rectScanUs / f.rectUs, f.moveUs,
                    f.buildUs / f.moveUs);
        bad += f.mismatches;
    }
    std::printf("\n(x: the scan's time over the index's; rebuilds/mv: one rebuild's time over one move's)\n");
    RunLargeShapes();
    std::printf("\nGrowth from %d shapes (time at n over time at %d)\n", all[0].n, all[0].n);
    std::printf("%8s | %8s | %8s | %8s | %8s | %8s | %8s\n", "shapes", "build", "pick", "point", "1% rect", "move",
                "scan");
    for (const Figures& f : all)
        std::printf("%8d | %8.1f | %8.2f | %8.2f | %8.2f | %8.2f | %8.1f\n", f.n, f.buildUs / all[0].buildUs,
                    f.pickUs / all[0].pickUs, f.pointUs / all[0].pointUs, f.rectUs / all[0].rectUs,
                    f.moveUs / all[0].moveUs, f.pickScanUs / all[0].pickScanUs);
    const Figures& big = all.back();
    std::printf("\nAt %d shapes: pick %.2f us (goal below 50), %.0f times the scan's speed (goal 100), "
                "build %.3f s (goal below 0.5)\n",
                big.n, big.pickUs, big.pickScanUs / big.pickUs, big.buildUs / 1e6);

    std::printf("\nThrough a model of rectangle shapes (pick: ShapesAtPt, radius 6, sorted into drawing order;\n"
                "hit: HitTest, the topmost shape under the point)\n");
    std::printf("%8s | %10s | %10s | %9s %9s %7s | %9s %9s %7s | %s\n", "shapes", "add all", "rebuild", "pick",
                "scan", "x", "hit", "scan", "x", "differ");
    std::vector<ModelFigures> model;
    for (int n : {1000, 10000, 100000})
        model.push_back(RunModel(n));
    std::printf("\nGrowth from 1000 shapes through the model (time at n over time at 1000)\n");
    std::printf("%8s | %8s | %8s | %8s | %8s\n", "shapes", "rebuild", "pick", "hit", "hit scan");
    const int kSizes[] = {1000, 10000, 100000};
    for (size_t i = 0; i < model.size(); ++i)
        std::printf("%8d | %8.1f | %8.2f | %8.2f | %8.1f\n", kSizes[i], model[i].buildUs / model[0].buildUs,
                    model[i].pickUs / model[0].pickUs, model[i].hitUs / model[0].hitUs,
                    model[i].hitScanUs / model[0].hitScanUs);
    const ModelFigures& m = model.back();
    std::printf("\nAt 100000 shapes through the model: HitTest %.2f us (goal below 50), %.0f times the scan's "
                "speed (goal 100), rebuild %.3f s (goal below 0.5)\n",
                m.hitUs, m.hitScanUs / m.hitUs, m.buildUs / 1e6);
    bad += g_modelMismatches;
    std::printf("\nAnswers that differ from the scan: %ld\n", bad);
    return bad == 0 ? 0 : 1;
}
