#include "shapes/lines/CFOPipeShape.h"

#include "framework/CDC.h"
#include "geometry/FOPAryPoints.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSupport.h"

IMPLEMENT_SERIAL(CFOPipeShape, CFOLineShape, 0)

CFOPipeShape::CFOPipeShape()
{
    SetType(FO_COMP_PIPE);
    ReleaseBrushObject();
    PutPropColorValue(1712, RGB(255, 255, 255));
    AllowTextWrap(FALSE);
}

CFOPipeShape::CFOPipeShape(const CFOPipeShape& source) : CFOLineShape()
{
    CFOLineShape::operator=(source);
}

CFOPipeShape::~CFOPipeShape() {}

CFODrawShape* CFOPipeShape::Copy() const
{
    return new CFOPipeShape(*this);
}

int CFOPipeShape::GetPipeLineWidth() const
{
    return ReadInt(P_ID_PIPE_LINE_WIDTH, 8);
}

void CFOPipeShape::SetPipeLineWidth(const int& nWidth)
{
    PutPropIntValue(P_ID_PIPE_LINE_WIDTH, nWidth);
}

void CFOPipeShape::Serialize(CArchive& ar)
{
    CFOLineShape::Serialize(ar);
}

BOOL CFOPipeShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOPipeShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

void CFOPipeShape::GeometryUpdated(CFOArea* pArea)
{
    CFOLineShape::GeometryUpdated(pArea);
}

void CFOPipeShape::BuildLineEndObject(const int& nType)
{
    CFOLineShape::BuildLineEndObject(nType);
}

void CFOPipeShape::BuildLineStartObject(const int& nType)
{
    CFOLineShape::BuildLineStartObject(nType);
}

void CFOPipeShape::DoAddCustProp()
{
    CFOLineShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = P_ID_PIPE_LINE_WIDTH;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
    rec.m_varValue.m_nValue = 8;
    m_arCustProp.Add(rec);
}

void CFOPipeShape::OnDrawTrackCustom(CDC* pDC)
{
    CFOLineShape::OnDrawTrackCustom(pDC);
}

void CFOPipeShape::OnDrawShadow(CDC*)
{
}

void CFOPipeShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFOPipeShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFOPipeShape::OnDrawFlat(CDC* pDC)
{
    OnDraw3d(pDC);
}

void CFOPipeShape::OnDraw3d(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    COLORREF crOutline = m_crCacheLineColor;
    if (IsShapeSelected() && !pDC->IsPrinting())
        crOutline = gfxData.m_crSelectColor;
    FOPAryPoints copy(m_lpShapePoints, m_nPointCount);
    if (m_nPointCount >= 2) {
        if (m_pLineStartObject)
            GetStartArrowCutLength(copy.GetPoints()[0], m_pLineStartObject->GetArrowLength());
        if (m_pLineEndObject)
            GetEndArrowCutLength(copy.GetPoints()[m_nPointCount - 1], m_pLineEndObject->GetArrowLength());
    }
    int nPipe = 8;
    GetPropIntValue(nPipe, P_ID_PIPE_LINE_WIDTH);
    const int nOutline = GetLineWidth();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    VxDraw()->DoDrawPipeLine(pDC, copy.GetPoints(), m_nPointCount, nOutline, nPipe, crOutline, m_crCacheBkColor,
                             m_crCachePatternColor);
    pDC->SetBkMode(nOldMode);
    FOPlaceLineEnds(*this, m_lpShapePoints, m_nPointCount);
    if (m_nPointCount < 2)
        return;
    if (m_pLineStartObject)
        m_pLineStartObject->OnDrawLine(pDC);
    if (m_pLineEndObject)
        m_pLineEndObject->OnDrawLine(pDC);
}
