// Rings and ring sets of the boolean engine: shared data, editing, the
// tolerant point and segment tests, orientation and nesting. The merge itself
// is in FOPPolygon_Boolean.cpp.
#include "geometry/FOPCompleteWatcher.h"
#include "framework/CArchive.h"
#include "geometry/FOPMath.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(FOPSmallWatcher, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FOPCompleteWatcher, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

const double kEps = FOP_BOOL_EPS;
const double kTMax = 1.0 - FOP_BOOL_EPS;

bool Near(const FOPVectorData& a, const FOPVectorData& b)
{
    return fabs(a.x - b.x) < kEps && fabs(a.y - b.y) < kEps;
}

} // namespace

// ---- FOPSmallData

FOPSmallData::FOPSmallData(int nSize, int nResize)
    : m_pPoints(nullptr), m_pOld(nullptr), m_nFlags(0), m_nSize(0), m_nResize(nResize > 0 ? nResize : 1),
      m_nCount(0), m_nRefCount(1)
{
    Resize(nSize, true);
}

FOPSmallData::FOPSmallData(const FOPSmallData& other)
    : m_pPoints(nullptr), m_pOld(nullptr), m_nFlags(other.m_nFlags & FLAG_CLOSED), m_nSize(other.m_nSize),
      m_nResize(other.m_nResize), m_nCount(other.m_nCount), m_nRefCount(1)
{
    const_cast<FOPSmallData&>(other).ClearAll();
    if (m_nSize > 0) {
        m_pPoints = new FOPVectorData[m_nSize];
        for (int i = 0; i < m_nCount; ++i)
            m_pPoints[i] = other.m_pPoints[i];
    }
}

FOPSmallData::~FOPSmallData()
{
    delete[] m_pPoints;
    delete[] m_pOld;
}

FOPSmallData& FOPSmallData::operator=(const FOPSmallData& other)
{
    m_pPoints = other.m_pPoints;
    m_pOld = other.m_pOld;
    m_nFlags = other.m_nFlags;
    m_nSize = other.m_nSize;
    m_nResize = other.m_nResize;
    m_nCount = other.m_nCount;
    m_nRefCount = other.m_nRefCount;
    return *this;
}

void FOPSmallData::ClearAll()
{
    if (m_nFlags & FLAG_PENDING) {
        delete[] m_pOld;
        m_pOld = nullptr;
        m_nFlags &= ~FLAG_PENDING;
    }
}

void FOPSmallData::Resize(int n, bool bDeleteOld)
{
    if (n < 0)
        n = 0;
    if (n == m_nSize)
        return;
    ClearAll();
    if (m_nSize > 0 && n > m_nSize)
        n = m_nSize + ((n - m_nSize - 1) / m_nResize + 1) * m_nResize;
    FOPVectorData* pNew = n > 0 ? new FOPVectorData[n] : nullptr;
    const int nKeep = m_nCount < n ? m_nCount : n;
    for (int i = 0; i < nKeep; ++i)
        pNew[i] = m_pPoints[i];
    m_nCount = nKeep;
    if (bDeleteOld) {
        delete[] m_pPoints;
    } else {
        m_pOld = m_pPoints;
        m_nFlags |= FLAG_PENDING;
    }
    m_pPoints = pNew;
    m_nSize = n;
}

void FOPSmallData::ReAllocBuffer(int pos, int n)
{
    if (n <= 0)
        return;
    if (pos > m_nCount)
        pos = m_nCount;
    if (pos < 0)
        pos = 0;
    if (m_nCount + n > m_nSize)
        Resize(m_nCount + n, true);
    for (int i = m_nCount - 1; i >= pos; --i)
        m_pPoints[i + n] = m_pPoints[i];
    for (int i = pos; i < pos + n; ++i)
        m_pPoints[i] = FOPVectorData();
    m_nCount += n;
}

void FOPSmallData::Remove(int pos, int n)
{
    if (n <= 0 || pos < 0 || pos + n > m_nCount)
        return;
    for (int i = pos; i + n < m_nCount; ++i)
        m_pPoints[i] = m_pPoints[i + n];
    for (int i = m_nCount - n; i < m_nCount; ++i)
        m_pPoints[i] = FOPVectorData();
    m_nCount -= n;
}

// ---- FOPSmallWatcher

FOPSmallWatcher::FOPSmallWatcher(int nSize, int nResize) : m_pData(new FOPSmallData(nSize, nResize))
{
}

