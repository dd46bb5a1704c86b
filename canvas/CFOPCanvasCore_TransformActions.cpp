// The one-action builders of scaling, page sizing, mirroring, skewing and
// rotating. A builder whose input changes nothing builds nothing; the model
// owns an action only when its history executed it.
#include "canvas/CFOPCanvasCore.h"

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
