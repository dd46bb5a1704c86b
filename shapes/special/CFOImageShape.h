#pragma once
// The picture shapes: an image shape showing a bitmap and a metafile shape
// showing an enhanced metafile. Least form for the canvas's drag and drop
// (CFOImageShape_Least.cpp): each keeps its picture; drawing and storing
// it come with the image shapes.

#include "shapes/core/CFODrawShape.h"

constexpr UINT FO_COMP_IMAGE = 22;
constexpr UINT FO_COMP_WMF = 33;
constexpr UINT FO_COMP_EMF = 35;

class MVX_API CFOImageShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOImageShape)

public:
    CFOImageShape();
    CFOImageShape(const CFOImageShape& source);
    ~CFOImageShape() override;
    CFOImageShape& operator=(const CFOImageShape& source);

    CFODrawShape* Copy() const override;
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    // The shape takes the bitmap.
    void Create(HBITMAP hBitmap, const FOPRect& rcPos, const CString& strCaption = CString());
    // The image the shape holds, null when none.
    void* GetPtr() const { return m_hBitmap; }

protected:
    HBITMAP m_hBitmap = nullptr;
};

class MVX_API CFOEMFShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOEMFShape)

public:
    CFOEMFShape();
    CFOEMFShape(const CFOEMFShape& source);
    ~CFOEMFShape() override;
    CFOEMFShape& operator=(const CFOEMFShape& source);

    CFODrawShape* Copy() const override;
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    // The shape takes the metafile.
    void FromHandle(HENHMETAFILE hMeta);
    HENHMETAFILE GetMetaFile() const { return m_hMeta; }

protected:
    HENHMETAFILE m_hMeta = nullptr;
};
