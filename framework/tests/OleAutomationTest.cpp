#include "OleControlSupport.h"
#include "TestCtlIds.h"

#include "framework/AfxOle.h"

#include <gtest/gtest.h>

#include <olectl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const CLSID kClsid = TESTCTL_GUID(0x02);
const IID kDispatchIID = TESTCTL_GUID(0x03);

// The test control made through its module's own class factory.
class OleAutomation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_module = LoadLibraryA(olectltest::BesideExe("TestCtl.dll").c_str());
        ASSERT_NE(nullptr, m_module);
        using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
        auto get = reinterpret_cast<GetClassObjectFn>(
            reinterpret_cast<void*>(GetProcAddress(m_module, "DllGetClassObject")));
        ASSERT_NE(nullptr, get);
        IClassFactory* factory = nullptr;
        ASSERT_EQ(S_OK, get(kClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
        HRESULT hr = factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&m_disp));
        factory->Release();
        ASSERT_EQ(S_OK, hr);
    }
    void TearDown() override
    {
        if (m_disp)
            m_disp->Release();
        if (m_module)
            FreeLibrary(m_module);
    }

    DISPID Id(const wchar_t* name)
    {
        LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
        DISPID id = 0;
        EXPECT_EQ(S_OK, m_disp->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
        return id;
    }

    // args in the caller's order.
    HRESULT Call(DISPID id, WORD flags, std::initializer_list<VARIANT> args, VARIANT* result,
                 EXCEPINFO* info = nullptr, UINT* argErr = nullptr)
    {
        std::vector<VARIANT> v(args.begin(), args.end());
        std::reverse(v.begin(), v.end());
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS p = {v.data(), nullptr, static_cast<UINT>(v.size()), 0};
        if (flags & DISPATCH_PROPERTYPUT) {
            p.rgdispidNamedArgs = &putId;
            p.cNamedArgs = 1;
        }
        EXCEPINFO local = {};
        HRESULT hr = m_disp->Invoke(id, IID_NULL, 0, flags, &p, result, info ? info : &local, argErr);
        if (!info) {
            SysFreeString(local.bstrDescription);
            SysFreeString(local.bstrSource);
            SysFreeString(local.bstrHelpFile);
        }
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
    // Owned by the test's list of strings to free.
    VARIANT Str(const wchar_t* s)
    {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = SysAllocString(s);
        m_strings.push_back(V_BSTR(&v));
        return v;
    }

    HMODULE m_module = nullptr;
    IDispatch* m_disp = nullptr;
    std::vector<BSTR> m_strings;

public:
    ~OleAutomation() override
    {
        for (BSTR b : m_strings)
            SysFreeString(b);
    }
};

TEST_F(OleAutomation, NamesGiveThePositionalAndFixedIds)
{
    struct Case
    {
        const wchar_t* name;
        DISPID id;
    } cases[] = {{L"Value", 1}, {L"NAME", 2}, {L"add", 3}, {L"Echo", 4}, {L"Twice", 5}, {L"Ping", 6},
                 {L"Greet", 7}, {L"Fixed", 100}};
    for (const Case& c : cases)
        EXPECT_EQ(c.id, Id(c.name));
    LPOLESTR unknown[1] = {const_cast<LPOLESTR>(L"Nothing")};
    DISPID id = 0;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, m_disp->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id));
    EXPECT_EQ(DISPID_UNKNOWN, id);
    // Named parameters are unknown; the member still gets its id.
    LPOLESTR named[2] = {const_cast<LPOLESTR>(L"Add"), const_cast<LPOLESTR>(L"a")};
    DISPID ids[2] = {};
    EXPECT_EQ(DISP_E_UNKNOWNNAME, m_disp->GetIDsOfNames(IID_NULL, named, 2, 0, ids));
    EXPECT_EQ(3, ids[0]);
    EXPECT_EQ(DISPID_UNKNOWN, ids[1]);
}

TEST_F(OleAutomation, MethodsConvertTheirArguments)
{
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(S_OK, Call(3, DISPATCH_METHOD, {Long(2), Long(40)}, &r));
    EXPECT_EQ(VT_I4, V_VT(&r));
    EXPECT_EQ(42, V_I4(&r));
    // A string that reads as a number is one.
    ASSERT_EQ(S_OK, Call(3, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {Str(L"5"), Long(1)}, &r));
    EXPECT_EQ(6, V_I4(&r));
    UINT argErr = 99;
    EXPECT_EQ(DISP_E_TYPEMISMATCH, Call(3, DISPATCH_METHOD, {Long(1), Str(L"x")}, &r, nullptr, &argErr));
    EXPECT_EQ(0u, argErr);  // the last argument sits first
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, Call(3, DISPATCH_METHOD, {Long(1)}, &r));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Call(55, DISPATCH_METHOD, {}, &r));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Call(3, DISPATCH_PROPERTYPUT, {Long(1)}, &r));

    ASSERT_EQ(S_OK, Call(4, DISPATCH_METHOD, {Str(L"hi")}, &r));
    ASSERT_EQ(VT_BSTR, V_VT(&r));
    EXPECT_STREQ(L"echo:hi", V_BSTR(&r));
    VariantClear(&r);
    ASSERT_EQ(S_OK, Call(100, DISPATCH_METHOD, {}, &r));
    EXPECT_EQ(4242, V_I4(&r));
    // No result wanted: the returned string is freed by the object.
    EXPECT_EQ(S_OK, Call(4, DISPATCH_METHOD, {Str(L"x")}, nullptr));
}

