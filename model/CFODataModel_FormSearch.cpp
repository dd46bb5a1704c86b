// Walks of the shapes for the canvas and the control: mouse moves, form
// shapes, ports shapes inside a composite, links that follow moving shapes,
// clone refreshes and the paper sizes.
#include "model/CFODataModel.h"

#include "model/CFOScaleUint.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

namespace {

// Width and height in millimetres.
const float kPaperSizes[30][2] = {
    {210, 297},    {176, 250},      {215.9f, 279.4f}, {215.9f, 355.6f}, {190.5f, 254}, {841, 1189},
    {594, 841},    {420, 594},      {297, 420},       {148, 210},       {105, 148},    {74, 105},
    {52, 74},      {37, 52},        {1000, 1414},     {707, 1000},      {31, 44},      {500, 707},
    {353, 500},    {250, 353},      {125, 176},       {88, 125},        {62, 88},      {33, 62},
    {163, 229},    {105, 241},      {110, 220},       {210, 330},       {431.8f, 279.4f}, {279.4f, 431.8f},
};

CFODrawShape* WalkShapeAt(const CFODrawShapeSet& set, long i)
{
    return dynamic_cast<CFODrawShape*>(set.GetAt(i));
}

// The snap rectangle grown by the line width and one more holds the point.
BOOL WalkSnapHolds(CFODrawShape* pShape, const CPoint& pt)
{
    const FOPRect r = pShape->GetSnapRect();
    CRect rc(r.left, r.top, r.right, r.bottom);
    const int d = pShape->GetLineWidth() + 1;
    rc.InflateRect(d, d);
    return CFODrawHelper::FOPtInRect(pt, rc);
}

} // namespace

void CFODataModel::DoMouseMove(UINT nFlags, CPoint pt)
{
    for (long i = m_Shapes.GetCount() - 1; i >= 0; i--) {
        CFODrawShape* p = WalkShapeAt(m_Shapes, i);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            DoMouseMoveWithComp(pComp, nFlags, pt);
        else
            p->OnMouseMove(nFlags, pt);
    }
}

void CFODataModel::DoMouseMoveWithComp(CFOCompositeShape* pComp, UINT nFlags, CPoint pt)
{
    if (!pComp || pComp->GetCompCount() < 1)
        return;
    const CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pChild = dynamic_cast<CFOCompositeShape*>(p))
            DoMouseMoveWithComp(pChild, nFlags, pt);
        else
            p->OnMouseMove(nFlags, pt);
    }
}

void CFODataModel::SearchForAllEFormShapes(CFOTypedShapeObList<CFODrawShape*>& list)
{
    for (long i = m_Shapes.GetCount() - 1; i >= 0; i--) {
        CFODrawShape* p = WalkShapeAt(m_Shapes, i);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            SearchForEFormShape(pComp, list);
        else if (p->IsNeedForDB())
            list.AddTail(p);
    }
}

void CFODataModel::SearchForEFormShape(CFOCompositeShape* pComp, CFOTypedShapeObList<CFODrawShape*>& list)
{
    if (!pComp || pComp->GetCompCount() < 1)
        return;
    const CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pChild = dynamic_cast<CFOCompositeShape*>(p))
            SearchForEFormShape(pChild, list);
        else if (p->IsNeedForDB())
            list.AddTail(p);
    }
}

void CFODataModel::UpdateAllClones()
{
    for (long i = 0; i < m_Shapes.GetCount(); i++)
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(WalkShapeAt(m_Shapes, i)))
            pComp->UpdateClone();
}

CFODrawPortsShape* CFODataModel::SearchInComposite(CFOCompositeShape* pComp, const CPoint& pt)
{
    if (!pComp)
        return nullptr;
    if (pComp->GetCompCount() < 1)
        return pComp;
    const CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        // A nested composite answers for its own children.
        if (CFOCompositeShape* pChild = dynamic_cast<CFOCompositeShape*>(p)) {
            if (pChild->GetCompCount() >= 1)
                if (CFODrawPortsShape* pHit = SearchInComposite(pChild, pt))
                    return pHit;
            continue;
        }
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p);
        if (pPorts && WalkSnapHolds(pPorts, pt))
            return pPorts;
    }
    return WalkSnapHolds(pComp, pt) ? pComp : nullptr;
}

FOPRect CFODataModel::DoNotifyMoving(const FOPRect&, CFOTypedShapeObList<CFODrawShape*>& list)
{
    if (m_nShapeFlag == 0)
        return FOPRect(0, 0, 0, 0);
    CFOTypedShapeObList<CFODrawShape*> attached, moving;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
            CFOTypedShapeObList<CFODrawShape*> links;
            pPorts->GetAllLinks(&links);
            for (POSITION lp = links.GetHeadPosition(); lp;) {
                CFODrawShape* pLink = links.GetNext(lp);
                if (pLink && !attached.Find(pLink))
                    attached.AddTail(pLink);
            }
        } else if (dynamic_cast<CFOLinkShape*>(p)) {
            moving.AddTail(p);
        }
    }
    CRect rc(0, 0, 0, 0);
    bool bFirst = true;
    for (POSITION pos = attached.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(attached.GetNext(pos));
        if (!pLink || moving.Find(pLink))
            continue;
        const FOPRect b = pLink->GetBoundRect();
        const CRect rb(b.left, b.top, b.right, b.bottom);
        rc = bFirst ? rb : CFODrawHelper::GetMaxRectExt(rc, rb);
        bFirst = false;
        pLink->RelayoutPoints();
        pLink->UpdateHardWay();
        list.AddTail(pLink);
    }
    return FOPRect(rc.left, rc.top, rc.right, rc.bottom);
}

void CFODataModel::SetPageSizeW(const int& nIndex)
{
    if (nIndex < 0 || nIndex >= 30)
        return;
    const double dWidth = CFOScaleUint::ConvertMMTo(FieldUnit(8), kPaperSizes[nIndex][0]);
    const double dHeight = CFOScaleUint::ConvertMMTo(FieldUnit(8), kPaperSizes[nIndex][1]);
    const int cx = CFODrawHelper::RoundValue(dWidth), cy = CFODrawHelper::RoundValue(dHeight);
    SetPageSize(cx, cy);
    SetPagePosition(double(cx), double(cy));
}
