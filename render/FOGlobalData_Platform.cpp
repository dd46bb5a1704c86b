// What gfxData asks of the platform by name: the DPI awareness, the common
// controls version, the layout of a device context, the OEM code page; and
// the library's window classes.
#include "render/FOGlobalData.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CWnd.h"
#include "framework/Framework.h"

namespace {
template <class Fn> Fn Proc(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

// Optional modules are loaded from the system folder only, never through
// the search path.
HMODULE LoadSystemModule(const char* name)
{
    char path[MAX_PATH];
    const UINT n = ::GetSystemDirectoryA(path, MAX_PATH);
    if (!n || n + 1 + lstrlenA(name) >= MAX_PATH)
        return nullptr;
    lstrcatA(path, "\\");
    lstrcatA(path, name);
    return ::LoadLibraryA(path);
}
} // namespace

BOOL FO_GLOBAL::UpdateDPIAware()
{
    if (m_hUser32)
        ::FreeLibrary(m_hUser32);
    m_hUser32 = nullptr;
    // A control module lives in its container's process: changing the
    // process's awareness would break the container's layout.
    if (!m_bSetProcessDPIAware)
        return FALSE;
    m_hUser32 = LoadSystemModule("USER32.DLL");
    if (!m_hUser32)
        return FALSE;
    typedef BOOL(WINAPI * SetContextFn)(HANDLE);
    typedef BOOL(WINAPI * IsValidContextFn)(HANDLE);
    typedef HRESULT(WINAPI * SetAwarenessFn)(int);
    typedef BOOL(WINAPI * SetAwareFn)();
    BOOL bDone = FALSE;
    SetContextFn setContext = Proc<SetContextFn>(m_hUser32, "SetProcessDpiAwarenessContext");
    IsValidContextFn isValid = Proc<IsValidContextFn>(m_hUser32, "IsValidDpiAwarenessContext");
    // Context -2 is system awareness, as level 1 of the older call.
    HANDLE systemAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-2));
    if (setContext && isValid && isValid(systemAware)) {
        bDone = setContext(systemAware) != 0;
    } else if (HMODULE shcore = LoadSystemModule("Shcore.dll")) {
        SetAwarenessFn setAwareness = Proc<SetAwarenessFn>(shcore, "SetProcessDpiAwareness");
        bDone = setAwareness && setAwareness(1) >= 0;
        ::FreeLibrary(shcore);
    }
    if (!bDone) {
        SetAwareFn setAware = Proc<SetAwareFn>(m_hUser32, "SetProcessDPIAware");
        bDone = setAware && setAware();
    }
    if (!bDone)
        return FALSE;
    OnSysColorChange();
    UpdateFonts();
    return TRUE;
}

int FO_GLOBAL::GetComCtlVersion()
{
    if (m_nComCtlVersion != -1)
        return m_nComCtlVersion;
    // Only a module the process has loaded already is asked.
    HMODULE comctl = ::GetModuleHandleA("COMCTL32");
    if (!comctl)
        return -1;
    struct VersionInfo
    {
        DWORD cbSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformID;
    };
    typedef HRESULT(CALLBACK * DllGetVersionFn)(VersionInfo*);
    DllGetVersionFn getVersion = Proc<DllGetVersionFn>(comctl, "DllGetVersion");
    int version = 0x40000;
    if (getVersion) {
        VersionInfo info = {};
        info.cbSize = sizeof info;
        if (getVersion(&info) >= 0)
            version = int(((info.dwMajorVersion & 0xFFFF) << 16) | (info.dwMinorVersion & 0xFFFF));
    }
    m_nComCtlVersion = version;
    return version;
}

BOOL FO_GLOBAL::IsContextRTL(CDC* pDC)
{
    return pDC ? IsContextRTL(pDC->m_hDC) : FALSE;
}

BOOL FO_GLOBAL::IsContextRTL(HDC hDC)
{
    typedef DWORD(WINAPI * GetLayoutFn)(HDC);
    static GetLayoutFn getLayout = Proc<GetLayoutFn>(::GetModuleHandleA("GDI32.DLL"), "GetLayout");
    if (!hDC || !getLayout)
        return FALSE;
    const DWORD layout = getLayout(hDC);
    return layout != GDI_ERROR && (layout & LAYOUT_RTL) != 0;
}

int FO_GLOBAL::IsMBCSEnable() const
{
    static int nMaxCharSize = -1;
    if (nMaxCharSize == -1) {
        CPINFO info = {};
        nMaxCharSize = ::GetCPInfo(CP_OEMCP, &info) ? int(info.MaxCharSize) : 1;
    }
    return nMaxCharSize;
}

void FO_GLOBAL::RegisterClasses(HINSTANCE hInstance)
{
    const struct
    {
        const char* name;
        const char* system;
    } classes[] = {{"FOCTRLEDIT", "edit"}, {"FOCTRLLISTBOX", "listbox"}, {"FOCTRLCOMBOBOX", "combobox"}};
    for (const auto& c : classes) {
        WNDCLASSA wc = {};
        if (::GetClassInfoA(hInstance, c.name, &wc))
            continue;
        if (!::GetClassInfoA(nullptr, c.system, &wc))
            continue;
        if (lstrcmpA(c.system, "edit") == 0)
            wc.hCursor = ::LoadCursor(nullptr, IDC_IBEAM);
        wc.hInstance = hInstance;
        wc.lpszClassName = c.name;
        wc.style |= CS_GLOBALCLASS;
        ::RegisterClassA(&wc);
    }
    try {
        m_strCtrlComboClass = AfxRegisterWndClass(CS_SAVEBITS, nullptr, nullptr, nullptr);
    } catch (CException* e) {
        e->Delete();
        m_strCtrlComboClass.Empty();
    }
}

CString FO_GLOBAL::RegisterWndClass(LPCTSTR lpszName)
{
    HINSTANCE inst = AfxGetInstanceHandle();
    HCURSOR cursor = m_hcurArrow ? m_hcurArrow : ::LoadCursor(nullptr, IDC_ARROW);
    const UINT style = CS_DBLCLKS;
    HBRUSH background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    // Handles go into the name as their low 32 bits.
    CString strName;
    strName.Format("%s:%x:%x:%x:%x", lpszName ? lpszName : "", UINT(UINT_PTR(inst)), style,
                   UINT(UINT_PTR(cursor)), UINT(COLOR_BTNFACE + 1));
    WNDCLASSA wc = {};
    if (!::GetClassInfoA(inst, strName, &wc)) {
        wc.style = style;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = inst;
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.lpszClassName = strName;
        if (!::RegisterClassA(&wc))
            AfxThrowResourceException();
    }
    return strName;
}
