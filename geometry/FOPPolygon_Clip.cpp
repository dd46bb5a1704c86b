// Rebuilding the point list of integer polygons: clipping to a rectangle,
// the clean-up operator, edge reduction and the flattening of Bezier runs.
//
// The clipper is a chain of two edge stages and a collector (Sutherland and
// Hodgman, one boundary pair per stage): the first stage cuts y against top
// and bottom, the second x against left and right. A stage passes on the
// crossings with its boundaries and the points between them; when it
// finishes it puts its first point again so that a contour that left the
// rectangle comes back to where it started along the border.
#include "geometry/FOPPolygon.h"
#include "geometry/FOPLongInt.h"
#include "geometry/FOPVector2D.h"
#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstring>

namespace {

typedef long long int64;

int64 Abs64(int64 v)
{
    return v < 0 ? -v : v;
}

bool FitsLong(int64 v)
{
    return v >= -2147483647LL - 1 && v <= 2147483647LL;
}

FOPLongInt ToLongInt(int64 v)
{
    // Integers below 2^53 are exact as doubles.
    return FitsLong(v) ? FOPLongInt(long(v)) : FOPLongInt(double(v));
}

// a * b / d: truncated when the product fits 32 bits, otherwise formed
// exactly and rounded (the halves as the stored outlines were made with).
int64 MulDiv(int64 a, int64 b, int64 d)
{
    if (FitsLong(a) && FitsLong(b) && FitsLong(d) && Abs64(a) <= 2147483647LL / Abs64(b))
        return int64(long(a) * long(b) / long(d));
    FOPLongInt prod = ToLongInt(a);
    prod *= ToLongInt(b);
    int64 half;
    if (prod.IsNeg())
        half = d < 0 ? d / 2 : -((d - 1) / 2);
    else
        half = d < 0 ? -((d + 1) / 2) : d / 2;
    prod += ToLongInt(half);
    prod /= ToLongInt(d);
    return int64(double(prod));
}

// Growing point list that ends as the data of a polygon.
class PointBuffer
{
public:
    explicit PointBuffer(int nReserve) : m_pData(new FOPPolygonBindData(nReserve > 0 ? nReserve : 0, false)), m_nCount(0)
    {
    }
    ~PointBuffer() { delete m_pData; }
    PointBuffer(const PointBuffer&) = delete;
    PointBuffer& operator=(const PointBuffer&) = delete;

    int Count() const { return m_nCount; }
    const FOPPoint& Last() const { return m_pData->m_pPoints[m_nCount - 1]; }

    void Add(const FOPPoint& p)
    {
        if (m_nCount == m_pData->m_nPoints)
            m_pData->DoChangeSize(m_nCount < 8 ? 16 : m_nCount * 2, true);
        m_pData->m_pPoints[m_nCount++] = p;
    }
    // The data cut to the points added, or null for none; the caller owns it.
    FOPPolygonBindData* Release()
    {
        FOPPolygonBindData* data = m_pData;
        m_pData = nullptr;
        if (m_nCount == 0) {
            delete data;
            return nullptr;
        }
        if (m_nCount != data->m_nPoints)
            data->DoChangeSize(m_nCount, true);
        return data;
    }

private:
    FOPPolygonBindData* m_pData;
    int m_nCount;
};

// ---- The clipping chain

struct Collector
{
    PointBuffer& out;

    void Put(const FOPPoint& p)
    {
        if (out.Count() == 0 || !(out.Last() == p))
            out.Add(p);
    }
    void Finish() {}
};

enum
{
    kLeft = 1,
    kTop = 2,
    kRight = 4,
    kBottom = 8,
    kMaskX = kLeft | kRight,
    kMaskY = kTop | kBottom
};

template <class Next>
struct EdgeStage
{
    EdgeStage(long nLow, long nHigh, int nMask, Next& next)
        : lo(nLow), hi(nHigh), mask(nMask), lastCode(0), noPoint(true), next(next)
    {
    }

