// Integer polygons and polygon sets: shared data, construction of standard
// outlines, editing, transforms, measurements and archive records.
#include "geometry/FOPPolygon.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "geometry/FOPLine.h"
#include "render/CFODrawHelper.h"
#include "geometry/FOPMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(FOPPolygon, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FOPPolyPolygon, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

typedef long long int64;

// Point count of an ellipse of the given radii, before rounding up to a
// multiple of four.
int EllipsePointCount(long rx, long ry)
{
    double r = double(rx) + double(ry);
    int n = int(kPi * (1.5 * r - sqrt(fabs(double(rx) * double(ry)))));
    if (n < 32)
        n = 32;
    if (n > 256)
        n = 256;
    if (rx > 32 && ry > 32 && r < 8192)
        n >>= 1;
    return n;
}

// n points (a multiple of four) of the ellipse about (cx, cy), starting at
// the rightmost point and running counter-clockwise on the screen; each
// quarter holds both of its ends.
void FillEllipse(FOPPoint* out, long cx, long cy, long rx, long ry, int n)
{
    int q = n / 4;
    for (int i = 0; i < q; ++i) {
        double a = q > 1 ? i * (kPi / 2) / (q - 1) : 0.0;
        long dx = CFODrawHelper::RoundValue(rx * cos(a));
        long dy = CFODrawHelper::RoundValue(-ry * sin(a));
        out[i] = FOPPoint(cx + dx, cy + dy);
        out[n / 2 - 1 - i] = FOPPoint(cx - dx, cy + dy);
        out[n / 2 + i] = FOPPoint(cx - dx, cy - dy);
        out[n - 1 - i] = FOPPoint(cx + dx, cy - dy);
    }
}

int RoundUpToFour(int n)
{
    return (n + 3) & ~3;
}

void ThrowBadRecord()
{
    AfxThrowArchiveException(CArchiveException::generic);
}

int ClampSlots(int n)
{
    if (n > FOP_POLYPOLY_MAX)
        return FOP_POLYPOLY_MAX;
    return n < 1 ? 1 : n;
}

} // namespace

// ---- FOPPolygonBindData

FOPPolygonBindData::FOPPolygonBindData(int n, bool bFlags)
    : m_pPoints(nullptr), m_pFlags(nullptr), m_nPoints(n > 0 ? n : 0), m_nRefCount(1)
{
    if (m_nPoints > 0) {
        m_pPoints = new FOPPoint[m_nPoints];
        if (bFlags)
            m_pFlags = new BYTE[m_nPoints]();
    }
}

FOPPolygonBindData::FOPPolygonBindData(int n, const FOPPoint* pts, const BYTE* flags)
    : m_pPoints(nullptr), m_pFlags(nullptr), m_nPoints(n > 0 ? n : 0), m_nRefCount(1)
{
    if (m_nPoints > 0) {
        m_pPoints = new FOPPoint[m_nPoints];
        if (pts)
            memcpy(m_pPoints, pts, m_nPoints * sizeof(FOPPoint));
        if (flags) {
            m_pFlags = new BYTE[m_nPoints];
            memcpy(m_pFlags, flags, m_nPoints);
        }
    }
}

FOPPolygonBindData::FOPPolygonBindData(const FOPPolygonBindData& other)
    : FOPPolygonBindData(other.m_nPoints, other.m_pPoints, other.m_pFlags)
{
}

FOPPolygonBindData::~FOPPolygonBindData()
{
    delete[] m_pPoints;
    delete[] m_pFlags;
}

FOPPolygonBindData& FOPPolygonBindData::operator=(const FOPPolygonBindData& other)
{
    m_pPoints = other.m_pPoints;
    m_pFlags = other.m_pFlags;
    m_nPoints = other.m_nPoints;
    m_nRefCount = other.m_nRefCount;
    return *this;
}

void FOPPolygonBindData::DoChangeSize(int n, bool bResize)
{
    if (n < 0 || n == m_nPoints)
        return;
    FOPPoint* pts = n > 0 ? new FOPPoint[n] : nullptr;
    int keep = std::min(m_nPoints, n);
    if (bResize && keep > 0)
        memcpy(pts, m_pPoints, keep * sizeof(FOPPoint));
    delete[] m_pPoints;
    m_pPoints = pts;
    if (m_pFlags) {
        BYTE* flags = n > 0 ? new BYTE[n]() : nullptr;
        if (bResize && keep > 0)
            memcpy(flags, m_pFlags, keep);
        delete[] m_pFlags;
        m_pFlags = flags;
    }
    m_nPoints = n;
}

