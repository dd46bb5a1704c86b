// How the caption paints its tail, box, text and arrow, its shadow, its
// tracking and selection outlines, and its SVG elements.
#include "shapes/special/CFOCaptionShape.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOBaseEndObject.h"

#include <cmath>

namespace {
POINT Pt(const FOPPoint& p)
{
    POINT q = {p.x, p.y};
    return q;
}
} // namespace

void CFOCaptionShape::DrawTail(CDC* pDC, POINT* pts)
{
    if (pts[2].x != pts[1].x || pts[2].y != pts[1].y)
        VxDraw()->DoDrawPolyLine(pDC, pts, 3);
    else
        VxDraw()->DoDrawLine(pDC, CPoint(pts[0]), CPoint(pts[1]));
}

void CFOCaptionShape::OnDraw(CDC* pDC)
{
    if (!pDC || !IsVisible())
        return;
    if (m_nFlashTimerId > 0 && m_nFlashState > 0 && (m_nFlashState % 2) == 1)
        return;
    DoPreDraw(pDC);
    if (gfxData.m_bDrawShadow && GetShadow()) {
        PrepareShadowDC(pDC);
        OnDrawShadow(pDC);
        ClearShadowDC(pDC);
    }
    PrepareDC(pDC);
    VxDraw()->AttachDC(pDC);
    if (IsFlat())
        OnDrawFlat(pDC);
    else
        OnDraw3d(pDC);
    ClearDC(pDC);
    VxDraw()->AttachDC(nullptr);
}

void CFOCaptionShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFOCaptionShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFOCaptionShape::OnDrawFlat(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount < 2)
        return;
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    POINT pts[3] = {Pt(tail[0]), Pt(tail[1]), Pt(tail[2])};
    if (m_pLineEndObject) {
        const double dx = pts[1].x - pts[0].x, dy = pts[1].y - pts[0].y;
        const double dDist = std::sqrt(dx * dx + dy * dy);
        const int nLength = m_pLineEndObject->GetArrowLength();
        if (dDist != 0.0 && nLength != 0) {
            pts[0].x += CFODrawHelper::RoundValue(dx / dDist * nLength);
            pts[0].y += CFODrawHelper::RoundValue(dy / dDist * nLength);
        }
    }
    DrawTail(pDC, pts);
    POINT corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    FillPoly(pDC, corners, 4, m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
    CRect rcText(box.left, box.top, box.right, box.bottom);
    rcText.NormalizeRect();
    OnDrawTextAndEdit(pDC, rcText, 0);
    if (m_pLineEndObject) {
        m_pLineEndObject->SetLineEndPoints(CPoint(Pt(tail[0])), CPoint(Pt(tail[1])));
        m_pLineEndObject->OnDrawLine(pDC);
    }
}

void CFOCaptionShape::OnDraw3d(CDC* pDC)
{
    OnDrawFlat(pDC);
}

void CFOCaptionShape::PrepareShadowDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoPrepareDC || !IsShadowPropShow())
        return;
    if (CBrush* pBrush = GetShadowBrush(pDC))
        pDC->SelectObject(pBrush);
    if (CPen* pPen = GetShadowPen(pDC))
        pDC->SelectObject(pPen);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetBkColor(m_crCacheShadowColor);
    pDC->SetTextColor(m_crCacheShadowPatternColor);
}

void CFOCaptionShape::OnDrawShadow(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount < 2)
        return;
    const long dx = GetShadowOffsetX(), dy = GetShadowOffsetY();
    // The tail and box of the shape moved by the offset; the shape itself
    // does not move.
    FOPSimplePolygon tail = m_TailPoly;
    tail.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x + dx, m_lpShapePoints[0].y + dy));
    const CPoint c(m_lpShapePoints[1].x + dx, m_lpShapePoints[1].y + dy);
    const long w = long(m_dHalfWidth), h = long(m_dHalfHeight);
    FOPRect box(c.x - w, c.y - h, c.x + w, c.y + h);
    DoCalcType(m_CaptionParam, tail, box);
    POINT pts[3] = {Pt(tail[0]), Pt(tail[1]), Pt(tail[2])};
    DrawTail(pDC, pts);
    POINT corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    FillShadowPoly(pDC, corners, 4);
}

void CFOCaptionShape::OnDrawTrackCustom(CDC* pDC)
{
    if (!m_lpTrackPoints || m_nTrackPointCount < 2)
        return;
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, TRUE);
    VxDraw()->GDILine(pDC, CPoint(Pt(tail[0])), CPoint(Pt(tail[1])));
    if (tail[2].x != tail[1].x || tail[2].y != tail[1].y)
        VxDraw()->GDILine(pDC, CPoint(Pt(tail[1])), CPoint(Pt(tail[2])));
    RECT rc = {box.left, box.top, box.right, box.bottom};
    VxDraw()->GDIRect(pDC, &rc);
}

void CFOCaptionShape::DoDrawVisioOrderLine(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount < 2)
        return;
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    POINT pts[5] = {Pt(tail[0]), Pt(tail[1]), Pt(tail[2]), {box.left, box.top}, {box.right, box.bottom}};
    pDC->LPtoDP(pts, 5);
    pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    if (CPen* pPen = IsMainObj() ? GetMainPen() : GetSecondPen())
        pDC->SelectObject(pPen);
    VxDraw()->GDILine(pDC, CPoint(pts[0]), CPoint(pts[1]));
    if (pts[2].x != pts[1].x || pts[2].y != pts[1].y)
        VxDraw()->GDILine(pDC, CPoint(pts[1]), CPoint(pts[2]));
    const CPoint tl(pts[3]), br(pts[4]), tr(br.x, tl.y), bl(tl.x, br.y);
    VxDraw()->GDILine(pDC, tl, tr);
    VxDraw()->GDILine(pDC, tr, br);
    VxDraw()->GDILine(pDC, br, bl);
    VxDraw()->GDILine(pDC, bl, tl);
    pDC->RestoreDC(-1);
}

// ---- SVG

void CFOCaptionShape::SVG_Gen(CString&, int)
{
}

void CFOCaptionShape::SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke)
{
    const BOOL bNoStroke = ReadInt(1703, gfxData.m_nDefaultPenStyle) == 5 || ReadBool(1704, FALSE) ||
                           ReadInt(1701, gfxData.m_nDefaultLineWidth) == 0;
    strSvg += SVG_Path();
    if (bNoStroke)
        strSvg += " stroke=\"none\"";
    strSvg += strFill;
    strSvg += strStroke;
    strSvg += "/>";
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    SVG_Rect(strSvg, box, GetLineColor(), GetBkColor(), GetLineWidth(), 0);
    if (bNoStroke)
        strSvg += " stroke=\"none\"";
    strSvg += strFill;
    strSvg += strStroke;
    strSvg += " " + SVG_Fill(GetBkColor(), 100);
    strSvg += "/>";
}
