// Key presses of the canvas window: the plug-ins and the selected tables
// first, then the navigation and editing keys (Escape, Tab, the page keys,
// Delete, the arrows that nudge, resize and align), and a typed character
// that starts editing the text of the single selected shape. Every change
// of the diagram is one undoable action.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "canvas/FOPMsgHandleTool.h"
#include "model/CFODataModel.h"
#include "model/FOColorFormActions.h"
#include "model/FORotateScaleActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The page may grow with the keys up to the extent of the canvas bound
// (-200000, -200000, 200000, 200000).
const long kCanvasBoundExtent = 400000;

BOOL KeyDown(int nKey)
{
    return ::GetKeyState(nKey) < 0;
}

// The action code of a key for the newer table's interpreter, 0 for none.
UINT TableActionCode(UINT nChar, BOOL bCtrl)
{
    switch (nChar) {
    case VK_HOME: return 1;
    case VK_PRIOR: return bCtrl ? 2 : 3;
    case VK_LEFT: return 4;
    case VK_UP: return 5;
    case VK_RIGHT: return 6;
    case VK_DOWN: return 7;
    case VK_END: return 8;
    case VK_NEXT: return bCtrl ? 9 : 10;
    case VK_ESCAPE: return 13;
    case VK_TAB: return 18;
    default: return 0;
    }
}

// The action runs through the undo history; one it refuses is deleted.
void DoUndoable(CFODataModel* pModel, CFOBaseAction* pAction)
{
    if (!pModel->Do(pAction, 1))
        delete pAction;
}

} // namespace

void CFOPCanvasCore::FOPLimitFormRect(CRect& rc)
{
    rc.NormalizeRect();
    if (rc.left < 0)
        rc.left = 0;
    if (rc.top < 0)
        rc.top = 0;
    if (rc.right < 40)
        rc.right = 40;
    if (rc.bottom < 40)
        rc.bottom = 40;
}

int CFOPCanvasCore::KeyNudgeStep(UINT nChar)
{
    double dStep = 1.0;
    if (m_nMapMode != MM_TEXT && m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC && m_pCurrentModel)
        m_pCurrentModel->ConvertToMapLogWithoutUIScale(FUNIT_POINT, dStep, nChar == VK_UP || nChar == VK_DOWN);
    return CFODrawHelper::RoundValue(dStep);
}

void CFOPCanvasCore::OpenTableCellEditor(FOXNewTableShape* pTable)
{
    FinishAllBox(0, CPoint(0, 0));
    DoEditingText(CPoint(0, 0), pTable);
}

