#include "framework/AfxOleCategories.h"

#include <comcat.h>

const CATID AFX_CATID_SafeForScripting = {0x7dd95801, 0x9882, 0x11cf, {0x9f, 0xa9, 0x00, 0xaa, 0x00, 0x6c, 0x42, 0xc4}};
const CATID AFX_CATID_SafeForInitializing = {0x7dd95802, 0x9882, 0x11cf, {0x9f, 0xa9, 0x00, 0xaa, 0x00, 0x6c, 0x42, 0xc4}};

namespace {

const CLSID kStdCategoriesMgr = {0x0002e005, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

template <typename F> HRESULT WithCatRegister(F f)
{
    ICatRegister* reg = nullptr;
    HRESULT hr = ::CoCreateInstance(kStdCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, IID_ICatRegister,
                                    reinterpret_cast<void**>(&reg));
    if (FAILED(hr) || !reg)
        return FAILED(hr) ? hr : E_FAIL;
    hr = f(reg);
    reg->Release();
    return hr;
}

} // namespace

HRESULT AfxOleRegisterCategory(REFCATID catid, LPCTSTR lpszDescription)
{
    CATEGORYINFO info = {};
    info.catid = catid;
    info.lcid = 0x0409;
    const int kMax = 127;
    if (lpszDescription) {
        int n = ::MultiByteToWideChar(CP_ACP, 0, lpszDescription, -1, info.szDescription, kMax + 1);
        if (n == 0)  // longer than the field: the first 127 characters
            ::MultiByteToWideChar(CP_ACP, 0, lpszDescription, kMax, info.szDescription, kMax);
    }
    info.szDescription[kMax] = 0;
    return WithCatRegister([&](ICatRegister* reg) { return reg->RegisterCategories(1, &info); });
}

HRESULT AfxOleAddClassToCategory(REFCLSID clsid, REFCATID catid)
{
    CATID ids[1] = {catid};
    return WithCatRegister([&](ICatRegister* reg) { return reg->RegisterClassImplCategories(clsid, 1, ids); });
}

HRESULT AfxOleRemoveClassFromCategory(REFCLSID clsid, REFCATID catid)
{
    CATID ids[1] = {catid};
    return WithCatRegister([&](ICatRegister* reg) { return reg->UnRegisterClassImplCategories(clsid, 1, ids); });
}
