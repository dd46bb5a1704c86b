#include "framework/COleObjectFactory.h"

#include "framework/CString.h"

#include <oleauto.h>

IMPLEMENT_DYNAMIC(COleObjectFactory, CCmdTarget)

BEGIN_INTERFACE_MAP(COleObjectFactory, CCmdTarget)
    INTERFACE_PART(COleObjectFactory, IID_IClassFactory, ClassFactory)
END_INTERFACE_MAP()

COleObjectFactory::COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance,
                                     LPCTSTR lpszProgID)
    : m_pNextFactory(nullptr), m_clsid(clsid), m_pRuntimeClass(pRuntimeClass), m_bMultiInstance(bMultiInstance),
      m_lpszProgID(lpszProgID), m_dwRegister(0), m_pModuleState(nullptr)
{
    // A static factory belongs to the module whose image holds it; one made
    // elsewhere to the current module.
    HINSTANCE own = mvx::ModuleOfAddress(this);
    m_pModuleState = own ? AfxGetModuleStateOf(own) : AfxGetModuleState();
    m_pNextFactory = m_pModuleState->m_pFactoryFirst;
    m_pModuleState->m_pFactoryFirst = this;
}

COleObjectFactory::~COleObjectFactory()
{
    Revoke();
    for (COleObjectFactory** p = &m_pModuleState->m_pFactoryFirst; *p; p = &(*p)->m_pNextFactory) {
        if (*p == this) {
            *p = m_pNextFactory;
            break;
        }
    }
}

CCmdTarget* COleObjectFactory::OnCreateObject()
{
    if (!m_pRuntimeClass)
        return nullptr;
    CObject* obj = m_pRuntimeClass->CreateObject();
    CCmdTarget* target = dynamic_cast<CCmdTarget*>(obj);
    if (obj && !target)
        delete obj;
    return target;
}

BOOL COleObjectFactory::Register()
{
    if (m_dwRegister)
        return TRUE;
    HRESULT hr = ::CoRegisterClassObject(m_clsid, &m_xClassFactory, CLSCTX_LOCAL_SERVER,
                                         m_bMultiInstance ? REGCLS_MULTIPLEUSE : REGCLS_SINGLEUSE, &m_dwRegister);
    if (FAILED(hr)) {
        m_dwRegister = 0;
        return FALSE;
    }
    return TRUE;
}

void COleObjectFactory::Revoke()
{
    if (m_dwRegister) {
        ::CoRevokeClassObject(m_dwRegister);
        m_dwRegister = 0;
    }
}

BOOL COleObjectFactory::RegisterAll()
{
    BOOL ok = TRUE;
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f; f = f->m_pNextFactory)
        ok = f->Register() && ok;
    return ok;
}

void COleObjectFactory::RevokeAll()
{
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f; f = f->m_pNextFactory)
        f->Revoke();
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL bRegister)
{
    BOOL ok = TRUE;
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f; f = f->m_pNextFactory)
        ok = f->UpdateRegistry(bRegister) && ok;
    return ok;
}

namespace {

CString GuidText(REFGUID g)
{
    WCHAR wide[40] = {};
    ::StringFromGUID2(g, wide, 40);
    char text[40] = {};
    ::WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return CString(text);
}

CString ModulePath(HINSTANCE hInstance)
{
    char path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameA(hInstance, path, MAX_PATH);
    return n && n < MAX_PATH ? CString(path) : CString();
}

CString ResourceText(HINSTANCE hInstance, UINT id)
{
    char text[256] = {};
    ::LoadStringA(hInstance, id, text, sizeof text);
    return CString(text);
}

// Writes the value (the key's default for a null name) under
// HKEY_CLASSES_ROOT\key, making the key.
bool SetClassesValue(const CString& key, LPCSTR name, const CString& value)
{
    HKEY h = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) != ERROR_SUCCESS)
        return false;
    LONG r = ::RegSetValueExA(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCSTR>(value)),
                              static_cast<DWORD>(value.GetLength() + 1));
    ::RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

bool MakeClassesKey(const CString& key)
{
    HKEY h = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(h);
    return true;
}

CString ReadClassesValue(const CString& key)
{
    char buf[128] = {};
    LONG size = sizeof buf;
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, key, buf, &size) != ERROR_SUCCESS)
        return CString();
    return CString(buf);
}

