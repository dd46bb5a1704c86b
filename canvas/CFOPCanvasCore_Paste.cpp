// Paste: the open in-place editor first, then shapes from the clipboard in
// the canvas's own shape set record, else text, a metafile or a bitmap,
// placed at the paste anchor or one paste step on. Everything on the
// clipboard comes from another program: a record that does not read whole
// raises before the model is touched, pictures are checked before they are
// kept, and pasted shapes take ids that no shape of the model has.
#include "canvas/CFOPCanvasCore.h"

#include <memory>

#include "framework/CArchive.h"
#include "framework/CCmdUI.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "framework/COleDataObject.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "geometry/CFOMatrix.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "render/FOPMetafile.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOArchiveCount.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/windows/CFOToolBoxItem.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

CRect CFOPCanvasCore::DefaultPasteRect(0, 0, 150, 23);

namespace {

// The composites' share mode is off while shapes are read from the
// clipboard and comes back on every way out.
struct PasteShareModeOff
{
    BOOL bSaved = gfxCompData.m_bShareMode;
    PasteShareModeOff() { gfxCompData.m_bShareMode = FALSE; }
    ~PasteShareModeOff() { gfxCompData.m_bShareMode = bSaved; }
    PasteShareModeOff(const PasteShareModeOff&) = delete;
    PasteShareModeOff& operator=(const PasteShareModeOff&) = delete;
};

BOOL PasteIsOpenWindow(HWND hWnd)
{
    return hWnd && ::IsWindow(hWnd);
}

// An editor window takes WM_PASTE; an empty one gets a space first.
BOOL PasteIntoWindow(HWND hWnd)
{
    if (!PasteIsOpenWindow(hWnd))
        return FALSE;
    if (::GetWindowTextLengthA(hWnd) == 0)
        ::SetWindowTextA(hWnd, " ");
    ::SendMessageA(hWnd, WM_PASTE, 0, 0);
    return TRUE;
}

CString PasteWindowText(HWND hWnd)
{
    CString str;
    const int n = ::GetWindowTextLengthA(hWnd);
    if (n > 0) {
        ::GetWindowTextA(hWnd, str.GetBuffer(n + 1), n + 1);
        str.ReleaseBuffer();
    }
    return str;
}

void PasteFitTextBox(CFOPCanvasCore& c, CFODrawShape* pShape)
{
    try {
        CFOWndDC dc(&c, FALSE);
        pShape->AdjustTextBoxSize(&dc);
    } catch (CException* e) {
        // No device context: the box keeps its size.
        e->Delete();
    }
}

BOOL PasteHasText(COleDataObject& data)
{
    return data.IsDataAvailable(CF_TEXT) || data.IsDataAvailable(CF_OEMTEXT);
}

// The text of a global block: up to its first zero, never past its end.
CString PasteTextOfBlock(HGLOBAL hGlobal, BOOL bOem)
{
    CString str;
    const SIZE_T nSize = hGlobal ? ::GlobalSize(hGlobal) : 0;
    const char* p = nSize ? static_cast<const char*>(::GlobalLock(hGlobal)) : nullptr;
    if (!p)
        return str;
    SIZE_T n = 0;
    while (n < nSize && p[n])
        ++n;
    if (n > 0 && n < SIZE_T(INT_MAX)) {
        char* pOut = str.GetBuffer(int(n) + 1);
        memcpy(pOut, p, n);
        pOut[n] = 0;
        if (bOem)
            ::OemToCharBuffA(pOut, pOut, DWORD(n));
        str.ReleaseBuffer(int(n));
    }
    ::GlobalUnlock(hGlobal);
    return str;
}

CRect PasteSnapRect(CFODrawShape* pShape)
{
    FOPRect r = pShape->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

// Shared steps of a picture shape made from the clipboard: caption, name
// and the model's preparation.
void PasteNamePicture(CFODataModel* pModel, CFODrawShape* pShape)
{
    pShape->SetObjectCaption(pModel->GetUniqueCaption(pShape->GetType()));
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    pModel->DoInitCreateShape(pShape);
}

// Each maker below answers a new shape holding one reference for the
// caller, or null.
// A text shape of the clipboard text; null for an empty text.
CFODrawShape* PasteTextShape(CFOPCanvasCore& c, CFODataModel* pModel, CString strText)
{
    if (strText.IsEmpty())
        return nullptr;
    strText.Replace('\t', ' ');
    CStringArray lines;
    const int nLines = CFODrawHelper::CreateTextArray(strText, lines);
    const BOOL bSingle = nLines <= 1 && strText.GetLength() < 150;
    CFOStaticShape* pShape = new CFOStaticShape;
    pShape->AddRef();
    pShape->Create(FOPRect(0, 0, bSingle ? 180 : 250, 23), CString());
    pShape->SetMultiLine(!bSingle);
    pShape->SetObjectCaption(strText);
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    PasteFitTextBox(c, pShape);
    pShape->UpdateComp();
    pModel->DoInitCreateShape(pShape);
    return pShape;
}

// A metafile shape of a sound clipboard metafile, else null.
CFODrawShape* PasteMetafileShape(COleDataObject& data, CFODataModel* pModel)
{
    STGMEDIUM m = {};
    FORMATETC f = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
    if (!data.GetData(CF_ENHMETAFILE, &m, &f))
        return nullptr;
    CFOEMFShape* pShape = nullptr;
    if (m.tymed == TYMED_ENHMF && m.hEnhMetaFile) {
        pShape = new CFOEMFShape;
        pShape->AddRef();
        pShape->Create(FOPRect(CFOPCanvasCore::DefaultPasteRect), CString());
        if (pShape->FromHandle(m.hEnhMetaFile)) {
            PasteNamePicture(pModel, pShape);
        } else {
            pShape->Release();
            pShape = nullptr;
        }
    }
    ::ReleaseStgMedium(&m);
    return pShape;
}

// An image shape of the clipboard bitmap, fitted into the page width and
// kept on its centre; null when the bitmap cannot be taken.
CFODrawShape* PasteBitmapShape(COleDataObject& data, CFODataModel* pModel)
{
    STGMEDIUM m = {};
    FORMATETC f = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    if (!data.GetData(CF_BITMAP, &m, &f))
        return nullptr;
    CFOImageShape* pShape = nullptr;
    if (m.tymed == TYMED_GDI && m.hBitmap) {
        CBitmap bmp;
        bmp.Attach(m.hBitmap);
        pShape = new CFOImageShape;
        pShape->AddRef();
        const BOOL bTaken = pShape->Create(&bmp, CFOPCanvasCore::DefaultPasteRect, CString());
        bmp.Detach();
        if (bTaken) {
            PasteNamePicture(pModel, pShape);
        } else {
            pShape->Release();
            pShape = nullptr;
        }
    }
    ::ReleaseStgMedium(&m);
    if (!pShape)
        return nullptr;
    // The page width limits both sides.
    const CRect rc = PasteSnapRect(pShape);
    FOPRect page = pModel->GetPagePosition();
    page.Justify();
    const long pw = page.right - page.left;
    long w = rc.Width(), h = rc.Height();
    if (pw > 0 && w > pw) {
        h = long(double(h) * pw / w);
        w = pw;
    }
    if (pw > 0 && h > pw) {
        w = long(double(w) * pw / h);
        h = pw;
    }
    const CPoint c((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    pShape->PositionShape(CRect(c.x - w / 2, c.y - h / 2, c.x - w / 2 + w, c.y - h / 2 + h));
    return pShape;
}

} // namespace

CSize CFOPCanvasCore::GenPasteOffsetPoint()
{
    double x = gfxData.m_nPasteOffsetX, y = gfxData.m_nPasteOffsetY;
    if (m_pCurrentModel) {
        m_pCurrentModel->ConvertToMapLogWithoutUIScale(FUNIT_POINT, x, FALSE);
        m_pCurrentModel->ConvertToMapLogWithoutUIScale(FUNIT_POINT, y, TRUE);
    }
    return CSize(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
}

CString CFOPCanvasCore::GetOleDataString(COleDataObject& data)
{
    const CLIPFORMAT cf = data.IsDataAvailable(CF_TEXT) ? CF_TEXT : CF_OEMTEXT;
    HGLOBAL h = data.GetGlobalData(cf);
    const CString str = PasteTextOfBlock(h, cf == CF_OEMTEXT);
    if (h)
        ::GlobalFree(h);
    return str;
}

BOOL CFOPCanvasCore::EnableOleDataPaste(COleDataObject& data)
{
    return PasteHasText(data);
}

void CFOPCanvasCore::DoSerializeLoadData(COleDataObject& data, CFOCanvasShapeList& list, CObList&)
{
    PasteShareModeOff share;
    const CLIPFORMAT cf = GetVxClipboardFormat();
    if (!data.IsDataAvailable(cf))
        return;
    std::unique_ptr<CFile> pFile(data.GetFileData(cf));
    if (!pFile)
        return;
    CArchive ar(pFile.get(), CArchive::load, 4096);
    if (CDocument* pDoc = GetDocumentPt())
        ar.m_pDocument = pDoc;
    try {
        gfxCache.Serialize(ar);
        // Every shape record takes at least its 2-byte tag.
        const DWORD n = FOReadRecordCount(ar, 2);
        for (DWORD i = 0; i < n; i++) {
            CFODrawShape* pShape = static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape)));
            // The record holds shapes only, never a null reference.
            if (!pShape)
                AfxThrowArchiveException(CArchiveException::badClass);
            // A shape named twice, or a part of a composite named again,
            // would be pasted twice.
            if (list.Find(pShape) || pShape->GetMainShape())
                FOThrowRepeatedObject(ar);
            list.AddTail(pShape);
            pShape->ResetRotateCenter();
        }
        ar.Close();
    } catch (CException*) {
        ar.Abort();
        gfxCache.ClearAndClean();
        throw;
    }
    gfxCache.ClearAndClean();
}

void CFOPCanvasCore::AddPasteToModel(CFOCanvasShapeList& list, CObList&)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || list.IsEmpty())
        return;
    CFOAddCompsAction* pAction = new CFOAddCompsAction(pModel, list);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

