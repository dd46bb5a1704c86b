// The drawing view as observer of its model.
#include "canvas/CFODrawView.h"

#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "canvas/CFOPLineHandle.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "ui/windows/CFOPanWnd.h"

void CFODrawView::NotifyShapeChanged()
{
    if (!IsLockUpdate())
        if (CWinThread* pThread = AfxGetThread())
            if (pThread->m_pMainWnd && ::IsWindow(pThread->m_pMainWnd->GetSafeHwnd()))
                ::SendMessageA(pThread->m_pMainWnd->GetSafeHwnd(), FOPGetShapeChangedMessage(), 0, 0);
    if (CFOPanWnd* pPan = GetPanWnd())
        pPan->UpdateWnd(FALSE);
}

BOOL CFODrawView::UpdateObserver(CObject*, LONG lHint, CObject* pHint)
{
    // A flash never outlives the model whose shapes it changes.
    if (lHint == FOP_HINT_MODEL_CLOSING || lHint == FOP_HINT_PAGES_CLOSING || lHint == FOP_HINT_TABS_CLOSING)
        StopFlashing(FALSE);
    CFODataModel* pModel = GetCurrentModel();
    switch (pModel ? lHint : -1) {
    case FOP_HINT_REDRAW_ALL:
        NotifyShapeChanged();
        FOPInvalidate(FALSE, FALSE, TRUE);
        break;
    case FOP_HINT_REDRAW_SELECTION: {
        CRect rc = CRect(pModel->GetViewShapesRect());
        if (!m_listSelectShapes.IsEmpty()) {
            FOPRect rcSel = FOPRect(GetTotalSelectBoundRect());
            if (!rcSel.IsEmpty()) {
                CFODrawHelper::Union(rcSel, FOPPoint(m_ptRotateCenter.x, m_ptRotateCenter.y));
                rc = CFODrawHelper::GetMaxRectExt(rc, CRect(rcSel));
            }
        }
        if (m_pMirrorLine)
            rc = CFODrawHelper::GetMaxRectExt(rc, CRect(m_pMirrorLine->GetSnapRect()));
        InvalidateRectExtend(rc);
        NotifyShapeChanged();
        break;
    }
    case FOP_HINT_UPDATE_SHAPES:
        m_bHandlesDirty = TRUE;
        UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
        NotifyShapeChanged();
        break;
    case FOP_HINT_CLEAR_SELECTION:
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        m_listLastSelectShapes.RemoveAll();
        NotifyShapeChanged();
        FOPInvalidate(FALSE, FALSE, TRUE);
        break;
    case FOP_HINT_RESET_VIEW: {
        const BOOL bLock = LockUpdate(TRUE);
        if (CFOPanWnd* pPan = GetPanWnd())
            pPan->UpdateWnd(FALSE);
        ClearSelection();
        m_listMultiSelHandles.Clear();
        m_listNormalHandles.Clear();
        m_listPlusHandles.Clear();
        m_listSpotHandles.Clear();
        m_listExtraHandles.Clear();
        m_listLastSelectShapes.RemoveAll();
        gfxData.FreeObjectCache();
        gfxExtCache.ClearLoad();
        ClearAllAdditionalHandle();
        OnTextEditFinish(0, CPoint(-1, -1));
        const FOPRect rcPage = pModel->GetPagePosition();
        const int w = int(rcPage.right - rcPage.left), h = int(rcPage.bottom - rcPage.top);
        SetContainerOrigin(int(rcPage.left), int(rcPage.top));
        SetViewExtents(w, h);
        SetLogExtents(w, h);
        SetVirtualSize(w, h);
        SetVirtualOrigin(int(rcPage.left), int(rcPage.top));
        UpdatePrinterMeasure();
        pModel->UpdatePrinter();
        ComputePrintPosition();
        UpdateScrollBarSize();
        LockUpdate(bLock);
        FOPInvalidate(FALSE, FALSE, TRUE);
        break;
    }
    case FOP_HINT_PAGES_CLOSING:
    case FOP_HINT_TABS_CLOSING:
        // The manager that owns the model goes: no view keeps calling it.
        RemoveAllFromSelection(FALSE, TRUE, FALSE);
        pModel->DetachObserver(this);
        SetOnlyModel(nullptr);
        break;
    default:
        break;
    }
    if (lHint == FOP_HINT_MODEL_CLOSING) {
        if (pModel) {
            pModel->DetachObserver(this);
            SetOnlyModel(nullptr);
        }
        NotifyShapeChanged();
        return TRUE;
    }
    OnUpdate(nullptr, lHint, pHint);
    if (m_listSelectShapes.IsEmpty()) {
        HideMirrorLine();
        StopShearMode();
    }
    NotifyShapeChanged();
    return TRUE;
}
