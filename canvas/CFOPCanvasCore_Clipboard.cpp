// Copy and Cut: the shape set record in the library's named format with an
// enhanced metafile of the selection beside it, a bitmap picture on
// request, and the in-place editors that take the commands first.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "framework/CArchive.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CSharedFile.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "resources/CanvasRes.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// Opens the clipboard for the canvas window and empties it.
BOOL CbOpen(CFOPCanvasCore& c)
{
    HWND hWnd = c.CanvasWnd() ? c.CanvasWnd()->GetSafeHwnd() : nullptr;
    if (!::OpenClipboard(hWnd))
        return FALSE;
    ::EmptyClipboard();
    return TRUE;
}

// An open in-place editor window takes the clipboard command.
BOOL CbSendToEditor(HWND hWnd, UINT nMsg)
{
    if (!hWnd || !::IsWindow(hWnd))
        return FALSE;
    ::SendMessage(hWnd, nMsg, 0, 0);
    return TRUE;
}

void CbDrawShapes(CDC* pDC, const CFOCanvasShapeList& list)
{
    // Window controls draw through their own windows, not into pictures.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (p && p->IsVisible() && !dynamic_cast<CFOWndControlShape*>(p))
            p->OnDraw(pDC);
    }
}

int CbOrderOf(FOIUnknown* p)
{
    CFODrawShape* s = dynamic_cast<CFODrawShape*>(p);
    return s ? s->m_nOrderIndex : 0;
}

} // namespace

WORD CFOPCanvasCore::GetVxClipboardFormat() const
{
    return VxDraw()->GetVxClipboardFormatNew();
}

WORD CFOPCanvasCore::GetVxClipboardTable() const
{
    return VxDraw()->GetVxClipboardTableCell();
}

WORD CFOPCanvasCore::GetVxClipboardSdrTable() const
{
    return VxDraw()->GetVxClipboardSdrTableCell();
}

void CFOPCanvasCore::FOX_ZOrderSort2(CFODrawShapeSet* pSet)
{
    if (pSet)
        FOX_ZOrderSort2(pSet, 0, int(pSet->GetCount()) - 1);
}

void CFOPCanvasCore::FOX_ZOrderSort2(CFODrawShapeSet* pSet, int nFirst, int nLast)
{
    if (!pSet || pSet->GetCount() > 20000)
        return;
    while (nFirst < nLast) {
        const int nPivot = CbOrderOf(pSet->GetAt(nFirst));
        int m = nFirst;
        for (int i = nFirst + 1; i <= nLast; i++)
            if (CbOrderOf(pSet->GetAt(i)) < nPivot)
                pSet->Swap(++m, i);
        pSet->Swap(nFirst, m);
        FOX_ZOrderSort2(pSet, nFirst, m - 1);
        nFirst = m + 1;
    }
}

HGLOBAL CFOPCanvasCore::SaveShapeSetRecord(CFODrawShapeSet& set)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    {
        CArchive ar(&file, CArchive::store, 4096);
        if (CDocument* pDoc = GetDocumentPt())
            ar.m_pDocument = pDoc;
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << int(set.GetCount());
        for (long i = 0; i < set.GetCount(); i++)
            ar << static_cast<CObject*>(dynamic_cast<CFODrawShape*>(set.GetAt(i)));
        ar.Close();
    }
    return file.Detach();
}

HENHMETAFILE CFOPCanvasCore::MakeSelectionPicture()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return nullptr;
    HWND hWnd = CanvasWnd() ? CanvasWnd()->GetSafeHwnd() : nullptr;
    HDC hClient = ::GetDC(hWnd);
    HENHMETAFILE hEmf = nullptr;
    if (HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)) {
        CDC dc;
        dc.Attach(hMeta);
        dc.SetAttribDC(hClient);
        CRect rc = pModel->GetTotalSnapRect(m_listSelectShapes);
        rc.right += 3;
        rc.bottom += 3;
        HGDIOBJ hOldPen = ::SelectObject(hMeta, ::GetStockObject(NULL_PEN));
        VxDraw()->GDIRect(&dc, &rc);
        ::SelectObject(hMeta, hOldPen);
        // Selected shapes would draw with the tracking pen.
        const int nShowSelection = gfxShapeData.m_nShowSelection;
        gfxShapeData.m_nShowSelection = 0;
        CbDrawShapes(&dc, m_listSelectShapes);
        gfxShapeData.m_nShowSelection = nShowSelection;
        dc.SetAttribDC(nullptr);
        dc.Detach();
        hEmf = ::CloseEnhMetaFile(hMeta);
    }
    ::ReleaseDC(hWnd, hClient);
    return hEmf;
}

