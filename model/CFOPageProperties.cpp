#include "model/CFOPageProperties.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOPageProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kPagePropertiesItems[] = {
    {P_ID_PAGE_NUMBER, "Number"},   {P_ID_PAGE_SELECT, "Select"},         {P_ID_PAGE_POSITION, "Position"},
    {P_ID_PAGE_CAPTION, "Caption"}, {P_ID_PAGE_BKCOLOR, "Back Color"},
};

} // namespace

CFOPageProperties::CFOPageProperties() : CFOPageProperties(FO_PROP_PAGE) {}

CFOPageProperties::CFOPageProperties(int nId) : CFOBaseProperties(nId) {}

CFOPageProperties::CFOPageProperties(const CFOPageProperties& source)
    : CFOBaseProperties(source), m_nNumber(source.m_nNumber), m_bSelect(source.m_bSelect),
      m_rcPosition(source.m_rcPosition), m_strCaption(source.m_strCaption), m_crBack(source.m_crBack)
{
}

CFOPageProperties::~CFOPageProperties() {}

void CFOPageProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nNumber << LONG(m_rcPosition.left) << LONG(m_rcPosition.top) << LONG(m_rcPosition.right)
           << LONG(m_rcPosition.bottom);
        ar << m_strCaption << DWORD(m_crBack);
        return;
    }
    LONG l = 0, t = 0, r = 0, b = 0;
    DWORD crBack = 0;
    ar >> m_nNumber >> l >> t >> r >> b;
    ar >> m_strCaption >> crBack;
    m_rcPosition.SetRect(l, t, r, b);
    m_crBack = crBack;
    m_bSelect = FALSE;
}

void CFOPageProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOPageProperties* p = dynamic_cast<CFOPageProperties*>(pProp))
        *this = *p;
}

BOOL CFOPageProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case P_ID_PAGE_NUMBER: m_nNumber = value.m_nValue; return TRUE;
    case P_ID_PAGE_SELECT: m_bSelect = value.m_bValue; return TRUE;
    case P_ID_PAGE_POSITION: return TRUE;
    case P_ID_PAGE_CAPTION: m_strCaption = value.m_strValue; return TRUE;
    case P_ID_PAGE_BKCOLOR: m_crBack = value.m_crValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOPageProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case P_ID_PAGE_NUMBER: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nNumber; return TRUE;
    case P_ID_PAGE_SELECT: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bSelect; return TRUE;
    case P_ID_PAGE_POSITION: return TRUE;
    case P_ID_PAGE_CAPTION: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strCaption; return TRUE;
    case P_ID_PAGE_BKCOLOR: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crBack; return TRUE;
    default: return FALSE;
    }
}

void CFOPageProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kPagePropertiesItems, nPropId);
    m_strPropName = strName;
}

void CFOPageProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kPagePropertiesItems, arIds);
}

CFOBaseProperties* CFOPageProperties::Copy()
{
    return new CFOPageProperties(*this);
}

BOOL CFOPageProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOPageProperties* p = dynamic_cast<const CFOPageProperties*>(pProp);
    return p && *this == *p;
}

CFOPageProperties& CFOPageProperties::operator=(const CFOPageProperties& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_nNumber = source.m_nNumber;
        m_bSelect = source.m_bSelect;
        m_rcPosition = source.m_rcPosition;
        m_strCaption = source.m_strCaption;
        m_crBack = source.m_crBack;
    }
    return *this;
}

BOOL CFOPageProperties::operator==(const CFOPageProperties& other) const
{
    return m_nNumber == other.m_nNumber && m_bSelect == other.m_bSelect &&
           m_rcPosition.left == other.m_rcPosition.left && m_rcPosition.top == other.m_rcPosition.top &&
           m_rcPosition.right == other.m_rcPosition.right && m_rcPosition.bottom == other.m_rcPosition.bottom &&
           m_strCaption == other.m_strCaption && m_crBack == other.m_crBack;
}
