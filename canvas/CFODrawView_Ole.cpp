// OLE items of the drawing view: inserting embedded objects and ActiveX
// controls as shapes, running their verbs, the context-menu entries,
// closing an in-place object in design mode and keeping the in-place
// window's rectangles in step with the view. Only an OLE document hosts
// items; with any other document the canvas handles everything.
#include "canvas/CFODrawView.h"

#include "framework/CException.h"
#include "framework/COleClientItem.h"
#include "framework/COleDialogs.h"
#include "framework/COleDocument.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "resources/ViewOleRes.h"
#include "shapes/controls/CFOPNewOleClientItem.h"
#include "shapes/controls/CFOPNewOleShape.h"
#include "shapes/controls/CFOPOleClientItem.h"
#include "shapes/controls/CFOPOleShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "ui/dialogs/CFOPInsertControlDlg.h"

namespace {

// The OLE verb and event entries of the context menu.
const UINT kIdOleVerbs = 54573;
const UINT kIdOleEvents = 54574;

BOOL CtrlDown()
{
    return ::GetKeyState(VK_CONTROL) < 0;
}

// A new shape at rc, referenced once for the caller.
template <class TShape>
TShape* NewOleShape(const CRect& rc)
{
    TShape* pShape = new TShape;
    pShape->AddRef();
    pShape->Create(FOPRect(rc), CString());
    return pShape;
}

// Attaches a new client item to pShape and lets fnCreate create, insert and
// show it; on any failure the item goes and the user is told. Releases the
// caller's reference to pShape either way.
template <class TItem, class TShape, class FnCreate>
BOOL InsertOleItem(CFODrawView* pView, COleDocument* pDoc, TShape* pShape, FnCreate fnCreate)
{
    TItem* pItem = nullptr;
    BOOL bDone = FALSE;
    try {
        pItem = new TItem(pDoc, pShape);
        pShape->SetClientItem(pItem);
        pItem->m_pDrawView = pView;
        fnCreate(pItem);
        pShape->Invalidate();
        bDone = TRUE;
    } catch (CException* e) {
        e->Delete();
    }
    if (!bDone) {
        delete pItem;
        pShape->SetClientItem(nullptr);
        AfxMessageBox(IDS_FO_OLE_LOAD_FAILED, MB_ICONEXCLAMATION);
    }
    pShape->Release();
    return bDone;
}

} // namespace

COleDocument* CFODrawView::GetOleDocument() const
{
    return dynamic_cast<COleDocument*>(m_pDocument);
}

COleClientItem* CFODrawView::GetInPlaceOleItem()
{
    COleDocument* pDoc = GetOleDocument();
    return pDoc ? pDoc->GetInPlaceActiveItem(this) : nullptr;
}

void CFODrawView::HideSelectedActiveXItem()
{
    if (m_listSelectShapes.GetCount() != 1)
        return;
    CFOPNewOleShape* pShape = dynamic_cast<CFOPNewOleShape*>(m_listSelectShapes.GetHead());
    CFOPNewOleClientItem* pItem = pShape ? pShape->getOleClientItem() : nullptr;
    if (!pItem)
        return;
    pItem->m_pDrawView = this;
    pItem->DoVerb(OLEIVERB_HIDE, this, nullptr);
}

void CFODrawView::ActivateActiveXItems()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || pModel->GetDefaultProperty()->IsDesignMode())
        return;
    CFODrawShapeSet* pShapes = pModel->GetShapes();
    for (long i = 0; pShapes && i < pShapes->GetCount(); i++) {
        CFOPNewOleShape* pShape = dynamic_cast<CFOPNewOleShape*>(static_cast<CObject*>(pShapes->GetAt(i)));
        if (CFOPNewOleClientItem* pItem = pShape ? pShape->getOleClientItem() : nullptr)
            pItem->DoVerb(OLEIVERB_INPLACEACTIVATE, this, nullptr);
    }
}

