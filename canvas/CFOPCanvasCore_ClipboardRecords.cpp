// The clipboard records of table cells, of shapes with their data models
// and of one shape with its model, their readers, and the table branches
// of Copy, Cut and Delete. The readers take data other programs may have
// put on the clipboard: every count is checked against the bytes left.
#include "canvas/CFOPCanvasCore.h"

#include <functional>

#include "framework/CArchive.h"
#include "framework/CSharedFile.h"
#include "framework/COleDataObject.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOArchiveCount.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// Opens and empties the clipboard, writes one record into shared memory
// and hands it over under the format. A clipboard that cannot be opened
// still gets the record written; only the hand-over fails.
void CrPutRecord(CFOPCanvasCore& c, WORD wFormat, const std::function<void(CArchive&)>& store)
{
    HWND hWnd = c.CanvasWnd() ? c.CanvasWnd()->GetSafeHwnd() : nullptr;
    const BOOL bOpen = ::OpenClipboard(hWnd);
    if (bOpen)
        ::EmptyClipboard();
    {
        CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
        {
            CArchive ar(&file, CArchive::store, 4096);
            if (CDocument* pDoc = c.GetDocumentPt())
                ar.m_pDocument = pDoc;
            store(ar);
            ar.Close();
        }
        HGLOBAL hData = file.Detach();
        if (!bOpen || !::SetClipboardData(wFormat, hData))
            ::GlobalFree(hData);
    }
    if (bOpen)
        ::CloseClipboard();
}

// The shared-property indices of a model's shapes and of its background's
// parts.
void CrRebuildModel(CFODataModel* pModel)
{
    if (!pModel)
        return;
    pModel->ResetAllPropIndex(*pModel->GetShapes());
    if (CFOBackShape* pBack = pModel->GetBackDrawComp())
        pModel->ResetAllPropIndex(*pBack->GetCompList());
}

// The shapes of a record: a count, then each shape as an object. A null
// entry or one shape named twice is damage.
void CrLoadShapes(CArchive& ar, CFOCanvasShapeList& listShapes)
{
    CFOCanvasShapeList listRead;
    // Every object record takes at least its 2-byte tag.
    const DWORD n = FOReadRecordCount(ar, 2);
    for (DWORD i = 0; i < n; i++) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape)));
        if (!pShape || listRead.Find(pShape))
            FOThrowRepeatedObject(ar);
        listRead.AddTail(pShape);
        listShapes.AddTail(pShape);
        pShape->ResetRotateCenter();
    }
}

// The property cache is emptied whatever the reader met.
template <class Load> void CrWithCache(Load load)
{
    try {
        load();
    } catch (...) {
        gfxCache.ClearAndClean();
        throw;
    }
    gfxCache.ClearAndClean();
}

// The clipboard's data in the format as a file, or null.
CFile* CrOpenClipboardFile(COleDataObject& data, WORD wFormat)
{
    if (!data.AttachClipboard())
        return nullptr;
    if (!data.IsDataAvailable(wFormat))
        return nullptr;
    return data.GetFileData(wFormat);
}

// Runs the reader over the clipboard file: the archive is closed and the
// file deleted whatever happens; exceptions go on to the caller.
BOOL CrReadClipboard(CFOPCanvasCore& c, WORD wFormat, const std::function<void(CArchive&)>& load)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->DoWaitCursor(1);
    COleDataObject data;
    CFile* pFile = CrOpenClipboardFile(data, wFormat);
    if (!pFile) {
        data.Release();
        if (pApp)
            pApp->DoWaitCursor(-1);
        return FALSE;
    }
    try {
        CArchive ar(pFile, CArchive::load, 4096);
        if (CDocument* pDoc = c.GetDocumentPt())
            ar.m_pDocument = pDoc;
        try {
            load(ar);
        } catch (...) {
            ar.Abort();
            throw;
        }
        ar.Close();
    } catch (...) {
        delete pFile;
        data.Release();
        if (pApp)
            pApp->DoWaitCursor(-1);
        throw;
    }
    delete pFile;
    data.Release();
    if (pApp)
        pApp->DoWaitCursor(-1);
    return TRUE;
}

} // namespace

// ---- Table cells

void CFOPCanvasCore::DoSerializeTableData(CList<CFOPTableCell*, CFOPTableCell*>* pList)
{
    if (!pList || pList->IsEmpty())
        return;
    CrPutRecord(*this, GetVxClipboardTable(), [&](CArchive& ar) {
        ar << int(pList->GetCount());
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            ar << static_cast<const CObject*>(pList->GetNext(pos));
    });
}

void CFOPCanvasCore::DoSerializeTableDataNew(CList<CFOPNewTableCell*, CFOPNewTableCell*>* pList,
                                             FOXNewTableShape* pTable)
{
    FOPCellPos aFirst, aLast;
    if (pTable)
        pTable->getSelectedFOPCells(aFirst, aLast, 0);
    if (!pList || pList->IsEmpty())
        return;
    CrPutRecord(*this, GetVxClipboardSdrTable(), [&](CArchive& ar) {
        ar << int(aFirst.mnRow) << int(aFirst.mnCol) << int(aLast.mnRow) << int(aLast.mnCol);
        ar << int(pList->GetCount());
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            pList->GetNext(pos)->Serialize(ar);
    });
}

BOOL CFOPCanvasCore::CopySelectedTableCells()
{
    if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        FOTablePtrList<CFOPNewTableCell> cells;
        pNew->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        DoSerializeTableDataNew(&cells, pNew);
        return TRUE;
    }
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        DoSerializeTableData(&cells);
        return TRUE;
    }
    return FALSE;
}