FOPSmallWatcher::FOPSmallWatcher(const FOPSmallWatcher& other) : CObject(), m_pData(other.m_pData)
{
    ++m_pData->m_nRefCount;
}

FOPSmallWatcher::FOPSmallWatcher(const FOPSimplePolygon& p, double fScale)
{
    const int n = p.GetPointCount();
    m_pData = new FOPSmallData(n > 0 ? n : 4, 4);
    for (int i = 0; i < n; ++i)
        m_pData->m_pPoints[i] = FOPVectorData(p[i].x * fScale, -p[i].y * fScale, 0.0);
    m_pData->m_nCount = n;
    if (n >= 2 && m_pData->m_pPoints[n - 1] == m_pData->m_pPoints[0]) {
        m_pData->m_nFlags |= FOPSmallData::FLAG_CLOSED;
        m_pData->Remove(n - 1, 1);
    }
}

FOPSmallWatcher::~FOPSmallWatcher()
{
    if (--m_pData->m_nRefCount == 0)
        delete m_pData;
}

FOPSmallWatcher& FOPSmallWatcher::operator=(const FOPSmallWatcher& other)
{
    if (m_pData != other.m_pData) {
        ++other.m_pData->m_nRefCount;
        if (--m_pData->m_nRefCount == 0)
            delete m_pData;
        m_pData = other.m_pData;
    }
    return *this;
}

void FOPSmallWatcher::CorrectRef()
{
    if (m_pData->m_nRefCount > 1) {
        --m_pData->m_nRefCount;
        m_pData = new FOPSmallData(*m_pData);
    }
}

BOOL FOPSmallWatcher::IsClosed() const
{
    return (m_pData->m_nFlags & FOPSmallData::FLAG_CLOSED) != 0;
}

void FOPSmallWatcher::SetClosed(BOOL b)
{
    if (bool(IsClosed()) == bool(b))
        return;
    CorrectRef();
    if (b)
        m_pData->m_nFlags |= FOPSmallData::FLAG_CLOSED;
    else
        m_pData->m_nFlags &= ~FOPSmallData::FLAG_CLOSED;
}

void FOPSmallWatcher::AllocBuffer(int n)
{
    CorrectRef();
    m_pData->Resize(n, true);
}

int FOPSmallWatcher::GetSize() const
{
    m_pData->ClearAll();
    return m_pData->m_nSize;
}

int FOPSmallWatcher::GetPointCount() const
{
    m_pData->ClearAll();
    return m_pData->m_nCount;
}

void FOPSmallWatcher::SetPointCount(int n)
{
    if (n < 0)
        n = 0;
    CorrectRef();
    m_pData->ClearAll();
    if (n > m_pData->m_nSize)
        m_pData->Resize(n, true);
    for (int i = n; i < m_pData->m_nCount; ++i)
        m_pData->m_pPoints[i] = FOPVectorData();
    m_pData->m_nCount = n;
}

void FOPSmallWatcher::Remove(int pos, int n)
{
    CorrectRef();
    m_pData->ClearAll();
    m_pData->Remove(pos, n);
}

const FOPVectorData& FOPSmallWatcher::operator[](int i) const
{
    m_pData->ClearAll();
    return m_pData->m_pPoints[i];
}

FOPVectorData& FOPSmallWatcher::operator[](int i)
{
    CorrectRef();
    m_pData->ClearAll();
    // The previous array stays alive so that a reference taken just before
    // (a[n] = a[0]) still reads valid memory.
    if (i >= m_pData->m_nSize)
        m_pData->Resize(i + 1, false);
    if (i >= m_pData->m_nCount)
        m_pData->m_nCount = i + 1;
    return m_pData->m_pPoints[i];
}

bool FOPSmallWatcher::operator==(const FOPSmallWatcher& other) const
{
    if (m_pData == other.m_pData)
        return true;
    const int n = GetPointCount();
    if (n != other.GetPointCount())
        return false;
    for (int i = 0; i < n; ++i)
        if (m_pData->m_pPoints[i] != other.m_pData->m_pPoints[i])
            return false;
    return true;
}

double FOPSmallWatcher::GetLength() const
{
    const int n = GetPointCount();
    const FOPVectorData* p = m_pData->m_pPoints;
    double f = 0.0;
    for (int i = 1; i < n; ++i)
        f += (p[i] - p[i - 1]).GetLength();
    if (IsClosed() && n > 1)
        f += (p[0] - p[n - 1]).GetLength();
    return f;
}

