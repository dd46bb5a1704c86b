// The polygon boolean engine: FOPCompleteWatcher::DoMerge and the set
// operations of FOPPolyPolygon and FOPPolygon built on it.
//
// Model. Every closed ring of the merge contributes its directed edges; an
// edge counts +1 for the area on its right (rings run clockwise with y up, so
// a correct ring raises the winding of its inside by one and a hole lowers
// it). DoMerge keeps the area whose winding is at least 1 (at least 2 when
// overlaps are kept) and returns its outline: outer rings correct, holes
// reversed. A ring that crosses or touches itself first stands for the area
// it winds around at all, taken with the orientation of its net area, so a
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
// - edges along the same pair of vertices are one edge whose weight is the
//   sum of theirs; weight 0 edges are dropped, as they part no area.
// Windings then follow from one ray per connected component (from its
// leftmost vertex, which no edge of its own can pass on the left) and from
// weight steps across edges between the faces of the component. Each result
// ring bounds one face outside the result (so a hole touching its outline
// stays a hole); where a ring passes a vertex twice it is split there, so no
// ring touches itself.
//
// Crossing candidates come from a grid of cells about one mean edge wide
// (each edge entered only in the cells its segment passes), so the work grows
// with the number of edges and crossings, not with the square of the edge
// count, while edges are about as long as the gaps between them.
#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Which windings the result keeps.
enum Rule
{
    RULE_NONZERO, // the area a lone ring winds around
    RULE_ONCE,    // covered at least once
    RULE_TWICE    // covered at least twice
};

class Arrangement
{
public:
    // Forgets the rings, keeps the memory.
    void Reset()
    {
        m_pts.clear();
        m_edges.clear();
    }

    void AddRing(const Ring& r)
    {
        const int base = int(m_pts.size());
        const int n = int(r.size());
        for (int i = 0; i < n; ++i)
            m_pts.push_back(r[i]);
        for (int i = 0; i < n; ++i)
            m_edges.push_back(Edge{base + i, base + (i + 1 == n ? 0 : i + 1)});
    }

    // Cuts every edge where it meets another. Returns whether any edge was
    // cut or any two corners met, i.e. whether the input was not already a
    // set of simple, disjoint rings.
    bool Node();

    void Extract(Rule rule, std::vector<Ring>& out);

private:
    struct Edge
    {
        int a, b;
    };
    struct Split
    {
        int edge;
        double t;
        int pt;
    };
    struct Key
    {
        int64_t qx, qy;
        int i;
        bool operator<(const Key& o) const
        {
            return qx != o.qx ? qx < o.qx : (qy != o.qy ? qy < o.qy : i < o.i);
        }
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

    // Merges near points; returns whether two distinct corners met.
    bool Cluster();
    void FindSplits();
    void TestPair(int e, int f);
    bool PointOnEdge(int p, int e, double& t) const;
    int AddPoint(const Pt& p)
    {
        m_pts.push_back(p);
        return int(m_pts.size()) - 1;
    }

