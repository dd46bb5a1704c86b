#include "OleControlSupport.h"
#include "TestCtlIds.h"

#include "framework/AfxOle.h"
#include "framework/CCmdTarget.h"
#include "framework/COleControl.h"
#include "framework/CString.h"

#include <gtest/gtest.h>

#include <objsafe.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const CLSID kClsid = TESTCTL_GUID(0x02);
const IID kDispatchIID = TESTCTL_GUID(0x03);
const IID kEventsIID = TESTCTL_GUID(0x04);

// The test control straight from its module's factory.
class OleControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_module = LoadLibraryA(olectltest::BesideExe("TestCtl.dll").c_str());
        ASSERT_NE(nullptr, m_module);
        m_ctl = Create();
        ASSERT_NE(nullptr, m_ctl);
    }
    void TearDown() override
    {
        if (m_ctl)
            m_ctl->Release();
        if (m_module)
            FreeLibrary(m_module);
    }

    IUnknown* Create()
    {
        using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
        auto get = reinterpret_cast<GetClassObjectFn>(
            reinterpret_cast<void*>(GetProcAddress(m_module, "DllGetClassObject")));
        IClassFactory* factory = nullptr;
        if (!get || FAILED(get(kClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
            return nullptr;
        IUnknown* obj = nullptr;
        factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&obj));
        factory->Release();
        return obj;
    }

    template <class I> I* Query(IUnknown* from, const IID& iid)
    {
        I* p = nullptr;
        EXPECT_EQ(S_OK, from->QueryInterface(iid, reinterpret_cast<void**>(&p)));
        return p;
    }

    // A member by name on a control, arguments in the caller's order.
    static HRESULT Invoke(IUnknown* ctl, const wchar_t* name, WORD flags, std::vector<VARIANT> args, VARIANT* result)
    {
        IDispatch* disp = nullptr;
        if (FAILED(ctl->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp))))
            return E_NOINTERFACE;
        LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
        DISPID id = 0;
        HRESULT hr = disp->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        if (SUCCEEDED(hr)) {
            std::vector<VARIANT> rev(args.rbegin(), args.rend());
            DISPID putId = DISPID_PROPERTYPUT;
            DISPPARAMS p = {rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
            if (flags & DISPATCH_PROPERTYPUT) {
                p.rgdispidNamedArgs = &putId;
                p.cNamedArgs = 1;
            }
            hr = disp->Invoke(id, IID_NULL, 0, flags, &p, result, nullptr, nullptr);
        }
        disp->Release();
        return hr;
    }
    static VARIANT Long(long n)
    {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I4;
        V_I4(&v) = n;
        return v;
    }
    static long GetLong(IUnknown* ctl, const wchar_t* name)
    {
        VARIANT r;
        VariantInit(&r);
        EXPECT_EQ(S_OK, Invoke(ctl, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, {}, &r));
        return V_VT(&r) == VT_I4 ? V_I4(&r) : -999;
    }
    static void SetValue(IUnknown* ctl, long v)
    {
        ASSERT_EQ(S_OK, Invoke(ctl, L"Value", DISPATCH_PROPERTYPUT, {Long(v)}, nullptr));
    }

    HMODULE m_module = nullptr;
    IUnknown* m_ctl = nullptr;
};

// An event sink of the test's own: records each call and answers the Ask
// event with its own value.
class EventSink : public IDispatch
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || (m_answerEvents && riid == kEventsIID)) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        m_calls.push_back(id);
        m_flags = flags;
        if (id == 1 && p->cArgs == 1 && V_VT(&p->rgvarg[0]) == VT_I4)
            m_lastPing = V_I4(&p->rgvarg[0]);
        if (id == 2 && p->cArgs == 1 && V_VT(&p->rgvarg[0]) == (VT_I4 | VT_BYREF))
            *V_I4REF(&p->rgvarg[0]) = m_answer;
        return S_OK;
    }

    ULONG m_refs = 1;
    bool m_answerEvents = true;
    std::vector<DISPID> m_calls;
    WORD m_flags = 0;
    long m_lastPing = 0;
    long m_answer = 0;
};

TEST_F(OleControl, EventsReachConnectedSinksUnlessFrozen)
{
    IConnectionPointContainer* cpc = Query<IConnectionPointContainer>(m_ctl, IID_IConnectionPointContainer);
    ASSERT_NE(nullptr, cpc);
    IConnectionPoint* cp = nullptr;
    EXPECT_EQ(CONNECT_E_NOCONNECTION, cpc->FindConnectionPoint(kDispatchIID, &cp));
    ASSERT_EQ(S_OK, cpc->FindConnectionPoint(kEventsIID, &cp));
    IID iid = IID_NULL;
    cp->GetConnectionInterface(&iid);
    EXPECT_TRUE(IsEqualIID(kEventsIID, iid));

    EventSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, cp->Advise(&sink, &cookie));
    EXPECT_NE(0u, cookie);
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(S_OK, Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(5)}, nullptr));
    ASSERT_EQ(1u, sink.m_calls.size());
    EXPECT_EQ(1, sink.m_calls[0]);
    EXPECT_EQ(DISPATCH_METHOD, sink.m_flags);
    EXPECT_EQ(5, sink.m_lastPing);

    // A value by reference comes back from the sink.
    EXPECT_EQ(0, GetLong(m_ctl, L"Ask"));
    sink.m_answer = 3;
    EXPECT_EQ(3, GetLong(m_ctl, L"Ask"));

    IOleControl* oc = Query<IOleControl>(m_ctl, IID_IOleControl);
    oc->FreezeEvents(TRUE);
    oc->FreezeEvents(TRUE);
    oc->FreezeEvents(FALSE);
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(6)}, nullptr);
    EXPECT_EQ(5, sink.m_lastPing);  // still frozen once
    EXPECT_EQ(1, GetLong(m_ctl, L"Ask"));  // nobody answered
    oc->FreezeEvents(FALSE);
    oc->FreezeEvents(FALSE);  // one too many is harmless
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(7)}, nullptr);
    EXPECT_EQ(7, sink.m_lastPing);
    oc->Release();

    ASSERT_EQ(S_OK, cp->Unadvise(cookie));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, cp->Unadvise(cookie));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, cp->Unadvise(0));
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(8)}, nullptr);
    EXPECT_EQ(7, sink.m_lastPing);
    EXPECT_EQ(1u, sink.m_refs);  // the control let go of the sink

    // A sink that answers only IDispatch still connects.
    EventSink plain;
    plain.m_answerEvents = false;
    ASSERT_EQ(S_OK, cp->Advise(&plain, &cookie));
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(9)}, nullptr);
    EXPECT_EQ(9, plain.m_lastPing);
    cp->Unadvise(cookie);
    EXPECT_EQ(E_POINTER, cp->Advise(nullptr, &cookie));
    cp->Release();
    cpc->Release();
}

