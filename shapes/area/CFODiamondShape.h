#pragma once
// The diamond (type 51): the closed outline through the midpoints of its
// rectangle's sides. Least form (CFODiamondShape_Least.cpp): outline, fill
// and position; the area shapes complete its records and tracking.

#include "shapes/ports/CFODrawPortsShape.h"

class MVX_API CFODiamondShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFODiamondShape)

public:
    CFODiamondShape();
    CFODiamondShape(const CFODiamondShape& source) : CFODrawPortsShape(source) {}
    CFODrawShape* Copy() const override { return new CFODiamondShape(*this); }

    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void GeometryUpdated(CFOArea* pArea) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
};
