#include "shapes/core/CFOEventProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOEventProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kEventPropertiesItems[] = {
    {1900, "Event Type"},
    {1902, "Event String"},
};

} // namespace

CFOEventProperties::CFOEventProperties() : CFOEventProperties(FO_PROP_EVENT) {}

CFOEventProperties::CFOEventProperties(int nId) : CFOBaseProperties(nId), m_nEventType(0) {}

CFOEventProperties::CFOEventProperties(const CFOEventProperties& source)
    : CFOBaseProperties(source), m_nEventType(source.m_nEventType), m_strEventString(source.m_strEventString)
{
}

CFOEventProperties::~CFOEventProperties() {}

void CFOEventProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nEventType << m_strEventString;
    else
        ar >> m_nEventType >> m_strEventString;
}

void CFOEventProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOEventProperties* p = dynamic_cast<CFOEventProperties*>(pProp))
        *this = *p;
}

BOOL CFOEventProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1900: m_nEventType = value.m_nValue; return TRUE;
    case 1902: m_strEventString = value.m_strValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOEventProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1900: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nEventType; return TRUE;
    case 1902: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strEventString; return TRUE;
    default: return FALSE;
    }
}

void CFOEventProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kEventPropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOEventProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kEventPropertiesItems, arIds);
}

CFOBaseProperties* CFOEventProperties::Copy()
{
    return new CFOEventProperties(*this);
}

BOOL CFOEventProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOEventProperties* p = dynamic_cast<const CFOEventProperties*>(pProp);
    return p && *this == *p;
}

CFOEventProperties& CFOEventProperties::operator=(const CFOEventProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_nEventType = source.m_nEventType;
        m_strEventString = source.m_strEventString;
    }
    return *this;
}

BOOL CFOEventProperties::operator==(const CFOEventProperties& other) const
{
    return m_nEventType == other.m_nEventType && m_strEventString == other.m_strEventString;
}