    std::vector<Pt> m_pts;
    int m_nCorners = 0; // m_pts beyond these are cut points
    std::vector<Edge> m_edges;
    std::vector<int> m_parent;
    std::vector<Split> m_splits;
    // Work arrays kept between passes and rings, so that they are allocated
    // once per merge rather than once per pass.
    std::vector<Key> m_keys;
    std::vector<std::pair<int64_t, int>> m_entries; // (cell, edge)
    std::vector<uint64_t> m_pairs;
};

bool Arrangement::Cluster()
{
    const int n = int(m_pts.size());
    m_parent.resize(n);
    for (int i = 0; i < n; ++i)
        m_parent[i] = i;
    std::vector<Key>& keys = m_keys;
    keys.resize(n);
    // Cells of the tolerance's size; far from the origin, where doubles are
    // coarser than the tolerance, cells grow so that their index fits.
    double maxAbs = 0.0;
    for (const Pt& p : m_pts)
        maxAbs = std::max(maxAbs, std::max(std::fabs(p.x), std::fabs(p.y)));
    const double cell = std::max(kEps, maxAbs / 1e15);
    for (int i = 0; i < n; ++i)
        keys[i] = Key{int64_t(std::floor(m_pts[i].x / cell)), int64_t(std::floor(m_pts[i].y / cell)), i};
    std::sort(keys.begin(), keys.end());
    bool bMet = false;
    for (int k = 0; k < n; ++k) {
        const Key& a = keys[k];
        // Points of one cell are all within the tolerance of each other.
        if (k > 0 && keys[k - 1].qx == a.qx && keys[k - 1].qy == a.qy) {
            Unite(keys[k - 1].i, a.i);
            continue;
        }
        // Of the neighbouring cells only those sorting earlier are visited:
        // each near pair is then looked at from one side.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx > 0 || (dx == 0 && dy >= 0))
                    continue;
                Key probe{a.qx + dx, a.qy + dy, -1};
                auto it = std::lower_bound(keys.begin(), keys.end(), probe);
                for (; it != keys.end() && it->qx == probe.qx && it->qy == probe.qy; ++it) {
                    const Pt& p = m_pts[it->i];
                    const Pt& q = m_pts[a.i];
                    if (std::fabs(p.x - q.x) < kEps && std::fabs(p.y - q.y) < kEps)
                        Unite(it->i, a.i);
                }
            }
    }
    // Remap the edges; an edge whose ends met vanishes.
    size_t w = 0;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        Edge e{Find(m_edges[i].a), Find(m_edges[i].b)};
        if (e.a != m_edges[i].a || e.b != m_edges[i].b)
            bMet = true;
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
    if (bTouch || E.a == F.a || E.a == F.b || E.b == F.a || E.b == F.b)
        return;
    const Pt &a = m_pts[E.a], &b = m_pts[E.b], &c = m_pts[F.a], &d = m_pts[F.b];
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d);
    if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)))
        return;
    const double d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return;
    const double te = d3 / (d3 - d4);
    const double tf = d1 / (d1 - d2);
    const int q = AddPoint(Pt{a.x + (b.x - a.x) * te, a.y + (b.y - a.y) * te});
    m_splits.push_back(Split{e, te, q});
    m_splits.push_back(Split{f, tf, q});
}