    int Code(const FOPPoint& p) const
    {
        if (mask == kMaskY)
            return p.y < lo ? kTop : (p.y > hi ? kBottom : 0);
        return p.x < lo ? kLeft : (p.x > hi ? kRight : 0);
    }

    // Where the segment from the last point to p meets the boundary of code k.
    FOPPoint Crossing(const FOPPoint& p, int k) const
    {
        const FOPPoint& l = last;
        if (k == kTop || k == kBottom) {
            long yb = k == kTop ? lo : hi;
            if (p.x == l.x)
                return FOPPoint(l.x, yb);
            int64 q = MulDiv(int64(yb) - l.y, int64(p.x) - l.x, int64(p.y) - l.y);
            return FOPPoint(long(l.x + q), yb);
        }
        long xb = k == kLeft ? lo : hi;
        if (p.y == l.y)
            return FOPPoint(xb, l.y);
        int64 q = MulDiv(int64(xb) - l.x, int64(p.y) - l.y, int64(p.x) - l.x);
        return FOPPoint(xb, long(l.y + q));
    }

    void Put(const FOPPoint& p)
    {
        int c = Code(p);
        if (noPoint) {
            first = p;
            noPoint = false;
            if (c == 0)
                next.Put(p);
        } else {
            if (p == last)
                return;
            if (c != 0) {
                if (lastCode == 0)
                    next.Put(Crossing(p, c));
                else if (c != lastCode) {
                    next.Put(Crossing(p, lastCode));
                    next.Put(Crossing(p, c));
                }
            } else {
                if (lastCode != 0)
                    next.Put(Crossing(p, lastCode));
                next.Put(p);
            }
        }
        last = p;
        lastCode = c;
    }

    void Finish()
    {
        if (!noPoint && Code(first) != lastCode)
            Put(first);
        next.Finish();
    }

