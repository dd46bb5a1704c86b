// The one-action builders of scaling, page sizing, mirroring, skewing and
// rotating. A builder whose input changes nothing builds nothing; the model
// owns an action only when its history executed it.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"

#include "model/CFODataModel.h"
#include "model/FOColorFormActions.h"
#include "model/FOGeometryActions.h"
#include "model/FORotateScaleActions.h"
#include "shapes/core/CFODrawShape.h"

namespace {

template <class T> T* TaRun(CFODataModel* pModel, T* pAction)
{
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

} // namespace

void CFOPCanvasCore::DoShapeSizing(const CPoint& point, UINT nFlags)
{
    // The snapped, grid-bent and page-limited mouse point.
    const CPoint pt = GetShapeDragPoint(point);
    const double dx = double(pt.x - PressLogPoint.x), dy = double(pt.y - PressLogPoint.y);
    double w = double(DragStartSize.cx), h = double(DragStartSize.cy);
    const BOOL bCentre = (nFlags & MK_CONTROL) != 0;
    if (bCentre) {
        w /= 2.0;
        h /= 2.0;
    }
    // Per handle: the factor formulas and the opposite, fixed handle.
    double sx = 0.0, sy = 0.0;
    int nFixed = 8;
    BOOL bHorzOnly = FALSE, bVertOnly = FALSE;
    switch (SpotDragIndex) {
    case 0: sx = 1 - dx / w; sy = 1 - dy / h; nFixed = 4; break;
    case 1: sx = 1.0; sy = 1 - dy / h; nFixed = 5; bVertOnly = TRUE; break;
    case 2: sx = 1 + dx / w; sy = 1 - dy / h; nFixed = 6; break;
    case 3: sx = 1 + dx / w; sy = 1.0; nFixed = 7; bHorzOnly = TRUE; break;
    case 4: sx = 1 + dx / w; sy = 1 + dy / h; nFixed = 0; break;
    case 5: sx = 1.0; sy = 1 + dy / h; nFixed = 1; bVertOnly = TRUE; break;
    case 6: sx = 1 - dx / w; sy = 1 + dy / h; nFixed = 2; break;
    case 7: sx = 1 - dx / w; sy = 1.0; nFixed = 3; bHorzOnly = TRUE; break;
    default: break;
    }
    if (bCentre)
        nFixed = 8;
    NormalScaleValue(sx, sy);
    const BOOL bKeep = (nFlags & MK_SHIFT) || (EditSpotShape && EditSpotShape->IsAspectRatio());
    double ux = 0.0, uy = 0.0;
    if (bKeep) {
        if (bHorzOnly) {
            sy = sx;
        } else if (bVertOnly) {
            sx = sy;
        } else if (std::fabs(sy) >= std::fabs(sx)) {
            sx = sx < 0 ? -std::fabs(sy) : std::fabs(sy);
        } else {
            sy = sy < 0 ? -std::fabs(sx) : std::fabs(sx);
        }
    } else {
        ux = uy = bHorzOnly ? std::fabs(sx) : bVertOnly ? std::fabs(sy) : std::fmax(std::fabs(sx), std::fabs(sy));
    }
    SizeScaleX = sx;
    SizeScaleY = sy;
    SizeHandle = FO_CONTROL_HANDLE(nFixed);

    if (!CanvasWnd() || !::IsWindow(CanvasWnd()->GetSafeHwnd()))
        return;
    const CRect rcBox = GetShapeDragRect();
    const CPoint o = CFODrawHelper::GetControlPoint(rcBox, nFixed);
    {
        CFOWndDC dc(this, 1);
        DoClearSizeTracking(&dc);
        CRect rcClip = GetContainerBounds();
        DocToClient(rcClip);
        HRGN hClip = ::CreateRectRgnIndirect(&rcClip);
        ::SelectClipRgn(dc.GetSafeHdc(), hClip);
        ::DeleteObject(hClip);
        m_ShapeActorManager.When_SizeShape(&dc, double(o.x), double(o.y), CPoint(0, 0), sx, sy, bKeep, ux, uy);
        ::SelectClipRgn(dc.GetSafeHdc(), nullptr);
    }
    ShowShapeDragStatus();
}

CFOScaleAction* CFOPCanvasCore::DoResizeShapesAction(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                     FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    CFOScaleAction* pAction = new CFOScaleAction(m_pCurrentModel);
    pAction->AddShapes(*pList, dScaleX, dScaleY, nHandle);
    return TaRun(m_pCurrentModel, pAction);
}

CFOFormSizeAction* CFOPCanvasCore::DoFormScaleAction(int nRight, int nBottom, FO_CONTROL_HANDLE nHandle)
{
    // Only the bottom-right, bottom-middle and middle-right handles size
    // the page; they keep 0, 1 and 7 fixed.
    if (nHandle != 0 && nHandle != 1 && nHandle != 7)
        return nullptr;
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pForm = pModel ? pModel->GetSizeFormShape() : nullptr;
    if (!pForm)
        return nullptr;
    const FOPRect rcSnap = pForm->GetSnapRect();
    CRect rc(rcSnap.left, rcSnap.top, rcSnap.right, rcSnap.bottom);
    if (nHandle == 0) {
        rc.right = nRight;
        rc.bottom = nBottom;
    } else if (nHandle == 1) {
        rc.bottom = nBottom;
    } else {
        rc.right = nRight;
    }
    FOPLimitFormRect(rc);
    return TaRun(pModel, new CFOFormSizeAction(pModel, rc));
}

CFOMirrorShapesAction* CFOPCanvasCore::DoMirrorShapesAction(CFOCanvasShapeList* pList, CPoint ptStart, CPoint ptEnd)
{
    if (ptStart == ptEnd)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel,
                 new CFOMirrorShapesAction(m_pCurrentModel, *pList, m_listSelectShapes, ptStart, ptEnd));
}

CFOPSkewXAction* CFOPCanvasCore::DoSkewXShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel, new CFOPSkewXAction(m_pCurrentModel, *pList, m_listSelectShapes, double(ptRef.x),
                                                      double(ptRef.y), nAngle));
}

CFOPSkewYAction* CFOPCanvasCore::DoSkewYShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel, new CFOPSkewYAction(m_pCurrentModel, *pList, m_listSelectShapes, double(ptRef.x),
                                                      double(ptRef.y), nAngle));
}

CFONewRotateAction* CFOPCanvasCore::DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    // One body about the current shape's rotate centre, else about the
    // middle of the selection's box.
    double cx = 0.0, cy = 0.0;
    if (EditSpotShape) {
        EditSpotShape->GetRotateCenter(cx, cy);
    } else {
        const CRect rc = GetTotalSelectSnapRect();
        cx = (rc.left + rc.right) * 0.5;
        cy = (rc.top + rc.bottom) * 0.5;
    }
    return TaRun(m_pCurrentModel,
                 new CFONewRotateAction(m_pCurrentModel, *pList, m_listSelectShapes, cx, cy, nAngle));
}

CFORotateAction* CFOPCanvasCore::DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    CFORotateAction* pAction = new CFORotateAction(m_pCurrentModel);
    pAction->AddShapes(*pList, nAngle);
    return TaRun(m_pCurrentModel, pAction);
}

CRect CFOPCanvasCore::CombineRect(CRect a, CRect b)
{
    for (CRect* p : {&a, &b}) {
        if (p->left > p->right || p->top > p->bottom)
            p->NormalizeRect();
    }
    const auto isNone = [](const CRect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; };
    if (isNone(a))
        return b;
    if (isNone(b))
        return a;
    return CRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                 a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}