int CFOPCanvasCore::OnFOPKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    pModel->SetActiveObserver(this);
    {
        BOOL bTaken = FALSE;
        for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;)
            if (static_cast<FOPMsgHandleTool*>(m_listPlugins.GetNext(pos))->OnKeyDown(nChar, nRepCnt, nFlags))
                bTaken = TRUE;
        if (bTaken)
            return TRUE;
    }
    const BOOL bDesign = pModel->IsDesignMode();
    FOXNewTableShape* pTable = nullptr;
    if (!bDesign) {
        if (CFODrawShape* pShape = GetCurrentSelectShape()) {
            pShape->SetParentWnd(this);
            pShape->OnKeyDown(nChar, nRepCnt, nFlags);
        }
    } else {
        CFODrawShape* pFirst = GetCurrentSelectShape();
        // The newer table is tested first: here it derives from the older.
        pTable = dynamic_cast<FOXNewTableShape*>(pFirst);
        CFOPTableShape* pOld = pTable ? nullptr : dynamic_cast<CFOPTableShape*>(pFirst);
        if (pOld) {
            pOld->SetParentWnd(this);
            if (CFOPTableCell* pCell = pOld->GetCurrentCell()) {
                FOTablePtrList<CFOPTableCell> cells;
                pOld->GetSelectCells(cells);
                if (nChar == VK_RETURN && m_listSelectShapes.GetCount() == 1 && cells.GetCount() > 1) {
                    OnFOPFoTableCellAddrowAfter();
                    pOld->ResetAllSelection();
                } else {
                    pOld->OnKeyDownSelect(nChar, pCell);
                }
                pOld->UpdateControl();
                return TRUE;
            }
        }
    }

    const BOOL bShift = KeyDown(VK_SHIFT), bCtrl = KeyDown(VK_CONTROL), bAlt = KeyDown(VK_MENU);
    const UINT nCode = TableActionCode(nChar, bCtrl);
    if (pTable && nCode) {
        pTable->executeAction(nCode, 1);
        return TRUE;
    }
    BOOL bHandled = FALSE;
    switch (nChar) {
    case VK_ESCAPE:
        DoCancelMouseAction();
        bHandled = TRUE;
        break;
    case VK_TAB:
        bHandled = TRUE;
        if (CWnd* pWnd = CanvasWnd())
            if (HWND hParent = ::GetParent(pWnd->GetSafeHwnd()))
                ::PostMessageA(hParent, WM_NEXTDLGCTL, WPARAM(bShift ? 1 : 0), 0);
        break;
    case VK_NEXT:
        MoveViewPageDown(bCtrl ? 0 : 1);
        bHandled = TRUE;
        break;
    case VK_PRIOR:
        MoveViewPageUp(bCtrl ? 0 : 1);
        bHandled = TRUE;
        break;
    case VK_HOME:
    case VK_END:
        bHandled = TRUE;
        break;
    case VK_DELETE:
        bHandled = TRUE;
        if (bDesign)
            OnFOPEditClear();
        break;
    case VK_CONTROL:
        bHandled = TRUE;
        if (nRepCnt == 1)
            OnFOPMouseMove((bShift ? MK_SHIFT : 0) | (bCtrl ? MK_CONTROL : 0), LastMovePoint);
        break;
    case VK_RETURN:
        if (pTable && pTable->DoAutoTextEdit()) {
            OpenTableCellEditor(pTable);
            return TRUE;
        }
        if (!bDesign) {
            DoProcessCtrlKeys(CanvasWnd(), WM_KEYDOWN, nChar, nRepCnt, nFlags);
            return TRUE;
        }
        if (m_listSelectShapes.GetCount() == 1) {
            CFODrawShape* pShape = m_listSelectShapes.GetHead();
            CFOPTableShape* pOld = dynamic_cast<CFOPTableShape*>(pShape);
            if (pOld && !dynamic_cast<FOXNewTableShape*>(pShape)) {
                FOTablePtrList<CFOPTableCell> cells;
                pOld->GetSelectCells(cells);
                if (cells.GetCount() > 1) {
                    OnFOPFoTableCellAddrowAfter();
                    return TRUE;
                }
            }
            InvalidateShape(pShape);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (ArrowKey(nChar, nRepCnt, nFlags, bDesign, bShift, bCtrl))
            return TRUE;
        break;
    default:
        break;
    }

    if (CFODrawShape* pHit = GetHittedShape()) {
        pHit->SetParentWnd(this);
        pHit->OnKeyDown(nChar, nRepCnt, nFlags);
    }
    const int nResult = DoProcessCtrlKeys(CanvasWnd(), WM_KEYDOWN, nChar, nRepCnt, nFlags);
    // Only keys that make a character type, and only in design mode: run
    // mode leaves the captions to the shapes. The key code itself is the
    // character, so letters come in upper case.
    if (bDesign && !bHandled && !bShift && !bCtrl && !bAlt && ::MapVirtualKeyA(nChar, MAPVK_VK_TO_CHAR) != 0) {
        const char ch[2] = {char(nChar), 0};
        if (pTable) {
            if (FOPCell* pCell = pTable->GetCurrentCell())
                pCell->SetObjectCaption(pCell->GetObjectCaption() + ch);
            if (pTable->DoAutoTextEdit()) {
                OpenTableCellEditor(pTable);
                return TRUE;
            }
        } else if (m_listSelectShapes.GetCount() == 1) {
            CFODrawShape* pShape = m_listSelectShapes.GetHead();
            pShape->SetObjectCaption(pShape->GetObjectCaption() + ch);
            DoEditingText(CPoint(0, 0), pShape);
        }
    }
    return nResult;
}

