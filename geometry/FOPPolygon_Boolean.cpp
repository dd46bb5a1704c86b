// The polygon boolean engine: FOPCompleteWatcher::DoMerge and the set
// operations of FOPPolyPolygon and FOPPolygon built on it.
//
// Model. Every closed ring of the merge contributes its directed edges; an
// edge counts +1 for the area on its right (rings run clockwise with y up, so
// a correct ring raises the winding of its inside by one and a hole lowers
// it). Each ring belongs to operand A or B, and every face of the arrangement
// gets one winding per operand. A merge keeps the area whose summed winding
// is at least 1 (at least 2 when overlaps are kept); an operation of two sets
// keeps the faces its rule names from the two windings: covered by A and B
// (intersection), by A and not B (difference), by one of them (exclusive-or),
// or summed at least 1 (union, where a hole of one set cuts the other). The
// result is the outline of what is kept: outer rings correct, holes reversed.
// A ring that crosses or touches itself first stands for the area it winds
// around at all, taken with the orientation of its net area, so a
// figure-eight keeps both loops.
//
// Rings with fewer than 3 points, open rings and rings with a coordinate that
// is not a finite number take no part and are handed back after the result.
//
// Invariants of the arrangement once noded:
// - no two distinct vertices lie within FOP_BOOL_EPS of each other in x and
//   in y (near points are merged into the one added first, so the input's own
//   corners survive and cut points snap to them);
// - no vertex lies within FOP_BOOL_EPS of the inside of an edge, and no two
//   edges cross except at a common vertex;
// - edges along the same pair of vertices are one edge whose weights are the
//   sums of theirs; edges of weight 0 in both operands are dropped, as they
//   part no area.
// Windings then follow from one ray per connected component (from its
// leftmost vertex, which no edge of its own can pass on the left) and from
// weight steps across edges between the faces of the component. Each result
// ring bounds one face outside the result (so a hole touching its outline
// stays a hole); where a ring passes a vertex twice it is split there, so no
// ring touches itself.
//
// Ring starts. A merge hands a ring that comes through whole back starting at
// its last point; an operation merges its operands' rings a fixed number of
// times and reverses some (a difference's subtrahend, an exclusive-or's
// common part), and a whole ring starts where that chain of merges puts it.
// A ring made of pieces starts at the latest input corner on it (of cut
// points only: at the latest cut point).
//
// Cost. Every step is linear in the edges but for two sorts by x: of the
// points, to merge near ones, and of the edges' bounds, for a sweep that
// tests only edges whose bounds overlap. All operands' rings are noded in
// one arrangement; a ring is cut on its own first only when the noding finds
// it meeting itself, which simple rings never do.
#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPMath.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const double kEps = FOP_BOOL_EPS;

struct Pt
{
    double x, y;
};

typedef std::vector<Pt> Ring;

