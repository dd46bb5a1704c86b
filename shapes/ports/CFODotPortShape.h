#pragma once
// The dot port: a port of its own class and type id, stored and recreated
// under its own name, that otherwise behaves as a port.

#include "shapes/ports/CFOPortShape.h"

// Shape type id of the dot port.
constexpr UINT FO_COMP_DOTPORT = 345;

class CFODotPortShape : public CFOPortShape
{
    DECLARE_SERIAL(CFODotPortShape)

public:
    CFODotPortShape();
    CFODotPortShape(const CFODotPortShape& source);
    virtual ~CFODotPortShape();

    CFODrawShape* Copy() const override;
    void OnDrawShadow(CDC* pDC) override;

    // The direction in degrees a link leaves at route point nIndex of the
    // second link; below 1 the port's own leaving direction.
    virtual float GetFromLinkDirAt(CFOLinkShape* pLink, CFOLinkShape* pLink2, int nIndex);
};
