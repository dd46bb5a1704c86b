#pragma once
// The platform's OLE dialogs: inserting a new object and an object's
// properties. DoModal answers IDOK, IDCANCEL, or -1 when the dialog could
// not run (GetLastError then has the dialog's own code).

#include "framework/CObject.h"

#include <oledlg.h>

class COleClientItem;
class CWnd;

class MVX_API COleDialog : public CObject
{
    DECLARE_DYNAMIC(COleDialog)
public:
    UINT GetLastError() const { return m_nLastError; }

protected:
    COleDialog() = default;
    // The dialog's result as DoModal answers it.
    INT_PTR MapResult(UINT nResult);
    UINT m_nLastError = 0;
};

class MVX_API COleInsertDialog : public COleDialog
{
    DECLARE_DYNAMIC(COleInsertDialog)
public:
    explicit COleInsertDialog(DWORD dwFlags = IOF_SELECTCREATENEW, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal();
    // The chosen class as a new object of the item.
    BOOL CreateItem(COleClientItem* pNewItem);
    REFCLSID GetClassID() const { return m_io.clsid; }

    OLEUIINSERTOBJECTA m_io;

private:
    char m_szFileName[MAX_PATH] = {};
};

// Wine's object properties dialog is not there (its entry point answers
// failure): DoModal then reports -1 and nothing else happens.
class MVX_API COlePropertiesDialog : public COleDialog
{
    DECLARE_DYNAMIC(COlePropertiesDialog)
public:
    explicit COlePropertiesDialog(COleClientItem* pItem, UINT nScaleMin = 10, UINT nScaleMax = 500,
                                  CWnd* pParentWnd = nullptr);
    INT_PTR DoModal();

    OLEUIOBJECTPROPSA m_op;
    OLEUIGNRLPROPSA m_gp;
    OLEUIVIEWPROPSA m_vp;
    OLEUILINKPROPSA m_lp;

private:
    COleClientItem* m_pItem;
};
