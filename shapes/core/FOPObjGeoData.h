#pragma once
// A copy of what places a drawing shape's outline: its seven anchors (canvas
// and local positions), saved rectangle, matrix, outline points and user
// points. Undo actions keep one from before a geometry change and put it
// back to undo it. The snapshot does not know its shape.

#include "framework/CRect.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPRect.h"

class MVX_API FOPObjGeoData
{
public:
    FOPObjGeoData();
    FOPObjGeoData(const FOPObjGeoData& source);
    virtual ~FOPObjGeoData();

    // Room for n points, contents undefined; a negative n changes nothing.
    virtual void AllocMemory(int n);
    virtual void AllocUserPointMemory(int n);
    virtual FOPObjGeoData& operator=(const FOPObjGeoData& source);
    // Matrices, local anchors and rectangles exactly; the first
    // m_nPointCount (m_nUserPointCount) local points of this snapshot
    // rounded to whole units. A snapshot with fewer points is unequal.
    virtual BOOL operator==(const FOPObjGeoData& other) const;
    // A new copy that the caller owns.
    virtual FOPObjGeoData* Copy() const;

    FOPPoint m_ptAnchor;
    FOPFloat m_dptAnchor;
    FOPPoint m_ptExtAnchor;
    FOPFloat m_dptExtAnchor;
    FOPPoint m_ptThirdAnchor;
    FOPFloat m_dptThirdAnchor;
    FOPPoint m_ptFourAnchor;
    FOPFloat m_dptFourAnchor;
    FOPPoint m_ptFiveAnchor;
    FOPFloat m_dptFiveAnchor;
    FOPPoint m_ptTextAnchor;
    FOPFloat m_dptTextAnchor;
    FOPPoint m_ptCenterAnchor;
    FOPFloat m_dptCenterAnchor;
    FOPRect m_rcSave;
    CFOMatrix m_matData;
    CPoint* m_lpShapePoints;
    FOPFloat* m_lpShapeFloatPoints;
    int m_nPointCount;
    FOPFloat* m_lpUserAnchors;
    CPoint* m_lpUserPoints;
    int m_nUserPointCount;
};