void CFOPCanvasCore::DoSerializeData(CFODrawShapeSet* pSet)
{
    CFODataModel* pModel = m_pCurrentModel;
    const BOOL bShare = gfxCompData.m_bShareMode;
    gfxCompData.m_bShareMode = FALSE;
    CFODrawShapeSet set;
    if (pSet)
        set.AddTail(pSet);
    if (set.IsEmpty() || !pModel) {
        gfxCompData.m_bShareMode = bShare;
        return;
    }
    // Shared properties and links go by reference to indices built now.
    pModel->ResetLinkNames(set, TRUE);

    const BOOL bOpen = CbOpen(*this);
    HGLOBAL hData = SaveShapeSetRecord(set);
    if (hData && (!bOpen || !::SetClipboardData(GetVxClipboardFormat(), hData)))
        ::GlobalFree(hData);
    HENHMETAFILE hEmf = MakeSelectionPicture();
    if (hEmf && (!bOpen || !::SetClipboardData(CF_ENHMETAFILE, hEmf)))
        ::DeleteEnhMetaFile(hEmf);
    if (bOpen)
        ::CloseClipboard();
    gfxCompData.m_bShareMode = bShare;
}

void CFOPCanvasCore::DoClipBoardBitmap(CFOCanvasShapeList& list, int cx, int cy)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !CbOpen(*this))
        return;
    HWND hWnd = CanvasWnd() ? CanvasWnd()->GetSafeHwnd() : nullptr;
    HDC hClient = ::GetDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hClient);
    CDC dc;
    dc.Attach(hMem);
    PrepareDrawDC(&dc, TRUE);
    CPoint p(0, 0);
    ClientToDoc(p);
    CRect r = pModel->GetTotalSnapRect(list);
    r.InflateRect(cx, cy);
    ::SetWindowOrgEx(hMem, r.left - p.x, r.top - p.y, nullptr);
    const int w = int(CFODrawHelper::RoundValue(r.Width() * m_dZoomXScale + 0.5));
    const int h = int(CFODrawHelper::RoundValue(r.Height() * m_dZoomYScale + 0.5));
    CDC dcClient;
    dcClient.Attach(hClient);
    HBITMAP hBmp = CFODrawHelper::CreateVirDevBitmap(&dcClient, w, h, FALSE);
    dcClient.Detach();
    HGDIOBJ hOld = hBmp ? ::SelectObject(hMem, hBmp) : nullptr;
    if (hBmp) {
        CBrush brWhite(RGB(255, 255, 255));
        VxDraw()->GDIFillRect(&dc, &r, &brWhite);
        CbDrawShapes(&dc, list);
        ::SelectObject(hMem, hOld);
        // The clipboard owns the bitmap once it took it.
        if (!::SetClipboardData(CF_BITMAP, hBmp))
            ::DeleteObject(hBmp);
    }
    dc.Detach();
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hClient);
    ::CloseClipboard();
}

void CFOPCanvasCore::CopySelectionToClipboard()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->DoWaitCursor(1);
    CFODrawShapeSet set;
    GetCopyingShapes(&set);
    FOX_ZOrderSort2(&set);
    DoSerializeData(&set);
    PasteAnchor = CPoint(-1, -1);
    PasteOffset = GenPasteOffsetPoint();
    if (pApp)
        pApp->DoWaitCursor(-1);
}

BOOL CFOPCanvasCore::RemoveLonePort()
{
    if (m_listSelectShapes.GetCount() != 1 || !m_pCurrentModel)
        return FALSE;
    CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(m_listSelectShapes.GetHead());
    CFODrawPortsShape* pOwner = pPort ? dynamic_cast<CFODrawPortsShape*>(pPort->GetParentComp()) : nullptr;
    if (!pOwner)
        return FALSE;
    CFOShapeList ports;
    pOwner->GetAllPorts(ports);
    if (!ports.Find(pPort))
        return FALSE;
    if (pPort->GetLinkCount() > 0) {
        AfxMessageBox(IDS_FO_PORT_LINKED, MB_OK | MB_ICONINFORMATION);
    } else {
        CFORemovePortAction* pAction = new CFORemovePortAction(m_pCurrentModel, pPort);
        pAction->SetCompShape(pOwner);
        if (!m_pCurrentModel->Do(pAction, TRUE))
            delete pAction;
    }
    ClearSelection();
    return TRUE;
}