int FOPSmallWatcher::GetBestEdge() const
{
    const int n = GetPointCount();
    if (n < 2)
        return 0;
    const FOPVectorData* p = m_pData->m_pPoints;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        const FOPVectorData& a = p[i];
        const FOPVectorData& b = p[best];
        if (a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z))))
            best = i;
    }
    return best;
}

FOPVectorData FOPSmallWatcher::GetNormal() const
{
    const FOPVectorData down(0.0, 0.0, -1.0);
    const int n = GetPointCount();
    if (n <= 2)
        return down;
    const FOPVectorData* p = m_pData->m_pPoints;
    const int b = GetBestEdge();
    const FOPVectorData& B = p[b];
    int ip = b;
    do
        ip = ip == 0 ? n - 1 : ip - 1;
    while (ip != b && p[ip] == B);
    int in = b;
    do
        in = in == n - 1 ? 0 : in + 1;
    while (in != b && p[in] == B);
    const FOPVectorData& P = p[ip];
    const FOPVectorData& N = p[in];
    if (P == B || N == B || P == N)
        return down;
    FOPVectorData c = (P - B) | (N - B);
    const double len = c.GetLength();
    if (len < kEps)
        return down;
    if (len != 1.0)
        c /= len;
    return c;
}

BOOL FOPSmallWatcher::IsCorrect(const FOPVectorData& n) const
{
    return GetNormal().ScaleValue(n) >= 0.0;
}

BOOL FOPSmallWatcher::IsCorrect() const
{
    return IsCorrect(FOPVectorData(0.0, 0.0, 1.0));
}

void FOPSmallWatcher::DoFlip()
{
    const int n = GetPointCount();
    if (n < 2)
        return;
    CorrectRef();
    FOPVectorData* p = m_pData->m_pPoints;
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        FOPVectorData t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
}

void FOPSmallWatcher::RemoveSame()
{
    CorrectRef();
    m_pData->ClearAll();
    FOPSmallData& d = *m_pData;
    if (d.m_nCount > 1 && d.m_pPoints[d.m_nCount - 1] == d.m_pPoints[0]) {
        while (d.m_nCount >= 4 && d.m_pPoints[d.m_nCount - 1] == d.m_pPoints[0])
            d.Remove(d.m_nCount - 1, 1);
        d.m_nFlags |= FOPSmallData::FLAG_CLOSED;
    }
    for (int i = d.m_nCount - 1; i > 0 && d.m_nCount >= 4; --i)
        if (d.m_pPoints[i] == d.m_pPoints[i - 1])
            d.Remove(i, 1);
}

BOOL FOPSmallWatcher::IsInside(const FOPVectorData& pt, int bWithBorder) const
{
    const int n = GetPointCount();
    if (n == 0)
        return FALSE;
    const FOPVectorData* p = m_pData->m_pPoints;
    bool bIn = false;
    for (int i = 0, prev = n - 1; i < n; prev = i++) {
        if (bWithBorder && Near(p[i], pt))
            return TRUE;
        const FOPVectorData& a = p[prev];
        const FOPVectorData& b = p[i];
        if ((a.y - pt.y > -kEps) == (b.y - pt.y > -kEps))
            continue;
        const bool fa = a.x - pt.x > -kEps;
        const bool fb = b.x - pt.x > -kEps;
        if (fa == fb) {
            if (fa)
                bIn = !bIn;
        } else {
            const double x = b.x - (b.y - pt.y) * (a.x - b.x) / (a.y - b.y);
            if (bWithBorder ? x > pt.x : x - pt.x > -kEps)
                bIn = !bIn;
        }
    }
    return bIn ? TRUE : FALSE;
}

BOOL FOPSmallWatcher::IsInside(const FOPSmallWatcher& other, int bWithBorder) const
{
    const int n = other.GetPointCount();
    for (int i = 0; i < n; ++i)
        if (!IsInside(other[i], bWithBorder))
            return FALSE;
    return TRUE;
}

FOPPolygon FOPSmallWatcher::GetPolygon() const
{
    const int n = GetPointCount();
    const bool bClose = IsClosed() && n > 0;
    FOPPolygon poly(bClose ? n + 1 : n);
    const FOPVectorData* p = m_pData->m_pPoints;
    for (int i = 0; i < n; ++i)
        poly[i] = FOPPoint(FOPTruncToLong(p[i].x), FOPTruncToLong(-p[i].y));
    if (bClose)
        poly[n] = poly[0];
    return poly;
}

