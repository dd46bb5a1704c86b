#include "framework/COleDocument.h"

#include "framework/COleClientItem.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CDocItem, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDocument, CDocument)

namespace {

// "Embedding 12" as the wide name a storage takes.
void ItemStorageName(DWORD n, wchar_t (&name)[32])
{
    std::swprintf(name, 32, L"Embedding %lu", static_cast<unsigned long>(n));
}

} // namespace

CDocItem::CDocItem() : m_pDocument(nullptr) {}

CDocItem::~CDocItem()
{
    if (m_pDocument)
        m_pDocument->RemoveItem(this);
}

COleDocument::COleDocument() : m_dwNextItemNumber(1), m_bCompoundFile(FALSE), m_lpRootStg(nullptr) {}

COleDocument::~COleDocument()
{
    // Items go first: they may still use their storage.
    while (!m_docItemList.IsEmpty())
        delete static_cast<CDocItem*>(m_docItemList.GetHead());
    ReleaseRootStorage();
}

CDocItem* COleDocument::GetNextItem(POSITION& pos) const
{
    return static_cast<CDocItem*>(m_docItemList.GetNext(pos));
}

void COleDocument::AddItem(CDocItem* pItem)
{
    if (!pItem || pItem->m_pDocument == this)
        return;
    if (pItem->m_pDocument)
        pItem->m_pDocument->RemoveItem(pItem);
    m_docItemList.AddTail(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem)
{
    if (!pItem)
        return;
    if (POSITION pos = m_docItemList.Find(pItem))
        m_docItemList.RemoveAt(pos);
    if (pItem->m_pDocument == this)
        pItem->m_pDocument = nullptr;
}

BOOL COleDocument::HasBlankItems() const
{
    POSITION pos = GetStartPosition();
    while (pos)
        if (GetNextItem(pos)->IsBlank())
            return TRUE;
    return FALSE;
}

LPSTORAGE COleDocument::GetRootStorage()
{
    if (m_lpRootStg)
        return m_lpRootStg;
    ILockBytes* bytes = nullptr;
    if (FAILED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes)))
        return nullptr;
    HRESULT hr = ::StgCreateDocfileOnILockBytes(
        bytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, &m_lpRootStg);
    bytes->Release();
    if (FAILED(hr))
        m_lpRootStg = nullptr;
    return m_lpRootStg;
}

void COleDocument::ReleaseRootStorage()
{
    if (m_lpRootStg) {
        m_lpRootStg->Release();
        m_lpRootStg = nullptr;
    }
}

DWORD COleDocument::GetNewItemNumber()
{
    DWORD n = m_dwNextItemNumber;
    if (LPSTORAGE root = m_lpRootStg) {
        // Numbers whose storage exists (items loaded or made before) are
        // skipped.
        for (;;) {
            wchar_t name[32];
            ItemStorageName(n, name);
            IStorage* sub = nullptr;
            HRESULT hr = root->OpenStorage(name, nullptr, STGM_SHARE_EXCLUSIVE | STGM_READ, nullptr, 0, &sub);
            if (FAILED(hr))
                break;
            sub->Release();
            ++n;
        }
    }
    m_dwNextItemNumber = n + 1;
    return n;
}

LPSTORAGE COleDocument::GetItemStorage(DWORD dwItemNumber, BOOL bCreate)
{
    LPSTORAGE root = GetRootStorage();
    if (!root)
        return nullptr;
    wchar_t name[32];
    ItemStorageName(dwItemNumber, name);
    IStorage* sub = nullptr;
    HRESULT hr = root->OpenStorage(name, nullptr, STGM_SHARE_EXCLUSIVE | STGM_READWRITE, nullptr, 0, &sub);
    if (FAILED(hr) && bCreate)
        hr = root->CreateStorage(name, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, 0, &sub);
    return SUCCEEDED(hr) ? sub : nullptr;
}

BOOL COleDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // A fresh document starts numbering and storage anew.
    ReleaseRootStorage();
    m_dwNextItemNumber = 1;
    return TRUE;
}

BOOL COleDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    ReleaseRootStorage();
    m_dwNextItemNumber = 1;
    return CDocument::OnOpenDocument(lpszPathName);
}

void COleDocument::DeleteContents()
{
    CDocument::DeleteContents();
    while (!m_docItemList.IsEmpty())
        delete static_cast<CDocItem*>(m_docItemList.GetHead());
}

void COleDocument::OnCloseDocument()
{
    // The storage goes with the document; the base may delete it.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    CDocument::OnCloseDocument();
    ReleaseRootStorage();
    m_bAutoDelete = autoDelete;
    if (m_bAutoDelete)
        delete this;
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd)
{
    if (!pWnd)
        return nullptr;
    POSITION pos = GetStartPosition();
    while (pos) {
        COleClientItem* pItem = dynamic_cast<COleClientItem*>(GetNextItem(pos));
        if (pItem && pItem->IsInPlaceActive() && pItem->m_pView && static_cast<CWnd*>(pItem->m_pView) == pWnd)
            return pItem;
    }
    return nullptr;
}
