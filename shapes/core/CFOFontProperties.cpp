#include "shapes/core/CFOFontProperties.h"

#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOPropItems.h"

#include <cstring>

IMPLEMENT_SERIAL(CFOFontProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kFontItems[] = {
    {1504, "Font Face Name"},
    {1505, "Font Point Size"},
    {1506, "Font Height"},
    {1507, "Font Color"},
    {1508, "Font Weight"},
    {1509, "Font Italic"},
    {1510, "Font Underline"},
    {1511, "Font Strikout"},
};

} // namespace

CFOFontProperties::CFOFontProperties() : CFOFontProperties(FO_PROP_FONT) {}

CFOFontProperties::CFOFontProperties(int nId)
    : CFOBaseProperties(nId), m_strFaceName(gfxData.m_strDefaultFontFaceName), m_nPointSize(0),
      m_nHeight(gfxData.m_nDefaultFontSize), m_crFontColor(gfxData.m_crDefaultFontColor),
      m_nWeight(gfxData.m_nDefaultFontWeight), m_bItalic(FALSE), m_bUnderline(FALSE), m_bStrikeout(FALSE),
      m_pFont(nullptr), m_bOwnFont(FALSE)
{
    m_nPointSize = GetPointFromLog(m_nHeight, nullptr, TRUE);
}

CFOFontProperties::CFOFontProperties(const CFOFontProperties& source)
    : CFOBaseProperties(source), m_strFaceName(source.m_strFaceName), m_nPointSize(source.m_nPointSize),
      m_nHeight(source.m_nHeight), m_crFontColor(source.m_crFontColor), m_nWeight(source.m_nWeight),
      m_bItalic(source.m_bItalic), m_bUnderline(source.m_bUnderline), m_bStrikeout(source.m_bStrikeout),
      m_pFont(nullptr), m_bOwnFont(FALSE)
{
}

CFOFontProperties::~CFOFontProperties()
{
    ReleaseFontObject();
}

void CFOFontProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strFaceName << m_nPointSize << m_crFontColor << m_nHeight << m_nWeight << m_bItalic << m_bUnderline
           << m_bStrikeout;
    } else {
        ar >> m_strFaceName >> m_nPointSize >> m_crFontColor >> m_nHeight >> m_nWeight >> m_bItalic >> m_bUnderline >>
            m_bStrikeout;
        ReleaseFontObject();
    }
}

void CFOFontProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOFontProperties* p = dynamic_cast<CFOFontProperties*>(pProp))
        *this = *p;
}

BOOL CFOFontProperties::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1504: SetFaceName(value.m_strValue); return TRUE;
    case 1505: SetPointSize(value.m_nValue, nullptr); return TRUE;
    case 1506: SetHeight(value.m_nValue, nullptr); return TRUE;
    case 1507: SetFontColor(value.m_crValue); return TRUE;
    case 1508: SetWeight(value.m_nValue); return TRUE;
    case 1509: SetItalic(value.m_bValue); return TRUE;
    case 1510: SetUnderline(value.m_bValue); return TRUE;
    case 1511: SetStrikeout(value.m_bValue); return TRUE;
    default: return FALSE;
    }
}

BOOL CFOFontProperties::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1504: value.m_nValueType = FO_VALUE::FO_TYPE_STRING; value.m_strValue = m_strFaceName; return TRUE;
    case 1505: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nPointSize; return TRUE;
    case 1506: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nHeight; return TRUE;
    case 1507: value.m_nValueType = FO_VALUE::FO_TYPE_COLOR; value.m_crValue = m_crFontColor; return TRUE;
    case 1508: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nWeight; return TRUE;
    case 1509: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bItalic; return TRUE;
    case 1510: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bUnderline; return TRUE;
    case 1511: value.m_nValueType = FO_VALUE::FO_TYPE_BOOL; value.m_bValue = m_bStrikeout; return TRUE;
    default: return FALSE;
    }
}

void CFOFontProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kFontItems, nPropId);
    m_strPropName = strName;
}

void CFOFontProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kFontItems, arIds);
}

CFOBaseProperties* CFOFontProperties::Copy()
{
    return new CFOFontProperties(*this);
}

