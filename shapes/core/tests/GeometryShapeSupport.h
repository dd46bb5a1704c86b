#pragma once
// A drawing shape for the handle, anchor and hit-test tests: a square (or
// any polygon) of local points whose turn is read from its own matrix, as
// the transform layer reports it, with its protected geometry opened.

#include "canvas/CFOPHandle.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

#include <vector>

class GeoShape : public CFODrawShape
{
public:
    // A closed outline through the given canvas points; no turn yet.
    explicit GeoShape(const std::vector<CPoint>& pts = {{0, 0}, {100, 0}, {100, 100}, {0, 100}})
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(int(pts.size()));
        for (size_t i = 0; i < pts.size(); i++)
            poly[int(i)] = FOPPoint(pts[i].x, pts[i].y);
        Create(poly);
        SetPolyObject(TRUE);
    }
    // Applies m on top of the present transform.
    void Turn(const CFOMatrix& m) { *GetValidateMatrix() = m * *GetValidateMatrix(); }
    double GetSimpleRotateAngle() const override { return GetValidateMatrix()->GetSimpleRotateValue(); }
    int GetRotateAngle() const override { return GetValidateMatrix()->GetRotateValue(); }

    CPoint& CentreAnchor() { return m_ptCenterAnchor; }
    FOPFloat& LocalCentre() { return m_dptCenterAnchor; }
    CPoint& TrackCentre() { return m_ptTrackCenterAnchor; }
    FOPFloat& LocalAnchor() { return m_dptAnchor; }
    CPoint& CanvasAnchor() { return m_ptAnchor; }
    CPoint& TrackAnchor() { return m_ptTrackAnchor; }
    FOPFloat& LocalText() { return m_dptTextAnchor; }
    CPoint& CanvasText() { return m_ptTextAnchor; }
    FOPRect& SaveRect() { return m_rcSave; }
    FOPRect& SnapRect() { return m_rcSnap; }
    CFOMatrix& TrackMatrix() { return m_matTrack; }
    void SetUserPoints(const std::vector<CPoint>& pts)
    {
        AllocUserPointMemory(int(pts.size()));
        for (size_t i = 0; i < pts.size(); i++) {
            m_lpUserPoints[i] = pts[i];
            m_lpUserAnchors[i] = FOPFloat(pts[i].x, pts[i].y);
        }
    }
    FOPFloat LocalUser(int i) const { return m_lpUserAnchors[i]; }
    CPoint CanvasUser(int i) const { return m_lpUserPoints[i]; }
};

// Keeps gfxData's handle switches for the length of a test.
class HandleSwitches
{
public:
    HandleSwitches(BOOL bFrame, BOOL bCornersOnly)
        : m_bFrame(gfxData.m_bSizingHandles), m_bCorners(gfxData.m_bOnlyCornerHandles)
    {
        gfxData.m_bSizingHandles = bFrame;
        gfxData.m_bOnlyCornerHandles = bCornersOnly;
    }
    ~HandleSwitches()
    {
        gfxData.m_bSizingHandles = m_bFrame;
        gfxData.m_bOnlyCornerHandles = m_bCorners;
    }

private:
    BOOL m_bFrame;
    BOOL m_bCorners;
};

inline std::vector<int> HandleKinds(const CFOPHandleList& list)
{
    std::vector<int> v;
    for (int i = 0; i < list.GetHandleCount(); i++)
        v.push_back(list.GetHandle(i)->GetKind());
    return v;
}
