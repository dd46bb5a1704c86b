#include "control/FOPAutoFiles.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasCore.h"
#include "control/CFOMethodHost.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexDataModel.h"
#include "control/FOPMetafileSupport.h"
#include "framework/CWaitCursor.h"
#include "framework/DispatchFailure.h"
#include "model/CFODataModel.h"
#include "shapes/special/CFOEMFShape.h"

#include <cstdint>

namespace {

constexpr long kFilesRedrawAllHint = 1000;

// A handle as the 32-bit value the interface carries, and back.
long FilesHandleOut(HANDLE h)
{
    return static_cast<long>(reinterpret_cast<std::intptr_t>(h));
}

HANDLE FilesHandleIn(long v)
{
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(v));
}

// The global block that holds the address, or null when the address lies
// in none: a number from a script is never freed or read unchecked.
HGLOBAL FilesBlockOf(long nAddress, long nBytes)
{
    const void* p = FilesHandleIn(nAddress);
    if (!p || nBytes < 0)
        return nullptr;
    HGLOBAL h = ::GlobalHandle(p);
    if (!h)
        return nullptr;
    const BYTE* base = static_cast<const BYTE*>(::GlobalLock(h));
    if (!base)
        return nullptr;
    const SIZE_T size = ::GlobalSize(h);
    ::GlobalUnlock(h);
    const BYTE* at = static_cast<const BYTE*>(p);
    if (at < base || static_cast<SIZE_T>(at - base) + static_cast<SIZE_T>(nBytes) > size)
        return nullptr;
    return h;
}

CMapvexDataModel* FilesControlModel(const FOPAutoTarget& t)
{
    return t.pCtrl ? dynamic_cast<CMapvexDataModel*>(t.pModel) : nullptr;
}

// Steps 1 and 2 of every read: no selection, no shapes.
void FilesReset(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->RemoveAllFromSelection(TRUE, FALSE, FALSE);
    t.pModel->ResetContent();
}

void FilesLoaded(const FOPAutoTarget& t)
{
    t.pModel->NotifyObserver(kFilesRedrawAllHint, nullptr);
    if (t.pCtrl)
        t.pCtrl->FireDoReadData();
}

} // namespace

BOOL FOPAutoFiles::Refuse(const FOPAutoTarget& t)
{
    return !t.FileAccessAllowed();
}

BOOL FOPAutoFiles::Read(const FOPAutoTarget& t, LPCTSTR lpszFileName)
{
    if (!t.HasModel() || Refuse(t))
        return FALSE;
    FilesReset(t);
    const BOOL bRead = t.pModel->OpenDocument(lpszFileName ? lpszFileName : "");
    FilesLoaded(t);
    return bRead;
}

BOOL FOPAutoFiles::Write(const FOPAutoTarget& t, LPCTSTR lpszFileName)
{
    if (!t.HasModel() || Refuse(t))
        return FALSE;
    if (t.pCtrl)
        t.pCtrl->FireBeforeWriteData();
    const BOOL bSaved = t.pModel->SaveDocument(lpszFileName ? lpszFileName : "");
    t.pModel->SetModifiedFlag(FALSE);
    if (t.pCtrl)
        t.pCtrl->FireDoWriteData(lpszFileName ? lpszFileName : "");
    return bSaved;
}

void FOPAutoFiles::Export(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return;
    if (t.pCtrl)
        t.pCtrl->FireDoExport();
    t.pCanvas->DoExportFile();
}

void FOPAutoFiles::ExportAsBitmapFile(const FOPAutoTarget& t, LPCTSTR strFile)
{
    if (t.HasView() && !Refuse(t))
        t.pCanvas->ExportAsBmpfile(strFile ? strFile : "");
}

void FOPAutoFiles::ExportAsEMFFile(const FOPAutoTarget& t, LPCTSTR strFile)
{
    if (t.HasView() && !Refuse(t))
        t.pCanvas->ExportAsMetafile(strFile ? strFile : "");
}

long FOPAutoFiles::SaveToImage(const FOPAutoTarget& t)
{
    if (!t.HasView() || !t.HasModel())
        return 0;
    HENHMETAFILE hEmf = FOPDrawShapesToMetafile(t.pCanvas, t.pModel, t.pView->GetSafeHwnd(), nullptr,
                                                "velmora Software\0\0");
    return hEmf ? FilesHandleOut(hEmf) : 0;
}

long FOPAutoFiles::LoadFromImage(const FOPAutoTarget& t, long hEmf, short xStart, short yStart)
{
    if (!t.HasModel() || hEmf == 0)
        return 0;
    return FOPAutoTarget::Handle(FOPInsertMetafileShape(
        t.pModel, static_cast<HENHMETAFILE>(FilesHandleIn(hEmf)), xStart, yStart, FALSE));
}

