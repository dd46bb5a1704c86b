#include "shapes/core/FOPObjGeoData.h"

#include "render/CFODrawHelper.h"

namespace
{
template <class T> void Reallocate(T*& p, int n)
{
    delete[] p;
    p = n > 0 ? new T[size_t(n)] : nullptr;
}

BOOL SameWholePoint(const FOPFloat& a, const FOPFloat& b)
{
    return CFODrawHelper::RoundValue(a.x) == CFODrawHelper::RoundValue(b.x) &&
           CFODrawHelper::RoundValue(a.y) == CFODrawHelper::RoundValue(b.y);
}
} // namespace

FOPObjGeoData::FOPObjGeoData()
    : m_lpShapePoints(nullptr), m_lpShapeFloatPoints(nullptr), m_nPointCount(0), m_lpUserAnchors(nullptr),
      m_lpUserPoints(nullptr), m_nUserPointCount(0)
{
}

FOPObjGeoData::FOPObjGeoData(const FOPObjGeoData& source) : FOPObjGeoData()
{
    *this = source;
}

FOPObjGeoData::~FOPObjGeoData()
{
    delete[] m_lpShapePoints;
    delete[] m_lpShapeFloatPoints;
    delete[] m_lpUserAnchors;
    delete[] m_lpUserPoints;
}

void FOPObjGeoData::AllocMemory(int n)
{
    if (n < 0)
        return;
    m_nPointCount = n;
    Reallocate(m_lpShapePoints, n);
    Reallocate(m_lpShapeFloatPoints, n);
}

void FOPObjGeoData::AllocUserPointMemory(int n)
{
    if (n < 0)
        return;
    m_nUserPointCount = n;
    Reallocate(m_lpUserPoints, n);
    Reallocate(m_lpUserAnchors, n);
}

FOPObjGeoData& FOPObjGeoData::operator=(const FOPObjGeoData& source)
{
    if (this == &source)
        return *this;
    AllocMemory(source.m_nPointCount);
    AllocUserPointMemory(source.m_nUserPointCount);
    for (int i = 0; i < m_nPointCount; i++) {
        m_lpShapePoints[i] = source.m_lpShapePoints[i];
        m_lpShapeFloatPoints[i] = source.m_lpShapeFloatPoints[i];
    }
    for (int i = 0; i < m_nUserPointCount; i++) {
        m_lpUserPoints[i] = source.m_lpUserPoints[i];
        m_lpUserAnchors[i] = source.m_lpUserAnchors[i];
    }
    m_matData = source.m_matData;
    m_ptAnchor = source.m_ptAnchor;
    m_dptAnchor = source.m_dptAnchor;
    m_ptExtAnchor = source.m_ptExtAnchor;
    m_dptExtAnchor = source.m_dptExtAnchor;
    m_ptThirdAnchor = source.m_ptThirdAnchor;
    m_dptThirdAnchor = source.m_dptThirdAnchor;
    m_ptFourAnchor = source.m_ptFourAnchor;
    m_dptFourAnchor = source.m_dptFourAnchor;
    m_ptFiveAnchor = source.m_ptFiveAnchor;
    m_dptFiveAnchor = source.m_dptFiveAnchor;
    m_ptTextAnchor = source.m_ptTextAnchor;
    m_dptTextAnchor = source.m_dptTextAnchor;
    m_ptCenterAnchor = source.m_ptCenterAnchor;
    m_dptCenterAnchor = source.m_dptCenterAnchor;
    m_rcSave = source.m_rcSave;
    return *this;
}

BOOL FOPObjGeoData::operator==(const FOPObjGeoData& other) const
{
    if (!(m_matData == other.m_matData))
        return FALSE;
    const FOPFloat* mine[] = {&m_dptAnchor,     &m_dptExtAnchor,  &m_dptThirdAnchor,  &m_dptFourAnchor,
                              &m_dptFiveAnchor, &m_dptTextAnchor, &m_dptCenterAnchor};
    const FOPFloat* theirs[] = {&other.m_dptAnchor,     &other.m_dptExtAnchor,  &other.m_dptThirdAnchor,
                                &other.m_dptFourAnchor, &other.m_dptFiveAnchor, &other.m_dptTextAnchor,
                                &other.m_dptCenterAnchor};
    for (int i = 0; i < 7; i++)
        if (!(*mine[i] == *theirs[i]))
            return FALSE;
    if (!(m_rcSave == other.m_rcSave))
        return FALSE;
    // Only this snapshot's points are looked at; the other must have them.
    if (other.m_nPointCount < m_nPointCount || other.m_nUserPointCount < m_nUserPointCount)
        return FALSE;
    for (int i = 0; i < m_nPointCount; i++)
        if (!SameWholePoint(m_lpShapeFloatPoints[i], other.m_lpShapeFloatPoints[i]))
            return FALSE;
    for (int i = 0; i < m_nUserPointCount; i++)
        if (!SameWholePoint(m_lpUserAnchors[i], other.m_lpUserAnchors[i]))
            return FALSE;
    return TRUE;
}

FOPObjGeoData* FOPObjGeoData::Copy() const
{
    return new FOPObjGeoData(*this);
}