    long lo, hi;
    int mask;
    FOPPoint first, last;
    int lastCode;
    bool noPoint;
    Next& next;
};

// ---- Edge reduction

const double kDegree = 0.01745329251994;

bool NearlyStraight(double turn)
{
    double a = std::fabs(turn);
    return 0.9999999 < a && a < 1.0000001;
}

// Signed angle in degrees between two unit vectors.
double SignedAngle(const FOPVector2D& a, const FOPVector2D& b)
{
    double divisor = a.Cross(b) < 0 ? -kDegree : kDegree;
    return std::acos(a.Scalar(b)) / divisor;
}

FOPVector2D Edge(const FOPPoint& from, const FOPPoint& to)
{
    return FOPVector2D(double(to.x) - from.x, double(to.y) - from.y);
}

// Whether point n of p (count points) may go.
bool MayRemove(const FOPPoint* p, int count, int n, double rSize, double fBound)
{
    int prev = (n + count - 1) % count;
    int prevprev = ((n - 2) % count + count) % count;
    int next = (n + 1) % count;
    int nextnext = (n + 2) % count;
    FOPVector2D u1 = Edge(p[prevprev], p[prev]);
    FOPVector2D u2 = Edge(p[prev], p[n]);
    FOPVector2D u3 = Edge(p[n], p[next]);
    FOPVector2D u4 = Edge(p[next], p[nextnext]);
    double d1 = u1.GetLength(), d2 = u2.GetLength(), d3 = u3.GetLength(), d4 = u4.GetLength();
    u1.Normalize();
    u2.Normalize();
    u3.Normalize();
    u4.Normalize();

    double turnB = u2.Scalar(u3);
    if (NearlyStraight(turnB))
        return true;

    double dB = Edge(p[prev], p[next]).GetLength();
    double lenFact = dB != 0.0 ? (d2 + d3) / dB : 1.0;
    double turnPrev = u1.Scalar(u2);
    double turnNext = u3.Scalar(u4);
    double gradPrev = NearlyStraight(turnPrev) ? 0.0 : SignedAngle(u1, u2);
    double gradB = SignedAngle(u2, u3);
    double gradNext = NearlyStraight(turnNext) ? 0.0 : SignedAngle(u3, u4);

    if ((gradPrev > 0 && gradB < 0 && gradNext > 0) || (gradPrev < 0 && gradB > 0 && gradNext < 0))
        return lenFact < 1.4142136623730952 && (d1 + d4) / (d2 + d3) * 2000.0 > fBound;

    double relLen = ClampValue(1.0 - std::sqrt(dB / rSize), 0.0, 1.0);
    // The length factor is compared as an unsigned 32-bit count of millionths.
    double millionths = std::trunc((lenFact - 1.0) * 1000000.0 + 0.5);
    bool shortDetour = millionths >= 0.0 && millionths < 4294967296.0 && millionths < fBound;
    return shortDetour && std::fabs(gradB) <= relLen * fBound * 0.01;
}

// ---- Flattening

bool IsOnCurve(BYTE f)
{
    return f == FOP_PFLAG_NORMAL || f == FOP_PFLAG_SMOOTH || f == FOP_PFLAG_SYMMETRIC;
}

struct Float2
{
    double x, y;
};

Float2 Mid(const Float2& a, const Float2& b)
{
    return Float2{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
}

double Dist2(double x, double y)
{
    return x * x + y * y;
}

void Subdivide(PointBuffer& out, const Float2& p0, const Float2& p1, const Float2& p2, const Float2& p3,
               double parentError, int depth, double threshold)
{
    double dx = p3.x - p0.x, dy = p3.y - p0.y;
    double e1 = Dist2(p1.x - (p0.x + dx / 3.0), p1.y - (p0.y + dy / 3.0));
    double e2 = Dist2(p2.x - (p0.x + 2.0 * dx / 3.0), p2.y - (p0.y + 2.0 * dy / 3.0));
    double e = e1 > e2 ? e1 : e2;
    if (parentError <= threshold || depth >= 128 || e < threshold) {
        out.Add(FOPPoint(CFODrawHelper::RoundValue(p0.x), CFODrawHelper::RoundValue(p0.y)));
        return;
    }
    Float2 a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
    Float2 ab = Mid(a, b), bc = Mid(b, c);
    Float2 m = Mid(ab, bc);
    Subdivide(out, p0, a, ab, m, e, depth + 1, threshold);
    Subdivide(out, m, bc, c, p3, e, depth + 1, threshold);
}

Float2 ToFloat(const FOPPoint& p)
{
    return Float2{double(p.x), double(p.y)};
}

const int kSimpleBezierPoints = 25;
const double kMinSubdivideDistance = 0.01;

} // namespace

// ---- FOPPolygon

void FOPPolygon::TakeData(FOPPolygonBindData* data)
{
    Release();
    m_pData = data ? data : EmptyData();
}

void FOPPolygon::Clip(const FOPRect& rect, int bPolygon)
{
    int n = GetSize();
    if (n == 0)
        return;
    FOPRect r(rect);
    r.Justify();
    PointBuffer buffer(n);
    Collector collector{buffer};
    EdgeStage<Collector> xStage(r.left, r.right, kMaskX, collector);
    EdgeStage<EdgeStage<Collector>> yStage(r.top, r.bottom, kMaskY, xStage);
    const FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < n; ++i)
        yStage.Put(p[i]);
    if (!bPolygon && !(yStage.first == yStage.last))
        collector.Finish();
    else
        yStage.Finish();
    TakeData(buffer.Release());
}