void FOPPolygonBindData::DoSplit(int pos, int n, const FOPPolygonBindData* src)
{
    if (n <= 0)
        return;
    if (pos < 0)
        pos = 0;
    if (pos >= m_nPoints) {
        int old = m_nPoints;
        DoChangeSize(old + n, true);
        if (src && src->m_pPoints)
            memcpy(m_pPoints + old, src->m_pPoints, n * sizeof(FOPPoint));
        if (src && src->m_pFlags && m_pFlags)
            memcpy(m_pFlags + old, src->m_pFlags, n);
        return;
    }
    int total = m_nPoints + n;
    FOPPoint* pts = new FOPPoint[total];
    memcpy(pts, m_pPoints, pos * sizeof(FOPPoint));
    if (src && src->m_pPoints)
        memcpy(pts + pos, src->m_pPoints, n * sizeof(FOPPoint));
    memcpy(pts + pos + n, m_pPoints + pos, (m_nPoints - pos) * sizeof(FOPPoint));
    if (m_pFlags) {
        BYTE* flags = new BYTE[total]();
        memcpy(flags, m_pFlags, pos);
        if (src && src->m_pFlags)
            memcpy(flags + pos, src->m_pFlags, n);
        memcpy(flags + pos + n, m_pFlags + pos, m_nPoints - pos);
        delete[] m_pFlags;
        m_pFlags = flags;
    }
    delete[] m_pPoints;
    m_pPoints = pts;
    m_nPoints = total;
}

void FOPPolygonBindData::DoSplit2(int pos, int n, const POINT* pts)
{
    if (n <= 0)
        return;
    if (pos < 0 || pos > m_nPoints)
        pos = m_nPoints;
    // Open the gap through DoSplit so that a flag array, if any, keeps step
    // with the points (the new points get flag 0).
    DoSplit(pos, n, nullptr);
    if (pts) {
        for (int i = 0; i < n; ++i)
            m_pPoints[pos + i] = FOPPoint(pts[i].x, pts[i].y);
    }
}

void FOPPolygonBindData::DoRemove(int pos, int n)
{
    if (pos < 0 || pos >= m_nPoints)
        return;
    int m = std::min(m_nPoints - pos, n);
    if (m <= 0)
        return;
    int rest = m_nPoints - pos - m;
    memmove(m_pPoints + pos, m_pPoints + pos + m, rest * sizeof(FOPPoint));
    if (m_pFlags)
        memmove(m_pFlags + pos, m_pFlags + pos + m, rest);
    m_nPoints -= m;
}

void FOPPolygonBindData::DoCreateFlags()
{
    // Also for no points: the flags of points appended later need an array.
    if (!m_pFlags)
        m_pFlags = new BYTE[m_nPoints]();
}

// ---- FOPPolygon: sharing

void FOPPolygon::Release()
{
    if (m_pData->m_nRefCount > 1)
        --m_pData->m_nRefCount;
    else if (m_pData->m_nRefCount == 1)
        delete m_pData;
}

void FOPPolygon::MakeUnique()
{
    if (m_pData->m_nRefCount == 1)
        return;
    FOPPolygonBindData* copy = new FOPPolygonBindData(*m_pData);
    if (m_pData->m_nRefCount > 1)
        --m_pData->m_nRefCount;
    m_pData = copy;
}

FOPPolygon::FOPPolygon() : m_pData(EmptyData())
{
}

FOPPolygon::FOPPolygon(int n) : m_pData(n > 0 ? new FOPPolygonBindData(n, false) : EmptyData())
{
}

FOPPolygon::FOPPolygon(int n, const FOPPoint* pts, const BYTE* flags)
    : m_pData(n > 0 ? new FOPPolygonBindData(n, pts, flags) : EmptyData())
{
}

FOPPolygon::FOPPolygon(const FOPRect& r) : m_pData(EmptyData())
{
    if (r.IsEmpty())
        return;
    m_pData = new FOPPolygonBindData(5, false);
    FOPPoint* p = m_pData->m_pPoints;
    p[0] = r.TopLeft();
    p[1] = r.TopRight();
    p[2] = r.BottomRight();
    p[3] = r.BottomLeft();
    p[4] = r.TopLeft();
}

FOPPolygon::FOPPolygon(const FOPRect& r, unsigned long nHorzRound, unsigned long nVertRound)
    : m_pData(EmptyData())
{
    if (r.IsEmpty())
        return;
    unsigned long halfW = (unsigned long)labs(long(r.GetWidth()) >> 1);
    unsigned long halfH = (unsigned long)labs(long(r.GetHeight()) >> 1);
    long rx = long(nHorzRound < halfW ? nHorzRound : halfW);
    long ry = long(nVertRound < halfH ? nVertRound : halfH);
    if (rx == 0 && ry == 0) {
        *this = FOPPolygon(r);
        return;
    }
    int n = RoundUpToFour(EllipsePointCount(rx, ry));
    int q = n / 4;
    m_pData = new FOPPolygonBindData(n + 1, false);
    FOPPoint* p = m_pData->m_pPoints;
    FillEllipse(p, 0, 0, rx, ry, n);
    const FOPPoint shift[4] = {FOPPoint(r.right - rx, r.top + ry), FOPPoint(r.left + rx, r.top + ry),
                               FOPPoint(r.left + rx, r.bottom - ry), FOPPoint(r.right - rx, r.bottom - ry)};
    for (int i = 0; i < n; ++i)
        p[i] += shift[i / q];
    p[n] = p[0];
}

