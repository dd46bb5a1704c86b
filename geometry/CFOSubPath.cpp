// Sub-paths: owned runs of path points and their archive record.
#include "geometry/CFOSubPath.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "geometry/FOPathPoint.h"

IMPLEMENT_SERIAL(CFOSubPath, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Whether the next object tag in the archive starts a new object rather
// than naming a null or an object read before. A record that refers back
// to a point would make two owners of it. Tags are those of CArchive: 0
// null, 0xFFFF new class, 0x8000 | index known class, 0x7FFF then a DWORD
// (0x80000000 | index for a class), anything else an object already read.
bool NextTagIsNewObject(CArchive& ar)
{
    auto need = [&ar](UINT n) {
        const UINT have = UINT(ar.m_lpBufMax - ar.m_lpBufCur);
        if (have < n)
            ar.FillBuffer(n - have);
    };
    need(sizeof(WORD));
    WORD tag;
    memcpy(&tag, ar.m_lpBufCur, sizeof(tag));
    if (tag == 0x7FFF) {
        need(sizeof(WORD) + sizeof(DWORD));
        DWORD big;
        memcpy(&big, ar.m_lpBufCur + sizeof(WORD), sizeof(big));
        return (big & 0x80000000u) != 0;
    }
    return tag == 0xFFFF || (tag & 0x8000) != 0;
}

} // namespace

CFOSubPath::CFOSubPath() : m_aPoints(1024, 16, 16)
{
}

CFOSubPath::CFOSubPath(const CFOSubPath& other) : CObject(), m_aPoints(1024, 16, 16)
{
    *this = other;
}

CFOSubPath::~CFOSubPath()
{
    FreePoints();
}

void CFOSubPath::FreePoints()
{
    for (long i = 0, n = m_aPoints.Count(); i < n; ++i)
        delete static_cast<FOPathPoint*>(m_aPoints.GetAt(i));
    m_aPoints.Clear();
}

CFOSubPath& CFOSubPath::operator=(const CFOSubPath& other)
{
    if (this == &other)
        return *this;
    FreePoints();
    for (long i = 0, n = other.m_aPoints.Count(); i < n; ++i)
        m_aPoints.Insert(static_cast<FOPathPoint*>(other.m_aPoints.GetAt(i))->Copy(), FOP_CONTAINER_APPEND);
    return *this;
}

void CFOSubPath::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int n = GetPointCount();
        ar << n;
        for (int i = 0; i < n; ++i)
            ar << static_cast<const CObject*>(GetPointAt(i));
        return;
    }
    int n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::generic, NULL);
    // Read aside, so that a damaged record leaves the current points.
    CFOSubPath loaded;
    for (int i = 0; i < n; ++i) {
        if (!NextTagIsNewObject(ar))
            AfxThrowArchiveException(CArchiveException::badIndex, NULL);
        FOPathPoint* p;
        ar >> p;
        loaded.Insert(p);
    }
    FreePoints();
    for (long i = 0, m = loaded.m_aPoints.Count(); i < m; ++i)
        m_aPoints.Insert(loaded.m_aPoints.GetAt(i), FOP_CONTAINER_APPEND);
    loaded.m_aPoints.Clear();
}

void CFOSubPath::AssertValid() const
{
}

void CFOSubPath::Dump(CDumpContext& /*dc*/) const
{
}

CFOSubPath* CFOSubPath::Copy() const
{
    return new CFOSubPath(*this);
}

FOPathPoint* CFOSubPath::GetPointAt(const int& i) const
{
    if (i < 0 || i >= GetPointCount())
        return nullptr;
    return static_cast<FOPathPoint*>(m_aPoints.GetAt(i));
}

void CFOSubPath::Insert(FOPathPoint* p)
{
    if (p != nullptr)
        m_aPoints.Insert(p, FOP_CONTAINER_APPEND);
}

void CFOSubPath::RemoveAt(const int& i)
{
    if (i < 0 || i >= GetPointCount())
        return;
    delete static_cast<FOPathPoint*>(m_aPoints.Remove(long(i)));
}
