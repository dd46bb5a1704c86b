#include "geometry/FOPSimplePolygon.h"

#include "framework/CArchive.h"
#include "framework/CArray.h"
#include "framework/CException.h"
#include "geometry/FOPPolygon.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

IMPLEMENT_SERIAL(FOPSimplePolygonData, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FOPSimplePolygon, CObject, VERSIONABLE_SCHEMA | 1)

namespace
{

[[noreturn]] void ThrowBadRecord()
{
    AfxThrowArchiveException(CArchiveException::generic);
}

void ReadExact(CArchive& ar, void* buf, UINT n)
{
    if (n && ar.Read(buf, n) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void SkipBytes(CArchive& ar, unsigned long long n)
{
    BYTE buf[1024];
    while (n) {
        UINT k = n < sizeof buf ? UINT(n) : UINT(sizeof buf);
        ReadExact(ar, buf, k);
        n -= k;
    }
}

// Where an insertion at i lands: 65535 and anything past the end append.
int InsertPos(int i, int nCount)
{
    if (i >= FOP_POLY_APPEND || i > nCount)
        return nCount;
    return i < 0 ? 0 : i;
}

// Capacity that Resize(n) gives a block of capacity cap and step step.
int GrownCapacity(int cap, int step, int n)
{
    if (cap != 0 && cap < n)
        return ((n - cap - 1) / step + 1) * step + cap;
    return n;
}

} // namespace

// ---- FOPSimplePolygonData

FOPSimplePolygonData::FOPSimplePolygonData(int nSize, int nResize)
    : m_pPoints(nullptr), m_pFlags(nullptr), m_pRetiredPoints(nullptr), m_bRetiredPending(0), m_nSize(0),
      // A step below 1 would divide by zero in Resize.
      m_nResize(nResize > 0 ? nResize : 1), m_nPoints(0), m_nRefCount(1)
{
    Resize(nSize, TRUE);
}

FOPSimplePolygonData::FOPSimplePolygonData(const FOPSimplePolygonData& other)
    : CObject(), m_pPoints(nullptr), m_pFlags(nullptr), m_pRetiredPoints(nullptr), m_bRetiredPending(0),
      m_nSize(0), m_nResize(other.m_nResize), m_nPoints(other.m_nPoints), m_nRefCount(1)
{
    const_cast<FOPSimplePolygonData&>(other).CheckPointDelete();
    if (other.m_nSize > 0) {
        std::unique_ptr<FOPPoint[]> pts(new FOPPoint[other.m_nSize]);
        m_pFlags = new BYTE[other.m_nSize];
        m_pPoints = pts.release();
        memcpy(m_pPoints, other.m_pPoints, sizeof(FOPPoint) * other.m_nSize);
        memcpy(m_pFlags, other.m_pFlags, other.m_nSize);
        m_nSize = other.m_nSize;
    }
}

FOPSimplePolygonData::~FOPSimplePolygonData()
{
    delete[] m_pPoints;
    delete[] m_pFlags;
    delete[] m_pRetiredPoints;
}

void FOPSimplePolygonData::Serialize(CArchive&) {}

void FOPSimplePolygonData::CheckPointDelete()
{
    if (m_bRetiredPending) {
        delete[] m_pRetiredPoints;
        m_pRetiredPoints = nullptr;
        m_bRetiredPending = 0;
    }
}

void FOPSimplePolygonData::Resize(int nNewSize, int bDeletePoints)
{
    if (nNewSize < 0)
        nNewSize = 0;
    if (nNewSize == m_nSize)
        return;
    CheckPointDelete();
    const int nOld = m_nSize;
    const int nNew = GrownCapacity(nOld, m_nResize, nNewSize);

    FOPPoint* pNewPts = nullptr;
    BYTE* pNewFlags = nullptr;
    if (nNew > 0) {
        std::unique_ptr<FOPPoint[]> pts(new FOPPoint[nNew]);
        pNewFlags = new BYTE[nNew]();
        pNewPts = pts.release();
        const int nKeep = nOld < nNew ? nOld : nNew;
        if (nKeep > 0) {
            memcpy(pNewPts, m_pPoints, sizeof(FOPPoint) * nKeep);
            memcpy(pNewFlags, m_pFlags, nKeep);
        }
    }
    if (m_nPoints > nNew)
        m_nPoints = nNew;

    delete[] m_pFlags;
    if (bDeletePoints) {
        delete[] m_pPoints;
    } else if (m_pPoints) {
        m_pRetiredPoints = m_pPoints;
        m_bRetiredPending = 1;
    }
    m_pPoints = pNewPts;
    m_pFlags = pNewFlags;
    m_nSize = nNew;
}

void FOPSimplePolygonData::ResizeSpace(int nIndex, int nCount)
{
    CheckPointDelete();
    if (nCount <= 0)
        return;
    if (m_nPoints + nCount > m_nSize)
        Resize(m_nPoints + nCount, TRUE);
    const int pos = nIndex < m_nPoints ? (nIndex < 0 ? 0 : nIndex) : m_nPoints;
    const int nTail = m_nPoints - pos;
    if (nTail > 0) {
        memmove(m_pPoints + pos + nCount, m_pPoints + pos, sizeof(FOPPoint) * nTail);
        memmove(m_pFlags + pos + nCount, m_pFlags + pos, nTail);
    }
    memset(static_cast<void*>(m_pPoints + pos), 0, sizeof(FOPPoint) * nCount);
    memset(m_pFlags + pos, 0, nCount);
    m_nPoints += nCount;
}

void FOPSimplePolygonData::Remove(int nIndex, int nCount)
{
    CheckPointDelete();
    if (nIndex < 0 || nCount <= 0 || nIndex + nCount > m_nPoints)
        return;
    const int nTail = m_nPoints - nIndex - nCount;
    memmove(m_pPoints + nIndex, m_pPoints + nIndex + nCount, sizeof(FOPPoint) * nTail);
    memmove(m_pFlags + nIndex, m_pFlags + nIndex + nCount, nTail);
    memset(static_cast<void*>(m_pPoints + m_nPoints - nCount), 0, sizeof(FOPPoint) * nCount);
    memset(m_pFlags + m_nPoints - nCount, 0, nCount);
    m_nPoints -= nCount;
}

bool FOPSimplePolygonData::operator==(const FOPSimplePolygonData& other) const
{
    if (m_nPoints != other.m_nPoints)
        return false;
    if (m_nPoints == 0)
        return true;
    return memcmp(m_pPoints, other.m_pPoints, sizeof(FOPPoint) * m_nPoints) == 0 &&
           memcmp(m_pFlags, other.m_pFlags, m_nPoints) == 0;
}

// ---- FOPSimplePolygon: storage

FOPSimplePolygon::FOPSimplePolygon(int nSize, int nResize) : m_pData(new FOPSimplePolygonData(nSize, nResize)) {}

FOPSimplePolygon::FOPSimplePolygon(const FOPPoint& pt) : m_pData(new FOPSimplePolygonData(16, 16))
{
    MoveFirstTo(pt);
}

FOPSimplePolygon::FOPSimplePolygon(const FOPSimplePolygon& other) : CObject(), m_pData(other.m_pData)
{
    ++m_pData->m_nRefCount;
}

FOPSimplePolygon::FOPSimplePolygon(const FOPPolygon& poly)
{
    const int n = poly.GetSize();
    m_pData = new FOPSimplePolygonData(n, 16);
    for (int i = 0; i < n; ++i) {
        m_pData->m_pPoints[i] = poly.GetPoint(i);
        m_pData->m_pFlags[i] = BYTE(poly.GetPolyFlags(i));
    }
    m_pData->m_nPoints = n;
}

FOPSimplePolygon::FOPSimplePolygon(const CArray<CPoint, CPoint>& pts, const int& bClose)
{
    const int n = int(pts.GetSize());
    m_pData = new FOPSimplePolygonData(bClose ? n + 1 : n, 16);
    for (int i = 0; i < n; ++i)
        m_pData->m_pPoints[i] = pts[i];
    m_pData->m_nPoints = n;
    if (bClose && n > 0 && pts[0] != pts[n - 1])
        m_pData->m_pPoints[m_pData->m_nPoints++] = pts[0];
}

FOPSimplePolygon::FOPSimplePolygon(POINT* pts, unsigned char* flags, const int& n, const int& bClose)
{
    const int nPts = pts && n > 0 ? n : 0;
    m_pData = new FOPSimplePolygonData(nPts + 1, 16);
    if (nPts) {
        memcpy(static_cast<void*>(m_pData->m_pPoints), pts, sizeof(POINT) * nPts);
        if (flags)
            memcpy(m_pData->m_pFlags, flags, nPts);
    }
    m_pData->m_nPoints = nPts;
    if (bClose && nPts && m_pData->m_pPoints[0] != m_pData->m_pPoints[nPts - 1])
        m_pData->m_pPoints[m_pData->m_nPoints++] = m_pData->m_pPoints[0];
}

FOPSimplePolygon::FOPSimplePolygon(POINT* pts, const int& n, const int& bBezier, const int& bClose)
{
    const int nPts = pts && n > 0 ? n : 0;
    m_pData = new FOPSimplePolygonData(nPts + 1, 16);
    if (nPts)
        memcpy(static_cast<void*>(m_pData->m_pPoints), pts, sizeof(POINT) * nPts);
    m_pData->m_nPoints = nPts;
    if (!nPts)
        return;
    FOPPoint* p = m_pData->m_pPoints;
    const bool bDiffers = p[0] != p[nPts - 1];
    if (bBezier) {
        BYTE* f = m_pData->m_pFlags;
        for (int g = 0; g < (nPts - 1) / 3; ++g) {
            f[3 * g] = FOP_POLY_SYMMETRIC;
            f[3 * g + 1] = FOP_POLY_CONTROL;
            f[3 * g + 2] = FOP_POLY_CONTROL;
        }
        if (bClose) {
            if (bDiffers)
                p[m_pData->m_nPoints++] = p[0];
        } else {
            f[0] = FOP_POLY_NORMAL;
        }
    } else if (bDiffers) {
        p[m_pData->m_nPoints++] = p[0];
    }
}

FOPSimplePolygon::~FOPSimplePolygon()
{
    ReleaseData();
}

void FOPSimplePolygon::ReleaseData()
{
    if (!m_pData)
        return;
    if (m_pData->m_nRefCount >= 2)
        --m_pData->m_nRefCount;
    else
        delete m_pData;
    m_pData = nullptr;
}

void FOPSimplePolygon::CorrectRefCount()
{
    if (m_pData->m_nRefCount > 1) {
        FOPSimplePolygonData* pCopy = new FOPSimplePolygonData(*m_pData);
        --m_pData->m_nRefCount;
        m_pData = pCopy;
    }
}

FOPSimplePolygon& FOPSimplePolygon::operator=(const FOPSimplePolygon& other)
{
    m_pData->CheckPointDelete();
    FOPSimplePolygonData* pNew = other.m_pData;
    ++pNew->m_nRefCount;
    ReleaseData();
    m_pData = pNew;
    return *this;
}

void FOPSimplePolygon::Clear()
{
    FOPSimplePolygonData* pNew = new FOPSimplePolygonData(16, 16);
    ReleaseData();
    m_pData = pNew;
}

void FOPSimplePolygon::SetSize(int n)
{
    CorrectRefCount();
    m_pData->Resize(n, TRUE);
}

void FOPSimplePolygon::SetPointCount(int n)
{
    if (n < 0)
        n = 0;
    CorrectRefCount();
    m_pData->CheckPointDelete();
    if (m_pData->m_nSize < n)
        m_pData->Resize(n, TRUE);
    if (n < m_pData->m_nPoints) {
        const int nCut = m_pData->m_nPoints - n;
        memset(static_cast<void*>(m_pData->m_pPoints + n), 0, sizeof(FOPPoint) * nCut);
        memset(m_pData->m_pFlags + n, 0, nCut);
    }
    m_pData->m_nPoints = n;
}

FOPPoint& FOPSimplePolygon::operator[](int i)
{
    CorrectRefCount();
    m_pData->CheckPointDelete();
    if (i >= m_pData->m_nSize)
        m_pData->Resize(i + 1, FALSE);
    if (i >= m_pData->m_nPoints)
        m_pData->m_nPoints = i + 1;
    return m_pData->m_pPoints[i];
}

void FOPSimplePolygon::SetPolyFlags(int i, FOPSimplePolyFlags f)
{
    CorrectRefCount();
    m_pData->m_pFlags[i] = BYTE(f);
}

BOOL FOPSimplePolygon::CheckStyle() const
{
    const BYTE* f = m_pData->m_pFlags;
    for (int i = 0; i < m_pData->m_nPoints; ++i)
        if (f[i] == FOP_POLY_SMOOTH || f[i] == FOP_POLY_CONTROL || f[i] == FOP_POLY_SYMMETRIC)
            return TRUE;
    return FALSE;
}

BOOL FOPSimplePolygon::IsClosed() const
{
    const int n = m_pData->m_nPoints;
    return n > 0 && m_pData->m_pPoints[0] == m_pData->m_pPoints[n - 1];
}

double FOPSimplePolygon::CalcDistance(int i, int j) const
{
    const FOPPoint& a = m_pData->m_pPoints[i];
    const FOPPoint& b = m_pData->m_pPoints[j];
    const double dx = long(b.x - a.x);
    const double dy = long(b.y - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

bool FOPSimplePolygon::operator==(const FOPSimplePolygon& other) const
{
    return m_pData == other.m_pData || *m_pData == *other.m_pData;
}

// ---- FOPSimplePolygon: building and editing

void FOPSimplePolygon::MoveFirstTo(const FOPPoint& p)
{
    Insert(FOP_POLY_APPEND, p, FOP_POLY_NORMAL);
    m_ptCurrent = p;
}

void FOPSimplePolygon::LineTo(const FOPPoint& p)
{
    if (p == m_ptCurrent)
        return;
    Insert(FOP_POLY_APPEND, p, FOP_POLY_NORMAL);
    m_ptCurrent = p;
}

void FOPSimplePolygon::BezierTo(const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& e)
{
    if (m_ptCurrent == c1 && c1 == c2 && c2 == e)
        return;
    CorrectRefCount();
    // A cubic needs a start point; on an empty polygon the pen position is it.
    if (m_pData->m_nPoints == 0)
        m_pData->ResizeSpace(0, 1);
    const int nLast = m_pData->m_nPoints - 1;
    m_pData->ResizeSpace(m_pData->m_nPoints, 3);
    FOPPoint* p = m_pData->m_pPoints;
    BYTE* f = m_pData->m_pFlags;
    p[nLast] = m_ptCurrent;
    f[nLast] = FOP_POLY_SMOOTH;
    p[nLast + 1] = c1;
    f[nLast + 1] = FOP_POLY_CONTROL;
    p[nLast + 2] = c2;
    f[nLast + 2] = FOP_POLY_CONTROL;
    p[nLast + 3] = e;
    f[nLast + 3] = FOP_POLY_NORMAL;
    m_ptCurrent = e;
}

void FOPSimplePolygon::QuadTo(const FOPPoint& c, const FOPPoint& e)
{
    if (m_ptCurrent == c && c == e)
        return;
    const FOPPoint& p = m_ptCurrent;
    const FOPPoint c1((p.x + 2 * c.x) / 3, (p.y + 2 * c.y) / 3);
    const FOPPoint c2((e.x + 2 * c.x) / 3, (e.y + 2 * c.y) / 3);
    BezierTo(c1, c2, e);
}

void FOPSimplePolygon::Close()
{
    // Nothing to repeat on an empty polygon.
    if (m_pData->m_nPoints == 0)
        return;
    Insert(FOP_POLY_APPEND, m_pData->m_pPoints[0], FOP_POLY_NORMAL);
}

void FOPSimplePolygon::Close(const int& n)
{
    m_pData->m_pPoints[n] = m_pData->m_pPoints[0];
    m_pData->m_nPoints = n + 1;
}

void FOPSimplePolygon::Insert(int i, const FOPPoint& p, FOPSimplePolyFlags f)
{
    // p may refer to one of our own points, which growing would free.
    const FOPPoint pt = p;
    CorrectRefCount();
    const int pos = InsertPos(i, m_pData->m_nPoints);
    m_pData->ResizeSpace(pos, 1);
    m_pData->m_pPoints[pos] = pt;
    m_pData->m_pFlags[pos] = BYTE(f);
}

void FOPSimplePolygon::Insert(int i, const FOPSimplePolygon& other)
{
    // Holding a reference keeps the source alive when it is this polygon.
    const FOPSimplePolygon src(other);
    const int m = src.GetPointCount();
    if (m == 0)
        return;
    CorrectRefCount();
    const int pos = InsertPos(i, m_pData->m_nPoints);
    m_pData->ResizeSpace(pos, m);
    memcpy(m_pData->m_pPoints + pos, src.m_pData->m_pPoints, sizeof(FOPPoint) * m);
    memcpy(m_pData->m_pFlags + pos, src.m_pData->m_pFlags, m);
}

void FOPSimplePolygon::Insert(int i, const FOPPolygon& other)
{
    const FOPPolygon src(other);
    const int m = src.GetSize();
    if (m == 0)
        return;
    CorrectRefCount();
    const int pos = InsertPos(i, m_pData->m_nPoints);
    m_pData->ResizeSpace(pos, m);
    for (int k = 0; k < m; ++k)
        m_pData->m_pPoints[pos + k] = src.GetPoint(k);
}

void FOPSimplePolygon::Remove(int i, int n)
{
    CorrectRefCount();
    m_pData->Remove(i, n);
}

void FOPSimplePolygon::RemoveTrailingControls()
{
    while (m_pData->m_nPoints > 0 && m_pData->m_pFlags[m_pData->m_nPoints - 1] == FOP_POLY_CONTROL)
        m_pData->Remove(m_pData->m_nPoints - 1, 1);
}

void FOPSimplePolygon::SetPointAndFlag(POINT* pts, unsigned char* flags, const int& n)
{
    int m = pts && n > 0 ? n : 0;
    if (m > FOP_SIMPLEPOLY_MAX)
        m = FOP_SIMPLEPOLY_MAX;
    // Input taken from this polygon's own arrays: a second reference keeps
    // them alive while a new block is filled.
    const std::less<const void*> before;
    const bool bOwn = m_pData->m_nSize > 0 && !before(pts, m_pData->m_pPoints) &&
                      before(pts, m_pData->m_pPoints + m_pData->m_nSize);
    const FOPSimplePolygon hold = bOwn ? *this : FOPSimplePolygon(0, 16);
    if (m_pData->m_nRefCount > 1) {
        FOPSimplePolygonData* pNew = new FOPSimplePolygonData(m, 16);
        ReleaseData();
        m_pData = pNew;
    } else {
        m_pData->Resize(m, TRUE);
    }
    m_pData->CheckPointDelete();
    if (m > 0) {
        memcpy(static_cast<void*>(m_pData->m_pPoints), pts, sizeof(POINT) * m);
        if (flags)
            memcpy(m_pData->m_pFlags, flags, m);
        else
            memset(m_pData->m_pFlags, 0, m);
    }
    // Whatever lies beyond the new count stays zero.
    if (m_pData->m_nPoints > m) {
        const int nCut = m_pData->m_nPoints - m;
        memset(static_cast<void*>(m_pData->m_pPoints + m), 0, sizeof(FOPPoint) * nCut);
        memset(m_pData->m_pFlags + m, 0, nCut);
    }
    m_pData->m_nPoints = m;
    RemoveTrailingControls();
}

void FOPSimplePolygon::CalcSmoothJoin(int nCenter, int nDrag, int nPnt)
{
    CorrectRefCount();
    int nRef, nAdj;
    if (IsControl(nPnt)) {
        nRef = nDrag;
        nAdj = nPnt;
    } else {
        nRef = nPnt;
        nAdj = nDrag;
    }
    FOPPoint* p = m_pData->m_pPoints;
    const FOPPoint c = p[nCenter];
    long dx = p[nRef].x - c.x;
    long dy = p[nRef].y - c.y;
    const double r = CalcDistance(nCenter, nRef);
    if (r == 0.0)
        return;
    if (!(GetPolyFlags(nCenter) == FOP_POLY_SYMMETRIC && IsControl(nRef))) {
        const double f = CalcDistance(nCenter, nAdj) / r;
        dx = long(dx * f);
        dy = long(dy * f);
    }
    p[nAdj] = FOPPoint(c.x - dx, c.y - dy);
}

void FOPSimplePolygon::CalcTangent(int nCenter, int nPrev, int nNext)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    const long dx = p[nNext].x - p[nPrev].x;
    const long dy = p[nNext].y - p[nPrev].y;
    const double len = CalcDistance(nNext, nPrev);
    if (len == 0.0)
        return;
    double fNext = CalcDistance(nCenter, nNext) / len;
    double fPrev = CalcDistance(nCenter, nPrev) / len;
    if (GetPolyFlags(nCenter) == FOP_POLY_SYMMETRIC)
        fNext = fPrev = (fPrev + fNext) * 0.5;
    const FOPPoint c = p[nCenter];
    p[nNext] = FOPPoint(c.x + long(dx * fNext), c.y + long(dy * fNext));
    p[nPrev] = FOPPoint(c.x - long(dx * fPrev), c.y - long(dy * fPrev));
}

BOOL FOPSimplePolygon::GetSegment(FOPSegment& seg, const int& i)
{
    const int n = m_pData->m_nPoints;
    if (i < 0 || i >= n - 1)
        return FALSE;
    const FOPPoint* p = m_pData->m_pPoints;
    // A control flag without two more points behind it reads as a line, as
    // in every other walker of the outline.
    if (i + 3 <= n - 1 && m_pData->m_pFlags[i + 1] == FOP_POLY_CONTROL) {
        seg.SetPoint(p[i]);
        seg.SetControlPoint1(p[i + 1]);
        seg.SetControlPoint2(p[i + 2]);
        seg.SetEndPoint(p[i + 3]);
        seg.SetSegType(FOPSegment::FOP_SEG_BEZIER);
    } else {
        seg.SetPoint(p[i]);
        seg.SetEndPoint(p[i + 1]);
        seg.SetSegType(FOPSegment::FOP_SEG_LINE);
    }
    return TRUE;
}

// ---- Archives

void FOPSimplePolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int n = m_pData->m_nPoints;
        ar << LONG(n);
        for (int i = 0; i < n; ++i)
            ar << LONG(m_pData->m_pPoints[i].x) << LONG(m_pData->m_pPoints[i].y);
        if (n)
            ar.Write(m_pData->m_pFlags, UINT(n));
        return;
    }

    LONG n;
    ar >> n;
    if (n < 0)
        ThrowBadRecord();
    const int m = n > FOP_SIMPLEPOLY_MAX ? FOP_SIMPLEPOLY_MAX : int(n);
    // Read into a block of its own first: a record cut short leaves the
    // polygon as it was.
    const bool bShared = m_pData->m_nRefCount > 1;
    const int nCap = bShared ? m : GrownCapacity(m_pData->m_nSize, m_pData->m_nResize, m);
    std::unique_ptr<FOPSimplePolygonData> data(new FOPSimplePolygonData(nCap, bShared ? 16 : m_pData->m_nResize));
    for (int i = 0; i < m; ++i) {
        LONG x, y;
        ar >> x >> y;
        data->m_pPoints[i] = FOPPoint(x, y);
    }
    SkipBytes(ar, (unsigned long long)(n - m) * 8);
    ReadExact(ar, data->m_pFlags, UINT(m));
    SkipBytes(ar, (unsigned long long)(n - m));
    data->m_nPoints = m;

    ReleaseData();
    m_pData = data.release();
    RemoveTrailingControls();
}

void FOPSimplePolygon::Serialize2(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int n = m_pData->m_nPoints;
        ar << LONG(n);
        if (n)
            ar.Write(m_pData->m_pFlags, UINT(n));
        return;
    }

    LONG n;
    ar >> n;
    if (n < 0)
        ThrowBadRecord();
    // The count has no limit here: read the flags in pieces so that a
    // damaged count ends at the end of the archive, not in a huge block.
    std::unique_ptr<BYTE[]> flags;
    int have = 0, room = 0;
    while (have < n) {
        if (have == room) {
            const int want = room == 0 ? (n < 4096 ? int(n) : 4096) : (n - room < room ? int(n) : room * 2);
            std::unique_ptr<BYTE[]> grown(new BYTE[want]);
            if (have)
                memcpy(grown.get(), flags.get(), have);
            flags.swap(grown);
            room = want;
        }
        const int k = room - have;
        ReadExact(ar, flags.get() + have, UINT(k));
        have += k;
    }
    std::unique_ptr<FOPSimplePolygonData> data(new FOPSimplePolygonData(int(n), 16));
    if (n)
        memcpy(data->m_pFlags, flags.get(), n);
    data->m_nPoints = int(n);

    ReleaseData();
    m_pData = data.release();
}
