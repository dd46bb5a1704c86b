#include "model/CFOPShapeDefaultStyle.h"

#include "framework/CArchive.h"
#include "model/FOPXml.h"
#include "render/FOGlobalData.h"

IMPLEMENT_SERIAL(CFOPShapeDefaultStyle, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

const char kStyleElement[] = "defaultstyle";

CString StyleNumber(int n)
{
    CString s;
    s.Format("%i", n);
    return s;
}

void AddStyleValue(CFOPXMLObj* pElement, const char* pszName, const CString& strValue)
{
    CFOPXMLObj* pChild = new CFOPXMLObj;
    pChild->SetName(pszName);
    pChild->SetText(strValue);
    pElement->AddChild(pChild);
}

} // namespace

CFOPShapeDefaultStyle::CFOPShapeDefaultStyle()
    : m_strItemCaption("Basic Style"), m_crFontColor(0), m_strFaceName(gfxData.m_strDefaultFontFaceName),
      m_nPointSize(10), m_nWeight(gfxData.m_nDefaultFontWeight), m_bItalic(FALSE), m_nLineWidth(1), m_nPenStyle(0),
      m_crLineColor(gfxData.m_crDefaultLineColor), m_crFillColor(0xFFFFFF), m_nBrushType(1),
      m_crPatternColor(gfxData.m_crDefaultPatternColor), m_bShadow(FALSE), m_crShadowColor(0xF7F2EE),
      m_crCanvasColor(0xFFFFFF), m_crLineShapeColor(gfxData.m_crDefaultLineColor), m_nLineShapeWidth(1),
      m_nStartArrow(-1), m_nEndArrow(-1)
{
}

CFOPShapeDefaultStyle::CFOPShapeDefaultStyle(const CFOPShapeDefaultStyle& source) : CObject()
{
    *this = source;
}

CFOPShapeDefaultStyle& CFOPShapeDefaultStyle::operator=(const CFOPShapeDefaultStyle& s)
{
    m_strItemCaption = s.m_strItemCaption;
    m_crFontColor = s.m_crFontColor;
    m_strFaceName = s.m_strFaceName;
    m_nPointSize = s.m_nPointSize;
    m_nWeight = s.m_nWeight;
    m_bItalic = s.m_bItalic;
    m_nLineWidth = s.m_nLineWidth;
    m_nPenStyle = s.m_nPenStyle;
    m_crLineColor = s.m_crLineColor;
    m_crFillColor = s.m_crFillColor;
    m_nBrushType = s.m_nBrushType;
    m_crPatternColor = s.m_crPatternColor;
    m_bShadow = s.m_bShadow;
    m_crShadowColor = s.m_crShadowColor;
    m_crCanvasColor = s.m_crCanvasColor;
    m_crLineShapeColor = s.m_crLineShapeColor;
    m_nLineShapeWidth = s.m_nLineShapeWidth;
    m_nStartArrow = s.m_nStartArrow;
    m_nEndArrow = s.m_nEndArrow;
    return *this;
}

bool CFOPShapeDefaultStyle::operator==(const CFOPShapeDefaultStyle& o) const
{
    return m_strItemCaption == o.m_strItemCaption && m_crFontColor == o.m_crFontColor &&
           m_strFaceName == o.m_strFaceName && m_nPointSize == o.m_nPointSize && m_nWeight == o.m_nWeight &&
           m_bItalic == o.m_bItalic && m_nLineWidth == o.m_nLineWidth && m_crLineColor == o.m_crLineColor &&
           m_crFillColor == o.m_crFillColor && m_nBrushType == o.m_nBrushType &&
           m_crPatternColor == o.m_crPatternColor && m_bShadow == o.m_bShadow &&
           m_crShadowColor == o.m_crShadowColor && m_crCanvasColor == o.m_crCanvasColor &&
           m_crLineShapeColor == o.m_crLineShapeColor && m_nLineShapeWidth == o.m_nLineShapeWidth &&
           m_nStartArrow == o.m_nStartArrow && m_nEndArrow == o.m_nEndArrow;
}

CFOPShapeDefaultStyle* CFOPShapeDefaultStyle::Copy() const
{
    return new CFOPShapeDefaultStyle(*this);
}

void CFOPShapeDefaultStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strItemCaption << DWORD(m_crFontColor) << m_strFaceName << m_nPointSize << m_nWeight
           << int(m_bItalic) << DWORD(m_crFillColor) << m_nLineWidth << DWORD(m_crLineColor) << m_nBrushType
           << DWORD(m_crPatternColor) << DWORD(m_crShadowColor) << int(m_bShadow) << DWORD(m_crCanvasColor)
           << DWORD(m_crLineShapeColor) << m_nLineShapeWidth << m_nStartArrow << m_nEndArrow;
        return;
    }
    // Read into a copy: a record that ends early leaves the style as it was.
    CFOPShapeDefaultStyle s(*this);
    DWORD crFont = 0, crFill = 0, crLine = 0, crPattern = 0, crShadow = 0, crCanvas = 0, crLineShape = 0;
    int bItalic = 0, bShadow = 0;
    ar >> s.m_strItemCaption >> crFont >> s.m_strFaceName >> s.m_nPointSize >> s.m_nWeight >> bItalic >> crFill >>
        s.m_nLineWidth >> crLine >> s.m_nBrushType >> crPattern >> crShadow >> bShadow >> crCanvas >> crLineShape >>
        s.m_nLineShapeWidth >> s.m_nStartArrow >> s.m_nEndArrow;
    s.m_crFontColor = crFont;
    s.m_bItalic = bItalic;
    s.m_crFillColor = crFill;
    s.m_crLineColor = crLine;
    s.m_crPatternColor = crPattern;
    s.m_crShadowColor = crShadow;
    s.m_bShadow = bShadow;
    s.m_crCanvasColor = crCanvas;
    s.m_crLineShapeColor = crLineShape;
    s.m_nPointSize = 12;
    *this = s;
}

void CFOPShapeDefaultStyle::AsXML(CFOPXMLObj* pElement) const
{
    if (!pElement)
        return;
    pElement->SetName(kStyleElement);
    AddStyleValue(pElement, "itemcaption", m_strItemCaption);
    AddStyleValue(pElement, "canvascolor", StyleNumber(int(m_crCanvasColor)));
    AddStyleValue(pElement, "fontfacename", m_strFaceName);
    AddStyleValue(pElement, "fontpointsize", StyleNumber(m_nPointSize));
    AddStyleValue(pElement, "fontcolor", StyleNumber(int(m_crFontColor)));
    AddStyleValue(pElement, "fontitalic", StyleNumber(m_bItalic ? 1 : 0));
    AddStyleValue(pElement, "fontweight", StyleNumber(m_nWeight));
    AddStyleValue(pElement, "linewidth", StyleNumber(m_nLineWidth));
    AddStyleValue(pElement, "penstyle", StyleNumber(m_nPenStyle));
    AddStyleValue(pElement, "linecolor", StyleNumber(int(m_crLineColor)));
    AddStyleValue(pElement, "fillbackcolor1", StyleNumber(int(m_crFillColor)));
    AddStyleValue(pElement, "fillbackcolor2", StyleNumber(int(m_crPatternColor)));
    AddStyleValue(pElement, "brushtype", StyleNumber(m_nBrushType));
    AddStyleValue(pElement, "shadowcolor", StyleNumber(int(m_crShadowColor)));
    AddStyleValue(pElement, "showshadow", StyleNumber(m_bShadow ? 1 : 0));
    AddStyleValue(pElement, "lineshapecolor", StyleNumber(int(m_crLineShapeColor)));
    AddStyleValue(pElement, "lineshapelinewidth", StyleNumber(m_nLineShapeWidth));
    AddStyleValue(pElement, "startarrow", StyleNumber(m_nStartArrow));
    AddStyleValue(pElement, "endarrow", StyleNumber(m_nEndArrow));
}

BOOL CFOPShapeDefaultStyle::XMLAs(CFOPXMLObj* pElement)
{
    if (!pElement)
        return TRUE;
    const CFOPXMLObj& e = *pElement;
    auto number = [&e](const char* pszName) { return e.GetInteger(kStyleElement, pszName); };
    m_strItemCaption = e.GetString(kStyleElement, "itemcaption");
    m_crCanvasColor = COLORREF(number("canvascolor"));
    m_strFaceName = e.GetString(kStyleElement, "fontfacename");
    m_nPointSize = 12;
    m_crFontColor = COLORREF(number("fontcolor"));
    m_bItalic = number("fontitalic") ? TRUE : FALSE;
    m_nLineWidth = number("linewidth");
    m_nPenStyle = number("penstyle");
    m_crLineColor = COLORREF(number("linecolor"));
    m_crFillColor = COLORREF(number("fillbackcolor1"));
    m_crPatternColor = COLORREF(number("fillbackcolor2"));
    m_nBrushType = number("brushtype");
    m_crShadowColor = COLORREF(number("shadowcolor"));
    m_bShadow = number("showshadow") ? TRUE : FALSE;
    m_crLineShapeColor = COLORREF(number("lineshapecolor"));
    m_nLineShapeWidth = number("lineshapelinewidth");
    m_nStartArrow = number("startarrow");
    m_nEndArrow = number("endarrow");
    return TRUE;
}
