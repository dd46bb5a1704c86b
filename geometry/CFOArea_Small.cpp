#include "geometry/CFOArea.h"

#include <cstdlib>

#include "geometry/FOPDocFile.h"
#include "geometry/FOPLongInt.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_SERIAL(CFOSmallArea, CObject, 1)

int AreaBuildSuspended = 0;

namespace {
// Largest value whose square fits in a signed 32-bit integer.
constexpr long long kSmall = 46340;

// lo + num * span / den, the quotient truncated toward zero, exact for any
// 32-bit coordinates.
long Cross(long long lo, long long num, long long span, long long den)
{
    const long long an = num < 0 ? -num : num, as = span < 0 ? -span : span;
    if (an <= kSmall && as <= kSmall)
        return long(lo + int(num) * int(span) / int(den));
    if (an <= 0x7FFFFFFFLL && as <= 0x7FFFFFFFLL)
        return long(lo + num * span / den);
    FOPLongInt q{double(num)};
    q *= FOPLongInt(double(span));
    q /= FOPLongInt(double(den));
    return long(lo + long(q));
}

struct Edge
{
    POINT L;
    POINT H;
};

// L is the end of smaller y (of equal y, of smaller x).
Edge ByY(const POINT& a, const POINT& b)
{
    if (a.y < b.y || (a.y == b.y && a.x <= b.x))
        return {a, b};
    return {b, a};
}

Edge ByX(const POINT& a, const POINT& b)
{
    if (a.x < b.x || (a.x == b.x && a.y <= b.y))
        return {a, b};
    return {b, a};
}
} // namespace

int PointInPolygonExact(const POINT* pts, int n, const POINT& p)
{
    const int count = int((unsigned short)n);
    if (!pts || count < 2)
        return 0;
    int crossings = 0;
    POINT prev = pts[count - 1];
    for (int i = 0; i < count; i++) {
        const POINT cur = pts[i];
        const Edge e = ByY(prev, cur);
        prev = cur;
        const POINT& L = e.L;
        const POINT& H = e.H;
        if ((L.x == H.x && p.x == L.x && L.y <= p.y && p.y <= H.y) ||
            (L.y == H.y && p.y == L.y && L.x <= p.x && p.x <= H.x) || (p.x == L.x && p.y == L.y))
            return 2;
        if (!(L.y <= p.y && p.y < H.y))
            continue;
        if (L.x < p.x && H.x < p.x) {
            crossings++;
        } else if (L.x >= p.x && H.x >= p.x) {
        } else {
            const long ix = Cross(L.x, (long long)p.y - L.y, (long long)H.x - L.x, (long long)H.y - L.y);
            if (ix == p.x)
                return 2;
            if (ix < p.x)
                crossings++;
        }
    }
    return crossings & 1;
}

int SegmentHitsRect(const POINT& a, const POINT& b, const RECT& s)
{
    auto inside = [&s](const POINT& q) { return s.left <= q.x && q.x <= s.right && s.top <= q.y && q.y <= s.bottom; };
    if (inside(a) || inside(b))
        return 1;

    const Edge ey = ByY(a, b);
    for (long c : {s.top, s.bottom}) {
        if (!(ey.L.y <= c && c < ey.H.y))
            continue;
        const long x0 = ey.L.x, x1 = ey.H.x;
        if ((x0 < s.left && x1 < s.left) || (x0 >= s.right && x1 >= s.right))
            continue;
        if (x0 >= s.left && x0 < s.right && x1 >= s.left && x1 < s.right)
            return 1;
        const long ix = Cross(x0, (long long)c - ey.L.y, (long long)x1 - x0, (long long)ey.H.y - ey.L.y);
        if (s.left <= ix && ix <= s.right)
            return 1;
    }

    const Edge ex = ByX(a, b);
    for (long c : {s.left, s.right}) {
        if (!(ex.L.x <= c && c < ex.H.x))
            continue;
        const long y0 = ex.L.y, y1 = ex.H.y;
        if ((y0 < s.top && y1 < s.top) || (y0 >= s.bottom && y1 >= s.bottom))
            continue;
        if (y0 >= s.top && y0 < s.bottom && y1 >= s.top && y1 < s.bottom)
            return 1;
        const long iy = Cross(y0, (long long)c - ex.L.x, (long long)y1 - y0, (long long)ex.H.x - ex.L.x);
        if (s.top <= iy && iy <= s.bottom)
            return 1;
    }
    return 0;
}

