// The geometry snapshot of a shape: made and put back for undo. Local
// outline points go into the snapshot in whole units; nothing is brought
// up to date on restore, which is the caller's part.
#include "shapes/core/CFODrawShape.h"

#include "shapes/core/FOPObjGeoData.h"
#include "shapes/core/FOShapePoints.h"

FOPObjGeoData* CFODrawShape::NewGeoData() const
{
    return new FOPObjGeoData;
}

void CFODrawShape::CopyGeoData(FOPObjGeoData& data) const
{
    data.m_ptAnchor = m_ptAnchor;
    data.m_dptAnchor = m_dptAnchor;
    data.m_ptExtAnchor = m_ptExtAnchor;
    data.m_dptExtAnchor = m_dptExtAnchor;
    data.m_ptThirdAnchor = m_ptThirdAnchor;
    data.m_dptThirdAnchor = m_dptThirdAnchor;
    data.m_ptFourAnchor = m_ptFourAnchor;
    data.m_dptFourAnchor = m_dptFourAnchor;
    data.m_ptFiveAnchor = m_ptFiveAnchor;
    data.m_dptFiveAnchor = m_dptFiveAnchor;
    data.m_ptTextAnchor = m_ptTextAnchor;
    data.m_dptTextAnchor = m_dptTextAnchor;
    data.m_ptCenterAnchor = m_ptCenterAnchor;
    data.m_dptCenterAnchor = m_dptCenterAnchor;
    data.m_rcSave = m_rcSave;
    data.AllocMemory(m_nPointCount);
    data.AllocUserPointMemory(m_nUserPointCount);
    if (m_pMatrix)
        data.m_matData = *m_pMatrix;
    for (int i = 0; i < m_nPointCount; i++) {
        data.m_lpShapePoints[i] = m_lpShapePoints[i];
        data.m_lpShapeFloatPoints[i] = FOPFloat(FORoundPoint(m_lpShapeFloatPoints[i]));
    }
    for (int i = 0; i < m_nUserPointCount; i++) {
        data.m_lpUserPoints[i] = m_lpUserPoints[i];
        data.m_lpUserAnchors[i] = m_lpUserAnchors[i];
    }
}

void CFODrawShape::RestGeoData(const FOPObjGeoData& data)
{
    m_ptAnchor = data.m_ptAnchor;
    m_dptAnchor = data.m_dptAnchor;
    m_ptExtAnchor = data.m_ptExtAnchor;
    m_dptExtAnchor = data.m_dptExtAnchor;
    m_ptThirdAnchor = data.m_ptThirdAnchor;
    m_dptThirdAnchor = data.m_dptThirdAnchor;
    m_ptFourAnchor = data.m_ptFourAnchor;
    m_dptFourAnchor = data.m_dptFourAnchor;
    m_ptFiveAnchor = data.m_ptFiveAnchor;
    m_dptFiveAnchor = data.m_dptFiveAnchor;
    // The rotation centre keeps its canvas position; the Text anchor stays.
    m_dptCenterAnchor = data.m_dptCenterAnchor;
    m_rcSave = data.m_rcSave;
    delete m_pMatrix;
    m_pMatrix = new CFOMatrix(data.m_matData);
    AllocMemory(data.m_nPointCount);
    AllocUserPointMemory(data.m_nUserPointCount);
    for (int i = 0; i < m_nPointCount; i++) {
        m_lpShapePoints[i] = data.m_lpShapePoints[i];
        m_lpShapeFloatPoints[i] = data.m_lpShapeFloatPoints[i];
    }
    for (int i = 0; i < m_nUserPointCount; i++) {
        m_lpUserPoints[i] = data.m_lpUserPoints[i];
        m_lpUserAnchors[i] = data.m_lpUserAnchors[i];
    }
}

FOPObjGeoData* CFODrawShape::GetGeoData()
{
    FOPObjGeoData* pData = NewGeoData();
    CopyGeoData(*pData);
    return pData;
}

void CFODrawShape::SetGeoData(const FOPObjGeoData& data)
{
    RestGeoData(data);
}
