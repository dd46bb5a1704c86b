#pragma once
// The bitmap picture shape (22): a frame that shows its picture stretched
// over it. Least form for the pasted and dropped pictures; the picture
// shapes complete it.

#include "render/CFOBitmap.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOImageExtProp.h"

class CBitmap;

// Shape type id of the image shape.
constexpr UINT FO_COMP_IMAGE = 22;

class MVX_API CFOImageShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOImageShape)

public:
    CFOImageShape();
    CFOImageShape(const CFOImageShape& source);
    virtual ~CFOImageShape();
    CFOImageShape& operator=(const CFOImageShape& source);

    CFODrawShape* Copy() const override;
    // The shape's record, then the picture's.
    void Serialize(CArchive& ar) override;
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    // The picture from the bitmap over the rectangle; FALSE, with no
    // picture, when the bitmap cannot be read or is over the library's
    // image size.
    virtual BOOL Create(CBitmap* pBitmap, const CRect& rcPos, const CString& strCaption);
    void OnDrawFlat(CDC* pDC) override;
    // The picture from a file; FALSE, with the picture as it was, when the
    // file cannot be read. The image type and the value are kept for the
    // picture readers (least form: bitmap and metafile files).
    virtual BOOL LoadImageA(const CString& strFile, const int& nImageType, DWORD dwValue);
    // The picture, or null when the shape has none.
    CFOBitmap* GetPtr() { return m_bitmap.IsValidate() ? &m_bitmap : nullptr; }
    // The picture itself, valid or not.
    CFOBitmap* GetImageData() { return &m_bitmap; }
    // The colour adjustment: the values of ids 1600 to 1605 the shape
    // holds, the adjustment's defaults for the others.
    CFOImageExtProp GetImageProperty() const;
    // The adjustment's defaults for ids 1600 to 1605, so that the bag takes
    // their values.
    int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const override;

protected:
    CFOBitmap m_bitmap;
};
