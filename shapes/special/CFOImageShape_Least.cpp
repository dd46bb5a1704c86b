// Least bodies of the picture shapes (shapes/special/CFOImageShape.h).
#include "shapes/special/CFOImageShape.h"

IMPLEMENT_SERIAL(CFOImageShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFOEMFShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

CFOImageShape::CFOImageShape()
{
    SetType(FO_COMP_IMAGE);
}

CFOImageShape::CFOImageShape(const CFOImageShape& source) : CFODrawShape(source)
{
    m_hBitmap = source.m_hBitmap ? static_cast<HBITMAP>(::CopyImage(source.m_hBitmap, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
}

CFOImageShape::~CFOImageShape()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

CFOImageShape& CFOImageShape::operator=(const CFOImageShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = source.m_hBitmap ? static_cast<HBITMAP>(::CopyImage(source.m_hBitmap, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
    return *this;
}

CFODrawShape* CFOImageShape::Copy() const
{
    return new CFOImageShape(*this);
}

void CFOImageShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const CRect rc(rcPos);
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rc.left, rc.top);
    m_lpShapePoints[1] = CPoint(rc.right, rc.top);
    m_lpShapePoints[2] = CPoint(rc.right, rc.bottom);
    m_lpShapePoints[3] = CPoint(rc.left, rc.bottom);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

void CFOImageShape::Create(HBITMAP hBitmap, const FOPRect& rcPos, const CString& strCaption)
{
    if (m_hBitmap && m_hBitmap != hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
    Create(rcPos, strCaption);
}

CFOEMFShape::CFOEMFShape()
{
    SetType(FO_COMP_EMF);
}

CFOEMFShape::CFOEMFShape(const CFOEMFShape& source) : CFODrawShape(source)
{
    m_hMeta = source.m_hMeta ? ::CopyEnhMetaFileA(source.m_hMeta, nullptr) : nullptr;
}

CFOEMFShape::~CFOEMFShape()
{
    if (m_hMeta)
        ::DeleteEnhMetaFile(m_hMeta);
}

CFOEMFShape& CFOEMFShape::operator=(const CFOEMFShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    if (m_hMeta)
        ::DeleteEnhMetaFile(m_hMeta);
    m_hMeta = source.m_hMeta ? ::CopyEnhMetaFileA(source.m_hMeta, nullptr) : nullptr;
    return *this;
}

CFODrawShape* CFOEMFShape::Copy() const
{
    return new CFOEMFShape(*this);
}

void CFOEMFShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const CRect rc(rcPos);
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rc.left, rc.top);
    m_lpShapePoints[1] = CPoint(rc.right, rc.top);
    m_lpShapePoints[2] = CPoint(rc.right, rc.bottom);
    m_lpShapePoints[3] = CPoint(rc.left, rc.bottom);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

void CFOEMFShape::FromHandle(HENHMETAFILE hMeta)
{
    if (m_hMeta && m_hMeta != hMeta)
        ::DeleteEnhMetaFile(m_hMeta);
    m_hMeta = hMeta;
}
