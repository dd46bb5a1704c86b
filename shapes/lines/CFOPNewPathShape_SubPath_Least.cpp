// Least bodies of the newer path shape's sub-paths and path points
// (shapes/lines/CFOPNewPathShape.h) until the line shapes build them.
#include "shapes/lines/CFOPNewPathShape.h"

#include "canvas/CFOPHandle.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"

namespace {

// One outline polygon as a sub-path: on-curve points carry the controls of
// the cubic runs beside them; a closed polygon drops its repeated last point.
CFOSubPath* SubPathOfPolygon(const FOPSimplePolygon& poly)
{
    CFOSubPath* pSub = new CFOSubPath;
    int n = poly.GetPointCount();
    const bool bClosed = n > 2 && poly.IsClosed();
    if (bClosed)
        --n;
    const bool bFlags = poly.IsFlagSupport() != FALSE;
    FOPathPoint* pPrev = nullptr;
    for (int i = 0; i < n; ++i) {
        if (bFlags && poly.IsControl(i))
            continue;
        FOPathPoint* p = new FOPathPoint(CPoint(poly[i].x, poly[i].y), 0);
        // A cubic run prev, c1, c2, p gives prev its outgoing control and p
        // its incoming one.
        if (pPrev && bFlags && i >= 2 && poly.IsControl(i - 1) && poly.IsControl(i - 2)) {
            pPrev->SetControlPoint2(CPoint(poly[i - 2].x, poly[i - 2].y));
            p->SetControlPoint1(CPoint(poly[i - 1].x, poly[i - 1].y));
        }
        pSub->Insert(p);
        pPrev = p;
    }
    if (pSub->GetPointCount() > 0) {
        pSub->GetFirst()->SetProperty(FOP_PATH_START);
        pSub->GetLast()->SetProperty(FOP_PATH_STOP);
        if (bClosed) {
            pSub->GetFirst()->SetProperty(FOP_PATH_CLOSE);
            pSub->GetLast()->SetProperty(FOP_PATH_CLOSE);
        }
    }
    return pSub;
}

bool IsClosedSubPath(const CFOSubPath* pSub)
{
    return pSub->GetPointCount() > 2 && (pSub->GetFirst()->properties() & FOP_PATH_CLOSE) != 0;
}

// The run from a to b: a cubic when either carries a control, a quadratic
// through an arc point, else a line.
void AppendRun(FOPSimplePolygon& poly, const FOPathPoint* a, const FOPathPoint* b)
{
    const CPoint& e = b->GetPoint();
    if (b->GetArcState()) {
        const CPoint& c = b->GetControlPoint1();
        poly.QuadTo(FOPPoint(c.x, c.y), FOPPoint(e.x, e.y));
        return;
    }
    const bool bOut = a->GetActiveControlState2() != 0, bIn = b->GetActiveControlState1() != 0;
    if (bOut || bIn) {
        const CPoint c1 = bOut ? a->GetControlPoint2() : a->GetPoint();
        const CPoint c2 = bIn ? b->GetControlPoint1() : e;
        poly.BezierTo(FOPPoint(c1.x, c1.y), FOPPoint(c2.x, c2.y), FOPPoint(e.x, e.y));
        return;
    }
    poly.LineTo(FOPPoint(e.x, e.y));
}

FOPSimplePolygon PolygonOfSubPath(const CFOSubPath* pSub)
{
    FOPSimplePolygon poly;
    const int n = pSub->GetPointCount();
    if (n == 0)
        return poly;
    const CPoint& p0 = pSub->GetFirst()->GetPoint();
    poly.MoveFirstTo(FOPPoint(p0.x, p0.y));
    for (int i = 1; i < n; ++i)
        AppendRun(poly, pSub->GetPointAt(i - 1), pSub->GetPointAt(i));
    if (IsClosedSubPath(pSub)) {
        AppendRun(poly, pSub->GetLast(), pSub->GetFirst());
        if (!poly.IsClosed())
            poly.Close();
    }
    return poly;
}

int SegmentCount(const CFOSubPath* pSub)
{
    const int n = pSub->GetPointCount();
    if (n < 2)
        return 0;
    return IsClosedSubPath(pSub) ? n : n - 1;
}

} // namespace

void CFOPNewPathShape::SyncSubPaths() const
{
    if (m_subPaths.bBuilt && m_subPaths.source == m_compPoly)
        return;
    m_subPaths.paths.clear();
    for (int i = 0; i < m_compPoly.Count(); ++i)
        m_subPaths.paths.emplace_back(SubPathOfPolygon(m_compPoly[i]));
    m_subPaths.source = m_compPoly;
    m_subPaths.bBuilt = true;
}

void CFOPNewPathShape::ApplySubPaths()
{
    FOPSimpleCompositePolygon comp;
    for (const std::unique_ptr<CFOSubPath>& pSub : m_subPaths.paths)
        comp.Insert(PolygonOfSubPath(pSub.get()), FOP_CONTAINER_APPEND);
    m_compPoly = comp;
    OnlyUpdate();
    m_subPaths.source = m_compPoly;
    m_subPaths.bBuilt = true;
}

int CFOPNewPathShape::GetSubPathCount() const
{
    SyncSubPaths();
    return int(m_subPaths.paths.size());
}

CFOSubPath* CFOPNewPathShape::SubPath(const int& nIndex) const
{
    SyncSubPaths();
    if (nIndex < 0 || nIndex >= int(m_subPaths.paths.size()))
        return nullptr;
    return m_subPaths.paths[size_t(nIndex)].get();
}

