// The control's object and creation entries before its window exists: no
// view, canvas or model, so each does nothing and answers its empty result.
#include <gtest/gtest.h>

#include "DispatchTestSupport.h"
#include "control/CMapvexCtrl.h"

#include <string>
#include <cstring>
#include <vector>

namespace {

// The control with its application name open to the tests.
class NamedCtrl : public CMapvexCtrl
{
public:
    CString AppName() const { return m_strAppName; }
};

struct CtrlEntry
{
    const char* pszName;
    DISPID id;
    const char* pszKinds; // s short, l long, b boolean, t text, d double
};

const CtrlEntry kEntries[] = {
    {"AddRectShape", 3, "sssst"},
    {"AddTextShape", 4, "sssst"},
    {"AddEllipseShape", 5, "sssst"},
    {"AddRoundRectShape", 6, "sssst"},
    {"AddHyLinkShape", 7, "sssst"},
    {"AddBmpFileShape", 8, "sssstt"},
    {"AddEmfFileShape", 9, "sssstt"},
    {"AddWmfFileShape", 10, "sssstt"},
    {"AddLineShape", 14, "llllb"},
    {"AddDimLineShape", 15, "lllllb"},
    {"AddArcLineShape", 219, "lllllb"},
    {"AddTabShape", 220, "llllllbbb"},
    {"AddPieShape", 222, "llllllll"},
    {"AddEllipseChordShape", 223, "llllllll"},
    {"AddArcLine2Shape", 224, "llllllllb"},
    {"AddExtLineShape", 233, "llllb"},
    {"AddHorzDimLineShape", 234, "lllllb"},
    {"AddVertDimLineShape", 235, "lllllb"},
    {"AddRadiusDimLineShape", 236, "lllllb"},
    {"AddCaptionShape", 237, "llllllb"},
    {"AddRectCalloutShape", 238, "llllll"},
    {"AddRoundCalloutShape", 239, "llllll"},
    {"AddCloudCalloutShape", 240, "llllll"},
    {"AddEllipse2Shape", 410, "llllt"},
    {"SetApplicationName", 443, "t"},
    {"UpdateAllWindows", 504, ""},
    {"AddBoxShape", 506, "llllt"},
    {"UpdateControl", 514, "l"},
    {"GetCanvasWidth2", 530, ""},
    {"GetCanvasHeight2", 531, ""},
    {"ConvertToMapLog", 557, "dsb"},
    {"SetCanvasSize", 559, "ll"},
    {"GetHandle", 20102, ""},
};

std::vector<VARIANT> ArgsOf(const char* pszKinds)
{
    std::vector<VARIANT> args;
    for (const char* k = pszKinds; *k; ++k) {
        switch (*k) {
        case 's': args.push_back(VShort(20)); break;
        case 'l': args.push_back(VLong(20)); break;
        case 'b': args.push_back(VarBool(true)); break;
        case 'd': args.push_back(VDouble(2.5)); break;
        default: args.push_back(VarStr("x")); break;
        }
    }
    return args;
}

} // namespace

TEST(MapvexCtrlEntries, WithoutAWindowEveryEntryAnswersEmpty)
{
    CMapvexCtrl* ctrl = new CMapvexCtrl;
    IDispatch* pDisp = ctrl->GetIDispatch(FALSE);
    DispCaller disp(pDisp);
    for (const CtrlEntry& e : kEntries) {
        std::wstring wname(e.pszName, e.pszName + strlen(e.pszName));
        EXPECT_EQ(disp.IdOf(wname.c_str()), e.id) << e.pszName;
        std::vector<VARIANT> args = ArgsOf(e.pszKinds);
        std::reverse(args.begin(), args.end());
        DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, UINT(args.size()), 0};
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr = pDisp->Invoke(e.id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        // A long argument may be a shape handle, and this one names no shape.
        ASSERT_TRUE(hr == S_OK || (hr == E_INVALIDARG && strchr(e.pszKinds, 'l'))) << e.pszName << " " << hr;
        if (V_VT(&result) != VT_EMPTY) {
            VARIANT n;
            VariantInit(&n);
            ASSERT_EQ(VariantChangeType(&n, &result, 0, VT_R8), S_OK) << e.pszName;
            EXPECT_EQ(V_R8(&n), 0.0) << e.pszName;
        }
        VariantClear(&result);
        for (VARIANT& v : args)
            VariantClear(&v);
    }
    EXPECT_EQ(ctrl->GetActiveModel(), nullptr);
    ctrl->ExternalRelease();
}

TEST(MapvexCtrlEntries, SetApplicationNameReplacesTheControlsName)
{
    NamedCtrl* ctrl = new NamedCtrl;
    DispCaller disp(ctrl->GetIDispatch(FALSE));
    EXPECT_EQ(disp.Call(443, {VarStr("Plant overview")}), S_OK);
    EXPECT_EQ(ctrl->AppName(), CString("Plant overview"));
    EXPECT_EQ(disp.Call(443, {VarStr("")}), S_OK);
    EXPECT_TRUE(ctrl->AppName().IsEmpty());
    ctrl->ExternalRelease();
}

TEST(MapvexCtrlEntries, CanvasSizePropertiesKeepTheirValues)
{
    CMapvexCtrl* ctrl = new CMapvexCtrl;
    IDispatch* pDisp = ctrl->GetIDispatch(FALSE);
    VARIANT v = VLong(4200);
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&v, &put, 1, 1};
    EXPECT_EQ(pDisp->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(pDisp->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &r, nullptr, nullptr), S_OK);
    EXPECT_EQ(V_VT(&r), VT_I4);
    EXPECT_EQ(V_I4(&r), 4200);
    EXPECT_EQ(pDisp->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &r, nullptr, nullptr), S_OK);
    EXPECT_EQ(V_I4(&r), 1500);
    ctrl->ExternalRelease();
}
