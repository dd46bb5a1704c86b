#include "shapes/core/CFOTransparentProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOTransparentProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kTransparentItems[] = {
    {1717, "Transparent value"},
};

} // namespace

CFOTransparentProperties::CFOTransparentProperties() : CFOTransparentProperties(FO_PROP_TRANSPARENT) {}

CFOTransparentProperties::CFOTransparentProperties(int nId) : CFOBaseProperties(nId), m_nTransparentValue(255) {}

CFOTransparentProperties::CFOTransparentProperties(const CFOTransparentProperties& source)
    : CFOBaseProperties(source), m_nTransparentValue(source.m_nTransparentValue)
{
}

CFOTransparentProperties::~CFOTransparentProperties() {}

void CFOTransparentProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nTransparentValue;
    else
        ar >> m_nTransparentValue;
}

void CFOTransparentProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOTransparentProperties* p = dynamic_cast<CFOTransparentProperties*>(pProp))
        *this = *p;
}

BOOL CFOTransparentProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    if (nPropId != 1717)
        return FALSE;
    m_nTransparentValue = BYTE(value.m_nValue & 0xFF);
    return TRUE;
}

BOOL CFOTransparentProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    if (nPropId != 1717)
        return FALSE;
    value.m_nValueType = FO_VALUE::FO_TYPE_INT;
    value.m_nValue = m_nTransparentValue;
    return TRUE;
}

void CFOTransparentProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kTransparentItems, nPropId);
    m_strPropName = strName;
}

void CFOTransparentProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kTransparentItems, arIds);
}

CFOBaseProperties* CFOTransparentProperties::Copy()
{
    return new CFOTransparentProperties(*this);
}

BOOL CFOTransparentProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOTransparentProperties* p = dynamic_cast<const CFOTransparentProperties*>(pProp);
    return p && *this == *p;
}

CFOTransparentProperties& CFOTransparentProperties::operator=(const CFOTransparentProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_nTransparentValue = source.m_nTransparentValue;
    }
    return *this;
}

BOOL CFOTransparentProperties::operator==(const CFOTransparentProperties& other) const
{
    return m_nTransparentValue == other.m_nTransparentValue;
}
