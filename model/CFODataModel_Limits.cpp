// Move limits, shapes within an area, the line-jump queries of links and
// the reconnection of links after reading.
#include "model/CFODataModel.h"

#include "geometry/CFOLineConnect.h"
#include "geometry/FOPLongInt.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFODrawPortsShape.h"

#include <algorithm>

namespace {

void LimitClampPoint(POINT& pt, const FOPRect& rc)
{
    if (pt.x < rc.left)
        pt.x = rc.left;
    else if (pt.x > rc.right)
        pt.x = rc.right;
    if (pt.y < rc.top)
        pt.y = rc.top;
    else if (pt.y > rc.bottom)
        pt.y = rc.bottom;
}

// v * num / den with exact intermediates, truncated toward zero.
int LimitScaleExact(long v, long num, long den)
{
    FOPLongInt n(v);
    n *= FOPLongInt(num);
    n /= FOPLongInt(den);
    return int(n);
}

CRect LimitInflated(const FOPRect& rc, int d)
{
    CRect r(rc.left, rc.top, rc.right, rc.bottom);
    r.InflateRect(d, d);
    return r;
}

// Members of a composite, through nested composites, that may draw jumps
// over a link.
void CollectBridgeLinks(CFOCompositeShape* pComp, const CRect& rc, CFODrawShapeSet& out)
{
    const CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (CFOCompositeShape* pNested = dynamic_cast<CFOCompositeShape*>(p)) {
            CollectBridgeLinks(pNested, rc, out);
            continue;
        }
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(p);
        if (!pLink || !pLink->IsVisible() || !pLink->IsSupportBridge())
            continue;
        const FOPRect b = pLink->GetBoundRect();
        CRect rcBound(b.left, b.top, b.right, b.bottom);
        rcBound.NormalizeRect();
        if (CFODrawHelper::Intersection(rcBound, rc))
            out.AddTail(pLink);
    }
}

CFODrawPortsShape* LimitFindPortsShape(const CFODrawShapeSet& set, int nIndex)
{
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p)) {
            if (CFODrawPortsShape* pFound = CFOCompositeShape::fopFindInHelper(pComp, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

} // namespace

BOOL CFODataModel::LimitMovePoint(POINT* pPoints, int nCount)
{
    if (!m_bPointLimitWithPage || !pPoints)
        return TRUE;
    FOPRect rcLimit = GetPagePosition();
    if (!m_rcDragLimit.IsEmpty() && m_rcDragLimit.IsIntersection(rcLimit))
        rcLimit.Intersection(m_rcDragLimit);
    for (int i = 0; i < nCount; i++)
        LimitClampPoint(pPoints[i], rcLimit);
    return TRUE;
}

BOOL CFODataModel::LimitMovePoint(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints || pPoints->GetSize() == 0)
        return TRUE;
    return LimitMovePoint(pPoints->GetData(), int(pPoints->GetSize()));
}

void CFODataModel::LimitShapesArea(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc)
{
    const FOPRect t(rc.left, rc.top, rc.right, rc.bottom);
    if (!pList || pList->IsEmpty() || t.IsEmpty())
        return;
    CRect u;
    bool bFirst = true;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        const FOPRect r = p->GetSnapRect();
        const CRect cr(r.left, r.top, r.right, r.bottom);
        u = bFirst ? cr : CFODrawHelper::GetMaxRectExt(u, cr);
        bFirst = false;
    }
    u.NormalizeRect();
    if (bFirst || u.IsRectEmpty())
        return;
    const long wU = u.Width(), hU = u.Height(), wT = t.right - t.left, hT = t.bottom - t.top;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        const FOPRect fr = p->GetSnapRect();
        CRect r(fr.left, fr.top, fr.right, fr.bottom);
        if (r.IsRectEmpty())
            continue;
        CRect rNew;
        if (r == u) {
            rNew = CRect(t.left, t.top, t.right, t.bottom);
        } else {
            r.OffsetRect(-u.left, -u.top);
            if (wU != 0) {
                rNew.left = LimitScaleExact(r.left, wT, wU);
                rNew.right = LimitScaleExact(r.right, wT, wU);
            } else {
                rNew.left = 0;
                rNew.right = wT;
            }
            if (hU != 0) {
                rNew.top = LimitScaleExact(r.top, hT, hU);
                rNew.bottom = LimitScaleExact(r.bottom, hT, hU);
            } else {
                rNew.top = 0;
                rNew.bottom = hT;
            }
            rNew.OffsetRect(t.left, t.top);
        }
        p->PositionShape(rNew);
    }
}

