#pragma once
// Closed polygon shapes with ports drawn from a creation rectangle: the
// isosceles triangle and the trapezoid, each with one anchor handle that
// moves the apex or narrows the short base, and the right triangle.

#include "shapes/ports/CFODrawPortsShape.h"

constexpr UINT FO_COMP_TRAPEZOID = 52;
constexpr UINT FO_COMP_TRIANGLE = 54;
constexpr UINT FO_COMP_RIGHTTRIANGLE = 55;

#define FO_BASIC_POLYGON_FAMILY(Class)                                                                               \
public:                                                                                                              \
    Class();                                                                                                         \
    Class(const Class& source);                                                                                      \
    virtual ~Class();                                                                                                \
    void Serialize(CArchive& ar) override;                                                                           \
    BOOL SaveDocument(LPCSTR lpszPathName) override;                                                                 \
    BOOL OpenDocument(LPCSTR lpszPathName) override;                                                                 \
    using CFODrawPortsShape::Create;                                                                                 \
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;                              \
    void GeometryUpdated(CFOArea* pArea) override;                                                                   \
    CFODrawShape* Copy() const override;                                                                             \
    void RotateShape(int nAngle, double cx, double cy) override;                                                     \
    void RotateTrackShape(int nAngle, double cx, double cy) override;                                                \
    void OnDrawTrackCustom(CDC* pDC) override;                                                                       \
    void PrepareDC(CDC* pDC) override;                                                                               \
    void ClearDC(CDC* pDC) override;                                                                                 \
    void OnDrawFlat(CDC* pDC) override;                                                                              \
    void OnDraw3d(CDC* pDC) override;                                                                                \
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;

#define FO_BASIC_ANCHOR_OPS                                                                                          \
    void GetPlusSpotLocation(CFOPHandleList& list) override;                                                         \
    BOOL OffsetAnchorPoint(CPoint ptOffset) override;                                                                \
    BOOL TrackOffsetAnchorPoint(CPoint ptOffset) override;

class MVX_API CFOTrapezoidShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOTrapezoidShape)
    FO_BASIC_POLYGON_FAMILY(CFOTrapezoidShape)
    FO_BASIC_ANCHOR_OPS

protected:
    // The anchor's new local x for the offset, limited; y is kept.
    double NewAnchorX(const CFOMatrix& m, CPoint ptOffset) const;
    long TopMiddle() const;
};

class MVX_API CFOTriangleShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOTriangleShape)
    FO_BASIC_POLYGON_FAMILY(CFOTriangleShape)
    FO_BASIC_ANCHOR_OPS

protected:
    double NewAnchorX(const CFOMatrix& m, CPoint ptOffset) const;
};

class MVX_API CFORightTriangleShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFORightTriangleShape)
    FO_BASIC_POLYGON_FAMILY(CFORightTriangleShape)
};

// Hit area of the right triangle and the callouts: the simple draw
// rectangle inside a group that is not a sub-graph, else the polygon.
// FALSE, and nothing changed, without points or area; else rcBound is the
// new bounding rectangle.
BOOL FOBasicGroupAwareGeometry(CFODrawShape* pShape, CFOArea* pArea, LPPOINT pts, int nCount, FOPRect& rcBound);
// The polygon hit area: the area's bounds, one wider at right and bottom,
// extended by CalcExtendBoundRect.
BOOL FOBasicPolygonGeometry(CFODrawShape* pShape, CFOArea* pArea, LPPOINT pts, int nCount, FOPRect& rcBound);
// Empties the composite polygon and appends the outline as one closed,
// non-Bezier polygon.
void FOBasicOutlinePath(FOPSimpleCompositePolygon& poly, LPPOINT pts, int nCount);

// Bodies the polygon families share: their own files, the group-aware
// geometry, and the plain fill drawing through the ports shape.
#define FO_BASIC_FILE_BODIES(Class)                                                                                  \
    BOOL Class::SaveDocument(LPCSTR lpszPathName) { return FOSerializeDocument(*this, lpszPathName, FALSE); }        \
    BOOL Class::OpenDocument(LPCSTR lpszPathName) { return FOSerializeDocument(*this, lpszPathName, TRUE); }         \
    CFODrawShape* Class::Copy() const { return new Class(*this); }

#define FO_BASIC_GROUP_GEOMETRY_BODY(Class)                                                                          \
    void Class::GeometryUpdated(CFOArea* pArea)                                                                      \
    {                                                                                                                \
        FOPRect rc;                                                                                                  \
        if (FOBasicGroupAwareGeometry(this, pArea, m_lpShapePoints, m_nPointCount, rc)) {                            \
            m_rcPosition = rc;                                                                                       \
            m_bRectsDirty = TRUE;                                                                                    \
        }                                                                                                            \
    }

#define FO_BASIC_FILL_DRAW_BODIES(Class)                                                                             \
    void Class::RotateShape(int nAngle, double cx, double cy) { CFODrawPortsShape::RotateShape(nAngle, cx, cy); }    \
    void Class::RotateTrackShape(int nAngle, double cx, double cy)                                                   \
    {                                                                                                                \
        CFODrawPortsShape::RotateTrackShape(nAngle, cx, cy);                                                         \
    }                                                                                                                \
    void Class::OnDrawTrackCustom(CDC* pDC) { CFODrawPortsShape::OnDrawTrackCustom(pDC); }                           \
    void Class::PrepareDC(CDC* pDC) { CFODrawShape::PrepareDC(pDC); }                                                \
    void Class::ClearDC(CDC* pDC) { CFODrawShape::ClearDC(pDC); }                                                    \
    void Class::OnDrawFlat(CDC* pDC)                                                                                 \
    {                                                                                                                \
        FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor,                       \
                 UINT(m_nCacheBrushType));                                                                           \
    }                                                                                                                \
    void Class::OnDraw3d(CDC* pDC)                                                                                   \
    {                                                                                                                \
        FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor,                       \
                 UINT(m_nCacheBrushType));                                                                           \
    }                                                                                                                \
    void Class::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const                                          \
    {                                                                                                                \
        FOBasicOutlinePath(poly, m_lpShapePoints, m_nPointCount);                                                    \
    }
