#include "control/CMapvexCtrl.h"

#include "control/CMapvexApp.h"
#include "control/CMapvexPropPage.h"
#include "control/MapvexIds.h"
#include "framework/AfxOleCategories.h"
#include "resources/MapvexCtrlRes.h"

// Activate when visible, set client site first, inside-out, cannot link
// inside, recompose on resize.
static const DWORD kMapvexMiscStatus = 0x20191;

BOOL CMapvexCtrl::CMapvexCtrlFactory::UpdateRegistry(BOOL bRegister)
{
    if (!bRegister) {
        if (FAILED(RemoveClassFromCategory(m_clsid, AFX_CATID_SafeForScripting)) ||
            FAILED(RemoveClassFromCategory(m_clsid, AFX_CATID_SafeForInitializing)))
            return FALSE;
        return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
    }
    BOOL ok = AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, IDS_MAPVEX, IDB_MAPVEX,
                                         afxRegApartmentThreading, kMapvexMiscStatus, LIBID_MAPVEXLib,
                                         MAPVEX_TLB_MAJOR, MAPVEX_TLB_MINOR);
    if (SUCCEEDED(RegisterCategory(AFX_CATID_SafeForScripting, "Controls that are safely scriptable")))
        AddClassToCategory(m_clsid, AFX_CATID_SafeForScripting);
    if (SUCCEEDED(RegisterCategory(AFX_CATID_SafeForInitializing, "Controls safely initializable from persistent data")))
        AddClassToCategory(m_clsid, AFX_CATID_SafeForInitializing);
    return ok;
}

BOOL CMapvexPropPage::CMapvexPropPageFactory::UpdateRegistry(BOOL bRegister)
{
    if (!bRegister)
        return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
    // The server keys with the program identifier, then the page's own
    // type name over the identifier the server keys name it by.
    if (!COleObjectFactory::UpdateRegistry(TRUE))
        return FALSE;
    return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), m_clsid, IDS_MAPVEX);
}