bool DeleteClassesTree(const CString& key)
{
    LONG r = ::RegDeleteTreeA(HKEY_CLASSES_ROOT, key);
    if (r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND)
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, key);
    return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
}

// "Server.Class.1" without its version; the id itself when it has none.
CString VersionIndependent(LPCTSTR progID)
{
    CString id(progID);
    int dot = id.ReverseFind('.');
    if (dot <= 0)
        return id;
    CString tail = id.Mid(dot + 1);
    if (tail.IsEmpty() || tail.SpanIncluding("0123456789") != tail)
        return id;
    return id.Left(dot);
}

bool RegisterServerKey(HINSTANCE hInstance, const CString& clsidKey, const CString& typeName, int nRegFlags)
{
    CString path = ModulePath(hInstance);
    if (path.IsEmpty())
        return false;
    bool ok = SetClassesValue(clsidKey, nullptr, typeName);
    ok = ok && SetClassesValue(clsidKey + "\\InprocServer32", nullptr, path);
    if (ok && (nRegFlags & afxRegApartmentThreading))
        ok = SetClassesValue(clsidKey + "\\InprocServer32", "ThreadingModel", "Apartment");
    return ok;
}

} // namespace

BOOL COleObjectFactory::UpdateRegistry(BOOL bRegister)
{
    if (!m_lpszProgID)
        return TRUE;
    if (!bRegister)
        return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
    CString clsidKey = "CLSID\\" + GuidText(m_clsid);
    CString progID(m_lpszProgID);
    bool ok = RegisterServerKey(m_pModuleState->m_hCurrentInstanceHandle, clsidKey, progID, afxRegApartmentThreading);
    ok = ok && SetClassesValue(clsidKey + "\\ProgID", nullptr, progID);
    ok = ok && SetClassesValue(progID, nullptr, progID) && SetClassesValue(progID + "\\CLSID", nullptr, GuidText(m_clsid));
    return ok;
}

HRESULT COleObjectFactory::XClassFactory::QueryInterface(REFIID riid, void** ppvObj)
{
    return m_pOwner->ExternalQueryInterface(&riid, ppvObj);
}

ULONG COleObjectFactory::XClassFactory::AddRef()
{
    return m_pOwner->ExternalAddRef();
}

ULONG COleObjectFactory::XClassFactory::Release()
{
    return m_pOwner->ExternalRelease();
}

HRESULT COleObjectFactory::XClassFactory::CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv)
{
    METHOD_PROLOGUE(COleObjectFactory, ClassFactory)
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (pOuter)
        return CLASS_E_NOAGGREGATION;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CCmdTarget* obj = nullptr;
    try {
        obj = pThis->OnCreateObject();
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    if (!obj)
        return E_OUTOFMEMORY;
    HRESULT hr = obj->ExternalQueryInterface(&riid, ppv);
    // The creator's reference goes; the client's stays (or none, and the
    // object is gone).
    obj->InternalRelease();
    return hr;
}

HRESULT COleObjectFactory::XClassFactory::LockServer(BOOL fLock)
{
    METHOD_PROLOGUE(COleObjectFactory, ClassFactory)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    if (fLock)
        AfxOleLockApp();
    else
        AfxOleUnlockApp();
    return S_OK;
}

BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid, WORD wVerMajor,
                                WORD wVerMinor)
{
    if (!pszProgID || !*pszProgID)
        return FALSE;
    CString clsidKey = "CLSID\\" + GuidText(clsid);
    CString typeName = ResourceText(hInstance, idTypeName);
    CString progID(pszProgID);
    CString independent = VersionIndependent(pszProgID);
    CString path = ModulePath(hInstance);
    CString misc;
    misc.Format("%lu", static_cast<unsigned long>(dwMiscStatus));
    CString bitmap;
    bitmap.Format("%s, %u", static_cast<LPCSTR>(path), idBitmap);
    CString version;
    version.Format("%u.%u", wVerMajor, wVerMinor);

    bool ok = RegisterServerKey(hInstance, clsidKey, typeName, nRegFlags);
    ok = ok && SetClassesValue(clsidKey + "\\ProgID", nullptr, progID);
    ok = ok && SetClassesValue(clsidKey + "\\VersionIndependentProgID", nullptr, independent);
    ok = ok && SetClassesValue(clsidKey + "\\ToolboxBitmap32", nullptr, bitmap);
    ok = ok && SetClassesValue(clsidKey + "\\MiscStatus", nullptr, "0");
    ok = ok && SetClassesValue(clsidKey + "\\MiscStatus\\1", nullptr, misc);
    ok = ok && SetClassesValue(clsidKey + "\\TypeLib", nullptr, GuidText(tlid));
    ok = ok && SetClassesValue(clsidKey + "\\Version", nullptr, version);
    ok = ok && MakeClassesKey(clsidKey + "\\Control");
    if (ok && (nRegFlags & afxRegInsertable))
        ok = MakeClassesKey(clsidKey + "\\Insertable");
    ok = ok && SetClassesValue(progID, nullptr, typeName) && SetClassesValue(progID + "\\CLSID", nullptr, GuidText(clsid));
    if (ok && independent != progID) {
        ok = SetClassesValue(independent, nullptr, typeName) &&
             SetClassesValue(independent + "\\CLSID", nullptr, GuidText(clsid)) &&
             SetClassesValue(independent + "\\CurVer", nullptr, progID);
    }
    return ok;
}

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName, int nRegFlags)
{
    CString clsidKey = "CLSID\\" + GuidText(clsid);
    return RegisterServerKey(hInstance, clsidKey, ResourceText(hInstance, idTypeName), nRegFlags);
}

BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID)
{
    CString clsidText = GuidText(clsid);
    bool ok = DeleteClassesTree("CLSID\\" + clsidText);
    if (pszProgID && *pszProgID) {
        CString progID(pszProgID);
        // Another class's ids stay.
        CString owner = ReadClassesValue(progID + "\\CLSID");
        if (owner.IsEmpty() || owner.CompareNoCase(clsidText) == 0)
            ok = DeleteClassesTree(progID) && ok;
        CString independent = VersionIndependent(pszProgID);
        if (independent != progID) {
            owner = ReadClassesValue(independent + "\\CLSID");
            if (owner.IsEmpty() || owner.CompareNoCase(clsidText) == 0)
                ok = DeleteClassesTree(independent) && ok;
        }
    }
    return ok;
}

BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName, LPCTSTR pszHelpDir)
{
    CString path = pszFileName ? CString(pszFileName) : ModulePath(hInstance);
    if (path.IsEmpty())
        return FALSE;
    WCHAR widePath[MAX_PATH] = {};
    WCHAR wideHelp[MAX_PATH] = {};
    ::MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH);
    if (pszHelpDir)
        ::MultiByteToWideChar(CP_ACP, 0, pszHelpDir, -1, wideHelp, MAX_PATH);
    ITypeLib* lib = nullptr;
    if (FAILED(::LoadTypeLibEx(widePath, REGKIND_NONE, &lib)) || !lib)
        return FALSE;
    TLIBATTR* attr = nullptr;
    BOOL ok = FALSE;
    if (SUCCEEDED(lib->GetLibAttr(&attr)) && attr) {
        if (IsEqualGUID(attr->guid, tlid))
            ok = SUCCEEDED(::RegisterTypeLib(lib, widePath, pszHelpDir ? wideHelp : nullptr));
        lib->ReleaseTLibAttr(attr);
    }
    lib->Release();
    return ok;
}

BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor, WORD wVerMinor, LCID lcid)
{
    // Without a version: the one registered (the highest, as the loader sees it).
    if (wVerMajor == 0 && wVerMinor == 0) {
        ITypeLib* lib = nullptr;
        if (FAILED(::LoadRegTypeLib(tlid, 0xFFFF, 0xFFFF, lcid, &lib)) || !lib)
            return FALSE;
        TLIBATTR* attr = nullptr;
        if (SUCCEEDED(lib->GetLibAttr(&attr)) && attr) {
            wVerMajor = attr->wMajorVerNum;
            wVerMinor = attr->wMinorVerNum;
            lib->ReleaseTLibAttr(attr);
        }
        lib->Release();
    }
    return SUCCEEDED(::UnRegisterTypeLib(tlid, wVerMajor, wVerMinor, lcid, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32));
}
