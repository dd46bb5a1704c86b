// The edit and view commands that are neither tools nor arrange commands:
// the design-mode and edit-points switches, the custom-properties and
// shapes-list dialogs, the grid, margin and tab-order toggles, export,
// undo and redo with their menu texts, erase all, and the reset-select and
// colour-change messages of the hosts.
#include "canvas/CFOPCanvasCore.h"

#include <memory>

#include "framework/CCmdUI.h"
#include "framework/CWaitCursor.h"
#include "init/FOUtilities.h"
#include "model/CFOBaseAction.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOColorFormActions.h"
#include "model/FOPropActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasCmdsRes.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/CFODrawShape.h"
#include "ui/dialogs/CFOShapeActorDlg.h"

namespace {

BOOL InDesignMode(const CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// Sends EM_UNDO when the edit window can undo. Whatever it answers, the
// key went to the editor and not to the model.
void UndoInEditor(HWND hWnd)
{
    if (hWnd && ::IsWindow(hWnd) && ::SendMessageA(hWnd, EM_CANUNDO, 0, 0))
        ::SendMessageA(hWnd, EM_UNDO, 0, 0);
}

HWND ControlWindowOf(CFODrawShape* pShape)
{
    CFONewDrawEdit* pEdit = pShape ? pShape->GetCurrentControl() : nullptr;
    return pEdit ? pEdit->GetSafeHwnd() : nullptr;
}

void LoadLabel(CString& str, UINT nId, const char* pszDefault)
{
    if (!str.LoadString(nId))
        str = pszDefault;
}

} // namespace

// ---- Modes

void CFOPCanvasCore::OnFOPFoDesign()
{
    FinishAllBox(0, CPoint(0, 0));
    RestoreActionState(FALSE);
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    const BOOL bDesign = !pModel->IsDesignMode();
    pModel->SetDesignMode(bDesign);
    // Every cache of the mouse handlers points into the mode just left.
    // The hit and text-edit shapes hold a reference each.
    HoldShape(m_pHitShape, nullptr);
    EditSpotShape = nullptr;
    HoldShape(m_pEditShape, nullptr);
    SetFocusShape(nullptr);
    m_pCursorShape = nullptr;
    HoldShape(PickedShape, nullptr);
    SetPressHitShape(nullptr);
    SetPressSingleShape(nullptr);
    HoldPort(HoverPort, nullptr);
    HoldShape(HoverLinkShape, nullptr);
    m_pAddiShape = nullptr;
    m_pLastTipShape = nullptr;
    RunTimePressActive = 0;
    ResetAllShapeSelectMode(bDesign);
    FOPInvalidate(0, 0, FALSE);
    ResetToSelectMode();
}

void CFOPCanvasCore::OnFOPUpdateFoDesign(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(InDesignMode(m_pCurrentModel) ? 1 : 0);
}

void CFOPCanvasCore::OnFOPFoEditSpot()
{
    ConstrainDrawing = 0;
    m_bEditSpotMode = !m_bEditSpotMode;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    if (!m_listSelectShapes.IsEmpty()) {
        m_bShearFree = FALSE;
        m_bBendFree = FALSE;
        m_bRotateFree = SavedRotateFree;
        m_bMirrorFree = FALSE;
        gfxData.m_bSizingHandles = SavedHandleLocationOption;
    }
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        list.AddTail(m_listSelectShapes.GetNext(pos));
    UpdateShapes(&list, CPoint(0, 0));
}

void CFOPCanvasCore::OnFOPUpdateFoEditSpot(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(m_bEditSpotMode ? 1 : 0);
}

// ---- Dialogs

void CFOPCanvasCore::OnFOPFoCustomProperties()
{
    if (m_listSelectShapes.GetCount() != 1)
        return;
    CFODrawShape* pShape = m_listSelectShapes.GetHead();
    const BOOL bOld = LockUpdate(TRUE);
    DoShowCustomPropDlg(pShape);
    LockUpdate(bOld);
    CFOCanvasShapeList list;
    list.AddTail(pShape);
    UpdateShapes(&list, CPoint(0, 0));
}

INT_PTR CFOPCanvasCore::DoModalShapeActorDialog(CFOShapeActorDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPFoCompsSelect()
{
    CFOShapeActorDlg dlg(m_pCanvasWnd);
    dlg.SetModel(m_pCurrentModel);
    dlg.SetCanvas(this);
    DoModalShapeActorDialog(&dlg);
    // The dialog may have changed, deleted or protected any shape.
    EndDrag(TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoCompsSelect(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(InDesignMode(m_pCurrentModel));
}

// ---- Grid, margin and tab order

void CFOPCanvasCore::OnFOPFoGrid()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pModel->GetDefaultProperty())
        return;
    // The model's setter reports the change to its property hook.
    pModel->ShowGrid(!pModel->IsGrid());
    pModel->SetModifiedFlag(TRUE);
    FOPInvalidate(0, 0, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoGrid(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(m_pCurrentModel->IsGrid() ? 1 : 0);
}

void CFOPCanvasCore::OnFOPFoMargin()
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!pForm)
        return;
    pForm->ShowMargin(!pForm->HasMargin());
    pModel->SetModifiedFlag(TRUE);
    FOPInvalidate(0, 0, FALSE);
    if (!IsLockUpdate())
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 200);
}

void CFOPCanvasCore::OnFOPUpdateFoMargin(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(m_pCurrentModel->HasMargin() ? 1 : 0);
}

void CFOPCanvasCore::OnFOPFoTabOrder()
{
    RestoreActionState(FALSE);
    CWaitCursor wait;
    // While set the paint draws the tab-order numbers and a press renumbers.
    m_bTabOrderMode = !m_bTabOrderMode;
    FOPInvalidate(0, 0, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoTabOrder(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(m_bTabOrderMode ? 1 : 0);
}

// ---- Export

void CFOPCanvasCore::OnFOPFoFileExport()
{
    DoExportFile();
}

void CFOPCanvasCore::OnFOPUpdateFoFileExport(CCmdUI*)
{
    // Always enabled, in run mode too.
}

// ---- Undo and redo

void CFOPCanvasCore::LoadCommandLabels()
{
    LoadLabel(UndoLabel, IDS_FO_UNDO_LABEL, "&Undo");
    LoadLabel(RedoLabel, IDS_FO_REDO_LABEL, "&Redo");
}

void CFOPCanvasCore::OnFOPEditUndo()
{
    // An open editor takes the undo for its own text.
    if (m_pEditShape) {
        HWND hEdit = m_hEditWnd && ::IsWindow(m_hEditWnd) ? m_hEditWnd : ControlWindowOf(m_pEditShape);
        if (hEdit && ::IsWindow(hEdit)) {
            UndoInEditor(hEdit);
            return;
        }
    }
    if (m_pFocusShape) {
        HWND hCtrl = ControlWindowOf(m_pFocusShape);
        if (!hCtrl && m_hComboWnd && ::IsWindow(m_hComboWnd))
            hCtrl = m_hComboWnd;
        if (hCtrl && ::IsWindow(hCtrl)) {
            if (dynamic_cast<CFOEditBoxShape*>(m_pFocusShape) || dynamic_cast<CFOPRichEditShape*>(m_pFocusShape))
                UndoInEditor(hCtrl);
            return;
        }
    }
    if (!m_pCurrentModel)
        return;
    {
        CWaitCursor wait;
        m_pCurrentModel->Undo();
    }
    FinishAllBox(0, CPoint(0, 0));
}

void CFOPCanvasCore::OnFOPEditRedo()
{
    if (!m_pCurrentModel)
        return;
    CWaitCursor wait;
    m_pCurrentModel->Redo();
}

void CFOPCanvasCore::OnFOPUpdateEditUndo(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CString strDesc = " ";
    if (CFOBaseAction* pAction = m_pCurrentModel->PeekUndo())
        pAction->Sprint(strDesc);
    else
        pCmdUI->Enable(FALSE);
    strDesc += "\tCtrl+Z";
    pCmdUI->SetText(FormatMenuName(UndoLabel, strDesc));
}

void CFOPCanvasCore::OnFOPUpdateEditRedo(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CString strDesc = " ";
    if (CFOBaseAction* pAction = m_pCurrentModel->PeekRedo())
        pAction->Sprint(strDesc);
    else
        pCmdUI->Enable(FALSE);
    strDesc += "\tCtrl+Y";
    pCmdUI->SetText(FormatMenuName(RedoLabel, strDesc));
}

CString CFOPCanvasCore::FormatMenuName(CString& strLabel, CString& strAction)
{
    if (strAction.IsEmpty())
        return strLabel;
    CString strItem = strLabel;
    // A trailing "(&U)" accelerator goes; the action text names the item.
    if (strItem.GetLength() >= 4 && strItem.Right(1) == ")")
        strItem = strItem.Left(strItem.GetLength() - 4);
    const int nTab = strItem.Find('\t');
    if (nTab >= 0)
        return strItem.Left(nTab) + " " + strAction + strItem.Mid(nTab);
    return strItem + " " + strAction;
}

// ---- Erase all

void CFOPCanvasCore::OnFOPEditClearAll()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || pModel->IsDisableDrag())
        return;
    CWaitCursor wait;
    pModel->ClearAll();
    ClearSelection();
}

void CFOPCanvasCore::OnFOPUpdateEditClearAll(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(m_pCurrentModel->GetCompsCount() > 0);
}

// ---- Messages of the hosts

LRESULT CFOPCanvasCore::OnFOPResetSelect(WPARAM, LPARAM)
{
    ClearSelection();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    NewShapeText.Empty();
    if (m_bMirrorFree) {
        m_bMirrorFree = FALSE;
        HideMirrorLine();
    }
    return 0;
}

BOOL CFOPCanvasCore::GetColorAndPositionAtCursor(COLORREF& crText, COLORREF& crFill, COLORREF& crFill2)
{
    if (!m_listSelectShapes.IsEmpty()) {
        if (CFODrawShape* pShape = m_listSelectShapes.GetHead()) {
            crText = pShape->GetFontColor();
            crFill = crFill2 = pShape->GetBkColor();
        }
        return TRUE;
    }
    if (m_pCurrentModel && m_pCurrentModel->GetDefaultProperty()) {
        crText = m_pCurrentModel->GetFontColor();
        crFill = crFill2 = m_pCurrentModel->GetBkColor();
    }
    return TRUE;
}

LRESULT CFOPCanvasCore::OnFOPColorChange(WPARAM wParam, LPARAM)
{
    // The palette bar sends on this thread. A send from another thread or
    // process carries no block of ours: neither read nor freed.
    if (::InSendMessage())
        return 0;
    // The block is ours from here on, whatever happens below.
    std::unique_ptr<FOPColorChangeBlock> pBlock(reinterpret_cast<FOPColorChangeBlock*>(wParam));
    CFODataModel* pModel = m_pCurrentModel;
    if (!pBlock || !pModel)
        return 0;
    const COLORREF crText = pBlock->crText, crFill = pBlock->crFill;
    const int nSelected = m_listSelectShapes.GetCount();
    if (nSelected == 1) {
        CFOColorChangeAction* pAction =
            new CFOColorChangeAction(pModel, m_listSelectShapes.GetHead(), crFill, crText);
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
    } else if (nSelected == 0) {
        CFOFormColorChangeAction* pAction =
            new CFOFormColorChangeAction(pModel, pModel->GetSizeFormShape(), crFill, crText);
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
    } else {
        CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
        pAction->AddShapesColor(m_listSelectShapes, crText, 1507);
        pAction->AddShapesColor(m_listSelectShapes, crFill, 1712);
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
        pModel->SetModifiedFlag(TRUE);
    }
    return 0;
}
