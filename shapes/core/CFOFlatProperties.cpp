#include "shapes/core/CFOFlatProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOFlatProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kFlatPropertiesItems[] = {
    {1700, "Flat"},
};

} // namespace

CFOFlatProperties::CFOFlatProperties() : CFOFlatProperties(FO_PROP_FLAT) {}

CFOFlatProperties::CFOFlatProperties(int nId) : CFOBaseProperties(nId), m_bFlat(FALSE) {}

CFOFlatProperties::CFOFlatProperties(const CFOFlatProperties& source)
    : CFOBaseProperties(source), m_bFlat(source.m_bFlat)
{
}

CFOFlatProperties::~CFOFlatProperties() {}

void CFOFlatProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_bFlat;
    else
        ar >> m_bFlat;
}

void CFOFlatProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOFlatProperties* p = dynamic_cast<CFOFlatProperties*>(pProp))
        *this = *p;
}

BOOL CFOFlatProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1700: m_bFlat = value.m_bValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOFlatProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1700: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bFlat; return TRUE;
    default: return FALSE;
    }
}

void CFOFlatProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kFlatPropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOFlatProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kFlatPropertiesItems, arIds);
}

CFOBaseProperties* CFOFlatProperties::Copy()
{
    return new CFOFlatProperties(*this);
}

BOOL CFOFlatProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOFlatProperties* p = dynamic_cast<const CFOFlatProperties*>(pProp);
    return p && *this == *p;
}

CFOFlatProperties& CFOFlatProperties::operator=(const CFOFlatProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_bFlat = source.m_bFlat;
    }
    return *this;
}

BOOL CFOFlatProperties::operator==(const CFOFlatProperties& other) const
{
    return m_bFlat == other.m_bFlat;
}
