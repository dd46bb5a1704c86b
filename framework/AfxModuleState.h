#pragma once
// What one module built on the framework keeps for itself: its instance and
// resource handles, its application object, its class factories and the
// count of objects and locks that keep it loaded.
//
// The framework lives in its own module, so a module that uses it (a
// control module) names its state on entry: every exported entry point and
// every call in from a client starts with
//     AFX_MANAGE_STATE(AfxGetStaticModuleState());
// and while that scope runs, AfxGetInstanceHandle, AfxGetResourceHandle
// and AfxGetApp answer for that module.

#include "framework/Framework.h"

#include <objbase.h>

class CWinApp;
class COleObjectFactory;

struct MVX_API AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    CWinApp* m_pCurrentWinApp;
    COleObjectFactory* m_pFactoryFirst;  // the module's factories, newest first
    LONG m_nObjectCount;                 // live objects and server locks
};

// The state of a module, made on first use; null for a null handle.
MVX_API AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE hModule);
// The calling thread's current state: the one set by AFX_MANAGE_STATE, or
// the framework module's own.
MVX_API AFX_MODULE_STATE* AfxGetModuleState();
// Sets the thread's current state (null: the framework module's own);
// answers the one set before.
MVX_API AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pState);

// The state of the module this call is compiled into.
extern "C" IMAGE_DOS_HEADER __ImageBase;
inline AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    return AfxGetModuleStateOf(reinterpret_cast<HINSTANCE>(&__ImageBase));
}

class AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pState) : m_pPrev(AfxSetModuleState(pState)) {}
    ~AFX_MAINTAIN_STATE2() { AfxSetModuleState(m_pPrev); }
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrev;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);

// Objects and locks of the current module: a server module may be unloaded
// only while the count is zero.
MVX_API void AfxOleLockApp();
MVX_API void AfxOleUnlockApp();
MVX_API BOOL AfxOleCanExitApp();

// The framework's DllGetClassObject and DllCanUnloadNow, over the factories
// of the current module (call them with the module's state managed).
MVX_API HRESULT AfxDllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
MVX_API HRESULT AfxDllCanUnloadNow();

// The framework's part of a control module's DllMain: at attach the
// module's application object (if any) runs InitInstance, at detach
// ExitInstance, each with the module's state managed.
MVX_API BOOL AfxControlModuleMain(HINSTANCE hInstance, DWORD dwReason);

namespace mvx {
// The module whose image holds p, or null (the heap, the stack).
MVX_API HINSTANCE ModuleOfAddress(const void* p);
// Whether a module state is set on this thread; the framework's own handle
// functions answer for it then.
AFX_MODULE_STATE* ManagedModuleState();
} // namespace mvx
