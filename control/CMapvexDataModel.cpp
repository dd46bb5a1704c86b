#include "control/CMapvexDataModel.h"

#include "control/CMapvexCtrl.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "model/CFOBaseAction.h"
#include "shapes/core/CFODrawShape.h"

#include <climits>
#include <cstring>
#include <new>

IMPLEMENT_SERIAL(CMapvexDataModel, CFODataModel, 0)

namespace {

const DWORD kLengthWord = 4;

void PutLength(BYTE* p, DWORD n)
{
    p[0] = BYTE(n);
    p[1] = BYTE(n >> 8);
    p[2] = BYTE(n >> 16);
    p[3] = BYTE(n >> 24);
}

DWORD GetLength(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

template <class Text> CFODrawShape* FindExact(CFODataModel& model, const CString& strText, const Text& text)
{
    CFODrawShapeSet* pShapes = model.GetShapes();
    for (long i = 0; i < pShapes->GetCount(); ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pShapes->GetAt(i));
        if (pShape && text(pShape) == strText)
            return pShape;
    }
    return nullptr;
}

} // namespace

CMapvexDataModel::CMapvexDataModel() : m_nSpare(0), m_pControl(nullptr), m_hMemory(nullptr)
{
    SetPagePositionNew(CRect(0, 0, 2000, 2000));
    SetCanvasSize(2000.0, 2000.0);
    // The base constructor ran the base's initialisation only.
    DoInitData();
}

CMapvexDataModel::CMapvexDataModel(const CMapvexDataModel& source)
    : CFODataModel(source), m_nSpare(source.m_nSpare), m_pControl(nullptr), m_hMemory(nullptr)
{
}

CMapvexDataModel& CMapvexDataModel::operator=(const CMapvexDataModel& source)
{
    if (this != &source) {
        CFODataModel::operator=(source);
        m_nSpare = source.m_nSpare;
    }
    return *this;
}

CMapvexDataModel::~CMapvexDataModel()
{
}

CFODataModel* CMapvexDataModel::Copy() const
{
    return new (std::nothrow) CMapvexDataModel(*this);
}

void CMapvexDataModel::DoInitData()
{
    CFODataModel::DoInitData();
    SetPointLimitWithPage(TRUE);
}

void CMapvexDataModel::DoInitCreateShape(CFODrawShape* pShape)
{
    CFODataModel::DoInitCreateShape(pShape);
    if (pShape && m_pControl)
        m_pControl->FireDoInitCreateShape(pShape);
}

void CMapvexDataModel::DoActionChange(const CFOBaseAction* pAction)
{
    CFODataModel::DoActionChange(pAction);
    if (pAction && m_pControl)
        m_pControl->FireActionDone(short(pAction->GetID()));
}

void CMapvexDataModel::SetModifiedFlag(const int& bModified)
{
    const BOOL bWas = IsModified();
    CFODataModel::SetModifiedFlag(bModified);
    if (!bWas && bModified && m_pControl)
        m_pControl->FireDocModified();
}

CFODrawShape* CMapvexDataModel::FindShapeByCaption(const CString& strCaption)
{
    return FindExact(*this, strCaption, [](CFODrawShape* p) { return p->GetObjectCaption(); });
}

CFODrawShape* CMapvexDataModel::FindShapeByName(const CString& strName)
{
    return FindExact(*this, strName, [](CFODrawShape* p) { return p->GetObjectName(); });
}

// ---- Memory blocks

HGLOBAL CMapvexDataModel::SaveToMemory(long* pLength)
{
    CMemFile file(1024);
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, 512);
        try {
            Serialize(ar);
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
    } catch (CException* e) {
        e->Delete();
        return nullptr;
    }
    const DWORD nLength = file.GetLength();
    if (nLength > DWORD(LONG_MAX) - kLengthWord)
        return nullptr;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_FIXED, nLength + kLengthWord);
    if (!hMem)
        return nullptr;
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hMem));
    PutLength(p, nLength);
    file.SeekToBegin();
    file.Read(p + kLengthWord, nLength);
    ::GlobalUnlock(hMem);
    m_hMemory = hMem;
    if (pLength)
        *pLength = long(nLength);
    return hMem;
}

