// Outlines of the shear, distort and bend drags: the manager's own copy of
// the dragged outline, transformed and drawn with the selection frame.
#include "canvas/CFOShapeActorManager.h"

#include <cmath>

#include "framework/CDC.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPPolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/core/CFODrawShape.h"

namespace {

constexpr double kPiBy18000 = 0.00017453292519943296;

void AppendAll(FOPSimpleCompositePolygon& target, const FOPSimpleCompositePolygon& source)
{
    for (int i = 0; i < source.Count(); i++)
        target.Insert(source.GetObjectA(i), int(FOP_CONTAINER_APPEND));
}

// A straight edge from a to b as one cubic segment, controls at thirds.
FOPSimplePolygon CurveEdge(const FOPPoint& a, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& b)
{
    FOPSimplePolygon poly(4, 4);
    poly.Insert(0, a);
    poly.Insert(1, c1, FOP_POLY_CONTROL);
    poly.Insert(2, c2, FOP_POLY_CONTROL);
    poly.Insert(3, b);
    return poly;
}

} // namespace

void CFOShapeActorManager::FOPSplitDragPoly(FOPSimpleCompositePolygon& target, const FOPRect& rc, int nColumns,
                                            int nRows)
{
    if (nColumns < 1 || nRows < 1)
        return;
    const long w = rc.GetWidth() / nColumns, h = rc.GetHeight() / nRows;
    const long w3 = w / 3, h3 = h / 3;
    for (int r = 0; r <= nRows; r++) {
        const long y = rc.top + r * h;
        for (int c = 0; c < nColumns; c++) {
            const long x0 = rc.left + c * w;
            target.Insert(CurveEdge(FOPPoint(x0, y), FOPPoint(x0 + w3, y), FOPPoint(x0 + w - w3, y),
                                    FOPPoint(x0 + w, y)),
                          int(FOP_CONTAINER_APPEND));
        }
    }
    for (int c = 0; c <= nColumns; c++) {
        const long x = rc.left + c * w;
        for (int r = 0; r < nRows; r++) {
            const long y0 = rc.top + r * h;
            target.Insert(CurveEdge(FOPPoint(x, y0), FOPPoint(x, y0 + h3), FOPPoint(x, y0 + h - h3),
                                    FOPPoint(x, y0 + h)),
                          int(FOP_CONTAINER_APPEND));
        }
    }
}

void CFOShapeActorManager::StartPolyDrag(const FOPSimplePolygon& frame)
{
    UpdateShapes();
    for (int i = 0; i < m_nActorCount; i++) {
        if (CFODrawShape* p = m_pActors[i]->GetShape())
            p->TrackUpdatePoints();
        m_listDraw.AddTail(m_pActors[i]);
    }
    m_polyDrag = frame;
    m_compDrag.Clear();
}

void CFOShapeActorManager::When_ShearShape(CDC* pDC, const CPoint& ptOrigin, const FOPSimpleCompositePolygon& outline,
                                           const FOPSimplePolygon& frame, int bResize, FOPFraction ratio, int nAngle,
                                           const int& bVertical)
{
    if (nAngle == 0)
        return;
    StartPolyDrag(frame);
    m_compDrag.Insert(m_polyDrag, int(FOP_CONTAINER_APPEND));
    AppendAll(m_compDrag, outline);
    const FOPPoint ref(ptOrigin);
    if (bResize) {
        const FOPFraction one(1, 1);
        for (int i = 0; i < m_compDrag.Count(); i++) {
            FOPSimplePolygon& poly = m_compDrag[i];
            for (int j = 0; j < poly.GetPointCount(); j++)
                CFODrawHelper::ResizePoint(poly[j], ref, bVertical ? one : ratio, bVertical ? ratio : one);
        }
    }
    CFODrawHelper::ShearSimplePolygon(m_compDrag, ref, std::tan(nAngle * kPiBy18000), bVertical ? 0 : 1);
    OnDrawShearRubberLine(pDC);
}

void CFOShapeActorManager::When_DistortShape(CDC* pDC, const FOPSimpleCompositePolygon& outline,
                                             const FOPSimplePolygon& corners, const CRect& rc)
{
    StartPolyDrag(corners);
    const FOPRect rcDrag(rc);
    FOPSplitDragPoly(m_compDrag, rcDrag, 1, 1);
    AppendAll(m_compDrag, outline);
    m_compDrag.Distort(rcDrag, corners);
    OnDrawClearDistortRubberLine(pDC);
}