namespace {

// The cells' texts emptied as one undo step of the table's content. One
// cell whose text is already empty changes nothing.
template <class Cell, class Action, class Table>
void CrEmptyCells(CFODataModel* pModel, Table* pTable, FOTablePtrList<Cell>& cells)
{
    if (cells.GetCount() == 1 && cells.GetHead()->GetObjectCaption().IsEmpty())
        return;
    Action* pAction = new Action(pModel, pTable);
    CRect rc(pTable->GetBoundRect());
    rc.bottom += 22;
    pAction->SetSaveUpdateRect(rc);
    for (POSITION pos = cells.GetHeadPosition(); pos;)
        cells.GetNext(pos)->SetObjectCaption(CString());
    delete pAction->m_pNewData;
    pAction->m_pNewData = pTable->GetTableKeyData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

} // namespace

BOOL CFOPCanvasCore::ClearSelectedTableCells(BOOL bCopy)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        FOTablePtrList<CFOPNewTableCell> cells;
        pNew->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        if (bCopy)
            DoSerializeTableDataNew(&cells, pNew);
        CrEmptyCells<CFOPNewTableCell, CFOPSdrTableGeoAction>(pModel, pNew, cells);
        return TRUE;
    }
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        if (bCopy)
            DoSerializeTableData(&cells);
        CrEmptyCells<CFOPTableCell, CFOPTableKeyDataAction>(pModel, pTable, cells);
        return TRUE;
    }
    return FALSE;
}

// ---- Shapes with models, one shape with its model

void CFOPCanvasCore::RebuildAllPropIndex(CFODataModelList* pModels)
{
    if (!pModels)
        return;
    for (POSITION pos = pModels->GetHeadPosition(); pos;)
        CrRebuildModel(pModels->GetNext(pos));
}

void CFOPCanvasCore::StoreComplexRecord(CArchive& ar, CFODrawShapeSet& set, CFODataModelList* pModels)
{
    gfxCache.Serialize(ar);
    gfxCache.ClearAll();
    ar << int(set.GetCount());
    for (long i = 0; i < set.GetCount(); i++)
        ar << static_cast<const CObject*>(dynamic_cast<CFODrawShape*>(set.GetAt(i)));
    int m = 0;
    if (pModels)
        for (POSITION pos = pModels->GetHeadPosition(); pos;)
            m += pModels->GetNext(pos) ? 1 : 0;
    ar << m;
    if (pModels)
        for (POSITION pos = pModels->GetHeadPosition(); pos;)
            if (CFODataModel* pModel = pModels->GetNext(pos))
                ar << static_cast<const CObject*>(pModel);
}

void CFOPCanvasCore::LoadComplexRecord(CArchive& ar, CFOCanvasShapeList& listShapes, CFODataModelList& listModels)
{
    CrWithCache([&]() {
        gfxCache.Serialize(ar);
        CrLoadShapes(ar, listShapes);
        const DWORD m = FOReadRecordCount(ar, 2);
        for (DWORD i = 0; i < m; i++) {
            CObject* pObj = ar.ReadObject(RUNTIME_CLASS(CFODataModel));
            CFODataModel* pModel = static_cast<CFODataModel*>(pObj);
            // A model named twice would be deleted twice by the caller.
            if (!pModel || listModels.Find(pModel))
                FOThrowRepeatedObject(ar);
            listModels.AddTail(pModel);
        }
    });
}

void CFOPCanvasCore::StoreSpecRecord(CArchive& ar, CFODrawShape* pShape, CFODataModel* pModel)
{
    gfxCache.Serialize(ar);
    gfxCache.ClearAll();
    ar << int(1);
    ar << static_cast<const CObject*>(pShape);
    if (pModel) {
        ar << int(1);
        pModel->Serialize(ar);
    } else {
        ar << int(0);
    }
}

void CFOPCanvasCore::LoadSpecRecord(CArchive& ar, CFOCanvasShapeList& listShapes, CFODataModel* pModel)
{
    CrWithCache([&]() {
        gfxCache.Serialize(ar);
        CrLoadShapes(ar, listShapes);
        int bModel = 0;
        ar >> bModel;
        if (bModel == 1 && pModel)
            pModel->Serialize(ar);
    });
}

void CFOPCanvasCore::DoSerializeComplexData(CFODrawShapeSet* pSet, CFODataModelList* pModels, WORD& wFormat)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShapeSet set;
    if (pSet)
        set.AddTail(pSet);
    if (set.IsEmpty() || !pModel)
        return;
    pModel->ResetLinkNames(set, TRUE);
    RebuildAllPropIndex(pModels);
    CrPutRecord(*this, wFormat, [&](CArchive& ar) { StoreComplexRecord(ar, set, pModels); });
}

void CFOPCanvasCore::DoSerializeSpecData(CFODrawShape* pShape, CFODataModel* pModel, WORD& wFormat)
{
    if (!pShape)
        return;
    pShape->BuildIndexForProp();
    CrRebuildModel(pModel);
    CrPutRecord(*this, wFormat, [&](CArchive& ar) { StoreSpecRecord(ar, pShape, pModel); });
}

void CFOPCanvasCore::DoLoadComplexData(CFOCanvasShapeList& listShapes, CFODataModelList& listModels, WORD& wFormat)
{
    CrReadClipboard(*this, wFormat, [&](CArchive& ar) { LoadComplexRecord(ar, listShapes, listModels); });
}

CFODataModel* CFOPCanvasCore::DoLoadSpecData(CFOCanvasShapeList& listShapes, CFODataModel* pModel, WORD& wFormat)
{
    if (!CrReadClipboard(*this, wFormat, [&](CArchive& ar) { LoadSpecRecord(ar, listShapes, pModel); }))
        return nullptr;
    return pModel;
}