// A sink made of the framework's own automation: a command target whose
// dispatch map has the event interface's members.
class CFrameworkSink : public CCmdTarget
{
public:
    CFrameworkSink() { EnableAutomation(); }
    BOOL GetDispatchIID(IID* pIID) override
    {
        *pIID = kEventsIID;
        return TRUE;
    }
    void OnFinalRelease() override {}  // on the test's stack
    void Pinged(long n) { m_pings.push_back(n); }
    void Ask(long* allow) { *allow = m_answer; }

    std::vector<long> m_pings;
    long m_answer = 0;

    DECLARE_DISPATCH_MAP()
};

BEGIN_DISPATCH_MAP(CFrameworkSink, CCmdTarget)
    DISP_FUNCTION_ID(CFrameworkSink, "Pinged", 1, Pinged, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(CFrameworkSink, "Ask", 2, Ask, VT_EMPTY, VTS_PI4)
END_DISPATCH_MAP()

// The script host of this platform cannot sink events (its ConnectObject is
// not supported), so the framework's own client side stands in for it.
TEST_F(OleControl, EventsReachASinkMadeOfTheFrameworksAutomation)
{
    CFrameworkSink sink;
    IConnectionPointContainer* cpc = Query<IConnectionPointContainer>(m_ctl, IID_IConnectionPointContainer);
    IConnectionPoint* cp = nullptr;
    ASSERT_EQ(S_OK, cpc->FindConnectionPoint(kEventsIID, &cp));
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, cp->Advise(sink.GetIDispatch(FALSE), &cookie));
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(4)}, nullptr);
    Invoke(m_ctl, L"Ping", DISPATCH_METHOD, {Long(-2)}, nullptr);
    EXPECT_EQ((std::vector<long>{4, -2}), sink.m_pings);
    sink.m_answer = 0;
    EXPECT_EQ(0, GetLong(m_ctl, L"Ask"));
    sink.m_answer = 9;
    EXPECT_EQ(9, GetLong(m_ctl, L"Ask"));
    cp->Unadvise(cookie);
    cp->Release();
    cpc->Release();
    // The control let go of the sink: one more reference ends it.
    EXPECT_EQ(0u, sink.ExternalRelease());
}

TEST_F(OleControl, ClassInformationNamesTheEventInterface)
{
    IProvideClassInfo2* pci = Query<IProvideClassInfo2>(m_ctl, IID_IProvideClassInfo2);
    ASSERT_NE(nullptr, pci);
    GUID g = GUID_NULL;
    ASSERT_EQ(S_OK, pci->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &g));
    EXPECT_TRUE(IsEqualGUID(kEventsIID, g));
    EXPECT_EQ(E_INVALIDARG, pci->GetGUID(99, &g));
    ITypeInfo* info = nullptr;
    ASSERT_EQ(S_OK, pci->GetClassInfo(&info));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_EQ(TKIND_COCLASS, attr->typekind);
    EXPECT_TRUE(IsEqualGUID(kClsid, attr->guid));
    info->ReleaseTypeAttr(attr);
    info->Release();
    pci->Release();

    ISpecifyPropertyPages* pages = Query<ISpecifyPropertyPages>(m_ctl, IID_ISpecifyPropertyPages);
    CAUUID ids = {};
    ASSERT_EQ(S_OK, pages->GetPages(&ids));
    ASSERT_EQ(1u, ids.cElems);
    const GUID page = TESTCTL_GUID(0x05);
    EXPECT_TRUE(IsEqualGUID(page, ids.pElems[0]));
    CoTaskMemFree(ids.pElems);
    pages->Release();

    IOleObject* ole = Query<IOleObject>(m_ctl, IID_IOleObject);
    DWORD misc = 0;
    ole->GetMiscStatus(DVASPECT_CONTENT, &misc);
    EXPECT_EQ(0x20191u, misc);
    LPOLESTR type = nullptr;
    ASSERT_EQ(S_OK, ole->GetUserType(USERCLASSTYPE_FULL, &type));
    EXPECT_STREQ(L"Mapvex Test Control", type);
    CoTaskMemFree(type);
    ole->Release();
}

// The bytes of a stream.
std::vector<BYTE> StreamBytes(IStream* stm)
{
    STATSTG st = {};
    stm->Stat(&st, STATFLAG_NONAME);
    std::vector<BYTE> bytes(static_cast<size_t>(st.cbSize.QuadPart));
    LARGE_INTEGER zero = {};
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG got = 0;
    if (!bytes.empty())
        stm->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got);
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return bytes;
}

IStream* StreamOf(const std::vector<BYTE>& bytes)
{
    IStream* stm = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &stm);
    ULONG put = 0;
    if (!bytes.empty())
        stm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &put);
    LARGE_INTEGER zero = {};
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return stm;
}