CFOControlBase* CFOPCanvasCore::GetFocusControl(BOOL* pbEditBox) const
{
    if (pbEditBox)
        *pbEditBox = FALSE;
    if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(m_pFocusShape)) {
        CFOControlBase* pControl = pBox->GetCurControl();
        if (pControl && pbEditBox)
            *pbEditBox = TRUE;
        return pControl;
    }
    if (CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(m_pFocusShape))
        return pForm->GetCurControl();
    return nullptr;
}

BOOL CFOPCanvasCore::FocusControlCommand(UINT nMsg)
{
    BOOL bEditBox = FALSE;
    CFOControlBase* pControl = GetFocusControl(&bEditBox);
    if (!pControl)
        return FALSE;
    if (bEditBox) {
        CWnd* pWnd = pControl->GetWndPtr();
        CbSendToEditor(pWnd ? pWnd->GetSafeHwnd() : nullptr, nMsg);
        // The shape's text follows what the cut left in its window.
        if (nMsg == WM_CUT && m_pFocusShape)
            m_pFocusShape->UpdateControl();
        return TRUE;
    }
    if (nMsg == WM_COPY)
        pControl->Copy();
    else if (nMsg == WM_CUT)
        pControl->Cut();
    else if (nMsg == WM_CLEAR)
        pControl->Clear();
    return TRUE;
}

BOOL CFOPCanvasCore::TextEditorCommand(UINT nMsg)
{
    return CbSendToEditor(m_hEditWnd, nMsg);
}

BOOL CFOPCanvasCore::EditorCanCopy(BOOL bCut) const
{
    if (CFOControlBase* pControl = GetFocusControl())
        return bCut ? pControl->IsCanCut() : pControl->IsCanCopy();
    if (!m_hEditWnd || !::IsWindow(m_hEditWnd))
        return FALSE;
    CFONewDrawEdit* pEdit = m_pEditShape ? m_pEditShape->GetCurrentControl() : nullptr;
    if (!pEdit || pEdit->GetSafeHwnd() != m_hEditWnd)
        return TRUE;
    return bCut ? pEdit->IsCanCut() : pEdit->IsCanCopy();
}

void CFOPCanvasCore::OnFOPEditCopy()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    // Run mode serves only the open editors: a focus shape answers alone
    // (nothing when its control is closed), else the text editor.
    if (!pModel->IsDesignMode()) {
        if (m_pFocusShape)
            FocusControlCommand(WM_COPY);
        else
            TextEditorCommand(WM_COPY);
        return;
    }
    if (TextEditorCommand(WM_COPY) || FocusControlCommand(WM_COPY))
        return;
    // A lone table with selected cells gives its cells only.
    if (CopySelectedTableCells())
        return;
    CopySelectionToClipboard();
}

void CFOPCanvasCore::OnFOPEditCut()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (!pModel->IsDesignMode()) {
        if (!FocusControlCommand(WM_CUT))
            TextEditorCommand(WM_CUT);
        return;
    }
    if (TextEditorCommand(WM_CUT) || FocusControlCommand(WM_CUT))
        return;
    // A lone port is removed, never copied.
    if (RemoveLonePort())
        return;
    if (ClearSelectedTableCells(TRUE))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->DoWaitCursor(1);
    CopySelectionToClipboard();
    // One undoable removal, the same as Delete.
    DeleteSelectShapes();
    PasteAnchor = CPoint(-1, -1);
    PasteOffset = GenPasteOffsetPoint();
    FOSetSystemCursor(IDC_ARROW);
    if (pApp)
        pApp->DoWaitCursor(-1);
}

void CFOPCanvasCore::OnFOPUpdateEditCopy(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsDesignMode()) {
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty() && !m_listSelectShapes.IsAllCannotCopied());
        return;
    }
    pCmdUI->Enable(EditorCanCopy(FALSE));
}

void CFOPCanvasCore::OnFOPUpdateEditCut(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsDesignMode()) {
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty() && !m_listSelectShapes.IsAllCannotCopied() &&
                       !m_listSelectShapes.IsAllCannotDeleted());
        return;
    }
    pCmdUI->Enable(EditorCanCopy(TRUE));
}
