// Ports lookup, tab order and link rebuilding. Before storing, the model
// numbers every shape and port and each link records the numbers of its
// ends; after reading, the numbers are turned back into port pointers with
// the same numbering rule, so that they name the same shapes again.
#include "model/CFODataModel.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

CFODrawShape* PortsSetShapeAt(const CFODrawShapeSet& set, long i)
{
    return static_cast<CFODrawShape*>(set.GetAt(i));
}

// Connects the link's start or end to the port and registers it there.
void RebuildAttachEnd(CFOLinkShape* pLink, CFOPortShape* pPort, BOOL bStart)
{
    if (bStart)
        pLink->SetFromPort(pPort);
    else
        pLink->SetToPort(pPort);
    if (!pPort->GetLinksList()->Find(pLink))
        pPort->AddLinkShape(pLink);
}

// Lays the link on the to port of another link.
void RebuildAttachLayOn(CFOLinkShape* pLink, CFOLinkShape* pOther)
{
    CFOPortShape* pEnd = pOther ? pOther->GetToPort() : nullptr;
    if (!pEnd)
        return;
    pLink->SetThirdPort(pEnd, pOther);
    if (!pEnd->GetLayLinks()->Find(pLink))
        pEnd->AddLayLinkShape(pLink);
}

CFOPortShape* RebuildPortOf(CFODrawShape* pShape, int nPort)
{
    CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape);
    return pPorts && nPort >= 0 ? pPorts->GetPortByIndex(nPort) : nullptr;
}

// The link with that link index among the container's shapes, composites
// searched through their children.
CFOLinkShape* RebuildFindLink(CFODrawShape* pShape, int nIndex)
{
    if (!pShape)
        return nullptr;
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape);
    if (pLink && pLink->GetIndexForLink() == nIndex)
        return pLink;
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOShapeList* pChildren = pComp->GetCompList();
        for (POSITION pos = pChildren->GetHeadPosition(); pos;)
            if (CFOLinkShape* pFound = RebuildFindLink(pChildren->GetNext(pos), nIndex))
                return pFound;
    }
    return nullptr;
}

// Link indices, and with bPorts the port indices and the links each
// shape holds; composites number their children after themselves.
void NumberLinkShapes(const CFODrawShapeSet& shapes, BOOL bPorts, CFOShapeList* pLinks)
{
    int n = 0;
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* p = PortsSetShapeAt(shapes, i);
        if (!p)
            continue;
        p->SetIndexForLink(n);
        if (bPorts) {
            if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
                pPorts->GenPortsIndexs();
                pPorts->AddToLinks(pLinks);
            }
            if (dynamic_cast<CFOLinkShape*>(p))
                pLinks->AddTailNoBackup(p);
        }
        ++n;
    }
}

} // namespace

CRect CFODataModel::FOPGenHitRect(const CPoint& point, const int& r)
{
    return CRect(point.x - r, point.y - r, point.x + r, point.y + r);
}

CFOPortShape* CFODataModel::FindPort(const CPoint& point)
{
    const int r = m_nPortRange / 6;
    CFODrawShapeSet at;
    ShapesAtPt(&at, point, r);
    for (long i = 0; i < at.GetCount(); ++i) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(PortsSetShapeAt(at, i));
        if (!pShape || !pShape->IsVisible())
            continue;
        CFOShapeList ports;
        pShape->GetAllPorts(ports);
        for (POSITION pos = ports.GetHeadPosition(); pos;) {
            CFOPortShape* pPort = static_cast<CFOPortShape*>(ports.GetNext(pos));
            if (pPort && pPort->IsVisible() &&
                CFODrawHelper::FOPtInRect(point, FOPGenHitRect(pPort->GetPortCenter(), r)))
                return pPort;
        }
    }
    return nullptr;
}

CFOPortShape* CFODataModel::PickNearestPort(CPoint point, int nRange)
{
    if (!gfxData.m_bWithLinkIndex)
        return nullptr;
    const int r = m_nPortRange / 6;
    CFODrawShapeSet candidates;
    if (FOPRect(FOPGenHitRect(point, r)).IsIntersection(GetAllVisibleObjBoundRect())) {
        CFODrawShapeSet at;
        ShapesAtPt(&at, point, 2 * r);
        for (long i = 0; i < at.GetCount(); ++i) {
            CFODrawShape* p = PortsSetShapeAt(at, i);
            if (p && p->IsVisible())
                p->PickNearestPort(candidates, point, r + nRange);
        }
    }
    const CRect rcNear(point.x - nRange, point.y - nRange, point.x + nRange, point.y + nRange);
    CFOPortShape* pBest = nullptr;
    int nBest = 0;
    for (long i = 0; i < candidates.GetCount(); ++i) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(PortsSetShapeAt(candidates, i));
        if (!pShape)
            continue;
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(pShape))
            if (!pSub->GetExpand())
                continue;
        CFOShapeList ports;
        pShape->GetAllPorts(ports);
        for (POSITION pos = ports.GetHeadPosition(); pos;) {
            CFOPortShape* pPort = static_cast<CFOPortShape*>(ports.GetNext(pos));
            if (!pPort)
                continue;
            const CPoint c = pPort->GetPortCenter();
            if (!CFODrawHelper::FOPtInRect(c, rcNear))
                continue;
            const int d = CFODrawHelper::RoundValue(CFODrawHelper::Distance(point, c));
            if (!pBest || d <= nBest) {
                pBest = pPort;
                nBest = d;
            }
        }
    }
    return pBest;
}

