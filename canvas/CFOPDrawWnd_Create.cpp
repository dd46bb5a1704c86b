// Creating the drawing window: as a child, in place of a dialog control,
// or as a top-most pop-up; its keys and its documents.
#include "canvas/CFOPDrawWnd.h"

#include "canvas/FOPHostWindowSupport.h"
#include "canvas/FOPOwnScrollBars.h"
#include "framework/CWinApp.h"
#include "resources/CanvasRes.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/FOLineKinds.h"

BOOL CFOPDrawWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return Create(dwStyle, 0, rect, pParentWnd, nID, pContext);
}

BOOL CFOPDrawWnd::Create(DWORD dwStyle, DWORD dwExStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                         CCreateContext* pContext)
{
    if (!CreateEx(dwExStyle, nullptr, nullptr, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext))
        return FALSE;
    UpdateWindow();
    return TRUE;
}

BOOL CFOPDrawWnd::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                         CCreateContext* pContext)
{
    return Create(dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CFOPDrawWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                           int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (!CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                        nIDorHMenu, lpParam))
        return FALSE;
    CRect rc;
    GetTrueClientRectangle(rc);
    SetContainerSize(rc.Width(), rc.Height());
    CreateHostRulers();
    OnInitialUpdate();
    UpdateRulerMap();
    SetZoomScale(100, 0, TRUE);
    return TRUE;
}

BOOL CFOPDrawWnd::DoRegisterClass(const CString& strClassName)
{
    return FOPRegisterTopMostClass(strClassName);
}

BOOL CFOPDrawWnd::CreateTopMost(const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle)
{
    return FOPCreateTopMostWnd(this, rect, pParent, lpszTitle);
}

BOOL CFOPDrawWnd::AttachWndCtrl(UINT nID, CWnd* pParent)
{
    DWORD dwStyle = 0, dwExStyle = 0;
    CRect rc;
    if (!FOPTakeDlgCtrlPlace(nID, pParent, dwStyle, dwExStyle, rc))
        return FALSE;
    return Create(dwStyle, dwExStyle, rc, pParent, nID);
}

void CFOPDrawWnd::MoveToCenter()
{
    FOPOwnScrollBars<CFOPDrawWnd>::MoveToCenter(*this);
}

BOOL CFOPDrawWnd::SaveDocument(LPCTSTR lpszPathName)
{
    return m_pCurrentModel ? m_pCurrentModel->SaveDocument(lpszPathName) : FALSE;
}

BOOL CFOPDrawWnd::OpenDocument(LPCTSTR lpszPathName)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    const BOOL bLock = LockUpdate(TRUE);
    pModel->ResetContent();
    const BOOL bOk = pModel->OpenDocument(lpszPathName);
    if (bOk) {
        SetCurMapMode(MM_ANISOTROPIC);
        const FOPRect b = pModel->GetPagePosition();
        const int w = int(b.right - b.left), h = int(b.bottom - b.top);
        SetContainerOrigin(int(b.left), int(b.top));
        SetViewExtents(w, h);
        SetLogExtents(w, h);
        SetVirtualSize(w, h);
        SetVirtualOrigin(int(b.left), int(b.top));
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        UpdatePrinterMeasure();
        ResetToSelectMode();
        CreateMemory();

        CFODrawShapeSet* pShapes = pModel->GetShapes();
        for (long i = 0; i < pShapes->GetCount(); i++) {
            CFODrawShape* pShape = static_cast<CFODrawShape*>(pShapes->GetAt(i));
            if (!pShape)
                continue;
            if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pShape))
                CreateCtrlWnd(pCtrl);
            else if (pShape->IsKindOf(RUNTIME_CLASS(CFOCompositeShape)))
                CreateCompositeCtrlWnd(pShape);
            // A shape that names a move path is moved along it.
            CString strKey;
            pShape->GetPropStringValue(strKey, 1933);
            if (strKey.IsEmpty())
                continue;
            CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pModel->FindShapeWithKey1(strKey));
            if (pPath && pPath != pShape) {
                pShape->SetLinkMovePathShape(pPath);
                pPath->SetMoveShape(pShape);
            }
        }
        UpdateRulerMap();
        pModel->SetPrinterPageMargin(CRect(200, 200, 200, 200));
        pModel->UpdatePrinter();
    }
    LockUpdate(bLock);
    return bOk;
}

BOOL CFOPDrawWnd::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateHostMessage(pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

UINT CFOPDrawWnd::DoGetDlgCode(UINT nCode)
{
    return nCode | 0x87;
}

UINT CFOPDrawWnd::OnGetDlgCode()
{
    return DoGetDlgCode(CWnd::OnGetDlgCode());
}