void Arrangement::FindSplits()
{
    m_splits.clear();
    const int nE = int(m_edges.size());
    if (nE < 2)
        return;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Pt& p : m_pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Square cells about as wide as the mean edge is long: an edge then
    // meets a few cells and a cell a few edges, whatever the outline's shape.
    // Only occupied cells exist (the entries are sorted by cell).
    const double w = std::max(x1 - x0, kEps), h = std::max(y1 - y0, kEps);
    double total = 0.0;
    for (const Edge& e : m_edges)
        total += std::fabs(m_pts[e.b].x - m_pts[e.a].x) + std::fabs(m_pts[e.b].y - m_pts[e.a].y);
    const double cell = std::max({total / nE, std::max(w, h) / 1e8, 16 * kEps});
    const int gx = int(w / cell) + 1, gy = int(h / cell) + 1;
    const double cw = cell, ch = cell;
    auto cellX = [&](double x) { return std::max(0, std::min(gx - 1, int((x - x0) / cw))); };
    auto cellY = [&](double y) { return std::max(0, std::min(gy - 1, int((y - y0) / ch))); };

    // Cells of each edge: per column the part of the segment inside it.
    std::vector<std::pair<int64_t, int>>& entries = m_entries;
    entries.clear();
    for (int e = 0; e < nE; ++e) {
        const Pt& a = m_pts[m_edges[e].a];
        const Pt& b = m_pts[m_edges[e].b];
        const double ex0 = std::min(a.x, b.x) - kEps, ex1 = std::max(a.x, b.x) + kEps;
        const int cx0 = cellX(ex0), cx1 = cellX(ex1);
        const double dx = b.x - a.x;
        for (int cx = cx0; cx <= cx1; ++cx) {
            double ylo, yhi;
            if (cx0 == cx1 || std::fabs(dx) < kEps) {
                ylo = std::min(a.y, b.y);
                yhi = std::max(a.y, b.y);
            } else {
                const double sx0 = std::max(ex0, x0 + cx * cw), sx1 = std::min(ex1, x0 + (cx + 1) * cw);
                double t0 = (sx0 - a.x) / dx, t1 = (sx1 - a.x) / dx;
                t0 = std::max(0.0, std::min(1.0, t0));
                t1 = std::max(0.0, std::min(1.0, t1));
                const double ya = a.y + (b.y - a.y) * t0, yb = a.y + (b.y - a.y) * t1;
                ylo = std::min(ya, yb);
                yhi = std::max(ya, yb);
            }
            const int cy0 = cellY(ylo - kEps), cy1 = cellY(yhi + kEps);
            for (int cy = cy0; cy <= cy1; ++cy)
                entries.push_back(std::make_pair(int64_t(cy) * gx + cx, e));
        }
    }
    std::sort(entries.begin(), entries.end());
    // A pair sharing several cells is met once per cell: collect, then test
    // each once.
    std::vector<uint64_t>& pairs = m_pairs;
    pairs.clear();
    const size_t nEnt = entries.size();
    for (size_t s = 0; s < nEnt;) {
        size_t t = s;
        while (t < nEnt && entries[t].first == entries[s].first)
            ++t;
        for (size_t i = s; i < t; ++i) {
            const int e = entries[i].second;
            const Pt& a = m_pts[m_edges[e].a];
            const Pt& b = m_pts[m_edges[e].b];
            for (size_t j = i + 1; j < t; ++j) {
                const int f = entries[j].second;
                const Pt& c = m_pts[m_edges[f].a];
                const Pt& d = m_pts[m_edges[f].b];
                if (std::min(a.x, b.x) - kEps > std::max(c.x, d.x) || std::min(c.x, d.x) - kEps > std::max(a.x, b.x) ||
                    std::min(a.y, b.y) - kEps > std::max(c.y, d.y) || std::min(c.y, d.y) - kEps > std::max(a.y, b.y))
                    continue;
                const uint64_t lo = uint64_t(std::min(e, f)), hi = uint64_t(std::max(e, f));
                pairs.push_back(lo << 32 | hi);
            }
        }
        s = t;
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (uint64_t pr : pairs)
        TestPair(int(pr >> 32), int(pr & 0xFFFFFFFFu));
}

bool Arrangement::Node()
{
    m_nCorners = int(m_pts.size());
    bool bChanged = false;
    // Cut points are rounded doubles: a cut can leave a piece a hair across a
    // neighbour, so cutting repeats until nothing more is found.
    for (int pass = 0; pass < 8; ++pass) {
        if (Cluster())
            bChanged = true;
        FindSplits();
        if (m_splits.empty())
            break;
        bChanged = true;
        std::sort(m_splits.begin(), m_splits.end(), [](const Split& l, const Split& r) {
            return l.edge != r.edge ? l.edge < r.edge : l.t < r.t;
        });
        std::vector<Edge> edges;
        edges.reserve(m_edges.size() + m_splits.size());
        size_t k = 0;
        for (int e = 0; e < int(m_edges.size()); ++e) {
            int from = m_edges[e].a;
            for (; k < m_splits.size() && m_splits[k].edge == e; ++k) {
                edges.push_back(Edge{from, m_splits[k].pt});
                from = m_splits[k].pt;
            }
            edges.push_back(Edge{from, m_edges[e].b});
        }
        m_edges.swap(edges);
        if (pass == 7)
            Cluster();
    }
    if (!bChanged) {
        // Simple rings meet every corner exactly twice.
        std::vector<int> deg(m_pts.size(), 0);
        for (const Edge& e : m_edges) {
            ++deg[e.a];
            ++deg[e.b];
        }
        for (const Edge& e : m_edges)
            if (deg[e.a] != 2 || deg[e.b] != 2)
                return true;
    }
    return bChanged;
}

void Arrangement::Extract(Rule rule, std::vector<Ring>& out)
{
    // One undirected edge per vertex pair, weighted by the edges along it.
    struct UE
    {
        int u, v, w;
    };
    std::vector<UE> all;
    all.reserve(m_edges.size());
    for (const Edge& e : m_edges)
        all.push_back(e.a < e.b ? UE{e.a, e.b, 1} : UE{e.b, e.a, -1});
    std::sort(all.begin(), all.end(), [](const UE& l, const UE& r) { return l.u != r.u ? l.u < r.u : l.v < r.v; });
    std::vector<UE> ue;
    for (size_t i = 0; i < all.size();) {
        size_t j = i;
        int w = 0;
        for (; j < all.size() && all[j].u == all[i].u && all[j].v == all[i].v; ++j)
            w += all[j].w;
        if (w != 0)
            ue.push_back(UE{all[i].u, all[i].v, w});
        i = j;
    }
    const int nH = int(ue.size()) * 2;
    if (nH == 0)
        return;
    // Half-edge h runs from[h] -> to[h]; h ^ 1 is its twin; the area on its
    // right has a winding higher by weight[h] than the area on its left.
    std::vector<int> from(nH), to(nH), weight(nH);
    std::vector<double> angle(nH);
    for (int k = 0; k < int(ue.size()); ++k) {
        from[2 * k] = ue[k].u, to[2 * k] = ue[k].v, weight[2 * k] = ue[k].w;
        from[2 * k + 1] = ue[k].v, to[2 * k + 1] = ue[k].u, weight[2 * k + 1] = -ue[k].w;
    }
    for (int h = 0; h < nH; ++h) {
        const Pt& a = m_pts[from[h]];
        const Pt& b = m_pts[to[h]];
        angle[h] = std::atan2(b.y - a.y, b.x - a.x);
    }
    // Outgoing half-edges of each vertex, counter-clockwise.
    std::vector<int> order(nH);
    for (int h = 0; h < nH; ++h)
        order[h] = h;
    std::sort(order.begin(), order.end(), [&](int l, int r) {
        return from[l] != from[r] ? from[l] < from[r] : angle[l] < angle[r];
    });
    std::vector<int> pos(nH), first(nH), deg(nH);
    for (int i = 0; i < nH;) {
        int j = i;
        while (j < nH && from[order[j]] == from[order[i]])
            ++j;
        for (int k = i; k < j; ++k) {
            pos[order[k]] = k;
            first[order[k]] = i;
            deg[order[k]] = j - i;
        }
        i = j;
    }
    // The outgoing half-edge just clockwise of h (around from[h]).
    auto clockwise = [&](int h) {
        const int p = pos[h] - first[h];
        return order[first[h] + (p + deg[h] - 1) % deg[h]];
    };

    // Faces: each lies on the left of the half-edges that trace it.
    std::vector<int> face(nH, -1);
    std::vector<int> faceStart;
    std::vector<int> faceEdges;
    faceEdges.reserve(nH);
    for (int h = 0; h < nH; ++h) {
        if (face[h] >= 0)
            continue;
        const int id = int(faceStart.size());
        faceStart.push_back(int(faceEdges.size()));
        int g = h;
        do {
            face[g] = id;
            faceEdges.push_back(g);
            g = clockwise(g ^ 1);
        } while (g != h && face[g] < 0);
    }
    const int nF = int(faceStart.size());
    faceStart.push_back(int(faceEdges.size()));

    // Connected components and the leftmost vertex of each.
    std::vector<int> comp(m_pts.size());
    for (size_t i = 0; i < comp.size(); ++i)
        comp[i] = int(i);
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
    std::vector<int> best(m_pts.size(), -1);
    for (int h = 0; h < nH; ++h) {
        const int v = from[h];
        const int r = root(v);
        const int b = best[r];
        if (b < 0 || m_pts[v].x < m_pts[b].x || (m_pts[v].x == m_pts[b].x && m_pts[v].y < m_pts[b].y))
            best[r] = v;
    }
    for (size_t i = 0; i < comp.size(); ++i)
        comp[i] = root(int(i));

    // Horizontal bands about one mean edge high, each listing the edges
    // that reach into it: a ray from a component's leftmost vertex needs
    // only the edges of its band.
    double y0 = 1e300, y1 = -1e300, total = 0.0;
    for (const UE& e : ue) {
        const Pt& a = m_pts[e.u];
        const Pt& b = m_pts[e.v];
        y0 = std::min(y0, std::min(a.y, b.y));
        y1 = std::max(y1, std::max(a.y, b.y));
        total += std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
    }
    const double band = std::max({total / double(ue.size()), (y1 - y0) / 1e8, 16 * kEps});
    auto bandOf = [&](double y) { return int64_t((y - y0) / band); };
    std::vector<std::pair<int64_t, int>> bands; // (band, undirected edge)
    bands.reserve(ue.size() * 2);
    for (int k = 0; k < int(ue.size()); ++k) {
        const double ya = m_pts[ue[k].u].y, yb = m_pts[ue[k].v].y;
        for (int64_t i = bandOf(std::min(ya, yb)), j = bandOf(std::max(ya, yb)); i <= j; ++i)
            bands.push_back(std::make_pair(i, k));
    }
    std::sort(bands.begin(), bands.end());
    std::vector<int> vFirst(m_pts.size(), -1);
    for (int i = nH - 1; i >= 0; --i)
        vFirst[from[order[i]]] = i;

    const int kUnset = INT32_MIN;
    std::vector<int> wind(nF, kUnset);
    std::vector<int> queue;
    for (size_t r = 0; r < best.size(); ++r) {
        const int v = best[r];
        if (v < 0)
            continue;
        // Outer face: left of the steepest outgoing half-edge, which bounds
        // the wedge facing -x.
        const int h0 = order[vFirst[v]];
        const int hOuter = order[first[h0] + deg[h0] - 1];
        const Pt& p = m_pts[v];
        int w = 0;
        const int64_t pb = bandOf(p.y);
        auto it = std::lower_bound(bands.begin(), bands.end(), std::make_pair(pb, -1));
        for (; it != bands.end() && it->first == pb; ++it) {
            const UE& e = ue[it->second];
            if (comp[e.u] == int(r))
                continue;
            const Pt& a = m_pts[e.u];
            const Pt& b = m_pts[e.v];
            if ((a.y > p.y) == (b.y > p.y))
                continue;
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < p.x)
                w += b.y > a.y ? e.w : -e.w;
        }
        if (wind[face[hOuter]] != kUnset)
            continue;
        wind[face[hOuter]] = w;
        queue.clear();
        queue.push_back(face[hOuter]);
        while (!queue.empty()) {
            const int f = queue.back();
            queue.pop_back();
            for (int k = faceStart[f]; k < faceStart[f + 1]; ++k) {
                const int h = faceEdges[k];
                const int g = face[h ^ 1];
                if (wind[g] == kUnset) {
                    wind[g] = wind[f] + weight[h];
                    queue.push_back(g);
                }
            }
        }
    }
    auto inside = [&](int w) {
        if (w == kUnset)
            return false;
        switch (rule) {
        case RULE_NONZERO:
            return w != 0;
        case RULE_ONCE:
            return w >= 1;
        default:
            return w >= 2;
        }
    };
    // Boundary half-edges keep the result on their right.
    std::vector<char> isOut(nH), used(nH, 0);
    for (int h = 0; h < nH; ++h)
        isOut[h] = inside(wind[face[h ^ 1]]) && !inside(wind[face[h]]);
    // hOut's successor: turning clockwise from its twin, the first boundary
    // half-edge; the wedges passed over lie outside the result.
    auto nextOut = [&](int h) {
        int g = h ^ 1;
        for (int i = 0; i < deg[g]; ++i) {
            g = clockwise(g);
            if (isOut[g])
                return g;
        }
        return -1;
    };
    // Each walk follows one outside face; where it passes a vertex twice
    // (two outlines meeting at a corner) it is split into loops there, so no
    // ring touches itself.
    std::vector<int> at(m_pts.size(), -1);
    std::vector<int> path;
    auto emit = [&](size_t from0) {
        if (path.size() - from0 >= 3) {
            // The ring starts at its latest input corner (a ring that comes
            // through whole starts at its last point); one of cut points
            // only, at its latest cut point.
            size_t start = from0;
            auto rank = [&](int v) { return v < m_nCorners ? int64_t(v) + INT32_MAX : int64_t(v); };
            for (size_t k = from0 + 1; k < path.size(); ++k)
                if (rank(path[k]) > rank(path[start]))
                    start = k;
            Ring r;
            r.reserve(path.size() - from0);
            for (size_t k = start; k < path.size(); ++k)
                r.push_back(m_pts[path[k]]);
            for (size_t k = from0; k < start; ++k)
                r.push_back(m_pts[path[k]]);
            out.push_back(r);
        }
        for (size_t k = from0; k < path.size(); ++k)
            at[path[k]] = -1;
        path.resize(from0);
    };
    for (int h = 0; h < nH; ++h) {
        if (!isOut[h] || used[h])
            continue;
        int g = h;
        while (g >= 0 && !used[g]) {
            used[g] = 1;
            const int v = from[g];
            if (at[v] >= 0) {
                const size_t p = size_t(at[v]);
                emit(p);
            }
            at[v] = int(path.size());
            path.push_back(v);
            g = nextOut(g);
        }
        emit(0);
    }
}

} // namespace