FOPSimplePolygon FOPSmallWatcher::GetSimplePolygon() const
{
    return FOPSimplePolygon(GetPolygon());
}

BOOL FOPSmallWatcher::FindPointInLine(const FOPVectorData& pt, const FOPVectorData& start, const FOPVectorData& dir,
                                      double* pT)
{
    const bool bNoX = fabs(dir.x) < kEps;
    const bool bNoY = fabs(dir.y) < kEps;
    double t;
    if (bNoX && bNoY)
        return FALSE;
    if (bNoX) {
        if (fabs(pt.x - start.x) >= kEps)
            return FALSE;
        t = (pt.y - start.y) / dir.y;
    } else if (bNoY) {
        if (fabs(pt.y - start.y) >= kEps)
            return FALSE;
        t = (pt.x - start.x) / dir.x;
    } else {
        const double tx = (pt.x - start.x) / dir.x;
        const double ty = (pt.y - start.y) / dir.y;
        if (fabs(tx - ty) >= kEps)
            return FALSE;
        t = (tx + ty) / 2.0;
    }
    if (t < kEps || t > kTMax)
        return FALSE;
    if (pT)
        *pT = t;
    return TRUE;
}

int FOPSmallWatcher::DoSearchCut(const FOPVectorData& p1, const FOPVectorData& d1, const FOPVectorData& p2,
                                 const FOPVectorData& d2, int nFlags, double* pT1, double* pT2)
{
    double t = 0.0, s = 0.0;
    int nCode = 0;
    if ((nFlags & 31) == 0) {
        if (pT1)
            *pT1 = 0.0;
        if (pT2)
            *pT2 = 0.0;
        return 0;
    }
    const FOPVectorData e1 = p1 + d1;
    const FOPVectorData e2 = p2 + d2;
    if ((nFlags & (2 | 8)) && (nFlags & (4 | 16))) {
        if ((nFlags & 2) && (nFlags & 4) && Near(p1, p2)) {
            nCode = 6;
        } else if ((nFlags & 8) && (nFlags & 16) && Near(e1, e2)) {
            nCode = 24, t = 1.0, s = 1.0;
        } else if ((nFlags & 2) && (nFlags & 16) && Near(p1, e2)) {
            nCode = 18, s = 1.0;
        } else if ((nFlags & 4) && (nFlags & 8) && Near(e1, p2)) {
            nCode = 12, t = 1.0;
        }
    }
    if (nCode == 0 && (nFlags & 1)) {
        if ((nFlags & 2) && FindPointInLine(p1, p2, d2, &s)) {
            nCode = 3, t = 0.0;
        } else if ((nFlags & 4) && FindPointInLine(p2, p1, d1, &t)) {
            nCode = 5, s = 0.0;
        } else if ((nFlags & 8) && FindPointInLine(e1, p2, d2, &s)) {
            nCode = 9, t = 1.0;
        } else if ((nFlags & 16) && FindPointInLine(e2, p1, d1, &t)) {
            nCode = 17, s = 1.0;
        } else {
            s = 0.0, t = 0.0;
            const double den = d1.x * d2.y - d2.x * d1.y;
            if (fabs(den) > kEps) {
                const double tt = ((p1.y - p2.y) * d2.x + (p2.x - p1.x) * d2.y) / den;
                if (tt >= kEps && tt <= kTMax && !(fabs(d2.x) < kEps && fabs(d2.y) < kEps)) {
                    const double ss = fabs(d2.x) > fabs(d2.y) ? (tt * d1.x + p1.x - p2.x) / d2.x
                                                              : (tt * d1.y + p1.y - p2.y) / d2.y;
                    if (ss >= kEps && ss <= kTMax)
                        nCode = 1, t = tt, s = ss;
                }
            }
        }
    }
    if (nCode == 0)
        t = s = 0.0;
    if (pT1)
        *pT1 = t;
    if (pT2)
        *pT2 = s;
    return nCode;
}

int FOPSmallWatcher::DoSearchCut(int i, int j, int nFlags, double* pT1, double* pT2) const
{
    return DoSearchCut(i, *this, j, nFlags, pT1, pT2);
}

