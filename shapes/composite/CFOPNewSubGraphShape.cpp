// The newer sub-graph: look, drawing, outline, SVG fill and single-object
// files.
#include "shapes/composite/CFOPNewSubGraphShape.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/factory/CFOShapeFactory.h"

IMPLEMENT_SERIAL(CFOPNewSubGraphShape, CFOPSubGraphShape, 1 | VERSIONABLE_SCHEMA)

namespace FONewSubGraph {

const int kHeaderHeight = 20;
const long kCornerRadius = 6;
const COLORREF kFrameColor = 0xFF0000;

FO_VALUE Value(int nType, int n, COLORREF cr = 0)
{
    FO_VALUE v;
    v.m_nValueType = nType;
    v.m_nValue = n;
    v.m_bValue = n;
    v.m_crValue = cr;
    return v;
}

} // namespace FONewSubGraph

using namespace FONewSubGraph;

CFOPNewSubGraphShape::CFOPNewSubGraphShape()
{
    SetType(FO_COMP_NEWSUBGRAPH);
    ReleaseBrushObject();
    PutPropValue(1715, Value(FO_VALUE::FO_TYPE_INT, 0));
    ReleaseBrushObject();
    PutPropValue(1712, Value(FO_VALUE::FO_TYPE_COLOR, 0, 0xF9F5EA));
    PutPropValue(1711, Value(FO_VALUE::FO_TYPE_BOOL, FALSE));
    PutPropValue(1709, Value(FO_VALUE::FO_TYPE_INT, 0));
    PutPropValue(1702, Value(FO_VALUE::FO_TYPE_COLOR, 0, kFrameColor));
    PutPropValue(1703, Value(FO_VALUE::FO_TYPE_INT, PS_DOT));
    ReleaseTrackPenObject();
    PutPropValue(1701, Value(FO_VALUE::FO_TYPE_INT, 3));
    PutPropValue(1501, Value(FO_VALUE::FO_TYPE_INT, 0));
    PutPropValue(1502, Value(FO_VALUE::FO_TYPE_INT, 0));
    SetShowLabelAtFirst(TRUE);
}

CFOPNewSubGraphShape::CFOPNewSubGraphShape(const CFOPNewSubGraphShape& source) : CFOPSubGraphShape()
{
    CFOPSubGraphShape::operator=(source);
}

CFOPNewSubGraphShape::~CFOPNewSubGraphShape() {}

CFODrawShape* CFOPNewSubGraphShape::Copy() const
{
    return new CFOPNewSubGraphShape(*this);
}

BOOL CFOPNewSubGraphShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOPNewSubGraphShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

FOPRect CFOPNewSubGraphShape::BodyRect() const
{
    CRect rc(GetDrawRect());
    rc.NormalizeRect();
    rc.top += kHeaderHeight;
    return FOPRect(rc);
}

// ---- drawing

void CFOPNewSubGraphShape::OnDraw(CDC* pDC)
{
    if (!pDC || !IsVisible())
        return;
    if (m_nFlashTimerId > 0 && m_nFlashState > 0 && (m_nFlashState % 2) == 1)
        return;
    CFODrawShape::OnDraw(pDC);
    if (!m_listComp.IsEmpty()) {
        if (m_bValueChanged) {
            DoCurrentValueChange(m_dCurrentValue);
            m_bValueChanged = FALSE;
        }
        if (m_bFirstDraw) {
            CFODataModel* pModel = m_pModel;
            m_pModel = nullptr;
            UpdateHardWay();
            m_pModel = pModel;
            m_bFirstDraw = FALSE;
        }
        if (GetExpand()) {
            const BOOL bPrinting = pDC->IsPrinting();
            if (!bPrinting) {
                pDC->SaveDC();
                CRect rc(GetDrawRect());
                ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<LPPOINT>(&rc), 2);
                CRgn rgn;
                rgn.CreateRectRgnIndirect(&rc);
                pDC->SelectClipRgn(&rgn, RGN_AND);
                rgn.DeleteObject();
            }
            for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
                CFODrawShape* p = m_listComp.GetNext(pos);
                if (!p || !p->IsVisible())
                    continue;
                p->SetDisabled(m_bDisabled);
                p->OnDraw(pDC);
            }
            pDC->SelectClipRgn(nullptr);
            if (!bPrinting)
                pDC->RestoreDC(-1);
        }
    }
    if (GetCurrentControl() && GetWithLabelEditing())
        DrawEditBox(pDC, CRect(GetSnapRect()), GetObjectCaption(), TRUE);
    if (GetExpand())
        OnDrawPorts(pDC, TRUE);
}