TEST_F(OleControl, StreamKeepsVersionExtentAndProperties)
{
    IPersistStreamInit* ps = Query<IPersistStreamInit>(m_ctl, IID_IPersistStreamInit);
    ASSERT_EQ(S_OK, ps->InitNew());
    EXPECT_EQ(S_FALSE, ps->IsDirty());
    SetValue(m_ctl, 99);
    EXPECT_EQ(S_OK, ps->IsDirty());
    IStream* stm = StreamOf({});
    ASSERT_EQ(S_OK, ps->Save(stm, TRUE));
    EXPECT_EQ(S_FALSE, ps->IsDirty());
    const BYTE golden[] = {0x00, 0x00, 0x01, 0x00,  // version 1.0
                           0xEC, 0x09, 0x00, 0x00, 0xEC, 0x09, 0x00, 0x00,  // extent 2540 x 2540
                           0x20, 0x00, 0x00, 0x00,  // stock properties: the border style
                           0x00, 0x00,              // border style 0, a short
                           0x63, 0x00, 0x00, 0x00,  // Value 99
                           0x64, 0x00, 0x00, 0x00};  // Limit 100
    std::vector<BYTE> bytes = StreamBytes(stm);
    EXPECT_EQ(std::vector<BYTE>(golden, golden + sizeof golden), bytes);
    ULARGE_INTEGER size = {};
    ASSERT_EQ(S_OK, ps->GetSizeMax(&size));
    EXPECT_EQ(sizeof golden, size.QuadPart);
    CLSID clsid = CLSID_NULL;
    ps->GetClassID(&clsid);
    EXPECT_TRUE(IsEqualCLSID(kClsid, clsid));
    stm->Release();
    ps->Release();

    // A second control reads it back; a cut stream leaves the defaults.
    struct Case
    {
        size_t keep;
        HRESULT expect;
        long value;
    } cases[] = {{sizeof golden, S_OK, 99}, {14, STG_E_READFAULT, 7}, {0, STG_E_READFAULT, 7}};
    for (const Case& c : cases) {
        IUnknown* other = Create();
        IPersistStreamInit* ops = Query<IPersistStreamInit>(other, IID_IPersistStreamInit);
        SetValue(other, 55);
        IStream* in = StreamOf(std::vector<BYTE>(golden, golden + c.keep));
        EXPECT_EQ(c.expect, ops->Load(in)) << c.keep;
        EXPECT_EQ(c.value, GetLong(other, L"Value")) << c.keep;
        in->Release();
        ops->Release();
        other->Release();
    }
}

// A property bag of the test's own.
class Bag : public IPropertyBag
{
public:
    ~Bag()
    {
        for (auto& kv : m_values)
            VariantClear(&kv.second);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* v, IErrorLog*) override
    {
        auto it = m_values.find(name);
        if (it == m_values.end())
            return E_INVALIDARG;
        VARTYPE want = V_VT(v);
        VariantInit(v);
        if (want == VT_EMPTY)
            return VariantCopy(v, &it->second);
        return VariantChangeType(v, &it->second, 0, want);
    }
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* v) override
    {
        VARIANT& slot = m_values[name];
        VariantClear(&slot);
        return VariantCopy(&slot, v);
    }
    long LongOf(const wchar_t* name)
    {
        auto it = m_values.find(name);
        return it != m_values.end() && V_VT(&it->second) == VT_I4 ? V_I4(&it->second) : -999;
    }
    std::map<std::wstring, VARIANT> m_values;
};

TEST_F(OleControl, PropertyBagKeepsPropertiesByName)
{
    IPersistPropertyBag* pb = Query<IPersistPropertyBag>(m_ctl, IID_IPersistPropertyBag);
    ASSERT_EQ(S_OK, pb->InitNew());
    SetValue(m_ctl, 123);
    Bag bag;
    ASSERT_EQ(S_OK, pb->Save(&bag, TRUE, TRUE));
    EXPECT_EQ(7u, bag.m_values.size());
    EXPECT_EQ(0x20, bag.LongOf(L"_StockProps"));
    ASSERT_EQ(1u, bag.m_values.count(L"BorderStyle"));
    EXPECT_EQ(VT_I2, V_VT(&bag.m_values[L"BorderStyle"]));
    EXPECT_EQ(0x10000, bag.LongOf(L"_Version"));
    EXPECT_EQ(2540, bag.LongOf(L"_ExtentX"));
    EXPECT_EQ(2540, bag.LongOf(L"_ExtentY"));
    EXPECT_EQ(123, bag.LongOf(L"Value"));
    EXPECT_EQ(100, bag.LongOf(L"Limit"));
    pb->Release();

    // Loading: as saved; a missing value takes its default; a value that is
    // no number is refused and leaves the defaults.
    struct Case
    {
        const wchar_t* value;  // null: no Value in the bag
        HRESULT expect;
        long result;
    } cases[] = {{L"123", S_OK, 123}, {L"-4", S_OK, -4}, {nullptr, S_OK, 7}, {L"many", E_FAIL, 7}};
    for (const Case& c : cases) {
        Bag in;
        for (auto& kv : bag.m_values)
            in.Write(kv.first.c_str(), &kv.second);
        VARIANT& slot = in.m_values[L"Value"];
        VariantClear(&slot);
        in.m_values.erase(L"Value");
        if (c.value) {
            VARIANT text;
            VariantInit(&text);
            V_VT(&text) = VT_BSTR;
            V_BSTR(&text) = SysAllocString(c.value);
            in.Write(L"Value", &text);
            VariantClear(&text);
        }
        IUnknown* other = Create();
        IPersistPropertyBag* opb = Query<IPersistPropertyBag>(other, IID_IPersistPropertyBag);
        SetValue(other, 55);
        EXPECT_EQ(c.expect, opb->Load(&in, nullptr));
        EXPECT_EQ(c.result, GetLong(other, L"Value"));
        opb->Release();
        other->Release();
    }
}

TEST_F(OleControl, StorageKeepsTheStreamLayoutInContents)
{
    ILockBytes* bytes = nullptr;
    ASSERT_EQ(S_OK, CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes));
    IStorage* stg = nullptr;
    ASSERT_EQ(S_OK, StgCreateDocfileOnILockBytes(bytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &stg));
    IPersistStorage* pst = Query<IPersistStorage>(m_ctl, IID_IPersistStorage);
    ASSERT_EQ(S_OK, pst->InitNew(stg));
    SetValue(m_ctl, 31);
    ASSERT_EQ(S_OK, pst->Save(stg, TRUE));
    pst->SaveCompleted(nullptr);
    EXPECT_EQ(S_FALSE, pst->IsDirty());
    pst->Release();

    IUnknown* other = Create();
    IPersistStorage* opst = Query<IPersistStorage>(other, IID_IPersistStorage);
    ASSERT_EQ(S_OK, opst->Load(stg));
    EXPECT_EQ(31, GetLong(other, L"Value"));
    opst->Release();
    other->Release();
    // A storage without the stream is refused.
    IStorage* empty = nullptr;
    ASSERT_EQ(S_OK, stg->CreateStorage(L"empty", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &empty));
    IPersistStorage* third = Query<IPersistStorage>(m_ctl, IID_IPersistStorage);
    EXPECT_NE(S_OK, third->Load(empty));
    third->Release();
    empty->Release();
    stg->Release();
    bytes->Release();
}

