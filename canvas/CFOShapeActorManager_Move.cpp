// Outlines of the whole-shape drags: move, drop-move, size, form size,
// rotate and mirror.
#include "canvas/CFOShapeActorManager.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOArea.h"
#include "geometry/CFOMatrix.h"
#include "model/FOModelPropIds.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <vector>

namespace {

// Restores a library-wide int switch when the scope ends.
class SwitchScope
{
public:
    SwitchScope(int& nSwitch, int nValue) : m_nSwitch(nSwitch), m_nSaved(nSwitch) { nSwitch = nValue; }
    ~SwitchScope() { m_nSwitch = m_nSaved; }

private:
    int& m_nSwitch;
    int m_nSaved;
};

CRect ToCRect(const FOPRect& rc)
{
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

// The two extremes of the points by one coordinate: (first minimum, first
// maximum), or the minimum alone when both are equal.
void KeepExtremes(std::vector<CPoint>& pts, bool bByY)
{
    if (pts.size() < 2)
        return;
    size_t nMin = 0, nMax = 0;
    const auto key = [bByY](const CPoint& p) { return bByY ? p.y : p.x; };
    for (size_t i = 1; i < pts.size(); i++) {
        if (key(pts[i]) < key(pts[nMin]))
            nMin = i;
        if (key(pts[i]) > key(pts[nMax]))
            nMax = i;
    }
    const CPoint a = pts[nMin], b = pts[nMax];
    pts.clear();
    pts.push_back(a);
    if (key(a) != key(b))
        pts.push_back(b);
}

} // namespace

void CFOShapeActorManager::OffsetActor(CFOShapeActor* pActor, int dx, int dy, const CPoint& ptRef, int bLinkCase)
{
    if (CFODrawShape* p = pActor->GetShape()) {
        if (bLinkCase && p->IsKindOf(RUNTIME_CLASS(CFOLinkShape))) {
            CFOLinkShape* pLink = static_cast<CFOLinkShape*>(p);
            pLink->TrackUpdateOtherPoints();
            pLink->TrackOnlyLinkPoints(CPoint(dx, dy), ptRef);
        } else {
            p->TrackUpdatePoints();
            p->TrackOffsetPoints(dx, dy, ptRef);
        }
    }
    m_listDraw.AddTail(pActor);
}

void CFOShapeActorManager::DoMove(CDC* pDC, int dx, int dy, const CPoint& ptRef, int& bShown, BOOL bDrop)
{
    if (dx == 0 && dy == 0)
        return;
    if (m_bHasCompOrPath && m_nTotal >= gfxData.m_nTrackLimit)
        m_nEffectiveCount = gfxData.m_nTrackLimit;
    bShown = 1;
    if (!AtLimit()) {
        const BOOL bSingle = m_nActorCount == 1;
        for (int i = 0; i < m_nActorCount; i++)
            OffsetActor(m_pActors[i], dx, dy, ptRef, bSingle);
    } else {
        if (gfxData.m_bPortGuide || gfxData.m_bMoveCenterCross)
            for (int i = 0; i < m_nActorCount; i++)
                OffsetActor(m_pActors[i], dx, dy, ptRef, FALSE);
        m_rcMoved = m_rcUnionSnap;
        m_rcMoved.left += dx;
        m_rcMoved.right += dx;
        m_rcMoved.top += dy;
        m_rcMoved.bottom += dy;
        m_arHistory.Add(m_rcMoved);
    }
    if (bDrop)
        OnDrawDropMovingRubberLine(pDC);
    else
        OnDrawMovingRubberLine(pDC);
}

void CFOShapeActorManager::When_MoveShapes(CDC* pDC, int dx, int dy, const CPoint& ptRef)
{
    DoMove(pDC, dx, dy, ptRef, m_bMoveShown, FALSE);
}

void CFOShapeActorManager::When_DropMoveShapes(CDC* pDC, int dx, int dy, const CPoint& ptRef)
{
    DoMove(pDC, dx, dy, ptRef, m_bDropShown, TRUE);
}

void CFOShapeActorManager::DrawPortGuides(CDC* pDC)
{
    if (m_listDraw.GetCount() != 1)
        return;
    CFODrawShape* pShape = m_listDraw.GetAt(0)->GetShape();
    if (!pShape || !pShape->IsKindOf(RUNTIME_CLASS(CFOCompositeShape)))
        return;
    CFOShapeList ports;
    static_cast<CFOCompositeShape*>(pShape)->GetAllPorts(ports);
    std::vector<CPoint> sides[6];
    for (POSITION pos = ports.GetHeadPosition(); pos;) {
        CFODrawShape* p = ports.GetNext(pos);
        if (!p || !p->IsKindOf(RUNTIME_CLASS(CFOPortShape)))
            continue;
        FO_VALUE v;
        if (!p->GetPropValue(v, P_ID_PORTSIDE))
            continue;
        if (v.m_nValue >= 2 && v.m_nValue <= 5)
            sides[v.m_nValue].push_back(static_cast<CFOPortShape*>(p)->GetLinkTrackPoint());
    }
    KeepExtremes(sides[2], false);
    KeepExtremes(sides[3], true);
    KeepExtremes(sides[4], false);
    KeepExtremes(sides[5], true);

    SwitchScope shadow(gfxData.m_bDrawShadow, FALSE);
    pDC->SaveDC();
    CPen pen(PS_SOLID, 1, RGB(18, 18, 137));
    pDC->SelectObject(&pen);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetROP2(R2_NOTXORPEN);
    for (const CPoint& pt : sides[5])
        VxDraw()->GDILine(pDC, CPoint(m_nGuideMinX, pt.y), pt);
    for (const CPoint& pt : sides[3])
        VxDraw()->GDILine(pDC, CPoint(m_nGuideMaxX, pt.y), pt);
    for (const CPoint& pt : sides[2])
        VxDraw()->GDILine(pDC, CPoint(pt.x, m_nGuideMinY), pt);
    for (const CPoint& pt : sides[4])
        VxDraw()->GDILine(pDC, CPoint(pt.x, m_nGuideMaxY), pt);
    pDC->RestoreDC(-1);
}

void CFOShapeActorManager::DrawCenterCross(CDC* pDC, const FOPRect* pLast)
{
    CPoint c(0, 0);
    if (!m_listDraw.IsEmpty())
        c = GetMaxRect().CenterPoint();
    else if (pLast)
        c = ToCRect(*pLast).CenterPoint();
    pDC->SaveDC();
    CPen pen(PS_SOLID, 1, RGB(18, 18, 137));
    pDC->SelectObject(&pen);
    VxDraw()->GDILine(pDC, CPoint(c.x, m_nGuideMinY), CPoint(c.x, m_nGuideMaxY));
    VxDraw()->GDILine(pDC, CPoint(m_nGuideMinX, c.y), CPoint(m_nGuideMaxX, c.y));
    pDC->RestoreDC(-1);
}

void CFOShapeActorManager::DrawMoveOutline(CDC* pDC, int bComposite)
{
    PrepareTrackDC(pDC);
    {
        SwitchScope simple(gfxData.m_bSimpleCompositeTrackLine, bComposite);
        FOPRect rcLast;
        BOOL bHasLast = FALSE;
        if (!AtLimit()) {
            for (long i = 0; i < m_listDraw.GetCount(); i++)
                m_listDraw.GetAt(i)->OnDrawMoveTrack(pDC);
        } else {
            for (int i = 0; i < int(m_arHistory.GetSize()); i++) {
                CRect rc = ToCRect(m_arHistory[i]);
                VxDraw()->GDIRect(pDC, &rc);
                rcLast = m_arHistory[i];
                bHasLast = TRUE;
            }
        }
        if (gfxData.m_bPortGuide)
            DrawPortGuides(pDC);
        else if (gfxData.m_bMoveCenterCross)
            DrawCenterCross(pDC, bHasLast ? &rcLast : nullptr);
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::OnDrawMovingRubberLine(CDC* pDC)
{
    if (!m_bMoveShown) {
        // Nothing drawn yet, so nothing to erase.
        m_bMoveShown = 1;
        return;
    }
    if (pDC)
        DrawMoveOutline(pDC, m_nTotal >= gfxData.m_nTrackLimit);
}

void CFOShapeActorManager::OnDrawDropMovingRubberLine(CDC* pDC)
{
    if (!m_bDropShown) {
        m_bDropShown = 1;
        return;
    }
    if (pDC)
        DrawMoveOutline(pDC, 0);
}

void CFOShapeActorManager::OnDrawRubberLine(CDC* pDC)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    {
        SwitchScope simple(gfxData.m_bSimpleCompositeTrackLine, 0);
        if (!AtLimit()) {
            for (long i = 0; i < m_listDraw.GetCount(); i++)
                m_listDraw.GetAt(i)->OnDrawTrack(pDC);
        } else {
            for (int i = 0; i < int(m_arHistory.GetSize()); i++) {
                CRect rc = ToCRect(m_arHistory[i]);
                VxDraw()->GDIRect(pDC, &rc);
            }
        }
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::ResetTrackPoints()
{
    m_rcMoved = m_rcUnionSnap;
    m_pCorners[0] = CPoint(m_rcMoved.left, m_rcMoved.top);
    m_pCorners[1] = CPoint(m_rcMoved.right, m_rcMoved.top);
    m_pCorners[2] = CPoint(m_rcMoved.right, m_rcMoved.bottom);
    m_pCorners[3] = CPoint(m_rcMoved.left, m_rcMoved.bottom);
}

void CFOShapeActorManager::When_SizeShape(CDC* pDC, double ox, double oy, const CPoint& ptOffset, double sx,
                                          double sy, int, double, double)
{
    if (sx == 1.0 && sy == 1.0)
        return;
    if (m_bHasCompOrPath && m_nTotal >= gfxData.m_nTrackLimit)
        m_nEffectiveCount = gfxData.m_nTrackLimit;
    if (AtLimit()) {
        ResetTrackPoints();
        CFOMatrix m;
        m.Move(-ox, -oy);
        m.Resize(sx, sy);
        m.Move(ox, oy);
        for (int i = 0; i < 4; i++)
            m.ChangeValue(m_pCorners[i]);
        m_arHistory.Add(m_rcMoved);
    } else {
        const CPoint ptBack(-ptOffset.x, -ptOffset.y);
        for (int i = 0; i < m_nActorCount; i++) {
            if (CFODrawShape* p = m_pActors[i]->GetShape()) {
                p->TrackUpdatePoints();
                p->TrackOffsetAllPoints(ptBack, ptBack);
                p->ScaleTrackShape(sx, sy, ox, oy);
            }
            m_listDraw.AddTail(m_pActors[i]);
        }
    }
    OnDrawSizingRubberLine(pDC);
}

void CFOShapeActorManager::When_SizeForm(CDC* pDC, double ox, double oy, const CPoint& ptOffset, double sx,
                                         double sy, int bKeepRatio, double d1, double d2)
{
    When_SizeShape(pDC, ox, oy, ptOffset, sx, sy, bKeepRatio, d1, d2);
}

void CFOShapeActorManager::OnDrawSizingRubberLine(CDC* pDC)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    {
        SwitchScope simple(gfxData.m_bSimpleCompositeTrackLine, m_nTotal >= gfxData.m_nTrackLimit);
        if (AtLimit()) {
            for (int i = 0; i < int(m_arHistory.GetSize()); i++) {
                POINT pts[4] = {m_pCorners[0], m_pCorners[1], m_pCorners[2], m_pCorners[3]};
                VxDraw()->GDIPolygon(pDC, pts, 4);
            }
            m_rcMoved = FOPRect(m_pCorners, 4);
        } else {
            for (long i = 0; i < m_listDraw.GetCount(); i++)
                m_listDraw.GetAt(i)->OnDrawMoveTrack(pDC);
        }
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::When_RotateShape(CDC* pDC, double cx, double cy, int nAngle, const int& bOwnCentres)
{
    if (nAngle == 0)
        return;
    for (int i = 0; i < m_nActorCount; i++) {
        if (CFODrawShape* p = m_pActors[i]->GetShape()) {
            p->TrackUpdatePoints();
            if (!bOwnCentres) {
                p->RotateTrackShape(nAngle, cx, cy);
            } else {
                const FOPRect rc = p->GetShapeArea()->GetBoundingRect();
                p->RotateTrackShape(nAngle, (rc.left + rc.right) * 0.5, (rc.top + rc.bottom) * 0.5);
            }
        }
        m_listDraw.AddTail(m_pActors[i]);
    }
    OnDrawRotateRubberLine(pDC);
}

void CFOShapeActorManager::OnDrawRotateRubberLine(CDC* pDC)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    {
        SwitchScope simple(gfxData.m_bSimpleCompositeTrackLine, 1);
        for (long i = 0; i < m_listDraw.GetCount(); i++)
            m_listDraw.GetAt(i)->OnDrawMoveTrack(pDC);
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::When_MirrorShape(CDC* pDC, const CPoint& a, const CPoint& b)
{
    if (a == b)
        return;
    for (int i = 0; i < m_nActorCount; i++) {
        if (CFODrawShape* p = m_pActors[i]->GetShape()) {
            p->TrackUpdatePoints();
            p->MirrorTrack(a, b);
        }
        m_listDraw.AddTail(m_pActors[i]);
    }
    OnDrawMirrorRubberLine(pDC);
}

void CFOShapeActorManager::OnDrawMirrorRubberLine(CDC* pDC)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    for (long i = 0; i < m_listDraw.GetCount(); i++)
        m_listDraw.GetAt(i)->OnDrawMoveTrack(pDC);
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::OnDrawFormRubberLine(CDC* pDC)
{
    if (!pDC)
        return;
    for (long i = 0; i < m_listDraw.GetCount(); i++)
        m_listDraw.GetAt(i)->OnDrawTrackForm(pDC);
}
