#include "framework/Framework.h"

#include "framework/AfxModuleState.h"

#include <cstdarg>
#include <cstdio>

void AfxTrace(LPCSTR format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    _vsnprintf(buf, sizeof buf - 1, format, args);
    va_end(args);
    buf[sizeof buf - 1] = 0;
    OutputDebugStringA(buf);
}

BOOL AfxAssertFailedLine(LPCSTR file, int line)
{
    char buf[300];
    _snprintf(buf, sizeof buf - 1, "Assertion failed: %s(%d)\n", file, line);
    buf[sizeof buf - 1] = 0;
    OutputDebugStringA(buf);
    return FALSE;
}

namespace {
HINSTANCE g_resourceHandle = nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    if (AFX_MODULE_STATE* managed = mvx::ManagedModuleState())
        return managed->m_hCurrentInstanceHandle;
    static HINSTANCE self = [] {
        HMODULE mod = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&AfxGetInstanceHandle), &mod);
        return static_cast<HINSTANCE>(mod);
    }();
    return self;
}

HINSTANCE AfxGetResourceHandle()
{
    if (AFX_MODULE_STATE* managed = mvx::ManagedModuleState())
        return managed->m_hCurrentResourceHandle;
    return g_resourceHandle ? g_resourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE inst)
{
    if (AFX_MODULE_STATE* managed = mvx::ManagedModuleState()) {
        managed->m_hCurrentResourceHandle = inst;
        return;
    }
    g_resourceHandle = inst;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type)
{
    HINSTANCE res = AfxGetResourceHandle();
    if (FindResourceA(res, name, type))
        return res;
    return AfxGetInstanceHandle();
}
