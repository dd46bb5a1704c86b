// The cursor of what lies under the mouse in select mode, and the hover
// focus that puts quick-action handles around the shape under it. The
// pickers run in a fixed order; the first that decides ends the choice.
// The canvas only names cursors; the host loads and applies them.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>

#include "canvas/CanvasRects.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The cursor resources of the choice.

enum : UINT
{
    kCurBody = 28225,
    kCurFourWay = 28230,
    kCurSizeNS = 28263,
    kCurSizeWE = 28272,
    kCurSizeNESW = 28274,
    kCurSizeNWSE = 28275,
    kCurHand = 28354,
    kCurRotate = 28358,
    kCurPointMove = 28442,
    kCurPointRemove = 28443,
    kCurCentre = 28486,
    kCurPlusCentre = 28505,
    kCurOpenHand = 29000,
    kCurGlue = 29002,
    kCurColumnBorder = 29166,
    kCurRowBorder = 29167,
    kCurMirror = 29173,
    kCurMultiSelect = 29175,
    kCurShearVert = 29192,
    kCurShearHorz = 29193,
    kCurBend = 29236,
    kCurColumnHeader = 29271,
    kCurRowHeader = 29272,
    kCurCadCross = 29442
};


constexpr int kCurPortConnectType = 1928;
constexpr int kCurPortInOnly = 1;
// Shapes with this many points or more are not point-picked.
constexpr int kCurMaxPickSpots = 500;
// Side of the square round the first quick-action handle that keeps the
// hover focus, device pixels.
constexpr int kCurFirstItemSquare = 12;

BOOL CursorInDesign(const CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

BOOL CursorAreaHit(const CFOArea& area, const CPoint& lp, int nTolerance)
{
    for (int i = 0; i < area.GetMultiPointCount(); i++)
        if (area.GetMultiAreaAt(i).PickInArea(lp, nTolerance))
            return TRUE;
    return FALSE;
}

BOOL CursorIsTurnCorner(CFODrawShape* pShape)
{
    return dynamic_cast<CFOTurnCornerLinkShape*>(pShape) != nullptr;
}

// The cursor over a resize handle in shear mode: corners move, the middle
// of an edge shears along it; 0 for any other handle.
UINT ShearHandleCursor(int nHandle)
{
    switch (nHandle) {
    case 0:
    case 2:
    case 4:
    case 6:
        return kCurHand;
    case 1:
    case 5:
        return kCurShearHorz;
    case 3:
    case 7:
        return kCurShearVert;
    default:
        return 0;
    }
}

} // namespace

void CFOPCanvasCore::FOSetCursor(UINT nCursorId)
{
    // Cursors loaded by LoadCursor are shared: never destroyed.
    if (HCURSOR hCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nCursorId))) {
        CurrentCursor = hCursor;
        ::SetCursor(hCursor);
    }
}

void CFOPCanvasCore::FOSetSystemCursor(LPCSTR lpszCursorName)
{
    if (HCURSOR hCursor = ::LoadCursorA(nullptr, lpszCursorName)) {
        CurrentCursor = hCursor;
        ::SetCursor(hCursor);
    }
}

void CFOPCanvasCore::ShowPointMoveCursor()
{
    FOSetCursor(gfxData.m_bCADDrawing ? kCurCadCross : kCurPointMove);
}

void CFOPCanvasCore::ChangeCursorWithID(const int& nDirection)
{
    const BOOL bFlipped = GetCanvasAxisDirection() == -1;
    switch (nDirection) {
    case 0:
    case 4:
        FOSetCursor(bFlipped ? kCurSizeNESW : kCurSizeNWSE);
        break;
    case 2:
    case 6:
        FOSetCursor(bFlipped ? kCurSizeNWSE : kCurSizeNESW);
        break;
    case 1:
    case 5:
        FOSetCursor(kCurSizeNS);
        break;
    case 3:
    case 7:
        FOSetCursor(kCurSizeWE);
        break;
    default:
        break;
    }
}

void CFOPCanvasCore::PickCursor(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    if (m_pEditShape) {
        CFONewDrawEdit* pEdit = m_pEditShape->GetCurrentControl();
        const HWND hEdit = pEdit ? pEdit->GetSafeHwnd() : m_hEditWnd;
        if (hEdit && ::IsWindow(hEdit)) {
            FOSetSystemCursor(IDC_IBEAM);
            return;
        }
    }
    if (PickAddiCursor(nFlags, lp) || PickShapeHandleCursor(nFlags, lp) || PickShapeCursor(nFlags, lp) ||
        PickHelpLineCursor(nFlags, point))
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsFormMode() && pModel->IsFormFreeSize() && PickFormHandleCursor(nFlags, lp))
        return;
    FOSetSystemCursor(IDC_ARROW);
}

