// The release of the right button: in run mode it goes to the shape under
// the mouse; in design mode it cuts back or cancels the gesture of
// ActionState, or, in select mode and in the port tool, asks the host
// window for the context menu. The three menu builders, the hosts' side of
// showing that menu and the owner window of the canvas's pop-ups are here
// too.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPMarkList.h"
#include "canvas/CFOPRulerBar.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CMenu.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// Menu positions of the canvas's pop-ups in menu 28046.
enum
{
    kContextPopup = 0,
    kRulerPopup = 8,
    kPolygonPopup = 9,
    kTableCellPopup = 11
};

BOOL IsArmedTool(int nState)
{
    switch (nState) {
    case 18: case 23: case 48: case 54: case 57: case 60: case 63: case 66: case 73: case 80:
    case 87: case 90: case 92: case 94: case 97: case 100: case 103: case 144: case 157:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsCancelledDrag(int nState)
{
    switch (nState) {
    case 9: case 113: case 115: case 117: case 119: case 121: case 122: case 123: case 124: case 125:
    case 155: case 156:
        return TRUE;
    default:
        return nState >= 128 && nState <= 135;
    }
}

// The armed state a CAD-mode second point falls back to, or -1.
int CadArmedState(int nState)
{
    switch (nState) {
    case 20: return 18;
    case 25: return 23;
    case 50: return 48;
    case 56: return 54;
    case 59: return 57;
    case 62: return 60;
    case 65: return 63;
    case 89: return 87;
    default: return -1;
    }
}

// The window that owns pop-ups shown over a window: the window itself, or
// its first ancestor that is no child window.
CWnd* TopOwner(CWnd* pWnd)
{
    if (!pWnd || gfxData.m_bCanvasContextMenu)
        return pWnd;
    HWND h = pWnd->GetSafeHwnd();
    while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) {
        HWND hParent = ::GetParent(h);
        if (!hParent)
            break;
        h = hParent;
    }
    return h == pWnd->GetSafeHwnd() ? pWnd : CWnd::FromHandle(h);
}

} // namespace

int CFOPCanvasCore::OnFOPRButtonUp(UINT nFlags, CPoint point)
{
    if (m_listPlugins.GetCount() > 0) {
        CPoint lp = point;
        FODPtoLP(&lp, 1);
        // The reset may delete a plug-in: walk a copy of the list.
        CObList plugins;
        plugins.AddTail(&m_listPlugins);
        BOOL bTaken = FALSE;
        for (POSITION pos = plugins.GetHeadPosition(); pos;) {
            FOPMsgHandleTool* pTool = static_cast<FOPMsgHandleTool*>(plugins.GetNext(pos));
            if (!pTool->OnRButtonUp(nFlags, lp))
                continue;
            bTaken = TRUE;
            if (pTool->IsResetAfterRButtonUp()) {
                DetachPlugin(pTool->GetId());
                ResetToSelectMode();
            }
        }
        if (bTaken)
            return FALSE;
    }
    m_bMultiSelectionMode = FALSE;
    RunTimeMoveShape = nullptr;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    if (!pModel->IsDesignMode())
        return RunTimeRButtonUp(nFlags, point);

    Highlit(nullptr);
    HighitNull();
    RButtonUpStep(nFlags, point);
    CheckSelectionChange(0);
    return TRUE;
}

int CFOPCanvasCore::RunTimeRButtonUp(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pTarget = nullptr;
    if (point == LastMousePoint) {
        pTarget = RunTimeHitShape;
    } else if (RunTimeHitShape && CRect(RunTimeHitShape->GetBoundRect()).PtInRect(lp) &&
               RunTimeHitShape->HitOnIt(lp, pModel->m_nPickDistance)) {
        pTarget = RunTimeHitShape;
    } else {
        pTarget = pModel->HitTestRunTime(lp);
    }
    if (DoRButtonUpHitRunTime(pTarget, lp, nFlags))
        return TRUE;
    HitEventWithClick(pTarget, lp, nFlags);
    if (pTarget) {
        pTarget->SetParentWnd(this);
        pTarget->OnRButtonUp(nFlags, lp);
    }
    return FALSE;
}