long FOPAutoFiles::SaveMemory(const FOPAutoTarget& t, long* xlen)
{
    CMapvexDataModel* model = FilesControlModel(t);
    if (!model || Refuse(t))
        return 0;
    long n = 0;
    HGLOBAL h = model->SaveToMemory(&n);
    if (!h)
        return 0;
    if (xlen)
        *xlen = n;
    // The model notes the block: a 64-bit block handed out as its low 32
    // bits is still found again by LoadMemory.
    return FilesHandleOut(h);
}

void FOPAutoFiles::LoadMemory(const FOPAutoTarget& t, long hMem, long* xlen)
{
    CMapvexDataModel* model = FilesControlModel(t);
    if (!model || Refuse(t))
        return;
    FilesReset(t);
    if (hMem == 0)
        return;
    HGLOBAL h = model->GetMemoryBlock();
    if (!h || FilesHandleOut(h) != hMem)
        h = FilesBlockOf(hMem, 0);
    if (!h) {
        AfxDispatchFailure(E_INVALIDARG);
        return;
    }
    long n = 0;
    if (model->LoadFromMemory(h, &n) && xlen)
        *xlen = n;
    FilesLoaded(t);
}

BOOL FOPAutoFiles::SaveMemory2(const FOPAutoTarget& t, LPCTSTR filename, long pData, long nSize)
{
    CMapvexDataModel* model = FilesControlModel(t);
    if (!model || Refuse(t))
        return FALSE;
    if (nSize < 0 || (nSize > 0 && !FilesBlockOf(pData, nSize))) {
        AfxDispatchFailure(E_INVALIDARG);
        return FALSE;
    }
    return model->SaveWithData(filename ? filename : "", nSize > 0 ? FilesHandleIn(pData) : nullptr, nSize);
}

long FOPAutoFiles::LoadMemory2(const FOPAutoTarget& t, LPCTSTR filename, long lpData)
{
    CMapvexDataModel* model = FilesControlModel(t);
    if (!model || Refuse(t))
        return 0;
    FilesReset(t);
    if (lpData == 0)
        return 0;
    // Only a block the address really lies in is freed.
    HGLOBAL hOld = FilesBlockOf(lpData, 0);
    if (!hOld)
        AfxDispatchFailure(E_INVALIDARG);
    const long n = model->LoadWithData(filename ? filename : "", hOld);
    FilesLoaded(t);
    return n;
}

void FOPAutoFiles::InsertOleShape(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pView->OnFOPInsertObject();
}

BOOL FOPAutoFiles::LoadVxgFromFile(const FOPAutoTarget& t, LPCTSTR lpszFileName)
{
    if (!t.HasView() || Refuse(t))
        return FALSE;
    return t.pCanvas->LoadVxgFromFile(lpszFileName ? lpszFileName : "", FALSE) > 0;
}

void FOPAutoFiles::SaveToVxgFile(const FOPAutoTarget& t, LPCTSTR lpszFileName)
{
    if (!t.HasView() || !t.HasModel())
        return;
    const CString path(lpszFileName ? lpszFileName : "");
    if (path.IsEmpty()) {
        t.pCanvas->SaveVxgFile();
        return;
    }
    if (Refuse(t))
        return;
    CWaitCursor wait;
    t.pCanvas->DoSaveVxgData(path, *t.pModel->GetShapes());
}

BOOL FOPAutoFiles::LoadNewTrsFile(const FOPAutoTarget&, CFOMethodHost* pHost, LPCTSTR lpszPath)
{
    return pHost ? pHost->LoadFromTRSFile(lpszPath) : FALSE;
}

long FOPAutoFiles::AddShapeByTrs(const FOPAutoTarget& t, CFOMethodHost* pHost, long x, long y, long nWidth,
                                 long nHeight, LPCTSTR lpszKey)
{
    if (!pHost || !t.HasModel())
        return 0;
    CFODrawShape* shape = pHost->GetShapeFromCache(lpszKey ? lpszKey : "");
    if (!shape)
        return 0;
    shape->AddRef();
    shape->PositionShape(CRect(x, y, x + nWidth, y + nHeight));
    t.pModel->AddChildAtTail(shape);
    const long h = FOPAutoTarget::Handle(shape);
    shape->Release();
    return h;
}

void FOPAutoFiles::Nothing(const FOPAutoTarget&)
{
}

BOOL FOPAutoFiles::NotDone(const FOPAutoTarget&)
{
    return FALSE;
}