TEST_F(OleControl, ObjectSafetyAnswersOnlyWhatTheControlIsSafeFor)
{
    IObjectSafety* safety = Query<IObjectSafety>(m_ctl, IID_IObjectSafety);
    ASSERT_NE(nullptr, safety);
    struct Case
    {
        const IID* iid;
        HRESULT expect;
        DWORD supported;
    } cases[] = {
        {&IID_IDispatch, S_OK, INTERFACESAFE_FOR_UNTRUSTED_CALLER},
        {&kDispatchIID, S_OK, INTERFACESAFE_FOR_UNTRUSTED_CALLER},
        {&IID_IPersistPropertyBag, S_OK, INTERFACESAFE_FOR_UNTRUSTED_DATA},
        {&IID_IPersistStreamInit, S_OK, INTERFACESAFE_FOR_UNTRUSTED_DATA},
        {&IID_IPersistStorage, S_OK, INTERFACESAFE_FOR_UNTRUSTED_DATA},
        {&IID_IOleObject, S_OK, 0},
        {&IID_IClassFactory, E_NOINTERFACE, 0},
    };
    for (const Case& c : cases) {
        DWORD supported = 99, enabled = 99;
        EXPECT_EQ(c.expect, safety->GetInterfaceSafetyOptions(*c.iid, &supported, &enabled));
        EXPECT_EQ(c.supported, supported);
        EXPECT_EQ(0u, enabled);
    }
    const DWORD caller = INTERFACESAFE_FOR_UNTRUSTED_CALLER;
    const DWORD data = INTERFACESAFE_FOR_UNTRUSTED_DATA;
    EXPECT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, caller, caller));
    DWORD supported = 0, enabled = 0;
    safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
    EXPECT_EQ(caller, enabled);
    // Not safe for data through its dispatch interface, nor for anything
    // through IOleObject.
    EXPECT_EQ(E_FAIL, safety->SetInterfaceSafetyOptions(IID_IDispatch, data, data));
    EXPECT_EQ(E_FAIL, safety->SetInterfaceSafetyOptions(IID_IOleObject, caller, caller));
    EXPECT_EQ(E_NOINTERFACE, safety->SetInterfaceSafetyOptions(IID_IClassFactory, caller, caller));
    // Clearing an option is always allowed.
    EXPECT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, caller, 0));
    safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
    EXPECT_EQ(0u, enabled);
    safety->Release();
}

// A client site of the test's own that lets the control activate in place
// in a window; records what the control told it.
class Site : public IOleClientSite, public IOleInPlaceSite
{
public:
    explicit Site(HWND hwnd) : m_hwnd(hwnd) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IOleClientSite)
            *ppv = static_cast<IOleClientSite*>(this);
        else if (riid == IID_IOleInPlaceSite || riid == IID_IOleWindow)
            *ppv = static_cast<IOleInPlaceSite*>(this);
        else {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { m_log += "save;"; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** pp) override { *pp = nullptr; return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** pp) override { *pp = nullptr; return E_NOINTERFACE; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override { *phwnd = m_hwnd; return S_OK; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return m_allow ? S_OK : S_FALSE; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { m_log += "ipa;"; return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { m_log += "uia;"; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT pos,
                                               LPRECT clip, LPOLEINPLACEFRAMEINFO) override
    {
        *ppFrame = nullptr;
        *ppDoc = nullptr;
        SetRect(pos, 10, 20, 110, 70);
        SetRect(clip, 0, 0, 300, 200);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { m_log += "uid;"; return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { m_log += "ipd;"; return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

    HWND m_hwnd;
    ULONG m_refs = 1;
    bool m_allow = true;
    std::string m_log;
};

TEST_F(OleControl, ActivatesInPlaceInAContainerWindow)
{
    HWND container = CreateWindowExA(0, "STATIC", "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, container);
    Site site(container);
    IOleObject* ole = Query<IOleObject>(m_ctl, IID_IOleObject);
    IOleInPlaceObject* ipo = Query<IOleInPlaceObject>(m_ctl, IID_IOleInPlaceObject);
    RECT rc = {10, 20, 110, 70};

    // Without a site, and with a site that refuses, nothing activates.
    EXPECT_EQ(E_FAIL, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, container, &rc));
    site.m_allow = false;
    ASSERT_EQ(S_OK, ole->SetClientSite(&site));
    EXPECT_EQ(E_FAIL, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, container, &rc));
    HWND hwnd = nullptr;
    EXPECT_EQ(E_FAIL, ipo->GetWindow(&hwnd));
    site.m_allow = true;

    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, container, &rc));
    EXPECT_EQ("ipa;", site.m_log);
    ASSERT_EQ(S_OK, ipo->GetWindow(&hwnd));
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(container, GetParent(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    RECT wr = {};
    GetWindowRect(hwnd, &wr);
    MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&wr), 2);
    EXPECT_EQ(10, wr.left);
    EXPECT_EQ(20, wr.top);
    EXPECT_EQ(100, wr.right - wr.left);
    EXPECT_EQ(50, wr.bottom - wr.top);
    // The control wants arrows, tabs and characters.
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS), SendMessageA(hwnd, WM_GETDLGCODE, 0, 0));

    // A click makes the control UI-active; the verb then has nothing to do.
    SendMessageA(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(container), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ("ipa;uia;", site.m_log);
    EXPECT_EQ(hwnd, GetFocus());
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_UIACTIVATE, nullptr, &site, 0, container, &rc));
    EXPECT_EQ("ipa;uia;", site.m_log);
    // Keys the container hands over: the control does not take them.
    IOleInPlaceActiveObject* active = Query<IOleInPlaceActiveObject>(m_ctl, IID_IOleInPlaceActiveObject);
    MSG key = {hwnd, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    EXPECT_EQ(S_FALSE, active->TranslateAccelerator(&key));
    active->Release();

    RECT moved = {30, 40, 90, 60};
    ASSERT_EQ(S_OK, ipo->SetObjectRects(&moved, &moved));
    GetClientRect(hwnd, &wr);
    EXPECT_EQ(60, wr.right);
    EXPECT_EQ(20, wr.bottom);

    EXPECT_EQ(OLEOBJ_S_INVALIDVERB, ole->DoVerb(5, nullptr, &site, 0, container, &rc));
    EXPECT_EQ(S_OK, ipo->UIDeactivate());
    EXPECT_EQ(S_OK, ipo->InPlaceDeactivate());
    EXPECT_EQ("ipa;uia;uid;ipd;", site.m_log);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(S_OK, ipo->InPlaceDeactivate());  // once is enough
    EXPECT_EQ("ipa;uia;uid;ipd;", site.m_log);

    // Close saves a changed control through its site and lets the site go.
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_SHOW, nullptr, &site, 0, container, &rc));
    SetValue(m_ctl, 3);
    ASSERT_EQ(S_OK, ole->Close(OLECLOSE_SAVEIFDIRTY));
    EXPECT_EQ("ipa;uia;uid;ipd;ipa;uia;save;uid;ipd;", site.m_log);
    ole->SetClientSite(nullptr);
    EXPECT_EQ(1u, site.m_refs);
    ipo->Release();
    ole->Release();
    DestroyWindow(container);
}

