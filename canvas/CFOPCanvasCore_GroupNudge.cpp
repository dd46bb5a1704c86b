// Group, ungroup and nudge commands of the canvas, and the filters through
// which every editing command picks the selected shapes it may move, size,
// rotate, copy or delete. The actions themselves are the canvas's action
// builders; these commands only choose the shapes and the step.
#include "canvas/CFOPCanvasCore.h"

#include <windows.h>

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

BOOL IsDesign(CFOPCanvasCore& canvas)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

void EnableIf(CCmdUI* pCmdUI, BOOL bOn)
{
    if (pCmdUI)
        pCmdUI->Enable(bOn);
}

} // namespace

// ---- Grouping

void CFOPCanvasCore::OnFOPFoActionGroup()
{
    RestoreActionState(0);
    DoCompositeAction(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPUpdateFoActionGroup(CCmdUI* pCmdUI)
{
    EnableIf(pCmdUI, IsDesign(*this) && m_listSelectShapes.GetCount() >= 2);
}

void CFOPCanvasCore::OnFOPFoActionUnGroup()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    RestoreActionState(0);
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (dynamic_cast<CFOCompositeShape*>(pShape))
            list.AddTail(pShape);
    }
    if (!list.IsEmpty())
        DoMultiUnGroupAction(&list);
}

void CFOPCanvasCore::OnFOPUpdateFoActionUnGroup(CCmdUI* pCmdUI)
{
    EnableIf(pCmdUI, IsDesign(*this) && m_listSelectShapes.GetAllGroup() > 0);
}

void CFOPCanvasCore::OnFOPFoActionUnGroupSubGraph()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    RestoreActionState(0);
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (dynamic_cast<CFOPSubGraphShape*>(pShape))
            list.AddTail(pShape);
    }
    if (!list.IsEmpty())
        MultiSubGraphUnGroupAction(&list);
}

void CFOPCanvasCore::OnFOPUpdateFoActionUnGroupSubGraph(CCmdUI* pCmdUI)
{
    EnableIf(pCmdUI, IsDesign(*this) && m_listSelectShapes.GetAllSubGraph() > 0);
}

// ---- Nudging

int CFOPCanvasCore::GetNudgeStep(BOOL bLarge, BOOL bVertical)
{
    const int nMode = GetCurMapMode();
    const int nStep = bLarge ? 6 : 1;
    if (nMode == MM_TEXT || nMode == MM_ISOTROPIC || nMode == MM_ANISOTROPIC || !m_pCurrentModel)
        return nStep;
    double d = nStep;
    m_pCurrentModel->ConvertToMapLogWithoutUIScale(FUNIT_POINT, d, bVertical);
    return CFODrawHelper::RoundValue(d);
}

namespace {

// dx, dy in steps; the step decided by Shift.
void Nudge(CFOPCanvasCore& canvas, int nX, int nY)
{
    canvas.RestoreActionState(0);
    CFOCanvasShapeList list;
    canvas.GetMovingShapes(&list);
    if (list.IsEmpty())
        return;
    const BOOL bLarge = (::GetKeyState(VK_SHIFT) & 0xFF00) != 0;
    const int nStep = canvas.GetNudgeStep(bLarge, nY != 0);
    canvas.DoMoveAction(&list, nX * nStep, nY * nStep * canvas.GetCanvasAxisDirection());
}

} // namespace

void CFOPCanvasCore::OnFOPFoCmdNudgeleft()
{
    Nudge(*this, -1, 0);
}

void CFOPCanvasCore::OnFOPFoCmdNudgeright()
{
    Nudge(*this, 1, 0);
}

void CFOPCanvasCore::OnFOPFoCmdNudgetop()
{
    Nudge(*this, 0, -1);
}

void CFOPCanvasCore::OnFOPFoCmdNudgebottom()
{
    Nudge(*this, 0, 1);
}

void CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop(CCmdUI* pCmdUI)
{
    EnableIf(pCmdUI, IsDesign(*this) && m_listSelectShapes.GetAllMoved() > 0);
}

// ---- Selection queries and filters

CRect CFOPCanvasCore::GetMaxSelectionRect()
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (!pShape)
            continue;
        CRect rc = pShape->GetBoundRect();
        rc.NormalizeRect();
        if (bFirst)
            rcAll = rc;
        else
            rcAll.UnionRect(&rcAll, &rc);
        bFirst = FALSE;
    }
    return rcAll;
}

void CFOPCanvasCore::GetAllSelectLinks(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    // A link met a second time has both ends on selected shapes.
    CFOCanvasShapeList listSeen;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(m_listSelectShapes.GetNext(pos));
        if (!pShape)
            continue;
        CFOCanvasShapeList listLinks;
        pShape->GetAllLinks(&listLinks);
        for (POSITION p2 = listLinks.GetHeadPosition(); p2;) {
            CFODrawShape* pLink = listLinks.GetNext(p2);
            if (!dynamic_cast<CFOLinkShape*>(pLink))
                continue;
            if (listSeen.Find(pLink)) {
                if (!pList->Find(pLink))
                    pList->AddTail(pLink);
            } else {
                listSeen.AddTail(pLink);
            }
        }
    }
}

void CFOPCanvasCore::GetMovingShapes(CFOCanvasShapeList* pList)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pList && pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsMoveProtect() && !p->IsLock())
            pList->AddTail(p);
    }
}

void CFOPCanvasCore::GetResizingShapes(CFOCanvasShapeList* pList)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pList && pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || p->IsResizeProtect() || p->IsLock())
            continue;
        if (BeDimShape(p) && BeCapShape(p))
            continue;
        pList->AddTail(p);
    }
}

void CFOPCanvasCore::GetRotatingShapes(CFOCanvasShapeList* pList)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pList && pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsRotateProtect() && !p->IsLock())
            pList->AddTail(p);
    }
}

void CFOPCanvasCore::GetCopyingShapes(CFODrawShapeSet* pSet)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pSet && pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsCopyProtect())
            pSet->AddTail(p);
    }
}

void CFOPCanvasCore::GetDeletingShapes(CFOCanvasShapeList* pList)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pList && pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p)
            continue;
        CFODrawShape* pParent = p->GetMainShape();
        // A part of a composite goes whatever its own protection says.
        if (pParent ? dynamic_cast<CFOCompositeShape*>(pParent) != nullptr : !p->IsDeleteProtect())
            pList->AddTail(p);
    }
}
