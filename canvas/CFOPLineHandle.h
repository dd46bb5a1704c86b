#pragma once
// A straight segment between two reference points, grabbed as a whole or by
// either end: the axis of the mirror tool. The hit area follows the points
// through every setter; the two-point constructor and assignment leave it
// to be rebuilt.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"

class CDC;

class MVX_API CFOPLineHandle : public CObject
{
    DECLARE_SERIAL(CFOPLineHandle)

public:
    CFOPLineHandle();
    CFOPLineHandle(const FOPPoint& ptRef1, const FOPPoint& ptRef2);
    // The area is not copied.
    CFOPLineHandle(const CFOPLineHandle& source);
    CFOPLineHandle& operator=(const CFOPLineHandle& source);
    ~CFOPLineHandle() override;

    // The points only.
    bool operator==(const CFOPLineHandle& other) const { return m_ptRef1 == other.m_ptRef1 && m_ptRef2 == other.m_ptRef2; }
    bool operator!=(const CFOPLineHandle& other) const { return !(*this == other); }

    // Stores nothing.
    void Serialize(CArchive& ar) override;

    virtual void Create(const FOPPoint& ptRef1, const FOPPoint& ptRef2);
    // At rest: the line and a centre marker at each end, szHalf in pixels.
    virtual void Draw(CDC* pDC, const FOPSize& szHalf);
    // Moved by the offset, in the DC's own mapping: both points, the first
    // or the second; each draws the whole line and both markers.
    virtual void DrawTrack(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf);
    virtual void DrawTrackStart(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf);
    virtual void DrawTrackEnd(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf);
    virtual BOOL IsHit(const FOPPoint& pt, const int& nTolerance);
    // Rebuilds the given area from the two points as an open polyline.
    virtual void GeometryUpdated(CFOArea* pArea);
    virtual void UpdateComp();
    // The area's bounds grown by the library's handle tolerance.
    virtual FOPRect GetSnapRect();
    // A circle with a cross hair reaching to the rectangle's edges.
    virtual void DrawRotatingCenter(CDC* pDC, const CRect& rc);

    FOPPoint GetRef1Pos() const { return m_ptRef1; }
    FOPPoint GetRef2Pos() const { return m_ptRef2; }
    void SetRef1Pos(const FOPPoint& pt);
    void SetRef2Pos(const FOPPoint& pt);
    CFOArea* GetShapeArea() { return &m_area; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(const int& bVisible)
    {
        if (m_bVisible != bVisible)
            m_bVisible = bVisible;
    }
    // To the first point when bStart is non-zero, else to the second.
    void OffsetPoint(const CPoint& ptOffset, const int& bStart);
    void Translate(const CPoint& ptOffset);

protected:
    void DrawFigure(CDC* pDC, const CPoint& p1, const CPoint& p2, const FOPSize& szHalf);

    FOPPoint m_ptRef1;
    FOPPoint m_ptRef2;
    CFOArea m_area;
    BOOL m_bVisible;
};