BOOL CMapvexDataModel::LoadFromMemory(HGLOBAL hMem, long* pLength)
{
    if (!hMem)
        return FALSE;
    BOOL bLoaded = FALSE;
    DWORD nLength = 0;
    // A value that is no global block is neither read nor freed.
    if (::GlobalFlags(hMem) == GMEM_INVALID_HANDLE)
        return FALSE;
    const SIZE_T nBlock = ::GlobalSize(hMem);
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hMem));
    if (p && nBlock >= kLengthWord) {
        nLength = GetLength(p);
        if (nLength <= nBlock - kLengthWord) {
            CMemFile file(p + kLengthWord, UINT(nLength));
            try {
                CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 512);
                try {
                    Serialize(ar);
                    ar.Close();
                } catch (...) {
                    ar.Abort();
                    throw;
                }
                bLoaded = TRUE;
            } catch (CException* e) {
                e->Delete();
            }
        }
    }
    if (p)
        ::GlobalUnlock(hMem);
    ::GlobalFree(hMem);
    if (m_hMemory == hMem)
        m_hMemory = nullptr;
    if (bLoaded && pLength)
        *pLength = long(nLength);
    return bLoaded;
}

// ---- Files with attached data

BOOL CMapvexDataModel::SaveWithData(LPCTSTR lpszPathName, const void* pData, long nLength)
{
    if (nLength < 0 || (nLength > 0 && !pData))
        return FALSE;
    struct Context
    {
        CMapvexDataModel* pModel;
        const void* pData;
        long nLength;
        static void Run(CArchive& ar, void* pContext)
        {
            Context* c = static_cast<Context*>(pContext);
            c->pModel->Serialize(ar);
            ar << LONG(c->nLength);
            if (c->nLength > 0)
                ar.Write(c->pData, UINT(c->nLength));
        }
    } context = {this, pData, nLength};
    return TransferFileWith(lpszPathName, FALSE, &Context::Run, &context);
}

long CMapvexDataModel::LoadWithData(LPCTSTR lpszPathName, HGLOBAL hOld, HGLOBAL* phData)
{
    if (phData)
        *phData = nullptr;
    if (hOld) {
        ::GlobalUnlock(hOld);
        ::GlobalFree(hOld);
    }
    struct Context
    {
        CMapvexDataModel* pModel;
        LONG nCount;
        HGLOBAL hData;
        static void Run(CArchive& ar, void* pContext)
        {
            Context* c = static_cast<Context*>(pContext);
            c->pModel->Serialize(ar);
            ar >> c->nCount;
            // A count the file cannot hold is a damaged file, not a size to
            // allocate.
            if (c->nCount <= 0)
                return;
            if (DWORD(c->nCount) > ar.GetFile()->GetLength())
                AfxThrowArchiveException(CArchiveException::endOfFile);
            c->hData = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(c->nCount));
            if (!c->hData)
                AfxThrowMemoryException();
            void* p = ::GlobalLock(c->hData);
            const UINT nRead = ar.Read(p, UINT(c->nCount));
            ::GlobalUnlock(c->hData);
            if (nRead != UINT(c->nCount))
                AfxThrowArchiveException(CArchiveException::endOfFile);
        }
    } context = {this, 0, nullptr};
    if (!TransferFileWith(lpszPathName, TRUE, &Context::Run, &context)) {
        if (context.hData)
            ::GlobalFree(context.hData);
        return 0;
    }
    if (context.hData) {
        if (phData)
            *phData = context.hData;
        else
            ::GlobalFree(context.hData);
    }
    return context.nCount;
}
