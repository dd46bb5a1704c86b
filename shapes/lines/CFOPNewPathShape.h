#pragma once
// The newer path shape, type id 360 (least form: made from a curve
// polygon). The line shapes complete it.

#include "shapes/lines/CFOPathShape.h"

// Shape type id of the newer path shape.
constexpr UINT FO_COMP_NEWPATH = 360;

class MVX_API CFOPNewPathShape : public CFOPathShape
{
    DECLARE_DYNCREATE(CFOPNewPathShape)

public:
    CFOPNewPathShape();
    CFOPNewPathShape(const CFOPNewPathShape& source);
    virtual ~CFOPNewPathShape();

    CFODrawShape* Copy() const override;
    using CFOPathShape::Create;
    // Straight segments through the points, closed or open.
    virtual void Create(const CArray<CPoint, CPoint>& arPoints, const BOOL& bClosed, CString strCaption);
    // A closed path through the polygon's points; the caption is set.
    void Create(const FOPSimplePolygon& poly, const CString& strCaption = CString()) override;
    // One grip of kind 9 at the middle of every segment (least form,
    // CFOPathShape_Points_Least.cpp).
    virtual void GetAllSegmentCenters(CFOPHandleList& list);
};