TEST_F(OleControl, ReleasedWhileActiveTheControlTakesItsWindowAlong)
{
    HWND container = CreateWindowExA(0, "STATIC", "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Site site(container);
    IOleObject* ole = Query<IOleObject>(m_ctl, IID_IOleObject);
    RECT rc = {0, 0, 50, 50};
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_UIACTIVATE, nullptr, &site, 0, container, &rc));
    HWND hwnd = GetWindow(container, GW_CHILD);
    ASSERT_TRUE(IsWindow(hwnd));
    ole->Release();
    m_ctl->Release();  // the last reference, with the window still there
    m_ctl = nullptr;
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(1u, site.m_refs);
    DestroyWindow(container);
}

TEST_F(OleControl, ViewObjectDrawsIntoAnyContext)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = 8;
    bmi.bmiHeader.biHeight = -8;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    memset(bits, 0, 8 * 8 * 4);
    IViewObject2* view = Query<IViewObject2>(m_ctl, IID_IViewObject2);
    RECTL bounds = {2, 2, 6, 6};
    ASSERT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0));
    GdiFlush();
    auto px = [&](int x, int y) { return static_cast<DWORD*>(bits)[y * 8 + x] & 0xFFFFFF; };
    EXPECT_EQ(0x00FF00u, px(3, 3));  // green: the value is within its limit
    EXPECT_EQ(0u, px(0, 0));
    EXPECT_EQ(0u, px(6, 6));
    SetValue(m_ctl, 500);
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
    GdiFlush();
    EXPECT_EQ(0x0000FFu, px(3, 3));  // blue
    EXPECT_EQ(DV_E_DVASPECT, view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0));
    EXPECT_EQ(E_INVALIDARG, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, nullptr, nullptr, nullptr, 0));
    SIZEL size = {};
    ASSERT_EQ(S_OK, view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &size));
    EXPECT_EQ(2540, size.cx);
    view->Release();
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

} // namespace

namespace {

class PageSite : public IPropertyPageSite
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyPageSite) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* lcid) override { *lcid = 0x409; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown** pp) override { *pp = nullptr; return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
    ULONG m_refs = 1;
};

