#include "shapes/core/CFOFontworkExtProp.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOFontworkExtProp, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kFontworkExtPropItems[] = {
    {1800, "Label"},
    {1801, "Fontwork Font Face Name"},
    {1802, "Fontwork Font Size"},
    {1803, "Fontwork Font Bold"},
    {1804, "Fontwork Font Italic"},
};

} // namespace

CFOFontworkExtProp::CFOFontworkExtProp() : CFOFontworkExtProp(FO_PROP_FONTWORK) {}

CFOFontworkExtProp::CFOFontworkExtProp(int nId)
    : CFOBaseProperties(nId), m_nFontSize(0), m_bBold(TRUE), m_bItalic(TRUE)
{
}

CFOFontworkExtProp::CFOFontworkExtProp(const CFOFontworkExtProp& source)
    : CFOBaseProperties(source), m_strLabel(source.m_strLabel), m_strFaceName(source.m_strFaceName),
      m_nFontSize(source.m_nFontSize), m_bBold(source.m_bBold), m_bItalic(source.m_bItalic)
{
}

CFOFontworkExtProp::~CFOFontworkExtProp() {}

void CFOFontworkExtProp::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strLabel << m_strFaceName << m_nFontSize << m_bBold << m_bItalic;
    else
        ar >> m_strLabel >> m_strFaceName >> m_nFontSize >> m_bBold >> m_bItalic;
}

void CFOFontworkExtProp::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOFontworkExtProp* p = dynamic_cast<CFOFontworkExtProp*>(pProp))
        *this = *p;
}

BOOL CFOFontworkExtProp::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1800: m_strLabel = value.m_strValue; return TRUE;
    case 1801: m_strFaceName = value.m_strValue; return TRUE;
    case 1802: m_nFontSize = value.m_nValue; return TRUE;
    case 1803: m_bBold = value.m_bValue; return TRUE;
    case 1804: m_bItalic = value.m_bValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOFontworkExtProp::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1800: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strLabel; return TRUE;
    case 1801: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strFaceName; return TRUE;
    case 1802: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nFontSize; return TRUE;
    case 1803: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bBold; return TRUE;
    case 1804: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bItalic; return TRUE;
    default: return FALSE;
    }
}

void CFOFontworkExtProp::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kFontworkExtPropItems, nPropId);
    m_strPropName = strName;
}

void CFOFontworkExtProp::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kFontworkExtPropItems, arIds);
}

CFOBaseProperties* CFOFontworkExtProp::Copy()
{
    return new CFOFontworkExtProp(*this);
}

BOOL CFOFontworkExtProp::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOFontworkExtProp* p = dynamic_cast<const CFOFontworkExtProp*>(pProp);
    return p && *this == *p;
}

CFOFontworkExtProp& CFOFontworkExtProp::operator=(const CFOFontworkExtProp& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_strLabel = source.m_strLabel;
        m_strFaceName = source.m_strFaceName;
        m_nFontSize = source.m_nFontSize;
        m_bBold = source.m_bBold;
        m_bItalic = source.m_bItalic;
    }
    return *this;
}

BOOL CFOFontworkExtProp::operator==(const CFOFontworkExtProp& other) const
{
    return m_strLabel == other.m_strLabel &&
           m_strFaceName == other.m_strFaceName &&
           m_nFontSize == other.m_nFontSize &&
           m_bBold == other.m_bBold &&
           m_bItalic == other.m_bItalic;
}
