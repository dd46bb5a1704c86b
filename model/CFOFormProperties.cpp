#include "model/CFOFormProperties.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOFormProperties, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kFormItems[] = {
    {P_ID_FORM_3DBORDER, "3D Border"},
    {P_ID_FORM_CLOSEBUTTON, "With Close Button"},
    {P_ID_FORM_MINBUTTON, "With Min Button"},
    {P_ID_FORM_MAXBUTTON, "With Max Button"},
    {P_ID_FORM_HELPBUTTON, "With Help Button"},
    {P_ID_FORM_ICON, "With Icon"},
    {P_ID_FORM_TITLEBAR, "With Titlebar"},
    {P_ID_FORM_MARGIN, "With Margin"},
    {P_ID_FORM_GRIDX, "Grid X Value"},
    {P_ID_FORM_GRIDY, "Grid Y Value"},
    {P_ID_FORM_GRIDCOLOR, "With Grid Color"},
    {P_ID_FORM_SHOWGRID, "With Grid"},
    {P_ID_FORM_SNAPTOGRID, "With Snap To Grid"},
    {P_ID_FORM_GRIDLINETYPE, "Grid Line Type"},
    {P_ID_FORM_MARGINXSTART, "Margin Start X Value"},
    {P_ID_FORM_MARGINYSTART, "Margin Start Y Value"},
    {P_ID_FORM_MARGINXEND, "Margin End X Value"},
    {P_ID_FORM_MARGINYEND, "Margin End Y Value"},
    {P_ID_FORM_NAME, "Name"},
    {P_ID_FORM_CAPTION, "Caption"},
    {P_ID_FORM_TYPE, "Type"},
    {P_ID_FORM_DESIGNMODE, "Design Mode"},
    {P_ID_FORM_LOCK, "With Lock Mode"},
    {P_ID_FORM_ALLOWHOLE, "With Allow Hole"},
    {P_ID_FORM_FACENAME, "Font face name"},
    {P_ID_FORM_POINTSIZE, "Font point size"},
    {P_ID_FORM_HEIGHT, "Font Height"},
    {P_ID_FORM_FONTCOLOR, "Font Color"},
    {P_ID_FORM_WEIGHT, "Font Weight"},
    {P_ID_FORM_ITALIC, "Font Italic"},
    {P_ID_FORM_UNDERLINE, "Font Underline"},
    {P_ID_FORM_STRIKEOUT, "Font Strikeout"},
    {P_ID_FORM_BKCOLOR, "Back color"},
    {P_ID_FORM_PAGEBKCOLOR, "Page back color"},
    {P_ID_FORM_BRUSHTYPE, "Brush type"},
    {P_ID_FORM_PATTERNCOLOR, "Pattern Color"},
    {P_ID_FORM_PRINTXSCALE, "Printing x scale value"},
    {P_ID_FORM_PRINTYSCALE, "Printing y scale value"},
};

// Logical pixels per inch vertically on the device, the screen for null.
int PixelsPerInchY(CDC* pDC)
{
    if (pDC && pDC->GetSafeHdc())
        return pDC->GetDeviceCaps(LOGPIXELSY);
    HDC hdc = ::GetDC(nullptr);
    const int n = hdc ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc)
        ::ReleaseDC(nullptr, hdc);
    return n > 0 ? n : 96;
}

int PointsToHeight(int nPoints, CDC* pDC)
{
    return MulDiv(nPoints, PixelsPerInchY(pDC), 72);
}

int HeightToPoints(int nHeight, CDC* pDC)
{
    return MulDiv(nHeight, 72, PixelsPerInchY(pDC));
}

CString MenuFontFace()
{
    NONCLIENTMETRICSA ncm;
    memset(&ncm, 0, sizeof ncm);
    ncm.cbSize = sizeof ncm;
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0) && ncm.lfMenuFont.lfFaceName[0])
        return CString(ncm.lfMenuFont.lfFaceName);
    return gfxData.m_strDefaultFontFaceName;
}

void Put(FO_VALUE& v, int nType)
{
    v.m_nValueType = nType;
}

} // namespace

