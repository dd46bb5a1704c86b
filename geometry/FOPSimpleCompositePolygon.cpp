#include "geometry/FOPSimpleCompositePolygon.h"

#include "canvas/CFOPMarkList.h"
#include "framework/CArchive.h"
#include "framework/CArray.h"
#include "framework/CException.h"
#include "framework/CString.h"
#include "geometry/FOPPolygon.h"

#include <cmath>
#include <cstdio>
#include <memory>

IMPLEMENT_SERIAL(FOPSimpleCompositePolygonData, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FOPSimpleCompositePolygon, CObject, VERSIONABLE_SCHEMA | 1)

namespace
{

constexpr int kBlockSize = 1024;

// A curve polygon of n points with the given flags (all plain without).
FOPSimplePolygon* NewPolygon(const FOPPoint* pts, int n, const BYTE* flags)
{
    std::unique_ptr<FOPSimplePolygon> p(new FOPSimplePolygon(n > 0 ? n : 1, 16));
    for (int i = 0; i < n; ++i)
        p->Insert(FOP_POLY_APPEND, pts[i], flags ? FOPSimplePolyFlags(flags[i]) : FOP_POLY_NORMAL);
    return p.release();
}

// The path-building members of a curve polygon start from its pen
// position, which a copy does not keep; the last stored point is it.
void SyncPen(FOPSimplePolygon& p)
{
    const int n = p.GetPointCount();
    if (n > 0)
        p.SetCurrentPoint(p[n - 1]);
}

} // namespace

// ---- FOPSimpleCompositePolygonData

FOPSimpleCompositePolygonData::FOPSimpleCompositePolygonData(int nInit, int nResize)
    : m_list(kBlockSize, nInit, nResize), m_nRefCount(1)
{
}

FOPSimpleCompositePolygonData::FOPSimpleCompositePolygonData(const FOPSimpleCompositePolygonData& other)
    : CObject(), m_list(other.m_list), m_nRefCount(1)
{
    // The copied list still points at the other block's polygons; each slot
    // is replaced in turn, and a failure leaves the rest owned by nobody here.
    long i = 0;
    try {
        for (void* p = m_list.First(); p; p = m_list.Next(), ++i)
            m_list.Replace(new FOPSimplePolygon(*static_cast<FOPSimplePolygon*>(p)));
    } catch (...) {
        m_list.SetSize(i);
        DeleteAll();
        throw;
    }
}

FOPSimpleCompositePolygonData::~FOPSimpleCompositePolygonData()
{
    DeleteAll();
}

void FOPSimpleCompositePolygonData::Serialize(CArchive&) {}

void FOPSimpleCompositePolygonData::DeleteAll()
{
    for (void* p = m_list.First(); p; p = m_list.Next())
        delete static_cast<FOPSimplePolygon*>(p);
    m_list.Clear();
}

bool FOPSimpleCompositePolygonData::operator==(const FOPSimpleCompositePolygonData& other) const
{
    const int n = Count();
    if (n != other.Count())
        return false;
    for (int i = n - 1; i >= 0; --i)
        if (*GetAt(i) != *other.GetAt(i))
            return false;
    return true;
}

// ---- FOPSimpleCompositePolygon: construction and lifetime

FOPSimpleCompositePolygon::FOPSimpleCompositePolygon(int nInit, int nResize)
    : m_pData(new FOPSimpleCompositePolygonData(nInit, nResize))
{
}

FOPSimpleCompositePolygon::FOPSimpleCompositePolygon(const FOPSimplePolygon& poly)
    : m_pData(new FOPSimpleCompositePolygonData(16, 16))
{
    Insert(poly, FOP_POLY_APPEND);
}

FOPSimpleCompositePolygon::FOPSimpleCompositePolygon(const FOPPolyPolygon& polys)
    : m_pData(new FOPSimpleCompositePolygonData(16, 16))
{
    for (int i = 0; i < polys.Count(); ++i)
        m_pData->m_list.Insert(new FOPSimplePolygon(polys[i]), FOP_POLY_APPEND);
}

