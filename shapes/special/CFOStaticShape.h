#pragma once
// The text shape: a frame that shows its caption. Least form for the
// shapes that hold text children; the text shapes complete it.

#include "shapes/core/CFODrawShape.h"

// Shape type id of the text shape.
constexpr UINT FO_COMP_STATIC = 2;

class MVX_API CFOStaticShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOStaticShape)

public:
    CFOStaticShape();
    CFOStaticShape(const CFOStaticShape& source);
    virtual ~CFOStaticShape();
    CFOStaticShape& operator=(const CFOStaticShape& source);

    CFODrawShape* Copy() const override;
    // A text frame over the rectangle.
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
};
