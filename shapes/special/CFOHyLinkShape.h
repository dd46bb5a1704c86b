#pragma once
// The hyperlink shape (32): a frame that shows its caption as a link.
// Least form for the shapes made over a rectangle; the special shapes
// complete its link, drawing and record.

#include "shapes/core/CFODrawShape.h"

// Shape type id of the hyperlink shape.
constexpr UINT FO_COMP_HYLINK = 32;

class MVX_API CFOHyLinkShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOHyLinkShape)

public:
    CFOHyLinkShape();
    CFOHyLinkShape(const CFOHyLinkShape& source) : CFODrawShape(source) {}
    CFODrawShape* Copy() const override { return new CFOHyLinkShape(*this); }
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
};