FOPPolygon::FOPPolygon(const FOPPoint& center, long nRadX, long nRadY, int nPoints) : m_pData(EmptyData())
{
    if (nRadX == 0 || nRadY == 0)
        return;
    int n = nPoints > 0 ? nPoints : EllipsePointCount(nRadX, nRadY);
    n = RoundUpToFour(n);
    m_pData = new FOPPolygonBindData(n, false);
    FillEllipse(m_pData->m_pPoints, center.x, center.y, nRadX, nRadY, n);
}

FOPPolygon::FOPPolygon(const FOPRect& bound, const FOPPoint& start, const FOPPoint& end, unsigned int style)
    : m_pData(EmptyData())
{
    if (bound.GetWidth() < 2 || bound.GetHeight() < 2)
        return;
    FOPPoint c = bound.Center();
    long rx = c.x - bound.left, ry = c.y - bound.top;
    int n = EllipsePointCount(rx, ry);
    auto angleOf = [&c](const FOPPoint& p) {
        double dx = double(p.x) - c.x;
        return atan2(double(c.y) - p.y, dx == 0 ? 1e-9 : dx);
    };
    double alpha = angleOf(start);
    double delta = angleOf(end) - alpha;
    if (delta < 0)
        delta += 2 * kPi;
    int m = int(delta * 0.1591549 * n);
    if (m < 16)
        m = 16;
    double step = delta / (m - 1);

    int first = style == 2 ? 1 : 0;
    int total = m + (style == 2 ? 2 : (style == 3 ? 1 : 0));
    m_pData = new FOPPolygonBindData(total, false);
    FOPPoint* p = m_pData->m_pPoints;
    for (int k = 0; k < m; ++k) {
        double a = alpha + k * step;
        p[first + k] = FOPPoint(CFODrawHelper::RoundValue(c.x + rx * cos(a)),
                                CFODrawHelper::RoundValue(c.y - ry * sin(a)));
    }
    if (style == 2) {
        p[0] = c;
        p[m + 1] = c;
    } else if (style == 3) {
        p[m] = p[0];
    }
}

FOPPolygon::FOPPolygon(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& p1, const FOPPoint& c2,
                       int nPoints)
    : m_pData(EmptyData())
{
    if (nPoints == 0)
        nPoints = 25;
    if (nPoints < 2)
        nPoints = 2;
    m_pData = new FOPPolygonBindData(nPoints, false);
    FillBezier(m_pData->m_pPoints, nPoints, p0, c1, p1, c2);
}

void FOPPolygon::FillBezier(FOPPoint* p, int nPoints, const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& p1,
                            const FOPPoint& c2)
{
    double inc = 1.0 / (nPoints - 1), t = 0, s = 1;
    for (int i = 0; i < nPoints; ++i) {
        double w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
        p[i] = FOPPoint(CFODrawHelper::RoundValue(w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p1.x),
                        CFODrawHelper::RoundValue(w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p1.y));
        t += inc;
        s -= inc;
    }
}

FOPPolygon::FOPPolygon(const FOPPolygon& other) : CObject(), m_pData(other.m_pData)
{
    if (m_pData->m_nRefCount != 0)
        ++m_pData->m_nRefCount;
}

FOPPolygon& FOPPolygon::operator=(const FOPPolygon& other)
{
    // Count the source first, so that assigning a polygon to itself is safe.
    if (other.m_pData->m_nRefCount != 0)
        ++other.m_pData->m_nRefCount;
    Release();
    m_pData = other.m_pData;
    return *this;
}

FOPPolygon::~FOPPolygon()
{
    Release();
}

// ---- FOPPolygon: access and editing

void FOPPolygon::SetSize(int n)
{
    if (n < 0 || n == m_pData->m_nPoints)
        return;
    MakeUnique();
    m_pData->DoChangeSize(n, true);
}

void FOPPolygon::Clear()
{
    Release();
    m_pData = EmptyData();
}

FOPPoint& FOPPolygon::operator[](int i)
{
    MakeUnique();
    return m_pData->m_pPoints[i];
}

void FOPPolygon::SetPoint(const FOPPoint& pt, int i)
{
    MakeUnique();
    m_pData->m_pPoints[i] = pt;
}

FOPPoint* FOPPolygon::DoGetPointAry()
{
    MakeUnique();
    return m_pData->m_pPoints;
}

BYTE* FOPPolygon::DoGetFlagAry()
{
    MakeUnique();
    m_pData->DoCreateFlags();
    return m_pData->m_pFlags;
}

void FOPPolygon::SetPolyFlags(int i, BYTE flag)
{
    MakeUnique();
    m_pData->DoCreateFlags();
    m_pData->m_pFlags[i] = flag;
}