int FOPSmallWatcher::DoSearchCut(int i, const FOPSmallWatcher& other, int j, int nFlags, double* pT1,
                                 double* pT2) const
{
    const int n = GetPointCount();
    const int m = other.GetPointCount();
    if (i < 0 || i >= n || j < 0 || j >= m || (&other == this && i == j)) {
        if (pT1)
            *pT1 = 0.0;
        if (pT2)
            *pT2 = 0.0;
        return 0;
    }
    const FOPVectorData& a = (*this)[i];
    const FOPVectorData& b = (*this)[i + 1 < n ? i + 1 : 0];
    const FOPVectorData& c = other[j];
    const FOPVectorData& d = other[j + 1 < m ? j + 1 : 0];
    return DoSearchCut(a, b - a, c, d - c, nFlags, pT1, pT2);
}

// ---- FOPCompleteData

FOPCompleteData::FOPCompleteData(int nInit, int nResize) : m_aRings(1024, nInit, nResize), m_nRefCount(1)
{
}

FOPCompleteData::FOPCompleteData(const FOPCompleteData& other) : m_aRings(1024, 4, 4), m_nRefCount(1)
{
    const long n = other.m_aRings.Count();
    for (long i = 0; i < n; ++i)
        m_aRings.Insert(new FOPSmallWatcher(*static_cast<FOPSmallWatcher*>(other.m_aRings.GetAt(i))),
                        FOP_CONTAINER_APPEND);
}

FOPCompleteData::~FOPCompleteData()
{
    const long n = m_aRings.Count();
    for (long i = 0; i < n; ++i)
        delete static_cast<FOPSmallWatcher*>(m_aRings.GetAt(i));
}

// ---- FOPCompleteWatcher

FOPCompleteWatcher::FOPCompleteWatcher(int nInit, int nResize) : m_pData(new FOPCompleteData(nInit, nResize))
{
}

FOPCompleteWatcher::FOPCompleteWatcher(const FOPCompleteWatcher& other) : CObject(), m_pData(other.m_pData)
{
    ++m_pData->m_nRefCount;
}

FOPCompleteWatcher::FOPCompleteWatcher(const FOPSmallWatcher& ring) : m_pData(new FOPCompleteData(4, 4))
{
    m_pData->m_aRings.Insert(new FOPSmallWatcher(ring), FOP_CONTAINER_APPEND);
}

FOPCompleteWatcher::FOPCompleteWatcher(const FOPSimplePolygon& p, double fScale)
    : m_pData(new FOPCompleteData(4, 4))
{
    m_pData->m_aRings.Insert(new FOPSmallWatcher(p, fScale), FOP_CONTAINER_APPEND);
}

FOPCompleteWatcher::~FOPCompleteWatcher()
{
    if (--m_pData->m_nRefCount == 0)
        delete m_pData;
}

FOPCompleteWatcher& FOPCompleteWatcher::operator=(const FOPCompleteWatcher& other)
{
    if (m_pData != other.m_pData) {
        ++other.m_pData->m_nRefCount;
        if (--m_pData->m_nRefCount == 0)
            delete m_pData;
        m_pData = other.m_pData;
    }
    return *this;
}

void FOPCompleteWatcher::CorrectRef()
{
    if (m_pData->m_nRefCount > 1) {
        --m_pData->m_nRefCount;
        m_pData = new FOPCompleteData(*m_pData);
    }
}

int FOPCompleteWatcher::Count() const
{
    return int(m_pData->m_aRings.Count());
}

FOPSmallWatcher* FOPCompleteWatcher::DoGetRing(int i) const
{
    if (i >= Count()) {
        // Even the const form appends, and copies sharing the data see it.
        FOPSmallWatcher* p = new FOPSmallWatcher(4, 4);
        m_pData->m_aRings.Insert(p, FOP_CONTAINER_APPEND);
        return p;
    }
    return static_cast<FOPSmallWatcher*>(m_pData->m_aRings.GetAt(i));
}

const FOPSmallWatcher& FOPCompleteWatcher::GetObjectA(int i) const
{
    return *DoGetRing(i);
}

FOPSmallWatcher& FOPCompleteWatcher::operator[](int i)
{
    CorrectRef();
    return *DoGetRing(i);
}

