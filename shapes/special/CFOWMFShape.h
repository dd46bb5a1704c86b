#pragma once
// The Windows-metafile picture shape (33): a metafile shape whose picture
// comes from a Windows metafile file. Least form; the picture shapes
// complete it.

#include "shapes/special/CFOEMFShape.h"

class MVX_API CFOWMFShape : public CFOEMFShape
{
    DECLARE_SERIAL(CFOWMFShape)

public:
    CFOWMFShape();
    CFOWMFShape(const CFOWMFShape& source) : CFOEMFShape(source) {}
    CFODrawShape* Copy() const override { return new CFOWMFShape(*this); }
    // A placeable Windows metafile file (an enhanced one is taken too);
    // FALSE, and no change, when it cannot be read.
    BOOL LoadImageA(const CString& strFile) override;
};