BOOL FOPPolygon::IsControl(int i) const
{
    return m_pData->m_pFlags && m_pData->m_pFlags[i] == FOP_PFLAG_CONTROL;
}

BOOL FOPPolygon::IsSmooth(int i) const
{
    return m_pData->m_pFlags
           && (m_pData->m_pFlags[i] == FOP_PFLAG_SMOOTH || m_pData->m_pFlags[i] == FOP_PFLAG_SYMMETRIC);
}

void FOPPolygon::Insert(int pos, const FOPPoint& pt, BYTE flag)
{
    MakeUnique();
    if (pos < 0 || pos > m_pData->m_nPoints)
        pos = m_pData->m_nPoints;
    m_pData->DoSplit(pos, 1, nullptr);
    m_pData->m_pPoints[pos] = pt;
    if (flag != 0) {
        m_pData->DoCreateFlags();
        m_pData->m_pFlags[pos] = flag;
    }
}

void FOPPolygon::Insert(int pos, const FOPPolygon& src)
{
    if (src.GetSize() == 0)
        return;
    // Holding the source makes a polygon inserted into itself copy its data
    // first, so the points are read from a block that does not move.
    FOPPolygon keep(src);
    MakeUnique();
    const FOPPolygonBindData* from = keep.m_pData;
    if (pos < 0 || pos > m_pData->m_nPoints)
        pos = m_pData->m_nPoints;
    if (from->m_pFlags)
        m_pData->DoCreateFlags();
    m_pData->DoSplit(pos, from->m_nPoints, from);
}

void FOPPolygon::Remove(int pos, int n)
{
    if (n <= 0 || pos < 0 || pos >= m_pData->m_nPoints)
        return;
    MakeUnique();
    m_pData->DoRemove(pos, n);
}

BOOL FOPPolygon::IsEqual(const FOPPolygon& other) const
{
    int n = GetSize();
    if (n != other.GetSize())
        return FALSE;
    for (int i = 0; i < n; ++i) {
        if (!(GetPoint(i) == other.GetPoint(i)) || GetPolyFlags(i) != other.GetPolyFlags(i))
            return FALSE;
    }
    return TRUE;
}

BOOL FOPPolygon::IsRect() const
{
    int n = GetSize();
    if (m_pData->m_pFlags || !(n == 4 || (n == 5 && (GetPoint(4) == GetPoint(0)))))
        return FALSE;
    const FOPPoint* p = m_pData->m_pPoints;
    return p[0].x == p[3].x && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y;
}

// ---- FOPPolygon: transforms

void FOPPolygon::Move(long dx, long dy)
{
    if ((dx == 0 && dy == 0) || GetSize() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i)
        m_pData->m_pPoints[i] += FOPPoint(dx, dy);
}

void FOPPolygon::Translate(const FOPPoint& pt)
{
    Move(pt.x, pt.y);
}

void FOPPolygon::Scale(double fx, double fy)
{
    if (GetSize() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i) {
        FOPPoint& p = m_pData->m_pPoints[i];
        p = FOPPoint(long(p.x * fx), long(p.y * fy));
    }
}

void FOPPolygon::Rotate(const FOPPoint& center, int nAngle)
{
    int a = nAngle % 3600;
    if (a == 0)
        return;
    double phi = a * 0.001745329251994;
    Rotate(center, sin(phi), cos(phi));
}

void FOPPolygon::Rotate(const FOPPoint& center, double fSin, double fCos)
{
    if (GetSize() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i) {
        FOPPoint& p = m_pData->m_pPoints[i];
        double dx = double(p.x) - center.x, dy = double(p.y) - center.y;
        p = FOPPoint(center.x + CFODrawHelper::RoundValue(dx * fCos + dy * fSin),
                     center.y - CFODrawHelper::RoundValue(dx * fSin - dy * fCos));
    }
}

void FOPPolygon::SlantX(long nYRef, double fSin, double fCos)
{
    if (GetSize() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i) {
        FOPPoint& p = m_pData->m_pPoints[i];
        double dy = double(p.y) - nYRef;
        p = FOPPoint(p.x + long(dy * fSin), nYRef + long(dy * fCos));
    }
}

void FOPPolygon::SlantY(long nXRef, double fSin, double fCos)
{
    if (GetSize() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i) {
        FOPPoint& p = m_pData->m_pPoints[i];
        double dx = double(p.x) - nXRef;
        p = FOPPoint(nXRef + long(dx * fCos), p.y - long(dx * fSin));
    }
}