inline double Cross(const Pt& o, const Pt& a, const Pt& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Orientation of a ring that crosses itself: 1 correct (clockwise with y
// up), 0 a hole. Its net area decides, so that a loop far smaller than the
// rest cannot turn the whole figure into a hole; a figure whose loops cancel
// exactly goes by its leftmost corner.
int RingOrientation(const Ring& r)
{
    const size_t n = r.size();
    double area = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = r[i];
        const Pt& b = r[i + 1 == n ? 0 : i + 1];
        area += (a.x - r[0].x) * (b.y - r[0].y) - (b.x - r[0].x) * (a.y - r[0].y);
    }
    if (area != 0.0)
        return area < 0.0 ? 1 : 0;
    size_t best = 0;
    for (size_t i = 1; i < n; ++i) {
        const Pt& p = r[i];
        const Pt& b = r[best];
        if (p.x < b.x || (p.x < b.x + kEps && p.x >= b.x && p.y < b.y))
            best = i;
    }
    const Pt& b = r[best];
    const Pt& pp = r[best == 0 ? n - 1 : best - 1];
    const Pt& pn = r[best + 1 == n ? 0 : best + 1];
    const double px = pp.x - b.x, py = pp.y - b.y, nx = pn.x - b.x, ny = pn.y - b.y;
    return px * ny - py * nx > -kEps ? 1 : 0;
}

// Which faces the result keeps, by the windings a and b of operands A and B.
enum Rule
{
    RULE_NONZERO, // the area a lone ring winds around
    RULE_ONCE,    // a + b at least 1
    RULE_TWICE,   // a + b at least 2
    RULE_BOTH,    // covered by A and by B
    RULE_A_NOT_B, // covered by A, not by B
    RULE_ONE_OF   // covered by exactly one
};

bool Keeps(Rule rule, int a, int b)
{
    switch (rule) {
    case RULE_NONZERO:
        return a + b != 0;
    case RULE_ONCE:
        return a + b >= 1;
    case RULE_TWICE:
        return a + b >= 2;
    case RULE_BOTH:
        return a >= 1 && b >= 1;
    case RULE_A_NOT_B:
        return a >= 1 && b < 1;
    default:
        return (a >= 1) != (b >= 1);
    }
}

// The chain a ring that comes through whole has been through, for rings
// traced along and against their input order: 'M' a merge, which starts the
// ring at its last point; 'F' a flip, which reverses it. Null: start it as a
// ring made of pieces.
struct Starts
{
    const char* along;
    const char* against;
};

const Starts kMergeStarts = {"M", nullptr};

// An angle's order without the angle: rises with atan2(dy, dx) over
// (-pi, pi], from (-2, 2].
inline double PseudoAngle(double dx, double dy)
{
    const double s = std::fabs(dx) + std::fabs(dy);
    if (s == 0.0)
        return 0.0;
    const double p = dx / s; // 1 along +x, -1 along -x
    return dy >= 0.0 ? 1.0 - p : p - 1.0;
}

class Arrangement
{
public:
    // Forgets the rings, keeps the memory.
    void Reset()
    {
        m_pts.clear();
        m_edges.clear();
        m_ptRing.clear();
        m_ringFirst.clear();
        m_ringLabel.clear();
    }

    // Bytes held by the tables.
    size_t Footprint() const
    {
        return m_pts.capacity() * sizeof(Pt) + m_edges.capacity() * sizeof(Edge) * 2 +
               m_work.capacity() * sizeof(int) + m_ue.capacity() * sizeof(UE) +
               m_boxes.capacity() * sizeof(Box) + m_parent.capacity() * sizeof(int) * 2 +
               (m_byX.capacity() + m_fresh.capacity() + m_merged.capacity() + m_sweep.capacity()) *
                   sizeof(std::pair<double, int>);
    }

    // Room for rings of nPts points in all, and some cut points.
    void Reserve(size_t nPts, size_t nRings)
    {
        const size_t n = nPts + nPts / 8 + 16;
        m_pts.reserve(n);
        m_edges.reserve(n);
        m_ptRing.reserve(nPts);
        m_ringFirst.reserve(nRings);
        m_ringLabel.reserve(nRings);
        m_splits.reserve(64);
        m_active.reserve(64);
    }

    // Adds a ring of operand 0 (A) or 1 (B).
    void AddRing(const Ring& r, int label)
    {
        const int base = int(m_pts.size());
        const int id = int(m_ringFirst.size());
        const int n = int(r.size());
        m_ringFirst.push_back(base);
        m_ringLabel.push_back(label);
        m_pts.insert(m_pts.end(), r.begin(), r.end());
        m_ptRing.insert(m_ptRing.end(), size_t(n), id);
        for (int i = 0; i < n; ++i)
            m_edges.push_back(Edge{base + i, base + (i + 1 == n ? 0 : i + 1), id, true});
    }

    // Cuts every edge where it meets another. Returns whether any edge was
    // cut or any two corners met, i.e. whether the input was not already a
    // set of simple, disjoint rings.
    bool Node();
    // Whether a ring met itself while noding (two of its corners merged, or
    // two of its edges cut each other).
    bool SelfMet() const { return m_bSelfMet; }

    void Extract(Rule rule, const Starts& starts, std::vector<Ring>& out);

private:
    struct Edge
    {
        int a, b;
        int ring;   // the input ring the edge is a piece of
        bool bNew;  // cut or moved since the last search for crossings
    };
    struct Split
    {
        int edge;
        double t;
        int pt;
    };
    struct Box
    {
        double x0, x1, y0, y1;
    };
    struct UE
    {
        int u, v, wa, wb;
    };

    int Find(int i)
    {
        while (m_parent[i] != i) {
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    void Unite(int a, int b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b) {
            // The older point stays: it is the input's own corner.
            if (a < b)
                m_parent[b] = a;
            else
                m_parent[a] = b;
        }
    }
    void NearPair(int i, int j)
    {
        const Pt& p = m_pts[i];
        const Pt& q = m_pts[j];
        if (std::fabs(p.y - q.y) < m_tol && std::fabs(p.x - q.x) < m_tol)
            Unite(i, j);
    }

    // Merges the points from nOld on with the earlier ones and each other;
    // returns whether two distinct points met.
    bool Cluster(int nOld);
    void FindSplits();
    void TestPair(int e, int f);
    bool PointOnEdge(int p, int e, double& t) const;
    int AddPoint(const Pt& p)
    {
        m_pts.push_back(p);
        return int(m_pts.size()) - 1;
    }
    int RingSize(int r) const
    {
        return (r + 1 < int(m_ringFirst.size()) ? m_ringFirst[r + 1] : m_nCorners) - m_ringFirst[r];
    }
    // Where the traced ring v[0..n) starts, as an index into v.
    size_t StartOf(const int* v, size_t n, const Starts& starts) const;

    std::vector<Pt> m_pts;
    int m_nCorners = 0; // m_pts beyond these are cut points
    std::vector<int> m_ptRing; // ring of each corner
    std::vector<int> m_ringFirst;
    std::vector<int> m_ringLabel;
    std::vector<Edge> m_edges;
    std::vector<int> m_parent;
    std::vector<Split> m_splits;
    double m_tol = kEps;
    bool m_bSelfMet = false;
    // Work arrays kept between passes.
    std::vector<std::pair<double, int>> m_byX; // clustered points by x
    std::vector<std::pair<double, int>> m_fresh;
    std::vector<std::pair<double, int>> m_merged;
    std::vector<Box> m_boxes;
    std::vector<std::pair<double, int>> m_sweep;
    std::vector<int> m_active;
    std::vector<int> m_met;
    std::vector<int> m_work;
    std::vector<Edge> m_cut;
    std::vector<UE> m_ue;
};

// Arrangements whose tables keep their memory from one merge to the next:
// fresh memory is mapped page by page on first use, which costs more than
// the merge's own work. One set is kept for whichever thread merges next
// (a merge running meanwhile makes its own); a set grown past 64 MB is let go.
struct Scratch
{
    Arrangement all, one;
};

std::atomic<Scratch*> g_spare{nullptr};

class ScratchLease
{
public:
    ScratchLease() : m_p(g_spare.exchange(nullptr))
    {
        if (!m_p)
            m_p = new Scratch;
    }
    ~ScratchLease()
    {
        if (m_p->all.Footprint() + m_p->one.Footprint() > (size_t(64) << 20))
            delete m_p;
        else
            delete g_spare.exchange(m_p);
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const { return *m_p; }

private:
    Scratch* m_p;
};

bool Arrangement::Cluster(int nOld)
{
    const int n = int(m_pts.size());
    m_parent.resize(n);
    for (int i = nOld; i < n; ++i)
        m_parent[i] = i;
    m_fresh.clear();
    for (int i = nOld; i < n; ++i)
        m_fresh.push_back(std::make_pair(m_pts[i].x, i));
    std::sort(m_fresh.begin(), m_fresh.end());
    const double tol = m_tol;
    // Near pairs lie within the tolerance in x: a window of the x order.
    for (size_t k = 0; k < m_fresh.size(); ++k) {
        const double x = m_fresh[k].first;
        for (size_t j = k + 1; j < m_fresh.size() && m_fresh[j].first - x < tol; ++j)
            NearPair(m_fresh[k].second, m_fresh[j].second);
        auto it = std::lower_bound(m_byX.begin(), m_byX.end(), std::make_pair(x - tol, -1));
        for (; it != m_byX.end() && it->first - x < tol; ++it)
            if (x - it->first < tol)
                NearPair(it->second, m_fresh[k].second);
    }
    if (m_byX.empty()) {
        m_byX.swap(m_fresh);
    } else {
        m_merged.resize(m_byX.size() + m_fresh.size());
        std::merge(m_byX.begin(), m_byX.end(), m_fresh.begin(), m_fresh.end(), m_merged.begin());
        m_byX.swap(m_merged);
    }

    // A ring is not simple when two of its own corners met, maybe through a
    // point of another ring.
    std::vector<int>& met = m_met; // (cluster, ring, corner) of merged corners
    met.clear();
    for (int i = 0; i < m_nCorners && !m_bSelfMet; ++i) {
        const int r = Find(i);
        if (r != i) {
            met.insert(met.end(), {r, m_ptRing[i], i});
            met.insert(met.end(), {r, m_ptRing[r], r});
        }
    }
    if (!met.empty()) {
        std::vector<std::array<int, 3>> t(met.size() / 3);
        for (size_t k = 0; k < t.size(); ++k)
            t[k] = {met[3 * k], met[3 * k + 1], met[3 * k + 2]};
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        for (size_t k = 1; k < t.size(); ++k)
            if (t[k][0] == t[k - 1][0] && t[k][1] == t[k - 1][1])
                m_bSelfMet = true;
    }

    // Remap the edges; an edge whose ends met vanishes.
    bool bMet = false;
    size_t w = 0;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        Edge e{Find(m_edges[i].a), Find(m_edges[i].b), m_edges[i].ring, m_edges[i].bNew};
        if (e.a != m_edges[i].a || e.b != m_edges[i].b) {
            bMet = true;
            e.bNew = true;
        }
        if (e.a != e.b)
            m_edges[w++] = e;
    }
    m_edges.resize(w);
    return bMet;
}

bool Arrangement::PointOnEdge(int p, int e, double& t) const
{
    const Pt& a = m_pts[m_edges[e].a];
    const Pt& b = m_pts[m_edges[e].b];
    const Pt& q = m_pts[p];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0)
        return false;
    t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2;
    if (t <= 0.0 || t >= 1.0)
        return false;
    const double c = (q.y - a.y) * dx - (q.x - a.x) * dy;
    return c * c < kEps * kEps * len2;
}

void Arrangement::TestPair(int e, int f)
{
    const Edge& E = m_edges[e];
    const Edge& F = m_edges[f];
    if ((E.a == F.a && E.b == F.b) || (E.a == F.b && E.b == F.a))
        return;
    const size_t nSplits = m_splits.size();
    bool bTouch = false;
    double t;
    const int fe[2] = {F.a, F.b};
    const int ee[2] = {E.a, E.b};
    for (int k = 0; k < 2; ++k) {
        if (fe[k] != E.a && fe[k] != E.b && PointOnEdge(fe[k], e, t)) {
            m_splits.push_back(Split{e, t, fe[k]});
            bTouch = true;
        }
        if (ee[k] != F.a && ee[k] != F.b && PointOnEdge(ee[k], f, t)) {
            m_splits.push_back(Split{f, t, ee[k]});
            bTouch = true;
        }
    }
    if (!bTouch && E.a != F.a && E.a != F.b && E.b != F.a && E.b != F.b) {
        const Pt &a = m_pts[E.a], &b = m_pts[E.b], &c = m_pts[F.a], &d = m_pts[F.b];
        const double d1 = Cross(a, b, c), d2 = Cross(a, b, d);
        if ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) {
            const double d3 = Cross(c, d, a), d4 = Cross(c, d, b);
            if ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)) {
                const double te = d3 / (d3 - d4);
                const double tf = d1 / (d1 - d2);
                const int q = AddPoint(Pt{a.x + (b.x - a.x) * te, a.y + (b.y - a.y) * te});
                m_splits.push_back(Split{e, te, q});
                m_splits.push_back(Split{f, tf, q});
            }
        }
    }
    if (m_splits.size() != nSplits && E.ring == F.ring)
        m_bSelfMet = true;
}

