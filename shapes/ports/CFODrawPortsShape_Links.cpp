// The links of a shape with ports and the graph queries over them: links in
// and out, the shapes at their other ends, reachable shapes, trees that
// collapse and expand.
//
// Every walk that follows links remembers what it visited, so cycles end.
#include "shapes/ports/CFODrawPortsShape.h"

#include "shapes/links/CFOLinkShape.h"

namespace {

template <class Fn> void ForEachIn(CFOShapeList& list, Fn fn)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (CFODrawShape* p = list.GetNext(pos))
            fn(p);
    }
}

CFODrawPortsShape* AsPortsShape(CFODrawShape* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape)) ? static_cast<CFODrawPortsShape*>(p) : nullptr;
}

// The sum of a count-and-fill query over every port of the shape.
template <class Query> int SumOverPorts(CFODrawPortsShape* pShape, Query query)
{
    CFOShapeList ports;
    pShape->GetAllPorts(ports);
    int n = 0;
    ForEachIn(ports, [&](CFODrawShape* p) { n += query(static_cast<CFOPortShape*>(p)); });
    return n;
}

// The links of the list whose both ends are on shapes, added to pList;
// their number.
int AddLinksWithBothEnds(CFOShapeList& links, CFOShapeList* pList)
{
    int n = 0;
    ForEachIn(links, [&](CFODrawShape* p) {
        if (FOLinkOf(p)->FromNode() && FOLinkOf(p)->GetEndShape()) {
            if (pList)
                pList->AddTail(p);
            n++;
        }
    });
    return n;
}

} // namespace

CFODrawShape* CFODrawPortsShape::Outermost(CFODrawShape* pShape)
{
    // Bounded: a ring of main shapes is damage, not a hierarchy.
    for (int n = 0; pShape && pShape->GetMainShape() && n < 4096; n++)
        pShape = pShape->GetMainShape();
    return pShape;
}

int CFODrawPortsShape::GetAllLinks(CFOShapeList* pList)
{
    CFOShapeList ports;
    GetAllPorts(ports);
    int n = 0;
    ForEachIn(ports, [&](CFODrawShape* p) {
        CFOPortShape* pPort = static_cast<CFOPortShape*>(p);
        if (pList)
            pList->AddTail(pPort->GetLinksList());
        n += pPort->GetLinkCount();
    });
    return n;
}

int CFODrawPortsShape::GetAllFromLinks(CFOShapeList* pList)
{
    return SumOverPorts(this, [&](CFOPortShape* pPort) { return pPort->GetAllFromLinks(pList); });
}

int CFODrawPortsShape::GetAllToLinks(CFOShapeList* pList)
{
    return SumOverPorts(this, [&](CFOPortShape* pPort) { return pPort->GetAllToLinks(pList); });
}

BOOL CFODrawPortsShape::HasLink()
{
    return GetAllLinks(nullptr) > 0;
}