TEST_F(OleControl, PropertyPageShowsItsTemplateForTheObjects)
{
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
    auto get = reinterpret_cast<GetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(m_module, "DllGetClassObject")));
    const CLSID pageClsid = TESTCTL_GUID(0x05);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(S_OK, get(pageClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    IPropertyPage* page = nullptr;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&page)));
    factory->Release();

    PageSite site;
    ASSERT_EQ(S_OK, page->SetPageSite(&site));
    PROPPAGEINFO info = {};
    info.cb = sizeof info;
    ASSERT_EQ(S_OK, page->GetPageInfo(&info));
    EXPECT_STREQ(L"General", info.pszTitle);
    EXPECT_GT(info.size.cx, 200);  // 200 dialog units wide
    EXPECT_GT(info.size.cy, 100);
    CoTaskMemFree(info.pszTitle);

    IUnknown* noDispatch = &site;
    EXPECT_EQ(E_NOINTERFACE, page->SetObjects(1, &noDispatch));
    EXPECT_EQ(S_OK, page->SetObjects(1, &m_ctl));

    HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    RECT rc = {5, 5, 305, 205};
    EXPECT_EQ(E_UNEXPECTED, page->Show(SW_SHOW));
    ASSERT_EQ(S_OK, page->Activate(frame, &rc, FALSE));
    EXPECT_EQ(E_UNEXPECTED, page->Activate(frame, &rc, FALSE));
    HWND child = GetWindow(frame, GW_CHILD);
    ASSERT_NE(nullptr, child);
    EXPECT_NE(nullptr, GetDlgItem(child, IDC_TESTCTL_VALUE));
    EXPECT_TRUE(GetWindowLongPtrA(child, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(S_OK, page->Show(SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    RECT moved = {10, 10, 110, 60};
    EXPECT_EQ(S_OK, page->Move(&moved));
    RECT cr = {};
    GetClientRect(child, &cr);
    EXPECT_EQ(100, cr.right);
    EXPECT_EQ(S_FALSE, page->IsPageDirty());
    EXPECT_EQ(S_OK, page->Apply());
    ASSERT_EQ(S_OK, page->Deactivate());
    EXPECT_FALSE(IsWindow(child));
    page->SetObjects(0, nullptr);
    page->SetPageSite(nullptr);
    EXPECT_EQ(1u, site.m_refs);
    page->Release();
    DestroyWindow(frame);
}

} // namespace

// Event maps, stock properties, the drawing as data and the reflection of
// child notifications.
namespace {

const IID kMapEventsIID = {0x7c1d2e30, 0x1111, 0x4a2b, {0x8c, 0x3d, 0x4e, 0x5f, 0x60, 0x71, 0x82, 0x93}};

// A control of the test program itself with an event map over two levels.
class CMapCtrl : public COleControl
{
public:
    CMapCtrl() { InitializeIIDs(nullptr, &kMapEventsIID); }
    void GetClassID(LPCLSID pclsid) override { *pclsid = CLSID_NULL; }
    DECLARE_EVENT_MAP()
};

class CMapCtrl2 : public CMapCtrl
{
    DECLARE_EVENT_MAP()
};

BEGIN_EVENT_MAP(CMapCtrl, COleControl)
    EVENT_CUSTOM("First", FireFirst, VTS_NONE)
    EVENT_CUSTOM_ID("Fixed", 40, FireFixed, VTS_I4 VTS_BSTR)
    EVENT_CUSTOM("Third", FireThird, VTS_PI4)
END_EVENT_MAP()

BEGIN_EVENT_MAP(CMapCtrl2, CMapCtrl)
    EVENT_CUSTOM_ID("Own", 50, FireOwn, VTS_I2)
END_EVENT_MAP()

// Records the arguments of each event it hears.
class ArgSink : public IDispatch
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == kMapEventsIID) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override
    {
        std::string call = std::to_string(id) + "(";
        for (UINT i = p->cArgs; i-- > 0;) {  // the first argument sits last
            VARIANT& v = p->rgvarg[i];
            if (V_VT(&v) == VT_I4)
                call += "i4:" + std::to_string(V_I4(&v));
            else if (V_VT(&v) == VT_I2)
                call += "i2:" + std::to_string(V_I2(&v));
            else if (V_VT(&v) == VT_BSTR)
                call += "s:" + std::string(CString(V_BSTR(&v)));
            else if (V_VT(&v) == (VT_I4 | VT_BYREF)) {
                call += "pi4:" + std::to_string(*V_I4REF(&v));
                *V_I4REF(&v) = 0;
            } else
                call += "?";
            call += i ? "," : "";
        }
        m_calls.push_back(call + ")");
        return S_OK;
    }
    std::vector<std::string> m_calls;
};

TEST(OleControlEventMap, NamesAndIdsComeFromTheMapsOfTheClassAndItsBases)
{
    CMapCtrl2* ctl = new CMapCtrl2;
    struct Case
    {
        const char* name;
        DISPID id;
        const char* params;  // null: no such event
    } cases[] = {
        {"First", 1, VTS_NONE},        {"first", 1, VTS_NONE},           {"FIXED", 40, VTS_I4 VTS_BSTR},
        {"Third", 3, VTS_PI4},         {"Own", 50, VTS_I2},              {"Fourth", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const Case& c : cases) {
        DISPID id = -1;
        const AFX_EVENTMAP_ENTRY* e = ctl->FindEvent(c.name, &id);
        if (!c.params) {
            EXPECT_EQ(nullptr, e) << c.name;
            EXPECT_EQ(-1, id) << c.name;
            continue;
        }
        ASSERT_NE(nullptr, e) << c.name;
        EXPECT_EQ(c.id, id) << c.name;
        EXPECT_STREQ(c.params, e->lpszParams) << c.name;
        EXPECT_EQ(e, ctl->FindEvent(c.id)) << c.name;
    }
    EXPECT_EQ(nullptr, ctl->FindEvent(2));  // the second entry has an id of its own
    EXPECT_EQ(nullptr, ctl->FindEvent(static_cast<LPCTSTR>(nullptr), nullptr));

    // Firing by name sends the map's parameter types to every sink.
    IConnectionPointContainer* cpc = nullptr;
    ASSERT_EQ(S_OK, ctl->ExternalQueryInterface(&IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)));
    IConnectionPoint* cp = nullptr;
    ASSERT_EQ(S_OK, cpc->FindConnectionPoint(kMapEventsIID, &cp));
    ArgSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, cp->Advise(&sink, &cookie));
    long allow = 1;
    EXPECT_TRUE(ctl->FireEventByName("First"));
    EXPECT_TRUE(ctl->FireEventByName("fixed", 5L, "text"));
    EXPECT_TRUE(ctl->FireEventByName("Third", &allow));
    EXPECT_TRUE(ctl->FireEventByName("Own", -3));
    EXPECT_FALSE(ctl->FireEventByName("Missing", 1L));
    ctl->FireEvent(40, EVENT_PARAM(VTS_I4 VTS_BSTR), 6L, "by id");
    EXPECT_EQ((std::vector<std::string>{"1()", "40(i4:5,s:text)", "3(pi4:1)", "50(i2:-3)", "40(i4:6,s:by id)"}),
              sink.m_calls);
    EXPECT_EQ(0, allow);  // the sink's answer came back
    cp->Unadvise(cookie);
    cp->Release();
    cpc->Release();
    ctl->ExternalRelease();
}