CFOFormProperties::CFOFormProperties() : CFOFormProperties(FO_PROP_FORM) {}

CFOFormProperties::CFOFormProperties(int nId)
    : CFOBaseProperties(nId), m_nType(102), m_bDesignMode(TRUE), m_bLock(FALSE), m_crBkColor(0xFFFFFF),
      m_pBrushObject(nullptr), m_strFaceName(MenuFontFace()), m_nPointSize(10),
      m_nHeight(PointsToHeight(10, nullptr)), m_crFontColor(::GetSysColor(COLOR_INACTIVECAPTIONTEXT)),
      m_nWeight(400), m_bItalic(FALSE), m_bUnderline(FALSE), m_bStrikeout(FALSE), m_pFontObject(nullptr),
      m_pFont(nullptr), m_dGridX(0.1), m_dGridY(0.1), m_crGridColor(0x4F4F4F), m_nMarginXStart(14),
      m_nMarginYStart(14), m_nMarginXEnd(14), m_nMarginYEnd(14), m_bShowGrid(TRUE), m_bSnapToGrid(TRUE),
      m_bCloseButton(FALSE), m_bMinButton(FALSE), m_bMaxButton(FALSE), m_bHelpButton(FALSE), m_bIcon(FALSE),
      m_bTitleBar(FALSE), m_b3DBorder(FALSE), m_bMargin(TRUE), m_crPageBkColor(0xF9F9F9), m_nBrushType(1),
      m_crPatternColor(0), m_bAllowHoleLink(TRUE), m_pGridPen(nullptr), m_nGridLineType(1), m_fPrintXScale(1.0f),
      m_fPrintYScale(1.0f)
{
}

CFOFormProperties::CFOFormProperties(const CFOFormProperties& source)
    : CFOBaseProperties(source), m_pBrushObject(nullptr), m_pFontObject(nullptr), m_pFont(nullptr),
      m_pGridPen(nullptr)
{
    *this = source;
}

CFOFormProperties::~CFOFormProperties()
{
    ReleaseBrushObject();
    ReleaseFontObject();
    ReleaseGridPenObject();
}

void CFOFormProperties::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strObjectName << m_strCaption << int(m_nType) << m_bDesignMode << m_bLock;
        ar << m_crBkColor << m_crPageBkColor;
        ar << m_strFaceName << m_nPointSize << m_crFontColor << m_nHeight << m_nWeight << m_bItalic << m_bUnderline
           << m_bStrikeout;
        ar << m_dGridX << m_dGridY;
        ar << m_crGridColor << m_nMarginXStart << m_nMarginYStart << m_nMarginXEnd << m_nMarginYEnd << m_bShowGrid
           << m_bMargin;
        ar << m_bCloseButton << m_bMinButton << m_bMaxButton << m_bHelpButton << m_bIcon << m_bTitleBar
           << m_b3DBorder;
        ar << m_nBrushType << m_crPatternColor << m_bAllowHoleLink << m_bSnapToGrid << m_nGridLineType;
        ar << m_fPrintXScale << m_fPrintYScale;
        return;
    }

    const int nVersion = m_nPropVersion;
    int nType = 0;
    ar >> m_strObjectName >> m_strCaption >> nType >> m_bDesignMode >> m_bLock;
    m_nType = UINT(nType);
    ar >> m_crBkColor >> m_crPageBkColor;
    if (m_crPageBkColor == 0)
        m_crPageBkColor = 0xAE9990;
    ar >> m_strFaceName >> m_nPointSize >> m_crFontColor >> m_nHeight >> m_nWeight >> m_bItalic >> m_bUnderline >>
        m_bStrikeout;
    if (nVersion < 4) {
        int nOldX = 0, nOldY = 0;
        ar >> nOldX >> nOldY;
        m_dGridX = m_dGridY = 0.125;
    } else {
        ar >> m_dGridX >> m_dGridY;
    }
    ar >> m_crGridColor >> m_nMarginXStart >> m_nMarginYStart >> m_nMarginXEnd >> m_nMarginYEnd >> m_bShowGrid >>
        m_bMargin;
    if (nVersion != 5)
        ar >> m_bCloseButton >> m_bMinButton >> m_bMaxButton >> m_bHelpButton >> m_bIcon >> m_bTitleBar >>
            m_b3DBorder;
    ar >> m_nBrushType >> m_crPatternColor >> m_bAllowHoleLink >> m_bSnapToGrid >> m_nGridLineType;
    if (nVersion >= 5)
        ar >> m_fPrintXScale >> m_fPrintYScale;
    ReleaseBrushObject();
    ReleaseFontObject();
    ReleaseGridPenObject();
}

void CFOFormProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOFormProperties* p = dynamic_cast<CFOFormProperties*>(pProp))
        *this = *p;
}

BOOL CFOFormProperties::PutValue(const int& nPropId, const FO_VALUE& v)
{
    switch (nPropId) {
    case P_ID_FORM_3DBORDER: m_b3DBorder = v.m_bValue; return TRUE;
    case P_ID_FORM_CLOSEBUTTON: m_bCloseButton = v.m_bValue; return TRUE;
    case P_ID_FORM_MINBUTTON: m_bMinButton = v.m_bValue; return TRUE;
    case P_ID_FORM_MAXBUTTON: m_bMaxButton = v.m_bValue; return TRUE;
    case P_ID_FORM_HELPBUTTON: m_bHelpButton = v.m_bValue; return TRUE;
    case P_ID_FORM_ICON: m_bIcon = v.m_bValue; return TRUE;
    case P_ID_FORM_TITLEBAR: m_bTitleBar = v.m_bValue; return TRUE;
    case P_ID_FORM_MARGIN: m_bMargin = v.m_bValue; return TRUE;
    case P_ID_FORM_GRIDX: m_dGridX = v.m_dValue; return TRUE;
    case P_ID_FORM_GRIDY: m_dGridY = v.m_dValue; return TRUE;
    case P_ID_FORM_GRIDCOLOR: SetGridColor(v.m_crValue); return TRUE;
    case P_ID_FORM_SHOWGRID: m_bShowGrid = v.m_bValue; return TRUE;
    case P_ID_FORM_SNAPTOGRID: m_bSnapToGrid = v.m_bValue; return TRUE;
    case P_ID_FORM_GRIDLINETYPE: m_nGridLineType = v.m_nValue; return TRUE;
    case P_ID_FORM_MARGINXSTART: m_nMarginXStart = v.m_nValue; return TRUE;
    case P_ID_FORM_MARGINYSTART: m_nMarginYStart = v.m_nValue; return TRUE;
    case P_ID_FORM_MARGINXEND: m_nMarginXEnd = v.m_nValue; return TRUE;
    case P_ID_FORM_MARGINYEND: m_nMarginYEnd = v.m_nValue; return TRUE;
    case P_ID_FORM_NAME: m_strObjectName = v.m_strValue; return TRUE;
    case P_ID_FORM_CAPTION: m_strCaption = v.m_strValue; return TRUE;
    case P_ID_FORM_TYPE: m_nType = UINT(v.m_nValue); return TRUE;
    case P_ID_FORM_DESIGNMODE: m_bDesignMode = v.m_bValue; return TRUE;
    case P_ID_FORM_LOCK: m_bLock = v.m_bValue; return TRUE;
    case P_ID_FORM_ALLOWHOLE: m_bAllowHoleLink = v.m_bValue; return TRUE;
    case P_ID_FORM_FACENAME: ReleaseFontObject(); m_strFaceName = v.m_strValue; return TRUE;
    case P_ID_FORM_POINTSIZE: ReleaseFontObject(); m_nPointSize = v.m_nValue; return TRUE;
    case P_ID_FORM_HEIGHT: ReleaseFontObject(); m_nHeight = v.m_nValue; return TRUE;
    case P_ID_FORM_FONTCOLOR: SetFontColor(v.m_crValue); return TRUE;
    case P_ID_FORM_WEIGHT: ReleaseFontObject(); m_nWeight = v.m_nValue; return TRUE;
    case P_ID_FORM_ITALIC: SetItalic(v.m_bValue); return TRUE;
    case P_ID_FORM_UNDERLINE: SetUnderline(v.m_bValue); return TRUE;
    case P_ID_FORM_STRIKEOUT: SetStrikeout(v.m_bValue); return TRUE;
    case P_ID_FORM_BKCOLOR: SetBkColor(v.m_crValue); return TRUE;
    case P_ID_FORM_PAGEBKCOLOR: m_crPageBkColor = v.m_crValue; return TRUE;
    case P_ID_FORM_BRUSHTYPE: SetBrushType(v.m_nValue); return TRUE;
    case P_ID_FORM_PATTERNCOLOR: SetPatternColor(v.m_crValue); return TRUE;
    case P_ID_FORM_PRINTXSCALE: m_fPrintXScale = v.m_fValue == 0.0f ? 1.0f : v.m_fValue; return TRUE;
    case P_ID_FORM_PRINTYSCALE: m_fPrintYScale = v.m_fValue == 0.0f ? 1.0f : v.m_fValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOFormProperties::GetValue(FO_VALUE& v, const int& nPropId)
{
    const int B = FO_VALUE::FO_TYPE_BOOL, I = FO_VALUE::FO_TYPE_INT, C = FO_VALUE::FO_TYPE_COLOR;
    switch (nPropId) {
    case P_ID_FORM_3DBORDER: Put(v, B); v.m_bValue = m_b3DBorder; return TRUE;
    case P_ID_FORM_CLOSEBUTTON: Put(v, B); v.m_bValue = m_bCloseButton; return TRUE;
    case P_ID_FORM_MINBUTTON: Put(v, B); v.m_bValue = m_bMinButton; return TRUE;
    case P_ID_FORM_MAXBUTTON: Put(v, B); v.m_bValue = m_bMaxButton; return TRUE;
    case P_ID_FORM_HELPBUTTON: Put(v, B); v.m_bValue = m_bHelpButton; return TRUE;
    case P_ID_FORM_ICON: Put(v, B); v.m_bValue = m_bIcon; return TRUE;
    case P_ID_FORM_TITLEBAR: Put(v, B); v.m_bValue = m_bTitleBar; return TRUE;
    case P_ID_FORM_MARGIN: Put(v, B); v.m_bValue = m_bMargin; return TRUE;
    case P_ID_FORM_GRIDX: Put(v, FO_VALUE::FO_TYPE_DOUBLE); v.m_dValue = m_dGridX; return TRUE;
    case P_ID_FORM_GRIDY: Put(v, FO_VALUE::FO_TYPE_DOUBLE); v.m_dValue = m_dGridY; return TRUE;
    case P_ID_FORM_GRIDCOLOR: Put(v, C); v.m_crValue = m_crGridColor; return TRUE;
    case P_ID_FORM_SHOWGRID: Put(v, B); v.m_bValue = m_bShowGrid; return TRUE;
    case P_ID_FORM_SNAPTOGRID: Put(v, B); v.m_bValue = m_bSnapToGrid; return TRUE;
    case P_ID_FORM_GRIDLINETYPE: Put(v, I); v.m_nValue = m_nGridLineType; return TRUE;
    case P_ID_FORM_MARGINXSTART: Put(v, I); v.m_nValue = m_nMarginXStart; return TRUE;
    case P_ID_FORM_MARGINYSTART: Put(v, I); v.m_nValue = m_nMarginYStart; return TRUE;
    case P_ID_FORM_MARGINXEND: Put(v, I); v.m_nValue = m_nMarginXEnd; return TRUE;
    case P_ID_FORM_MARGINYEND: Put(v, I); v.m_nValue = m_nMarginYEnd; return TRUE;
    case P_ID_FORM_NAME: Put(v, FO_VALUE::FO_TYPE_STRING); v.m_strValue = m_strObjectName; return TRUE;
    case P_ID_FORM_CAPTION: Put(v, FO_VALUE::FO_TYPE_STRING); v.m_strValue = m_strCaption; return TRUE;
    case P_ID_FORM_TYPE: Put(v, I); v.m_nValue = int(m_nType); return TRUE;
    case P_ID_FORM_DESIGNMODE: Put(v, B); v.m_bValue = m_bDesignMode; return TRUE;
    case P_ID_FORM_LOCK: Put(v, B); v.m_bValue = m_bLock; return TRUE;
    case P_ID_FORM_ALLOWHOLE: Put(v, B); v.m_bValue = m_bAllowHoleLink; return TRUE;
    case P_ID_FORM_FACENAME: Put(v, FO_VALUE::FO_TYPE_STRING); v.m_strValue = m_strFaceName; return TRUE;
    case P_ID_FORM_POINTSIZE: Put(v, I); v.m_nValue = m_nPointSize; return TRUE;
    case P_ID_FORM_HEIGHT: Put(v, I); v.m_nValue = m_nHeight; return TRUE;
    case P_ID_FORM_FONTCOLOR: Put(v, C); v.m_crValue = m_crFontColor; return TRUE;
    case P_ID_FORM_WEIGHT: Put(v, I); v.m_nValue = m_nWeight; return TRUE;
    case P_ID_FORM_ITALIC: Put(v, B); v.m_bValue = m_bItalic; return TRUE;
    case P_ID_FORM_UNDERLINE: Put(v, B); v.m_bValue = m_bUnderline; return TRUE;
    case P_ID_FORM_STRIKEOUT: Put(v, B); v.m_bValue = m_bStrikeout; return TRUE;
    case P_ID_FORM_BKCOLOR: Put(v, C); v.m_crValue = m_crBkColor; return TRUE;
    case P_ID_FORM_PAGEBKCOLOR: Put(v, C); v.m_crValue = m_crPageBkColor; return TRUE;
    case P_ID_FORM_BRUSHTYPE: Put(v, I); v.m_nValue = m_nBrushType; return TRUE;
    case P_ID_FORM_PATTERNCOLOR: Put(v, C); v.m_crValue = m_crPatternColor; return TRUE;
    case P_ID_FORM_PRINTXSCALE: Put(v, FO_VALUE::FO_TYPE_FLOAT); v.m_fValue = m_fPrintXScale; return TRUE;
    case P_ID_FORM_PRINTYSCALE: Put(v, FO_VALUE::FO_TYPE_FLOAT); v.m_fValue = m_fPrintYScale; return TRUE;
    default: return FALSE;
    }
}

void CFOFormProperties::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kFormItems, nPropId);
    m_strPropName = strName;
}

