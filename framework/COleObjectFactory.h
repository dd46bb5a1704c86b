#pragma once
// A class factory: makes the objects of one runtime class for COM clients
// and writes or removes the class's registry entries. Factories are static
// objects of their module; each joins its module's list when constructed.
// Licensing is off: every client may create objects.

#include "framework/CCmdTarget.h"
#include "framework/AfxModuleState.h"

class MVX_API COleObjectFactory : public CCmdTarget
{
    DECLARE_DYNAMIC(COleObjectFactory)
public:
    COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance, LPCTSTR lpszProgID);
    ~COleObjectFactory() override;

    REFCLSID GetClassID() const { return m_clsid; }
    LPCTSTR GetProgID() const { return m_lpszProgID; }
    BOOL IsRegistered() const { return m_dwRegister != 0; }
    AFX_MODULE_STATE* GetModuleState() const { return m_pModuleState; }

    // Class object registration with COM for an executable server.
    BOOL Register();
    void Revoke();
    static BOOL RegisterAll();
    static void RevokeAll();

    // Registry entries of every factory of the current module; FALSE when
    // one of them fails (the others still run).
    static BOOL UpdateRegistryAll(BOOL bRegister = TRUE);
    // The default writes a plain server class under the program id.
    virtual BOOL UpdateRegistry(BOOL bRegister);

    // A new object with one reference (its creator's), or null.
    virtual CCmdTarget* OnCreateObject();

    // Factories live as long as their module: the last release keeps them.
    void OnFinalRelease() override {}

    COleObjectFactory* m_pNextFactory;

protected:
    CLSID m_clsid;
    CRuntimeClass* m_pRuntimeClass;
    BOOL m_bMultiInstance;
    LPCTSTR m_lpszProgID;
    DWORD m_dwRegister;
    AFX_MODULE_STATE* m_pModuleState;

public:
    BEGIN_INTERFACE_PART(ClassFactory, IClassFactory)
        HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override;
        HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) override;
    END_INTERFACE_PART(ClassFactory)
    DECLARE_INTERFACE_MAP()
};

// A class with a factory of its own and a class id (the control form: the
// class writes its own registry entries in UpdateRegistry).
#define DECLARE_OLECREATE_EX(class_name) \
public: \
    class class_name##Factory : public COleObjectFactory \
    { \
    public: \
        class_name##Factory(REFCLSID clsid, CRuntimeClass* pClass, BOOL bMulti, LPCTSTR lpszProgID) \
            : COleObjectFactory(clsid, pClass, bMulti, lpszProgID) {} \
        BOOL UpdateRegistry(BOOL bRegister) override; \
    }; \
    static class_name##Factory factory; \
    static const GUID guid;

#define IMPLEMENT_OLECREATE_EX(class_name, external_name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
    const GUID class_name::guid = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}; \
    class_name::class_name##Factory class_name::factory(class_name::guid, RUNTIME_CLASS(class_name), FALSE, \
                                                         _T(external_name));

// Registry helpers. nRegFlags: afxRegApartmentThreading writes
// ThreadingModel "Apartment" on the in-process server key.
enum { afxRegDefault = 0, afxRegInsertable = 0x1, afxRegApartmentThreading = 0x2 };

// The control class: CLSID key with its type name (string idTypeName of
// hInstance), in-process server path and threading model, ProgID and
// version-independent ProgID (the ProgID without its last ".n"), toolbox
// bitmap, MiscStatus, type library and version, the Control mark; and the
// two ProgID keys.
MVX_API BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                        UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid,
                                        WORD wVerMajor, WORD wVerMinor);
MVX_API BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName,
                                             int nRegFlags = afxRegApartmentThreading);
// Removes the CLSID key and the ProgID keys (the version-independent one
// only while it still names this class).
MVX_API BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID);
// The type library embedded in the module (or in pszFileName), registered
// under its own id; FALSE when it does not load or does not carry tlid.
MVX_API BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName = nullptr,
                                   LPCTSTR pszHelpDir = nullptr);
MVX_API BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor = 0, WORD wVerMinor = 0, LCID lcid = 0);