CFOSmallArea::CFOSmallArea() : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
}

CFOSmallArea::CFOSmallArea(const FOPPoint& a, const FOPPoint& b) : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
    const POINT pts[2] = {a, b};
    SetPoints(pts, 2);
}

CFOSmallArea::CFOSmallArea(POINT* pts, int n) : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
    SetPoints(pts, n);
}

CFOSmallArea::CFOSmallArea(const CArray<CPoint, CPoint>& pts)
    : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
    SetPoints(pts.GetData(), int(pts.GetSize()));
}

CFOSmallArea::CFOSmallArea(const FOPPolygon& poly) : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
    SetPoints(poly.GetConstPointAry(), poly.GetSize());
}

CFOSmallArea::CFOSmallArea(const FOPSimplePolygon& poly) : m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(0)
{
    const FOPPolygon flat = FOPCreatePolygon(poly, nullptr, 0);
    SetPoints(flat.GetConstPointAry(), flat.GetSize());
}

CFOSmallArea::CFOSmallArea(const CFOSmallArea& other)
    : CObject(), m_rcBound(0, 0, 0, 0), m_pData(nullptr), m_bPolyArea(other.m_bPolyArea)
{
    SetPoints(other.GetPoints(), other.GetPointCount());
}

CFOSmallArea& CFOSmallArea::operator=(const CFOSmallArea& other)
{
    if (this != &other) {
        FreeData();
        SetPoints(other.GetPoints(), other.GetPointCount());
        m_bPolyArea = other.m_bPolyArea;
    }
    return *this;
}

CFOSmallArea::~CFOSmallArea()
{
    FreeData();
}

void CFOSmallArea::Serialize(CArchive&)
{
}

void CFOSmallArea::FreeData()
{
    delete m_pData;
    m_pData = nullptr;
}

void CFOSmallArea::SetPoints(const POINT* pts, int n)
{
    if (n < 0 || (n > 0 && !pts))
        n = 0;
    FOPPolygonBindData* data = new FOPPolygonBindData(n, false);
    for (int i = 0; i < n; i++)
        data->m_pPoints[i] = pts[i];
    FreeData();
    m_pData = data;
    UpdateArea();
}

FOPPolygon CFOSmallArea::ConvertToPolygon() const
{
    const int n = GetPointCount();
    if (n == 0)
        return FOPPolygon();
    return FOPPolygon(n, GetPoints(), nullptr);
}

void CFOSmallArea::AllocMemory(int n)
{
    if (n < 0)
        return;
    FreeData();
    m_pData = new FOPPolygonBindData(n, false);
}

CFile* CFOSmallArea::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    return FOPDocFile::Open(lpszFileName, nOpenFlags, pError);
}

BOOL CFOSmallArea::SaveDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, FALSE);
}

BOOL CFOSmallArea::OpenDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, TRUE);
}

void CFOSmallArea::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPDocFile::Release(pFile, bAbort);
}

BOOL CFOSmallArea::InsertPoint(int i, const CPoint& p)
{
    if (i < 0 || i > GetPointCount())
        return FALSE;
    if (!m_pData)
        m_pData = new FOPPolygonBindData(0, false);
    m_pData->DoSplit2(i, 1, &p);
    UpdateArea();
    return TRUE;
}