int CFOPCanvasCore::PickShapeHandleCursor(UINT nFlags, CPoint lp)
{
    if (!CursorInDesign(m_pCurrentModel) || (ActionState != 0 && ActionState != 138))
        return 0;
    if (m_listSelectShapes.GetCount() <= 1 && !m_bShearFree && !m_bBendFree)
        return PickSingleShapeHandleCursor(GetCurrentSelectShape(), nFlags, lp);
    return PickMultiShapeHandleCursor(nFlags, lp);
}

int CFOPCanvasCore::PickSingleShapeHandleCursor(CFODrawShape* pShape, UINT nFlags, CPoint lp)
{
    if (!pShape)
        return 0;
    if (CFODrawShape* p = PickShapeRotateHandle(pShape, lp)) {
        HoldShape(PickedShape, p);
        if (!p->IsRotateProtect())
            FOSetCursor(kCurRotate);
        return 1;
    }
    CFODrawShape* p = PickShapeCenterHandle(pShape, lp, PickedHandle);
    if (p && !p->IsLock()) {
        HoldShape(PickedShape, p);
        if (m_bMirrorFree)
            FOSetCursor(kCurMirror);
        else if (CFOTurnCornerLinkShape* pLink = dynamic_cast<CFOTurnCornerLinkShape*>(p))
            FOSetCursor(pLink->IsSpotHorz(PickedHandle) ? kCurSizeNS : kCurSizeWE);
        else
            FOSetCursor(kCurCentre);
        return 1;
    }
    p = PickShapeCenterNewHandle(lp, PickedHandle);
    if (p && !p->IsLock()) {
        HoldShape(PickedShape, p);
        ShowPointMoveCursor();
        return 1;
    }
    p = PickShapeHandle(pShape, lp, PickedHandle);
    if (p && m_listSelectShapes.GetCount() == 1) {
        HoldShape(PickedShape, p);
        if (p->IsLock())
            return 1;
        if ((m_bEditSpotMode && (BePolygonShape(p) || BePathShape(p) || BeFreeLineShape(p))) || BePointEditShape(p)) {
            if (m_bMirrorFree)
                FOSetCursor(kCurMirror);
            else if (CursorIsTurnCorner(p))
                FOSetCursor(kCurFourWay);
            else if ((nFlags & MK_CONTROL) && p->GetSpotCount() > 2)
                FOSetCursor(kCurPointRemove);
            else
                ShowPointMoveCursor();
            return 1;
        }
        if ((m_bEditSpotMode && BeCloseBezierShape(p)) || BeBezierLineShape(p)) {
            if (m_bMirrorFree)
                FOSetCursor(kCurMirror);
            else
                ShowPointMoveCursor();
            return 1;
        }
        if (m_bShearFree) {
            if (const UINT nId = ShearHandleCursor(PickedHandle))
                FOSetCursor(nId);
            return 1;
        }
        if (m_bBendFree) {
            if (PickedHandle >= 0 && PickedHandle <= 7)
                FOSetCursor(kCurBend);
            return 1;
        }
        if (p->IsResizeProtect()) {
            if (m_bMirrorFree)
                FOSetCursor(kCurMirror);
            return 1;
        }
        if (m_bMirrorFree)
            FOSetCursor(kCurMirror);
        else
            ChangeCursorWithID(PickedHandle);
        return 1;
    }
    int nKind = -1;
    if (CFODrawShape* pPlus = PickShapePlusHandle(pShape, lp, PickedHandle, nKind)) {
        HoldShape(PickedShape, pPlus);
        if (nKind == 29)
            FOSetCursor(kCurOpenHand);
        else if (PickedHandle == 5)
            FOSetCursor(kCurPlusCentre);
        else if (PickedHandle >= 21 && PickedHandle <= 28)
            ChangeCursorWithID(nKind);
        else
            FOSetCursor(kCurOpenHand);
        return 1;
    }
    return PickShapeSpotCursor(pShape, nFlags, lp);
}

int CFOPCanvasCore::PickMultiShapeHandleCursor(UINT nFlags, CPoint lp)
{
    if (PickMultiShapesRotateHandle(lp)) {
        FOSetCursor(kCurRotate);
        return 1;
    }
    if (!PickMultiShapesResizeHandle(lp, PickedHandle))
        return 0;
    if (m_bShearFree) {
        if (const UINT nId = ShearHandleCursor(PickedHandle))
            FOSetCursor(nId);
    } else if (m_bBendFree) {
        FOSetCursor(kCurBend);
    } else if (m_bMirrorFree) {
        FOSetCursor(kCurMirror);
    } else {
        ChangeCursorWithID(PickedHandle);
    }
    return 1;
}