void CFOPCanvasCore::PrepareContextMenuRequest(const CPoint& lp)
{
    EraseGlueSpot();
    const int t = m_pCurrentModel->m_nPickDistance;
    if (m_listSelectShapes.IsEmpty() && DblClkHitShape) {
        CRect rc(DblClkHitShape->GetBoundRect());
        rc.InflateRect(2 * t, 2 * t);
        if (rc.PtInRect(lp) && DblClkHitShape->HitOnIt(lp, t)) {
            AddToSelection(DblClkHitShape);
            PressSelection.AddTail(DblClkHitShape);
        }
    }
    if (!PressSelection.IsEmpty()) {
        m_bHandlesDirty = TRUE;
        InvalidateRectExtend(m_pCurrentModel->GetMaxBoundsRect(PressSelection, 0));
        PressSelection.RemoveAll();
    }
    CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(GetCurrentSelectShape());
    if (pPath && m_bEditSpotMode && pPath->HitOnIt(lp, 14) && pPath->IsPolyObject() && pPath->IsEditPointAllowed() &&
        !pPath->IsLock()) {
        delete static_cast<FOPathSegment*>(HitPathSegment);
        HitPathSegment = pPath->HitTestSegment(lp);
    }
    if (HitPathSegment)
        if (CFOPathShape* pOwner = static_cast<FOPathSegment*>(HitPathSegment)->GetPath())
            InvalidateShape(pOwner);
}