TEST_F(OleAutomation, ReferencesComeBackChanged)
{
    // A long of the caller's own.
    long n = 21;
    VARIANT ref;
    VariantInit(&ref);
    V_VT(&ref) = VT_I4 | VT_BYREF;
    V_I4REF(&ref) = &n;
    ASSERT_EQ(S_OK, Call(5, DISPATCH_METHOD, {ref}, nullptr));
    EXPECT_EQ(42, n);
    // A script's variable: a VARIANT by reference holding a short.
    VARIANT var;
    VariantInit(&var);
    V_VT(&var) = VT_I2;
    V_I2(&var) = 8;
    VARIANT vref;
    VariantInit(&vref);
    V_VT(&vref) = VT_VARIANT | VT_BYREF;
    V_VARIANTREF(&vref) = &var;
    ASSERT_EQ(S_OK, Call(5, DISPATCH_METHOD, {vref}, nullptr));
    EXPECT_EQ(VT_I4, V_VT(&var));
    EXPECT_EQ(16, V_I4(&var));
    // A value where a reference is wanted is taken, the change is lost.
    EXPECT_EQ(S_OK, Call(5, DISPATCH_METHOD, {Long(3)}, nullptr));

    // A string in and a string out by reference.
    BSTR last = SysAllocString(L"old");
    VARIANT sref;
    VariantInit(&sref);
    V_VT(&sref) = VT_BSTR | VT_BYREF;
    V_BSTRREF(&sref) = &last;
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(S_OK, Call(7, DISPATCH_METHOD, {Str(L"bob"), sref}, &r));
    EXPECT_STREQ(L"hello bob", V_BSTR(&r));
    EXPECT_STREQ(L"bob", last);
    VariantClear(&r);
    SysFreeString(last);
}

TEST_F(OleAutomation, PropertiesGetPutAndRefusePut)
{
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(S_OK, Call(1, DISPATCH_PROPERTYGET, {}, &r));
    EXPECT_EQ(7, V_I4(&r));
    ASSERT_EQ(S_OK, Call(1, DISPATCH_PROPERTYPUT, {Long(11)}, nullptr));
    ASSERT_EQ(S_OK, Call(1, DISPATCH_PROPERTYGET, {}, &r));
    EXPECT_EQ(11, V_I4(&r));
    // A put without the put id is not a put.
    VARIANT v = Long(3);
    DISPPARAMS p = {&v, nullptr, 1, 0};
    EXPECT_EQ(DISP_E_PARAMNOTOPTIONAL, m_disp->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &p, nullptr, nullptr, nullptr));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, Call(1, DISPATCH_PROPERTYGET, {Long(1)}, &r));

    ASSERT_EQ(S_OK, Call(2, DISPATCH_PROPERTYGET, {}, &r));
    EXPECT_STREQ(L"TestCtrl", V_BSTR(&r));
    VariantClear(&r);
    EXCEPINFO info = {};
    EXPECT_EQ(DISP_E_EXCEPTION, Call(2, DISPATCH_PROPERTYPUT, {Str(L"other")}, nullptr, &info));
    EXPECT_EQ(CTL_E_SETNOTSUPPORTED, info.scode);
    EXPECT_STREQ(L"Can't set property", info.bstrDescription);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
}

TEST_F(OleAutomation, TypeInformationComesFromTheModulesTypeLibrary)
{
    UINT count = 0;
    ASSERT_EQ(S_OK, m_disp->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    ITypeInfo* info = nullptr;
    EXPECT_EQ(DISP_E_BADINDEX, m_disp->GetTypeInfo(1, 0, &info));
    ASSERT_EQ(S_OK, m_disp->GetTypeInfo(0, 0, &info));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(kDispatchIID, attr->guid));
    EXPECT_EQ(TKIND_DISPATCH, attr->typekind);
    info->ReleaseTypeAttr(attr);
    // The library's ids are the map's.
    LPOLESTR names[1] = {const_cast<LPOLESTR>(L"Fixed")};
    MEMBERID id = 0;
    EXPECT_EQ(S_OK, info->GetIDsOfNames(names, 1, &id));
    EXPECT_EQ(100, id);
    info->Release();

    // The primary dispatch interface is the same IDispatch.
    IDispatch* primary = nullptr;
    ASSERT_EQ(S_OK, m_disp->QueryInterface(kDispatchIID, reinterpret_cast<void**>(&primary)));
    IUnknown* a = nullptr;
    IUnknown* b = nullptr;
    m_disp->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a));
    primary->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b));
    EXPECT_EQ(a, b);
    a->Release();
    b->Release();
    primary->Release();
}

} // namespace
