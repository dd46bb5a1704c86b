#include "shapes/core/CFOShadowProperties.h"

#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOShadowProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kShadowItems[] = {
    {1705, "Shadow Color"},
    {1706, "Shadow Pattern Color"},
    {1709, "Shadow Brush Type"},
    {1710, "Shadow Brush Hatch"},
};

} // namespace

CFOShadowProperties::CFOShadowProperties() : CFOShadowProperties(FO_PROP_SHADOW) {}

CFOShadowProperties::CFOShadowProperties(int nId)
    : CFOBaseProperties(nId), m_pShadowPen(nullptr), m_crShadowColor(gfxData.m_crDefaultShadowColor),
      m_crShadowPatternColor(gfxData.m_crDefaultShadowPatternColor), m_nShadowBrushType(1), m_nShadowBrushHatch(3),
      m_pShadowBrush(nullptr)
{
}

CFOShadowProperties::CFOShadowProperties(const CFOShadowProperties& source)
    : CFOBaseProperties(source), m_pShadowPen(nullptr), m_crShadowColor(source.m_crShadowColor),
      m_crShadowPatternColor(source.m_crShadowPatternColor), m_nShadowBrushType(source.m_nShadowBrushType),
      m_nShadowBrushHatch(source.m_nShadowBrushHatch), m_pShadowBrush(nullptr)
{
}

CFOShadowProperties::~CFOShadowProperties() {}

void CFOShadowProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_crShadowColor << m_crShadowPatternColor << m_nShadowBrushType << m_nShadowBrushHatch;
    } else {
        ar >> m_crShadowColor >> m_crShadowPatternColor >> m_nShadowBrushType >> m_nShadowBrushHatch;
        ReleaseShadowBrushObject();
        ReleaseShadowPenObject();
    }
}

void CFOShadowProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOShadowProperties* p = dynamic_cast<CFOShadowProperties*>(pProp))
        *this = *p;
}

BOOL CFOShadowProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1705: SetShadowColor(value.m_crValue); return TRUE;
    case 1706: SetShadowPatternColor(value.m_crValue); return TRUE;
    case 1709: SetShadowBrushType(UINT(value.m_nValue)); return TRUE;
    case 1710: SetShadowBrushHatch(value.m_nValue); return TRUE;
    default: return FALSE;
    }
}

BOOL CFOShadowProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1705: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crShadowColor; return TRUE;
    case 1706: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crShadowPatternColor; return TRUE;
    case 1709: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = int(m_nShadowBrushType); return TRUE;
    case 1710: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nShadowBrushHatch; return TRUE;
    default: return FALSE;
    }
}

void CFOShadowProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kShadowItems, nPropId);
    m_strPropName = strName;
}

void CFOShadowProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kShadowItems, arIds);
}

CFOBaseProperties* CFOShadowProperties::Copy()
{
    return new CFOShadowProperties(*this);
}

BOOL CFOShadowProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOShadowProperties* p = dynamic_cast<const CFOShadowProperties*>(pProp);
    return p && *this == *p;
}

CFOShadowProperties& CFOShadowProperties::operator=(const CFOShadowProperties& source)
{
    if (this == &source)
        return *this;
    CFOBaseProperties::operator=(source);
    m_crShadowColor = source.m_crShadowColor;
    m_crShadowPatternColor = source.m_crShadowPatternColor;
    m_nShadowBrushType = source.m_nShadowBrushType;
    m_nShadowBrushHatch = source.m_nShadowBrushHatch;
    ReleaseShadowBrushObject();
    ReleaseShadowPenObject();
    return *this;
}

BOOL CFOShadowProperties::operator==(const CFOShadowProperties& other) const
{
    return m_crShadowColor == other.m_crShadowColor && m_crShadowPatternColor == other.m_crShadowPatternColor &&
           m_nShadowBrushType == other.m_nShadowBrushType && m_nShadowBrushHatch == other.m_nShadowBrushHatch;
}

void CFOShadowProperties::SetShadowColor(COLORREF cr)
{
    ReleaseShadowBrushObject();
    ReleaseShadowPenObject();
    m_crShadowColor = cr;
}

void CFOShadowProperties::SetShadowPatternColor(COLORREF cr)
{
    ReleaseShadowBrushObject();
    ReleaseShadowPenObject();
    m_crShadowPatternColor = cr;
}

void CFOShadowProperties::SetShadowBrushType(UINT nType)
{
    ReleaseShadowBrushObject();
    m_nShadowBrushType = nType;
}

void CFOShadowProperties::SetShadowBrushHatch(int nHatch)
{
    if (nHatch < 0 || nHatch > 5)
        return;
    ReleaseShadowBrushObject();
    m_nShadowBrushHatch = nHatch;
}

CBrush* CFOShadowProperties::GetShadowBrush(CDC*)
{
    return m_pShadowBrush;
}

CPen* CFOShadowProperties::GetShadowPen(CDC*)
{
    return m_pShadowPen;
}

CBrush* CFOShadowProperties::CreateShadowBrush(CDC*)
{
    CBrush* pBrush = new CBrush;
    // Unsigned: a "negative" type is far above 41 and gives the null brush.
    const UINT nType = m_nShadowBrushType;
    if (nType == 0) {
        LOGBRUSH lb = {BS_NULL, m_crShadowColor, 0};
        pBrush->CreateBrushIndirect(&lb);
    } else if (nType == 1) {
        pBrush->CreateSolidBrush(m_crShadowColor);
    } else if (nType == 2) {
        pBrush->CreateSolidBrush(m_crShadowPatternColor);
    } else if (nType <= 41) {
        CBitmap* pPattern = gfxData.GetPatternBitmap(int(nType) - 3);
        LOGBRUSH lb = {BS_PATTERN, 0, pPattern ? (ULONG_PTR)pPattern->m_hObject : 0};
        pBrush->CreateBrushIndirect(&lb);
    } else {
        pBrush->CreateStockObject(NULL_BRUSH);
    }
    return pBrush;
}

CPen* CFOShadowProperties::CreateShadowPen(CDC*)
{
    CPen* pPen = new CPen;
    pPen->CreatePen(PS_NULL, 0, m_nShadowBrushType == 1 ? m_crShadowColor : m_crShadowPatternColor);
    return pPen;
}
