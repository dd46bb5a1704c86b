// The canvas as an OLE drag source (its shapes in its own format and as a
// picture) and its feedback while data is dragged over it: the data turns
// into temporary drop shapes, centred on the mouse and shown as moving
// outlines (ActionState 6, then 7).
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOOleDataSourceEx.h"
#include "canvas/CFOViewDropSource.h"
#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/COleDataObject.h"
#include "framework/CSharedFile.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

namespace {

// Where shapes made from dropped pictures are first created.
const FOPRect kDropPictureRect(0, 0, 100, 100);

BOOL DdDesignMode(CFODataModel* pModel)
{
    const CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    return pForm && pForm->IsDesignMode();
}

BOOL DdHasText(COleDataObject* p)
{
    return p->IsDataAvailable(CF_TEXT) || p->IsDataAvailable(CF_OEMTEXT);
}

} // namespace

int CFOPCanvasCore::LoadDropShapes(CFile* pFile, CDocument* pDoc, CFOCanvasShapeList& list)
{
    if (!pFile)
        return -1;
    CFOCanvasShapeList read;
    int nResult = 0;
    try {
        CArchive ar(pFile, CArchive::load, 4096);
        ar.m_pDocument = pDoc;
        gfxCache.Serialize(ar);
        int nCount = 0;
        ar >> nCount;
        for (int i = 0; i < nCount; ++i) {
            // Only shapes: a record naming anything else, nothing, or a
            // shape read before (which its first reader owns) is damaged.
            CFODrawShape* pShape = static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape)));
            if (!pShape || read.Find(pShape))
                AfxThrowArchiveException(CArchiveException::badIndex);
            pShape->AddRef();
            pShape->ResetRotateCenter();
            read.AddTail(pShape);
        }
        ar.Close();
        nResult = int(read.GetCount());
    } catch (CException* e) {
        e->Delete();
        for (POSITION pos = read.GetHeadPosition(); pos;)
            read.GetNext(pos)->Release();
        read.RemoveAll();
        nResult = -1;
    }
    gfxCache.ClearAndClean();
    list.AddTail(&read);
    return nResult;
}

int CFOPCanvasCore::DoDragDrop(CFODrawShapeSet* pSet)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pSet || !pModel)
        return 0;
    CFODrawShapeSet set(1024, 16);
    set.AddTail(pSet);
    if (set.IsEmpty())
        return 0;
    pModel->ResetLinkNames(set, TRUE);

    CFOOleDataSourceEx source(nullptr, nullptr);
    if (HGLOBAL hData = SaveShapeSetRecord(set))
        source.CacheGlobalData(GetVxClipboardFormat(), hData);
    if (HENHMETAFILE hEmf = MakeSelectionPicture()) {
        STGMEDIUM m = {};
        m.tymed = TYMED_ENHMF;
        m.hEnhMetaFile = hEmf;
        FORMATETC f = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
        source.CacheData(CF_ENHMETAFILE, &m, &f);
    }

    pModel->SetOwnDrag(TRUE);
    if (CFOViewDropSource* pDropSource = CreateDropSource()) {
        RunDragLoop(source, pDropSource);
        delete pDropSource;
    }
    pModel->SetOwnDrag(FALSE);
    return 0;
}

DROPEFFECT CFOPCanvasCore::RunDragLoop(COleDataSource& source, COleDropSource* pDropSource)
{
    // No start rectangle: the press already became a drag.
    CRect rcStart(0, 0, 0, 0);
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL, &rcStart, pDropSource);
}

