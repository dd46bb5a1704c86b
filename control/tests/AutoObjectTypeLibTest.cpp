// The object model's interfaces in the type library: every member each
// declares is served by its class at the same id and name, and each class
// answers its own interface.
#include <gtest/gtest.h>

#include "control/MapvexIds.h"
#include "control/TVxComModel.h"
#include "control/TVxComSelection.h"
#include "control/TVxComShape.h"
#include "control/TVxComShapeRange.h"
#include "control/TVxComShapes.h"
#include "control/TVxComWindow.h"
#include "control/TVxEFormShape.h"
#include "control/TVxGroupShape.h"
#include "control/TVxLinkShape.h"
#include "control/TVxPortShape.h"
#include "control/TVxPortsShape.h"

#include <oleauto.h>

#include <string>

namespace {

std::string Narrow(BSTR s)
{
    std::string out;
    for (const wchar_t* p = s; p && *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

ITypeLib* ModuleTypeLib()
{
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(::GetModuleHandleA("Mapvex.dll"), path, MAX_PATH);
    ITypeLib* lib = nullptr;
    ::LoadTypeLibEx(path, REGKIND_NONE, &lib);
    return lib;
}

struct Family
{
    const char* what;
    CRuntimeClass* pClass;
    const IID* piid;
    const CLSID* pclsid;
    UINT nAtLeast; // members the interface declares
};

TEST(AutoObjectTypeLib, EveryDeclaredMemberIsServedAtItsIdAndName)
{
    ITypeLib* lib = ModuleTypeLib();
    ASSERT_NE(lib, nullptr);
    const Family families[] = {
        {"shape", RUNTIME_CLASS(TVxComShape), &IID_IVxShape, &CLSID_VxShape, 300},
        {"shapes", RUNTIME_CLASS(TVxComShapes), &IID_IVxShapes, &CLSID_VxShapes, 8},
        {"range", RUNTIME_CLASS(TVxComShapeRange), &IID_IVxShapeRange, &CLSID_VxShapeRange, 5},
        {"selection", RUNTIME_CLASS(TVxComSelection), &IID_IVxSelection, &CLSID_VxSelection, 4},
        {"page", RUNTIME_CLASS(TVxComModel), &IID_IVxPage, &CLSID_VxPage, 5},
        {"window", RUNTIME_CLASS(TVxComWindow), &IID_IVxWindow, &CLSID_VxWindow, 95},
        {"ports", RUNTIME_CLASS(TVxPortsShape), &IID_IVxPortsShape, &CLSID_VxPortsShape, 5},
        {"port", RUNTIME_CLASS(TVxPortShape), &IID_IVxPortShape, &CLSID_VxPortShape, 5},
        {"link", RUNTIME_CLASS(TVxLinkShape), &IID_IVxLinkShape, &CLSID_VxLinkShape, 5},
        {"group", RUNTIME_CLASS(TVxGroupShape), &IID_IVxGroupShape, &CLSID_VxGroupShape, 5},
        {"form", RUNTIME_CLASS(TVxEFormShape), &IID_IVxEFormShape, &CLSID_VxEFormShape, 5},
    };
    for (const Family& f : families) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(S_OK, lib->GetTypeInfoOfGuid(*f.piid, &info)) << f.what;
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
        auto* obj = static_cast<TVxComObject*>(f.pClass->CreateObject());
        ASSERT_NE(obj, nullptr) << f.what;
        auto check = [&](MEMBERID id) {
            BSTR name = nullptr;
            ASSERT_EQ(S_OK, info->GetDocumentation(id, &name, nullptr, nullptr, nullptr));
            EXPECT_EQ(id, obj->GetDispIDOfName(name)) << f.what << " " << Narrow(name);
            EXPECT_NE(nullptr, obj->GetDispEntry(id)) << f.what << " " << Narrow(name);
            SysFreeString(name);
        };
        for (UINT i = 0; i < attr->cVars; ++i) {
            VARDESC* var = nullptr;
            ASSERT_EQ(S_OK, info->GetVarDesc(i, &var));
            check(var->memid);
            info->ReleaseVarDesc(var);
        }
        UINT nFuncs = 0;
        for (UINT i = 0; i < attr->cFuncs; ++i) {
            FUNCDESC* func = nullptr;
            ASSERT_EQ(S_OK, info->GetFuncDesc(i, &func));
            // Dispinterfaces carry IDispatch's own members first.
            if (func->memid >= 1000) {
                check(func->memid);
                ++nFuncs;
            }
            info->ReleaseFuncDesc(func);
        }
        EXPECT_GE(attr->cVars + nFuncs, f.nAtLeast) << f.what;
        info->ReleaseTypeAttr(attr);
        info->Release();

        // The class answers its interface and names its coclass.
        IDispatch* disp = nullptr;
        EXPECT_EQ(S_OK, obj->ExternalQueryInterface(f.piid, reinterpret_cast<void**>(&disp))) << f.what;
        if (disp)
            disp->Release();
        GUID clsid = GUID_NULL;
        EXPECT_EQ(S_OK, obj->GetClassGuid(&clsid));
        EXPECT_TRUE(IsEqualGUID(clsid, *f.pclsid)) << f.what;
        ITypeInfo* co = nullptr;
        EXPECT_EQ(S_OK, lib->GetTypeInfoOfGuid(clsid, &co)) << f.what;
        if (co)
            co->Release();
        obj->ExternalRelease();
    }
    lib->Release();
}

TEST(AutoObjectTypeLib, TheBaseHasNoClassOfItsOwn)
{
    auto* obj = new TVxComObject;
    GUID g = IID_IUnknown;
    EXPECT_EQ(E_UNEXPECTED, obj->GetClassGuid(&g));
    EXPECT_TRUE(IsEqualGUID(g, GUID_NULL));
    EXPECT_EQ(0, obj->GetObjType());
    EXPECT_EQ(nullptr, obj->GetRoot());
    EXPECT_EQ(nullptr, obj->GetParent());
    obj->ExternalRelease();
}

} // namespace