int CFODataModel::GetShapesWithinBoundRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc)
{
    if (!pList || m_Shapes.GetCount() == 0)
        return 0;
    CRect r(rc);
    r.NormalizeRect();
    const FOPRect rcAll = GetAllVisibleObjBoundRect();
    if (!FOPRect(r.left, r.top, r.right, r.bottom).IsIntersection(rcAll))
        return pList->GetCount();
    CFODrawShapeSet found;
    ShapesInRect(&found, r);
    for (long i = 0; i < found.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(found.GetAt(i)))
            pList->AddTail(p);
    return pList->GetCount();
}

int CFODataModel::GetShapesWithinRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin,
                                      int bExt)
{
    if (!pList || m_Shapes.GetCount() == 0)
        return 0;
    CRect r(rc);
    r.NormalizeRect();
    if (!FOPRect(r.left, r.top, r.right, r.bottom).IsIntersection(GetAllVisibleObjBoundRect()))
        return pList->GetCount();
    CFODrawShapeSet found;
    ShapesOutRect(&found, r);
    for (long i = 0; i < found.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(found.GetAt(i)))
            p->GetShapesWithinRect(pList, r, bWithin, bExt);
    return pList->GetCount();
}

int CFODataModel::GetShapesWithinEllipse(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin,
                                         int bExt)
{
    if (!pList || m_Shapes.GetCount() == 0)
        return 0;
    CRect r(rc);
    r.NormalizeRect();
    if (!FOPRect(r.left, r.top, r.right, r.bottom).IsIntersection(GetAllVisibleObjBoundRect()))
        return pList->GetCount();
    CFODrawShapeSet found;
    ShapesOutRect(&found, r);
    for (long i = 0; i < found.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(found.GetAt(i)))
            p->GetShapesWithinEllipse(pList, r, bWithin, bExt);
    return pList->GetCount();
}

FOPRect CFODataModel::GetViewShapesRect()
{
    if (m_Shapes.GetCount() == 0)
        return FOPRect(0, 0, 0, 0);
    return GetAllVisibleObjBoundRect();
}

void CFODataModel::DoGetIntersectLinks(CFODrawShapeSet& set, int& nIndex, CFOLinkShape* pLink)
{
    set.RemoveAll();
    if (!gfxData.m_bLinkRoute || !pLink)
        return;
    const CRect rc = LimitInflated(pLink->GetDrawRect(), 4);
    CFODrawShapeSet nearby, candidates;
    ShapesOutRect(&nearby, rc);
    for (long i = 0; i < nearby.GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(nearby.GetAt(i));
        if (dynamic_cast<CFOLinkShape*>(p))
            candidates.AddTail(p);
        else if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            CollectBridgeLinks(pComp, rc, candidates);
    }
    if (candidates.GetCount() == 1)
        return;
    set.AddTail(&candidates);
    const long n = set.FindIndex(pLink);
    if (n >= 0)
        nIndex = int(n);
}

int CFODataModel::DoIntersectTestLine(CFODrawShapeSet& set, const int& nIndex, CFOLineConnect* pSegment,
                                      CFOLinkShape* pLink)
{
    if (set.GetCount() == 0 || nIndex < 0)
        return -1;
    const long nFirst = gfxData.m_bRouteTop ? nIndex + 1 : 0;
    const long nEnd = gfxData.m_bRouteTop ? set.GetCount() : nIndex;
    for (long i = nFirst; i < nEnd; i++)
        if (CFOLinkShape* pOther = dynamic_cast<CFOLinkShape*>(set.GetAt(i)))
            pOther->UpdateSegmentBridges(pSegment, pLink);
    return 1;
}

void CFODataModel::GenUpRightLinkList(CFODrawShapeSet& set, CFODrawShape* pShape, CFOUpRightLinkShape* pLink,
                                      const CRect& rc, int& nCount, int& nIndex)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp)
        return;
    const CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (CFOUpRightLinkShape* pUp = dynamic_cast<CFOUpRightLinkShape*>(p)) {
            const FOPRect b = pUp->GetBoundRect();
            CRect r(b.left, b.top, b.right, b.bottom);
            NormalRect(r);
            const int d = pUp->CalcExtraBorder();
            r.InflateRect(d, d);
            if (CFODrawHelper::Intersection(r, rc)) {
                ++nCount;
                set.AddTail(pUp);
                if (pUp == pLink)
                    nIndex = nCount;
            }
        } else if (dynamic_cast<CFOCompositeShape*>(p)) {
            GenUpRightLinkList(set, p, pLink, rc, nCount, nIndex);
        }
    }
}

