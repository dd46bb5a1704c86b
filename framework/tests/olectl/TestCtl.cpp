// A small control module built from the framework's OLE classes: its
// application object, entry points, factory and registration. The
// framework tests register it with regsvr32, drive it from a script and
// host it in a window of their own.

#include "framework/AfxOleCategories.h"
#include "framework/COleControl.h"
#include "framework/COleControlModule.h"
#include "framework/CDC.h"
#include "framework/COleObjectFactory.h"
#include "framework/COlePropertyPage.h"

#include "TestCtlIds.h"

#include <olectl.h>

#include <string>

namespace {

const GUID kTypeLib = TESTCTL_GUID(0x01);
const WORD kVerMajor = 1;
const WORD kVerMinor = 0;

class CTestCtlApp : public COleControlModule
{
public:
    BOOL InitInstance() override
    {
        m_bInitialised = COleControlModule::InitInstance();
        return m_bInitialised;
    }
    BOOL m_bInitialised = FALSE;
};

CTestCtlApp theApp;

} // namespace

// The miscellaneous status of the test control: activate when visible,
// set client site first, inside-out, cannot link inside, recompose on
// resize.
static const DWORD kMiscStatus = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT |
                                 OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;

class CTestCtrl : public COleControl
{
    DECLARE_DYNCREATE(CTestCtrl)
    DECLARE_OLECREATE_EX(CTestCtrl)
    DECLARE_OLETYPELIB(CTestCtrl)
public:
    CTestCtrl() { InitializeIIDs(&kDispatch, &kEvents); }

    void GetClassID(LPCLSID pclsid) override { *pclsid = guid; }
    DWORD GetMiscStatus() override { return kMiscStatus; }
    void GetUserType(CString& name) override { name.LoadString(IDS_TESTCTL_TYPENAME); }
    LPCLSID GetPropPageIDs(ULONG& cPropPages) override
    {
        static CLSID pages[1] = {TESTCTL_GUID(0x05)};
        cPropPages = 1;
        return pages;
    }
    // The test control is written to be safe for both.
    DWORD GetSupportedSafety(REFIID) override
    {
        return INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
    }
    UINT AdjustDlgCode(UINT nCode) override { return nCode | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; }

    void DoPropExchange(CPropExchange* pPX) override
    {
        ExchangeVersion(pPX, MAKELONG(kVerMinor, kVerMajor));
        COleControl::DoPropExchange(pPX);
        PX_Long(pPX, "Value", m_value, 7);
        PX_Long(pPX, "Limit", m_limit, 100);
    }

    // Blue with a value above the limit, else green.
    void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect&) override
    {
        HBRUSH brush = ::CreateSolidBrush(m_value > m_limit ? RGB(0, 0, 255) : RGB(0, 255, 0));
        ::FillRect(pDC->GetSafeHdc(), &rcBounds, brush);
        ::DeleteObject(brush);
    }

    static const IID kDispatch;
    static const IID kEvents;

protected:
    long GetValue() { return m_value; }
    void SetValue(long v)
    {
        m_value = v;
        SetModifiedFlag();
        InvalidateControl();
    }
    BSTR GetName() { return SysAllocString(L"TestCtrl"); }
    long Add(long a, long b) { return a + b; }
    BSTR Echo(LPCTSTR text)
    {
        CString s = CString("echo:") + text;
        return s.AllocSysString();
    }
    void Twice(long* value) { *value *= 2; }
    void Ping(long n) { FireEventByName("Pinged", n); }
    BSTR Greet(BSTR who, BSTR* last)
    {
        std::wstring text = L"hello ";
        text += who ? who : L"";
        SysFreeString(*last);
        *last = SysAllocString(who);
        return SysAllocString(text.c_str());
    }
    // Asks the container; 1 unless a handler says otherwise.
    long Ask()
    {
        long allow = 1;
        FireEvent(eventidAsk, EVENT_PARAM(VTS_PI4), &allow);
        return allow;
    }
    long Fixed() { return 4242; }

    long m_value = 7;
    long m_limit = 100;

    enum { eventidPinged = 1, eventidAsk = 2 };

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
};

const IID CTestCtrl::kDispatch = TESTCTL_GUID(0x03);
const IID CTestCtrl::kEvents = TESTCTL_GUID(0x04);