void FOPPolygon::Distort(const FOPRect& ref, const FOPPolygon& quad)
{
    long w = ref.GetWidth(), h = ref.GetHeight();
    if (w == 0 || h == 0 || quad.GetSize() < 4 || GetSize() == 0)
        return;
    // Read the corners before this polygon changes: quad may be this.
    const FOPPoint q0 = quad[0], q1 = quad[1], q2 = quad[2], q3 = quad[3];
    MakeUnique();
    for (int i = 0; i < m_pData->m_nPoints; ++i) {
        FOPPoint& p = m_pData->m_pPoints[i];
        double u = (double(p.x) - ref.left) / w, v = (double(p.y) - ref.top) / h;
        double x = ((1 - u) * q0.x + u * q1.x) * (1 - v) + ((1 - u) * q3.x + u * q2.x) * v;
        double y = ((1 - v) * q0.y + v * q3.y) * (1 - u) + ((1 - v) * q1.y + v * q2.y) * u;
        p = FOPPoint(long(x), long(y));
    }
}

// ---- FOPPolygon: measurements

FOPRect FOPPolygon::GetBoundRect() const
{
    int n = GetSize();
    if (n == 0)
        return FOPRect();
    const FOPPoint* p = m_pData->m_pPoints;
    long l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
    for (int i = 1; i < n; ++i) {
        if (p[i].x < l)
            l = p[i].x;
        if (p[i].x > r)
            r = p[i].x;
        if (p[i].y < t)
            t = p[i].y;
        if (p[i].y > b)
            b = p[i].y;
    }
    return FOPRect(l, t, r, b);
}

double FOPPolygon::GetSignedArea() const
{
    int n = GetSize();
    if (n < 3)
        return 0;
    const FOPPoint* p = m_pData->m_pPoints;
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i)
        sum += double((int64(p[i + 1].y) + p[i].y) * (int64(p[i].x) - p[i + 1].x));
    sum += double((int64(p[0].y) + p[n - 1].y) * (int64(p[n - 1].x) - p[0].x));
    return sum;
}

double FOPPolygon::GetArea() const
{
    return fabs(GetSignedArea());
}

BOOL FOPPolygon::IsRightOrientated() const
{
    return GetSignedArea() >= 0;
}

double FOPPolygon::CalcDistance(int i, int j) const
{
    const FOPPoint& a = GetPoint(i);
    const FOPPoint& b = GetPoint(j);
    return hypot(double(a.x) - b.x, double(a.y) - b.y);
}

long FOPPolygon::CalcTotalLength(const int& bAll) const
{
    int n = bAll ? GetSize() : GetSize() - 1;
    if (n < 2)
        return 0;
    long total = 0;
    for (int i = 0; i + 1 < n; ++i)
        total += long(CalcDistance(i, i + 1) + 0.5);
    return total;
}

FOPPoint FOPPolygon::GetCenterPoint() const
{
    int n = GetSize();
    if (n < 2)
        return n == 1 ? GetPoint(0) : FOPPoint();
    long half = CalcTotalLength(1) / 2;
    long sum = 0, r = 0;
    int edge = -1;
    for (int i = 0; i + 1 < n; ++i) {
        long d = long(CalcDistance(i, i + 1));
        if (sum + d >= half) {
            edge = i;
            r = half - sum;
            break;
        }
        sum += d;
    }
    if (edge < 0) {
        edge = n - 2;
        r = 0;
    }
    const FOPPoint& p0 = GetPoint(edge);
    const FOPPoint& p1 = GetPoint(edge + 1);
    long dx = p1.x - p0.x, dy = p1.y - p0.y;
    if (dx != 0) {
        long x = long(p0.x + double(dx) * r / sqrt(double(dx) * dx + double(dy) * dy));
        long y = long(p0.y + int64(x - p0.x) * dy / dx);
        return FOPPoint(x, y);
    }
    return FOPPoint(p0.x, dy >= 0 ? p0.y + r : p0.y - r);
}

BOOL FOPPolygon::HitTest(const FOPPoint& pt) const
{
    int n = GetSize();
    if (n < 3)
        return FALSE;
    FOPRect bound = GetBoundRect();
    if (!bound.HitTest(pt))
        return FALSE;
    const FOPPoint* p = m_pData->m_pPoints;
    while (n > 3 && p[n - 1] == p[0])
        --n;
    FOPLine ray(pt, FOPPoint(bound.right + 100, pt.y));
    // A crossing through a vertex counts for the edge that leaves the ray
    // downwards: once where the outline passes through the ray, twice or not
    // at all where it only touches it.
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const FOPPoint& e0 = p[i];
        const FOPPoint& e1 = p[i + 1 < n ? i + 1 : 0];
        FOPPoint hit;
        if (!ray.Intersection(FOPLine(e0, e1), hit))
            continue;
        if (e0.y == pt.y || e1.y == pt.y) {
            if ((e0.y > e1.y ? e0.y : e1.y) > pt.y)
                ++count;
        } else {
            ++count;
        }
    }
    return (count & 1) ? TRUE : FALSE;
}

// ---- FOPPolygon: archive record

void FOPPolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        int n = GetSize();
        ar << LONG(n);
        for (int i = 0; i < n; ++i)
            ar << LONG(m_pData->m_pPoints[i].x) << LONG(m_pData->m_pPoints[i].y);
        return;
    }
    LONG n;
    ar >> n;
    if (n < 0)
        ThrowBadRecord();
    // Read into new data, growing as the points arrive, so that a damaged
    // count ends at the end of the archive instead of in one huge allocation,
    // and the polygon keeps its old points when the record is cut short.
    std::unique_ptr<FOPPolygonBindData> data(new FOPPolygonBindData(0, false));
    int have = 0;
    while (have < n) {
        if (have == data->m_nPoints)
            data->DoChangeSize(data->m_nPoints == 0 ? std::min<int>(n, 1024) : std::min<int>(n, data->m_nPoints * 2), true);
        LONG x, y;
        ar >> x >> y;
        data->m_pPoints[have++] = FOPPoint(x, y);
    }
    Release();
    m_pData = n == 0 ? EmptyData() : data.release();
}

// ---- FOPPolyPolygonBindData

FOPPolyPolygonBindData::FOPPolyPolygonBindData(int nInit, int nResize)
    : m_ppPolygons(nullptr), m_nCount(0), m_nRefCount(1), m_nSize(nInit), m_nResize(nResize)
{
}

FOPPolyPolygonBindData::FOPPolyPolygonBindData(const FOPPolyPolygonBindData& other)
    : m_ppPolygons(nullptr), m_nCount(0), m_nRefCount(1), m_nSize(other.m_nSize), m_nResize(other.m_nResize)
{
    if (other.m_ppPolygons) {
        m_ppPolygons = new FOPPolygon*[m_nSize];
        for (; m_nCount < other.m_nCount; ++m_nCount)
            m_ppPolygons[m_nCount] = new FOPPolygon(*other.m_ppPolygons[m_nCount]);
    }
}

FOPPolyPolygonBindData::~FOPPolyPolygonBindData()
{
    for (int i = 0; i < m_nCount; ++i)
        delete m_ppPolygons[i];
    delete[] m_ppPolygons;
}

FOPPolyPolygonBindData& FOPPolyPolygonBindData::operator=(const FOPPolyPolygonBindData& other)
{
    m_ppPolygons = other.m_ppPolygons;
    m_nCount = other.m_nCount;
    m_nRefCount = other.m_nRefCount;
    m_nSize = other.m_nSize;
    m_nResize = other.m_nResize;
    return *this;
}

// ---- FOPPolyPolygon

void FOPPolyPolygon::Release()
{
    if (m_pData->m_nRefCount > 1)
        --m_pData->m_nRefCount;
    else
        delete m_pData;
}

void FOPPolyPolygon::MakeUnique()
{
    if (m_pData->m_nRefCount == 1)
        return;
    FOPPolyPolygonBindData* copy = new FOPPolyPolygonBindData(*m_pData);
    --m_pData->m_nRefCount;
    m_pData = copy;
}

FOPPolyPolygon::FOPPolyPolygon(int nInit, int nResize)
    : m_pData(new FOPPolyPolygonBindData(ClampSlots(nInit), ClampSlots(nResize)))
{
}

FOPPolyPolygon::FOPPolyPolygon(const FOPPolygon& p) : m_pData(new FOPPolyPolygonBindData(16, 16))
{
    if (p.GetSize() > 0)
        Insert(p);
}

FOPPolyPolygon::FOPPolyPolygon(int nPoly, const int* pCounts, const FOPPoint* pPts)
    : m_pData(nullptr)
{
    int n = nPoly > FOP_POLYPOLY_MAX ? FOP_POLYPOLY_MAX : (nPoly > 0 ? nPoly : 0);
    if (n == 0 || pCounts == nullptr) {
        m_pData = new FOPPolyPolygonBindData(16, 16);
        return;
    }
    m_pData = new FOPPolyPolygonBindData(n, 16);
    m_pData->m_ppPolygons = new FOPPolygon*[n];
    for (int k = 0; k < n; ++k) {
        int c = pCounts[k] > 0 && pPts ? pCounts[k] : 0;
        m_pData->m_ppPolygons[k] = new FOPPolygon(c, pPts, nullptr);
        m_pData->m_nCount = k + 1;
        if (c > 0)
            pPts += c;
    }
}

FOPPolyPolygon::FOPPolyPolygon(const FOPPolyPolygon& other) : CObject(), m_pData(other.m_pData)
{
    ++m_pData->m_nRefCount;
}

FOPPolyPolygon& FOPPolyPolygon::operator=(const FOPPolyPolygon& other)
{
    ++other.m_pData->m_nRefCount;
    Release();
    m_pData = other.m_pData;
    return *this;
}

FOPPolyPolygon::~FOPPolyPolygon()
{
    Release();
}

FOPPolygon& FOPPolyPolygon::operator[](int i)
{
    MakeUnique();
    return *m_pData->m_ppPolygons[i];
}