void CFOPCanvasCore::OnFOPEditPaste()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    pModel->SetActiveObserver(this);
    const HWND hControl = m_pFocusShape ? m_hComboWnd : nullptr;
    if (!pModel->IsDesignMode()) {
        if (!PasteIntoWindow(hControl))
            PasteIntoWindow(m_hEditWnd);
        return;
    }
    if (PasteIsOpenWindow(m_hEditWnd)) {
        if (::GetWindowTextLengthA(m_hEditWnd) == 0)
            ::SetWindowTextA(m_hEditWnd, " ");
        PastingIntoTextBox = 1;
        ::SendMessageA(m_hEditWnd, WM_PASTE, 0, 0);
        CString strText = PasteWindowText(m_hEditWnd);
        strText.Replace('\t', ' ');
        CStringArray lines;
        if (m_pEditShape && CFODrawHelper::CreateTextArray(strText, lines) > 1) {
            m_pEditShape->SetMultiLine(TRUE);
            PasteFitTextBox(*this, m_pEditShape);
        }
        return;
    }
    if (PasteIntoWindow(hControl))
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (!cells.IsEmpty()) {
            PasteTableCells(pTable);
            return;
        }
    }
    if (FOXNewTableShape* pTable = GetSelectNewTableShape()) {
        FOTablePtrList<CFOPNewTableCell> cells;
        pTable->GetSelectCells(cells);
        COleDataObject data;
        if (!cells.IsEmpty() && data.AttachClipboard() && data.IsDataAvailable(GetVxClipboardSdrTable())) {
            data.Release();
            if (PasteNewTableCells(pTable))
                return;
        }
    }
    PasteShapesFromClipboard();
}

