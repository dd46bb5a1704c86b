// Z-order moves within the shape list, and the obstacles that orthogonal
// link routing avoids. The list keeps exactly one reference to a shape
// while it changes place: the shape is held over the move.
#include "model/CFODataModel.h"

#include "model/FOModelEditHelpers.h"

#include <algorithm>

#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

// Moves the entry at nFrom to nTo, holding it so that the list's reference
// is the same one afterwards.
void MoveEntry(CFODrawShapeSet& set, long nFrom, long nTo)
{
    FOIUnknown* p = set.GetAt(nFrom);
    p->AddRef();
    set.RemoveAt(nFrom);
    set.InsertAt(nTo, p);
    p->Release();
}

} // namespace

void CFODataModel::SendObjectToBack(CFODrawShape* pShape)
{
    const long p = pShape ? m_Shapes.FindIndex(pShape) : -1;
    if (p < 0)
        return;
    MoveEntry(m_Shapes, p, 0);
    UpdateOrderIndexAfter(0);
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
}

void CFODataModel::BringObjectToFront(CFODrawShape* pShape)
{
    const long p = pShape ? m_Shapes.FindIndex(pShape) : -1;
    if (p < 0)
        return;
    MoveEntry(m_Shapes, p, m_Shapes.GetCount() - 1);
    UpdateOrderIndexAfter(int(p));
}

void CFODataModel::MoveObjectForward(CFODrawShape* pShape)
{
    const long p = pShape ? m_Shapes.FindIndex(pShape) : -1;
    if (p < 0 || p == m_Shapes.GetCount() - 1)
        return;
    MoveEntry(m_Shapes, p, p + 1);
    UpdateOrderIndexAfter(int(p));
}

void CFODataModel::MoveObjectBackward(CFODrawShape* pShape)
{
    const long p = pShape ? m_Shapes.FindIndex(pShape) : -1;
    if (p < 0)
        return;
    const long nTo = p == 0 ? m_Shapes.GetCount() - 1 : p - 1;
    MoveEntry(m_Shapes, p, nTo);
    UpdateOrderIndexAfter(int(std::min(p, nTo)));
}

FOPRect CFODataModel::GetAvoidableRectangle(CFODrawShape* pShape)
{
    return pShape->GetSnapRect();
}

void CFODataModel::GetPositions(const FOPRect& rect, bool, CFODrawShape* pShape)
{
    CFODrawShapeSet found;
    ShapesOutRect(&found, CRect(rect));
    if (found.IsEmpty())
        return;
    CRect rc = GetTotalSnapRect(found);
    rc.InflateRect(50, 50);
    m_Positions.Initialize(FOPRectF(double(rc.left), double(rc.top), double(rc.right), double(rc.bottom)));
    for (long i = 0; i < found.GetCount(); ++i) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(found.GetAt(i));
        if (p && !dynamic_cast<CFOLinkShape*>(p))
            GetPositions1(p, pShape);
    }
    m_Positions.setInvalid(false);
}

void CFODataModel::GetPositions1(CFODrawShape* pShape, CFODrawShape* pOther)
{
    if (!pShape)
        return;
    if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(pShape)) {
        CFOShapeList* pList = pSub->GetCompList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            GetPositions1(pList->GetNext(pos), pOther);
        return;
    }
    const FOPRect r = GetAvoidableRectangle(pShape);
    if (r.right < r.left)
        return;
    for (float x = float(r.left); x <= float(r.right); x += 10.0f)
        for (float y = float(r.top); y <= float(r.bottom); y += 10.0f)
            m_Positions.SetDist(x, y, 0);
}

void CFODataModel::AddAvoidableRectanglePorts(CFODrawShape* pShape, FOPRect& rect)
{
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOShapeList* pList = pComp->GetCompList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            AddAvoidableRectanglePorts(pList->GetNext(pos), rect);
        return;
    }
    CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape);
    if (!pHolder)
        return;
    CFOShapeList ports;
    pHolder->GetAllPorts(ports);
    CFOPortShape* pPort = ports.IsEmpty() ? nullptr : dynamic_cast<CFOPortShape*>(ports.GetHead());
    if (!pPort)
        return;
    CFOLinkShape* pLink = nullptr;
    CFOTypedShapeObList<CFODrawShape*>* pLinks = pPort->GetLinksList();
    for (POSITION pos = pLinks->GetHeadPosition(); pos && !pLink;)
        pLink = dynamic_cast<CFOLinkShape*>(pLinks->GetNext(pos));
    if (!pLink)
        return;
    float fDir;
    CPoint pt;
    if (pLink->GetFromPort() == pPort) {
        fDir = pPort->GetFromLinkDir(pLink);
        pt = pPort->GetFromLinkPoint(pLink);
    } else {
        fDir = pPort->GetToLinkDir(pLink);
        pt = pPort->GetToLinkPoint(pLink);
    }
    if (fDir == 0.0f)
        pt.x += 10;
    else if (fDir == 90.0f)
        pt.y += 10;
    else if (fDir == 180.0f)
        pt.x -= 10;
    else if (fDir == 270.0f)
        pt.y -= 10;
    const FOPRect rcExit = FOPRect::CreateFromCenter(FOPPoint(pt.x, pt.y), FOPSize(2, 2));
    rect = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(rect), CRect(rcExit)));
}
