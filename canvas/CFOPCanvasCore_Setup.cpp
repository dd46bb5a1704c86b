// The canvas's start after a model was attached, its reaction to a resized
// host window and the automatic growth of the page with its content.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPRulerBar.h"
#include "framework/CView.h"
#include "framework/CWinThread.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "uikit/CFOToolTipsWnd.h"

namespace {

// A move path finds the shape it moves by key, inside its own composite
// when it has one; the two record each other.
void LinkMovePath(CFODataModel& model, CFOPMovePathShape* pPath)
{
    const CString strKey = pPath->GetLinkPathShape();
    if (strKey.IsEmpty())
        return;
    CFODrawShape* pFound = nullptr;
    if (CFOCompositeShape* pMain = dynamic_cast<CFOCompositeShape*>(pPath->GetMainShape()))
        pFound = pMain->FindShapeWithKey1(strKey);
    else
        pFound = model.FindShapeWithKey1(strKey);
    if (!pFound)
        return;
    pFound->SetLinkMovePathShape(pPath);
    pPath->SetMoveShape(pFound);
}

} // namespace

void CFOPCanvasCore::OnFOPInitialUpdate()
{
    SetCurMapMode(MM_ANISOTROPIC);
    const BOOL bLocked = IsLockUpdate();
    LockUpdate(TRUE);
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel) {
        const FOPRect p = pModel->GetPagePosition();
        const int w = int(p.right - p.left), h = int(p.bottom - p.top);
        SetContainerOrigin(int(p.left), int(p.top));
        SetViewExtents(w, h);
        SetLogExtents(w, h);
        SetVirtualSize(w, h);
        SetVirtualOrigin(int(p.left), int(p.top));
    }
    RemoveAllFromSelection(0, 1, 1);
    UpdatePrinterMeasure();
    CurrentDrawType = 0;
    ActionState = 0;
    m_bMultiSelectionMode = FALSE;
    CreateMemory();
    if (m_pHorzRuler)
        m_pHorzRuler->SetModel(pModel);
    if (m_pVertRuler)
        m_pVertRuler->SetModel(pModel);

    if (m_wndToolTips.GetSafeHwnd())
        m_wndToolTips.DestroyWindow();
    if (m_pCanvasWnd && m_pCanvasWnd->GetSafeHwnd()) {
        m_wndToolTips.Create(m_pCanvasWnd, 1);
        m_wndToolTips.SetSize(2, 4);
        m_wndToolTips.SetSize(3, 4);
        m_wndToolTips.SetParentWindow(m_pCanvasWnd);
    }

    if (pModel) {
        pModel->UpdatePrinter();
        ComputePrintPosition();
        pModel->SetLoadState(0);
    }
    UpdateScrollBarSize();
    CreateModelCtrlWnds();
    UpdateRulerMap();

    CSize o = GetCanvasOriginOffset();
    FODPtoLP(&o);
    if (o.cx != 0 || o.cy != 0)
        MoveView2(int(o.cx * 0.5) - m_ptLogOrigin.x, int(o.cy * 0.5) - m_ptLogOrigin.y);

    if (pModel)
        pModel->UpdatePrinter();
    DoInitFormCreate();
    RecordZoom();
    LockUpdate(bLocked);

    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain->GetSafeHwnd() && !IsLockUpdate() && m_pCanvasWnd && m_pCanvasWnd->IsKindOf(RUNTIME_CLASS(CView)))
        ::SendMessageA(pMain->GetSafeHwnd(), FOPGetViewValidMessage(), WPARAM(m_pCanvasWnd), 0);
    MappingChanged = 1;
}

void CFOPCanvasCore::CreateModelCtrlWnds()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFODrawShapeSet* pShapes = pModel->GetShapes();
    for (long i = 0; i < pShapes->GetCount(); i++) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(pShapes->GetAt(i));
        if (!pShape)
            continue;
        if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pShape))
            CreateCtrlWnd(pCtrl);
        else if (dynamic_cast<CFOCompositeShape*>(pShape))
            CreateCompositeCtrlWnd(pShape);
        if (CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pShape))
            LinkMovePath(*pModel, pPath);
    }
}

void CFOPCanvasCore::GrowPageToContent(BOOL bNotify)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !AutoGrowPage)
        return;
    const int bModified = pModel->IsModified();
    const FOPRect p = pModel->GetPagePosition();
    const FOPRect a = pModel->GetAllObjBoundRect();
    const long m = m_nAutoFitMargin;
    const long ex = a.right + m, ey = a.bottom + m;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    SIZE v = {rcClient.Width() + m, rcClient.Height() + m};
    FODPtoLP(&v);
    const long wx = ex > v.cx ? ex : v.cx, wy = ey > v.cy ? ey : v.cy;
    CRect rcNew;
    BOOL bApply = TRUE;
    if (p.right - p.left >= wx && p.bottom - p.top >= v.cy) {
        // Room enough: the page follows the content, shrinking too.
        rcNew = CRect(0, 0, wx, wy);
        bApply = rcNew.right != p.right || rcNew.bottom != p.bottom;
    } else {
        rcNew = CRect(0, 0, wx > p.right ? wx : p.right, wy > p.bottom ? wy : p.bottom);
    }
    if (bApply && pModel->FormSizeChange(rcNew)) {
        UpdateScrollBarSize();
        if (bNotify) {
            FOPInvalidate(0, 0, TRUE);
            FOPMessageSend(FOPGetViewValidMessage(), WPARAM(this), 100);
            FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 100);
        }
    }
    // Growing by itself never marks a document changed.
    if (!bModified)
        pModel->SetModifiedFlag(FALSE);
}

void CFOPCanvasCore::OnFOPSize(UINT nType, int cx, int cy)
{
    if (m_nCurrentZoomMode == 2)
        ZoomToFitPage();
    GrowPageToContent(TRUE);
}

void CFOPCanvasCore::DoZoomScaleChanging()
{
    GrowPageToContent(FALSE);
}