BOOL CFOPCanvasCore::ArrowKey(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bDesign, BOOL bShift, BOOL bCtrl)
{
    CFODataModel* pModel = m_pCurrentModel;
    const int nStep = KeyNudgeStep(nChar);
    // Run mode leaves the diagram alone: every arrow goes to the in-shape
    // controls.
    if (!bDesign) {
        DoProcessCtrlKeys(CanvasWnd(), WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return TRUE;
    }
    if (bCtrl) {
        switch (nChar) {
        case VK_LEFT: OnFOPFoAlignLeft(); break;
        case VK_RIGHT: OnFOPFoAlignRight(); break;
        case VK_UP: OnFOPFoAlignTop(); break;
        default: OnFOPFoAlignBottom(); break;
        }
        return TRUE;
    }
    if (bShift) {
        CFODrawShape* pFirst = GetCurrentSelectShape();
        if (GetSelectLinkCount() == 1 && pFirst && !dynamic_cast<CFOLinkShape*>(pFirst)) {
            const FOPRect r = pFirst->GetSnapRect();
            const double w = double(r.right - r.left), h = double(r.bottom - r.top);
            double sx = 1.0, sy = 1.0;
            switch (nChar) {
            case VK_LEFT:
                if (w < 2)
                    return FALSE;
                sx = (w - 1) / w;
                break;
            case VK_RIGHT:
                if (w < 1)
                    return FALSE;
                sx = (w + 1) / w;
                break;
            case VK_UP:
                if (h < 2)
                    return FALSE;
                sy = (h - 1) / h;
                break;
            default:
                if (h < 1)
                    return FALSE;
                sy = (h + 1) / h;
                break;
            }
            NormalScaleValue(sx, sy);
            DoUndoable(pModel, new CFOScaleExtendAction(pModel, pFirst, sx, sy, FO_CONTROL_HANDLE(0)));
            return TRUE;
        }
        CFODrawShape* pForm = pModel->GetSizeFormShape();
        if (m_listSelectShapes.IsEmpty() && pForm && pModel->IsFormMode() && pModel->IsFormFreeSize()) {
            CRect rc(pForm->GetSnapRect());
            const CSize szMost = pModel->GetMostFormSize();
            switch (nChar) {
            case VK_LEFT: rc.right -= nStep; break;
            case VK_RIGHT: rc.right += nStep; break;
            case VK_UP: rc.bottom -= nStep; break;
            default: rc.bottom += nStep; break;
            }
            if (nChar == VK_LEFT || nChar == VK_UP) {
                if (rc.right < szMost.cx || rc.bottom < szMost.cy)
                    return FALSE;
            } else if (rc.right > kCanvasBoundExtent || rc.bottom > kCanvasBoundExtent) {
                return FALSE;
            }
            FOPLimitFormRect(rc);
            DoUndoable(pModel, new CFOFormSizeAction(pModel, rc));
            return TRUE;
        }
        return FALSE;
    }
    CFOCanvasShapeList list;
    GetMovingShapes(&list);
    if (list.IsEmpty())
        return FALSE;
    switch (nChar) {
    case VK_LEFT: DoMoveAction(&list, -nStep, 0); break;
    case VK_RIGHT: DoMoveAction(&list, nStep, 0); break;
    case VK_UP: DoMoveAction(&list, 0, -nStep); break;
    default: DoMoveAction(&list, 0, nStep); break;
    }
    return TRUE;
}
