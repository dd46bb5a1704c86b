// Least bodies of the data model (model/CFODataModel.h) and its default
// styles (model/CFOPShapeDefaultStyle.h) until the data model builds its own.
#include "model/CFODataModel.h"

#include "render/FOGlobalData.h"
#include "shapes/core/CFOObserver.h"

CFODefStyleData gfxDefStyleData;

CFODefStyleData::~CFODefStyleData()
{
    delete m_pCurStyle;
    delete m_pTempStyle;
}

CFOPShapeDefaultStyle* CFODefStyleData::GetCurDefStyle()
{
    if (!m_pCurStyle)
        m_pCurStyle = new CFOPShapeDefaultStyle;
    return m_pCurStyle;
}

CFOPShapeDefaultStyle& CFODefStyleData::GetTempDefStyle()
{
    if (!m_pTempStyle)
        m_pTempStyle = new CFOPShapeDefaultStyle;
    return *m_pTempStyle;
}

// No style file reader yet: the set is the built-in current style alone.
BOOL CFODefStyleData::LoadData()
{
    GetCurDefStyle();
    return FALSE;
}

// The set has no named styles yet.
void CFODefStyleData::InitDef(const CString&) {}
void CFODefStyleData::InitDef(const int&) {}

CFOPShapeDefaultStyle::CFOPShapeDefaultStyle()
    : m_nStartArrow(-1), m_nEndArrow(-1), m_strFaceName(gfxData.m_strDefaultFontFaceName), m_nPointSize(10),
      m_crFontColor(0), m_nWeight(gfxData.m_nDefaultFontWeight), m_bItalic(FALSE), m_nLineWidth(1),
      m_crLineColor(gfxData.m_crDefaultLineColor), m_nLineShapeWidth(1), m_crLineShapeColor(gfxData.m_crDefaultLineColor),
      m_bShadow(FALSE), m_crShadowColor(0xF7F2EE), m_crFillColor(0xFFFFFF),
      m_crPatternColor(gfxData.m_crDefaultPatternColor), m_nBrushType(1)
{
}

bool CFOPShapeDefaultStyle::operator==(const CFOPShapeDefaultStyle& o) const
{
    return m_nStartArrow == o.m_nStartArrow && m_nEndArrow == o.m_nEndArrow && m_strFaceName == o.m_strFaceName &&
           m_nPointSize == o.m_nPointSize && m_crFontColor == o.m_crFontColor && m_nWeight == o.m_nWeight &&
           m_bItalic == o.m_bItalic && m_nLineWidth == o.m_nLineWidth && m_crLineColor == o.m_crLineColor &&
           m_nLineShapeWidth == o.m_nLineShapeWidth && m_crLineShapeColor == o.m_crLineShapeColor &&
           m_bShadow == o.m_bShadow && m_crShadowColor == o.m_crShadowColor && m_crFillColor == o.m_crFillColor &&
           m_crPatternColor == o.m_crPatternColor && m_nBrushType == o.m_nBrushType;
}

// ---- Least bodies for the model's help lines and page border, and for its
// port-to-port link creation, until their owners build them.
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

// No help lines are kept yet.
BOOL CFODataModel::SnapToHelpLines(CPoint&) const
{
    return FALSE;
}

BOOL CFODataModel::SnapPageBorder(CPoint&) const
{
    return FALSE;
}

// A straight link between the two ports' link points, attached at both
// ends and appended to the model without undo; no port rules yet.
CFODrawShape* CFODataModel::CreateLink(UINT, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    if (!pFrom || !pTo || pFrom == pTo)
        return nullptr;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    pLink->SetObjectName(GetUniqueName(pLink->GetType()));
    AddShape(pLink);
    pLink->Release();
    return pLink;
}
