// Least bodies of the metafile and image shapes (CFOEMFShape.h,
// CFOImageShape.h) until the picture shapes build them: a box that shows
// its picture and keeps it in its record.
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOImageLimits.h"

IMPLEMENT_SERIAL(CFOEMFShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFOImageShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

namespace {

// The four corners of a box shape.
void PictureBox(LPPOINT pPoints, const FOPRect& rcPos)
{
    const CRect rc(rcPos);
    pPoints[0] = CPoint(rc.left, rc.top);
    pPoints[1] = CPoint(rc.right, rc.top);
    pPoints[2] = CPoint(rc.right, rc.bottom);
    pPoints[3] = CPoint(rc.left, rc.bottom);
}

CRect PictureSnap(CFODrawShape& s)
{
    FOPRect r = s.GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

const int kPictureRecordVersion = 1;

} // namespace

// ---- Metafile shape

CFOEMFShape::CFOEMFShape()
{
    SetType(FO_COMP_EMF);
}

CFOEMFShape::CFOEMFShape(const CFOEMFShape& source) : CFODrawShape(source), m_metafile(source.m_metafile) {}

CFOEMFShape::~CFOEMFShape() {}

CFOEMFShape& CFOEMFShape::operator=(const CFOEMFShape& source)
{
    CFODrawShape::operator=(source);
    m_metafile = source.m_metafile;
    return *this;
}

CFODrawShape* CFOEMFShape::Copy() const
{
    return new CFOEMFShape(*this);
}

void CFOEMFShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kPictureRecordVersion;
        m_metafile.Serialize(ar);
        return;
    }
    int nVersion = 0;
    ar >> nVersion;
    if (nVersion < 1 || nVersion > kPictureRecordVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_metafile.Serialize(ar);
}

void CFOEMFShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    PictureBox(m_lpShapePoints, rcPos);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

void CFOEMFShape::OnDrawFlat(CDC* pDC)
{
    CFODrawShape::OnDrawFlat(pDC);
    m_metafile.Draw(pDC, PictureSnap(*this));
}

BOOL CFOEMFShape::FromHandle(HENHMETAFILE hEnh)
{
    if (!hEnh || !FOPMetafile::IsSoundEnhMetafile(hEnh))
        return FALSE;
    m_metafile = FOPMetafile(hEnh);
    return m_metafile.GetSize() > 0;
}

BOOL CFOEMFShape::LoadImageA(const CString& strFile)
{
    if (strFile.IsEmpty())
        return FALSE;
    HENHMETAFILE hEnh = FOPMetafile::ReadEnhMetafile(strFile);
    if (!hEnh)
        return FALSE;
    const BOOL bLoaded = FromHandle(hEnh);
    ::DeleteEnhMetaFile(hEnh);
    return bLoaded;
}

// ---- Image shape

CFOImageShape::CFOImageShape()
{
    SetType(FO_COMP_IMAGE);
}

CFOImageShape::CFOImageShape(const CFOImageShape& source) : CFODrawShape(source)
{
    if (source.m_bitmap.IsValidate())
        m_bitmap.Backup(const_cast<CFOBitmap*>(&source.m_bitmap));
}

CFOImageShape::~CFOImageShape() {}

CFOImageShape& CFOImageShape::operator=(const CFOImageShape& source)
{
    CFODrawShape::operator=(source);
    m_bitmap.DeleteObject();
    if (source.m_bitmap.IsValidate())
        m_bitmap.Backup(const_cast<CFOBitmap*>(&source.m_bitmap));
    return *this;
}

CFODrawShape* CFOImageShape::Copy() const
{
    return new CFOImageShape(*this);
}

void CFOImageShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kPictureRecordVersion << int(m_bitmap.IsValidate());
        if (m_bitmap.IsValidate())
            m_bitmap.Serialize(ar);
        return;
    }
    int nVersion = 0, bPicture = 0;
    ar >> nVersion >> bPicture;
    if (nVersion < 1 || nVersion > kPictureRecordVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_bitmap.DeleteObject();
    if (bPicture)
        m_bitmap.Serialize(ar);
}

void CFOImageShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    PictureBox(m_lpShapePoints, rcPos);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

BOOL CFOImageShape::Create(CBitmap* pBitmap, const CRect& rcPos, const CString& strCaption)
{
    Create(FOPRect(rcPos), strCaption);
    m_bitmap.DeleteObject();
    BITMAP bm = {};
    if (!pBitmap || !pBitmap->GetSafeHandle() || !::GetObjectA(pBitmap->GetSafeHandle(), sizeof(bm), &bm) ||
        bm.bmWidth <= 0 || bm.bmHeight <= 0 || !FOImageSizeAllowed(bm.bmWidth, bm.bmHeight))
        return FALSE;
    return m_bitmap.CreateFromBitmap(pBitmap);
}

BOOL CFOImageShape::LoadImageA(const CString& strFile, const int&, DWORD)
{
    if (strFile.IsEmpty())
        return FALSE;
    try {
        return m_bitmap.Read(strFile);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

void CFOImageShape::OnDrawFlat(CDC* pDC)
{
    CFODrawShape::OnDrawFlat(pDC);
    if (m_bitmap.IsValidate())
        m_bitmap.DrawSimple(pDC, PictureSnap(*this), CRect(0, 0, m_bitmap.GetWidth(), m_bitmap.GetHeight()));
}

CFOImageExtProp CFOImageShape::GetImageProperty() const
{
    CFOImageExtProp prop;
    int nBlue = prop.GetBlue(), nRed = prop.GetRed(), nGreen = prop.GetGreen();
    int nBright = prop.GetBright(), nCont = prop.GetCont();
    float fGamma = prop.GetGamma();
    GetPropIntValue(nBlue, 1600);
    GetPropIntValue(nRed, 1601);
    GetPropIntValue(nGreen, 1602);
    GetPropIntValue(nBright, 1603);
    GetPropIntValue(nCont, 1604);
    GetPropFloatValue(fGamma, 1605);
    prop.SetBlue(nBlue);
    prop.SetRed(nRed);
    prop.SetGreen(nGreen);
    prop.SetBright(nBright);
    prop.SetCont(nCont);
    prop.SetGamma(fGamma);
    return prop;
}

int CFOImageShape::DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const
{
    if (nPropId < 1600 || nPropId > 1605)
        return CFODrawShape::DoGetInitPropValue(value, nPropId);
    const CFOImageExtProp prop;
    value.m_bDefaultFound = TRUE;
    if (nPropId == 1605) {
        value.m_nValueType = FO_VALUE::FO_TYPE_FLOAT;
        value.m_fValue = prop.GetGamma();
        return 1;
    }
    const int nValues[] = {prop.GetBlue(), prop.GetRed(), prop.GetGreen(), prop.GetBright(), prop.GetCont()};
    value.m_nValueType = FO_VALUE::FO_TYPE_INT;
    value.m_nValue = nValues[nPropId - 1600];
    return 1;
}
