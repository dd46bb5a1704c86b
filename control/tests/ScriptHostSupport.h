#pragma once
// A script view in a hidden window over a model in design mode, with a
// method host bound to both, and calls into any automation object by
// dispatch id through its IDispatch as a client makes them.

#include "control/CFOMethodHost.h"
#include "control/CFOScriptView.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

// Invoke by id: arguments in the caller's order; the result as a VARIANT
// (cleared by the caller through VariantClear or the helpers below).
inline HRESULT InvokeId(IDispatch* disp, DISPID id, std::initializer_list<VARIANT> args, VARIANT* result,
                        WORD wFlags = DISPATCH_METHOD)
{
    std::vector<VARIANT> rev(args.begin(), args.end());
    std::reverse(rev.begin(), rev.end());
    DISPPARAMS params = {rev.empty() ? nullptr : rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
    DISPID put = DISPID_PROPERTYPUT;
    if (wFlags == DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &put;
        params.cNamedArgs = 1;
    }
    EXCEPINFO excep = {};
    UINT argErr = 0;
    if (result)
        VariantInit(result);
    return disp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params, result, &excep, &argErr);
}

inline VARIANT VLong(long v)
{
    VARIANT r;
    V_VT(&r) = VT_I4;
    V_I4(&r) = v;
    return r;
}

inline VARIANT VShort(short v)
{
    VARIANT r;
    V_VT(&r) = VT_I2;
    V_I2(&r) = v;
    return r;
}

// The result of a call as a long (booleans as 0 / -1 become 0 / 1).
inline long CallLong(IDispatch* disp, DISPID id, std::initializer_list<VARIANT> args = {})
{
    VARIANT r;
    EXPECT_EQ(InvokeId(disp, id, args, &r), S_OK) << "dispid " << id;
    long v = 0;
    if (V_VT(&r) == VT_BOOL)
        v = V_BOOL(&r) ? 1 : 0;
    else if (SUCCEEDED(VariantChangeType(&r, &r, 0, VT_I4)))
        v = V_I4(&r);
    VariantClear(&r);
    return v;
}

inline void Call(IDispatch* disp, DISPID id, std::initializer_list<VARIANT> args = {})
{
    EXPECT_EQ(InvokeId(disp, id, args, nullptr), S_OK) << "dispid " << id;
}

inline VARIANT VDouble(double d)
{
    VARIANT r;
    V_VT(&r) = VT_R8;
    V_R8(&r) = d;
    return r;
}

inline VARIANT VText(const wchar_t* psz)
{
    VARIANT r;
    V_VT(&r) = VT_BSTR;
    V_BSTR(&r) = ::SysAllocString(psz);
    return r;
}

// A BSTR result as text; empty for any other result.
inline std::wstring CallText(IDispatch* disp, DISPID id, std::initializer_list<VARIANT> args = {})
{
    VARIANT r;
    EXPECT_EQ(InvokeId(disp, id, args, &r), S_OK) << "dispid " << id;
    std::wstring s = V_VT(&r) == VT_BSTR && V_BSTR(&r) ? V_BSTR(&r) : L"";
    VariantClear(&r);
    return s;
}

inline double CallDouble(IDispatch* disp, DISPID id, std::initializer_list<VARIANT> args)
{
    VARIANT r;
    EXPECT_EQ(InvokeId(disp, id, args, &r), S_OK) << "dispid " << id;
    const double d = V_VT(&r) == VT_R8 ? V_R8(&r) : -1.0;
    VariantClear(&r);
    return d;
}

class ScriptHostFixture : public ::testing::Test
{
protected:
    CFODataModel model;
    CWnd parent;
    CFOScriptView* view = nullptr;
    CFOMethodHost* host = nullptr;
    IDispatch* disp = nullptr;

    void SetUp() override
    {
        model.SetDesignMode(TRUE);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 100, 100, 520, 420, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        view = new CFOScriptView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
        host = new CFOMethodHost;
        host->SetCanvasWnd(view);
        host->SetCurModel(&model);
        disp = host->GetIDispatch(FALSE);
    }
    void TearDown() override
    {
        if (host)
            host->ExternalRelease();
        // The view deletes itself with its window.
        parent.DestroyWindow();
    }
};