void CFOFormProperties::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kFormItems, arIds);
}

CFOBaseProperties* CFOFormProperties::Copy()
{
    return new CFOFormProperties(*this);
}

BOOL CFOFormProperties::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOFormProperties* p = dynamic_cast<const CFOFormProperties*>(pProp);
    return p && *this == *p;
}

CFOFormProperties& CFOFormProperties::operator=(const CFOFormProperties& s)
{
    if (this == &s)
        return *this;
    CFOBaseProperties::operator=(s);
    ReleaseBrushObject();
    ReleaseFontObject();
    ReleaseGridPenObject();
    m_strObjectName = s.m_strObjectName;
    m_strCaption = s.m_strCaption;
    m_nType = s.m_nType;
    m_bDesignMode = s.m_bDesignMode;
    m_bLock = s.m_bLock;
    m_crBkColor = s.m_crBkColor;
    m_strFaceName = s.m_strFaceName;
    m_nPointSize = s.m_nPointSize;
    m_nHeight = s.m_nHeight;
    m_crFontColor = s.m_crFontColor;
    m_nWeight = s.m_nWeight;
    m_bItalic = s.m_bItalic;
    m_bUnderline = s.m_bUnderline;
    m_bStrikeout = s.m_bStrikeout;
    m_dGridX = s.m_dGridX;
    m_dGridY = s.m_dGridY;
    m_crGridColor = s.m_crGridColor;
    m_nMarginXStart = s.m_nMarginXStart;
    m_nMarginYStart = s.m_nMarginYStart;
    m_nMarginXEnd = s.m_nMarginXEnd;
    m_nMarginYEnd = s.m_nMarginYEnd;
    m_bShowGrid = s.m_bShowGrid;
    m_bSnapToGrid = s.m_bSnapToGrid;
    m_bCloseButton = s.m_bCloseButton;
    m_bMinButton = s.m_bMinButton;
    m_bMaxButton = s.m_bMaxButton;
    m_bHelpButton = s.m_bHelpButton;
    m_bIcon = s.m_bIcon;
    m_bTitleBar = s.m_bTitleBar;
    m_b3DBorder = s.m_b3DBorder;
    m_bMargin = s.m_bMargin;
    m_crPageBkColor = s.m_crPageBkColor;
    m_nBrushType = s.m_nBrushType;
    m_crPatternColor = s.m_crPatternColor;
    m_bAllowHoleLink = s.m_bAllowHoleLink;
    m_nGridLineType = s.m_nGridLineType;
    m_fPrintXScale = s.m_fPrintXScale;
    m_fPrintYScale = s.m_fPrintYScale;
    return *this;
}

