// Least bodies of the canvas services the press uses, until the parts of
// the canvas that own them complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/links/CFOLinkShape.h"

CFOLinkShape* CFOPCanvasCore::DoGenHoleLinkShape()
{
    // A bare object of the type: no reference yet, not created.
    const FOShapeMaker* pMaker = FOGetShapeMaker(UINT(gfxData.m_nCurrentLinkType));
    CFODrawShape* pShape = pMaker && pMaker->pfnNew ? pMaker->pfnNew() : nullptr;
    if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape))
        return pLink;
    delete pShape;
    return new CFOLinkShape;
}

void CFOPCanvasCore::OnDrawTrackLinkLine2(const CPoint& ptDevice, UINT nType)
{
    CWnd* pWnd = CanvasWnd();
    if (!pWnd || !pWnd->GetSafeHwnd() || ClickPoints.GetSize() == 0)
        return;
    HDC hDC = ::GetDC(pWnd->GetSafeHwnd());
    if (!hDC)
        return;
    const int nOldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    CPoint pt = ClickPoints[0];
    FOLPtoDP(&pt, 1);
    ::MoveToEx(hDC, pt.x, pt.y, nullptr);
    for (int i = 1; i < ClickPoints.GetSize(); i++) {
        pt = ClickPoints[i];
        FOLPtoDP(&pt, 1);
        ::LineTo(hDC, pt.x, pt.y);
    }
    ::LineTo(hDC, ptDevice.x, ptDevice.y);
    ::SelectObject(hDC, hOldBrush);
    ::SetROP2(hDC, nOldRop);
    ::ReleaseDC(pWnd->GetSafeHwnd(), hDC);
    ++m_nFeedbackDrawn;
}

int CFOPCanvasCore::DoDragDrop(CFODrawShapeSet* pSet)
{
    return 0;
}

void CFOPCanvasCore::GetCopyingShapes(CFODrawShapeSet* pSet)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pSet && pos;)
        pSet->AddTail(m_listSelectShapes.GetNext(pos));
}

CFOAction* CFOPCanvasCore::DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt)
{
    // New paths change through their sub-path actions instead.
    if (!pShape || !m_pCurrentModel || dynamic_cast<CFOPNewPathShape*>(pShape))
        return nullptr;
    CFOAddSpotAction* pAction = new CFOAddSpotAction(m_pCurrentModel, pShape);
    pAction->SetSpotIndex(nIndex);
    pAction->SetSpotPoint(pt);
    if (!m_pCurrentModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

void CFOPCanvasCore::DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex) {}