void Arrangement::FindSplits()
{
    m_splits.clear();
    const size_t nE = m_edges.size();
    if (nE < 2)
        return;
    // Sweep in x over the edges' bounds grown by the tolerance: an edge is
    // tested against those still open where it starts whose y range meets
    // its own, each pair once, the lower index first. Two edges that have
    // not changed since the last search were tested already.
    m_boxes.resize(nE);
    m_sweep.resize(nE);
    for (size_t e = 0; e < nE; ++e) {
        const Pt& a = m_pts[m_edges[e].a];
        const Pt& b = m_pts[m_edges[e].b];
        Box& x = m_boxes[e];
        x.x0 = std::min(a.x, b.x) - kEps;
        x.x1 = std::max(a.x, b.x) + kEps;
        x.y0 = std::min(a.y, b.y) - kEps;
        x.y1 = std::max(a.y, b.y) + kEps;
        m_sweep[e] = std::make_pair(x.x0, int(e));
    }
    std::sort(m_sweep.begin(), m_sweep.end());
    m_active.clear();
    for (const auto& s : m_sweep) {
        const int e = s.second;
        const Box& be = m_boxes[e];
        size_t w = 0;
        for (size_t k = 0; k < m_active.size(); ++k) {
            const int f = m_active[k];
            const Box& bf = m_boxes[f];
            if (bf.x1 < be.x0)
                continue;
            m_active[w++] = f;
            if (bf.y0 <= be.y1 && be.y0 <= bf.y1 && (m_edges[e].bNew || m_edges[f].bNew))
                TestPair(std::min(e, f), std::max(e, f));
        }
        m_active.resize(w);
        m_active.push_back(e);
    }
    for (Edge& e : m_edges)
        e.bNew = false;
}

