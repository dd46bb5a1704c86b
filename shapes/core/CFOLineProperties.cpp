#include "shapes/core/CFOLineProperties.h"

#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOLineProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kLineItems[] = {
    {1701, "Line Width"},
    {1702, "Line Color"},
    {1703, "Pen Style"},
    {1704, "Null Pen"},
};

} // namespace

CFOLineProperties::CFOLineProperties() : CFOLineProperties(FO_PROP_LINE) {}

CFOLineProperties::CFOLineProperties(int nId)
    : CFOBaseProperties(nId), m_nLineWidth(gfxData.m_nDefaultLineWidth), m_crLineColor(gfxData.m_crDefaultLineColor),
      m_bNullPen(FALSE), m_nPenStyle(gfxData.m_nDefaultPenStyle), m_pPen(nullptr)
{
}

CFOLineProperties::CFOLineProperties(const CFOLineProperties& source)
    : CFOBaseProperties(source), m_nLineWidth(source.m_nLineWidth), m_crLineColor(source.m_crLineColor),
      m_bNullPen(source.m_bNullPen), m_nPenStyle(source.m_nPenStyle), m_pPen(nullptr)
{
}

CFOLineProperties::~CFOLineProperties() {}

void CFOLineProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nLineWidth << m_crLineColor << m_bNullPen << m_nPenStyle;
    } else {
        ar >> m_nLineWidth >> m_crLineColor >> m_bNullPen >> m_nPenStyle;
        ReleasePenObject();
    }
}

void CFOLineProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOLineProperties* p = dynamic_cast<CFOLineProperties*>(pProp))
        *this = *p;
}

BOOL CFOLineProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1701: SetLineWidth(value.m_nValue); return TRUE;
    case 1702: SetLineColor(value.m_crValue); return TRUE;
    case 1703: SetPenStyle(value.m_nValue); return TRUE;
    case 1704: SetNullPen(value.m_bValue); return TRUE;
    default: return FALSE;
    }
}

BOOL CFOLineProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1701: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nLineWidth; return TRUE;
    case 1702: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crLineColor; return TRUE;
    case 1703: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nPenStyle; return TRUE;
    case 1704: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bNullPen; return TRUE;
    default: return FALSE;
    }
}

void CFOLineProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kLineItems, nPropId);
    m_strPropName = strName;
}

void CFOLineProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kLineItems, arIds);
}

CFOBaseProperties* CFOLineProperties::Copy()
{
    return new CFOLineProperties(*this);
}

BOOL CFOLineProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOLineProperties* p = dynamic_cast<const CFOLineProperties*>(pProp);
    return p && *this == *p;
}

CFOLineProperties& CFOLineProperties::operator=(const CFOLineProperties& source)
{
    if (this == &source)
        return *this;
    CFOBaseProperties::operator=(source);
    m_nLineWidth = source.m_nLineWidth;
    m_crLineColor = source.m_crLineColor;
    m_bNullPen = source.m_bNullPen;
    m_nPenStyle = source.m_nPenStyle;
    ReleasePenObject();
    return *this;
}

BOOL CFOLineProperties::operator==(const CFOLineProperties& other) const
{
    return m_bNullPen == other.m_bNullPen && m_nPenStyle == other.m_nPenStyle && m_nLineWidth == other.m_nLineWidth &&
           m_crLineColor == other.m_crLineColor;
}

void CFOLineProperties::SetLineWidth(int nWidth)
{
    ReleasePenObject();
    m_nLineWidth = nWidth;
}

void CFOLineProperties::SetLineColor(COLORREF cr)
{
    ReleasePenObject();
    m_crLineColor = cr;
}

void CFOLineProperties::SetPenStyle(int nStyle)
{
    ReleasePenObject();
    m_nPenStyle = nStyle;
}

void CFOLineProperties::SetNullPen(BOOL bNull)
{
    ReleasePenObject();
    m_bNullPen = bNull;
}

CPen* CFOLineProperties::GetPen(CDC*)
{
    return m_pPen;
}

CPen* CFOLineProperties::CreatePen(CDC*)
{
    const int w = m_nLineWidth == -1 ? 1 : m_nLineWidth;
    CPen* pPen = new CPen;
    if (m_bNullPen) {
        pPen->CreatePen(PS_NULL, w, m_crLineColor);
    } else if (m_nPenStyle == PS_SOLID) {
        pPen->CreatePen(PS_SOLID, w, m_crLineColor);
    } else if (w <= 1) {
        pPen->CreatePen(m_nPenStyle, 0, m_crLineColor);
    } else {
        unsigned long lengths[6] = {0, 0, 0, 0, 0, 0};
        int nCount = 0;
        CFODrawHelper::GenerateLineStyle(w, m_nPenStyle, lengths, nCount);
        if (nCount < 0 || nCount > 6)
            nCount = 0;
        LOGBRUSH lb = {BS_SOLID, m_crLineColor, 0};
        pPen->CreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_USERSTYLE, w, &lb, nCount, lengths);
    }
    return pPen;
}