BOOL CFOFormProperties::operator==(const CFOFormProperties& o) const
{
    return m_strObjectName == o.m_strObjectName && m_strCaption == o.m_strCaption && m_nType == o.m_nType &&
           m_bDesignMode == o.m_bDesignMode && m_bLock == o.m_bLock && m_crBkColor == o.m_crBkColor &&
           m_strFaceName == o.m_strFaceName && m_nPointSize == o.m_nPointSize && m_nHeight == o.m_nHeight &&
           m_crFontColor == o.m_crFontColor && m_nWeight == o.m_nWeight && m_bItalic == o.m_bItalic &&
           m_bUnderline == o.m_bUnderline && m_bStrikeout == o.m_bStrikeout && m_dGridX == o.m_dGridX &&
           m_dGridY == o.m_dGridY && m_crGridColor == o.m_crGridColor && m_nMarginXStart == o.m_nMarginXStart &&
           m_nMarginYStart == o.m_nMarginYStart && m_nMarginXEnd == o.m_nMarginXEnd &&
           m_nMarginYEnd == o.m_nMarginYEnd && m_bShowGrid == o.m_bShowGrid && m_bSnapToGrid == o.m_bSnapToGrid &&
           m_bCloseButton == o.m_bCloseButton && m_bMinButton == o.m_bMinButton && m_bMaxButton == o.m_bMaxButton &&
           m_bHelpButton == o.m_bHelpButton && m_bIcon == o.m_bIcon && m_bTitleBar == o.m_bTitleBar &&
           m_b3DBorder == o.m_b3DBorder && m_bMargin == o.m_bMargin && m_crPageBkColor == o.m_crPageBkColor &&
           m_nBrushType == o.m_nBrushType && m_crPatternColor == o.m_crPatternColor &&
           m_bAllowHoleLink == o.m_bAllowHoleLink && m_nGridLineType == o.m_nGridLineType &&
           m_fPrintXScale == o.m_fPrintXScale && m_fPrintYScale == o.m_fPrintYScale;
}

