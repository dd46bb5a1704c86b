#pragma once
// The water-level shape (284). Least form: a shape with ports over its
// polygon; the HMI shapes complete it.

#include "framework/CArray.h"
#include "shapes/ports/CFODrawPortsShape.h"

class MVX_API CFOPWaterHighShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPWaterHighShape)

public:
    CFOPWaterHighShape();
    CFOPWaterHighShape(const CFOPWaterHighShape& source) : CFODrawPortsShape(source) {}
    CFODrawShape* Copy() const override { return new CFOPWaterHighShape(*this); }
    using CFODrawPortsShape::Create;
    virtual void Create(CArray<CPoint, CPoint>* pPoints);
};