bool Arrangement::Node()
{
    m_nCorners = int(m_pts.size());
    m_bSelfMet = false;
    m_byX.clear();
    // Far from the origin, where doubles are coarser than the tolerance,
    // near points are those a few units of the last place apart.
    double maxAbs = 0.0;
    for (const Pt& p : m_pts)
        maxAbs = std::max(maxAbs, std::max(std::fabs(p.x), std::fabs(p.y)));
    m_tol = std::max(kEps, maxAbs / 1e15);
    bool bChanged = false;
    int nOld = 0;
    // Cut points are rounded doubles: a cut can leave a piece a hair across a
    // neighbour, so cutting repeats until nothing more is found.
    for (int pass = 0; pass < 8; ++pass) {
        if (Cluster(nOld))
            bChanged = true;
        nOld = int(m_pts.size());
        FindSplits();
        if (m_splits.empty())
            break;
        bChanged = true;
        std::sort(m_splits.begin(), m_splits.end(), [](const Split& l, const Split& r) {
            return l.edge != r.edge ? l.edge < r.edge : l.t < r.t;
        });
        std::vector<Edge>& edges = m_cut;
        edges.clear();
        edges.reserve(m_edges.size() + m_splits.size());
        size_t k = 0;
        for (int e = 0; e < int(m_edges.size()); ++e) {
            const Edge& E = m_edges[e];
            int from = E.a;
            const bool bCut = k < m_splits.size() && m_splits[k].edge == e;
            for (; k < m_splits.size() && m_splits[k].edge == e; ++k) {
                edges.push_back(Edge{from, m_splits[k].pt, E.ring, true});
                from = m_splits[k].pt;
            }
            edges.push_back(Edge{from, E.b, E.ring, bCut});
        }
        m_edges.swap(edges);
        if (pass == 7)
            Cluster(nOld);
    }
    return bChanged;
}

size_t Arrangement::StartOf(const int* v, size_t n, const Starts& starts) const
{
    // A ring that comes through whole: every corner of one input ring, in
    // its order or against it.
    if (v[0] < m_nCorners && v[1] < m_nCorners) {
        const int r = m_ptRing[v[0]];
        const int first = m_ringFirst[r];
        const int size = RingSize(r);
        const int p0 = v[0] - first, p1 = v[1] - first;
        const int d = m_ptRing[v[1]] != r ? 0 : (p0 + 1) % size == p1 ? 1 : (p1 + 1) % size == p0 ? -1 : 0;
        bool bWhole = d != 0 && int(n) == size;
        for (size_t k = 1; k < n && bWhole; ++k)
            bWhole = v[k] < m_nCorners && m_ptRing[v[k]] == r &&
                     v[k] - first == (v[k - 1] - first + d + size) % size;
        const char* chain = d > 0 ? starts.along : starts.against;
        if (bWhole && chain) {
            int s = 0, dir = 1;
            for (const char* c = chain; *c; ++c) {
                s = ((s - dir) % size + size) % size;
                if (*c == 'F')
                    dir = -dir;
            }
            if (dir == d)
                for (size_t k = 0; k < n; ++k)
                    if (v[k] - first == s)
                        return k;
        }
    }
    size_t start = 0;
    auto rank = [&](int i) { return i < m_nCorners ? int64_t(i) + INT32_MAX : int64_t(i); };
    for (size_t k = 1; k < n; ++k)
        if (rank(v[k]) > rank(v[start]))
            start = k;
    return start;
}

