#include "shapes/core/CFOCaptionProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOCaptionProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kCaptionPropertiesItems[] = {
    {1001, "Object Caption"},
};

} // namespace

CFOCaptionProperties::CFOCaptionProperties() : CFOCaptionProperties(FO_PROP_CAPTION) {}

CFOCaptionProperties::CFOCaptionProperties(int nId) : CFOBaseProperties(nId) {}

CFOCaptionProperties::CFOCaptionProperties(const CFOCaptionProperties& source)
    : CFOBaseProperties(source), m_strCaption(source.m_strCaption)
{
}

CFOCaptionProperties::~CFOCaptionProperties() {}

void CFOCaptionProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strCaption;
    else
        ar >> m_strCaption;
}

void CFOCaptionProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOCaptionProperties* p = dynamic_cast<CFOCaptionProperties*>(pProp))
        *this = *p;
}

BOOL CFOCaptionProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1001: m_strCaption = value.m_strValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOCaptionProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1001: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strCaption; return TRUE;
    default: return FALSE;
    }
}

void CFOCaptionProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kCaptionPropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOCaptionProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kCaptionPropertiesItems, arIds);
}

CFOBaseProperties* CFOCaptionProperties::Copy()
{
    return new CFOCaptionProperties(*this);
}

BOOL CFOCaptionProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOCaptionProperties* p = dynamic_cast<const CFOCaptionProperties*>(pProp);
    return p && *this == *p;
}

CFOCaptionProperties& CFOCaptionProperties::operator=(const CFOCaptionProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_strCaption = source.m_strCaption;
    }
    return *this;
}

BOOL CFOCaptionProperties::operator==(const CFOCaptionProperties& other) const
{
    return m_strCaption == other.m_strCaption;
}