int CFOPCanvasCore::PickShapeSpotCursor(CFODrawShape* pShape, UINT nFlags, CPoint lp)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pShape || !CursorInDesign(pModel) || !(nFlags & MK_CONTROL) || m_listSelectShapes.GetCount() != 1 ||
        !PtInSpecifyRect(lp, CRect(m_listSelectShapes.GetAllObjBoundRect())))
        return 0;
    const int nTol = pModel->m_nPickDistance;
    HoldShape(PickedShape, pShape->HitOnIt(lp, nTol) ? pShape : nullptr);
    if (!PickedShape)
        return 0;
    if ((BePolygonShape(pShape) || BePathShape(pShape) || BeFreeLineShape(pShape)) && m_bEditSpotMode) {
        if (pShape->GetSpotCount() >= kCurMaxPickSpots)
            return 0;
        CFOArea area;
        if (BePolygonShape(pShape))
            area = pShape->GetBorderArea();
        else if (const CFOArea* pArea = pShape->GetShapeArea())
            area = *pArea;
        if (!CursorAreaHit(area, lp, nTol))
            return 0;
        if (m_bMirrorFree)
            FOSetCursor(kCurMirror);
        else if (CursorIsTurnCorner(pShape))
            FOSetCursor(kCurFourWay);
        else
            ShowPointMoveCursor();
        return 1;
    }
    if (!BePointEditShape(pShape) || pShape->GetSpotCount() >= kCurMaxPickSpots)
        return 0;
    const CFOArea* pArea = pShape->GetShapeArea();
    if (!pArea || !CursorAreaHit(*pArea, lp, nTol))
        return 0;
    if (m_bMirrorFree) {
        FOSetCursor(kCurMirror);
        return 1;
    }
    if (BeCapShape(pShape) || BeDimShape(pShape))
        return 1;
    if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape))
        if (!pLink->IsAllowPointEdit())
            return 0;
    if (CursorIsTurnCorner(pShape))
        FOSetCursor(kCurFourWay);
    else
        ShowPointMoveCursor();
    return 1;
}

namespace {

// The hover focus: the shape under the mouse gets the quick-action handles,
// and keeps them while the mouse stays near it or heads for the first one.
void CursorMoveHoverFocus(CFOPCanvasCore& c, CFODrawShape* S, const CPoint& lp, int t, int s)
{
    CFODrawShape* H = c.m_pAddiShape;
    const BOOL bHandles = c.m_listAddiHandles.GetHandleCount() > 0;
    auto focus = [&c](CFODrawShape* X, int nGrow) {
        c.ClearAllAdditionalHandle();
        c.DoGenInitItems(X);
        X->SetFocusMode(1);
        CRect rc = CanvasRects::BoundOf(X);
        rc.InflateRect(nGrow, nGrow);
        c.InvalidateRectExtend(rc);
    };
    auto moveTo = [&](CFODrawShape* X) {
        c.ClearAllAdditionalHandle();
        H->SetFocusMode(0);
        CRect rc = CanvasRects::BoundOf(H);
        rc.InflateRect(2 * t, 2 * t);
        c.InvalidateRectExtend(rc);
        c.m_pAddiShape = X;
        if (X)
            focus(X, 2 * t);
    };
    if (!H) {
        if (S) {
            c.m_pAddiShape = S;
            focus(S, 2 * s);
        } else if (bHandles) {
            c.ClearAllAdditionalHandle();
        }
        return;
    }
    if (S == H) {
        if (!bHandles)
            focus(H, 2 * t);
        return;
    }
    CRect rcNear = CanvasRects::BoundOf(H);
    rcNear.InflateRect(3 * t, 3 * t);
    if (!CFOPCanvasCore::PtInSpecifyRect(lp, rcNear)) {
        moveTo(S);
        return;
    }
    if (!S || !bHandles)
        return;
    CPoint dp = lp;
    c.FOLPtoDP(&dp, 1);
    const CPoint centre = c.m_listAddiHandles.GetHandle(0)->GetRect().CenterPoint();
    const int h = kCurFirstItemSquare / 2;
    if (!CFOPCanvasCore::PtInSpecifyRect(dp, CRect(centre.x - h, centre.y - h, centre.x + h, centre.y + h)))
        moveTo(S);
}

} // namespace

