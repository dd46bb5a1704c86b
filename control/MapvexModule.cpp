// The control module's application object and its entry points.

#include "control/CMapvexApp.h"
#include "control/MapvexIds.h"
#include "framework/AfxModuleState.h"
#include "framework/COleObjectFactory.h"

#include <olectl.h>

namespace {

CMapvexApp theApp;

// The registry work asks the categories manager, which needs OLE on the
// calling thread; a caller that has not initialised it gets it for the
// call only.
class COleForCall
{
public:
    COleForCall() : m_hr(::OleInitialize(nullptr)) {}
    ~COleForCall()
    {
        if (SUCCEEDED(m_hr))
            ::OleUninitialize();
    }

private:
    HRESULT m_hr;
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    return AfxControlModuleMain(hInstance, dwReason);
}

STDAPI DllRegisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    COleForCall ole;
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), LIBID_MAPVEXLib))
        return SELFREG_E_TYPELIB;
    if (!COleObjectFactory::UpdateRegistryAll(TRUE))
        return SELFREG_E_CLASS;
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    COleForCall ole;
    if (!AfxOleUnregisterTypeLib(LIBID_MAPVEXLib, MAPVEX_TLB_MAJOR, MAPVEX_TLB_MINOR))
        return SELFREG_E_TYPELIB;
    if (!COleObjectFactory::UpdateRegistryAll(FALSE))
        return SELFREG_E_CLASS;
    return S_OK;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    return AfxDllGetClassObject(rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    return AfxDllCanUnloadNow();
}