void FOPPolygon::Operator(unsigned long nFlags, const FOPPolyOperatorData* pData)
{
    if (nFlags == 0 || GetSize() == 0)
        return;
    if (nFlags & FOP_POLYOP_SIMPLIFY) {
        FOPRect bound = GetBoundRect();
        double size = (double(bound.GetWidth()) + bound.GetHeight()) / 2.0;
        int percent = pData ? int(pData->m_nValue) : 50;
        Operator(FOP_POLYOP_NODUP, nullptr);
        DoReduceEdges(*this, size, percent);
    } else if (nFlags & (FOP_POLYOP_NODUP | FOP_POLYOP_MINDIST)) {
        const FOPPoint* src = m_pData->m_pPoints;
        int n = m_pData->m_nPoints;
        while (n > 0 && src[n - 1] == src[0])
            --n;
        if (n <= 1) {
            TakeData(nullptr);
            return;
        }
        const bool minDist = (nFlags & FOP_POLYOP_MINDIST) != 0;
        const long limit = pData ? pData->m_nValue : 4;
        MakeUnique();
        FOPPoint* pts = m_pData->m_pPoints;
        int kept = 1;
        for (int i = 1; i < n; ++i) {
            const FOPPoint& last = pts[kept - 1];
            if (pts[i] == last)
                continue;
            if (minDist
                && CFODrawHelper::RoundValue(std::hypot(double(pts[i].x) - last.x, double(pts[i].y) - last.y))
                       <= limit)
                continue;
            pts[kept++] = pts[i];
        }
        if (kept == 1) {
            TakeData(nullptr);
            return;
        }
        m_pData->m_nPoints = kept;
        delete[] m_pData->m_pFlags;
        m_pData->m_pFlags = nullptr;
    }

    int n = GetSize();
    if (n < 2)
        return;
    const FOPPoint first = GetPoint(0);
    if ((nFlags & FOP_POLYOP_CLOSE) && !(first == GetPoint(n - 1))) {
        Insert(FOP_POLY_APPEND, first, FOP_PFLAG_NORMAL);
        return;
    }
    if ((nFlags & FOP_POLYOP_OPEN) && (first == GetPoint(n - 1))) {
        while (n > 0 && (GetPoint(n - 1) == first))
            --n;
        if (n == 0) {
            TakeData(nullptr);
            return;
        }
        MakeUnique();
        m_pData->DoRemove(n, m_pData->m_nPoints - n);
    }
}

void FOPPolygon::DoReduceEdges(FOPPolygon& poly, const double& rSize, int nPercent)
{
    const double fBound = 20.0 * (100 - nPercent);
    const double size = rSize;  // rSize may live in poly's own storage
    int runs = 0, unchanged = 0;
    FOPPoint* kept = nullptr;
    int capacity = 0;
    while (unchanged < 2) {
        int n = poly.GetSize();
        // Fewer than three points bound no area: every point would look
        // collinear and the outline would fold to a single point.
        if (n < 3)
            break;
        if (n > capacity) {
            delete[] kept;
            kept = new FOPPoint[n];
            capacity = n;
        }
        const FOPPoint* p = poly.GetConstPointAry();
        int nKept = 0, nRemoved = 0;
        for (int i = 0; i < n; ++i) {
            if (((i + runs) & 1) && MayRemove(p, n, i, size, fBound))
                ++nRemoved;
            else
                kept[nKept++] = p[i];
        }
        if (nRemoved > 0 && nKept > 0) {
            poly.MakeUnique();
            FOPPolygonBindData* d = poly.m_pData;
            memcpy(d->m_pPoints, kept, nKept * sizeof(FOPPoint));
            d->m_nPoints = nKept;
            delete[] d->m_pFlags;
            d->m_pFlags = nullptr;
            unchanged = 0;
        } else {
            ++unchanged;
        }
        ++runs;
    }
    delete[] kept;
}

void FOPPolygon::GetSimple(FOPPolygon& out, long) const
{
    const BYTE* flags = m_pData->m_pFlags;
    if (!flags) {
        out = *this;
        return;
    }
    const int n = m_pData->m_nPoints;
    const FOPPoint* p = m_pData->m_pPoints;
    PointBuffer buffer(n);
    FOPPoint curve[kSimpleBezierPoints];
    // The end of a run is the start of what follows; it goes in once.
    bool joint = false;
    int i = 0;
    while (i < n) {
        if (i + 3 < n && flags[i] == 0 && flags[i + 1] == 2 && flags[i + 2] == 2 && flags[i + 3] == 0) {
            FillBezier(curve, kSimpleBezierPoints, p[i], p[i + 1], p[i + 3], p[i + 2]);
            if (!joint)
                buffer.Add(curve[0]);
            for (int k = 1; k < kSimpleBezierPoints; ++k) {
                if (!(curve[k] == curve[k - 1]))
                    buffer.Add(curve[k]);
            }
            joint = true;
            i += 3;
        } else {
            if (!joint)
                buffer.Add(p[i]);
            joint = false;
            ++i;
        }
    }
    out.TakeData(buffer.Release());
}