void FOPPolyPolygon::Insert(const FOPPolygon& p, int pos)
{
    if (m_pData->m_nCount >= FOP_POLYPOLY_MAX)
        return;
    MakeUnique();
    FOPPolyPolygonBindData* d = m_pData;
    if (pos < 0 || pos > d->m_nCount)
        pos = d->m_nCount;
    if (!d->m_ppPolygons) {
        d->m_nSize = ClampSlots(d->m_nSize);
        d->m_ppPolygons = new FOPPolygon*[d->m_nSize];
    } else if (d->m_nCount >= d->m_nSize) {
        int size = d->m_nSize + d->m_nResize;
        if (size > FOP_POLYPOLY_MAX)
            size = FOP_POLYPOLY_MAX;
        FOPPolygon** grown = new FOPPolygon*[size];
        memcpy(grown, d->m_ppPolygons, d->m_nCount * sizeof(FOPPolygon*));
        delete[] d->m_ppPolygons;
        d->m_ppPolygons = grown;
        d->m_nSize = size;
    }
    memmove(d->m_ppPolygons + pos + 1, d->m_ppPolygons + pos, (d->m_nCount - pos) * sizeof(FOPPolygon*));
    d->m_ppPolygons[pos] = new FOPPolygon(p);
    ++d->m_nCount;
}

void FOPPolyPolygon::Remove(int pos)
{
    if (pos < 0 || pos >= m_pData->m_nCount)
        return;
    MakeUnique();
    FOPPolyPolygonBindData* d = m_pData;
    delete d->m_ppPolygons[pos];
    memmove(d->m_ppPolygons + pos, d->m_ppPolygons + pos + 1, (d->m_nCount - pos - 1) * sizeof(FOPPolygon*));
    --d->m_nCount;
}

void FOPPolyPolygon::Replace(const FOPPolygon& p, int pos)
{
    if (pos < 0 || pos >= m_pData->m_nCount)
        return;
    // p may be the polygon being replaced: take its data first.
    FOPPolygon keep(p);
    MakeUnique();
    delete m_pData->m_ppPolygons[pos];
    m_pData->m_ppPolygons[pos] = new FOPPolygon(keep);
}

void FOPPolyPolygon::Clear()
{
    int resize = m_pData->m_nResize;
    if (m_pData->m_nRefCount != 1) {
        Release();
        m_pData = new FOPPolyPolygonBindData(resize, resize);
        return;
    }
    for (int i = 0; i < m_pData->m_nCount; ++i)
        delete m_pData->m_ppPolygons[i];
    delete[] m_pData->m_ppPolygons;
    m_pData->m_ppPolygons = nullptr;
    m_pData->m_nCount = 0;
    m_pData->m_nSize = resize;
}

BOOL FOPPolyPolygon::IsRect() const
{
    return Count() == 1 && GetObjectA(0).IsRect();
}

BOOL FOPPolyPolygon::IsEqual(const FOPPolyPolygon& other) const
{
    if (Count() != other.Count())
        return FALSE;
    for (int i = 0; i < Count(); ++i) {
        if (!GetObjectA(i).IsEqual(other.GetObjectA(i)))
            return FALSE;
    }
    return TRUE;
}