void FOPCompleteWatcher::Insert(const FOPCompleteWatcher& src, int pos)
{
    // Taking a copy first keeps src alive and unchanged when it is this set.
    FOPCompleteWatcher keep(src);
    CorrectRef();
    const int n = keep.Count();
    for (int i = 0; i < n; ++i) {
        FOPSmallWatcher* p = new FOPSmallWatcher(keep.GetObjectA(i));
        m_pData->m_aRings.Insert(p, long(pos));
        if (pos != 0xFFFF)
            ++pos;
    }
}

FOPSmallWatcher* FOPCompleteWatcher::Remove(int i)
{
    CorrectRef();
    return static_cast<FOPSmallWatcher*>(m_pData->m_aRings.Remove(long(i)));
}

FOPSmallWatcher* FOPCompleteWatcher::Replace(const FOPSmallWatcher& r, int i)
{
    CorrectRef();
    if (i < 0 || i >= Count())
        return nullptr;
    return static_cast<FOPSmallWatcher*>(m_pData->m_aRings.Replace(new FOPSmallWatcher(r), long(i)));
}

void FOPCompleteWatcher::Clear()
{
    if (m_pData->m_nRefCount > 1) {
        --m_pData->m_nRefCount;
        m_pData = new FOPCompleteData(4, 4);
        return;
    }
    const long n = m_pData->m_aRings.Count();
    for (long i = 0; i < n; ++i)
        delete static_cast<FOPSmallWatcher*>(m_pData->m_aRings.GetAt(i));
    m_pData->m_aRings.Clear();
}

bool FOPCompleteWatcher::operator==(const FOPCompleteWatcher& other) const
{
    if (m_pData == other.m_pData)
        return true;
    const int n = Count();
    if (n != other.Count())
        return false;
    for (int i = 0; i < n; ++i)
        if (GetObjectA(i) != other.GetObjectA(i))
            return false;
    return true;
}

void FOPCompleteWatcher::RemoveSame()
{
    CorrectRef();
    const int n = Count();
    for (int i = 0; i < n; ++i)
        DoGetRing(i)->RemoveSame();
}

void FOPCompleteWatcher::DoFlips()
{
    CorrectRef();
    const int n = Count();
    for (int i = 0; i < n; ++i)
        DoGetRing(i)->DoFlip();
}

void FOPCompleteWatcher::SetVectorData(const FOPVectorData& n)
{
    CorrectRef();
    const int nRings = Count();
    int nFirstTop = -1;
    for (int i = 0; i < nRings; ++i) {
        FOPSmallWatcher& r = *DoGetRing(i);
        int k = 0;
        if (r.GetPointCount() > 0)
            for (int j = 0; j < nRings; ++j)
                if (j != i && DoGetRing(j)->IsInside(r[0], FALSE))
                    ++k;
        const bool bCorrect = r.IsCorrect(n) != FALSE;
        if (bCorrect == ((k & 1) != 0))
            r.DoFlip();
        if (k == 0 && nFirstTop < 0)
            nFirstTop = i;
    }
    if (nFirstTop > 0) {
        void* p = m_pData->m_aRings.Remove(long(nFirstTop));
        m_pData->m_aRings.Insert(p, 0L);
    }
}

int FOPCompleteWatcher::RemoveContainedPolygons(int bAnyOrientation, int bWithBorder)
{
    CorrectRef();
    int nRemoved = 0;
    for (int i = 0; i < Count(); ++i) {
        for (int j = i + 1; j < Count();) {
            FOPSmallWatcher* a = DoGetRing(i);
            FOPSmallWatcher* b = DoGetRing(j);
            if (b->IsInside(*a, bWithBorder) && (bAnyOrientation || a->IsCorrect())) {
                delete static_cast<FOPSmallWatcher*>(m_pData->m_aRings.Remove(long(i)));
                ++nRemoved;
                j = i + 1; // the scan resumes at the same index
                continue;
            }
            if (a->IsInside(*b, bWithBorder) && (bAnyOrientation || b->IsCorrect())) {
                delete static_cast<FOPSmallWatcher*>(m_pData->m_aRings.Remove(long(j)));
                ++nRemoved;
                continue;
            }
            ++j;
        }
    }
    return nRemoved;
}

FOPPolyPolygon FOPCompleteWatcher::GetPolyPolygon() const
{
    FOPPolyPolygon pp(16, 16);
    const int n = Count();
    for (int i = 0; i < n; ++i)
        pp.Insert(GetObjectA(i).GetPolygon());
    return pp;
}