DROPEFFECT CFOPCanvasCore::OnFOPDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pDataObject || !DdDesignMode(pModel))
        return DROPEFFECT_NONE;
    pModel->SetActiveObserver(this);
    FinishAllBox(0, CPoint(0, 0));
    HoldShape(m_pEditShape, nullptr);
    SetFocusShape(nullptr);
    OleDragInside = 1;

    const BOOL bText = DdHasText(pDataObject);
    PressPoint = point;
    CPoint ptLog = point;
    FODPtoLP(&ptLog, 1);
    PressLogPoint = ptLog;

    auto accept = [&](CFODrawShape* pShape, BOOL bInit) {
        if (!OnBeforeDrag(pShape)) {
            pShape->Release();
            return;
        }
        if (bInit)
            pModel->DoInitCreateShape(pShape);
        m_listDropShapes.AddTail(pShape);
    };

    if (pDataObject->IsDataAvailable(CFOToolBoxPageWnd::GetDragClipFormat())) {
        ClearDropShapesList();
        CFODrawShape* pShape = GetOleDataObject(pDataObject);
        if (!pShape)
            return DROPEFFECT_NONE;
        accept(pShape, FALSE);
    } else if (pDataObject->IsDataAvailable(GetVxClipboardFormat())) {
        ClearDropShapesList();
        CFile* pFile = pDataObject->GetFileData(GetVxClipboardFormat());
        if (!pFile)
            return DROPEFFECT_NONE;
        CFOCanvasShapeList list;
        LoadDropShapes(pFile, GetDocumentPt(), list);
        delete pFile;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            accept(list.GetNext(pos), FALSE);
    } else if (bText) {
        ClearDropShapesList();
        const CString strText = GetOleDataString(*pDataObject);
        if (!strText.IsEmpty())
            DoCreateFromText(strText);
    } else if (pDataObject->IsDataAvailable(CF_ENHMETAFILE)) {
        ClearDropShapesList();
        FORMATETC f = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
        STGMEDIUM m;
        if (pDataObject->GetData(CF_ENHMETAFILE, &m, &f)) {
            if (m.tymed == TYMED_ENHMF && m.hEnhMetaFile) {
                // The shape keeps a copy of a sound metafile.
                CFOEMFShape* pShape = new CFOEMFShape;
                pShape->AddRef();
                pShape->Create(kDropPictureRect, CString());
                if (pShape->FromHandle(m.hEnhMetaFile)) {
                    pShape->SetObjectCaption(pModel->GetUniqueCaption(pShape->GetType()));
                    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
                    accept(pShape, TRUE);
                } else {
                    pShape->Release();
                }
            }
            ::ReleaseStgMedium(&m);
        }
    } else if (pDataObject->IsDataAvailable(CF_BITMAP)) {
        ClearDropShapesList();
        FORMATETC f = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM m;
        if (pDataObject->GetData(CF_BITMAP, &m, &f)) {
            if (m.tymed == TYMED_GDI && m.hBitmap) {
                // The shape reads the picture out of the bitmap.
                CBitmap bmp;
                bmp.Attach(m.hBitmap);
                CFOImageShape* pShape = new CFOImageShape;
                pShape->AddRef();
                const BOOL bTaken = pShape->Create(&bmp, CRect(kDropPictureRect), CString());
                bmp.Detach();
                if (bTaken) {
                    pShape->SetObjectCaption(pModel->GetUniqueCaption(pShape->GetType()));
                    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
                    accept(pShape, TRUE);
                } else {
                    pShape->Release();
                }
            }
            ::ReleaseStgMedium(&m);
        }
    } else {
        DoCreateCustomDragShape(pDataObject, point);
    }

    if (m_listDropShapes.IsEmpty())
        return DROPEFFECT_NONE;
    DropShapesPending = 1;
    CRect rc = pModel->GetTotalSnapRect(m_listDropShapes);
    rc.NormalizeRect();
    const CPoint ptCorner(ptLog.x - rc.Width() / 2, ptLog.y - rc.Height() / 2);
    const CSize offset(ptCorner.x - rc.left, ptCorner.y - rc.top);
    for (POSITION pos = m_listDropShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listDropShapes.GetNext(pos);
        // Data from elsewhere is centred on the mouse; the canvas's own
        // shapes stay where they are.
        if (!pModel->IsOwnDrag())
            p->OffsetAllPoints(CPoint(offset.cx, offset.cy));
        else
            p->UpdateComp();
    }
    m_listTrackShapes.RemoveAll();
    m_listTrackShapes.AddTail(&m_listDropShapes);
    DoTrackingShapes(m_listTrackShapes);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearDropMovingTracking(&dc);
    }
    ActionState = 6;
    return OnFOPDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CFOPCanvasCore::OnFOPDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!pDataObject || !DdDesignMode(m_pCurrentModel))
        return DROPEFFECT_NONE;
    OleDragInside = 1;
    const BOOL bAccept = pDataObject->IsDataAvailable(CFOToolBoxPageWnd::GetDragClipFormat()) ||
                         pDataObject->IsDataAvailable(GetVxClipboardFormat()) || DdHasText(pDataObject) ||
                         pDataObject->IsDataAvailable(CF_ENHMETAFILE) || pDataObject->IsDataAvailable(CF_BITMAP) ||
                         IsCustomDragFormat();
    if (!bAccept)
        return DROPEFFECT_NONE;
    LastMousePoint = point;
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (ActionState == 6 && point != PressPoint) {
        PrepareMouseCapture();
        m_listTrackShapes.RemoveAll();
        m_listTrackShapes.AddTail(&m_listDropShapes);
        DoTrackingShapes(m_listTrackShapes);
        DragOffset = CSize(0, 0);
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            m_ShapeActorManager.ResetTrackPoints();
            m_ShapeActorManager.When_DropMoveShapes(&dc, 0, 0, CPoint(0, 0));
            CRect rc = m_ShapeActorManager.GetMaxRect();
            DocToClient(rc);
            DoDrawRulerTrackingRect(rc);
        }
        ActionState = 7;
        DoShapeDropMoving(point);
        effect = DROPEFFECT_MOVE;
    } else if (ActionState == 7) {
        DoShapeDropMoving(point);
        effect = DROPEFFECT_MOVE;
    }
    DoEventDrag(pDataObject, dwKeyState, point);
    return effect;
}