void CFOPNewPathShape::SetSubPath(CFOSubPath* pSubPath, const int& nIndex)
{
    SyncSubPaths();
    if (!pSubPath || nIndex < 0 || nIndex >= int(m_subPaths.paths.size()))
        return;
    m_subPaths.paths[size_t(nIndex)].reset(pSubPath->Copy());
    ApplySubPaths();
}

FOPathSegment* CFOPNewPathShape::GetCenterSegment(const int& nSegment)
{
    SyncSubPaths();
    if (nSegment < 0)
        return nullptr;
    int nLeft = nSegment;
    for (const std::unique_ptr<CFOSubPath>& pSub : m_subPaths.paths) {
        const int nCount = SegmentCount(pSub.get());
        if (nLeft < nCount) {
            const int nEnd = (nLeft + 1) % pSub->GetPointCount();
            FOPathSegment* pSeg = new FOPathSegment(pSub->GetPointAt(nLeft), pSub->GetPointAt(nEnd));
            pSeg->SetPath(this);
            return pSeg;
        }
        nLeft -= nCount;
    }
    return nullptr;
}

FOPathPointIndex CFOPNewPathShape::GetPathPointIndex(FOPathPoint* pPoint) const
{
    SyncSubPaths();
    FOPathPointIndex index;
    for (int i = 0; pPoint && i < int(m_subPaths.paths.size()); ++i) {
        const CFOSubPath* pSub = m_subPaths.paths[size_t(i)].get();
        for (int j = 0; j < pSub->GetPointCount(); ++j)
            if (pSub->GetPointAt(j) == pPoint) {
                index.first = i;
                index.second = j;
                return index;
            }
    }
    return index;
}

void CFOPNewPathShape::InsertPointNew2(FOPathPoint* pPoint, const FOPathPointIndex& index)
{
    SyncSubPaths();
    if (!pPoint)
        return;
    if (index.first < 0 || index.first >= int(m_subPaths.paths.size())) {
        delete pPoint;
        return;
    }
    // The sub-path appends only: rebuild it with the point in place.
    const CFOSubPath* pOld = m_subPaths.paths[size_t(index.first)].get();
    std::unique_ptr<CFOSubPath> pNew(new CFOSubPath);
    const int n = pOld->GetPointCount();
    const int nAt = index.second < 0 || index.second > n ? n : index.second;
    for (int j = 0; j <= n; ++j) {
        if (j == nAt)
            pNew->Insert(pPoint);
        if (j < n)
            pNew->Insert(pOld->GetPointAt(j)->Copy());
    }
    m_subPaths.paths[size_t(index.first)] = std::move(pNew);
    ApplySubPaths();
}

void CFOPNewPathShape::RemovePointNew2(const FOPathPointIndex& index)
{
    SyncSubPaths();
    if (index.first < 0 || index.first >= int(m_subPaths.paths.size()))
        return;
    CFOSubPath* pSub = m_subPaths.paths[size_t(index.first)].get();
    if (index.second < 0 || index.second >= pSub->GetPointCount())
        return;
    const unsigned int nEnds = pSub->GetPointAt(index.second)->properties() & (FOP_PATH_START | FOP_PATH_STOP);
    const unsigned int nClose = pSub->GetFirst()->properties() & FOP_PATH_CLOSE;
    pSub->RemoveAt(index.second);
    // The new first or last point takes over the end marks.
    if (pSub->GetPointCount() > 0) {
        if (nEnds & FOP_PATH_START)
            pSub->GetFirst()->SetProperty(FOP_PATH_START | nClose);
        if (nEnds & FOP_PATH_STOP)
            pSub->GetLast()->SetProperty(FOP_PATH_STOP | nClose);
    }
    ApplySubPaths();
}

FOPathPoint* CFOPNewPathShape::GetPointByIndex(const int& nIndex, int& nSubPath) const
{
    SyncSubPaths();
    if (nIndex < 0)
        return nullptr;
    int nLeft = nIndex;
    for (int i = 0; i < int(m_subPaths.paths.size()); ++i) {
        const CFOSubPath* pSub = m_subPaths.paths[size_t(i)].get();
        if (nLeft < pSub->GetPointCount()) {
            nSubPath = i;
            return pSub->GetPointAt(nLeft);
        }
        nLeft -= pSub->GetPointCount();
    }
    return nullptr;
}


FOPathSegment* CFOPNewPathShape::HitTestSegment(const CPoint& pt)
{
    SyncSubPaths();
    int nRunning = 0;
    for (const std::unique_ptr<CFOSubPath>& pSub : m_subPaths.paths) {
        const int nCount = SegmentCount(pSub.get());
        for (int i = 0; i < nCount; ++i, ++nRunning) {
            const CPoint a = pSub->GetPointAt(i)->GetPoint();
            const CPoint b = pSub->GetPointAt((i + 1) % pSub->GetPointCount())->GetPoint();
            const double dx = double(b.x - a.x), dy = double(b.y - a.y);
            const double len2 = dx * dx + dy * dy;
            double t = len2 > 0.0 ? ((pt.x - a.x) * dx + (pt.y - a.y) * dy) / len2 : 0.0;
            t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
            const double ex = a.x + t * dx - pt.x, ey = a.y + t * dy - pt.y;
            if (ex * ex + ey * ey <= 49.0)
                return GetCenterSegment(nRunning);
        }
    }
    return nullptr;
}

int CFOPNewPathShape::IsLine()
{
    return GetSubPathCount() == 1 && !IsClosed();
}
