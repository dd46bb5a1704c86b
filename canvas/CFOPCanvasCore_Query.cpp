#include "canvas/CFOPCanvasCore.h"

#include "geometry/CFOMatrix.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/FOLineKinds.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The runtime-class kind test by class name, so that shape families built
// later count without the canvas seeing their headers.
BOOL KindOf(const CFODrawShape* pShape, std::initializer_list<const char*> names)
{
    if (!pShape)
        return FALSE;
    for (const CRuntimeClass* p = pShape->GetRuntimeClass(); p; p = p->m_pBaseClass)
        for (const char* name : names)
            if (std::strcmp(p->m_lpszClassName, name) == 0)
                return TRUE;
    return FALSE;
}

} // namespace

BOOL CFOPCanvasCore::BeDimShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFODimLineShape", "CFOPHorzDimLineShape", "CFOPVertDimLineShape",
                           "CFOPRadiusDimLineShape", "CFOPArcShape", "CFOPAdvAnchorShape", "CFOPNewAnchorLineShape",
                           "CFOPLinearScaleShape"});
}

BOOL CFOPCanvasCore::BePolygonShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOPolygonShape"});
}

BOOL CFOPCanvasCore::BeCapShape(CFODrawShape* pShape)
{
    return KindOf(pShape,
                  {"CFOCaptionShape", "CFOPRoundCalloutShape", "CFOPRectCalloutShape", "CFOPCloudCalloutShape"});
}

BOOL CFOPCanvasCore::BeArcShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOPArcShape"});
}

BOOL CFOPCanvasCore::BeArc2Shape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOPArcShape2", "CFOPArcShape"});
}

BOOL CFOPCanvasCore::BePathShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOPathShape"});
}

BOOL CFOPCanvasCore::BeLineShape(CFODrawShape* pShape)
{
    return KindOf(pShape,
                  {"CFOLineShape", "CFOPExtLineShape", "CFOPExtCloseBezierShape", "CFOPExtBezierLineShape"});
}

BOOL CFOPCanvasCore::BeCloseBezierShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOCloseBezierShape"});
}

BOOL CFOPCanvasCore::BeBezierLineShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOBezierLineShape"}) &&
           !KindOf(pShape, {"CFOPExtBezierLineShape", "CFOPExtCloseBezierShape"});
}

BOOL CFOPCanvasCore::BeFreeLineShape(CFODrawShape* pShape)
{
    return KindOf(pShape, {"CFOFreeLineShape"});
}

BOOL CFOPCanvasCore::BePointEditShape(CFODrawShape* pShape)
{
    if (KindOf(pShape, {"CFOLinkShape", "CFOPNewPathShape"}))
        return TRUE;
    return BeLineShape(pShape) || BeDimShape(pShape) || BeCapShape(pShape) || BeArcShape(pShape);
}

BOOL CFOPCanvasCore::IsMultiSpots(CFODrawShape* pShape)
{
    return BePointEditShape(pShape) || BeBezierLineShape(pShape);
}

BOOL CFOPCanvasCore::IsInsObjPointPossible(CFODrawShape* pShape) const
{
    return pShape ? pShape->IsPolyObject() : FALSE;
}

BOOL CFOPCanvasCore::IsLinkEndDraw()
{
    static const int ids[] = {92,  93,  94,  225, 226, 227, 228, 231, 233, 234, 235, 236, 237,
                              243, 250, 254, 255, 259, 260, 261, 262, 263, 268, 332, 343};
    for (int id : ids)
        if (CurrentDrawType == id)
            return TRUE;
    return FALSE;
}

// ---- Selection queries

CFODrawShape* CFOPCanvasCore::GetCurrentSelectShape()
{
    return m_listSelectShapes.IsEmpty() ? nullptr : m_listSelectShapes.GetHead();
}

CFODrawShape* CFOPCanvasCore::GetSecondSelectShape()
{
    if (m_listSelectShapes.GetCount() < 2)
        return nullptr;
    return m_listSelectShapes.GetAt(m_listSelectShapes.FindIndex(1));
}

CFODrawShape* CFOPCanvasCore::GetCorrectSelectPropShape()
{
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        const CFOShapeList* pList = pComp->GetCompList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            if (CFODrawShape* pChild = pList->GetNext(pos))
                return pChild;
    }
    return pShape;
}

CRect CFOPCanvasCore::GetShapesBoundRect(const CFOCanvasShapeList& list)
{
    CRect rc(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (!p)
            continue;
        CRect r = CRect(p->GetBoundRect());
        r.NormalizeRect();
        if (bFirst)
            rc = r;
        else
            rc.UnionRect(rc, r);
        bFirst = FALSE;
    }
    return rc;
}

CRect CFOPCanvasCore::GetTotalSelectBoundRect()
{
    if (m_listSelectShapes.IsEmpty())
        return CRect(0, 0, 0, 0);
    return CRect(m_listSelectShapes.GetAllObjBoundRect());
}

CRect CFOPCanvasCore::GetTotalSelectSnapRect()
{
    if (m_listSelectShapes.IsEmpty())
        return CRect(0, 0, 0, 0);
    return CRect(m_listSelectShapes.GetAllObjSnapRect());
}