void FOPPolyPolygon::Move(long dx, long dy)
{
    if ((dx == 0 && dy == 0) || Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->Move(dx, dy);
}

void FOPPolyPolygon::Translate(const FOPPoint& pt)
{
    Move(pt.x, pt.y);
}

void FOPPolyPolygon::Scale(double fx, double fy)
{
    if (Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->Scale(fx, fy);
}

void FOPPolyPolygon::Rotate(const FOPPoint& center, int nAngle)
{
    if (Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->Rotate(center, nAngle);
}

void FOPPolyPolygon::Rotate(const FOPPoint& center, double fSin, double fCos)
{
    if (Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->Rotate(center, fSin, fCos);
}

void FOPPolyPolygon::SlantX(long nYRef, double fSin, double fCos)
{
    if (Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->SlantX(nYRef, fSin, fCos);
}

void FOPPolyPolygon::SlantY(long nXRef, double fSin, double fCos)
{
    if (Count() == 0)
        return;
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->SlantY(nXRef, fSin, fCos);
}

void FOPPolyPolygon::Distort(const FOPRect& ref, const FOPPolygon& quad)
{
    if (Count() == 0)
        return;
    // quad may be one of this set's polygons.
    FOPPolygon corners(quad);
    MakeUnique();
    for (int i = 0; i < m_pData->m_nCount; ++i)
        m_pData->m_ppPolygons[i]->Distort(ref, corners);
}

FOPRect FOPPolyPolygon::GetBoundRect() const
{
    bool any = false;
    long l = 0, t = 0, r = 0, b = 0;
    for (int k = 0; k < Count(); ++k) {
        const FOPPolygon& poly = GetObjectA(k);
        if (poly.GetSize() == 0)
            continue;
        FOPRect pr = poly.GetBoundRect();
        if (!any) {
            l = pr.left;
            t = pr.top;
            r = pr.right;
            b = pr.bottom;
            any = true;
            continue;
        }
        if (pr.left < l)
            l = pr.left;
        if (pr.top < t)
            t = pr.top;
        if (pr.right > r)
            r = pr.right;
        if (pr.bottom > b)
            b = pr.bottom;
    }
    return any ? FOPRect(l, t, r, b) : FOPRect();
}

void FOPPolyPolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_pData->m_nCount);
        for (int i = 0; i < m_pData->m_nCount; ++i)
            m_pData->m_ppPolygons[i]->Serialize(ar);
        return;
    }
    LONG n;
    ar >> n;
    if (n < 0 || n > FOP_POLYPOLY_MAX)
        ThrowBadRecord();
    // The set changes only once the whole record has been read.
    std::unique_ptr<FOPPolyPolygonBindData> data(new FOPPolyPolygonBindData(n == 0 ? 16 : int(n), 16));
    if (n > 0) {
        data->m_ppPolygons = new FOPPolygon*[n];
        for (int i = 0; i < n; ++i) {
            data->m_ppPolygons[i] = new FOPPolygon();
            data->m_nCount = i + 1;
            data->m_ppPolygons[i]->Serialize(ar);
        }
    }
    Release();
    m_pData = data.release();
}

// ---- CFOPBasicPathPolyPolygon

CFOPBasicPathPolyPolygon::CFOPBasicPathPolyPolygon() : FOPPolyPolygon(16, 16), m_bNewFigure(TRUE)
{
}

CFOPBasicPathPolyPolygon::CFOPBasicPathPolyPolygon(const CFOPBasicPathPolyPolygon& other)
    : FOPPolyPolygon(other), m_bNewFigure(other.m_bNewFigure)
{
}

CFOPBasicPathPolyPolygon& CFOPBasicPathPolyPolygon::operator=(const CFOPBasicPathPolyPolygon& other)
{
    FOPPolyPolygon::operator=(other);
    m_bNewFigure = other.m_bNewFigure;
    return *this;
}

void CFOPBasicPathPolyPolygon::Init()
{
    Clear();
    m_bNewFigure = TRUE;
}

FOPPolygon* CFOPBasicPathPolyPolygon::FigureToExtend()
{
    if (m_bNewFigure || Count() == 0) {
        int before = Count();
        Insert(FOPPolygon());
        if (Count() == before)
            return nullptr;  // the set is full: no new figure can start
    }
    return &(*this)[Count() - 1];
}

void CFOPBasicPathPolyPolygon::AddPoint(const FOPPoint& pt)
{
    FOPPolygon* figure = FigureToExtend();
    if (!figure)
        return;
    figure->Insert(FOP_POLY_APPEND, pt, FOP_PFLAG_NORMAL);
    m_bNewFigure = FALSE;
}

void CFOPBasicPathPolyPolygon::AddPolyLine(const FOPPolygon& p)
{
    // Starting a figure leaves the polygon objects in place, so p stays
    // valid even when it is one of this set's figures.
    FOPPolygon* figure = FigureToExtend();
    if (!figure)
        return;
    figure->Insert(FOP_POLY_APPEND, p);
    m_bNewFigure = FALSE;
}

void CFOPBasicPathPolyPolygon::AddPolygon(const FOPPolygon& p)
{
    Insert(p);
    m_bNewFigure = TRUE;
}

void CFOPBasicPathPolyPolygon::AddPolyPolygon(const FOPPolyPolygon& pp)
{
    FOPPolyPolygon src(pp);
    for (int i = 0; i < src.Count(); ++i)
        Insert(src.GetObjectA(i));
    m_bNewFigure = TRUE;
}

void CFOPBasicPathPolyPolygon::AddBezier(const FOPPolygon& p)
{
    int n = p.GetSize();
    if (n < 4 || (n - 4) % 3 != 0)
        return;
    FOPPolygon curve(p);
    for (int i = 0; i + 2 < n; i += 3) {
        curve.SetPolyFlags(i, FOP_PFLAG_NORMAL);
        curve.SetPolyFlags(i + 1, FOP_PFLAG_CONTROL);
        curve.SetPolyFlags(i + 2, FOP_PFLAG_CONTROL);
    }
    AddPolyLine(curve);
}

void CFOPBasicPathPolyPolygon::ClosePath()
{
    if (Count() > 0) {
        const FOPPolygon& last = GetObjectA(Count() - 1);
        int n = last.GetSize();
        if (n > 2 && !(last.GetPoint(0) == last.GetPoint(n - 1))) {
            FOPPoint first = last.GetPoint(0);
            (*this)[Count() - 1].Insert(FOP_POLY_APPEND, first, FOP_PFLAG_NORMAL);
        }
    }
    m_bNewFigure = TRUE;
}

CPoint FOPPolygon::GetPolyPointByPercent(int& nIndex, double fPercent)
{
    MakeUnique();
    return CFODrawHelper::GetPolyPointByPercent(DoGetPointAry(), GetSize(), nIndex, fPercent);
}
