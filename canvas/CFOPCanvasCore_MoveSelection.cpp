// Moving the selection: the hand-over to the tracking manager, the move
// feedback (constrained, snapped to ports, glue points and the grid, with
// the sub-graph that would take a single shape), and the move itself as
// one undo step, docking a lone link's free ends and moving a single shape
// into or out of a sub-graph.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "model/FOSizeActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "resources/CanvasRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

constexpr UINT kMsCursorMove = 28230;
constexpr UINT kMsCursorPortTool = 29001;
constexpr UINT kMsBracketType = 4018;

CPoint MsLogicalOrigin(CFOPCanvasCore& c)
{
    CPoint o(0, 0);
    c.FODPtoLP(&o, 1);
    return o;
}

// The rectangle shrunk by a quarter of its extent on every side: a shape
// must lie well inside a sub-graph to count as within it.
CRect MsShrunk(const CRect& r)
{
    const int qx = r.Width() / 4, qy = r.Height() / 4;
    return CRect(r.left + qx, r.top + qy, r.right - qx, r.bottom - qy);
}

BOOL MsOwnsOneOf(CFODrawShape* pGraph, const CFOCanvasShapeList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (p && p->GetMainShape() == pGraph)
            return TRUE;
    }
    return FALSE;
}

// The sub-graph that the list moved to rc would land in: the cached one
// first (unless it already owns one of the shapes), else the model's.
CFODrawShape* MsFindDropGraph(CFODataModel* pModel, CFODrawShape* pCached, CFOCanvasShapeList& list, const CRect& rc)
{
    CFODrawShape* pFound = nullptr;
    if (CFOPSubGraphShape* pGraph = dynamic_cast<CFOPSubGraphShape*>(pCached)) {
        pFound = pGraph->GetWithInSubGraph(MsShrunk(rc));
        if (pFound && MsOwnsOneOf(pFound, list))
            pFound = nullptr;
    }
    if (!pFound)
        pFound = pModel->GetContainSubGraphShape(&list, rc);
    return pFound;
}

// The free end of the link at pt may dock onto the port under it.
CFOPortShape* MsDockPort(CFODataModel* pModel, const CPoint& pt, BOOL bStart)
{
    CFOTypedShapeObList<CFODrawShape*> scratch;
    CFOPortShape* pPort = pModel->HitTestPortExt(pt, scratch, 0);
    if (!pPort || !pPort->CanAddMoreLink())
        return nullptr;
    // Connect type 1 takes links in only, 2 out only.
    const int nType = pPort->GetPortConnectType();
    if ((bStart && nType == 1) || (!bStart && nType == 2))
        return nullptr;
    return pPort;
}

} // namespace

void CFOPCanvasCore::DoTrackingShapes(const CFOCanvasShapeList& list)
{
    // The argument may be the moving list itself: copy before resetting.
    CFOCanvasShapeList listNew;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* p = list.GetNext(pos))
            listNew.AddTail(p);
    m_ShapeActorManager.RemoveAll();
    m_listTrackingShapes.RemoveAll();
    m_listTrackingBackupShapes.RemoveAll();
    // The sub-graph cache holds no reference: one left by a cancelled drag
    // may be gone by now.
    DropSubGraph = nullptr;
    m_listTrackingShapes.AddTail(&listNew);
    m_listTrackingBackupShapes.AddTail(&listNew);
    CFODataModel* pModel = m_pCurrentModel;
    m_ShapeActorManager.SetShapes(&m_listTrackingShapes, pModel ? pModel->GetCompsCount() : 0);
    m_ShapeActorManager.SetBackUpShapes(&m_listTrackingBackupShapes);
    if (pModel)
        pModel->DoAddTempLink(&m_listTrackingShapes);
}

void CFOPCanvasCore::DoEndTracking()
{
    m_ShapeActorManager.RemoveAll();
    // The next drag starts with no move outline on the screen.
    m_ShapeActorManager.m_bMoveShown = 0;
    m_ShapeActorManager.SetBackUpShapes(nullptr);
    m_listTrackingShapes.RemoveAll();
    m_listTrackingBackupShapes.RemoveAll();
    m_listTrackShapes.RemoveAll();
}