BOOL CFOSmallArea::InsertPoints(int i, const CArray<CPoint, CPoint>& pts)
{
    const int n = int(pts.GetSize());
    if (n == 0 || i < 0 || i > GetPointCount())
        return FALSE;
    if (!m_pData)
        m_pData = new FOPPolygonBindData(0, false);
    FOPPolygonBindData tmp(n, false);
    for (int k = 0; k < n; k++)
        tmp.m_pPoints[k] = pts[k];
    m_pData->DoSplit(i, n, &tmp);
    UpdateArea();
    return TRUE;
}

BOOL CFOSmallArea::InsertPoints(int i, POINT* pts, int n)
{
    if (!pts || i < 0 || i > GetPointCount() || n < 1)
        return FALSE;
    if (!m_pData)
        m_pData = new FOPPolygonBindData(0, false);
    m_pData->DoSplit2(i, n, pts);
    UpdateArea();
    return TRUE;
}

void CFOSmallArea::SetPointAt(int i, const CPoint& p)
{
    if (i >= 0 && i < GetPointCount())
        m_pData->m_pPoints[i] = p;
}

BOOL CFOSmallArea::AddPoint(const CPoint& p)
{
    return InsertPoint(GetPointCount(), p);
}

BOOL CFOSmallArea::AddPoints(const CArray<CPoint, CPoint>& pts)
{
    return InsertPoints(GetPointCount(), pts);
}

BOOL CFOSmallArea::AddPoints(POINT* pts, int n)
{
    return InsertPoints(GetPointCount(), pts, n);
}

BOOL CFOSmallArea::DeletePoint(int i)
{
    if (i < 0 || i >= GetPointCount())
        return FALSE;
    m_pData->DoRemove(i, 1);
    UpdateArea();
    return TRUE;
}

FOPRect CFOSmallArea::GetBoundingRect() const
{
    return FOPRect(CFODrawHelper::GetBoundRect(GetPoints(), GetPointCount()));
}

void CFOSmallArea::UpdateArea()
{
    m_rcBound = GetBoundingRect();
}

const FOPPoint* CFOSmallArea::GetPoints() const
{
    return m_pData ? m_pData->m_pPoints : nullptr;
}

int CFOSmallArea::GetPointCount() const
{
    return m_pData ? m_pData->m_nPoints : 0;
}

FOPPoint CFOSmallArea::GetPoint(int i) const
{
    if (i < 0 || i >= GetPointCount())
        return FOPPoint(0, 0);
    return m_pData->m_pPoints[i];
}

bool CFOSmallArea::operator==(const CFOSmallArea& other) const
{
    const int n = GetPointCount();
    if (n != other.GetPointCount() || m_bPolyArea != other.m_bPolyArea)
        return false;
    const FOPPoint* a = GetPoints();
    const FOPPoint* b = other.GetPoints();
    for (int i = 0; i < n; i++)
        if (a[i] != b[i])
            return false;
    return true;
}

BOOL CFOSmallArea::PtInRect(CPoint p, FOPRect r)
{
    if (r.right < r.left)
        r.SwapLeftRight();
    if (r.bottom < r.top)
        r.SwapTopBottom();
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

int CFOSmallArea::ComputeAngle(CPoint a, CPoint b)
{
    return int(CFODrawHelper::AngleFromPoint(a, b));
}

int CFOSmallArea::PickInArea(POINT p, int nTolerance) const
{
    const int n = GetPointCount();
    const FOPPoint* pts = GetPoints();
    if (n == 2 && nTolerance > 0) {
        const FOPRect r(m_rcBound.left - nTolerance, m_rcBound.top - nTolerance, m_rcBound.right + nTolerance,
                        m_rcBound.bottom + nTolerance);
        if (!PtInRect(p, r))
            return 0;
        const RECT s = {p.x - nTolerance, p.y - nTolerance, p.x + nTolerance, p.y + nTolerance};
        return SegmentHitsRect(pts[0], pts[1], s);
    }
    if (!PtInRect(p, m_rcBound))
        return 0;
    return PointInPolygonExact(pts, n, p) != 0 ? 1 : 0;
}
