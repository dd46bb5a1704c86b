#include "render/CFODrawImage.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFODrawImage, FOIUnknown, VERSIONABLE_SCHEMA | 1)

CFODrawImage::CFODrawImage() : m_nImageID(0) {}

CFODrawImage::~CFODrawImage() {}

void CFODrawImage::AssertValid() const {}

void CFODrawImage::Dump(CDumpContext&) const {}

void CFODrawImage::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(m_nImageID);
        ar << m_strImageKey;
        m_image.Serialize(ar);
        return;
    }
    // The picture keeps itself when its record fails; id and key are taken
    // only once it has been read.
    DWORD id = 0;
    CString key;
    ar >> id;
    ar >> key;
    m_image.Serialize(ar);
    m_nImageID = id;
    m_strImageKey = key;
}

CFOImageIcon* CFODrawImage::GetBitmap()
{
    return &m_image;
}

CFOImageIcon* CFODrawImage::GetFrameImage(int)
{
    return GetBitmap();
}

int CFODrawImage::GetFrameCount() const
{
    return 1;
}

UINT CFODrawImage::GetFrameTime(UINT) const
{
    return 0;
}

int CFODrawImage::GetLeft(UINT) const
{
    return 0;
}

int CFODrawImage::GetTop(UINT) const
{
    return 0;
}

BOOL CFODrawImage::operator==(const CFODrawImage& other) const
{
    if (m_nImageID != 0 && m_nImageID == other.m_nImageID)
        return TRUE;
    return !m_strImageKey.IsEmpty() && m_strImageKey == other.m_strImageKey;
}