void CFODataModel::SearchAllPorts(CFOTypedShapeObList<CFODrawShape*>* pPorts,
                                  const CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    if (!pPorts)
        return;
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(shapes.GetNext(pos))) {
            CFOShapeList ports;
            pShape->GetAllPorts(ports);
            for (POSITION p = ports.GetHeadPosition(); p;)
                pPorts->AddTail(ports.GetNext(p));
        }
}

CFOPortShape* CFODataModel::FindPortName(const CFOTypedShapeObList<CFODrawShape*>& items, CString strName)
{
    if (strName.IsEmpty())
        return nullptr;
    strName.MakeLower();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(items.GetNext(pos));
        if (!pPort)
            continue;
        CString strOther = pPort->GetObjectName();
        strOther.MakeLower();
        if (CFODrawHelper::IsTwoStringEq(strName, strOther))
            return pPort;
    }
    return nullptr;
}

void CFODataModel::CheckForm(CFOPortShape* pPort)
{
    if (!pPort)
        return;
    pPort->RemoveAllLinkShapes();
    const CString strName = pPort->GetObjectName();
    // A port without a name would take every link that lacks one.
    if (strName.IsEmpty())
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(PortsSetShapeAt(m_Shapes, i));
        if (!pLink)
            continue;
        const BOOL bStart = strName == pLink->GetStartPortName();
        const BOOL bEnd = strName == pLink->GetEndPortName();
        if (bStart)
            pLink->SetFromPort(pPort);
        if (bEnd)
            pLink->SetToPort(pPort);
        // Only the links that now end on the port are registered there.
        if (bStart || bEnd)
            pPort->AddLinkShape(pLink);
    }
}

void CFODataModel::DoChangeLinkPortName(const CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* p = shapes.GetNext(pos))
            p->BuildUniquePortName();
}

// ---- Tab order

CFODrawShape* CFODataModel::GetNextTabOrderShape(const CFODrawShapeSet& shapes, const int& nCurrent, int)
{
    CFODrawShape* pAbove = nullptr;
    CFODrawShape* pWrap = nullptr;
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* p = PortsSetShapeAt(shapes, i);
        if (!p || p->IsTabOrderProtect())
            continue;
        const int n = p->GetTabOrder();
        if (n > nCurrent) {
            if (!pAbove || n < pAbove->GetTabOrder())
                pAbove = p;
        } else if (!pWrap || n <= pWrap->GetTabOrder()) {
            pWrap = p;
        }
    }
    return pAbove ? pAbove : pWrap;
}

CFODrawShape* CFODataModel::GetPrevTabOrderShape(const CFODrawShapeSet& shapes, const int& nCurrent)
{
    CFODrawShape* pBelow = nullptr;
    CFODrawShape* pWrap = nullptr;
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* p = PortsSetShapeAt(shapes, i);
        if (!p || p->IsTabOrderProtect())
            continue;
        const int n = p->GetTabOrder();
        if (n < nCurrent) {
            if (!pBelow || n > pBelow->GetTabOrder())
                pBelow = p;
        } else if (!pWrap || n >= pWrap->GetTabOrder()) {
            pWrap = p;
        }
    }
    return pBelow ? pBelow : pWrap;
}

CFODrawShape* CFODataModel::FindShapeWithTabOrder(const CFOTypedShapeObList<CFODrawShape*>& shapes, const int& nOrder)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = shapes.GetNext(pos);
        if (p && !p->IsTabOrderProtect() && p->GetTabOrder() == nOrder)
            return p;
    }
    return nullptr;
}

// ---- Disconnecting and numbering

void CFODataModel::ClearFullLink(const CFOTypedShapeObList<CFODrawShape*>& shapes,
                                 CFOTypedShapeObList<CFODrawShape*>& ports)
{
    ports.RemoveAll();
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(shapes.GetNext(pos))) {
            CFOShapeList all;
            pShape->GetAllPorts(all);
            for (POSITION p = all.GetHeadPosition(); p;)
                if (CFOPortShape* pPort = static_cast<CFOPortShape*>(all.GetNext(p))) {
                    pPort->RemoveAllLinkShapes();
                    ports.AddTail(pPort);
                }
        }
}

