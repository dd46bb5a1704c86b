#include "shapes/core/CFOToolTipProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOToolTipProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kToolTipPropertiesItems[] = {
    {1903, "Showing ToolTip"},
};

} // namespace

CFOToolTipProperties::CFOToolTipProperties() : CFOToolTipProperties(FO_PROP_TOOLTIP) {}

CFOToolTipProperties::CFOToolTipProperties(int nId) : CFOBaseProperties(nId) {}

CFOToolTipProperties::CFOToolTipProperties(const CFOToolTipProperties& source)
    : CFOBaseProperties(source), m_strToolTip(source.m_strToolTip)
{
}

CFOToolTipProperties::~CFOToolTipProperties() {}

void CFOToolTipProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strToolTip;
    else
        ar >> m_strToolTip;
}

void CFOToolTipProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOToolTipProperties* p = dynamic_cast<CFOToolTipProperties*>(pProp))
        *this = *p;
}

BOOL CFOToolTipProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1903: m_strToolTip = value.m_strValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOToolTipProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1903: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strToolTip; return TRUE;
    default: return FALSE;
    }
}

void CFOToolTipProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kToolTipPropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOToolTipProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kToolTipPropertiesItems, arIds);
}

CFOBaseProperties* CFOToolTipProperties::Copy()
{
    return new CFOToolTipProperties(*this);
}

BOOL CFOToolTipProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOToolTipProperties* p = dynamic_cast<const CFOToolTipProperties*>(pProp);
    return p && *this == *p;
}

CFOToolTipProperties& CFOToolTipProperties::operator=(const CFOToolTipProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_strToolTip = source.m_strToolTip;
    }
    return *this;
}

BOOL CFOToolTipProperties::operator==(const CFOToolTipProperties& other) const
{
    return m_strToolTip == other.m_strToolTip;
}