int CFOPCanvasCore::PickShapeCursor(UINT nFlags, CPoint lp)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!CursorInDesign(pModel))
        return 0;
    if (ActionState != 0) {
        // The second select value of derived canvases: the body only.
        HoldShape(PickedShape, nullptr);
        DblClkHitShape = nullptr;
        CFODrawShape* S = pModel->HitTest(lp);
        HoldShape(PickedShape, S);
        if (S) {
            DblClkHitShape = S;
            DoListBoundShape(S);
        }
        FOSetSystemCursor(IDC_ARROW);
        return S && !S->IsRotateProtect() ? 1 : 0;
    }

    const int t = (2 * std::max(pModel->m_nHandleSize, 1)) / 3;
    CSize sz(3, 3);
    FODPtoLP(&sz);
    CFODrawShape* S = pModel->HitTest(lp);
    HoldShape(PickedShape, S);
    CursorMoveHoverFocus(*this, S, lp, t, sz.cx);

    if (!S)
        DblClkHitShape = nullptr;
    if (!m_bMirrorFree && !m_bShearFree && !m_bBendFree && !pModel->IsDisableDrag() &&
        m_listSelectShapes.GetCount() <= 1 && pModel->IsAllowHoleLink()) {
        CFOPortShape* pPort = nullptr;
        if (!S) {
            CFOCanvasShapeList listOut;
            pPort = pModel->HitTestPortExt(lp, listOut, 0);
        } else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(S)) {
            pPort = pPorts->HitTestPortExt(lp, 0);
        }
        HoldPort(HoverPort, pPort);
        if (pPort && pPort->CanAddMoreLink()) {
            int nType = 0;
            if (!pPort->GetPropIntValue(nType, kCurPortConnectType))
                nType = 0;
            if (nType != kCurPortInOnly || gfxShapeData.m_bLinkOnLink) {
                SetCurrentDrawingCursor(kCurHand);
                return 1;
            }
        }
    }
    if (!S) {
        FOSetSystemCursor(IDC_ARROW);
        return 0;
    }
    if (S != DblClkHitShape) {
        DblClkHitShape = S;
        DoListBoundShape(S);
    }
    int nKind = -1;
    if (PickShapePrevPlusHandle(S, lp, PickedHandle, nKind)) {
        FOSetCursor(kCurOpenHand);
        return 1;
    }
    if (DoShowCursor(lp, nFlags))
        return 1;
    FOSetSystemCursor(IDC_ARROW);
    return 0;
}

int CFOPCanvasCore::DoShowCursor(const CPoint& lp, UINT nFlags)
{
    CFODrawShape* P = PickedShape;
    if (!P || P->IsMoveProtect())
        return 0;
    if (IsMultiSelectionMode()) {
        FOSetCursor(kCurMultiSelect);
        return 1;
    }
    if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(P)) {
        CPoint q = lp;
        if (!PickInGridShapeCursor(pGrid, nFlags, q, 0))
            FOSetCursor(kCurBody);
        return 1;
    }
    // The newer table derives from the older one and brings its own tests.
    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(P)) {
        int nIndex = -1;
        if (pTable->HitTestColumn(lp, nIndex))
            FOSetCursor(kCurColumnBorder);
        else if (pTable->HitTestRow(lp, nIndex))
            FOSetCursor(kCurRowBorder);
        else if (pTable->HitTestRowHeader(lp, nIndex))
            FOSetCursor(kCurRowHeader);
        else if (pTable->HitTestColumnHeader(lp, nIndex))
            FOSetCursor(kCurColumnHeader);
        else if (PtInSpecifyRect(lp, pTable->GetInsideRect()))
            FOSetSystemCursor(IDC_ARROW);
        else
            FOSetCursor(kCurBody);
        return 1;
    }
    if (CFOPSubGraphShape* pGraph = dynamic_cast<CFOPSubGraphShape*>(P)) {
        FOSetCursor(pGraph->HitTestExpandButtonNew(lp) ? kCurHand : kCurBody);
        return 1;
    }
    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(P)) {
        FOSetCursor(pList->HitTestUpButton(lp) || pList->HitTestDownButton(lp) ? kCurHand : kCurBody);
        return 1;
    }
    int nIndex = -1;
    if (DoHitPathMark(lp, nIndex))
        ShowPointMoveCursor();
    else
        FOSetCursor(kCurBody);
    return 1;
}

int CFOPCanvasCore::PickFormHandleCursor(UINT nFlags, CPoint lp)
{
    if (!CursorInDesign(m_pCurrentModel) || ActionState != 0 || !m_listSelectShapes.IsEmpty())
        return 0;
    if (!PickShapeHandleExtend(lp, FormHandleKind))
        return 0;
    switch (FormHandleKind) {
    case 3:
        FOSetSystemCursor(IDC_SIZEWE);
        break;
    case 4:
        FOSetSystemCursor(IDC_SIZENWSE);
        break;
    case 5:
        FOSetSystemCursor(IDC_SIZENS);
        break;
    default:
        break;
    }
    return 1;
}

void CFOPCanvasCore::DoShowCursorWithDrop(const CPoint& lp)
{
    CPoint q = lp;
    if (m_pCurrentModel && m_pCurrentModel->PickNearestPoint(m_listSelectShapes, q, lp, 1)) {
        MoveGlueMark(q, TRUE);
        FOSetCursor(kCurGlue);
        return;
    }
    MoveGlueMark(lp, FALSE);
    FOSetCursor(m_nDrawingCursorId);
}
