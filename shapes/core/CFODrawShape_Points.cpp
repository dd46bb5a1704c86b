// Outline, user and track points: the local doubles are the stored values,
// the canvas integers a cache refreshed through the matrix.
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

#include "geometry/FOPAryPoints.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapePoints.h"

#include <vector>

void FOEnableLinkOnLink(const int& bEnable)
{
    gfxShapeData.m_bLinkOnLink = bEnable;
}

void CFODrawShape::GetPoints(CArray<CPoint, CPoint>& arPoints) const
{
    arPoints.SetSize(m_nPointCount);
    for (int i = 0; i < m_nPointCount; i++)
        arPoints[i] = m_lpShapePoints[i];
}

LPPOINT CFODrawShape::GetPoints() const
{
    return m_lpShapePoints;
}

void CFODrawShape::SetPoints(const CArray<CPoint, CPoint>& arPoints)
{
    const int n = int(arPoints.GetSize());
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = arPoints[i];
    UpdateDataManager();
}

void CFODrawShape::SetPoints(LPPOINT pts, const int& nCount)
{
    if (nCount < 0)
        return;
    AllocMemory(nCount);
    if (pts)
        for (int i = 0; i < nCount; i++)
            m_lpShapePoints[i] = pts[i];
    UpdateDataManager();
}

void CFODrawShape::SetNewPoints(LPPOINT pts, const int& nCount, const CPoint& a, const CPoint& b, const CPoint& c,
                                const CPoint& d, const CPoint& e, const CPoint& f, CPoint g)
{
    if (nCount < 0)
        return;
    AllocMemory(nCount);
    if (pts)
        for (int i = 0; i < nCount; i++)
            m_lpShapePoints[i] = pts[i];
    auto place = [](CPoint& ptCanvas, FOPFloat& dptLocal, const CPoint& pt) {
        ptCanvas = pt;
        dptLocal = FOPFloat(pt.x, pt.y);
    };
    place(m_ptAnchor, m_dptAnchor, a);
    place(m_ptExtAnchor, m_dptExtAnchor, b);
    place(m_ptThirdAnchor, m_dptThirdAnchor, c);
    place(m_ptFourAnchor, m_dptFourAnchor, d);
    place(m_ptFiveAnchor, m_dptFiveAnchor, e);
    place(m_ptTextAnchor, m_dptTextAnchor, f);
    place(m_ptCenterAnchor, m_dptCenterAnchor, g);
    UpdateDataManager();
    TrackUpdatePoints();
    LayoutChildren(FALSE);
}

CPoint CFODrawShape::GetPointAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return CPoint(0, 0);
    if (gfxShapeData.m_bLinkOnLink)
        return FOCanvasPoint(*GetValidateMatrix(), m_lpShapeFloatPoints[nIndex]);
    return m_lpShapePoints[nIndex];
}

void CFODrawShape::SetPointAt(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return;
    m_lpShapeFloatPoints[nIndex] = FOLocalPoint(*GetValidateMatrix(), pt);
    m_lpShapePoints[nIndex] = pt;
    m_pMatrix->m_bChanged = TRUE;
}

CPoint CFODrawShape::GetPointAt2(int nIndex, int bTrack) const
{
    return bTrack ? TrackGetPointAt(nIndex - 1) : GetPointAt(nIndex - 1);
}

void CFODrawShape::SetPointAt2(int nIndex, const CPoint& pt, int bTrack)
{
    if (bTrack)
        TrackSetPointAt(nIndex - 1, pt);
    else
        SetPointAt(nIndex - 1, pt);
}

BOOL CFODrawShape::AddPoint(const CPoint& pt)
{
    return InsertPoint(m_nPointCount, pt);
}

BOOL CFODrawShape::AddPoints(const CArray<CPoint, CPoint>& arPoints)
{
    return InsertPoints(m_nPointCount, arPoints);
}

BOOL CFODrawShape::AddPoints(LPPOINT pts, int nCount)
{
    return InsertPoints(m_nPointCount, pts, nCount);
}

namespace {

// The local array refilled around index i: with pNew, the new point goes in
// at i; without, entry i is left out.
std::vector<FOPFloat> SplicedPoints(const FOPFloat* pOld, int nOld, int i, const FOPFloat* pNew)
{
    std::vector<FOPFloat> v(pOld, pOld + nOld);
    if (pNew)
        v.insert(v.begin() + i, *pNew);
    else
        v.erase(v.begin() + i);
    return v;
}

} // namespace