void CFOFormProperties::SetBkColor(const COLORREF& cr)
{
    ReleaseBrushObject();
    m_crBkColor = cr;
}

void CFOFormProperties::SetBrushType(const int& nType)
{
    ReleaseBrushObject();
    m_nBrushType = nType;
}

void CFOFormProperties::SetPatternColor(const COLORREF& cr)
{
    ReleaseBrushObject();
    m_crPatternColor = cr;
}

void CFOFormProperties::SetFaceName(LPCTSTR lpszFaceName)
{
    if (!lpszFaceName)
        return;
    ReleaseFontObject();
    m_strFaceName = lpszFaceName;
}

void CFOFormProperties::SetPointSize(const int& nPointSize, CDC* pDC)
{
    if (nPointSize < 2)
        return;
    ReleaseFontObject();
    m_nPointSize = nPointSize;
    m_nHeight = PointsToHeight(nPointSize, pDC);
}

void CFOFormProperties::SetHeight(const int& nHeight, CDC* pDC)
{
    ReleaseFontObject();
    m_nHeight = nHeight;
    m_nPointSize = HeightToPoints(nHeight, pDC);
}

void CFOFormProperties::SetFontColor(const COLORREF& cr)
{
    ReleaseFontObject();
    m_crFontColor = cr;
}