void CFOPCanvasCore::RequestContextMenu(const CPoint& ptDevice)
{
    CWnd* pWnd = CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    POINT pt = {ptDevice.x, ptDevice.y};
    ::ClientToScreen(pWnd->GetSafeHwnd(), &pt);
    ::SendMessageA(pWnd->GetSafeHwnd(), WM_CONTEXTMENU, WPARAM(pWnd->GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
}

void CFOPCanvasCore::CancelDragByRButton(int nState)
{
    StopMouseCapture();
    const BOOL bTable = nState == 148 || nState == 150 || nState == 152;
    if (bTable && PickedShape)
        PickedShape->UpdateControl();
    if (CanvasWnd()) {
        CFOWndDC dc(this, 1);
        if (nState == 154)
            DoClearVisioTracking(&dc);
        else
            DoClearTracking(&dc);
    }
    EraseGlueSpot();
    DoEndTracking();
    RestoreSelectionHandles();
    if (!bTable && nState != 154) {
        for (POSITION pos = m_listTrackShapes.GetHeadPosition(); pos;)
            m_listTrackShapes.GetNext(pos)->TrackUpdatePoints();
    }
    EndToolToSelect();
    m_listTrackShapes.RemoveAll();
}

// States 96 and 99: the last collected point goes; with none left the
// figure is abandoned.
void CFOPCanvasCore::RemoveLastClickPoint(int nState, const CPoint& point)
{
    const int nArmed = nState == 96 ? 94 : 97;
    const int nStart = int(ClickPoints.GetSize());
    if (nStart > 1) {
        DrawToolBand(nState, LastMousePoint);
        if (nStart % 65536 != 0)
            ClickPoints.RemoveAt(nStart - 1);
        DrawToolBand(nState, point);
        if (ClickPoints.GetSize() > 0)
            return;
    }
    StopMouseCapture();
    if (nStart <= 1)
        DrawToolBand(nState, point);
    EraseGlueSpot();
    if (gfxData.m_bContinueDraw)
        ActionState = nArmed;
    else
        EndToolToSelect();
}

// States 159 and 163: the last anchor goes, with the control points of the
// curve that led to it.
void CFOPCanvasCore::RemoveLastPenAnchor(int nState, const CPoint& point)
{
    FOPSimplePolygon* pPath = PathPolygon;
    const int n = pPath ? pPath->GetPointCount() : 0;
    const auto band = [&](const CPoint& p) {
        if (nState == 159)
            OnDrawTrackSplineLine(p);
        else
            OnDrawTrackSplineLine2(p);
    };
    const auto leave = [&] {
        if (gfxData.m_bContinueDraw)
            ActionState = 157;
        else
            EndToolToSelect();
    };
    if (n > (nState == 159 ? 1 : 2)) {
        band(LastMousePoint);
        if (n % 65536 != 0)
            pPath->Remove(n - 1, 1);
        if ((n - 1) % 65536 >= 3 && pPath->IsControl(n - 2)) {
            pPath->Remove(n - 2, 1);
            if (pPath->IsControl(n - 3))
                pPath->Remove(n - 3, 1);
        }
        const int m = pPath->GetPointCount();
        CurveStepPending = (m % 65536 >= 4 && pPath->IsControl(m - 2)) ? 1 : 0;
        band(point);
        if (m > 0)
            return;
        StopMouseCapture();
        EraseGlueSpot();
        leave();
        return;
    }
    StopMouseCapture();
    band(point);
    EraseGlueSpot();
    leave();
}

void CFOPCanvasCore::RButtonUpStep(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    const int nState = ActionState;
    if (nState == 0 || nState == 138) {
        PrepareContextMenuRequest(lp);
        RequestContextMenu(point);
        return;
    }
    if (nState == 46 || nState == 47) {
        PrepareContextMenuRequest(lp);
        CFODrawShape* pShape = GetCurrentSelectShape();
        if (pShape && pShape->HitOnIt(lp, 14))
            RequestContextMenu(point);
        else
            EndToolToSelect();
        return;
    }
    if (IsCancelledDrag(nState) || (nState >= 148 && nState <= 154 && nState % 2 == 0)) {
        CancelDragByRButton(nState);
        return;
    }
    if (IsArmedTool(nState)) {
        EraseGlueSpot();
        if (gfxData.m_bContinueDraw)
            EndToolToSelect();
        return;
    }
    const int nArmed = CadArmedState(nState);
    if (nArmed >= 0) {
        if (!gfxData.m_bCADDrawing)
            return;
        StopMouseCapture();
        DrawToolBand(nState, LastMousePoint);
        EraseGlueSpot();
        ClickPoints.RemoveAll();
        ClickPoints.FreeExtra();
        ActionState = nArmed;
        return;
    }
    switch (nState) {
    case 51:
    case 52:
    case 53:
        OnDrawTrackRect(LastMousePoint);
        StopMouseCapture();
        EraseGlueSpot();
        EndToolToSelect();
        break;
    case 143:
        DoFinishAction();
        break;
    case 145:
        OnDrawTrackOnlyDrop(LastMousePoint);
        DropFeedbackFirstDraw = 0;
        CurrentDrawType = 0;
        ConstrainDrawing = 0;
        EraseGlueSpot();
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        break;
    case 109:
    case 111:
        if (nState == 109) {
            EraseGlueSpot();
            HoldPort(HoverPort, nullptr);
            ConstrainDrawing = 0;
            ClickPoints.RemoveAll();
        }
        if (ClickPoints.GetSize() > 0)
            OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
        EraseGlueSpot();
        HoldPort(HoverPort, nullptr);
        // The link gesture is given up: no capture, no points, no tool.
        StopMouseCapture();
        ClickPoints.RemoveAll();
        EndToolToSelect();
        FOPInvalidate(0, 0, 0);
        break;
    case 96:
    case 99:
        RemoveLastClickPoint(nState, point);
        break;
    case 159:
    case 163:
        RemoveLastPenAnchor(nState, point);
        break;
    case 102:
    case 105:
        // Ends the figure as the double click does.
        DblClkFinishTool(nFlags, point);
        break;
    default:
        break;
    }
}

// ---- Menus

CMenu* CFOPCanvasCore::LoadCanvasMenu(int nPosition)
{
    delete m_pContextMenu;
    m_pContextMenu = new CMenu;
    const LPCSTR lpszName = MAKEINTRESOURCEA(IDR_FO_CANVAS_MENU);
    HMENU hMenu = ::LoadMenuA(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
    if (!hMenu || !m_pContextMenu->Attach(hMenu)) {
        delete m_pContextMenu;
        m_pContextMenu = nullptr;
        return nullptr;
    }
    return m_pContextMenu->GetSubMenu(nPosition);
}

CMenu* CFOPCanvasCore::CreateContextMenu()
{
    if (m_listSelectShapes.GetCount() != 1)
        return LoadCanvasMenu(kContextPopup);
    CFODrawShape* pShape = m_listSelectShapes.GetHead();
    if (dynamic_cast<CFOPTableShape*>(pShape))
        return LoadCanvasMenu(kTableCellPopup);
    CMenu* pPopup = LoadCanvasMenu(kContextPopup);
    if (pPopup)
        AddOleToMenu(pPopup->GetSafeHmenu());
    return pPopup;
}

CMenu* CFOPCanvasCore::CreatePolyContextMenu()
{
    return LoadCanvasMenu(kPolygonPopup);
}

CMenu* CFOPCanvasCore::CreateRulerMenu()
{
    return LoadCanvasMenu(kRulerPopup);
}

UINT CFOPCanvasCore::TrackCanvasMenu(CMenu* pPopup, UINT nFlags, const CPoint& ptScreen, CWnd* pOwner)
{
    if (!pPopup || !pPopup->GetSafeHmenu() || !pOwner)
        return 0;
    // The owner still hears WM_INITMENUPOPUP, so that its update handlers
    // enable and check the items.
    return UINT(::TrackPopupMenu(pPopup->GetSafeHmenu(), nFlags | TPM_RETURNCMD, ptScreen.x, ptScreen.y, 0,
                                 pOwner->GetSafeHwnd(), nullptr));
}

void CFOPCanvasCore::ShowMenuFor(CMenu* pPopup, const CPoint& ptScreen, CWnd* pOwner)
{
    const UINT nCmd = TrackCanvasMenu(pPopup, TPM_RIGHTBUTTON, ptScreen, pOwner);
    // The command reaches the owner as if the menu had sent it.
    if (nCmd && pOwner && ::IsWindow(pOwner->GetSafeHwnd()))
        ::SendMessageA(pOwner->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(nCmd, 0), 0);
}

CWnd* CFOPCanvasCore::GetMenuParentWnd(CFOPCanvasCore* pCanvas)
{
    return TopOwner(pCanvas ? pCanvas->CanvasWnd() : nullptr);
}

BOOL CFOPCanvasCore::ShowCanvasContextMenu(CWnd* pWnd, CPoint ptScreen)
{
    if (!m_pCurrentModel || !m_pCurrentModel->IsDesignMode() || !pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    CWnd* pOwner = TopOwner(pWnd);
    if (ptScreen.x == -1 && ptScreen.y == -1) {
        POINT pt = {1, 1};
        ::ClientToScreen(pWnd->GetSafeHwnd(), &pt);
        ptScreen = CPoint(pt);
    }
    POINT ptClient = {ptScreen.x, ptScreen.y};
    ::ScreenToClient(pWnd->GetSafeHwnd(), &ptClient);
    CPoint lp(ptClient);
    FODPtoLP(&lp, 1);

    CMenu* pPopup = nullptr;
    const CRect rcRulers = CalcRulerBorder();
    const BOOL bOnHorz = m_pHorzRuler && m_pHorzRuler->IsVisible() && ptClient.y < rcRulers.top;
    const BOOL bOnVert = m_pVertRuler && m_pVertRuler->IsVisible() && ptClient.x < rcRulers.left;
    CFODrawShape* pSingle = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;
    if (bOnHorz || bOnVert)
        pPopup = CreateRulerMenu();
    else if (pSingle && m_bEditSpotMode &&
             (dynamic_cast<CFOPathShape*>(pSingle) || dynamic_cast<CFOPNewPathShape*>(pSingle)))
        pPopup = CreatePolyContextMenu();
    else if (m_listPathMarks.GetMarkCount() > 0 && m_listPathMarks.GetMark(0)->HitTest(lp, 8))
        pPopup = CreatePolyContextMenu();
    else
        pPopup = CreateContextMenu();
    if (!pPopup)
        return FALSE;

    HCURSOR hOld = ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    ShowMenuFor(pPopup, ptScreen, pOwner);
    delete m_pContextMenu;
    m_pContextMenu = nullptr;
    ::SetCursor(hOld);
    return TRUE;
}