void CFOPCanvasCore::PasteShapesFromClipboard()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CWaitCursor wait;
    COleDataObject data;
    if (!data.AttachClipboard())
        return;
    const BOOL bText = PasteHasText(data);
    CFOCanvasShapeList list;
    CObList listModels;
    CRect R(0, 0, 0, 0);
    DoSerializeLoadData(data, list, listModels);
    if (!list.IsEmpty()) {
        DoWithModels(listModels);
        R = pModel->GetMaxBoundsRect(list, TRUE);
    } else {
        CFODrawShape* pShape = nullptr;
        if (bText)
            pShape = PasteTextShape(*this, pModel, GetOleDataString(data));
        else if (data.IsDataAvailable(CF_ENHMETAFILE))
            pShape = PasteMetafileShape(data, pModel);
        else if (data.IsDataAvailable(CF_BITMAP))
            pShape = PasteBitmapShape(data, pModel);
        if (!pShape)
            return;
        list.AddTail(pShape);
        pShape->Release();
        R = PasteSnapRect(pShape);
    }

    CPoint delta(0, 0);
    if (PasteAnchor != CPoint(-1, -1))
        delta = CPoint(PasteAnchor.x - R.left, PasteAnchor.y - R.top);
    int dx = PasteOffset.cx + delta.x, dy = PasteOffset.cy + delta.y;
    pModel->ValidMoveShape(&list, dx, dy);

    FOPContainer prepared(1024, 64, 64);
    CFODrawShapeSet links;
    CFOShapeList portLinks;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape);
        if (pPorts)
            pPorts->RemoveAllLinks();
        pShape->OffsetAllPoints(CPoint(dx, dy));
        pShape->SetShapeID(pModel->GenUniqueShapeID());
        pShape->ExtUpdateComp();
        if (dynamic_cast<CFOLinkShape*>(pShape))
            links.AddTail(pShape);
        else if (pPorts)
            pPorts->AddToLinks(&portLinks);
        pShape->AddToPrepare(&prepared);
        if (pModel->IsEnableUniqueName()) {
            pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
            if (dynamic_cast<CFOCompositeShape*>(pShape))
                DoGenNameOfGroup(pShape);
        }
    }
    for (POSITION pos = portLinks.GetHeadPosition(); pos;)
        links.AddTailNoBackup(portLinks.GetNext(pos));

    DoBeforePaste(list);
    pModel->RebuildFullLink(prepared, links);
    prepared.Clear();
    AddPasteToModel(list, listModels);
    const CSize step = GenPasteOffsetPoint();
    PasteOffset += step;
}