// Records property change notices.
class NotifySink : public IPropertyNotifySink
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyNotifySink) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE OnChanged(DISPID id) override
    {
        m_changed.push_back(id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnRequestEdit(DISPID) override { return S_OK; }
    std::vector<DISPID> m_changed;
};

VARIANT Short(short n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I2;
    V_I2(&v) = n;
    return v;
}

TEST_F(OleControl, BorderStyleIsAStockPropertyWithNoticeAndWindowFrame)
{
    IConnectionPointContainer* cpc = Query<IConnectionPointContainer>(m_ctl, IID_IConnectionPointContainer);
    IConnectionPoint* cp = nullptr;
    ASSERT_EQ(S_OK, cpc->FindConnectionPoint(IID_IPropertyNotifySink, &cp));
    NotifySink notes;
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, cp->Advise(&notes, &cookie));
    IPersistStreamInit* ps = Query<IPersistStreamInit>(m_ctl, IID_IPersistStreamInit);
    ps->InitNew();

    HWND container = CreateWindowExA(0, "STATIC", "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Site site(container);
    IOleObject* ole = Query<IOleObject>(m_ctl, IID_IOleObject);
    RECT rc = {10, 20, 110, 70};
    ole->SetClientSite(&site);
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, container, &rc));
    HWND hwnd = GetWindow(container, GW_CHILD);
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_BORDER);

    // A put takes 0 and 1; any other value leaves the style.
    struct Case
    {
        short put;
        long after;
        size_t notices;
    } cases[] = {{1, 1, 1}, {1, 1, 1}, {7, 1, 1}, {-1, 1, 1}, {0, 0, 2}, {1, 1, 3}};
    for (const Case& c : cases) {
        ASSERT_EQ(S_OK, Invoke(m_ctl, L"BorderStyle", DISPATCH_PROPERTYPUT, {Short(c.put)}, nullptr)) << c.put;
        VARIANT r;
        VariantInit(&r);
        ASSERT_EQ(S_OK, Invoke(m_ctl, L"BorderStyle", DISPATCH_PROPERTYGET, {}, &r));
        EXPECT_EQ(VT_I2, V_VT(&r));
        EXPECT_EQ(c.after, V_I2(&r)) << c.put;
        EXPECT_EQ(c.notices, notes.m_changed.size()) << c.put;
        EXPECT_EQ(c.after != 0, (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_BORDER) != 0) << c.put;
    }
    EXPECT_EQ(DISPID_BORDERSTYLE, notes.m_changed[0]);
    EXPECT_EQ(S_OK, ps->IsDirty());

    // The style persists as a short after the stock mask; a new window
    // starts with its frame.
    IStream* stm = StreamOf({});
    ASSERT_EQ(S_OK, ps->Save(stm, TRUE));
    std::vector<BYTE> bytes = StreamBytes(stm);
    ASSERT_EQ(26u, bytes.size());
    EXPECT_EQ((std::vector<BYTE>{0x20, 0, 0, 0, 0x01, 0x00}), std::vector<BYTE>(bytes.begin() + 12, bytes.begin() + 18));
    ole->Close(OLECLOSE_NOSAVE);
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, container, &rc));
    hwnd = GetWindow(container, GW_CHILD);
    EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_BORDER);
    ole->Close(OLECLOSE_NOSAVE);
    ole->SetClientSite(nullptr);

    // Another control reads it back; data without the stock property (its
    // mask 0) leaves the default, and a reset clears it.
    std::vector<BYTE> noStock(bytes);
    noStock[12] = 0;
    noStock.erase(noStock.begin() + 16, noStock.begin() + 18);
    std::vector<BYTE> unknownStyle(bytes);
    unknownStyle[16] = 5;
    struct Load
    {
        std::vector<BYTE> data;
        long border;
    } loads[] = {{bytes, 1}, {noStock, 0}, {unknownStyle, 0}};
    for (const Load& l : loads) {
        IUnknown* other = Create();
        IPersistStreamInit* ops = Query<IPersistStreamInit>(other, IID_IPersistStreamInit);
        ops->InitNew();
        Invoke(other, L"BorderStyle", DISPATCH_PROPERTYPUT, {Short(1)}, nullptr);
        IStream* in = StreamOf(l.data);
        EXPECT_EQ(S_OK, ops->Load(in));
        VARIANT r;
        VariantInit(&r);
        Invoke(other, L"BorderStyle", DISPATCH_PROPERTYGET, {}, &r);
        EXPECT_EQ(l.border, V_I2(&r));
        EXPECT_EQ(7, GetLong(other, L"Value"));
        ops->InitNew();
        Invoke(other, L"BorderStyle", DISPATCH_PROPERTYGET, {}, &r);
        EXPECT_EQ(0, V_I2(&r));
        in->Release();
        ops->Release();
        other->Release();
    }
    stm->Release();
    ps->Release();
    ole->Release();
    cp->Unadvise(cookie);
    cp->Release();
    cpc->Release();
    DestroyWindow(container);
}

TEST_F(OleControl, PropertyBagKeepsTheBorderStyleAsAShort)
{
    IPersistPropertyBag* pb = Query<IPersistPropertyBag>(m_ctl, IID_IPersistPropertyBag);
    ASSERT_EQ(S_OK, pb->InitNew());
    Invoke(m_ctl, L"BorderStyle", DISPATCH_PROPERTYPUT, {Short(1)}, nullptr);
    Bag bag;
    ASSERT_EQ(S_OK, pb->Save(&bag, TRUE, TRUE));
    EXPECT_EQ(1, V_I2(&bag.m_values[L"BorderStyle"]));
    pb->Release();
    struct Case
    {
        const wchar_t* value;  // null: none in the bag
        HRESULT expect;
        short border;
    } cases[] = {{L"1", S_OK, 1}, {nullptr, S_OK, 0}, {L"70000", E_FAIL, 0}, {L"wide", E_FAIL, 0}};
    for (const Case& c : cases) {
        Bag in;
        for (auto& kv : bag.m_values)
            if (kv.first != L"BorderStyle")
                in.Write(kv.first.c_str(), &kv.second);
        if (c.value) {
            VARIANT text;
            VariantInit(&text);
            V_VT(&text) = VT_BSTR;
            V_BSTR(&text) = SysAllocString(c.value);
            in.Write(L"BorderStyle", &text);
            VariantClear(&text);
        }
        IUnknown* other = Create();
        IPersistPropertyBag* opb = Query<IPersistPropertyBag>(other, IID_IPersistPropertyBag);
        opb->InitNew();
        Invoke(other, L"BorderStyle", DISPATCH_PROPERTYPUT, {Short(1)}, nullptr);
        EXPECT_EQ(c.expect, opb->Load(&in, nullptr)) << (c.value ? "" : "none");
        VARIANT r;
        VariantInit(&r);
        Invoke(other, L"BorderStyle", DISPATCH_PROPERTYGET, {}, &r);
        EXPECT_EQ(c.border, V_I2(&r));
        opb->Release();
        other->Release();
    }
}

// Records the data change notices of a data advise.
class DataSink : public IAdviseSink
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IAdviseSink) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override { ++m_changes; }
    void STDMETHODCALLTYPE OnViewChange(DWORD, LONG) override {}
    void STDMETHODCALLTYPE OnRename(IMoniker*) override {}
    void STDMETHODCALLTYPE OnSave() override {}
    void STDMETHODCALLTYPE OnClose() override {}
    int m_changes = 0;
};

// The centre pixel of a metafile played into a small DIB.
DWORD CentreOf(HENHMETAFILE emf)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = 16;
    bmi.bmiHeader.biHeight = -16;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    memset(bits, 0, 16 * 16 * 4);
    RECT all = {0, 0, 16, 16};
    PlayEnhMetaFile(dc, emf, &all);
    GdiFlush();
    DWORD centre = static_cast<DWORD*>(bits)[8 * 16 + 8] & 0xFFFFFF;
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return centre;
}

