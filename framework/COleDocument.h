#pragma once
// A document that holds items (CDocItem: embedded and linked objects,
// controls) and gives them storage: each item number has its own
// sub-storage "Embedding <n>" of the document's root storage, which lives
// in memory until the document is closed.

#include "framework/CDocument.h"

#include <objidl.h>

class COleDocument;
class COleClientItem;
class CWnd;

// One item of an OLE document; the document deletes its items with its
// contents.
class MVX_API CDocItem : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocItem)
protected:
    CDocItem();

public:
    // Leaves the document that holds it.
    ~CDocItem() override;

    COleDocument* GetDocument() const { return m_pDocument; }
    // A blank item is not stored.
    virtual BOOL IsBlank() const { return FALSE; }

protected:
    friend class COleDocument;
    COleDocument* m_pDocument;
};

class MVX_API COleDocument : public CDocument
{
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;

    // Items.
    virtual POSITION GetStartPosition() const { return m_docItemList.GetHeadPosition(); }
    virtual CDocItem* GetNextItem(POSITION& pos) const;
    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);
    int GetItemCount() const { return m_docItemList.GetCount(); }
    BOOL HasBlankItems() const;
    // The client item active in place in pWnd (its view), or null.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);

    // Numbers and storage. A new number is one no item's storage uses yet;
    // the storage of an item is made when asked for with bCreate.
    DWORD GetNewItemNumber();
    LPSTORAGE GetRootStorage();
    // The caller releases the storage; null when it is missing and not
    // made.
    LPSTORAGE GetItemStorage(DWORD dwItemNumber, BOOL bCreate);
    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    void OnCloseDocument() override;

    DWORD m_dwNextItemNumber;
    BOOL m_bCompoundFile;
    LPSTORAGE m_lpRootStg;

protected:
    CPtrList m_docItemList;
    void ReleaseRootStorage();
};