BOOL CFODrawPortsShape::IsAllPortsLinked()
{
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && p->GetLinkCount() <= 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CFODrawPortsShape::IsLinkFrom(CFOLinkShape* pLink)
{
    if (!pLink)
        return FALSE;
    CFOShapeList links;
    GetAllFromLinks(&links);
    return links.Find(pLink) != nullptr;
}

void CFODrawPortsShape::GetLinksOnPort(CFOPortShape* pPort, CFOShapeList* pList)
{
    if (!pPort || !pList)
        return;
    CFOShapeList links;
    GetAllLinks(&links);
    ForEachIn(links, [&](CFODrawShape* p) {
        CFOLinkShape* pLink = FOLinkOf(p);
        if (pLink->GetFromPort() == pPort || pLink->GetToPort() == pPort)
            pList->AddTail(pLink);
    });
}

int CFODrawPortsShape::GetAllLinkedPorts(CFOShapeList* pList)
{
    CFOShapeList links;
    GetAllLinks(&links);
    ForEachIn(links, [&](CFODrawShape* p) {
        if (CFOPortShape* pOther = GetOtherEndPortOnLink(FOLinkOf(p)))
            if (pList)
                pList->AddTail(pOther);
    });
    return 1;
}

int CFODrawPortsShape::SourceLinksUnique(CFOShapeList* pList)
{
    CFOShapeList links;
    GetAllToLinks(&links);
    return AddLinksWithBothEnds(links, pList);
}

int CFODrawPortsShape::DestinationLinksUnique(CFOShapeList* pList)
{
    CFOShapeList links;
    GetAllFromLinks(&links);
    return AddLinksWithBothEnds(links, pList);
}

CFOPortShape* CFODrawPortsShape::GetPortOnLink(CFOLinkShape* pLink)
{
    if (!pLink)
        return nullptr;
    CFOPortShape* pFrom = pLink->GetFromPort();
    if (pFrom && Outermost(pFrom->GetParentComp()) == this)
        return pFrom;
    CFOPortShape* pTo = pLink->GetToPort();
    if (pTo && Outermost(pTo->GetParentComp()) == this)
        return pTo;
    return nullptr;
}

CFOPortShape* CFODrawPortsShape::GetOtherEndPortOnLink(CFOLinkShape* pLink)
{
    if (!pLink)
        return nullptr;
    CFOPortShape* pFrom = pLink->GetFromPort();
    CFOPortShape* pTo = pLink->GetToPort();
    if (pFrom && Outermost(pFrom->GetParentComp()) == this)
        return pTo;
    if (pTo && Outermost(pTo->GetParentComp()) == this)
        return pFrom;
    return nullptr;
}

CFODrawShape* CFODrawPortsShape::GetOtherEndShapeOnLink(CFOLinkShape* pLink)
{
    CFOPortShape* p = GetOtherEndPortOnLink(pLink);
    return p ? p->GetParentComp() : nullptr;
}

void CFODrawPortsShape::GetLinksToShape(CFODrawPortsShape* pOther, CFOShapeList* pList)
{
    if (!pOther || !pList)
        return;
    CFOShapeList links;
    GetAllFromLinks(&links);
    ForEachIn(links, [&](CFODrawShape* p) {
        CFOPortShape* pTo = FOLinkOf(p)->GetToPort();
        if (pTo && pTo->GetParentComp() == pOther)
            pList->AddTail(p);
    });
}

void CFODrawPortsShape::GetLinksFromShape(CFODrawPortsShape* pOther, CFOShapeList* pList)
{
    if (!pOther || !pList)
        return;
    CFOShapeList links;
    GetAllToLinks(&links);
    ForEachIn(links, [&](CFODrawShape* p) {
        CFOPortShape* pFrom = FOLinkOf(p)->GetFromPort();
        if (pFrom && pFrom->GetParentComp() == pOther)
            pList->AddTail(p);
    });
}

void CFODrawPortsShape::GetLinksWithShape(CFODrawPortsShape* pOther, CFOShapeList* pList)
{
    GetLinksToShape(pOther, pList);
    GetLinksFromShape(pOther, pList);
}

BOOL CFODrawPortsShape::IsShapeLinked(CFODrawPortsShape* pOther)
{
    if (!pOther)
        return FALSE;
    if (Outermost(pOther) == this)
        return TRUE;
    CFOShapeList shapes;
    GetAllLinkShapes(&shapes);
    return shapes.Find(pOther) != nullptr;
}

int CFODrawPortsShape::GetAllLinkShapes(CFOShapeList* pList)
{
    return SumOverPorts(this, [&](CFOPortShape* pPort) { return pPort->GetLinkShapes(pList); });
}

int CFODrawPortsShape::GetAllLinkToShapes(CFOShapeList* pList)
{
    return SumOverPorts(this, [&](CFOPortShape* pPort) { return pPort->GetLinkToThisPortShapes(pList); });
}

int CFODrawPortsShape::GetAllLinkFromShapes(CFOShapeList* pList)
{
    return SumOverPorts(this, [&](CFOPortShape* pPort) { return pPort->GetLinkFromThisPortShapes(pList); });
}

int CFODrawPortsShape::DestinationCount()
{
    return GetAllLinkFromShapes(nullptr);
}

int CFODrawPortsShape::SourceCount()
{
    return GetAllLinkToShapes(nullptr);
}

CFODrawShape* CFODrawPortsShape::FindByID(const int& nId)
{
    if (GetShapeID() == nId)
        return this;
    CFOShapeList ports;
    GetAllPorts(ports);
    for (POSITION pos = ports.GetHeadPosition(); pos;) {
        if (CFODrawShape* pHit = static_cast<CFOPortShape*>(ports.GetNext(pos))->FindByID(nId))
            return pHit;
    }
    return nullptr;
}

// ---- Reachable shapes

namespace {

enum { kBoth, kDown, kUp };

// Appends before it searches and searches each shape once.
int Reach(CFODrawPortsShape* pShape, CFOShapeList* pOut, int nWay)
{
    CFOShapeList links;
    if (nWay == kBoth)
        pShape->GetAllLinks(&links);
    else if (nWay == kDown)
        pShape->GetAllFromLinks(&links);
    else
        pShape->GetAllToLinks(&links);
    int n = 0;
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        CFODrawShape* s = pShape->GetOtherEndShapeOnLink(FOLinkOf(links.GetNext(pos)));
        if (!s || pOut->Find(s))
            continue;
        n++;
        pOut->AddTail(s);
        if (CFODrawPortsShape* pNext = AsPortsShape(s)) {
            if (nWay == kBoth)
                pNext->GetShapesLinked(pOut);
            else if (nWay == kDown)
                pNext->GetShapesLinkedFrom(pOut);
            else
                pNext->GetShapesLinkedTo(pOut);
        }
    }
    return n;
}

} // namespace

