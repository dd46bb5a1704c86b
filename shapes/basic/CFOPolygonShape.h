#pragma once
// The closed polygon with any number of corners, without ports: built from
// point lists or as a regular n-gon, with a hot-spot mode and point editing.

#include "framework/CArray.h"
#include "geometry/FOPPoint.h"
#include "shapes/core/CFODrawShape.h"

constexpr UINT FO_COMP_POLYGON = 27;

class MVX_API CFOPolygonShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOPolygonShape)

public:
    CFOPolygonShape();
    CFOPolygonShape(const CFOPolygonShape& source);
    virtual ~CFOPolygonShape();
    CFOPolygonShape& operator=(const CFOPolygonShape& source);

    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    using CFODrawShape::Create;
    // Four corners in the given order; the position is normalised.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    CString ShapeToSVGString() override;
    void DoAddCustProp() override;
    void OnTextEditProperties() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    BOOL GetRotateSpotLocation(CPoint& pt) override;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;

    // The points in order; always TRUE.
    int Create(CArray<CPoint, CPoint>* pPoints);
    int Create(const POINT* pPoints, int nCount);
    // A regular n-gon about the centre from its first corner; FALSE, and
    // nothing changed, below 3 corners.
    int Create(FOPPoint ptCenter, FOPPoint ptFirst, int nCorners);
    // A regular n-gon whose first side runs from a to b; FALSE below 3.
    int Create2(FOPPoint a, FOPPoint b, int nCorners);
    // The area of the outline closed by its first point.
    CFOArea GetBorderRgn();

protected:
    BOOL ReadHotSpot();
    // Outline from the points, then the base creation over their bounds.
    void CreateFrom(const POINT* pPoints, int nCount);

    BOOL m_bHotSpotCache;
};