TEST_F(OleControl, DataObjectGivesTheDrawingAsMetafiles)
{
    IDataObject* data = Query<IDataObject>(m_ctl, IID_IDataObject);
    ASSERT_NE(nullptr, data);
    struct Case
    {
        CLIPFORMAT cf;
        DWORD aspect;
        DWORD tymed;
        HRESULT expect;
    } cases[] = {
        {CF_ENHMETAFILE, DVASPECT_CONTENT, TYMED_ENHMF, S_OK},
        {CF_METAFILEPICT, DVASPECT_CONTENT, TYMED_MFPICT, S_OK},
        {CF_METAFILEPICT, DVASPECT_CONTENT, TYMED_MFPICT | TYMED_HGLOBAL, S_OK},
        {CF_TEXT, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_FORMATETC},
        {CF_ENHMETAFILE, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_TYMED},
        {CF_ENHMETAFILE, DVASPECT_ICON, TYMED_ENHMF, DV_E_DVASPECT},
    };
    for (const Case& c : cases) {
        FORMATETC fe = {c.cf, nullptr, c.aspect, -1, c.tymed};
        EXPECT_EQ(c.expect, data->QueryGetData(&fe)) << c.cf;
        STGMEDIUM m = {};
        EXPECT_EQ(c.expect, data->GetData(&fe, &m)) << c.cf;
        if (SUCCEEDED(c.expect))
            ReleaseStgMedium(&m);
    }
    EXPECT_EQ(E_INVALIDARG, data->QueryGetData(nullptr));

    // The metafile shows what OnDraw draws: green, then blue over the limit.
    DataSink sink;
    DWORD conn = 0;
    FORMATETC emfFormat = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
    ASSERT_EQ(S_OK, data->DAdvise(&emfFormat, ADVF_NODATA, &sink, &conn));
    for (long value : {7L, 500L}) {
        SetValue(m_ctl, value);
        STGMEDIUM m = {};
        ASSERT_EQ(S_OK, data->GetData(&emfFormat, &m));
        ASSERT_EQ(static_cast<DWORD>(TYMED_ENHMF), m.tymed);
        ENHMETAHEADER head = {};
        GetEnhMetaFileHeader(m.hEnhMetaFile, sizeof head, &head);
        EXPECT_EQ(0, head.rclFrame.left);
        EXPECT_NEAR(2540, head.rclFrame.right, 30);  // the extent in HIMETRIC
        EXPECT_EQ(value > 100 ? 0x0000FFu : 0x00FF00u, CentreOf(m.hEnhMetaFile)) << value;
        ReleaseStgMedium(&m);
    }
    EXPECT_EQ(2, sink.m_changes);
    EXPECT_EQ(S_OK, data->DUnadvise(conn));
    EXPECT_EQ(OLE_E_NOCONNECTION, data->DUnadvise(conn));
    SetValue(m_ctl, 8);
    EXPECT_EQ(2, sink.m_changes);

    FORMATETC pictFormat = {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM m = {};
    ASSERT_EQ(S_OK, data->GetData(&pictFormat, &m));
    auto* pict = static_cast<METAFILEPICT*>(GlobalLock(m.hMetaFilePict));
    ASSERT_NE(nullptr, pict);
    EXPECT_EQ(MM_ANISOTROPIC, pict->mm);
    EXPECT_EQ(2540, pict->xExt);
    EXPECT_EQ(2540, pict->yExt);
    EXPECT_GT(GetMetaFileBitsEx(pict->hMF, 0, nullptr), 0u);
    GlobalUnlock(m.hMetaFilePict);
    ReleaseStgMedium(&m);

    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(S_OK, data->EnumFormatEtc(DATADIR_GET, &formats));
    FORMATETC got[3] = {};
    ULONG n = 0;
    formats->Next(3, got, &n);
    ASSERT_EQ(2u, n);
    EXPECT_EQ(CF_ENHMETAFILE, got[0].cfFormat);
    EXPECT_EQ(CF_METAFILEPICT, got[1].cfFormat);
    formats->Release();
    EXPECT_EQ(E_NOTIMPL, data->EnumFormatEtc(DATADIR_SET, &formats));
    data->Release();
}

// A plain window class of the test: records the messages it gets and
// answers each with its own number.
std::vector<std::pair<UINT, WPARAM>> g_childMessages;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg >= OCM__BASE && msg < OCM__BASE + 0x400) {
        g_childMessages.emplace_back(msg, wp);
        return 77;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(OleControl, ChildNotificationsGoBackToTheChild)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxRecordingChild";
    RegisterClassA(&wc);
    HWND container = CreateWindowExA(0, "STATIC", "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Site site(container);
    IOleObject* ole = Query<IOleObject>(m_ctl, IID_IOleObject);
    RECT rc = {0, 0, 100, 100};
    ole->SetClientSite(&site);
    ASSERT_EQ(S_OK, ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, container, &rc));
    HWND hwnd = GetWindow(container, GW_CHILD);
    HWND child = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "MvxRecordingChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                 hwnd, reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, child);
    g_childMessages.clear();

    NMHDR hdr = {child, 7, static_cast<UINT>(NM_CLICK)};
    NMHDR stranger = {container, 7, static_cast<UINT>(NM_CLICK)};
    struct Case
    {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        LRESULT result;  // 77: the child answered
    } cases[] = {
        {WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(child), 77},
        {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&hdr), 77},
        {WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(child), 77},
        {WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(child), 77},
        // Not from a child of the control, or from no window: not reflected.
        {WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(container), 0},
        {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&stranger), 0},
        {WM_COMMAND, MAKEWPARAM(40001, 0), 0, 0},
    };
    size_t reflected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, SendMessageA(hwnd, c.msg, c.wp, c.lp)) << c.msg;
        if (c.result == 77) {
            ++reflected;
            ASSERT_EQ(reflected, g_childMessages.size()) << c.msg;
            EXPECT_EQ(OCM__BASE + c.msg, g_childMessages.back().first);
            EXPECT_EQ(c.wp, g_childMessages.back().second);
        }
        EXPECT_EQ(reflected, g_childMessages.size()) << c.msg;
    }
    ole->Close(OLECLOSE_NOSAVE);
    ole->SetClientSite(nullptr);
    ole->Release();
    DestroyWindow(container);
}

} // namespace
