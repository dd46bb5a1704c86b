#include "model/CFOPTemplateObject.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

IMPLEMENT_DYNCREATE(CFOPTemplateObject, CObject)

CFOPTemplateObject::CFOPTemplateObject() {}

CFOPTemplateObject::~CFOPTemplateObject()
{
    m_listShapes.RemoveAll();
    m_pModel = nullptr;
    delete m_pBitmap;
    m_pBitmap = nullptr;
}

void CFOPTemplateObject::ClearAll()
{
    m_pModel = nullptr;
    delete m_pBitmap;
    m_pBitmap = nullptr;
}

void CFOPTemplateObject::GenFirstPageBitmap()
{
    if (!m_pModel)
        return;
    const CRect r = m_pModel->GetTotalSnapRect(m_listShapes);
    const long w = r.Width() > 0 ? r.Width() : 0, h = r.Height() > 0 ? r.Height() : 0;
    const int n = gfxData.m_nThumbnailWidth;
    // A set without extent gets a square preview; a flat one a line.
    int cx = n, cy = n;
    if (h > w)
        cx = int(static_cast<long long>(w) * n / h);
    else if (w > 0)
        cy = int(static_cast<long long>(h) * n / w);
    if (cx < 1)
        cx = 1;
    if (cy < 1)
        cy = 1;

    CBitmap drawn;
    m_pModel->GetBitmapOfShapes(&m_listShapes, drawn, cx, cy, gfxData.m_crModelBoxBack);

    CWindowDC dc(AfxGetMainWnd());
    // The drawn image on a preview of exactly the fitted size.
    CBitmap fitted;
    CDC dcFit, dcDrawn;
    if (!dcFit.CreateCompatibleDC(&dc) || !fitted.Attach(CFODrawHelper::CreateVirDevBitmap(&dc, cx, cy, 0)))
        return;
    CBitmap* pOldFit = dcFit.SelectObject(&fitted);
    CBrush brush;
    brush.CreateSolidBrush(gfxData.m_crModelBoxBack);
    CRect rcAll(0, 0, cx, cy);
    dcFit.FillRect(&rcAll, &brush);
    if (drawn.m_hObject && dcDrawn.CreateCompatibleDC(&dc)) {
        BITMAP bm = {};
        drawn.GetBitmap(&bm);
        CBitmap* pOld = dcDrawn.SelectObject(&drawn);
        dcFit.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &dcDrawn, 0, 0, SRCCOPY);
        dcDrawn.SelectObject(pOld);
    }
    dcFit.SelectObject(pOldFit);

    delete m_pBitmap;
    m_pBitmap = new CFOBitmap;
    if (!m_pBitmap->MakeNewBitmap(&dc, &fitted)) {
        delete m_pBitmap;
        m_pBitmap = nullptr;
    }
}

void CFOPTemplateObject::LoadBitmap(CArchive& ar)
{
    delete m_pBitmap;
    m_pBitmap = new CFOBitmap;
    m_pBitmap->Serialize(ar);
}

void CFOPTemplateObject::SerializeTemplate(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (!m_pModel)
            AfxThrowArchiveException(CArchiveException::generic);
        GenFirstPageBitmap();
        if (!m_pBitmap)
            AfxThrowArchiveException(CArchiveException::generic);
        m_pBitmap->Serialize(ar);
        m_pModel->SerializeSidShapes(ar, &m_listShapes);
        return;
    }
    LoadBitmap(ar);
    int nHead = 0;
    ar >> nHead;
    if (nHead == 0) {
        CString strFirst;
        ar >> strFirst >> m_strName >> m_strDescription;
    }
}

void CFOPTemplateObject::SerializeTemplate2(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (!m_pModel)
            AfxThrowArchiveException(CArchiveException::generic);
        // A template never previewed gets its preview now.
        if (!m_pBitmap)
            GenFirstPageBitmap();
        if (!m_pBitmap)
            AfxThrowArchiveException(CArchiveException::generic);
        m_pBitmap->Serialize(ar);
        m_pModel->SerializeSidShapes(ar, &m_listShapes);
        return;
    }
    LoadBitmap(ar);
    if (m_pModel)
        m_pModel->SerializeSidShapes(ar, &m_listShapes);
}

CFile* CFOPTemplateObject::GetTempFile(LPCTSTR lpszPath, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszPath, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CFOPTemplateObject::ReleaseTempFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL CFOPTemplateObject::Transfer(LPCTSTR lpszPath, BOOL bLoading, BOOL bWithData)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    CFileException fe;
    const UINT nFlags = bLoading ? (CFile::modeRead | CFile::shareDenyWrite)
                                 : (CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
    CFile* pFile = GetTempFile(lpszPath, nFlags, &fe);
    if (!pFile)
        return FALSE;
    CWaitCursor wait;
    try {
        CArchive ar(pFile, (bLoading ? CArchive::load : CArchive::store) | CArchive::bNoFlushOnDelete, 4096);
        if (bLoading) {
            ar.m_pDocument = FOGetActiveDocument();
            if (pFile->GetLength() != 0) {
                if (bWithData)
                    SerializeTemplate2(ar);
                else
                    SerializeTemplate(ar);
            }
        } else {
            SerializeTemplate(ar);
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ReleaseTempFile(pFile, TRUE);
        return FALSE;
    }
    ReleaseTempFile(pFile, FALSE);
    return TRUE;
}

BOOL CFOPTemplateObject::SaveTemplateDoc(LPCTSTR lpszPath)
{
    return Transfer(lpszPath, FALSE, FALSE);
}

BOOL CFOPTemplateObject::OpenTemplateDoc(LPCTSTR lpszPath)
{
    return Transfer(lpszPath, TRUE, FALSE);
}

BOOL CFOPTemplateObject::OpenTemplateDocWithData(LPCTSTR lpszPath)
{
    return Transfer(lpszPath, TRUE, TRUE);
}