void Arrangement::Extract(Rule rule, const Starts& starts, std::vector<Ring>& out)
{
    const int nP = int(m_pts.size());
    // One undirected edge per vertex pair, weighted per operand by the edges
    // along it; in the order of their ends.
    // Every integer table below comes from one block, allocated once.
    const size_t nE = m_edges.size();
    m_work.resize(8 * size_t(nP) + 32 * nE + 16);
    int* next = m_work.data();
    auto take = [&](size_t n, int value) {
        int* t = next;
        std::fill(t, t + n, value);
        next += n;
        return t;
    };
    int* at = take(size_t(nP) + 1, 0);
    for (const Edge& e : m_edges)
        ++at[std::min(e.a, e.b) + 1];
    for (int i = 0; i < nP; ++i)
        at[i + 1] += at[i];
    std::vector<UE>& ue = m_ue;
    ue.resize(nE);
    {
        int* fill = take(size_t(nP), 0);
        std::copy(at, at + nP, fill);
        for (const Edge& e : m_edges) {
            const int s = e.a < e.b ? 1 : -1;
            const bool bB = m_ringLabel[e.ring] != 0;
            ue[size_t(fill[std::min(e.a, e.b)]++)] =
                UE{std::min(e.a, e.b), std::max(e.a, e.b), bB ? 0 : s, bB ? s : 0};
        }
    }
    // Merged in place: the kept edges move down over the ones read.
    size_t nUE = 0;
    for (int u = 0; u < nP; ++u) {
        UE* b = ue.data() + at[u];
        UE* e = ue.data() + at[u + 1];
        // A few edges per vertex: insertion sort by the other end.
        for (UE* i = b + 1; i < e; ++i)
            for (UE* j = i; j > b && j[-1].v > j->v; --j)
                std::swap(j[-1], *j);
        for (UE* i = b; i < e;) {
            UE sum = *i;
            for (++i; i < e && i->v == sum.v; ++i) {
                sum.wa += i->wa;
                sum.wb += i->wb;
            }
            if (sum.wa != 0 || sum.wb != 0)
                ue[nUE++] = sum;
        }
    }
    ue.resize(nUE);
    const int nH = int(ue.size()) * 2;
    if (nH == 0)
        return;
    // Half-edge h runs from[h] -> to[h]; h ^ 1 is its twin; the area on its
    // right has windings higher by (wa[h], wb[h]) than the area on its left.
    int* from = take(size_t(nH), 0);
    int* to = take(size_t(nH), 0);
    int* wa = take(size_t(nH), 0);
    int* wb = take(size_t(nH), 0);
    for (int k = 0; k < int(ue.size()); ++k) {
        const UE& e = ue[k];
        from[2 * k] = e.u, to[2 * k] = e.v, wa[2 * k] = e.wa, wb[2 * k] = e.wb;
        from[2 * k + 1] = e.v, to[2 * k + 1] = e.u, wa[2 * k + 1] = -e.wa,
                               wb[2 * k + 1] = -e.wb;
    }
    // Outgoing half-edges of each vertex, counter-clockwise by angle.
    int* vStart = take(size_t(nP) + 1, 0);
    for (int h = 0; h < nH; ++h)
        ++vStart[from[h] + 1];
    for (int i = 0; i < nP; ++i)
        vStart[i + 1] += vStart[i];
    int* order = take(size_t(nH), 0);
    int* pos = take(size_t(nH), 0);
    {
        int* fill = take(size_t(nP), 0);
        std::copy(vStart, vStart + nP, fill);
        for (int h = 0; h < nH; ++h)
            order[fill[from[h]]++] = h;
    }
    auto angle = [&](int h) {
        const Pt& a = m_pts[from[h]];
        const Pt& b = m_pts[to[h]];
        return PseudoAngle(b.x - a.x, b.y - a.y);
    };
    for (int v = 0; v < nP; ++v) {
        int* b = order + vStart[v];
        int* e = order + vStart[v + 1];
        for (int* i = b + 1; i < e; ++i)
            for (int* j = i; j > b && angle(j[-1]) > angle(*j); --j)
                std::swap(j[-1], *j);
    }
    for (int k = 0; k < nH; ++k)
        pos[order[k]] = k;
    // The outgoing half-edge just clockwise of h (around from[h]).
    auto clockwise = [&](int h) {
        const int v = from[h];
        const int f = vStart[v], d = vStart[v + 1] - f;
        return order[f + (pos[h] - f + d - 1) % d];
    };

    // Faces: each lies on the left of the half-edges that trace it.
    int* face = take(size_t(nH), -1);
    int* faceStart = take(size_t(nH) + 1, 0);
    int* faceEdges = take(size_t(nH), 0);
    int nF = 0, nFaceEdges = 0;
    for (int h = 0; h < nH; ++h) {
        if (face[h] >= 0)
            continue;
        const int id = nF++;
        faceStart[id] = nFaceEdges;
        int g = h;
        do {
            face[g] = id;
            faceEdges[nFaceEdges++] = g;
            g = clockwise(g ^ 1);
        } while (g != h && face[g] < 0);
    }
    faceStart[nF] = nFaceEdges;

    // Connected components and the leftmost vertex of each.
    int* comp = take(size_t(nP), 0);
    for (int i = 0; i < nP; ++i)
        comp[i] = i;
    auto root = [&](int i) {
        while (comp[i] != i) {
            comp[i] = comp[comp[i]];
            i = comp[i];
        }
        return i;
    };
    for (const UE& e : ue) {
        const int a = root(e.u), b = root(e.v);
        if (a != b)
            comp[std::max(a, b)] = std::min(a, b);
    }
    int* best = take(size_t(nP), -1);
    for (int h = 0; h < nH; ++h) {
        const int v = from[h];
        const int r = root(v);
        const int b = best[r];
        if (b < 0 || m_pts[v].x < m_pts[b].x ||
            (m_pts[v].x == m_pts[b].x && m_pts[v].y < m_pts[b].y))
            best[r] = v;
    }
    int nComp = 0;
    for (int i = 0; i < nP; ++i) {
        comp[i] = root(i);
        if (best[i] >= 0)
            ++nComp;
    }

    // A ray from a component's leftmost vertex towards -x meets the edges of
    // the others. With many components, horizontal bands about one mean edge
    // high, each listing the edges that reach into it, spare looking at all.
    std::vector<std::pair<int64_t, int>> bands; // (band, undirected edge)
    double y0 = 1e300, band = 1.0;
    const bool bBands = nComp > 8;
    if (bBands) {
        double y1 = -1e300, total = 0.0;
        for (const UE& e : ue) {
            const Pt& a = m_pts[e.u];
            const Pt& b = m_pts[e.v];
            y0 = std::min(y0, std::min(a.y, b.y));
            y1 = std::max(y1, std::max(a.y, b.y));
            total += std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
        }
        band = std::max({total / double(ue.size()), (y1 - y0) / 1e8, 16 * kEps});
    }
    auto bandOf = [&](double y) { return int64_t((y - y0) / band); };
    if (bBands) {
        bands.reserve(ue.size() * 2);
        for (int k = 0; k < int(ue.size()); ++k) {
            const double ya = m_pts[ue[k].u].y, yb = m_pts[ue[k].v].y;
            for (int64_t i = bandOf(std::min(ya, yb)), j = bandOf(std::max(ya, yb)); i <= j; ++i)
                bands.push_back(std::make_pair(i, k));
        }
        std::sort(bands.begin(), bands.end());
    }

    const int kUnset = INT32_MIN;
    int* windA = take(size_t(nF), kUnset);
    int* windB = take(size_t(nF), 0);
    int* queue = take(size_t(nF), 0);
    int nQueue = 0;
    for (int r = 0; r < nP; ++r) {
        const int v = best[r];
        if (v < 0)
            continue;
        // Outer face: left of the steepest outgoing half-edge, which bounds
        // the wedge facing -x.
        const int hOuter = order[vStart[v + 1] - 1];
        if (windA[face[hOuter]] != kUnset)
            continue;
        const Pt& p = m_pts[v];
        int w[2] = {0, 0};
        auto cross = [&](const UE& e) {
            if (comp[e.u] == r)
                return;
            const Pt& a = m_pts[e.u];
            const Pt& b = m_pts[e.v];
            if ((a.y > p.y) == (b.y > p.y))
                return;
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < p.x) {
                w[0] += b.y > a.y ? e.wa : -e.wa;
                w[1] += b.y > a.y ? e.wb : -e.wb;
            }
        };
        if (bBands) {
            const int64_t pb = bandOf(p.y);
            auto it = std::lower_bound(bands.begin(), bands.end(), std::make_pair(pb, -1));
            for (; it != bands.end() && it->first == pb; ++it)
                cross(ue[it->second]);
        } else {
            for (const UE& e : ue)
                cross(e);
        }
        windA[face[hOuter]] = w[0];
        windB[face[hOuter]] = w[1];
        queue[nQueue++] = face[hOuter];
        while (nQueue > 0) {
            const int f = queue[--nQueue];
            for (int k = faceStart[f]; k < faceStart[f + 1]; ++k) {
                const int h = faceEdges[k];
                const int g = face[h ^ 1];
                if (windA[g] == kUnset) {
                    windA[g] = windA[f] + wa[h];
                    windB[g] = windB[f] + wb[h];
                    queue[nQueue++] = g;
                }
            }
        }
    }
    int* kept = take(size_t(nF), 0);
    for (int f = 0; f < nF; ++f)
        kept[f] = windA[f] != kUnset && Keeps(rule, windA[f], windB[f]);
    // Boundary half-edges keep the result on their right.
    int* isOut = take(size_t(nH), 0);
    int* used = take(size_t(nH), 0);
    for (int h = 0; h < nH; ++h)
        isOut[h] = kept[face[h ^ 1]] && !kept[face[h]];
    // hOut's successor: turning clockwise from its twin, the first boundary
    // half-edge; the wedges passed over lie outside the result.
    auto nextOut = [&](int h) {
        int g = h ^ 1;
        const int d = vStart[from[g] + 1] - vStart[from[g]];
        for (int i = 0; i < d; ++i) {
            g = clockwise(g);
            if (isOut[g])
                return g;
        }
        return -1;
    };
    // Each walk follows one outside face; where it passes a vertex twice
    // (two outlines meeting at a corner) it is split into loops there, so no
    // ring touches itself.
    int* seen = comp; // reused: position of a vertex on the path
    std::fill(seen, seen + nP, -1);
    int* path = take(size_t(nH), 0);
    size_t nPath = 0;
    auto emit = [&](size_t from0) {
        const size_t n = nPath - from0;
        if (n >= 3) {
            const size_t start = from0 + StartOf(path + from0, n, starts);
            Ring r;
            r.reserve(n);
            for (size_t k = start; k < nPath; ++k)
                r.push_back(m_pts[path[k]]);
            for (size_t k = from0; k < start; ++k)
                r.push_back(m_pts[path[k]]);
            out.push_back(std::move(r));
        }
        for (size_t k = from0; k < nPath; ++k)
            seen[path[k]] = -1;
        nPath = from0;
    };
    for (int h = 0; h < nH; ++h) {
        if (!isOut[h] || used[h])
            continue;
        int g = h;
        while (g >= 0 && !used[g]) {
            used[g] = 1;
            const int v = from[g];
            if (seen[v] >= 0)
                emit(size_t(seen[v]));
            seen[v] = int(nPath);
            path[nPath++] = v;
            g = nextOut(g);
        }
        emit(0);
    }
}