void CFOPNewSubGraphShape::OnDraw3d(CDC* pDC)
{
    if (!pDC)
        return;
    CPen pen;
    pen.CreatePen(PS_DOT, 0, kFrameColor);
    CPen* pOld = pDC->SelectObject(&pen);
    const CRect rcBody(BodyRect());
    VxDraw()->S_RoundRect(pDC, &rcBody, CPoint(kCornerRadius, kCornerRadius), 0, TRUE);
    pDC->SelectObject(pOld);
    pen.DeleteObject();
}

void CFOPNewSubGraphShape::OnDrawShadow(CDC*) {}

void CFOPNewSubGraphShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFOPNewSubGraphShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFOPNewSubGraphShape::OnDrawTrackCustom(CDC* pDC)
{
    if (!pDC)
        return;
    if (m_listComp.IsEmpty()) {
        if (m_nTrackPointCount > 0 && m_lpTrackPoints)
            VxDraw()->GDIPolygon(pDC, m_lpTrackPoints, m_nTrackPointCount);
        return;
    }
    CFODrawPortsShape::OnDrawTrackCustom(pDC);
}

// ---- outline and SVG

FOPSimplePolygon CFOPNewSubGraphShape::ImpCalcXPoly(const FOPRect& rc, long nRadius) const
{
    const FOPSimplePolygon p(rc, nRadius, nRadius);
    const int n = p.GetPointCount();
    FOPSimplePolygon q(n + 1, 16);
    q.SetPointCount(n + 1);
    if (n >= 2) {
        int k = nRadius != 0 ? n - 5 : n - 2;
        if (k < 1 || k >= n)
            k = 1;
        for (int j = 1; j <= n - 1; j++) {
            q[j] = p[k];
            q.SetPolyFlags(j, p.GetPolyFlags(k));
            if (++k >= n)
                k = 1;
        }
    }
    const FOPPoint ptBottom((rc.left + rc.right) / 2, rc.bottom);
    q[0] = ptBottom;
    q[n] = ptBottom;
    return q;
}

void CFOPNewSubGraphShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    poly.Insert(ImpCalcXPoly(BodyRect(), kCornerRadius), 0xFFFF);
}

void CFOPNewSubGraphShape::SVG_Gen(CString&, int) {}

void CFOPNewSubGraphShape::SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke)
{
    CFODrawShape::SVG_GenFill(strSvg, strFill, strStroke);
    CRect rc(GetDrawRect());
    rc.NormalizeRect();
    CFODrawHelper::SVG_Rect(strSvg, rc, kFrameColor, GetBkColor(), 1, 0);
}

// ---- the factory's makers of both sub-graphs

namespace FONewSubGraph {

template <class T> FOShapeMaker MakerOf()
{
    FOShapeMaker maker;
    maker.pfnNew = FONewShapeOf<T>;
    return maker;
}

const FOShapeMakerRegistrar kSubGraphMaker(FO_COMP_SUBGRAPH, MakerOf<CFOPSubGraphShape>());
const FOShapeMakerRegistrar kNewSubGraphMaker(FO_COMP_NEWSUBGRAPH, MakerOf<CFOPNewSubGraphShape>());

} // namespace FONewSubGraph