CRect CFOPCanvasCore::GetTotalResizeShapesSnapRect()
{
    CRect rc(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || p->IsLock() || p->IsResizeProtect())
            continue;
        CRect r = CRect(p->GetSnapRect());
        r.NormalizeRect();
        if (bFirst)
            rc = r;
        else
            rc.UnionRect(rc, r);
        bFirst = FALSE;
    }
    return rc;
}

BOOL CFOPCanvasCore::BeWithIn(CFODrawShape* pShape, const FOPRect& rc) const
{
    return pShape && pShape->GetBoundRect().IsIntersection(rc);
}

CRect CFOPCanvasCore::GetTrueBorderPosition()
{
    CRect rc;
    if (GetNeedUpdateRect(&rc, FALSE)) {
        ClientToDoc(rc);
        rc.NormalizeRect();
        return rc;
    }
    return GetLogBounds();
}

CPoint CFOPCanvasCore::GetRotatingHandlePos()
{
    CPoint pt = m_ptRotateCenter;
    FOLPtoDP(&pt, 1);
    return pt;
}

void CFOPCanvasCore::GetTrackRotatingHandlePos(CPoint& pt, int nAngle, double dCenterX, double dCenterY)
{
    CFOMatrix m;
    m.Move(-dCenterX, -dCenterY);
    m.Rotate(nAngle);
    m.Move(dCenterX, dCenterY);
    pt = m_ptRotateCenter;
    m.ChangeValue(pt);
}

void CFOPCanvasCore::OffsetSamePoint(POINT* pt)
{
    if (!pt || m_arTrackAnchor.x == LONG_MIN)
        return;
    long dx = pt->x - m_arTrackAnchor.x, dy = pt->y - m_arTrackAnchor.y;
    auto sign = [](long v) { return v > 0 ? 1L : -1L; };
    if (std::labs(dx) <= std::labs(dy))
        dx = std::labs(dy) * sign(dx);
    else
        dy = std::labs(dx) * sign(dy);
    pt->x = m_arTrackAnchor.x + dx;
    pt->y = m_arTrackAnchor.y + dy;
}

void CFOPCanvasCore::CalcLabelPosition(CRect& rc, CFOCompositeShape* pShape)
{
    if (!pShape)
        return;
    const FOPRect r = pShape->GetSnapRect();
    const int w = r.right - r.left, h = r.bottom - r.top;
    const int cx = w / 2, cy = h / 2;
    rc.SetRect(cx - w / 2, cy - 16, cx + w / 2, cy + 16);
}

void CFOPCanvasCore::DoGenNameOfGroup(CFODrawShape* pShape)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp || !m_pCurrentModel)
        return;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pList->GetNext(pos);
        if (!pChild)
            continue;
        if (dynamic_cast<CFOCompositeShape*>(pChild)) {
            DoGenNameOfGroup(pChild);
            continue;
        }
        pChild->SetObjectName(m_pCurrentModel->GetUniqueName(pChild->GetType()));
        pChild->SetShapeID(long(std::rand()) * std::rand());
    }
}

void CFOPCanvasCore::DoChangeTabOrder(CPoint pt)
{
    if (!m_pCurrentModel)
        return;
    FODPtoLP(&pt, 1);
    CFODrawShape* pHit = m_pCurrentModel->HitTestOrder(pt);
    if (pHit) {
        m_nTabOrderNext++;
        const int nMax = m_pCurrentModel->GetMaxOrder();
        if (m_nTabOrderNext > nMax)
            m_nTabOrderNext = nMax;
        CFODrawShape* pOther = m_pCurrentModel->ChangeTab(m_nTabOrderNext, pHit);
        CFOCanvasShapeList list;
        list.AddTail(pHit);
        if (pOther && pOther != pHit)
            list.AddTail(pOther);
        UpdateVisibleShapes(&list, CPoint(0, 0));
        return;
    }
    m_nTabOrderNext = 0;
    m_bTabOrderMode = FALSE;
    InvalidateRectExtend(CRect(m_pCurrentModel->GetAllVisibleObjBoundRect()));
}

void CFOPCanvasCore::CreateCompositeCtrlWnd(CFODrawShape* pShape)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp)
        return;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pList->GetNext(pos);
        if (dynamic_cast<CFOCompositeShape*>(pChild))
            CreateCompositeCtrlWnd(pChild);
        else if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pChild))
            CreateCtrlWnd(pCtrl);
    }
    // Move paths find the shape they move by its key, in their own
    // composite first.
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pList->GetNext(pos));
        if (!pPath)
            continue;
        const CString strKey = pPath->GetLinkPathShape();
        if (strKey.IsEmpty())
            continue;
        CFODrawShape* pTarget = nullptr;
        if (CFOCompositeShape* pParent = dynamic_cast<CFOCompositeShape*>(pPath->GetMainShape()))
            pTarget = pParent->FindShapeWithKey1(strKey);
        else if (m_pCurrentModel)
            pTarget = m_pCurrentModel->FindShapeWithKey1(strKey);
        if (pTarget && pTarget != pPath) {
            pTarget->SetLinkMovePathShape(pPath);
            pPath->SetMoveShape(pTarget);
        }
    }
}

void CFOPCanvasCore::DestroyCompositeCtrlWnd(CFODrawShape* pShape)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp)
        return;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pList->GetNext(pos);
        if (dynamic_cast<CFOCompositeShape*>(pChild))
            DestroyCompositeCtrlWnd(pChild);
        else if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pChild))
            DestroyCtrlWnd(pCtrl);
    }
}
