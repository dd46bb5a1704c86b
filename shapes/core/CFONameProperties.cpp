#include "shapes/core/CFONameProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFONameProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kNamePropertiesItems[] = {
    {1000, "Object Name"},
};

} // namespace

CFONameProperties::CFONameProperties() : CFONameProperties(FO_PROP_NAME) {}

CFONameProperties::CFONameProperties(int nId) : CFOBaseProperties(nId) {}

CFONameProperties::CFONameProperties(const CFONameProperties& source)
    : CFOBaseProperties(source), m_strName(source.m_strName)
{
}

CFONameProperties::~CFONameProperties() {}

void CFONameProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strName;
    else
        ar >> m_strName;
}

void CFONameProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFONameProperties* p = dynamic_cast<CFONameProperties*>(pProp))
        *this = *p;
}

BOOL CFONameProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1000: m_strName = value.m_strValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFONameProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1000: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strName; return TRUE;
    default: return FALSE;
    }
}

void CFONameProperties::TakeItemName(const int& nPropId, CString& strName)
{
    // The name object keeps its own name.
    strName = FOPropItemName(kNamePropertiesItems, nPropId);
}

void CFONameProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kNamePropertiesItems, arIds);
}

CFOBaseProperties* CFONameProperties::Copy()
{
    return new CFONameProperties(*this);
}

BOOL CFONameProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFONameProperties* p = dynamic_cast<const CFONameProperties*>(pProp);
    return p && *this == *p;
}

CFONameProperties& CFONameProperties::operator=(const CFONameProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_strName = source.m_strName;
    }
    return *this;
}

BOOL CFONameProperties::operator==(const CFONameProperties& other) const
{
    return m_strName == other.m_strName;
}