void CFODataModel::GenShapesIndexs(const CFODrawShapeSet& shapes)
{
    NumberLinkShapes(shapes, FALSE, nullptr);
}

void CFODataModel::ResetAllPropIndex(const CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* p = PortsSetShapeAt(shapes, i))
            p->BuildIndexForProp();
}

void CFODataModel::ResetLinkNames(const CFODrawShapeSet& shapes, const int& bFull)
{
    if (bFull)
        gfxCache.ClearAll();
    if (shapes.IsEmpty())
        return;
    if (bFull)
        ResetAllPropIndex(shapes);
    if (!gfxData.m_bWithLinkIndex || !m_bKeepPorts)
        return;
    CFOShapeList links;
    NumberLinkShapes(shapes, TRUE, &links);
    for (POSITION pos = links.GetHeadPosition(); pos;)
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetNext(pos)))
            pLink->ResetAllIndex();
}

void CFODataModel::ResetCacheShapes(const CFODrawShapeSet& shapes, const int& bFull)
{
    if (bFull)
        gfxCache.ClearAll();
    if (shapes.IsEmpty())
        return;
    if (bFull)
        for (long i = 0; i < shapes.GetCount(); ++i) {
            CFODrawShape* p = PortsSetShapeAt(shapes, i);
            if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
                pComp->BuildIndexForPropSimple();
            else if (p)
                p->BuildIndexForProp();
        }
    if (!gfxData.m_bWithLinkIndex || !m_bKeepPorts)
        return;
    CFOShapeList links;
    NumberLinkShapes(shapes, TRUE, &links);
    for (POSITION pos = links.GetHeadPosition(); pos;)
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetNext(pos)))
            pLink->ResetAllIndex();
}

void CFODataModel::ResetSaveLoad()
{
    POSITION pos = gfxData.m_mapCompTemplates.GetStartPosition();
    while (pos) {
        UINT nType = 0;
        CObject* pObj = nullptr;
        gfxData.m_mapCompTemplates.GetNextAssoc(pos, nType, pObj);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pObj))
            pComp->m_nCompCacheCount = 0;
    }
}

// ---- Reconnecting

void CFODataModel::RebuildLinkForModel(const CFODrawShapeSet& links)
{
    if (links.IsEmpty() || !gfxData.m_bWithLinkIndex || !m_bKeepPorts)
        return;
    PrepareListExtend();
    for (long i = 0; i < links.GetCount(); ++i) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(PortsSetShapeAt(links, i));
        if (!pLink)
            continue;
        int nFrom = -1, nTo = -1, nFromPort = -1, nToPort = -1, nLayOn = -1;
        pLink->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
        if (nFrom >= 0)
            if (CFOPortShape* pPort = RebuildPortOf(static_cast<CFODrawShape*>(m_PrepareList.GetAt(nFrom)), nFromPort))
                RebuildAttachEnd(pLink, pPort, TRUE);
        if (nTo >= 0)
            if (CFOPortShape* pPort = RebuildPortOf(static_cast<CFODrawShape*>(m_PrepareList.GetAt(nTo)), nToPort))
                RebuildAttachEnd(pLink, pPort, FALSE);
        if (nLayOn >= 0)
            RebuildAttachLayOn(pLink, dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(m_PrepareList.GetAt(nLayOn))));
    }
    ReleaseContainer(m_PrepareList);
}

void CFODataModel::RebuildFullLink(const FOPContainer& prepared, const CFODrawShapeSet& links)
{
    if (links.IsEmpty() || !gfxData.m_bWithLinkIndex || !m_bKeepPorts)
        return;
    for (long i = 0; i < links.GetCount(); ++i) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(PortsSetShapeAt(links, i));
        if (!pLink)
            continue;
        int nFrom = -1, nTo = -1, nFromPort = -1, nToPort = -1, nLayOn = -1;
        pLink->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
        if (nFrom >= 0)
            if (CFOPortShape* pPort = RebuildPortOf(CFOBackShape::fopFindIn(prepared, nFrom), nFromPort))
                RebuildAttachEnd(pLink, pPort, TRUE);
        if (nTo >= 0)
            if (CFOPortShape* pPort = RebuildPortOf(CFOBackShape::fopFindIn(prepared, nTo), nToPort))
                RebuildAttachEnd(pLink, pPort, FALSE);
        if (nLayOn >= 0)
            for (long k = 0; k < prepared.Count(); ++k)
                if (CFOLinkShape* pOther = RebuildFindLink(static_cast<CFODrawShape*>(prepared.GetAt(k)), nLayOn)) {
                    RebuildAttachLayOn(pLink, pOther);
                    break;
                }
    }
}