BOOL CFODrawView::FocusInPlaceItemWindow()
{
    COleClientItem* pItem = GetInPlaceOleItem();
    if (!pItem || pItem->GetItemState() != COleClientItem::activeUIState)
        return FALSE;
    LPOLEINPLACEACTIVEOBJECT pActive = pItem->GetInPlaceActiveObject();
    HWND hWnd = nullptr;
    if (!pActive || FAILED(pActive->GetWindow(&hWnd)) || !hWnd || !::IsWindow(hWnd))
        return FALSE;
    ::SetFocus(hWnd);
    return TRUE;
}

BOOL CFODrawView::CloseInPlaceItemInDesign()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || !pModel->GetDefaultProperty()->IsDesignMode())
        return FALSE;
    COleClientItem* pItem = GetInPlaceOleItem();
    if (!pItem)
        return FALSE;
    pItem->Close(OLECLOSE_NOSAVE);
    return TRUE;
}

void CFODrawView::ActivateControlItem(CFOPBaseObjectItem* pItem, MSG* pMsg)
{
    if (pItem->IsInsideOut() && !pItem->IsUIActive())
        pItem->DoVerb(OLEIVERB_UIACTIVATE, this, pMsg);
    if (!pItem->IsInPlaceActive())
        pItem->Activate(OLEIVERB_SHOW, this, pMsg);
    pItem->DoVerb(pItem->IsInvisibleAtRuntime() ? OLEIVERB_HIDE : OLEIVERB_SHOW, this, pMsg);
}

BOOL CFODrawView::DoOleVerbOnSelection(BOOL bDblClk)
{
    if (!GetOleDocument() || m_listSelectShapes.GetCount() != 1)
        return FALSE;
    CFODrawShape* pShape = GetCurrentSelectShape();
    CFOPOleShape* pOle = dynamic_cast<CFOPOleShape*>(pShape);
    CFOPNewOleShape* pControl = dynamic_cast<CFOPNewOleShape*>(pShape);
    if (!pOle && !pControl)
        return FALSE;
    if (pOle && pOle->GetClientItem()) {
        CFOPOleClientItem* pItem = pOle->GetClientItem();
        pItem->m_pDrawView = this;
        ::ReleaseCapture();
        CWaitCursor wait;
        const LONG nVerb = CtrlDown() ? (bDblClk ? OLEIVERB_OPEN : OLEIVERB_SHOW) : OLEIVERB_PRIMARY;
        pItem->DoVerb(nVerb, this, nullptr);
    } else if (pControl && pControl->getOleClientItem()) {
        CFOPNewOleClientItem* pItem = pControl->getOleClientItem();
        pItem->m_pDrawView = this;
        ::ReleaseCapture();
        CWaitCursor wait;
        MSG msg = {};
        if (const MSG* pCur = GetCurrentMessage())
            msg = *pCur;
        ActivateControlItem(pItem, &msg);
    }
    return TRUE;
}

void CFODrawView::ShowOle(CFOPBaseObjectItem* pItem)
{
    if (!pItem || pItem->IsInPlaceActive())
        return;
    pItem->m_pView = this;
    MSG msg = {};
    if (const MSG* pCur = GetCurrentMessage())
        msg = *pCur;
    CWaitCursor wait;
    ActivateControlItem(pItem, &msg);
}

void CFODrawView::AddOleToMenu(HMENU hMenu)
{
    if (m_listSelectShapes.GetCount() != 1 || !hMenu)
        return;
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (CFOPOleShape* pOle = dynamic_cast<CFOPOleShape*>(pShape)) {
        if (pOle->GetClientItem())
            pOle->GetClientItem()->m_pDrawView = this;
        if (::AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr))
            ::AppendMenuA(hMenu, MF_STRING, kIdOleVerbs, "OLE VERBS");
    } else if (CFOPNewOleShape* pControl = dynamic_cast<CFOPNewOleShape*>(pShape)) {
        if (pControl->getOleClientItem())
            pControl->getOleClientItem()->m_pDrawView = this;
        if (::AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr) &&
            ::AppendMenuA(hMenu, MF_STRING, kIdOleVerbs, "OLE VERBS"))
            ::AppendMenuA(hMenu, MF_STRING, kIdOleEvents, "OLE EVENTS");
    }
}

