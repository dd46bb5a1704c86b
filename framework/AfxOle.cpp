#include "framework/AfxOle.h"

#include "framework/ThreadState.h"

BOOL AfxOleInit()
{
    HRESULT hr = ::OleInitialize(nullptr);
    if (FAILED(hr))
        return FALSE;
    // Already initialised on this thread: keep the count where it was, so
    // repeated calls need no matching uninitialisation.
    if (hr == S_FALSE)
        ::OleUninitialize();
    mvx::GetThreadState().bOleInitialized = TRUE;
    return TRUE;
}

BOOL AfxOleIsInitialized()
{
    return mvx::GetThreadState().bOleInitialized;
}