// Nodes the rings of both operands together and keeps what the rule names.
// A ring found meeting itself is first cut on its own and replaced by the
// simple rings of the area it winds around.
void MergeRings(const std::vector<Ring>& rings, const std::vector<int>& labels, Rule rule, const Starts& starts,
                std::vector<Ring>& out)
{
    if (rings.empty())
        return;
    const ScratchLease lease;
    Scratch& scratch = *lease;
    Arrangement& all = scratch.all;
    all.Reset();
    size_t nPts = 0;
    for (const Ring& r : rings)
        nPts += r.size();
    all.Reserve(nPts, rings.size());
    for (size_t i = 0; i < rings.size(); ++i)
        all.AddRing(rings[i], labels[i]);
    all.Node();
    if (all.SelfMet()) {
        std::vector<Ring> simple;
        std::vector<int> simpleLabels;
        Arrangement& one = scratch.one;
        for (size_t i = 0; i < rings.size(); ++i) {
            const Ring& r = rings[i];
            one.Reset();
            one.AddRing(r, 0);
            const size_t nFirst = simple.size();
            if (!one.Node()) {
                simple.push_back(r);
            } else {
                one.Extract(RULE_NONZERO, kMergeStarts, simple);
                if (!RingOrientation(r))
                    for (size_t k = nFirst; k < simple.size(); ++k)
                        std::reverse(simple[k].begin(), simple[k].end());
            }
            simpleLabels.resize(simple.size(), labels[i]);
        }
        all.Reset();
        for (size_t i = 0; i < simple.size(); ++i)
            all.AddRing(simple[i], simpleLabels[i]);
        all.Node();
    }
    all.Extract(rule, starts, out);
}