FOPSimpleCompositePolygon::FOPSimpleCompositePolygon(const FOPSimpleCompositePolygon& other)
    : CObject(), m_pData(other.m_pData)
{
    ++m_pData->m_nRefCount;
}

FOPSimpleCompositePolygon::~FOPSimpleCompositePolygon()
{
    ReleaseData();
}

FOPSimpleCompositePolygon& FOPSimpleCompositePolygon::operator=(const FOPSimpleCompositePolygon& other)
{
    FOPSimpleCompositePolygonData* pNew = other.m_pData;
    ++pNew->m_nRefCount;
    ReleaseData();
    m_pData = pNew;
    return *this;
}

bool FOPSimpleCompositePolygon::operator==(const FOPSimpleCompositePolygon& other) const
{
    return m_pData == other.m_pData || *m_pData == *other.m_pData;
}

void FOPSimpleCompositePolygon::ReleaseData()
{
    if (m_pData->m_nRefCount >= 2)
        --m_pData->m_nRefCount;
    else
        delete m_pData;
}

void FOPSimpleCompositePolygon::CorrectRefCount()
{
    if (m_pData->m_nRefCount <= 1)
        return;
    FOPSimpleCompositePolygonData* pNew = new FOPSimpleCompositePolygonData(*m_pData);
    --m_pData->m_nRefCount;
    m_pData = pNew;
}

// ---- Access

FOPSimplePolygon& FOPSimpleCompositePolygon::operator[](int i)
{
    CorrectRefCount();
    return *m_pData->GetAt(i);
}

FOPSimplePolygon* FOPSimpleCompositePolygon::GetLast()
{
    if (Count() == 0)
        return nullptr;
    // The caller may change it through the pointer.
    CorrectRefCount();
    return m_pData->GetAt(Count() - 1);
}

BOOL FOPSimpleCompositePolygon::GetSegment(FOPSegment& seg, const int& polyIndex, const int& segIndex)
{
    if (polyIndex < 0 || polyIndex >= Count())
        return FALSE;
    return m_pData->GetAt(polyIndex)->GetSegment(seg, segIndex);
}

int FOPSimpleCompositePolygon::GetPointCountExt() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const int k = m_pData->GetAt(i)->GetPointCount();
        if (k > 0)
            n += k;
    }
    return n;
}

// ---- Editing the list

void FOPSimpleCompositePolygon::Insert(const FOPSimplePolygon& poly, int pos)
{
    // Copied before un-sharing: poly may be one of this polygon's own.
    std::unique_ptr<FOPSimplePolygon> p(new FOPSimplePolygon(poly));
    CorrectRefCount();
    m_pData->m_list.Insert(p.get(), long(pos));
    p.release();
}

void FOPSimpleCompositePolygon::Insert(const FOPSimpleCompositePolygon& other, int pos)
{
    // A shared holder keeps the source's members fixed, so that inserting a
    // polygon into itself ends.
    const FOPSimpleCompositePolygon source(other);
    for (int i = 0; i < source.Count(); ++i) {
        Insert(source.GetObjectA(i), pos);
        if (pos != FOP_POLY_APPEND)
            ++pos;
    }
}

FOPSimplePolygon FOPSimpleCompositePolygon::Remove(int index)
{
    if (index < 0 || index >= Count())
        return FOPSimplePolygon();
    CorrectRefCount();
    std::unique_ptr<FOPSimplePolygon> p(static_cast<FOPSimplePolygon*>(m_pData->m_list.Remove(long(index))));
    return *p;
}

FOPSimplePolygon FOPSimpleCompositePolygon::Replace(const FOPSimplePolygon& poly, int index)
{
    if (index < 0 || index >= Count())
        return FOPSimplePolygon();
    std::unique_ptr<FOPSimplePolygon> p(new FOPSimplePolygon(poly));
    CorrectRefCount();
    std::unique_ptr<FOPSimplePolygon> old(
        static_cast<FOPSimplePolygon*>(m_pData->m_list.Replace(p.get(), long(index))));
    p.release();
    return *old;
}