void FOPPolygon::AdaptiveSubdivide(FOPPolygon& out, double fDistance) const
{
    const BYTE* flags = m_pData->m_pFlags;
    if (!flags) {
        out = *this;
        return;
    }
    if (!(fDistance >= kMinSubdivideDistance))
        fDistance = kMinSubdivideDistance;
    const double threshold = fDistance * fDistance;
    const int n = m_pData->m_nPoints;
    const FOPPoint* p = m_pData->m_pPoints;
    PointBuffer buffer(n);
    int i = 0;
    while (i < n) {
        if (i + 3 < n && IsOnCurve(flags[i]) && IsOnCurve(flags[i + 3]) && flags[i + 1] == FOP_PFLAG_CONTROL
            && flags[i + 2] == FOP_PFLAG_CONTROL) {
            Subdivide(buffer, ToFloat(p[i]), ToFloat(p[i + 1]), ToFloat(p[i + 2]), ToFloat(p[i + 3]),
                      threshold + 1.0, 0, threshold);
            i += 3;
        } else {
            buffer.Add(p[i]);
            ++i;
        }
    }
    out.TakeData(buffer.Release());
}

// ---- FOPPolyPolygon

void FOPPolyPolygon::Clip(const FOPRect& r)
{
    if (Count() == 0)
        return;
    MakeUnique();
    FOPPolyPolygonBindData* d = m_pData;
    for (int i = 0; i < d->m_nCount; ++i)
        d->m_ppPolygons[i]->Clip(r, 1);
    for (int i = d->m_nCount - 1; i >= 0; --i) {
        if (d->m_ppPolygons[i]->GetSize() < 3)
            Remove(i);
    }
}

void FOPPolyPolygon::Operator(unsigned long nFlags, const FOPPolyOperatorData* pData)
{
    if (nFlags == 0)
        return;
    const bool simplify = (nFlags & FOP_POLYOP_SIMPLIFY) != 0;
    double size = 0.0;
    int percent = 50;
    if (simplify) {
        FOPRect bound = GetBoundRect();
        size = (double(bound.GetWidth()) + bound.GetHeight()) / 2.0;
        if (pData)
            percent = int(pData->m_nValue);
        nFlags &= ~FOP_POLYOP_SIMPLIFY;
    }
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i) {
        FOPPolygon& poly = *m_pData->m_ppPolygons[i];
        if (simplify) {
            poly.Operator(FOP_POLYOP_NODUP, nullptr);
            FOPPolygon::DoReduceEdges(poly, size, percent);
        }
        if (nFlags)
            poly.Operator(nFlags, pData);
    }
}

void FOPPolyPolygon::GetSimple(FOPPolyPolygon& out, long nUnused) const
{
    // out may be this set: read from a copy that shares its data.
    FOPPolyPolygon src(*this);
    out.Clear();
    FOPPolygon simple;
    for (int i = 0; i < src.Count(); ++i) {
        src.GetObjectA(i).GetSimple(simple, nUnused);
        out.Insert(simple);
    }
}

void FOPPolyPolygon::AdaptiveSubdivide(FOPPolyPolygon& out, double fDistance) const
{
    FOPPolyPolygon src(*this);
    out.Clear();
    FOPPolygon flat;
    for (int i = 0; i < src.Count(); ++i) {
        src.GetObjectA(i).AdaptiveSubdivide(flat, fDistance);
        out.Insert(flat);
    }
}