namespace {

// One step of the move feedback, for a drag of the selection (bDrop FALSE)
// or an OLE drag over the canvas (bDrop TRUE): the OLE drag takes no
// constraint, picks against the moving shapes and draws its own outlines.
void MsMovingStep(CFOPCanvasCore& c, UINT nFlags, CPoint point, BOOL bDrop)
{
    CFODataModel* pModel = c.m_pCurrentModel;
    if (!pModel)
        return;
    // The port guides reach across the view as it is now.
    CSize szHorz, szVert;
    c.GetMinMaxValue(szHorz, szVert);
    CFOShapeActorManager& mgr = c.m_ShapeActorManager;
    mgr.m_nGuideMinX = szHorz.cx;
    mgr.m_nGuideMaxX = szHorz.cy;
    mgr.m_nGuideMinY = szVert.cx;
    mgr.m_nGuideMaxY = szVert.cy;
    CPoint lp = point;
    c.FODPtoLP(&lp, 1);
    if (!bDrop && ((nFlags & MK_SHIFT) || c.ConstrainDrawing))
        CFODrawHelper::MakeLargeUpRight(c.PressLogPoint, lp, 0);
    int dx = lp.x - c.PressLogPoint.x, dy = lp.y - c.PressLogPoint.y;
    // The model may shorten the offset to keep the shapes on the page.
    if (!pModel->ValidMoveShape(&c.m_listTrackShapes, dx, dy))
        return;

    if (c.m_listTrackShapes.GetCount() == 1) {
        CRect rc = pModel->GetTotalSnapRect(c.m_listTrackShapes);
        rc.OffsetRect(dx, dy);
        CFODrawShape* pGraph = MsFindDropGraph(pModel, c.DropSubGraph, c.m_listTrackShapes, rc);
        c.DropSubGraph = pGraph;
        c.Highlit(pGraph);
    }

    BOOL bSnapped = FALSE;
    if (c.m_bPickNearest) {
        CFOShapeActorManager& am = c.m_ShapeActorManager;
        const CPoint ptMain = am.GetMainPoint() + CSize(dx, dy);
        CPoint ptSpot;
        FOPGlueSnapInfo info;
        if (am.IsAllPorts()) {
            if (pModel->PickNearestPoint(c.m_listSelectShapes, ptSpot, ptMain, 0)) {
                dx += ptSpot.x - ptMain.x;
                dy += ptSpot.y - ptMain.y;
                bSnapped = TRUE;
            }
        } else {
            CFOCanvasShapeList& listPick = bDrop ? c.m_listTrackShapes : c.m_listSelectShapes;
            FOPRect rcUnion = am.GetUnionSnapRect();
            const FOPPoint ptCentre((rcUnion.left + rcUnion.right) / 2 + dx, (rcUnion.top + rcUnion.bottom) / 2 + dy);
            CPoint ptDelta(0, 0);
            int bFound = pModel->PickNearestPortOnlyForMove(listPick, ptCentre, FOPPoint(dx, dy), rcUnion, ptDelta,
                                                            ptSpot, info.GlueAlignXPoint, info.GlueAlignYPoint,
                                                            info.GlueAlignX, info.GlueAlignY, 0);
            // Glue points count only while the view is not scrolling.
            if (!bFound)
                bFound = pModel->PickNearestPointOnlyForMove(listPick, ptCentre, FOPPoint(dx, dy), rcUnion, ptDelta,
                                                             ptSpot, info.GlueAlignXPoint, info.GlueAlignYPoint,
                                                             info.GlueAlignX, info.GlueAlignY, bDrop ? 1 : 0) &&
                         !c.m_nAutoScrollTimer;
            if (bFound) {
                dx += ptDelta.x;
                dy += ptDelta.y;
                bSnapped = TRUE;
            }
        }
        if (bSnapped) {
            c.FOSetCursor(c.SnapCursorId);
            c.MoveGlueMark(ptSpot, TRUE, am.IsAllPorts() ? nullptr : &info);
        } else {
            // The mark goes, and with it the alignment it was drawn with.
            const FOPGlueSnapInfo none;
            c.MoveGlueMark(c.GlueSpotMark, FALSE, &none);
            c.FOSetCursor(kMsCursorMove);
        }
    } else {
        c.FOSetCursor(kMsCursorMove);
    }

    const CFOFormProperties* pForm = pModel->GetDefaultProperty();
    if (!bSnapped && pForm && pForm->IsGrid()) {
        const CPoint q = c.m_ShapeActorManager.GetMainPoint() + CSize(dx, dy);
        const CPoint g = c.FindCloseGridPoint(q);
        dx += g.x - q.x;
        dy += g.y - q.y;
    }

    const CSize off(dx, dy);
    if (off != c.DragOffset && c.HasCanvasWindow()) {
        {
            CFOWndDC dc(&c, 1);
            if (bDrop) {
                c.DoClearDropMovingTracking(&dc);
                c.m_ShapeActorManager.When_DropMoveShapes(&dc, dx, dy, MsLogicalOrigin(c));
            } else {
                c.DoClearMovingTracking(&dc);
                c.m_ShapeActorManager.When_MoveShapes(&dc, dx, dy, MsLogicalOrigin(c));
            }
        }
        c.ShowShapeDragStatus();
    }
    c.DragOffset = off;
}

} // namespace

