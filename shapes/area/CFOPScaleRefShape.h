#pragma once
// The scale-reference shape: a rectangle inside which the canvas stretches
// the shape named by its key as the rectangle's current value changes.
// Least form (CFOPScaleRefShape_Least.cpp): the key in string property 1933,
// the scale type and origin (int properties 1537 and 1538, defaults 1 and 0)
// and the held shape; the area shapes complete its drawing and record.

#include "shapes/basic/CFORectShape.h"

class MVX_API CFOPScaleRefShape : public CFORectShape
{
    DECLARE_SERIAL(CFOPScaleRefShape)

public:
    CFOPScaleRefShape();
    CFOPScaleRefShape(const CFOPScaleRefShape& source) : CFORectShape(source) {}
    CFODrawShape* Copy() const override { return new CFOPScaleRefShape(*this); }
    // The key of the stretched shape, empty when none.
    CString GetLinkPathShape() const;
    void SetLinkPathShape(const CString& strKey);
    // Not held by reference, neither copied nor stored.
    CFODrawShape* GetMoveShape() const { return m_pMoveShape; }
    void SetMoveShape(CFODrawShape* pShape) { m_pMoveShape = pShape; }

protected:
    void DoAddCustProp() override;
    CFODrawShape* m_pMoveShape = nullptr;
};
