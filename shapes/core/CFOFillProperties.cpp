#include "shapes/core/CFOFillProperties.h"

#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFOBitmap.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOFillProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kFillItems[] = {
    {1712, "Background Color"},
    {1714, "Transparent"},
    {1715, "Brush Type"},
    {1716, "Brush Hatch"},
    {1713, "Pattern Color"},
};

} // namespace

CFOFillProperties::CFOFillProperties() : CFOFillProperties(FO_PROP_FILL) {}

CFOFillProperties::CFOFillProperties(int nId)
    : CFOBaseProperties(nId), m_crBkColor(gfxData.m_clrBtnFace), m_bTransparent(TRUE), m_nBrushType(1),
      m_nBrushHatch(3), m_pBrush(nullptr), m_pPatBitmap(nullptr), m_pPatternDDB(nullptr),
      m_crPatternColor(gfxData.m_crDefaultPatternColor)
{
}

CFOFillProperties::CFOFillProperties(const CFOFillProperties& source)
    : CFOBaseProperties(source), m_crBkColor(source.m_crBkColor), m_bTransparent(source.m_bTransparent),
      m_nBrushType(source.m_nBrushType), m_nBrushHatch(source.m_nBrushHatch), m_pBrush(nullptr),
      m_pPatBitmap(source.m_pPatBitmap), m_pPatternDDB(nullptr), m_crPatternColor(source.m_crPatternColor)
{
}

CFOFillProperties::~CFOFillProperties()
{
    delete m_pPatternDDB;
}

void CFOFillProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_crBkColor << m_bTransparent << m_crPatternColor << m_nBrushType << m_nBrushHatch;
    } else {
        ar >> m_crBkColor >> m_bTransparent >> m_crPatternColor >> m_nBrushType >> m_nBrushHatch;
        ReleaseBrushObject();
    }
}

void CFOFillProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOFillProperties* p = dynamic_cast<CFOFillProperties*>(pProp))
        *this = *p;
}

BOOL CFOFillProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1712: SetBkColor(value.m_crValue); return TRUE;
    case 1714: SetTransparent(value.m_bValue); return TRUE;
    case 1715: SetBrushType(value.m_nValue); return TRUE;
    case 1716: SetBrushHatch(value.m_nValue); return TRUE;
    case 1713: SetPatternColor(value.m_crValue); return TRUE;
    default: return FALSE;
    }
}

BOOL CFOFillProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1712: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crBkColor; return TRUE;
    case 1714: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bTransparent; return TRUE;
    case 1715: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nBrushType; return TRUE;
    case 1716: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nBrushHatch; return TRUE;
    case 1713: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crPatternColor; return TRUE;
    default: return FALSE;
    }
}

void CFOFillProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kFillItems, nPropId);
    m_strPropName = strName;
}

void CFOFillProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kFillItems, arIds);
}

CFOBaseProperties* CFOFillProperties::Copy()
{
    return new CFOFillProperties(*this);
}

BOOL CFOFillProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOFillProperties* p = dynamic_cast<const CFOFillProperties*>(pProp);
    return p && *this == *p;
}

CFOFillProperties& CFOFillProperties::operator=(const CFOFillProperties& source)
{
    if (this == &source)
        return *this;
    CFOBaseProperties::operator=(source);
    m_crBkColor = source.m_crBkColor;
    m_bTransparent = source.m_bTransparent;
    m_nBrushType = source.m_nBrushType;
    m_nBrushHatch = source.m_nBrushHatch;
    m_crPatternColor = source.m_crPatternColor;
    ReleaseBrushObject();
    return *this;
}

BOOL CFOFillProperties::operator==(const CFOFillProperties& other) const
{
    return m_nBrushType == other.m_nBrushType && m_nBrushHatch == other.m_nBrushHatch &&
           m_crBkColor == other.m_crBkColor && m_bTransparent == other.m_bTransparent &&
           m_crPatternColor == other.m_crPatternColor;
}

void CFOFillProperties::SetBkColor(COLORREF cr)
{
    ReleaseBrushObject();
    m_crBkColor = cr;
}

void CFOFillProperties::SetTransparent(BOOL bTransparent)
{
    ReleaseBrushObject();
    m_bTransparent = bTransparent;
}

void CFOFillProperties::SetBrushType(int nType)
{
    ReleaseBrushObject();
    m_nBrushType = nType;
}

void CFOFillProperties::SetBrushHatch(int nHatch)
{
    if (nHatch < 0 || nHatch > 5)
        return;
    ReleaseBrushObject();
    m_nBrushHatch = nHatch;
}

void CFOFillProperties::SetPatternColor(COLORREF cr)
{
    ReleaseBrushObject();
    m_crPatternColor = cr;
}

void CFOFillProperties::SetPatBitmap(CFOBitmap* pBitmap)
{
    if (!pBitmap)
        return;
    ReleaseBrushObject();
    m_pPatBitmap = pBitmap;
}

CBrush* CFOFillProperties::GetBrush(CDC*)
{
    return m_pBrush;
}

CBrush* CFOFillProperties::CreateBrush(CDC* pDC)
{
    CBrush* pBrush = new CBrush;
    const int nType = m_nBrushType;
    if (nType == 0) {
        LOGBRUSH lb = {BS_NULL, m_crBkColor, 0};
        pBrush->CreateBrushIndirect(&lb);
    } else if (nType == 1) {
        pBrush->CreateSolidBrush(m_crBkColor);
    } else if (nType == 2) {
        pBrush->CreateSolidBrush(m_crPatternColor);
    } else if (nType >= 3 && nType <= 41) {
        CBitmap* pPattern = gfxData.GetPatternBitmap(nType - 3);
        LOGBRUSH lb = {BS_PATTERN, 0, pPattern ? (ULONG_PTR)pPattern->m_hObject : 0};
        pBrush->CreateBrushIndirect(&lb);
    } else if (nType == 92) {
        delete m_pPatternDDB;
        m_pPatternDDB = m_pPatBitmap ? m_pPatBitmap->CreateDDB(pDC) : nullptr;
        if (m_pPatternDDB)
            pBrush->CreatePatternBrush(m_pPatternDDB);
        else
            pBrush->CreateSolidBrush(m_crBkColor);
    } else {
        pBrush->CreateStockObject(NULL_BRUSH);
    }
    return pBrush;
}
