// The toolbox page's items and its least record until the toolbox builds
// the page in full.
#include "ui/windows/CFOToolBoxPage.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "ui/windows/CFOToolBoxItem.h"

IMPLEMENT_SERIAL(CFOToolBoxPage, CObject, 1 | VERSIONABLE_SCHEMA)

namespace {

const int kLeastPageVersion = 1;
// Each item takes at least its caption length, type, split flag and the
// template's marker.
const ULONGLONG kMinItemBytes = 13;

} // namespace

CFOToolBoxPage::CFOToolBoxPage() = default;

CFOToolBoxPage::~CFOToolBoxPage()
{
    ClearAll();
}

CFOToolBoxItem* CFOToolBoxPage::GetItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    return static_cast<CFOToolBoxItem*>(m_arItems.GetAt(nIndex));
}

void CFOToolBoxPage::AddItem(CFOToolBoxItem* pItem)
{
    if (pItem)
        m_arItems.Add(pItem);
}

void CFOToolBoxPage::ClearAll()
{
    for (int i = 0; i < GetItemCount(); i++)
        delete GetItem(i);
    m_arItems.RemoveAll();
}

void CFOToolBoxPage::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << kLeastPageVersion << GetItemCount();
        for (int i = 0; i < GetItemCount(); i++) {
            CFOToolBoxItem* pItem = GetItem(i);
            ar << pItem->GetCaption() << int(pItem->GetType()) << int(pItem->IsCompositeSplit());
            pItem->GetShape()->SerializeSubShapes(ar, 0);
        }
        return;
    }
    ClearAll();
    gfxCache.Serialize(ar);
    int nVersion = 0, nCount = 0;
    ar >> nVersion >> nCount;
    if (nVersion != kLeastPageVersion || nCount < 0)
        AfxThrowArchiveException(CArchiveException::badSchema);
    CFile* pFile = ar.GetFile();
    if (pFile && ULONGLONG(nCount) * kMinItemBytes > pFile->GetLength())
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < nCount; i++) {
        CFOToolBoxItem* pItem = new CFOToolBoxItem;
        AddItem(pItem);
        CString strCaption;
        int nType = 0, bSplit = 0;
        ar >> strCaption >> nType >> bSplit;
        pItem->SetCaption(strCaption);
        pItem->SetType(UINT(nType));
        pItem->SetCompositeSplit(bSplit);
        pItem->GetShape()->SerializeSubShapes(ar, 0);
    }
}

BOOL CFOToolBoxPage::OpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    if (!lpszPathName || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    BOOL bOk = TRUE;
    try {
        CArchive ar(&file, CArchive::load);
        try {
            Serialize(ar);
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
    } catch (CException* e) {
        e->Delete();
        bOk = FALSE;
    }
    gfxCache.ClearAndClean();
    if (!bOk) {
        ClearAll();
        return FALSE;
    }
    m_strFilePath = lpszPathName;
    return TRUE;
}

BOOL CFOToolBoxPage::SaveDocument(LPCTSTR lpszPathName)
{
    CFile file;
    if (!lpszPathName || !file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    BOOL bOk = TRUE;
    try {
        CArchive ar(&file, CArchive::store);
        try {
            Serialize(ar);
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
    } catch (CException* e) {
        e->Delete();
        bOk = FALSE;
    }
    if (bOk)
        m_strFilePath = lpszPathName;
    return bOk;
}