void FOPSimpleCompositePolygon::Clear()
{
    if (m_pData->m_nRefCount > 1) {
        FOPSimpleCompositePolygonData* pNew = new FOPSimpleCompositePolygonData(16, 16);
        ReleaseData();
        m_pData = pNew;
    } else {
        m_pData->DeleteAll();
    }
}

// ---- Path building

void FOPSimpleCompositePolygon::MoveTo(const FOPPoint& p)
{
    std::unique_ptr<FOPSimplePolygon> poly(new FOPSimplePolygon(1, 16));
    poly->MoveFirstTo(p);
    CorrectRefCount();
    m_pData->m_list.Insert(poly.get(), long(FOP_POLY_APPEND));
    poly.release();
}

#define FOP_ON_LAST_SUBPATH(call)                  \
    do {                                           \
        if (Count() == 0)                          \
            MoveTo(FOPPoint(0, 0));                \
        CorrectRefCount();                         \
        FOPSimplePolygon& last = *m_pData->GetAt(Count() - 1); \
        SyncPen(last);                             \
        last.call;                                 \
    } while (0)

void FOPSimpleCompositePolygon::LineTo(const FOPPoint& p)
{
    FOP_ON_LAST_SUBPATH(LineTo(p));
}

void FOPSimpleCompositePolygon::BezierTo(const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& end)
{
    FOP_ON_LAST_SUBPATH(BezierTo(c1, c2, end));
}

void FOPSimpleCompositePolygon::QuadTo(const FOPPoint& c, const FOPPoint& end)
{
    FOP_ON_LAST_SUBPATH(QuadTo(c, end));
}

void FOPSimpleCompositePolygon::ArcTo(double fRx, double fRy, double fStart, double fSweep)
{
    FOP_ON_LAST_SUBPATH(ArcTo(fRx, fRy, fStart, fSweep));
}

void FOPSimpleCompositePolygon::ArcTo(const FOPRect& rc, int nStart, int nSweep)
{
    FOP_ON_LAST_SUBPATH(ArcTo(rc, nStart, nSweep));
}

void FOPSimpleCompositePolygon::ArcTo(int l, int t, int r, int b, int nStart, int nSweep)
{
    ArcTo(FOPRect(l, t, r, b), nStart, nSweep);
}

void FOPSimpleCompositePolygon::ArcTo(const FOPPoint& ptCenter, const FOPPoint& ptEnd)
{
    FOP_ON_LAST_SUBPATH(ArcTo(ptCenter, ptEnd));
}

void FOPSimpleCompositePolygon::ArcTo(const FOPPoint& ptEnd, const double& fRadius)
{
    FOP_ON_LAST_SUBPATH(ArcTo(ptEnd, fRadius));
}

#undef FOP_ON_LAST_SUBPATH

void FOPSimpleCompositePolygon::CloseSubPath()
{
    if (Count() == 0)
        return;
    CorrectRefCount();
    m_pData->GetAt(Count() - 1)->Close();
}

// ---- Whole figures