BOOL CFODrawShape::InsertPoint(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex > m_nPointCount)
        return FALSE;
    const CRect rcOld = m_areaShape.GetBoundingRect();
    const FOPFloat dptNew = FOLocalPoint(*GetValidateMatrix(), pt);
    const std::vector<FOPFloat> v = SplicedPoints(m_lpShapeFloatPoints, m_nPointCount, nIndex, &dptNew);
    AllocMemory(int(v.size()));
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapeFloatPoints[i] = v[size_t(i)];
    LayoutChildren(TRUE);
    const CRect rcNew = m_areaShape.GetBoundingRect();
    RepositionCenter(rcOld, rcNew);
    RepositionTextAnchor(rcOld, rcNew);
    return TRUE;
}

BOOL CFODrawShape::DeletePoint(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    const CRect rcOld = m_areaShape.GetBoundingRect();
    const std::vector<FOPFloat> v = SplicedPoints(m_lpShapeFloatPoints, m_nPointCount, nIndex, nullptr);
    AllocMemory(int(v.size()));
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapeFloatPoints[i] = v[size_t(i)];
    LayoutChildren(TRUE);
    const CRect rcNew = m_areaShape.GetBoundingRect();
    RepositionCenter(rcOld, rcNew);
    RepositionTextAnchor(rcOld, rcNew);
    return TRUE;
}

BOOL CFODrawShape::InsertPoint2(int nIndex, const CPoint& pt, int bTrack)
{
    return bTrack ? InsertTrackPoint(nIndex - 1, pt) : InsertPoint(nIndex - 1, pt);
}

BOOL CFODrawShape::DeletePoint2(int nIndex, int bTrack)
{
    return bTrack ? DeleteTrackPoint(nIndex - 1) : DeletePoint(nIndex - 1);
}

BOOL CFODrawShape::InsertPoints(int nIndex, const CArray<CPoint, CPoint>& arPoints)
{
    const int n = int(arPoints.GetSize());
    std::vector<POINT> pts(size_t(n > 0 ? n : 1));
    for (int i = 0; i < n; i++)
        pts[size_t(i)] = arPoints[i];
    return InsertPoints(nIndex, pts.data(), n);
}

BOOL CFODrawShape::InsertPoints(int nIndex, LPPOINT pts, int nCount)
{
    if (nIndex < 0 || nIndex > m_nPointCount || nCount < 1 || !pts)
        return FALSE;
    const CFOMatrix& m = *GetValidateMatrix();
    // The existing points go through integers here, as the polygon insertion
    // they join works in integers.
    std::vector<CPoint> v;
    v.reserve(size_t(m_nPointCount) + size_t(nCount));
    for (int i = 0; i < m_nPointCount; i++)
        v.push_back(FORoundPoint(m_lpShapeFloatPoints[i]));
    std::vector<CPoint> added;
    for (int i = 0; i < nCount; i++) {
        CPoint q = pts[i];
        m.ChangeValueBack(q);
        added.push_back(q);
    }
    v.insert(v.begin() + nIndex, added.begin(), added.end());
    AllocMemory(int(v.size()));
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapeFloatPoints[i] = FOPFloat(v[size_t(i)].x, v[size_t(i)].y);
    LayoutChildren(TRUE);
    return TRUE;
}

int CFODrawShape::GetPrevPnt(int i, int n, int bClosed)
{
    if (i > 0)
        return i - 1;
    return bClosed ? n - 1 : n;
}

int CFODrawShape::GetNextPnt(int i, int n, int bClosed)
{
    const int j = i + 1;
    if (j > n)
        return 0;
    if (!bClosed)
        return j;
    return j < n ? j : 0;
}

LPPOINT CFODrawShape::GetUserPoints() const
{
    return m_lpUserPoints;
}

CPoint CFODrawShape::GetUserPointAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nUserPointCount)
        return CPoint(0, 0);
    return FOCanvasPoint(*GetValidateMatrix(), m_lpUserAnchors[nIndex]);
}

void CFODrawShape::SetUserPointAt(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex >= m_nUserPointCount)
        return;
    m_lpUserAnchors[nIndex] = FOLocalPoint(*GetValidateMatrix(), pt);
    m_lpUserPoints[nIndex] = pt;
    m_pMatrix->m_bChanged = TRUE;
}

BOOL CFODrawShape::InsertUserPoint(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex > m_nUserPointCount)
        return FALSE;
    std::vector<FOPFloat> v;
    for (int i = 0; i < m_nUserPointCount; i++) {
        const CPoint q = FORoundPoint(m_lpUserAnchors[i]);
        v.push_back(FOPFloat(q.x, q.y));
    }
    v.insert(v.begin() + nIndex, FOLocalPoint(*GetValidateMatrix(), pt));
    AllocUserPointMemory(int(v.size()));
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserAnchors[i] = v[size_t(i)];
    m_pMatrix->m_bChanged = TRUE;
    ValidatePoints();
    return TRUE;
}

