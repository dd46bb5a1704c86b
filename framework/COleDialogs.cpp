#include "framework/COleDialogs.h"

#include "framework/COleClientItem.h"
#include "framework/CWnd.h"

IMPLEMENT_DYNAMIC(COleDialog, CObject)
IMPLEMENT_DYNAMIC(COleInsertDialog, COleDialog)
IMPLEMENT_DYNAMIC(COlePropertiesDialog, COleDialog)

INT_PTR COleDialog::MapResult(UINT nResult)
{
    m_nLastError = nResult;
    if (nResult == OLEUI_OK)
        return IDOK;
    if (nResult == OLEUI_CANCEL)
        return IDCANCEL;
    return -1;
}

COleInsertDialog::COleInsertDialog(DWORD dwFlags, CWnd* pParentWnd)
{
    ZeroMemory(&m_io, sizeof m_io);
    m_io.cbStruct = sizeof m_io;
    m_io.dwFlags = dwFlags;
    m_io.hWndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_io.lpszFile = m_szFileName;
    m_io.cchFile = MAX_PATH;
}

INT_PTR COleInsertDialog::DoModal()
{
    return MapResult(::OleUIInsertObjectA(&m_io));
}

BOOL COleInsertDialog::CreateItem(COleClientItem* pNewItem)
{
    if (!pNewItem || IsEqualCLSID(m_io.clsid, CLSID_NULL))
        return FALSE;
    return pNewItem->CreateNewItem(m_io.clsid);
}

COlePropertiesDialog::COlePropertiesDialog(COleClientItem* pItem, UINT nScaleMin, UINT nScaleMax, CWnd* pParentWnd)
    : m_pItem(pItem)
{
    ZeroMemory(&m_op, sizeof m_op);
    ZeroMemory(&m_gp, sizeof m_gp);
    ZeroMemory(&m_vp, sizeof m_vp);
    ZeroMemory(&m_lp, sizeof m_lp);
    m_op.cbStruct = sizeof m_op;
    m_gp.cbStruct = sizeof m_gp;
    m_vp.cbStruct = sizeof m_vp;
    m_lp.cbStruct = sizeof m_lp;
    m_vp.nScaleMin = static_cast<int>(nScaleMin);
    m_vp.nScaleMax = static_cast<int>(nScaleMax);
    m_op.lpGP = &m_gp;
    m_op.lpVP = &m_vp;
    m_op.lpLP = &m_lp;
    m_op.dwFlags = pItem && pItem->GetType() == OT_LINK ? OPF_OBJECTISLINK : 0;
    m_gp.lpOP = &m_op;
    m_vp.lpOP = &m_op;
    m_lp.lpOP = &m_op;
    (void)pParentWnd;
}

INT_PTR COlePropertiesDialog::DoModal()
{
    // Without an object there is nothing to show.
    if (!m_pItem || !m_pItem->GetOleObject())
        return MapResult(OLEUI_ERR_STANDARDMIN);
    return MapResult(::OleUIObjectPropertiesA(&m_op));
}