void CFODrawView::OnVerb(UINT)
{
    DoOleVerbOnSelection(FALSE);
}

void CFODrawView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (DoOleVerbOnSelection(TRUE))
        return;
    if (!OnFOPLButtonDblClk(nFlags, point))
        Default();
}

void CFODrawView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // In design mode a press on the drawing only ends the in-place object.
    if (CloseInPlaceItemInDesign())
        return;
    if (!OnFOPLButtonDown(nFlags, point))
        Default();
}

void CFODrawView::OnFOPCancelEditCntr()
{
    CloseInPlaceItemInDesign();
}

void CFODrawView::UpdateActiveItem()
{
    COleClientItem* pItem = GetInPlaceOleItem();
    if (pItem && pItem->GetItemState() == COleClientItem::activeUIState)
        pItem->SetItemRects();
}

void CFODrawView::OnSize(UINT nType, int cx, int cy)
{
    OnFOPSize(nType, cx, cy);
    if (COleClientItem* pItem = GetInPlaceOleItem())
        pItem->SetItemRects();
}

void CFODrawView::DeactivateOleOnDestroy()
{
    COleClientItem* pItem = GetInPlaceOleItem();
    if (pItem && pItem->GetActiveView() == this)
        pItem->Deactivate();
}

BOOL CFODrawView::IsSelected(const CObject* pDocItem) const
{
    const CObject* pObject = pDocItem;
    if (const CFOPOleClientItem* pItem = dynamic_cast<const CFOPOleClientItem*>(pDocItem))
        pObject = pItem->m_pShape;
    const CFODrawShape* pShape = dynamic_cast<const CFODrawShape*>(pObject);
    if (!pShape)
        return FALSE;
    return m_listSelectShapes.Find(const_cast<CFODrawShape*>(pShape)) ? 2 : 0;
}

void CFODrawView::OnFOPInsertObject()
{
    if (!GetOleDocument())
        return;
    COleInsertDialog dlg(IOF_SELECTCREATENEW, this);
    if (dlg.DoModal() != IDOK)
        return;
    DoInsertOleObject(dlg);
}

void CFODrawView::OnFOPInsertObject2()
{
    if (!GetOleDocument())
        return;
    CFOPInsertControlDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    DoInsertOleControl(dlg.m_clsid);
}

BOOL CFODrawView::DoInsertOleObject(COleInsertDialog& dlg)
{
    COleDocument* pDoc = GetOleDocument();
    if (!pDoc)
        return FALSE;
    CWaitCursor wait;
    CFOPOleShape* pShape = NewOleShape<CFOPOleShape>(GetInitialPosition());
    return InsertOleItem<CFOPOleClientItem>(this, pDoc, pShape, [&](CFOPOleClientItem* pItem) {
        if (!dlg.CreateItem(pItem))
            AfxThrowMemoryException();
        pShape->SetParentWnd(this);
        if (!DoInsertAction(pShape))
            AfxThrowMemoryException();
        pItem->UpdateLink();
        pItem->UpdateExtent();
        if (dlg.m_io.dwFlags & IOF_SELECTCREATENEW)
            pItem->DoVerb(OLEIVERB_SHOW, this, nullptr);
    });
}

BOOL CFODrawView::DoInsertOleControl(REFCLSID clsid)
{
    COleDocument* pDoc = GetOleDocument();
    if (!pDoc)
        return FALSE;
    CWaitCursor wait;
    CFOPNewOleShape* pShape = NewOleShape<CFOPNewOleShape>(GetInitialPosition());
    pShape->SetParentWnd(this);
    return InsertOleItem<CFOPNewOleClientItem>(this, pDoc, pShape, [&](CFOPNewOleClientItem* pItem) {
        if (!pItem->CreateOrLoad(clsid, IID_NULL, nullptr))
            AfxThrowOleException(E_FAIL);
        if (!DoInsertAction(pShape))
            AfxThrowMemoryException();
        pItem->UpdateLink();
        pItem->UpdateExtent();
        pItem->DoVerb(pItem->IsInvisibleAtRuntime() ? OLEIVERB_HIDE : OLEIVERB_SHOW, this, nullptr);
    });
}