BEGIN_DISPATCH_MAP(CTestCtrl, COleControl)
    DISP_PROPERTY_EX(CTestCtrl, "Value", GetValue, SetValue, VT_I4)
    DISP_PROPERTY_EX(CTestCtrl, "Name", GetName, SetNotSupported, VT_BSTR)
    DISP_FUNCTION(CTestCtrl, "Add", Add, VT_I4, VTS_I4 VTS_I4)
    DISP_FUNCTION(CTestCtrl, "Echo", Echo, VT_BSTR, VTS_BSTR)
    DISP_FUNCTION(CTestCtrl, "Twice", Twice, VT_EMPTY, VTS_PI4)
    DISP_FUNCTION(CTestCtrl, "Ping", Ping, VT_EMPTY, VTS_I4)
    DISP_FUNCTION(CTestCtrl, "Greet", Greet, VT_BSTR, VTS_BSTR VTS_PBSTR)
    DISP_FUNCTION(CTestCtrl, "Ask", Ask, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(CTestCtrl, "Fixed", 100, Fixed, VT_I4, VTS_NONE)
    DISP_STOCKPROP_BORDERSTYLE()
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CTestCtrl, COleControl)
    EVENT_CUSTOM("Pinged", FirePinged, VTS_I4)
    EVENT_CUSTOM("Ask", FireAsk, VTS_PI4)
END_EVENT_MAP()

IMPLEMENT_OLETYPELIB(CTestCtrl, kTypeLib, kVerMajor, kVerMinor)

IMPLEMENT_DYNCREATE(CTestCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CTestCtrl, TESTCTL_PROGID, 0x5b0e4c21, 0x7a3d, 0x4f6e, 0x9c, 0x81, 0x2d, 0x4a, 0x6b, 0x8e,
                       0x1f, 0x02)

// The control's property page.
class CTestPage : public COlePropertyPage
{
    DECLARE_DYNCREATE(CTestPage)
    DECLARE_OLECREATE_EX(CTestPage)
public:
    CTestPage() : COlePropertyPage(IDD_TESTCTL_PAGE, IDS_TESTCTL_PAGECAPTION) {}
};

IMPLEMENT_DYNCREATE(CTestPage, COlePropertyPage)
IMPLEMENT_OLECREATE_EX(CTestPage, TESTCTL_PAGE_PROGID, 0x5b0e4c21, 0x7a3d, 0x4f6e, 0x9c, 0x81, 0x2d, 0x4a, 0x6b, 0x8e,
                       0x1f, 0x05)

BOOL CTestPage::CTestPageFactory::UpdateRegistry(BOOL bRegister)
{
    if (bRegister)
        return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), m_clsid, IDS_TESTCTL_PAGENAME);
    return AfxOleUnregisterClass(m_clsid, nullptr);
}


BOOL CTestCtrl::CTestCtrlFactory::UpdateRegistry(BOOL bRegister)
{
    if (!bRegister) {
        if (FAILED(AfxOleRemoveClassFromCategory(m_clsid, AFX_CATID_SafeForScripting)) ||
            FAILED(AfxOleRemoveClassFromCategory(m_clsid, AFX_CATID_SafeForInitializing)))
            return FALSE;
        return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
    }
    BOOL ok = AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, IDS_TESTCTL_TYPENAME,
                                         IDB_TESTCTL, afxRegApartmentThreading, kMiscStatus, kTypeLib, kVerMajor,
                                         kVerMinor);
    if (SUCCEEDED(AfxOleRegisterCategory(AFX_CATID_SafeForScripting, "Controls that are safely scriptable")))
        AfxOleAddClassToCategory(m_clsid, AFX_CATID_SafeForScripting);
    if (SUCCEEDED(AfxOleRegisterCategory(AFX_CATID_SafeForInitializing,
                                         "Controls safely initializable from persistent data")))
        AfxOleAddClassToCategory(m_clsid, AFX_CATID_SafeForInitializing);
    return ok;
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    return AfxControlModuleMain(hInstance, dwReason);
}

STDAPI DllRegisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), kTypeLib))
        return SELFREG_E_TYPELIB;
    if (!COleObjectFactory::UpdateRegistryAll(TRUE))
        return SELFREG_E_CLASS;
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    if (!AfxOleUnregisterTypeLib(kTypeLib, kVerMajor, kVerMinor))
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
