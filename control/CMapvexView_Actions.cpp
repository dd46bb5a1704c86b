// The control view's action factories and its drag, drop and link hooks:
// the canvas builds each action, and the container hears of it after (or is
// asked before, and may refuse).
#include "control/CMapvexView.h"

#include "control/CMapvexCtrl.h"
#include "control/FOPViewSupport.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

const UINT kLinkCursor = 28510;

} // namespace

CFOMoveCompsAction* CMapvexView::DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy)
{
    CFOMoveCompsAction* pAction = CFODrawView::DoMoveAction(pList, dx, dy);
    if (m_pControl)
        m_pControl->FireAfterMove();
    return pAction;
}

CFOGroupAction* CMapvexView::DoGroupAction(CFOCanvasShapeList* pList)
{
    CFOGroupAction* pAction = CFODrawView::DoGroupAction(pList);
    if (m_pControl)
        m_pControl->FireAfterGroup();
    return pAction;
}

CFOMultiUnGroupAction* CMapvexView::DoMultiUnGroupAction(CFOCanvasShapeList* pList)
{
    CFOMultiUnGroupAction* pAction = CFODrawView::DoMultiUnGroupAction(pList);
    if (m_pControl)
        m_pControl->FireAfterUnGroup();
    return pAction;
}

CFOSizeSpotAction* CMapvexView::DoSizeSpotAction(int nIndex, CPoint ptOffset)
{
    CFOSizeSpotAction* pAction = CFODrawView::DoSizeSpotAction(nIndex, ptOffset);
    if (m_pControl)
        m_pControl->FireAfterSizePoint();
    return pAction;
}

CFOSizePortAction* CMapvexView::DoSizePortAction(CFOPortShape* pPort)
{
    if (!AskControl(&CMapvexCtrl::FireBeforeChangeLinkPort, pPort))
        return nullptr;
    CFOSizePortAction* pAction = CFODrawView::DoSizePortAction(pPort);
    if (m_pControl)
        m_pControl->FireAfterMoveLinkPoint();
    return pAction;
}

void CMapvexView::DoSizeCenterSpotAction(int nIndex, CPoint ptOffset)
{
    CFODrawView::DoSizeCenterSpotAction(nIndex, ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveCenterPoint();
}

CFOAction* CMapvexView::DoSizeAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeAnchorAction(ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveAnchor();
    return pAction;
}

CFOAction* CMapvexView::DoSizeExtAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeExtAnchorAction(ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveSecondAnchor();
    return pAction;
}

CFOAction* CMapvexView::DoSizeThirdAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeThirdAnchorAction(ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveThirdAnchor();
    return pAction;
}

CFOAction* CMapvexView::DoSizeFourAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeFourAnchorAction(ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveFourAnchor();
    return pAction;
}

CFOAction* CMapvexView::DoSizeFiveAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeFiveAnchorAction(ptOffset);
    if (m_pControl)
        m_pControl->FireAfterMoveFiveAnchor();
    return pAction;
}

CFOAction* CMapvexView::DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt)
{
    CFOAction* pAction = CFODrawView::DoAddSpotAction(pShape, nIndex, pt);
    if (m_pControl)
        m_pControl->FireAfterAddPoint();
    return pAction;
}

CFOAction* CMapvexView::DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex)
{
    CFOAction* pAction = CFODrawView::DoRemoveSpotAction(pShape, nIndex);
    if (m_pControl)
        m_pControl->FireAfterDeletePoint();
    return pAction;
}

CFORemoveCompsAction* CMapvexView::DoDeleteAction(CFOCanvasShapeList* pList)
{
    CFOCanvasShapeList listKept;
    if (pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFODrawShape* pShape = pList->GetNext(pos);
            if (AskControl(&CMapvexCtrl::FireBeforeDeleteShape, pShape))
                listKept.AddTail(pShape);
        }
    }
    CFORemoveCompsAction* pAction = CFODrawView::DoDeleteAction(&listKept);
    if (m_pControl)
        m_pControl->FireAfterRemoveShape();
    return pAction;
}

CFONewScaleAction* CMapvexView::DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                       FO_CONTROL_HANDLE nHandle)
{
    CFONewScaleAction* pAction = CFODrawView::DoResizeShapesActionEx(pList, dScaleX, dScaleY, nHandle);
    if (m_pControl)
        m_pControl->FireAfterResizeShape();
    return pAction;
}

CFORotateAction* CMapvexView::DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle)
{
    CFORotateAction* pAction = CFODrawView::DoRotateShapesAction(pList, nAngle);
    if (m_pControl)
        m_pControl->FireAfterRotateShape();
    return pAction;
}

CFONewRotateAction* CMapvexView::DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle)
{
    CFONewRotateAction* pAction = CFODrawView::DoRotateShapesActionEx(pList, nAngle);
    if (m_pControl)
        m_pControl->FireAfterRotateShape();
    return pAction;
}

// ---- Drag, drop and link hooks

int CMapvexView::OnBeforeDrag(CFODrawShape* pShape)
{
    return AskControl(&CMapvexCtrl::FireBeforeDragShape, pShape) ? TRUE : FALSE;
}

void CMapvexView::DoShapeDrop(const CFOCanvasShapeList& list, COleDataObject*)
{
    if (!m_pControl)
        return;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        m_pControl->FireBeforeShapeDrop(list.GetNext(pos));
}

int CMapvexView::DoStartLinkEvent(CFOPortShape* pPort)
{
    return AskControl(&CMapvexCtrl::FireBeforeDrawLink, pPort) ? 1 : 0;
}

BOOL CMapvexView::DoBeforeLinkCreated(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    long nEnable = 1;
    if (m_pControl)
        m_pControl->FireBeforeLinkCreated(pFrom, pTo, &nEnable);
    return nEnable != 0;
}

void CMapvexView::InitLinkShape()
{
    long nType = long(FO_COMP_LINK);
    if (m_pControl)
        m_pControl->FireInitLinkShape(&nType);
    CurrentDrawType = int(nType);
    ConstrainDrawing = 0;
    SetCurrentDrawingCursor(kLinkCursor);
    LinkArrowKind = 1;
}

void CMapvexView::StartRichTextShapeEdit(CFOPEFormBaseShape* pShape)
{
    FOPStartFormShapeEdit(this, pShape, TRUE);
}
