#include "shapes/core/CFOCursorProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOCursorProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kCursorPropertiesItems[] = {
    {1901, "Cursor Type"},
};

} // namespace

CFOCursorProperties::CFOCursorProperties() : CFOCursorProperties(FO_PROP_CURSOR) {}

CFOCursorProperties::CFOCursorProperties(int nId) : CFOBaseProperties(nId), m_nCursorType(0) {}

CFOCursorProperties::CFOCursorProperties(const CFOCursorProperties& source)
    : CFOBaseProperties(source), m_nCursorType(source.m_nCursorType)
{
}

CFOCursorProperties::~CFOCursorProperties() {}

void CFOCursorProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nCursorType;
    else
        ar >> m_nCursorType;
}

void CFOCursorProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOCursorProperties* p = dynamic_cast<CFOCursorProperties*>(pProp))
        *this = *p;
}

BOOL CFOCursorProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1901: m_nCursorType = value.m_nValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOCursorProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1901: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nCursorType; return TRUE;
    default: return FALSE;
    }
}

void CFOCursorProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kCursorPropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOCursorProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kCursorPropertiesItems, arIds);
}

CFOBaseProperties* CFOCursorProperties::Copy()
{
    return new CFOCursorProperties(*this);
}

BOOL CFOCursorProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOCursorProperties* p = dynamic_cast<const CFOCursorProperties*>(pProp);
    return p && *this == *p;
}

CFOCursorProperties& CFOCursorProperties::operator=(const CFOCursorProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_nCursorType = source.m_nCursorType;
    }
    return *this;
}

BOOL CFOCursorProperties::operator==(const CFOCursorProperties& other) const
{
    return m_nCursorType == other.m_nCursorType;
}
