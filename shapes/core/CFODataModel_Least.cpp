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

// ---- Least bodies that the model's archives call until the help lines,
// the layers, back editing and link rebuilding are built.
#include "framework/CArchive.h"
#include "model/CFOPLayer.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"

void CFODataModel::ClearAllHelpLines()
{
    for (INT_PTR i = 0; i < m_HelpLines.GetCount(); i++)
        delete m_HelpLines.GetAt(i);
    m_HelpLines.RemoveAll();
}

void CFODataModel::ClearLayer()
{
    for (long i = 0; i < m_Layers.Count(); i++)
        delete static_cast<CFOPLayer*>(m_Layers.GetAt(i));
    m_Layers.Clear();
}

void CFODataModel::InsertLayer(CFOPLayer* pLayer, unsigned short nPos)
{
    if (!pLayer)
        return;
    m_Layers.Insert(pLayer, nPos == 0xFFFF ? m_Layers.Count() : long(nPos));
    for (long i = 0; i < m_Layers.Count(); i++) {
        CFOPLayer* p = static_cast<CFOPLayer*>(m_Layers.GetAt(i));
        p->SetActive(p->GetObjectName() == pLayer->GetObjectName());
    }
}

// Back editing cannot be entered yet, so it is always off.
void CFODataModel::EndEditingBack(const int&) {}

void CFODataModel::ResetAllPropIndex(const CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            p->BuildIndexForProp();
}

void CFODataModel::ResetCacheShapes(const CFODrawShapeSet& shapes, const int& bFull)
{
    CFODrawShapeSet copy(shapes);
    ResetLinkNames(copy, bFull);
    for (long i = 0; i < shapes.GetCount(); i++) {
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(shapes.GetAt(i)))
            pComp->BuildIndexForPropSimple();
    }
}

void CFODataModel::RebuildLinkForModel(const CFODrawShapeSet& links)
{
    FOPContainer prepared(1024, 64, 64);
    for (long i = 0; i < m_Shapes.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->AddToPrepare(&prepared);
    RebuildFullLink(prepared, links);
}

void CFODataModel::RebuildFullLink(const FOPContainer& prepared, const CFODrawShapeSet& links)
{
    if (links.IsEmpty())
        return;
    CFOTypedShapeObList<CFODrawShape*> list;
    for (long i = 0; i < links.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(links.GetAt(i)))
            list.AddTail(p);
    GetBackDrawComp()->RebuildFullLink(prepared, list);
}

// The style record: caption, font colour, face name, point size, weight,
// italic, fill colour, line width, line colour, brush type, pattern
// colour, shadow colour, shadow shown, canvas colour, line-shape colour,
// line-shape width, start arrow, end arrow. The caption and the canvas
// colour have no field here yet: an empty caption and white are stored.
void CFOPShapeDefaultStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << CString() << DWORD(m_crFontColor) << m_strFaceName << m_nPointSize << m_nWeight << m_bItalic
           << DWORD(m_crFillColor) << m_nLineWidth << DWORD(m_crLineColor) << m_nBrushType
           << DWORD(m_crPatternColor) << DWORD(m_crShadowColor) << m_bShadow << DWORD(0xFFFFFF)
           << DWORD(m_crLineShapeColor) << m_nLineShapeWidth << m_nStartArrow << m_nEndArrow;
        return;
    }
    CString strCaption;
    DWORD crFont = 0, crFill = 0, crLine = 0, crPattern = 0, crShadow = 0, crCanvas = 0, crLineShape = 0;
    ar >> strCaption >> crFont >> m_strFaceName >> m_nPointSize >> m_nWeight >> m_bItalic >> crFill >>
        m_nLineWidth >> crLine >> m_nBrushType >> crPattern >> crShadow >> m_bShadow >> crCanvas >> crLineShape >>
        m_nLineShapeWidth >> m_nStartArrow >> m_nEndArrow;
    m_crFontColor = crFont;
    m_crFillColor = crFill;
    m_crLineColor = crLine;
    m_crPatternColor = crPattern;
    m_crShadowColor = crShadow;
    m_crLineShapeColor = crLineShape;
    m_nPointSize = 12;
}