void CFOPCanvasCore::OnFOPDragLeave()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!DdDesignMode(pModel))
        return;
    pModel->SetActiveObserver(this);
    DoShapeDropMoving(CPoint(-1000, -1000));
    OleDragInside = 0;
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
    }
    DoEndTracking();
    m_listTrackShapes.RemoveAll();
    ClearDropShapesList();
    StopMouseCapture();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
}

void CFOPCanvasCore::InsertShapes(CPoint ptOffset, CFODrawShapeSet* pSet)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pSet || pSet->IsEmpty())
        return;
    CFOCanvasShapeList list;
    for (long i = 0; i < pSet->GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(pSet->GetAt(i));
        if (!p)
            continue;
        if (p->IsPolyObject()) {
            p->OffsetAllPoints(ptOffset);
        } else {
            CRect rc(p->GetSnapRect());
            rc.OffsetRect(ptOffset);
            p->PositionShape(rc);
        }
        if (pModel->IsEnableUniqueName()) {
            p->SetObjectName(pModel->GetUniqueName(p->GetType()));
            if (dynamic_cast<CFOCompositeShape*>(p))
                DoGenNameOfGroup(p);
        }
        list.AddTail(p);
    }
    CFOAddCompsAction* pAction = new CFOAddCompsAction(pModel, list);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

CRect CFOPCanvasCore::GetShapesSaveRect(CFOCanvasShapeList* pList)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        CRect rc(p->GetPrevRect());
        rc.NormalizeRect();
        if (bFirst) {
            rcAll = rc;
            bFirst = FALSE;
        } else {
            rcAll.UnionRect(&rcAll, &rc);
        }
    }
    return rcAll;
}

CRect CFOPCanvasCore::GetCompsMaxRect(CFOCanvasShapeList* pList)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;) {
        CFODrawShape* pShape = pList->GetNext(pos);
        if (!pShape)
            continue;
        CRect rc = pShape->GetBoundRect();
        rc.NormalizeRect();
        const int nBorder = pShape->CalcExtraBorder();
        rc.InflateRect(nBorder, nBorder);
        if (bFirst) {
            rcAll = rc;
            bFirst = FALSE;
            continue;
        }
        rcAll.UnionRect(&rcAll, &rc);
    }
    return rcAll;
}