int CFODataModel::DoIntersectUpright_New(const CPoint& pt1, const CPoint& pt2, CArray<float, float>& list,
                                         const CRect&, CFOUpRightLinkShape* pLink)
{
    if (!gfxData.m_bLinkRoute)
        return 0;
    CRect r(std::min(pt1.x, pt2.x), std::min(pt1.y, pt2.y), std::max(pt1.x, pt2.x), std::max(pt1.y, pt2.y));
    r.InflateRect(4, 4);
    int nCount = -1, nIndex = -1;
    CFODrawShapeSet set;
    auto take = [&](CFODrawShape* p) {
        if (CFOUpRightLinkShape* pUp = dynamic_cast<CFOUpRightLinkShape*>(p)) {
            const FOPRect b = pUp->GetBoundRect();
            CRect rb(b.left, b.top, b.right, b.bottom);
            NormalRect(rb);
            const int d = pUp->CalcExtraBorder();
            rb.InflateRect(d, d);
            if (CFODrawHelper::Intersection(rb, r)) {
                ++nCount;
                set.AddTail(pUp);
                if (pUp == pLink)
                    nIndex = nCount;
            }
        } else if (dynamic_cast<CFOCompositeShape*>(p)) {
            GenUpRightLinkList(set, p, pLink, r, nCount, nIndex);
        }
    };
    CFOBackShape* pBack = m_BackParts.pBack;
    if (pBack && pBack->GetCompCount() > 0)
        for (long i = 0; i < pBack->GetCompList()->GetCount(); i++)
            take(dynamic_cast<CFODrawShape*>(pBack->GetCompList()->GetAt(i)));
    for (long i = 0; i < m_InViewLinks.GetCount(); i++)
        take(dynamic_cast<CFODrawShape*>(m_InViewLinks.GetAt(i)));
    if (set.GetCount() == 0 || nIndex < 0)
        return -1;
    int nHits = 0;
    const long nFirst = gfxData.m_bRouteTop ? nIndex + 1 : 0;
    const long nEnd = gfxData.m_bRouteTop ? set.GetCount() : nIndex;
    for (long i = nFirst; i < nEnd; i++)
        if (CFOUpRightLinkShape* pOther = dynamic_cast<CFOUpRightLinkShape*>(set.GetAt(i)))
            nHits = pOther->GetIntersections2(pt1, pt2, list, nHits);
    return nHits;
}

int CFODataModel::DoIntersectUpright(CFOUpRightLinkShape* pLink, const CRect& rc)
{
    if (!pLink)
        return 0;
    pLink->GetCrossPoints()->RemoveAll();
    if (m_Shapes.GetCount() == 0)
        return 0;
    for (long i = 0; i < m_InViewLinks.GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_InViewLinks.GetAt(i));
        if (!p)
            continue;
        const FOPRect b = p->GetBoundRect();
        CRect r(b.left, b.top, b.right, b.bottom);
        NormalRect(r);
        CFOUpRightLinkShape* pUp = dynamic_cast<CFOUpRightLinkShape*>(p);
        if (!pUp || !CFODrawHelper::Intersection(r, rc))
            continue;
        if (pUp == pLink)
            break;
        pLink->GetIntesectPoint(pUp);
    }
    return 1;
}

void CFODataModel::RebuildFullLinkx(const CFODrawShapeSet& set)
{
    if (set.GetCount() == 0 || !gfxData.m_bWithLinkIndex || !m_bKeepPorts)
        return;
    for (long i = 0; i < set.GetCount(); i++) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(set.GetAt(i));
        if (!pLink)
            continue;
        int nFrom, nTo, nFromPort, nToPort, nLay;
        pLink->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLay);
        if (nFrom >= 0)
            if (CFODrawPortsShape* pShape = LimitFindPortsShape(set, nFrom))
                if (CFOPortShape* pPort = pShape->GetPortAt(nFromPort)) {
                    pLink->SetFromPort(pPort);
                    if (!pPort->ContainsLink(pLink))
                        pPort->AddLinkShape(pLink);
                }
        if (nTo >= 0)
            if (CFODrawPortsShape* pShape = LimitFindPortsShape(set, nTo))
                if (CFOPortShape* pPort = pShape->GetPortAt(nToPort)) {
                    pLink->SetToPort(pPort);
                    if (!pPort->ContainsLink(pLink))
                        pPort->AddLinkShape(pLink);
                }
    }
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (!p)
            continue;
        p->UpdateHardWay();
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(p);
        if (!pLink)
            continue;
        int nFrom, nTo, nFromPort, nToPort, nLay;
        pLink->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLay);
        if (nLay < 0)
            continue;
        for (long j = 0; j < set.GetCount(); j++) {
            CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(set.GetAt(j));
            if (!pOn || pOn->GetIndexForLink() != nLay)
                continue;
            if (CFOPortShape* pQ = pOn->GetToPort()) {
                pLink->SetThirdPort(pQ, pOn);
                pQ->AddLayLinkShape(pLink);
            }
            break;
        }
    }
}
