#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

BOOL CFOPCanvasCore::UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint)
{
    // A flash never outlives the model whose shapes it changes.
    if (lHint == FOP_HINT_MODEL_CLOSING || lHint == FOP_HINT_PAGES_CLOSING || lHint == FOP_HINT_TABS_CLOSING)
        StopFlashing(FALSE);
    // A canvas attached to a model without being bound to it has no view of
    // it to refresh.
    const long lView = m_pCurrentModel || lHint < FOP_HINT_REDRAW_ALL || lHint > FOP_HINT_RESET_VIEW ? lHint : -1;
    switch (lView) {
    case FOP_HINT_REDRAW_ALL:
        NotifyMainWnd();
        FOPInvalidate(0, 0, TRUE);
        break;
    case FOP_HINT_REDRAW_SELECTION: {
        CRect rc = CRect(m_pCurrentModel->GetAllVisibleObjBoundRect());
        if (!m_listSelectShapes.IsEmpty()) {
            FOPRect rcSel = FOPRect(GetTotalSelectBoundRect());
            if (!rcSel.IsEmpty()) {
                if (m_ptRotateCenter != CPoint(-1, -1))
                    CFODrawHelper::Union(rcSel, FOPPoint(m_ptRotateCenter.x, m_ptRotateCenter.y));
                rc = CFODrawHelper::GetMaxRectExt(rc, CRect(rcSel));
            }
        }
        InvalidateRectExtend(rc);
        NotifyMainWnd();
        break;
    }
    case FOP_HINT_UPDATE_SHAPES:
        m_bHandlesDirty = TRUE;
        UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
        NotifyMainWnd();
        break;
    case FOP_HINT_CLEAR_SELECTION:
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        m_pCursorShape = nullptr;
        DblClkHitShape = nullptr;
        HitMainShape = nullptr;
        NotifyMainWnd();
        FOPInvalidate(0, 0, TRUE);
        break;
    case FOP_HINT_RESET_VIEW: {
        const BOOL bLock = IsLockUpdate();
        LockUpdate(TRUE);
        NotifyMainWnd();
        ClearSelection();
        m_listMultiSelHandles.Clear();
        m_listNormalHandles.Clear();
        m_listPlusHandles.Clear();
        m_listSpotHandles.Clear();
        m_listExtraHandles.Clear();
        m_listLastSelectShapes.RemoveAll();
        gfxData.FreeObjectCache();
        ClearAllAdditionalHandle();
        OnTextEditFinish(0, CPoint(-1, -1));
        const FOPRect rcPage = m_pCurrentModel->GetPagePosition();
        const int w = rcPage.right - rcPage.left, h = rcPage.bottom - rcPage.top;
        SetContainerOrigin(rcPage.left, rcPage.top);
        SetViewExtents(w, h);
        SetLogExtents(w, h);
        SetVirtualSize(CSize(w, h));
        SetVirtualOrigin(CPoint(rcPage.left, rcPage.top));
        UpdatePrinterMeasure();
        m_pCurrentModel->UpdatePrinter();
        ComputePrintPosition();
        UpdateScrollBarSize();
        LockUpdate(bLock);
        FOPInvalidate(0, 0, TRUE);
        break;
    }
    case FOP_HINT_MODEL_DESTROYED:
        if (m_pCurrentModel) {
            m_pCurrentModel->DetachObserver(this);
            m_pCurrentModel = nullptr;
        }
        NotifyMainWnd();
        return TRUE;
    case FOP_HINT_PAGES_CLOSING:
    case FOP_HINT_TABS_CLOSING:
        // The manager that owns the model goes: let go of it as at its end,
        // so that no host keeps calling a model that is about to die.
        if (m_pCurrentModel) {
            RemoveAllFromSelection(FALSE, TRUE, FALSE);
            m_pCurrentModel->DetachObserver(this);
            m_pCurrentModel = nullptr;
        }
        break;
    default:
        break;
    }
    OnFOPUpdate(nullptr, lHint, pHint);
    if (m_listSelectShapes.IsEmpty()) {
        HideMirrorLine();
        StopShearMode();
    }
    NotifyMainWnd();
    return TRUE;
}