namespace {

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

void SetOf(const FOPPolyPolygon& pp, FOPCompleteWatcher& set)
{
    const int n = pp.Count();
    for (int i = 0; i < n; ++i)
        set.Insert(FOPCompleteWatcher(FOPSimplePolygon(pp.GetObjectA(i)), 1.0));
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

    std::vector<Ring> simple;
    simple.reserve(rings.size());
    Arrangement one;
    for (const Ring& r : rings) {
        one.Reset();
        one.AddRing(r);
        if (!one.Node()) {
            simple.push_back(r);
            continue;
        }
        const int o = RingOrientation(r);
        const size_t nFirst = simple.size();
        one.Extract(RULE_NONZERO, simple);
        if (!o)
            for (size_t k = nFirst; k < simple.size(); ++k)
                std::reverse(simple[k].begin(), simple[k].end());
    }

    std::vector<Ring> result;
    if (!simple.empty()) {
        Arrangement all;
        for (const Ring& r : simple)
            all.AddRing(r);
        all.Node();
        all.Extract(bKeepOverlaps ? RULE_TWICE : RULE_ONCE, result);
    }

    Clear();
    for (const Ring& r : result)
        m_pData->m_aRings.Insert(new FOPSmallWatcher(FromRing(r)), FOP_CONTAINER_APPEND);
    Insert(leftovers);
}

void FOPPolyPolygon::DoOperation(const FOPPolyPolygon& other, FOPPolyPolygon& result, unsigned long nOp) const
{
    FOPCompleteWatcher a(4, 4), b(4, 4);
    SetOf(*this, a);
    SetOf(other, b);
    switch (nOp) {
    case FOP_BOOL_UNION:
        a.Insert(b);
        a.DoMerge(0, 0);
        break;
    case FOP_BOOL_DIFFERENCE:
        a.DoMerge(0, 0);
        b.DoMerge(0, 0);
        b.DoFlips();
        a.Insert(b);
        a.DoMerge(0, 0);
        // Twice: the area is the same, the rings start one corner earlier.
        a.DoMerge(0, 0);
        break;
    case FOP_BOOL_INTERSECTION:
        a.DoMerge(0, 0);
        b.DoMerge(0, 0);
        a.Insert(b);
        a.DoMerge(0, 1);
        break;
    case FOP_BOOL_XOR: {
        a.DoMerge(0, 0);
        b.DoMerge(0, 0);
        FOPCompleteWatcher c(a);
        c.Insert(b);
        c.DoMerge(0, 1);
        a.Insert(b);
        a.DoMerge(0, 0);
        c.DoFlips();
        a.Insert(c);
        a.DoMerge(0, 0);
        break;
    }
    default:
        break;
    }
    result = a.GetPolyPolygon();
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
