#pragma once
// The polygon button (287). Least form: a form shape over its polygon; the
// control shapes complete it.

#include "framework/CArray.h"
#include "shapes/controls/CFOPEFormBaseShape.h"

class MVX_API CFOPPolygonButtonShape : public CFOPEFormBaseShape
{
    DECLARE_SERIAL(CFOPPolygonButtonShape)

public:
    CFOPPolygonButtonShape();
    CFOPPolygonButtonShape(const CFOPPolygonButtonShape& source) : CFOPEFormBaseShape(source) {}
    CFODrawShape* Copy() const override { return new CFOPPolygonButtonShape(*this); }
    using CFOPEFormBaseShape::Create;
    virtual void Create(CArray<CPoint, CPoint>* pPoints);
};
