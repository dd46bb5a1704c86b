// Outlines of the one-point drags on the first tracked shape: points,
// paths, anchors, link points and the handles of scalable shapes.
#include "canvas/CFOShapeActorManager.h"

#include "canvas/CFOPMarkList.h"
#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

CFOLinkShape* AsLink(CFODrawShape* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)) ? static_cast<CFOLinkShape*>(p) : nullptr;
}

// The shared steps of the point drags: first actor, its track points
// reset, the shape's own move, the actor queued, the outline drawn.
template <class Op> void TrackFirst(CFOShapeActorManager& m, CDC* pDC, Op op)
{
    CFOShapeActor* pActor = m.GetActor(0);
    if (!pActor)
        return;
    if (CFODrawShape* pShape = pActor->GetShape()) {
        pShape->TrackUpdatePoints();
        op(pShape);
    }
    m.GetDrawList().AddTail(pActor);
    m.OnDrawPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
}

} // namespace

void CFOShapeActorManager::When_TrackPoint(CDC* pDC, const CPoint&, int nIndex, const CPoint& ptOffset,
                                           const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetPoint(nIndex, ptOffset); });
}

void CFOShapeActorManager::When_TrackAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset, const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackExtAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset, const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetExtAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackThirdAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset,
                                                      const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetThirdAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackFourAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset,
                                                     const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetFourAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackFiveAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset,
                                                     const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetFiveAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackTextAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset,
                                                     const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetTextAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackCenterAnchorPoint(CDC* pDC, const CPoint&, const CPoint& ptOffset,
                                                       const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetCenterAnchorPoint(ptOffset); });
}

void CFOShapeActorManager::When_TrackUserAnchorPoint(CDC* pDC, const int& nAnchor, const CPoint&,
                                                     const CPoint& ptOffset, const CPoint&)
{
    TrackFirst(*this, pDC, [&](CFODrawShape* p) { p->TrackOffsetUserAnchorPoint(nAnchor, ptOffset); });
}

void CFOShapeActorManager::When_TrackPath(CDC* pDC, CFOPMarkList& marks, const CPoint& ptOffset, const CPoint&)
{
    CFOShapeActor* pActor = FirstActor();
    if (!pActor)
        return;
    if (CFODrawShape* pShape = pActor->GetShape()) {
        pShape->TrackUpdatePoints();
        if (pShape->IsKindOf(RUNTIME_CLASS(CFOPathShape)))
            static_cast<CFOPathShape*>(pShape)->TrackOffsetPath(marks, ptOffset);
    }
    m_listDraw.AddTail(pActor);
    OnDrawPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
}

void CFOShapeActorManager::When_TrackLinkPoint(CDC* pDC, const CPoint& ptShift, int nIndex, const CPoint& ptOffset,
                                               const CPoint& ptTarget)
{
    CFOShapeActor* pActor = FirstActor();
    if (!pActor)
        return;
    if (CFOLinkShape* pLink = AsLink(pActor->GetShape())) {
        pLink->TrackUpdateOtherPoints();
        nIndex = std::min(nIndex, pLink->GetTrackPointCount() - 1);
        pLink->TrackLinkOffsetPoint(nIndex, ptOffset);
    }
    m_listDraw.AddTail(pActor);
    OnDrawLinkScaleRubberLine(pDC, ptShift, ptTarget);
}

void CFOShapeActorManager::When_TrackLinkCenterPoint(CDC* pDC, const CPoint& ptShift, int nIndex,
                                                     const CPoint& ptOffset, const CPoint& ptTarget)
{
    CFOShapeActor* pActor = FirstActor();
    if (!pActor)
        return;
    if (CFOLinkShape* pLink = AsLink(pActor->GetShape())) {
        pLink->TrackUpdateOtherPoints();
        nIndex = std::min(nIndex, pLink->GetTrackPointCount() - 1);
        if (pLink->IsKindOf(RUNTIME_CLASS(CFOTurnCornerLinkShape)))
            static_cast<CFOTurnCornerLinkShape*>(pLink)->TrackLinkOffsetCenterPoint(nIndex, ptOffset);
    }
    m_listDraw.AddTail(pActor);
    OnDrawLinkScaleRubberLine(pDC, ptShift, ptTarget);
}

void CFOShapeActorManager::When_TrackVisioHandlePoint(CDC* pDC, const CPoint& pt, int nHandle)
{
    if (nHandle < 21 || nHandle > 28)
        return;
    CFOShapeActor* pActor = FirstActor();
    if (!pActor)
        return;
    if (CFODrawShape* pShape = pActor->GetShape()) {
        pShape->TrackUpdatePoints();
        const FOPRect rc = pShape->GetVisioHandleRect();
        pShape->ScaleVisioTrackShape(rc, pShape->GetValidateMatrix(), pt, nHandle);
    }
    m_listDraw.AddTail(pActor);
    OnDrawVisioPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
}

void CFOShapeActorManager::OnDrawPointRubberLine(CDC* pDC, const CPoint&, const CPoint&)
{
    if (!pDC)
        return;
    // Inverting: a second drawing erases the first.
    if (m_listDraw.GetCount() > 0)
        m_bPointShown = !m_bPointShown;
    PrepareTrackDC(pDC);
    for (long i = 0; i < m_listDraw.GetCount(); i++) {
        CFOShapeActor* pActor = m_listDraw.GetAt(i);
        pActor->OnDrawTrack(pDC);
        if (CFODrawShape* pShape = pActor->GetShape())
            pShape->OnDrawOnlyCenterTrack(pDC);
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::OnDrawVisioPointRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2)
{
    const int nSaved = gfxData.m_bSimpleCompositeTrackLine;
    if (gfxData.m_bEditSpot)
        gfxData.m_bSimpleCompositeTrackLine = 1;
    OnDrawPointRubberLine(pDC, pt1, pt2);
    gfxData.m_bSimpleCompositeTrackLine = nSaved;
}

void CFOShapeActorManager::OnDrawScaleRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    for (long i = 0; i < m_listDraw.GetCount(); i++) {
        CFOShapeActor* pActor = m_listDraw.GetAt(i);
        if (CFODrawShape* pShape = pActor->GetShape())
            pShape->TrackOffsetAllPoints(CPoint(-pt1.x, -pt1.y), pt2);
        pActor->OnDrawTrack(pDC);
    }
    ClearTrackDC(pDC);
}

void CFOShapeActorManager::OnDrawLinkScaleRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2)
{
    if (!pDC)
        return;
    PrepareTrackDC(pDC);
    for (long i = 0; i < m_listDraw.GetCount(); i++) {
        CFOShapeActor* pActor = m_listDraw.GetAt(i);
        if (CFOLinkShape* pLink = AsLink(pActor->GetShape()))
            pLink->TrackOtherPoints(CPoint(-pt1.x, -pt1.y), pt2);
        pActor->OnDrawTrack(pDC);
    }
    ClearTrackDC(pDC);
}