BOOL CFOFontProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOFontProperties* p = dynamic_cast<const CFOFontProperties*>(pProp);
    return p && *this == *p;
}

CFOFontProperties& CFOFontProperties::operator=(const CFOFontProperties& source)
{
    if (this == &source)
        return *this;
    CFOBaseProperties::operator=(source);
    SetFaceName(source.m_strFaceName);
    SetFontColor(source.m_crFontColor);
    SetHeight(source.m_nHeight, nullptr);
    SetWeight(source.m_nWeight);
    SetItalic(source.m_bItalic);
    SetUnderline(source.m_bUnderline);
    SetStrikeout(source.m_bStrikeout);
    m_nPointSize = source.m_nPointSize;
    ReleaseFontObject();
    return *this;
}

BOOL CFOFontProperties::operator==(const CFOFontProperties& other) const
{
    return m_strFaceName == other.m_strFaceName && m_crFontColor == other.m_crFontColor &&
           m_nHeight == other.m_nHeight && m_nWeight == other.m_nWeight && m_bItalic == other.m_bItalic &&
           m_bUnderline == other.m_bUnderline && m_bStrikeout == other.m_bStrikeout &&
           m_nPointSize == other.m_nPointSize;
}

int CFOFontProperties::GetLogPoint(const int& nPointSize, CDC* pDC, int bVertical)
{
    return CFODrawHelper::GetLogPoint(nPointSize, pDC, bVertical);
}

int CFOFontProperties::GetPointFromLog(const int& nHeight, CDC* pDC, int bVertical)
{
    return CFODrawHelper::GetPointFromLog(nHeight, pDC, bVertical);
}

void CFOFontProperties::SetFaceName(LPCSTR lpszFaceName)
{
    if (!lpszFaceName)
        return;
    ReleaseFontObject();
    m_strFaceName = lpszFaceName;
}

void CFOFontProperties::SetPointSize(int nPointSize, CDC* pDC)
{
    if (nPointSize < 2)
        return;
    ReleaseFontObject();
    m_nPointSize = nPointSize;
    m_nHeight = GetLogPoint(nPointSize, pDC, TRUE);
}

void CFOFontProperties::SetHeight(int nHeight, CDC* pDC)
{
    ReleaseFontObject();
    m_nHeight = nHeight;
    m_nPointSize = GetPointFromLog(nHeight, pDC, TRUE);
}

void CFOFontProperties::SetFontColor(COLORREF cr)
{
    ReleaseFontObject();
    m_crFontColor = cr;
}

void CFOFontProperties::SetWeight(int nWeight)
{
    if (nWeight < 0 || nWeight > 1000)
        return;
    ReleaseFontObject();
    m_nWeight = nWeight;
}

void CFOFontProperties::SetItalic(BOOL b)
{
    ReleaseFontObject();
    m_bItalic = b;
}

void CFOFontProperties::SetUnderline(BOOL b)
{
    ReleaseFontObject();
    m_bUnderline = b;
}

void CFOFontProperties::SetStrikeout(BOOL b)
{
    ReleaseFontObject();
    m_bStrikeout = b;
}

CFont* CFOFontProperties::CreateFontA(CDC* pDC)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    const int nHeight = m_nHeight > 0 ? m_nHeight : GetLogPoint(m_nPointSize, pDC, TRUE);
    lf.lfHeight = -nHeight;
    lf.lfWeight = m_nWeight;
    lf.lfItalic = BYTE(m_bItalic);
    lf.lfUnderline = BYTE(m_bUnderline);
    lf.lfStrikeOut = BYTE(m_bStrikeout);
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, m_strFaceName, LF_FACESIZE);
    CFont* pFont = new CFont;
    pFont->CreateFontIndirect(&lf);
    return pFont;
}

CFont* CFOFontProperties::GetFont(CDC* pDC)
{
    if (m_pFont || gfxData.m_bShareFonts)
        return m_pFont;
    m_pFont = CreateFontA(pDC);
    m_bOwnFont = TRUE;
    return m_pFont;
}

void CFOFontProperties::ReleaseFontObject()
{
    // Only a font this object made is its to delete, whatever the sharing
    // switch says now.
    if (m_bOwnFont)
        delete m_pFont;
    m_pFont = nullptr;
    m_bOwnFont = FALSE;
}