// The points of p with y negated; whether it is closed (its last point
// repeats its first, which is dropped); then repeated points removed as a
// merge does.
bool RingOf(const FOPPolygon& p, Ring& r)
{
    const int n = p.GetSize();
    const FOPPoint* pts = p.GetConstPointAry();
    r.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        r[i] = Pt{double(pts[i].x), -double(pts[i].y)};
    bool bClosed = false;
    auto same = [](const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y; };
    if (n >= 2 && same(r[n - 1], r[0])) {
        bClosed = true;
        r.pop_back();
    }
    if (r.size() > 1 && same(r.back(), r[0])) {
        while (r.size() >= 4 && same(r.back(), r[0]))
            r.pop_back();
        bClosed = true;
    }
    for (size_t i = r.size() - (r.empty() ? 0 : 1); i > 0 && r.size() >= 4; --i)
        if (same(r[i], r[i - 1]))
            r.erase(r.begin() + std::ptrdiff_t(i));
    return bClosed;
}

void AppendPolygon(const Ring& r, bool bClosed, std::vector<FOPPoint>& pts, std::vector<int>& counts)
{
    for (const Pt& p : r)
        pts.push_back(FOPPoint(FOPTruncToLong(p.x), FOPTruncToLong(-p.y)));
    if (bClosed && !r.empty())
        pts.push_back(pts[pts.size() - r.size()]);
    counts.push_back(int(r.size()) + (bClosed && !r.empty() ? 1 : 0));
}

Ring ToRing(const FOPSmallWatcher& w)
{
    const int n = w.GetPointCount();
    Ring r(n);
    for (int i = 0; i < n; ++i)
        r[i] = Pt{w[i].x, w[i].y};
    return r;
}

FOPSmallWatcher FromRing(const Ring& r)
{
    const int n = int(r.size());
    FOPSmallWatcher w(n, 4);
    for (int i = n - 1; i >= 0; --i)
        w[i] = FOPVectorData(r[i].x, r[i].y, 0.0);
    w.SetClosed(TRUE);
    return w;
}

} // namespace