void CFOFormProperties::SetWeight(const int& nWeight)
{
    if (nWeight < 0 || nWeight > 1000)
        return;
    ReleaseFontObject();
    m_nWeight = nWeight;
}

void CFOFormProperties::SetItalic(const BOOL& b)
{
    ReleaseFontObject();
    m_bItalic = b;
}

void CFOFormProperties::SetUnderline(const BOOL& b)
{
    ReleaseFontObject();
    m_bUnderline = b;
}

void CFOFormProperties::SetStrikeout(const BOOL& b)
{
    ReleaseFontObject();
    m_bStrikeout = b;
}

void CFOFormProperties::SetGridColor(const COLORREF& cr)
{
    ReleaseGridPenObject();
    m_crGridColor = cr;
}

CBrush* CFOFormProperties::GetBrush(CDC*)
{
    if (!m_pBrushObject) {
        FOBrushInfo info;
        info.m_nBrushType = m_nBrushType;
        const BOOL bBack = m_nBrushType == 0 || m_nBrushType == 1 || m_nBrushType >= 42;
        info.m_crBrush = bBack ? m_crBkColor : m_crPatternColor;
        CFOSmartPtr<CFOBrushObject> sp(new CFOBrushObject);
        sp->SetBrushInfo(info);
        m_pBrushObject = CFOBrushCache::GetInstance()->FindBrush(sp);
        if (m_pBrushObject)
            m_pBrushObject->AddRef();
    }
    return m_pBrushObject ? m_pBrushObject->GetBrush() : nullptr;
}

CFont* CFOFormProperties::GetFont(CDC* pDC)
{
    if (!gfxData.m_bShareFonts) {
        if (!m_pFont)
            m_pFont = CreateFontA(pDC);
        return m_pFont;
    }
    if (!m_pFontObject) {
        FOFontInfo info;
        info.m_strFaceName = m_strFaceName;
        info.m_nPointSize = m_nPointSize;
        info.m_nHeight = m_nHeight;
        info.m_crFont = m_crFontColor;
        info.m_nWeight = m_nWeight;
        info.m_bItalic = m_bItalic;
        info.m_bUnderline = m_bUnderline;
        info.m_bStrikeout = m_bStrikeout;
        CFOSmartPtr<CFOFontObject> sp(new CFOFontObject);
        sp->SetFontInfo(info);
        m_pFontObject = CFOFontCache::GetInstance()->FindFont(sp, pDC);
        if (m_pFontObject)
            m_pFontObject->AddRef();
    }
    return m_pFontObject ? m_pFontObject->GetFont(pDC) : nullptr;
}

CPen* CFOFormProperties::GetGridPen(CDC* pDC)
{
    if (!m_pGridPen)
        m_pGridPen = CreateGridPen(pDC);
    return m_pGridPen;
}

void CFOFormProperties::ReleaseBrushObject()
{
    if (m_pBrushObject)
        m_pBrushObject->Release();
    m_pBrushObject = nullptr;
}

void CFOFormProperties::ReleaseFontObject()
{
    // The private font is only ever made while sharing is off, so whatever
    // is held here is ours to delete.
    delete m_pFont;
    m_pFont = nullptr;
    if (m_pFontObject)
        m_pFontObject->Release();
    m_pFontObject = nullptr;
}

void CFOFormProperties::ReleaseGridPenObject()
{
    delete m_pGridPen;
    m_pGridPen = nullptr;
}

CBrush* CFOFormProperties::CreateBrush(CDC*)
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
        LOGBRUSH lb = {BS_PATTERN, m_crPatternColor, pPattern ? (ULONG_PTR)pPattern->m_hObject : 0};
        pBrush->CreateBrushIndirect(&lb);
    } else {
        pBrush->CreateStockObject(NULL_BRUSH);
    }
    return pBrush;
}

CPen* CFOFormProperties::CreateGridPen(CDC*)
{
    CPen* pPen = new CPen;
    pPen->CreatePen(PS_SOLID, 0, m_crGridColor);
    return pPen;
}

CFont* CFOFormProperties::CreateFontA(CDC* pDC)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -(m_nHeight >= 1 ? m_nHeight : PointsToHeight(m_nPointSize, pDC));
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