int CFODrawPortsShape::GetShapesLinked(CFOShapeList* pList)
{
    return pList ? Reach(this, pList, kBoth) : 0;
}

int CFODrawPortsShape::GetShapesLinkedFrom(CFOShapeList* pList)
{
    return pList ? Reach(this, pList, kDown) : 0;
}

int CFODrawPortsShape::GetShapesLinkedTo(CFOShapeList* pList)
{
    return pList ? Reach(this, pList, kUp) : 0;
}

// ---- Trees

BOOL CFODrawPortsShape::HasChildren()
{
    return m_bCollapsible && GetAllFromLinks(nullptr) > 0;
}

void CFODrawPortsShape::AddReachable(CFOShapeList* pList, CFODrawPortsShape* pShape)
{
    if (!pList || !pShape || pList->Find(pShape))
        return;
    pList->AddTail(pShape);
    CFOShapeList links;
    pShape->GetAllFromLinks(&links);
    ForEachIn(links, [&](CFODrawShape* p) {
        if (!pList->Find(p))
            pList->AddTail(p);
        AddReachable(pList, AsPortsShape(FOLinkOf(p)->GetEndShape()));
    });
}

void CFODrawPortsShape::AddSubtrees(CFOShapeList* pList)
{
    if (!pList)
        return;
    CFOShapeList collected;
    ForEachIn(*pList, [&](CFODrawShape* p) {
        if (CFODrawPortsShape* s = AsPortsShape(p))
            AddReachable(&collected, s);
    });
    pList->AddTail(&collected);
}

void CFODrawPortsShape::Collapse()
{
    if (!m_bCollapsible)
        return;
    m_bExpanded = FALSE;
    CFOShapeList list;
    list.AddTail(this);
    AddSubtrees(&list);
    ForEachIn(list, [&](CFODrawShape* p) {
        CFODrawPortsShape* s = AsPortsShape(p);
        if (!s || s == this)
            return;
        s->SetVisible(FALSE);
        CFOShapeList in;
        s->GetAllToLinks(&in);
        ForEachIn(in, [](CFODrawShape* l) { l->SetVisible(FALSE); });
    });
}

void CFODrawPortsShape::ExpandVisited(CFOShapeList& visited)
{
    if (!m_bCollapsible)
        return;
    m_bExpanded = TRUE;
    visited.AddTailNoBackup(this);
    CFOShapeList children;
    GetAllLinkFromShapes(&children);
    ForEachIn(children, [&](CFODrawShape* p) {
        CFODrawPortsShape* s = AsPortsShape(p);
        if (!s || s == this)
            return;
        s->SetVisible(TRUE);
        CFOShapeList in;
        s->GetAllToLinks(&in);
        ForEachIn(in, [](CFODrawShape* l) { l->SetVisible(TRUE); });
        if (s->IsExpanded() && !visited.Find(s))
            s->ExpandVisited(visited);
    });
}

void CFODrawPortsShape::Expand()
{
    CFOShapeList visited;
    ExpandVisited(visited);
}

void CFODrawPortsShape::ExpandAllVisited(CFOShapeList& visited)
{
    if (visited.Find(this))
        return;
    CFOShapeList expanded;
    ExpandVisited(expanded);
    visited.AddTail(this);
    CFOShapeList children;
    GetAllLinkFromShapes(&children);
    ForEachIn(children, [&](CFODrawShape* p) {
        CFODrawPortsShape* s = AsPortsShape(p);
        if (s && s != this)
            s->ExpandAllVisited(visited);
    });
}

void CFODrawPortsShape::ExpandAll()
{
    CFOShapeList visited;
    ExpandAllVisited(visited);
}

BOOL CFODrawPortsShape::IsBossOf(CFODrawPortsShape* pBoss, CFODrawPortsShape* pShape)
{
    CFOShapeList seen;
    while (pShape && !seen.Find(pShape)) {
        seen.AddTail(pShape);
        CFOShapeList parents;
        pShape->GetAllLinkToShapes(&parents);
        CFODrawPortsShape* pFirst = nullptr;
        for (POSITION pos = parents.GetHeadPosition(); pos && !pFirst;)
            pFirst = AsPortsShape(parents.GetNext(pos));
        if (!pFirst)
            return FALSE;
        if (pFirst == pBoss)
            return TRUE;
        pShape = pFirst;
    }
    return FALSE;
}