void CFOPCanvasCore::OnFOPUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsDesignMode()) {
        COleDataObject data;
        if (data.AttachClipboard()) {
            const CLIPFORMAT formats[] = {CLIPFORMAT(GetVxClipboardFormat()), CLIPFORMAT(GetVxClipboardTable()),
                                          CLIPFORMAT(GetVxClipboardSdrTable()), CF_TEXT, CF_OEMTEXT, CF_BITMAP,
                                          CF_ENHMETAFILE};
            for (CLIPFORMAT cf : formats)
                if (data.IsDataAvailable(cf)) {
                    pCmdUI->Enable(TRUE);
                    return;
                }
        }
    }
    // An open editor can paste while the clipboard holds text, as the
    // in-place controls answer.
    const HWND hEditor = m_pFocusShape && m_hComboWnd ? m_hComboWnd : m_hEditWnd;
    pCmdUI->Enable(PasteIsOpenWindow(hEditor) &&
                   (::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_OEMTEXT)));
}

CFODrawShape* CFOPCanvasCore::DoCreateFromText(CString strText)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return nullptr;
    CFOStaticShape* pShape = new CFOStaticShape;
    pShape->AddRef();
    pShape->Create(FOPRect(DefaultPasteRect), CString());
    strText.Replace("\t", "  ");
    pShape->SetObjectCaption(strText);
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    PasteFitTextBox(*this, pShape);
    if (!OnBeforeDrag(pShape)) {
        pShape->Release();
        return nullptr;
    }
    pModel->DoInitCreateShape(pShape);
    // The drop list holds the shape's one reference.
    m_listDropShapes.AddTail(pShape);
    return pShape;
}

CFODrawShape* CFOPCanvasCore::GetOleDataObject(COleDataObject* pData)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pData)
        return nullptr;
    std::unique_ptr<CFOToolBoxItem> pItem(new CFOToolBoxItem);
    if (!CFOToolBoxPageWnd::CreateFromOleData(pItem.get(), pData))
        return nullptr;
    return ShapeFromToolBoxItem(pItem.get());
}

CFODrawShape* CFOPCanvasCore::ShapeFromToolBoxItem(CFOToolBoxItem* pItem)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pItem)
        return nullptr;
    CompositeSplitDrop = pItem->IsCompositeSplit();
    CRect rc(0, 0, 0, 0);
    CFODrawShape* pShape = nullptr;
    CFOCompositeShape* pTemplate = pItem->GetShape();
    if (pTemplate && pTemplate->GetCompCount() > 0) {
        rc.NormalizeRect();
        CFOCompositeShape* pComp = pModel->DoCreateOleCompositeShape(rc, pItem);
        if (!pComp)
            return nullptr;
        pComp->UpdateDataManager();
        if (CFOMatrix* pMatrix = pComp->GetMatrixData())
            pMatrix->m_bChanged = TRUE;
        if (!pItem->IsCompositeSplit()) {
            pComp->SetObjectCaption(pTemplate->GetObjectCaption());
            if (pModel->IsEnableUniqueName()) {
                pComp->SetObjectName(pModel->GetUniqueName(pComp->GetType()));
                DoGenNameOfGroup(pComp);
            } else {
                pComp->SetObjectName(pTemplate->GetObjectCaption());
            }
            DoInitCompositeShape(pComp, pComp->GetType());
            pComp->UpdatePartPortSides();
        }
        pShape = pComp;
    } else {
        pShape = pModel->DoCreateShapeByType(pItem->GetType(), rc, NewShapeText, pItem);
        if (!pShape)
            pShape = pModel->DoCreatePathShapeByType(pItem->GetType(), rc, NewShapeText, pItem);
        if (pShape)
            if (CFOMatrix* pMatrix = pShape->GetMatrixData())
                pMatrix->m_bChanged = TRUE;
        // The item's own ports replace the shape's.
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape);
        if (pPorts && gfxData.m_bWithLinkIndex && !pItem->GetPortRecords().empty()) {
            pPorts->RemoveAllPorts();
            for (const CFOToolBoxItem::PortRecord& r : pItem->GetPortRecords()) {
                CFOPortShape* pPort = pPorts->GenDefaultPort(r.dRelX, r.dRelY);
                if (!pPort)
                    continue;
                pPort->SetPortType(gfxData.m_nDefPortType);
                pPort->SetPortHeight(gfxData.m_nDefPortHeight);
                pPort->SetPortConnectType(gfxData.m_nDefPortConnectType);
                pPort->SetPortWidth(gfxData.m_nDefPortWidth);
                pPort->SetPortSide(gfxData.m_nDefPortSide);
            }
        }
    }
    return pShape;
}
