// The control view's action factories and its drag, drop and link hooks:
// the canvas builds each action, and the container hears of it after (or is
// asked before, and may refuse).
#include "control/CMapvexView.h"

#include "control/CMapvexViewEvents.h"
#include "control/FOPViewSupport.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using mvxview::Fire;
using mvxview::Handle;

namespace {

const UINT kLinkCursor = 28510;

} // namespace

CFOMoveCompsAction* CMapvexView::DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy)
{
    CFOMoveCompsAction* pAction = CFODrawView::DoMoveAction(pList, dx, dy);
    Fire(m_pControl, "AfterMove");
    return pAction;
}

CFOGroupAction* CMapvexView::DoGroupAction(CFOCanvasShapeList* pList)
{
    CFOGroupAction* pAction = CFODrawView::DoGroupAction(pList);
    Fire(m_pControl, "AfterGroup");
    return pAction;
}

CFOMultiUnGroupAction* CMapvexView::DoMultiUnGroupAction(CFOCanvasShapeList* pList)
{
    CFOMultiUnGroupAction* pAction = CFODrawView::DoMultiUnGroupAction(pList);
    Fire(m_pControl, "AfterUnGroup");
    return pAction;
}

CFOSizeSpotAction* CMapvexView::DoSizeSpotAction(int nIndex, CPoint ptOffset)
{
    CFOSizeSpotAction* pAction = CFODrawView::DoSizeSpotAction(nIndex, ptOffset);
    Fire(m_pControl, "AfterSizePoint");
    return pAction;
}

CFOSizePortAction* CMapvexView::DoSizePortAction(CFOPortShape* pPort)
{
    if (!AskControl("BeforeChangeLinkPort", pPort))
        return nullptr;
    CFOSizePortAction* pAction = CFODrawView::DoSizePortAction(pPort);
    Fire(m_pControl, "AfterMoveLinkPoint");
    return pAction;
}

void CMapvexView::DoSizeCenterSpotAction(int nIndex, CPoint ptOffset)
{
    CFODrawView::DoSizeCenterSpotAction(nIndex, ptOffset);
    Fire(m_pControl, "AfterMoveCenterPoint");
}

CFOAction* CMapvexView::DoSizeAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeAnchorAction(ptOffset);
    Fire(m_pControl, "AfterMoveAnchor");
    return pAction;
}

CFOAction* CMapvexView::DoSizeExtAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeExtAnchorAction(ptOffset);
    Fire(m_pControl, "AfterMoveSecondAnchor");
    return pAction;
}

CFOAction* CMapvexView::DoSizeThirdAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeThirdAnchorAction(ptOffset);
    Fire(m_pControl, "AfterMoveThirdAnchor");
    return pAction;
}

CFOAction* CMapvexView::DoSizeFourAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeFourAnchorAction(ptOffset);
    Fire(m_pControl, "AfterMoveFourAnchor");
    return pAction;
}

CFOAction* CMapvexView::DoSizeFiveAnchorAction(CPoint ptOffset)
{
    CFOAction* pAction = CFODrawView::DoSizeFiveAnchorAction(ptOffset);
    Fire(m_pControl, "AfterMoveFiveAnchor");
    return pAction;
}

CFOAction* CMapvexView::DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt)
{
    CFOAction* pAction = CFODrawView::DoAddSpotAction(pShape, nIndex, pt);
    Fire(m_pControl, "AfterAddPoint");
    return pAction;
}

CFOAction* CMapvexView::DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex)
{
    CFOAction* pAction = CFODrawView::DoRemoveSpotAction(pShape, nIndex);
    Fire(m_pControl, "AfterDeletePoint");
    return pAction;
}

CFORemoveCompsAction* CMapvexView::DoDeleteAction(CFOCanvasShapeList* pList)
{
    CFOCanvasShapeList listKept;
    if (pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFODrawShape* pShape = pList->GetNext(pos);
            if (AskControl("BeforeDeleteShape", pShape))
                listKept.AddTail(pShape);
        }
    }
    CFORemoveCompsAction* pAction = CFODrawView::DoDeleteAction(&listKept);
    Fire(m_pControl, "AfterRemoveShape");
    return pAction;
}

CFONewScaleAction* CMapvexView::DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                       FO_CONTROL_HANDLE nHandle)
{
    CFONewScaleAction* pAction = CFODrawView::DoResizeShapesActionEx(pList, dScaleX, dScaleY, nHandle);
    Fire(m_pControl, "AfterResizeShape");
    return pAction;
}

CFORotateAction* CMapvexView::DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle)
{
    CFORotateAction* pAction = CFODrawView::DoRotateShapesAction(pList, nAngle);
    Fire(m_pControl, "AfterRotateShape");
    return pAction;
}

CFONewRotateAction* CMapvexView::DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle)
{
    CFONewRotateAction* pAction = CFODrawView::DoRotateShapesActionEx(pList, nAngle);
    Fire(m_pControl, "AfterRotateShape");
    return pAction;
}

// ---- Drag, drop and link hooks

int CMapvexView::OnBeforeDrag(CFODrawShape* pShape)
{
    return AskControl("BeforeDragShape", pShape) ? TRUE : FALSE;
}

void CMapvexView::DoShapeDrop(const CFOCanvasShapeList& list, COleDataObject*)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        Fire(m_pControl, "BeforeShapeDrop", Handle(list.GetNext(pos)));
}

int CMapvexView::DoStartLinkEvent(CFOPortShape* pPort)
{
    return AskControl("BeforeDrawLink", pPort) ? 1 : 0;
}

BOOL CMapvexView::DoBeforeLinkCreated(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    long nEnable = 1;
    Fire(m_pControl, "BeforeLinkCreated", Handle(pFrom),
         Handle(pTo), &nEnable);
    return nEnable != 0;
}

void CMapvexView::InitLinkShape()
{
    long nType = int(FO_COMP_LINK);
    Fire(m_pControl, "InitLinkShape", &nType);
    CurrentDrawType = int(nType);
    ConstrainDrawing = 0;
    SetCurrentDrawingCursor(kLinkCursor);
    LinkArrowKind = 1;
}

void CMapvexView::StartRichTextShapeEdit(CFOPEFormBaseShape* pShape)
{
    FOPStartFormShapeEdit(this, pShape, TRUE);
}
