#include "shapes/core/CFOUserProperties.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOUserProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

CFOUserProperties::CFOUserProperties(int nId) : CFOBaseProperties(nId) {}

CFOUserProperties::CFOUserProperties(const CFOUserProperties& source)
    : CFOBaseProperties(source), m_varValue(source.m_varValue)
{
}

CFOUserProperties::~CFOUserProperties() {}

void CFOUserProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        m_varValue.SerializeNew(ar);
    } else {
        if (m_nPropVersion > 1)
            m_varValue.SerializeNew(ar);
        else
            m_varValue.SerializeData(ar);
        m_bLoaded = TRUE;
    }
}

void CFOUserProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOUserProperties* p = dynamic_cast<CFOUserProperties*>(pProp))
        *this = *p;
}

BOOL CFOUserProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    if (m_nPropId < 0 || m_nPropId != nPropId)
        return FALSE;
    m_varValue = value;
    return TRUE;
}

BOOL CFOUserProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    if (m_nPropId < 0 || m_nPropId != nPropId)
        return FALSE;
    value = m_varValue;
    return TRUE;
}

void CFOUserProperties::TakeItemValue(CArray<int, int>& arIds)
{
    arIds.Add(m_nPropId);
}

CFOBaseProperties* CFOUserProperties::Copy()
{
    return new CFOUserProperties(*this);
}

BOOL CFOUserProperties::IsEqual(CFOBaseProperties* pProp)
{
    const CFOUserProperties* p = dynamic_cast<const CFOUserProperties*>(pProp);
    return p && p->GetPropId() == m_nPropId && *this == *p;
}

CFOUserProperties& CFOUserProperties::operator=(const CFOUserProperties& source)
{
    if (this != &source)
        m_varValue = source.m_varValue;
    return *this;
}

BOOL CFOUserProperties::operator==(const CFOUserProperties& other) const
{
    return m_varValue == other.m_varValue;
}