void CFOPCanvasCore::DoShapeMoving(UINT nFlags, CPoint point)
{
    MsMovingStep(*this, nFlags, point, FALSE);
}

void CFOPCanvasCore::DoShapeDropMoving(CPoint point)
{
    MsMovingStep(*this, 0, point, TRUE);
}

void CFOPCanvasCore::GetOnlyMoved(CFOCanvasShapeList& listLinks, CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    CFOCanvasShapeList listOthers;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (dynamic_cast<CFOLinkShape*>(p))
            listLinks.AddTail(p);
        else
            listOthers.AddTail(p);
    }
    pList->RemoveAll();
    pList->AddTail(&listOthers);
}

CFOMoveCompsAction* CFOPCanvasCore::DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pList || pModel->IsDisableDrag())
        return nullptr;
    const CSize off(dx, dy);
    CFOCanvasShapeList listLinks;
    GetOnlyMoved(listLinks, pList);

    // A lone link docks its free ends onto the ports they land on.
    CFOLinkShape* pLoneLink = nullptr;
    if (pList->IsEmpty()) {
        if (listLinks.IsEmpty())
            return nullptr;
        if (listLinks.GetCount() == 1)
            pLoneLink = dynamic_cast<CFOLinkShape*>(listLinks.GetHead());
    } else if (pList->GetCount() == 1) {
        pLoneLink = dynamic_cast<CFOLinkShape*>(pList->GetHead());
    }
    if (pLoneLink && pLoneLink->GetSpotCount() >= 2) {
        CFOPortShape* pStart = nullptr;
        CFOPortShape* pEnd = nullptr;
        const int nLast = pLoneLink->GetSpotCount() - 1;
        if (!pLoneLink->GetFromPort())
            pStart = MsDockPort(pModel, pLoneLink->GetPointAt(0) + off, TRUE);
        if (!pLoneLink->GetToPort())
            pEnd = MsDockPort(pModel, pLoneLink->GetPointAt(nLast) + off, FALSE);
        if (pStart || pEnd) {
            BegActionExt(IDS_FO_MOVE_SHAPES, kMsBracketType, 0, 0, 0);
            if (!pList->IsEmpty())
                AddAction(new CFOMoveCompsAction(pModel, *pList, off));
            if (!listLinks.IsEmpty())
                AddAction(new CFOMoveCompsAction(pModel, listLinks, off));
            for (int e = 0; e < 2; e++) {
                CFOPortShape* pPort = e == 0 ? pStart : pEnd;
                if (!pPort)
                    continue;
                CFOSizePortAction* pDock = new CFOSizePortAction(pModel, pLoneLink, e == 0 ? 0 : nLast, CPoint(0, 0));
                pDock->SetOldPort(nullptr);
                pDock->SetNewPort(pPort);
                pDock->m_pOldThirdPort = pDock->m_pNewThirdPort = pLoneLink->GetThirdPort();
                pDock->m_pOldLayOnLink = pDock->m_pNewLayOnLink = pLoneLink->GetThirdLink();
                AddAction(pDock);
            }
            EndAction();
            return nullptr;
        }
    }

    CFODrawPortsShape* pPortsShape = nullptr;
    if (!pList->IsEmpty()) {
        m_pAddiShape = nullptr;
        CFODrawShape* s = nullptr;
        if (pList->GetCount() == 1)
            s = pList->GetHead();
        if (s) {
            pPortsShape = dynamic_cast<CFODrawPortsShape*>(s);
            CRect rc = pModel->GetTotalSnapRect(*pList);
            rc.OffsetRect(dx, dy);
            CFODrawShape* t = MsFindDropGraph(pModel, DropSubGraph, *pList, rc);
            DropSubGraph = nullptr;
            CFODrawShape* p = s->GetMainShape();
            CFOCompositeShape* pComposite = dynamic_cast<CFOCompositeShape*>(s);
            const BOOL bContainsT = pComposite && t && pComposite->SearchShapeWithIn(t);
            auto moveActions = [&]() {
                AddAction(new CFOMoveCompsAction(pModel, *pList, off));
                if (!listLinks.IsEmpty())
                    AddAction(new CFOMoveCompsAction(pModel, listLinks, off));
            };
            auto addToT = [&]() {
                CFOAddShapesToCompositeAction* pAdd = new CFOAddShapesToCompositeAction(pModel, *pList);
                pAdd->SetCompShape(static_cast<CFOCompositeShape*>(t));
                AddAction(pAdd);
            };
            auto removeFromP = [&]() {
                CFORemoveShapesFromCompositeAction* pOut = new CFORemoveShapesFromCompositeAction(pModel, *pList);
                pOut->SetCompShape(static_cast<CFOCompositeShape*>(p));
                AddAction(pOut);
            };
            if (pModel->FindShape(s)) {
                if (t && t != p && t != s && !bContainsT) {
                    BegActionExt(IDS_FO_MOVE_SHAPES, kMsBracketType, 0, 1, 0);
                    moveActions();
                    AddAction(new CFORemoveCompsAction(pModel, *pList));
                    addToT();
                    EndAction();
                    return nullptr;
                }
            } else if (dynamic_cast<CFOPSubGraphShape*>(p)) {
                if (!t) {
                    if (!static_cast<CFOPSubGraphShape*>(p)->GetWithInSubGraph(MsShrunk(rc))) {
                        // Dragged out of its sub-graph onto the page.
                        BegActionExt(IDS_FO_MOVE_SHAPES, kMsBracketType, 0, 1, 0);
                        removeFromP();
                        AddAction(new CFOAddCompsAction(pModel, *pList));
                        moveActions();
                        EndAction();
                        return nullptr;
                    }
                } else if (t != s && t != p && !bContainsT) {
                    BegActionExt(IDS_FO_MOVE_SHAPES, kMsBracketType, 0, 1, 0);
                    if (pComposite) {
                        moveActions();
                        AddAction(new CFORemoveCompsAction(pModel, *pList));
                    } else {
                        removeFromP();
                        moveActions();
                    }
                    addToT();
                    EndAction();
                    return nullptr;
                }
            }
        }
    }

    if (dx == 0 && dy == 0)
        return nullptr;
    const BOOL bPortTool = ActionState == 47;
    pList->AddTail(&listLinks);
    CFOMoveCompsAction* pAction = new CFOMoveCompsAction(pModel, *pList, off);
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        pAction = nullptr;
    }
    if (pAction && pPortsShape) {
        CFOCanvasShapeList listChanged;
        if (pModel->MakeLinkAtSides(pPortsShape, listChanged))
            UpdateVisibleShapes(&listChanged, CPoint(0, 0));
    }
    pModel->SetModifiedFlag(1);
    if (bPortTool) {
        ActionState = 47;
        ConstrainDrawing = 0;
        SetCurrentDrawingCursor(kMsCursorPortTool);
    }
    return pAction;
}