void CFOShapeActorManager::When_BendShape(CDC* pDC, FOPBendMode nMode, const FOPPoint& ptCentre, int bVertical,
                                          int bResize, FOPFraction ratio, const FOPPoint& ptRadius,
                                          const FOPSimpleCompositePolygon& outline, const FOPSimplePolygon& frame,
                                          const CRect& rc)
{
    StartPolyDrag(frame);
    const FOPRect rcDrag(rc);
    FOPSplitDragPoly(m_compDrag, rcDrag, 1, 1);
    AppendAll(m_compDrag, outline);

    const FOPFraction one(1, 1);
    const FOPFraction& fx = bVertical ? one : ratio;
    const FOPFraction& fy = bVertical ? ratio : one;
    const BOOL bBend = ptRadius.x != 0 && ptRadius.y != 0;
    for (int n = 0; n < m_compDrag.Count(); n++) {
        FOPSimplePolygon& poly = m_compDrag[n];
        const int nCount = poly.GetPointCount();
        for (int i = 0; i < nCount; i++) {
            FOPPoint* pLead = nullptr;
            FOPPoint* pTrail = nullptr;
            if (i + 1 < nCount && poly.IsControl(i)) {
                pLead = &poly[i];
                i++;
            }
            FOPPoint* pPoint = &poly[i];
            if (i + 1 < nCount && poly.IsControl(i + 1)) {
                i++;
                pTrail = &poly[i];
            }
            if (bResize) {
                CFODrawHelper::ResizePoint(*pPoint, ptCentre, fx, fy);
                if (pLead)
                    CFODrawHelper::ResizePoint(*pLead, ptCentre, fx, fy);
                if (pTrail)
                    CFODrawHelper::ResizePoint(*pTrail, ptCentre, fx, fy);
            }
            if (!bBend)
                continue;
            double dSin = 0.0, dCos = 1.0;
            switch (nMode) {
            case FOPBendRotate:
                CFODrawHelper::DoBendRotateXPoint(*pPoint, pLead, pTrail, ptCentre, ptRadius, dSin, dCos, bVertical);
                break;
            case FOPBendSlant:
                CFODrawHelper::DoBendSlantXPoint(*pPoint, pLead, pTrail, ptCentre, ptRadius, dSin, dCos, bVertical);
                break;
            case FOPBendStretch:
                CFODrawHelper::DoBendStretchXPoint(*pPoint, pLead, pTrail, ptCentre, ptRadius, dSin, dCos, bVertical,
                                                   rcDrag);
                break;
            }
        }
    }
    OnDrawClearBendRubberLine(pDC);
}

void CFOShapeActorManager::DrawDragOutline(CDC* pDC, BOOL bFrame)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    for (long i = 0; i < m_listDraw.GetCount(); i++) {
        if (CFODrawShape* p = m_listDraw.GetAt(i)->GetShape()) {
            FOPRect rc = p->GetBoundRect();
            rc.Justify();
            p->SetPrevRect(rc);
        }
        if (i != 0)
            continue;
        if (bFrame && m_polyDrag.GetPointCount() >= 4) {
            for (int k = 0; k < 4; k++)
                VxDraw()->GDILine(pDC, m_polyDrag[k], m_polyDrag[(k + 1) % 4]);
        }
        for (int n = 0; n < m_compDrag.Count(); n++) {
            const FOPPolygon flat = FOPCreatePolygon(m_compDrag.GetObjectA(n));
            if (flat.GetSize() > 0)
                VxDraw()->GDIPolyline(pDC, const_cast<FOPPoint*>(flat.GetConstPointAry()), flat.GetSize());
        }
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::OnDrawShearRubberLine(CDC* pDC)
{
    DrawDragOutline(pDC, TRUE);
}

void CFOShapeActorManager::OnDrawClearDistortRubberLine(CDC* pDC)
{
    DrawDragOutline(pDC, TRUE);
}

void CFOShapeActorManager::OnDrawClearBendRubberLine(CDC* pDC)
{
    DrawDragOutline(pDC, FALSE);
}
