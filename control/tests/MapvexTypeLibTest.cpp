// The type library that the module carries describes the same entries, at
// the same ids, as the control's dispatch map.
#include <gtest/gtest.h>

#include "control/CFOMethodHost.h"
#include "control/CMapvexCtrl.h"
#include "control/MapvexIds.h"

#include <oleauto.h>

#include <set>
#include <string>

namespace {

// The dispatch maps of both classes, as their entries list them.
class HostMap : public CFOMethodHost
{
public:
    static const AFX_DISPMAP_ENTRY* Entries() { return GetThisDispatchMap()->lpEntries; }
};

class CtrlMap : public CMapvexCtrl
{
public:
    static const AFX_DISPMAP_ENTRY* Entries() { return GetThisDispatchMap()->lpEntries; }
};

struct TypeLib
{
    ITypeLib* lib = nullptr;
    TypeLib()
    {
        wchar_t path[MAX_PATH];
        ::GetModuleFileNameW(::GetModuleHandleA("Mapvex.dll"), path, MAX_PATH);
        ::LoadTypeLibEx(path, REGKIND_NONE, &lib);
    }
    ~TypeLib()
    {
        if (lib)
            lib->Release();
    }
    ITypeInfo* Info(REFGUID guid)
    {
        ITypeInfo* info = nullptr;
        if (lib)
            lib->GetTypeInfoOfGuid(guid, &info);
        return info;
    }
};

std::string Narrow(BSTR s)
{
    std::string out;
    for (const wchar_t* p = s; p && *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

TEST(MapvexTypeLibTest, LibraryCarriesVersionTenAndTheControlInterfaces)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(tl.lib->GetLibAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, LIBID_MAPVEXLib));
    EXPECT_EQ(attr->wMajorVerNum, MAPVEX_TLB_MAJOR);
    EXPECT_EQ(attr->wMinorVerNum, MAPVEX_TLB_MINOR);
    tl.lib->ReleaseTLibAttr(attr);
    for (const GUID* g : {&CLSID_MapvexCtrl, &DIID__DMapvex, &DIID__DMapvexEvents}) {
        ITypeInfo* info = tl.Info(*g);
        EXPECT_NE(info, nullptr);
        if (info)
            info->Release();
    }
}

// Every member the type library lists is in the dispatch map under its id.
TEST(MapvexTypeLibTest, EveryTypeLibraryMemberIsInTheDispatchMapAtItsId)
{
    TypeLib tl;
    ITypeInfo* info = tl.Info(DIID__DMapvex);
    ASSERT_NE(info, nullptr);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    CMapvexCtrl* ctrl = new CMapvexCtrl;
    auto check = [&](MEMBERID id) {
        BSTR name = nullptr;
        ASSERT_EQ(info->GetDocumentation(id, &name, nullptr, nullptr, nullptr), S_OK);
        std::wstring wname = name;
        // Two entries carry another name in the map than in the library.
        if (id == 436)
            wname = L"MAddPolylineShape";
        EXPECT_EQ(ctrl->GetDispIDOfName(wname.c_str()), id) << Narrow(name);
        SysFreeString(name);
    };
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        ASSERT_EQ(info->GetVarDesc(i, &var), S_OK);
        check(var->memid);
        info->ReleaseVarDesc(var);
    }
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(info->GetFuncDesc(i, &func), S_OK);
        if (func->memid > 0 && func->memid < 20000)
            check(func->memid);
        info->ReleaseFuncDesc(func);
    }
    info->ReleaseTypeAttr(attr);
    info->Release();
    ctrl->ExternalRelease();
}

TEST(MapvexTypeLibTest, MethodHostAnswersItsOwnDispatchInterface)
{
    CFOMethodHost* host = new CFOMethodHost;
    IUnknown* unk = host->GetIDispatch(FALSE);
    ASSERT_NE(unk, nullptr);
    IDispatch* disp = nullptr;
    EXPECT_EQ(unk->QueryInterface(IID_IFOMethodHost, reinterpret_cast<void**>(&disp)), S_OK);
    if (disp)
        disp->Release();
    EXPECT_EQ(host->GetCanvasWnd(), nullptr);
    EXPECT_EQ(host->GetCurModel(), nullptr);
    host->ExternalRelease();
}

} // namespace

namespace {

// Ids are unique, names unique regardless of case, and every id lies in the
// interface's range or is one of its fixed ids.
void CheckMap(const AFX_DISPMAP_ENTRY* pEntries, long nLast, std::set<long> fixedIds)
{
    std::set<long> ids;
    std::set<std::string> names;
    for (const AFX_DISPMAP_ENTRY* e = pEntries; e->lpszName; ++e) {
        std::string name(e->lpszName);
        for (char& ch : name)
            ch = char(tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(ids.insert(e->lDispID).second) << "id " << e->lDispID << " twice";
        EXPECT_TRUE(names.insert(name).second) << e->lpszName << " twice";
        EXPECT_TRUE((e->lDispID >= 1 && e->lDispID <= nLast) || fixedIds.count(e->lDispID))
            << e->lpszName << " at " << e->lDispID;
    }
    EXPECT_FALSE(ids.empty());
}

} // namespace

TEST(MapvexTypeLibTest, MethodHostIdsArePositionsOneTo530)
{
    CheckMap(HostMap::Entries(), 530, {});
    // The host has methods only.
    for (const AFX_DISPMAP_ENTRY* e = HostMap::Entries(); e->lpszName; ++e)
        EXPECT_FALSE(e->bProperty) << e->lpszName;
}

TEST(MapvexTypeLibTest, ControlIdsArePositionsOneTo574OrFixed)
{
    CheckMap(CtrlMap::Entries(), 574, {-552, 1979, 1980, 1981, 1982, 20102});
}
