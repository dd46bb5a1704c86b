#pragma once
// One page of the shape toolbox: its items in order, read from and written
// to a page file (".trs").
//
// Least form for the script host's shape cache: the page owns its items;
// its record carries each item's caption, type and template composite only
// (CFOToolBoxPage_Least.cpp). The toolbox completes the page with its title
// bar, settings and full record.

#include "framework/CObArray.h"
#include "framework/CObject.h"
#include "framework/CString.h"

class CArchive;
class CFOToolBoxItem;

class MVX_API CFOToolBoxPage : public CObject
{
    DECLARE_SERIAL(CFOToolBoxPage)

public:
    CFOToolBoxPage();
    ~CFOToolBoxPage() override;

    int GetItemCount() const { return int(m_arItems.GetSize()); }
    // Null outside the items.
    CFOToolBoxItem* GetItem(int nIndex) const;
    // Appends the item; the page owns it from now on.
    void AddItem(CFOToolBoxItem* pItem);
    // Deletes every item.
    virtual void ClearAll();

    // The page's record; a damaged one raises CArchiveException.
    void Serialize(CArchive& ar) override;
    // Reads the page file at the path; FALSE, with no items, when it cannot
    // be opened or read.
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    // Writes the page file; FALSE when it cannot be written.
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    // The path last read or written; empty before.
    CString GetFilePath() const { return m_strFilePath; }

private:
    CFOToolBoxPage(const CFOToolBoxPage&) = delete;
    CFOToolBoxPage& operator=(const CFOToolBoxPage&) = delete;

    CObArray m_arItems;
    CString m_strFilePath;
};
