#include "framework/CWinApp.h"

#include "framework/AfxModuleState.h"
#include "framework/CDocManager.h"
#include "framework/CWnd.h"
#include "resources/FrameworkRes.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

CWinApp* g_app = nullptr;

// A static application object of a module other than the framework's and
// the program's own (a control module) belongs to that module; any other
// belongs to the framework module, as before.
HINSTANCE DllOf(const CWinApp* app)
{
    HINSTANCE own = mvx::ModuleOfAddress(app);
    return own != ::GetModuleHandleA(nullptr) ? own : nullptr;
}

HINSTANCE AppInstanceOf(const CWinApp* app)
{
    HINSTANCE dll = DllOf(app);
    return dll ? dll : AfxGetInstanceHandle();
}

char* Dup(LPCSTR s)
{
    return s ? _strdup(s) : nullptr;
}

void Free(LPCTSTR& s)
{
    std::free(const_cast<char*>(s));
    s = nullptr;
}

// The module's path with its extension replaced by ext.
CString ModulePathWith(HINSTANCE inst, LPCSTR ext)
{
    char path[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(inst, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return CString();
    char* dot = std::strrchr(path, '.');
    char* slash = std::strrchr(path, '\\');
    if (dot && (!slash || dot > slash))
        *dot = 0;
    CString s(path);
    s += ext;
    return s;
}

// A profile value's text from the INI file; grows the buffer rather than
// cutting long values.
CString ReadIniString(LPCSTR section, LPCSTR entry, LPCSTR def, LPCSTR file)
{
    std::vector<char> buf(256);
    for (;;) {
        DWORD n = ::GetPrivateProfileStringA(section, entry, def, buf.data(), static_cast<DWORD>(buf.size()), file);
        if (n + 2 < buf.size() || buf.size() >= 0x100000)
            return CString(buf.data(), static_cast<int>(n));
        buf.resize(buf.size() * 2);
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(nullptr), m_pszExeName(nullptr), m_pszHelpFilePath(nullptr), m_pszProfileName(nullptr),
      m_pszRegistryKey(nullptr), m_hInstance(AppInstanceOf(this)), m_hDevMode(nullptr),
      m_hDevNames(nullptr), m_nNumPreviewPages(0), m_pDocManager(nullptr), m_nWaitCursorCount(0),
      m_hcurWaitCursorRestore(nullptr)
{
    // A control module's application object (a static of a module other
    // than the program, the framework's own included) belongs to its
    // module's state and answers AfxGetApp only while that state is
    // managed; the process-wide one is the first made by the program.
    HINSTANCE dll = DllOf(this);
    if (dll)
        AfxGetModuleStateOf(dll)->m_pCurrentWinApp = this;
    if (g_app == nullptr && !dll)
        g_app = this;
    // Templates made from now on belong to the application, not to the
    // static list; a module's object, made when the module loads, leaves
    // the program's static list open.
    if (!dll)
        CDocManager::bStaticInit = FALSE;
    // The object of the thread that made it; it is never deleted by a
    // thread's end.
    m_bAutoDelete = FALSE;
    m_nThreadID = ::GetCurrentThreadId();

    CString base = ModulePathWith(m_hInstance, "");
    int slash = base.ReverseFind('\\');
    CString title = base.Mid(slash + 1);
    m_pszExeName = Dup(title);
    m_pszHelpFilePath = Dup(ModulePathWith(m_hInstance, ".HLP"));
    CString ini = title;
    ini += ".INI";
    m_pszProfileName = Dup(ini);

    if (lpszAppName) {
        m_pszAppName = Dup(lpszAppName);
    } else {
        CString name;
        if (name.LoadString(AFX_IDS_APP_TITLE) && !name.IsEmpty())
            m_pszAppName = Dup(name);
        else
            m_pszAppName = Dup(m_pszExeName);
    }
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    m_pDocManager = nullptr;
    Free(m_pszAppName);
    Free(m_pszExeName);
    Free(m_pszHelpFilePath);
    Free(m_pszProfileName);
    Free(m_pszRegistryKey);
    SelectPrinter(nullptr, nullptr);
    if (g_app == this)
        g_app = nullptr;
    if (HINSTANCE dll = DllOf(this)) {
        AFX_MODULE_STATE* state = AfxGetModuleStateOf(dll);
        if (state->m_pCurrentWinApp == this)
            state->m_pCurrentWinApp = nullptr;
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::DoWaitCursor(int nCode)
{
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR prev = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1)
            m_hcurWaitCursorRestore = prev;
    } else {
        // An unbalanced EndWaitCursor must not leave a negative count behind.
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore ? m_hcurWaitCursorRestore
                                            : ::LoadCursorA(nullptr, IDC_ARROW));
    }
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    if (!lpszRegistryKey || !*lpszRegistryKey)
        return;
    Free(m_pszRegistryKey);
    m_pszRegistryKey = Dup(lpszRegistryKey);
    // Under a registry key the profile is named after the application.
    Free(m_pszProfileName);
    m_pszProfileName = Dup(m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    if (key.LoadString(nIDRegistryKey))
        SetRegistryKey(static_cast<LPCTSTR>(key));
}

HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !m_pszProfileName)
        return nullptr;
    CString path("Software\\");
    path += m_pszRegistryKey;
    path += "\\";
    path += m_pszProfileName;
    HKEY key = nullptr;
    DWORD disp = 0;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                          nullptr, &key, &disp) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    HKEY app = GetAppRegistryKey();
    if (!app)
        return nullptr;
    HKEY key = nullptr;
    DWORD disp = 0;
    LONG r = ::RegCreateKeyExA(app, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                               &key, &disp);
    ::RegCloseKey(app);
    return r == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (!m_pszRegistryKey)
        return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);

    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return static_cast<UINT>(nDefault);
    DWORD value = 0, type = 0, size = sizeof value;
    LONG r = ::RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (!m_pszRegistryKey) {
        char text[16];
        wsprintfA(text, "%d", nValue);
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    LONG r = ::RegSetValueExA(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    LPCSTR def = lpszDefault ? lpszDefault : "";
    if (!m_pszRegistryKey)
        return ReadIniString(lpszSection, lpszEntry, def, m_pszProfileName);

    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return CString(def);
    CString result(def);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // The stored text may lack its terminator: keep one spare byte.
        std::vector<char> buf(size + 1, 0);
        DWORD got = size;
        if (::RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buf.data()), &got) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            result = buf.data();
    }
    ::RegCloseKey(key);
    return result;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (!m_pszRegistryKey)
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);

    if (!lpszEntry) {
        HKEY app = GetAppRegistryKey();
        if (!app)
            return FALSE;
        LONG r = ::RegDeleteKeyA(app, lpszSection);
        ::RegCloseKey(app);
        return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
    }
    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return FALSE;
    LONG r;
    if (!lpszValue) {
        r = ::RegDeleteValueA(key, lpszEntry);
        if (r == ERROR_FILE_NOT_FOUND)
            r = ERROR_SUCCESS;
    } else {
        r = ::RegSetValueExA(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                             static_cast<DWORD>(std::strlen(lpszValue) + 1));
    }
    ::RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    HWND owner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    if (!owner)
        owner = ::GetActiveWindow();
    return ::MessageBoxA(owner, lpszPrompt, m_pszAppName, nType);
}

CWinApp* AfxGetApp()
{
    if (AFX_MODULE_STATE* managed = mvx::ManagedModuleState())
        if (managed->m_pCurrentWinApp)
            return managed->m_pCurrentWinApp;
    return g_app;
}

LPCTSTR AfxGetAppName()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName : "";
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (g_app)
        return g_app->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxA(::GetActiveWindow(), lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString prompt;
    if (!prompt.LoadString(nIDPrompt)) {
        TRACE("AfxMessageBox: no string %u\n", nIDPrompt);
        return 0;
    }
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(static_cast<LPCTSTR>(prompt), nType, nIDHelp);
}