void FOPSimpleCompositePolygon::AddSimple(POINT* pts, BYTE* flags, const int& count, const int& close)
{
    Insert(FOPSimplePolygon(pts, flags, count, close), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddLine(const FOPPoint& a, const FOPPoint& b)
{
    const FOPPoint pts[2] = {a, b};
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, 2, nullptr));
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddLines(const FOPPoint* pts, int n)
{
    if (!pts || n <= 0)
        return;
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, n, nullptr));
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddPolygon(const FOPPoint* pts, int n)
{
    if (!pts || n <= 0)
        return;
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, n, nullptr));
    p->Insert(FOP_POLY_APPEND, pts[0], FOP_POLY_NORMAL);
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddArc(const CRect& r, int a1, int a2)
{
    const FOPPoint c((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Insert(FOPSimplePolygon(c, -((r.right - r.left) / 2), (r.bottom - r.top) / 2, a1, a2, 0), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddArc(const FOPPoint& c, long rx, long ry, int a1, int a2)
{
    Insert(FOPSimplePolygon(c, rx, ry, a1, a2, 0), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddPie(const CRect& r, int a1, int a2)
{
    const FOPPoint c((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Insert(FOPSimplePolygon(c, -((r.right - r.left) / 2), (r.bottom - r.top) / 2, a1, a2, 1), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddPie(const FOPPoint& c, long rx, long ry, int a1, int a2)
{
    Insert(FOPSimplePolygon(c, rx, ry, a1, a2, 1), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddBezier(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2,
                                          const FOPPoint& p3)
{
    const FOPPoint pts[4] = {p0, c1, c2, p3};
    const BYTE flags[4] = {FOP_POLY_SMOOTH, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL};
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, 4, flags));
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddBeziers(const FOPPoint* pts, int n)
{
    if (!pts || n <= 0)
        return;
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, n, nullptr));
    FOPSetBezierChainFlags(p->DoGetFlagAry(), n);
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddRect(const CRect& r)
{
    const FOPPoint pts[4] = {FOPPoint(r.left, r.top), FOPPoint(r.right, r.top), FOPPoint(r.right, r.bottom),
                             FOPPoint(r.left, r.bottom)};
    std::unique_ptr<FOPSimplePolygon> p(NewPolygon(pts, 4, nullptr));
    Insert(*p, FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddRects(const FOPRect* rects, int n)
{
    if (!rects)
        return;
    for (int i = 0; i < n; ++i)
        AddRect(CRect(rects[i]));
}

void FOPSimpleCompositePolygon::AddEllipse(const FOPRect& r)
{
    Insert(FOPSimplePolygon(r, r.GetWidth() / 2, r.GetHeight() / 2), FOP_POLY_APPEND);
}

void FOPSimpleCompositePolygon::AddRoundRect(const FOPRect& r, long rx, long ry)
{
    Insert(FOPSimplePolygon(r, rx, ry), FOP_POLY_APPEND);
}

// ---- Transforms

#define FOP_ON_EVERY_SUBPATH(call)             \
    do {                                       \
        CorrectRefCount();                     \
        for (int i_ = 0; i_ < Count(); ++i_)   \
            m_pData->GetAt(i_)->call;          \
    } while (0)

void FOPSimpleCompositePolygon::Move(long dx, long dy)
{
    if (dx == 0 && dy == 0)
        return;
    FOP_ON_EVERY_SUBPATH(Move(dx, dy));
}

void FOPSimpleCompositePolygon::Translate(const FOPPoint& offset)
{
    FOP_ON_EVERY_SUBPATH(Translate(offset));
}

void FOPSimpleCompositePolygon::Rotate(const FOPPoint& centre, double sinA, double cosA)
{
    FOP_ON_EVERY_SUBPATH(Rotate(centre, sinA, cosA));
}

void FOPSimpleCompositePolygon::Rotate(const FOPPoint& centre, int angle)
{
    const int rest = angle % 3600;
    if (rest == 0)
        return;
    const double a = rest * 0.0017453292519943296;
    Rotate(centre, std::sin(a), std::cos(a));
}

void FOPSimpleCompositePolygon::RotateSmall()
{
    FOP_ON_EVERY_SUBPATH(RotateSmall());
}

void FOPSimpleCompositePolygon::Scale(double sx, double sy)
{
    FOP_ON_EVERY_SUBPATH(Scale(sx, sy));
}

void FOPSimpleCompositePolygon::SlantX(long nY, double fSin, double fCos)
{
    FOP_ON_EVERY_SUBPATH(SlantX(nY, fSin, fCos));
}

void FOPSimpleCompositePolygon::SlantY(long nX, double fSin, double fCos)
{
    FOP_ON_EVERY_SUBPATH(SlantY(nX, fSin, fCos));
}

void FOPSimpleCompositePolygon::Distort(const FOPRect& rc, const FOPSimplePolygon& quad)
{
    // quad may be one of this polygon's own members.
    const FOPSimplePolygon q(quad);
    FOP_ON_EVERY_SUBPATH(Distort(rc, q));
}

#undef FOP_ON_EVERY_SUBPATH

void FOPSimpleCompositePolygon::LimitToRect(const FOPRect& r)
{
    const FOPRect b = GetBoundRect();
    const FOPPoint offset(r.left - b.left, r.top - b.top);
    double sx = 1.0, sy = 1.0;
    if (b.right != b.left)
        sx = double(r.right - r.left) / double(b.right - b.left);
    if (b.bottom != b.top)
        sy = double(r.bottom - r.top) / double(b.bottom - b.top);
    Translate(offset);
    Scale(sx, sy);
}

// ---- Queries

FOPRect FOPSimpleCompositePolygon::GetBoundRect() const
{
    // FOPRect::Union drops rectangles without area, which would lose the
    // bounds of straight horizontal or vertical sub-paths; the corners of
    // every sub-path with points count instead.
    FOPRect r;
    bool bAny = false;
    for (int i = 0; i < Count(); ++i) {
        const FOPSimplePolygon& p = *m_pData->GetAt(i);
        if (p.GetPointCount() == 0)
            continue;
        const FOPRect b = p.GetBoundRect();
        if (!bAny) {
            r = b;
            bAny = true;
            continue;
        }
        r.left = b.left < r.left ? b.left : r.left;
        r.top = b.top < r.top ? b.top : r.top;
        r.right = b.right > r.right ? b.right : r.right;
        r.bottom = b.bottom > r.bottom ? b.bottom : r.bottom;
    }
    return r;
}

void FOPSimpleCompositePolygon::GetPoints(CArray<CPoint, CPoint>* out) const
{
    if (!out)
        return;
    out->RemoveAll();
    const bool bFlatten = IsPath() != FALSE;
    for (int i = 0; i < Count(); ++i) {
        const FOPSimplePolygon& p = *m_pData->GetAt(i);
        if (bFlatten) {
            const FOPPolygon flat = FOPCreatePolygon(p, nullptr, 0);
            for (int k = 0; k < flat.GetSize(); ++k)
                out->Add(CPoint(flat.GetPoint(k)));
        } else {
            for (int k = 0; k < p.GetPointCount(); ++k)
                out->Add(CPoint(p[k]));
        }
    }
}

void FOPSimpleCompositePolygon::GetPointsWithinRect(CArray<CPoint, CPoint>& out, const FOPRect& r) const
{
    for (int i = 0; i < Count(); ++i) {
        const FOPSimplePolygon& p = *m_pData->GetAt(i);
        for (int k = 0; k < p.GetPointCount(); ++k)
            if (::PtInRect(&r, p[k]))
                out.Add(CPoint(p[k]));
    }
}

void FOPSimpleCompositePolygon::GetMarksInRect(CFOPMarkList& marks, FOPRect& r, CFOPathShape* shape) const
{
    marks.Clear();
    for (int i = 0; i < Count(); ++i)
        m_pData->GetAt(i)->HitTestRect(r, shape, i, marks);
}

BOOL FOPSimpleCompositePolygon::HitTest(const CPoint& pt, int& polyIndex, int& pointIndex, int tolerance) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_pData->GetAt(i)->HitTest(pt, pointIndex, tolerance)) {
            polyIndex = i;
            return TRUE;
        }
    return FALSE;
}

BOOL FOPSimpleCompositePolygon::IsAllClosed() const
{
    for (int i = 0; i < Count(); ++i)
        if (!m_pData->GetAt(i)->IsClosed())
            return FALSE;
    return TRUE;
}

BOOL FOPSimpleCompositePolygon::IsAllOpened() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_pData->GetAt(i)->IsClosed())
            return FALSE;
    return TRUE;
}

BOOL FOPSimpleCompositePolygon::IsAllSame() const
{
    if (Count() < 2)
        return TRUE;
    const bool first = m_pData->GetAt(0)->IsClosed() != FALSE;
    for (int i = 1; i < Count(); ++i)
        if ((m_pData->GetAt(i)->IsClosed() != FALSE) != first)
            return FALSE;
    return TRUE;
}

BOOL FOPSimpleCompositePolygon::IsPath() const
{
    for (int i = 0; i < Count(); ++i) {
        const FOPSimplePolygon& p = *m_pData->GetAt(i);
        const int n = p.GetPointCount();
        for (int k = 1; k + 2 < n; ++k)
            if (p.IsControl(k))
                return TRUE;
    }
    return FALSE;
}

CString FOPSimpleCompositePolygon::GetPathString(int open) const
{
    CString s;
    char num[40];
    auto point = [&](const FOPPoint& p) {
        snprintf(num, sizeof num, "%d %d", int(p.x), int(p.y));
        s += num;
    };
    const int nPolys = Count();
    for (int i = 0; i < nPolys; ++i) {
        const FOPSimplePolygon& p = *m_pData->GetAt(i);
        const int n = p.GetPointCount();
        if (n < 2)
            continue;
        s += "M ";
        point(p[0]);
        char last = 0;
        for (int j = 1; j < n;) {
            s += " ";
            if (p.IsControl(j) && j + 2 < n) {
                if (last != 'C')
                    s += "C ";
                last = 'C';
                point(p[j]);
                s += " ";
                point(p[j + 1]);
                s += " ";
                point(p[j + 2]);
                j += 3;
            } else {
                if (last != 'L')
                    s += "L ";
                last = 'L';
                point(p[j]);
                j += 1;
            }
        }
        if (open == 0)
            s += " Z";
        if (i != nPolys - 1)
            s += " ";
    }
    return s;
}

// ---- Storage

void FOPSimpleCompositePolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(Count());
        for (int i = 0; i < Count(); ++i)
            m_pData->GetAt(i)->Serialize(ar);
        return;
    }

    LONG n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::generic);
    // Read into a block of its own: a damaged record leaves the polygon as
    // it was.
    std::unique_ptr<FOPSimpleCompositePolygonData> data(new FOPSimpleCompositePolygonData(int(n), 16));
    long nTotal = 0;
    bool bCut = false;
    for (LONG i = 0; i < n; ++i) {
        std::unique_ptr<FOPSimplePolygon> p(new FOPSimplePolygon(16, 16));
        p->Serialize(ar);
        if (bCut)
            continue;
        const int k = p->GetPointCount();
        nTotal += k;
        if (nTotal > FOP_COMPOSITE_MAX_POINTS) {
            const int excess = int(nTotal - FOP_COMPOSITE_MAX_POINTS);
            p->Remove(k - excess, excess);
            bCut = true;
        }
        data->m_list.Insert(p.get(), long(FOP_POLY_APPEND));
        p.release();
    }
    ReleaseData();
    m_pData = data.release();
}

void FOPSimpleCompositePolygon::Serialize2(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(Count());
        for (int i = 0; i < Count(); ++i)
            m_pData->GetAt(i)->Serialize2(ar);
        return;
    }

    LONG n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::generic);
    std::unique_ptr<FOPSimpleCompositePolygonData> data(new FOPSimpleCompositePolygonData(16, 16));
    for (LONG i = 0; i < n; ++i) {
        std::unique_ptr<FOPSimplePolygon> p(new FOPSimplePolygon(16, 16));
        p->Serialize2(ar);
        data->m_list.Insert(p.get(), long(FOP_POLY_APPEND));
        p.release();
    }
    ReleaseData();
    m_pData = data.release();
}
