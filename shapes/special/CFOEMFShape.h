#pragma once
// The enhanced-metafile picture shape (35): a frame that plays its
// metafile. Least form for the pasted and dropped pictures; the picture
// shapes complete it.

#include "render/FOPMetafile.h"
#include "shapes/core/CFODrawShape.h"

// Shape type ids of the metafile shapes: enhanced and old-style.
constexpr UINT FO_COMP_EMF = 35;
constexpr UINT FO_COMP_WMF = 33;

class MVX_API CFOEMFShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOEMFShape)

public:
    CFOEMFShape();
    CFOEMFShape(const CFOEMFShape& source);
    virtual ~CFOEMFShape();
    CFOEMFShape& operator=(const CFOEMFShape& source);

    CFODrawShape* Copy() const override;
    // The shape's record, then the metafile's; a damaged metafile raises
    // and leaves the picture as it was.
    void Serialize(CArchive& ar) override;
    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void OnDrawFlat(CDC* pDC) override;
    // Keeps a copy of a sound metafile; FALSE, and no change, for any other
    // (the handle stays the caller's either way).
    virtual BOOL FromHandle(HENHMETAFILE hEnh);
    // An enhanced metafile file; FALSE, and no change, when it cannot be
    // read.
    virtual BOOL LoadImageA(const CString& strFile);
    const FOPMetafile& GetMetafile() const { return m_metafile; }

protected:
    FOPMetafile m_metafile;
};
