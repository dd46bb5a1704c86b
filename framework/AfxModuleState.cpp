#include "framework/AfxModuleState.h"

#include "framework/COleObjectFactory.h"
#include "framework/CWinApp.h"

#include <map>

namespace {

// Module states live as long as the process: a module's statics may still
// reach theirs while it unloads.
CRITICAL_SECTION& StatesLock()
{
    static CRITICAL_SECTION cs = [] {
        CRITICAL_SECTION c;
        ::InitializeCriticalSection(&c);
        return c;
    }();
    return cs;
}

std::map<HINSTANCE, AFX_MODULE_STATE*>& States()
{
    static auto* states = new std::map<HINSTANCE, AFX_MODULE_STATE*>;
    return *states;
}

thread_local AFX_MODULE_STATE* t_current = nullptr;

} // namespace

namespace mvx {

HINSTANCE ModuleOfAddress(const void* p)
{
    HMODULE mod = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(p), &mod))
        return nullptr;
    return static_cast<HINSTANCE>(mod);
}

AFX_MODULE_STATE* ManagedModuleState()
{
    return t_current;
}

} // namespace mvx

AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE hModule)
{
    if (!hModule)
        return nullptr;
    ::EnterCriticalSection(&StatesLock());
    AFX_MODULE_STATE*& s = States()[hModule];
    if (!s)
        s = new AFX_MODULE_STATE{hModule, hModule, nullptr, nullptr, 0};
    AFX_MODULE_STATE* result = s;
    ::LeaveCriticalSection(&StatesLock());
    return result;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    if (t_current)
        return t_current;
    static AFX_MODULE_STATE* own = [] {
        AFX_MODULE_STATE* s = AfxGetModuleStateOf(AfxGetInstanceHandle());
        return s;
    }();
    return own;
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pState)
{
    AFX_MODULE_STATE* prev = t_current;
    t_current = pState;
    return prev;
}

void AfxOleLockApp()
{
    ::InterlockedIncrement(&AfxGetModuleState()->m_nObjectCount);
}

void AfxOleUnlockApp()
{
    AFX_MODULE_STATE* s = AfxGetModuleState();
    // An unbalanced unlock must not make the module look busy forever.
    if (::InterlockedDecrement(&s->m_nObjectCount) < 0)
        ::InterlockedExchange(&s->m_nObjectCount, 0);
}

BOOL AfxOleCanExitApp()
{
    return AfxGetModuleState()->m_nObjectCount == 0;
}

HRESULT AfxDllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f; f = f->m_pNextFactory) {
        if (IsEqualCLSID(f->GetClassID(), rclsid))
            return f->ExternalQueryInterface(&riid, ppv);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow()
{
    return AfxOleCanExitApp() ? S_OK : S_FALSE;
}

BOOL AfxControlModuleMain(HINSTANCE hInstance, DWORD dwReason)
{
    AFX_MANAGE_STATE(AfxGetModuleStateOf(hInstance))
    CWinApp* app = AfxGetModuleState()->m_pCurrentWinApp;
    if (dwReason == DLL_PROCESS_ATTACH) {
        // The framework's own module keeps its thread notifications: its
        // thread-local state is cleaned up through them.
        if (hInstance != mvx::ModuleOfAddress(reinterpret_cast<const void*>(&AfxControlModuleMain)))
            ::DisableThreadLibraryCalls(hInstance);
        return app ? app->InitInstance() : TRUE;
    }
    if (dwReason == DLL_PROCESS_DETACH && app)
        app->ExitInstance();
    return TRUE;
}
