#pragma once
// The rich-text shape (type 211). Least form for the data model's creation
// by type: a form shape over four points holding its RTF text. The control
// shapes complete it (the in-place editor, painting and the record).

#include "shapes/controls/CFOPEFormBaseShape.h"

class CFOPCanvasCore;

class MVX_API CFOPRichEditShape : public CFOPEFormBaseShape
{
    DECLARE_SERIAL(CFOPRichEditShape)

public:
    CFOPRichEditShape();
    CFOPRichEditShape(const CFOPRichEditShape& source);
    virtual ~CFOPRichEditShape();
    CFOPRichEditShape& operator=(const CFOPRichEditShape& source);

    CFODrawShape* Copy() const override;
    // Four points on the rectangle's corners, the canvas (may be null), then
    // the text as the rich text.
    using CFOPEFormBaseShape::Create;
    virtual void Create(CRect& rect, CFOPCanvasCore* pCanvas, CString strText);
};