void FOPCompleteWatcher::DoMerge(int bSetOrientation, int bKeepOverlaps)
{
    CorrectRef();
    std::vector<Ring> rings;
    FOPCompleteWatcher leftovers(4, 4);
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        FOPSmallWatcher r(GetObjectA(i));
        r.RemoveSame();
        bool bFinite = true;
        for (int k = 0; k < r.GetPointCount() && bFinite; ++k)
            bFinite = std::isfinite(r[k].x) && std::isfinite(r[k].y);
        if (r.IsClosed() && r.GetPointCount() >= 3 && bFinite) {
            if (bSetOrientation && !r.IsCorrect())
                r.DoFlip();
            rings.push_back(ToRing(r));
        } else {
            leftovers.Insert(FOPCompleteWatcher(r));
        }
    }

    std::vector<Ring> result;
    MergeRings(rings, std::vector<int>(rings.size(), 0), bKeepOverlaps ? RULE_TWICE : RULE_ONCE, kMergeStarts,
               result);

    Clear();
    for (const Ring& r : result)
        m_pData->m_aRings.Insert(new FOPSmallWatcher(FromRing(r)), FOP_CONTAINER_APPEND);
    Insert(leftovers);
}

void FOPPolyPolygon::DoOperation(const FOPPolyPolygon& other, FOPPolyPolygon& result, unsigned long nOp) const
{
    if (nOp > FOP_BOOL_XOR) {
        // Passed through the conversions, unmerged.
        FOPCompleteWatcher a(4, 4);
        for (int i = 0; i < Count(); ++i)
            a.Insert(FOPCompleteWatcher(FOPSimplePolygon(GetObjectA(i)), 1.0));
        result = a.GetPolyPolygon();
        return;
    }
    // The operation as the chain of merges it stands for: union merges both
    // sets at once; the others merge each set on its own first and then
    // together (a difference twice); exclusive-or takes the union less the
    // reversed intersection. Rings that take no part come after the result,
    // the subtrahend's and the intersection's reversed.
    struct Form
    {
        Rule rule;
        Starts starts;
        bool bLeftoversTwice, bReverseB;
    };
    static const Form forms[] = {
        {RULE_ONCE, {"M", nullptr}, false, false},      // union
        {RULE_A_NOT_B, {"MMM", "MFMM"}, false, true},   // difference
        {RULE_BOTH, {"MM", nullptr}, false, false},     // intersection
        {RULE_ONE_OF, {"MMM", "MMFM"}, true, false},    // exclusive-or
    };
    const Form& form = forms[nOp];

    struct Leftover
    {
        Ring r;
        bool bClosed;
    };
    std::vector<Ring> rings;
    std::vector<int> labels;
    rings.reserve(size_t(Count() + other.Count()));
    labels.reserve(size_t(Count() + other.Count()));
    std::vector<Leftover> leftovers[2];
    Ring r;
    const FOPPolyPolygon* sets[2] = {this, &other};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < sets[s]->Count(); ++i) {
            const bool bClosed = RingOf(sets[s]->GetObjectA(i), r);
            if (bClosed && r.size() >= 3) {
                rings.push_back(std::move(r));
                labels.push_back(s);
            } else {
                leftovers[s].push_back(Leftover{r, bClosed});
            }
        }

    std::vector<Ring> out;
    MergeRings(rings, labels, form.rule, form.starts, out);

    std::vector<FOPPoint> pts;
    std::vector<int> counts;
    size_t nPts = 0;
    for (const Ring& q : out)
        nPts += q.size() + 1;
    pts.reserve(nPts);
    counts.reserve(out.size());
    for (const Ring& q : out)
        AppendPolygon(q, true, pts, counts);
    for (int pass = 0; pass < (form.bLeftoversTwice ? 2 : 1); ++pass)
        for (int s = 0; s < 2; ++s)
            for (const Leftover& l : leftovers[s]) {
                Ring q(l.r);
                if (pass == 1 || (s == 1 && form.bReverseB))
                    std::reverse(q.begin(), q.end());
                AppendPolygon(q, l.bClosed, pts, counts);
            }
    result = FOPPolyPolygon(int(counts.size()), counts.data(), pts.data());
}

void FOPPolyPolygon::GetUnion(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    DoOperation(other, result, FOP_BOOL_UNION);
}

void FOPPolyPolygon::GetDifference(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    DoOperation(other, result, FOP_BOOL_DIFFERENCE);
}

void FOPPolyPolygon::GetIntersection(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    DoOperation(other, result, FOP_BOOL_INTERSECTION);
}

void FOPPolyPolygon::GetXOR(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    DoOperation(other, result, FOP_BOOL_XOR);
}

void FOPPolygon::GetUnion(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    FOPPolyPolygon(*this).GetUnion(other, result);
}

void FOPPolygon::GetDifference(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    FOPPolyPolygon(*this).GetDifference(other, result);
}

void FOPPolygon::GetIntersection(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    FOPPolyPolygon(*this).GetIntersection(other, result);
}

void FOPPolygon::GetXOR(const FOPPolyPolygon& other, FOPPolyPolygon& result) const
{
    FOPPolyPolygon(*this).GetXOR(other, result);
}