BOOL CFODrawShape::DeleteUserPoint(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nUserPointCount)
        return FALSE;
    std::vector<FOPFloat> v;
    for (int i = 0; i < m_nUserPointCount; i++) {
        const CPoint q = FORoundPoint(m_lpUserAnchors[i]);
        v.push_back(FOPFloat(q.x, q.y));
    }
    v.erase(v.begin() + nIndex);
    AllocUserPointMemory(int(v.size()));
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserAnchors[i] = v[size_t(i)];
    if (m_pMatrix)
        m_pMatrix->m_bChanged = TRUE;
    ValidatePoints();
    return TRUE;
}

BOOL CFODrawShape::AddUserPoint(const CPoint& pt)
{
    return InsertUserPoint(m_nUserPointCount, pt);
}

void CFODrawShape::TrackGetPoints(CArray<CPoint, CPoint>& arPoints) const
{
    arPoints.SetSize(m_nTrackPointCount);
    for (int i = 0; i < m_nTrackPointCount; i++)
        arPoints[i] = m_lpTrackPoints[i];
}

LPPOINT CFODrawShape::TrackGetPoints() const
{
    return m_lpTrackPoints;
}

void CFODrawShape::TrackSetPoints(const CArray<CPoint, CPoint>& arPoints)
{
    const int n = int(arPoints.GetSize());
    TrackAllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpTrackPoints[i] = arPoints[i];
}

void CFODrawShape::TrackSetPoints(LPPOINT pts, const int& nCount)
{
    if (nCount < 0)
        return;
    TrackAllocMemory(nCount);
    if (pts)
        for (int i = 0; i < nCount; i++)
            m_lpTrackPoints[i] = pts[i];
}

CPoint CFODrawShape::TrackGetPointAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount)
        return CPoint(0, 0);
    return StandardPoint(m_lpTrackPoints[nIndex]);
}

void CFODrawShape::TrackSetPointAt(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount)
        return;
    m_lpTrackPoints[nIndex] = UnStandardPoint(pt);
}

BOOL CFODrawShape::InsertTrackPoint(int nIndex, const CPoint& pt)
{
    if (nIndex < 0 || nIndex > m_nTrackPointCount)
        return FALSE;
    std::vector<POINT> v(m_lpTrackPoints, m_lpTrackPoints + m_nTrackPointCount);
    v.insert(v.begin() + nIndex, pt);
    TrackAllocMemory(int(v.size()));
    for (int i = 0; i < m_nTrackPointCount; i++)
        m_lpTrackPoints[i] = v[size_t(i)];
    return TRUE;
}

BOOL CFODrawShape::DeleteTrackPoint(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount)
        return FALSE;
    std::vector<POINT> v(m_lpTrackPoints, m_lpTrackPoints + m_nTrackPointCount);
    v.erase(v.begin() + nIndex);
    TrackAllocMemory(int(v.size()));
    for (int i = 0; i < m_nTrackPointCount; i++)
        m_lpTrackPoints[i] = v[size_t(i)];
    return TRUE;
}

CPoint CFODrawShape::StandardPoint(CPoint pt) const
{
    m_matTrack.ChangeValue(pt);
    return pt;
}

CPoint CFODrawShape::UnStandardPoint(CPoint pt) const
{
    const double m00 = m_matTrack.m_Rows[0][0], m01 = m_matTrack.m_Rows[0][1];
    const double m10 = m_matTrack.m_Rows[1][0], m11 = m_matTrack.m_Rows[1][1];
    const double m20 = m_matTrack.m_Rows[2][0], m21 = m_matTrack.m_Rows[2][1];
    const double det = m00 * m11 - m10 * m01;
    // A singular track matrix has no inverse: the point stays as it is.
    if (det == 0.0)
        return pt;
    const double a = (pt.x - m20) / det;
    const double b = (pt.y - m21) / det;
    return CPoint(CFODrawHelper::RoundValue(a * m11 - b * m10), CFODrawHelper::RoundValue(b * m00 - a * m01));
}

void CFODrawShape::ValidatePoints()
{
    const CFOMatrix& m = *GetValidateMatrix();
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapePoints[i] = FOCanvasPoint(m, m_lpShapeFloatPoints[i]);
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserPoints[i] = FOCanvasPoint(m, m_lpUserAnchors[i]);
    m_ptAnchor = FOCanvasPoint(m, m_dptAnchor);
    m_ptExtAnchor = FOCanvasPoint(m, m_dptExtAnchor);
    m_ptThirdAnchor = FOCanvasPoint(m, m_dptThirdAnchor);
    m_ptFourAnchor = FOCanvasPoint(m, m_dptFourAnchor);
    m_ptFiveAnchor = FOCanvasPoint(m, m_dptFiveAnchor);
    m_ptTextAnchor = FOCanvasPoint(m, m_dptTextAnchor);
    m_ptCenterAnchor = FOCanvasPoint(m, m_dptCenterAnchor);
}
