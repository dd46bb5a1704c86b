// The window object: the view's handle and page, and the library-wide
// options it sets. Every option a test changes is put back afterwards
// (WndKeptOptions): the options are the process's, shared with other tests.
#include "AutoObjectSupport.h"

#include "MapvexScriptHarness.h"

#include "control/CMapvexView.h"
#include "control/TVxComWindow.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"

#include <olectl.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace autoobj;

namespace {

enum : DISPID {
    kActiveWindow = 1980, kRoot = 1981, kParent = 1982, kObjType = 1983, kCount = 1984, kShapes = 2602,
    kPage = 2712, kFitTo = 2009, kCenterPage = 2011, kPortShow = 3321, kWithPort = 3357, kRound = 3385,
    kSysColor = 3384, kDefStyle = 3325, kLineColor = 3374, kGetLineColor = 2063, kConvert = 564,
    kMediaPath = 3313, kToolboxFile = 3351
};

// Puts back, when it goes, every library value the window object sets.
class WndKeptOptions
{
public:
    WndKeptOptions()
    {
        FO_GLOBAL& g = gfxData;
        Keep(g.m_bWin98orLater, g.m_bWinNT, g.m_bWinNT4, g.m_bWin2000, g.m_bWinXP, g.m_bWinVista);
        Keep(g.m_strDefaultFontFaceName, g.m_strMediaPath, g.m_strDefToolboxFile, g.m_strToolboxItemPrompt);
        Keep(g.m_nDefArrowType, g.m_nDefShapeSize, g.m_nDefaultFontSize, g.m_nCanvasExpand, g.m_nPortNearDist);
        Keep(g.m_bSingleLink, gfxShapeData.m_bLinkOnLink, g.m_bSimpleTrackLine,
             g.m_bSimpleVisioDraw, g.m_bSnap, g.m_bEnableDefStyle, g.m_bPortFullProp, g.m_bToolTip);
        Keep(g.m_bAutoScrolling, g.m_bRouteTop, g.m_bLinkRoute, g.m_bGifAnimate, g.m_bInchBased,
             g.m_bAroundCenterLink, g.m_bContinueDraw, g.m_nRulerType, g.m_bXPStyle);
        Keep(g.m_bExpandEditBoxCenter, g.m_nRouteLen, g.m_nLinkOutSideSize, g.m_bContinuePan, g.m_bAdvancePanMode,
             g.m_bAllowHitChildren, g.m_bPanningRunTime, g.m_bAllowHitBorderOnly, g.m_bOnlyAllowHitTopLabel);
        Keep(g.m_bShowPinNumber, g.m_bShowPinName, g.m_bCADDrawing, g.m_bFixRotateLabel, g.m_nCompLabelSpace,
             g.m_crSelectComp, g.m_crUnSelectComp, g.m_nPasteOffsetX, g.m_nPasteOffsetY);
        Keep(g.m_nDefPortHeight, g.m_nDefPortWidth, g.m_nDefPortType, g.m_nDefPortConnectType, g.m_nDefLinkType,
             g.m_nDefLinkArrowNumber, g.m_nDefStartArrow, g.m_nDefEndArrow);
        Keep(g.m_crDefShapeFillColor, g.m_crDefaultPatternColor, g.m_nDefBrushType, g.m_crDefaultLineColor,
             g.m_nDefaultLineWidth, g.m_nDefaultPenStyle, g.m_crDefaultShadowColor, g.m_nDefShadowOffsetX,
             g.m_nDefShadowOffsetY, g.m_crDefaultFontColor, g.m_nDefaultFontWeight);
        Keep(g.m_nScreenWidth, g.m_nScreenHeight, g.m_nDimHeader, g.m_bVisioMode, g.m_bShowDimLabelInside,
             g.m_bWithAddiShowing, g.m_nPrintBorderSpace, g.m_nRoundCoreSize, g.m_nDefBridgeStyle, g.m_bHelpLine);
        Keep(g.m_nDefStartArrowLength, g.m_nDefStartArrowWidth, g.m_nDefEndArrowLength, g.m_nDefEndArrowWidth,
             g.m_clrBtnFace);
    }
    ~WndKeptOptions()
    {
        for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
            (*it)();
    }
    WndKeptOptions(const WndKeptOptions&) = delete;
    WndKeptOptions& operator=(const WndKeptOptions&) = delete;

private:
    template <class... T> void Keep(T&... values) { (KeepOne(values), ...); }
    template <class T> void KeepOne(T& value)
    {
        T saved = value;
        m_undo.push_back([&value, saved] { value = saved; });
    }
    std::vector<std::function<void()>> m_undo;
};

class AutoVxWindow : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // Taken once the library has started: its start-up is kept.
        kept = std::make_unique<WndKeptOptions>();
        window = control.Get(kActiveWindow);
        ASSERT_FALSE(window.IsNothing());
    }
    void TearDown() override
    {
        window = Obj();
        ControlFixture::TearDown();
        kept.reset();
    }

    std::unique_ptr<WndKeptOptions> kept;
    Obj window;
};

enum class WndArg { Bool, Short, Long };

// A setter of one value and the library value it lands in.
struct WndSetter
{
    const wchar_t* name;
    DISPID id;
    WndArg arg;
    long (*read)();
};

#define WND_READ(value) [] { return long(value); }

const WndSetter kWndSetters[] = {
    {L"FOSetDefaultArrowType1", 3314, WndArg::Short, WND_READ(gfxData.m_nDefArrowType)},
    {L"FOSetDefaultShapeSize1", 3315, WndArg::Long, WND_READ(gfxData.m_nDefShapeSize)},
    {L"FOSetDefaultFontSize1", 3316, WndArg::Long, WND_READ(gfxData.m_nDefaultFontSize)},
    {L"FOSetCanvasExpand1", 3317, WndArg::Long, WND_READ(gfxData.m_nCanvasExpand)},
    {L"FOSetPortNearDist1", 3318, WndArg::Long, WND_READ(gfxData.m_nPortNearDist)},
    {L"FOEnableSingleLink1", 3319, WndArg::Bool, WND_READ(gfxData.m_bSingleLink)},
    {L"FOEnableLinkOnLink1", 3320, WndArg::Bool, WND_READ(gfxShapeData.m_bLinkOnLink)},
    {L"FOEnableSimpleTrackLine1", 3322, WndArg::Bool, WND_READ(gfxData.m_bSimpleTrackLine)},
    {L"FOEnableSimpleVisioDraw1", 3323, WndArg::Bool, WND_READ(gfxData.m_bSimpleVisioDraw)},
    {L"FOEnableSnap1", 3324, WndArg::Bool, WND_READ(gfxData.m_bSnap)},
    {L"FOEnableDefStyle1", 3325, WndArg::Bool, WND_READ(gfxData.m_bEnableDefStyle)},
    {L"FOEnablePortFullProp1", 3326, WndArg::Bool, WND_READ(gfxData.m_bPortFullProp)},
    {L"FOPEnableToolTip1", 3327, WndArg::Bool, WND_READ(gfxData.m_bToolTip)},
    {L"FOPEnableAutoScrolling1", 3328, WndArg::Bool, WND_READ(gfxData.m_bAutoScrolling)},
    {L"FOPEnableRouteTop1", 3329, WndArg::Bool, WND_READ(gfxData.m_bRouteTop)},
    {L"FOPEnableLinkRoute1", 3330, WndArg::Bool, WND_READ(gfxData.m_bLinkRoute)},
    {L"FOEnableGifAnimate1", 3331, WndArg::Bool, WND_READ(gfxData.m_bGifAnimate)},
    {L"FOEnableInchBased1", 3332, WndArg::Bool, WND_READ(gfxData.m_bInchBased)},
    {L"FOEnableAroundCenterLink1", 3333, WndArg::Bool, WND_READ(gfxData.m_bAroundCenterLink)},
    {L"FOEnableContinueDraw1", 3334, WndArg::Bool, WND_READ(gfxData.m_bContinueDraw)},
    {L"FOSetUnitOfRuler1", 3335, WndArg::Short, WND_READ(gfxData.m_nRulerType)},
    {L"FOEnableXPStyle1", 3336, WndArg::Bool, WND_READ(gfxData.m_bXPStyle)},
    {L"EnableExpandEditBoxCenter", 3344, WndArg::Bool, WND_READ(gfxData.m_bExpandEditBoxCenter)},
    {L"SetRouteLen", 3345, WndArg::Long, WND_READ(gfxData.m_nRouteLen)},
    {L"SetLinkOutSideSize", 3346, WndArg::Long, WND_READ(gfxData.m_nLinkOutSideSize)},
    {L"SetWithContinuePan", 3347, WndArg::Bool, WND_READ(gfxData.m_bContinuePan)},
    {L"SetWithAdvancePanMode", 3348, WndArg::Bool, WND_READ(gfxData.m_bAdvancePanMode)},
    {L"SetAllowHitChildren", 3349, WndArg::Bool, WND_READ(gfxData.m_bAllowHitChildren)},
    {L"SetWithPanningRunTime", 3350, WndArg::Bool, WND_READ(gfxData.m_bPanningRunTime)},
    {L"SetAllowHitBorderOnly", 3352, WndArg::Bool, WND_READ(gfxData.m_bAllowHitBorderOnly)},
    {L"SetOnlyAllowHitTopLabel", 3353, WndArg::Bool, WND_READ(gfxData.m_bOnlyAllowHitTopLabel)},
    {L"SetWithPinNumberShow", 3354, WndArg::Bool, WND_READ(gfxData.m_bShowPinNumber)},
    {L"SetWithPinNameShow", 3355, WndArg::Bool, WND_READ(gfxData.m_bShowPinName)},
    {L"SetWithCADDrawing", 3356, WndArg::Bool, WND_READ(gfxData.m_bCADDrawing)},
    {L"SetWithFixRotateLabel", 3358, WndArg::Bool, WND_READ(gfxData.m_bFixRotateLabel)},
    {L"SetDefCompLabelSpace", 3359, WndArg::Long, WND_READ(gfxData.m_nCompLabelSpace)},
    {L"SetSelectCompColor", 3360, WndArg::Long, WND_READ(gfxData.m_crSelectComp)},
    {L"SetUnSelectCompColor", 3361, WndArg::Long, WND_READ(gfxData.m_crUnSelectComp)},
    {L"SetDefPortHeight", 3363, WndArg::Long, WND_READ(gfxData.m_nDefPortHeight)},
    {L"SetDefPortWidth", 3364, WndArg::Long, WND_READ(gfxData.m_nDefPortWidth)},
    {L"SetDefPortType", 3365, WndArg::Long, WND_READ(gfxData.m_nDefPortType)},
    {L"SetDefPortConnectType", 3366, WndArg::Long, WND_READ(gfxData.m_nDefPortConnectType)},
    {L"DefaultLinkType", 3367, WndArg::Short, WND_READ(gfxData.m_nDefLinkType)},
    {L"SetDefaultLnkArrowNumber", 3368, WndArg::Short, WND_READ(gfxData.m_nDefLinkArrowNumber)},
    {L"SetDefaultStartArrow", 3369, WndArg::Short, WND_READ(gfxData.m_nDefStartArrow)},
    {L"SetDefaultEndArrow", 3370, WndArg::Short, WND_READ(gfxData.m_nDefEndArrow)},
    {L"SetDefaultFillColor", 3371, WndArg::Long, WND_READ(gfxData.m_crDefShapeFillColor)},
    {L"SetDefaultFillPatternColor", 3372, WndArg::Long, WND_READ(gfxData.m_crDefaultPatternColor)},
    {L"SetDefaultBrushType", 3373, WndArg::Long, WND_READ(gfxData.m_nDefBrushType)},
    {L"SetDefaultLineColor", 3374, WndArg::Long, WND_READ(gfxData.m_crDefaultLineColor)},
    {L"SetDefaultLineWidth", 3375, WndArg::Long, WND_READ(gfxData.m_nDefaultLineWidth)},
    {L"SetDefaultLineStyle", 3376, WndArg::Short, WND_READ(gfxData.m_nDefaultPenStyle)},
    {L"SetDefaultShadowColor", 3377, WndArg::Long, WND_READ(gfxData.m_crDefaultShadowColor)},
    {L"SetDefaultShadowOffectX", 3378, WndArg::Long, WND_READ(gfxData.m_nDefShadowOffsetX)},
    {L"SetDefaultShadowOffectY", 3379, WndArg::Long, WND_READ(gfxData.m_nDefShadowOffsetY)},
    {L"SetDefaultFontColor", 3380, WndArg::Long, WND_READ(gfxData.m_crDefaultFontColor)},
    {L"SetDefalutFontWeight", 3381, WndArg::Long, WND_READ(gfxData.m_nDefaultFontWeight)},
    {L"SetDimHeader", 3386, WndArg::Long, WND_READ(gfxData.m_nDimHeader)},
    {L"SetShowDimLabelInside", 3389, WndArg::Bool, WND_READ(gfxData.m_bShowDimLabelInside)},
    {L"SetWithAddiShowing", 3390, WndArg::Bool, WND_READ(gfxData.m_bWithAddiShowing)},
    {L"SetWithToolTip", 3391, WndArg::Bool, WND_READ(gfxData.m_bToolTip)},
    {L"SetPrintBorderSpace", 3392, WndArg::Long, WND_READ(gfxData.m_nPrintBorderSpace)},
    {L"SetRoundCoreSize", 3393, WndArg::Long, WND_READ(gfxData.m_nRoundCoreSize)},
    {L"SetDefBridgeStyle", 3394, WndArg::Short, WND_READ(gfxData.m_nDefBridgeStyle)},
    {L"SetEnableHelpLine", 3395, WndArg::Bool, WND_READ(gfxData.m_bHelpLine)},
    {L"SetDefaultArrowStartLength", 3396, WndArg::Long, WND_READ(gfxData.m_nDefStartArrowLength)},
    {L"SetDefaultArrowStartWidth", 3397, WndArg::Long, WND_READ(gfxData.m_nDefStartArrowWidth)},
    {L"SetDefaultArrowEndLength", 3398, WndArg::Long, WND_READ(gfxData.m_nDefEndArrowLength)},
    {L"SetDefaultArrowEndWidth", 3399, WndArg::Long, WND_READ(gfxData.m_nDefEndArrowWidth)},
};

TEST_F(AutoVxWindow, EachSetterStoresItsValueInTheLibrary)
{
    for (const WndSetter& s : kWndSetters) {
        EXPECT_EQ(s.id, window.IdOf(s.name)) << s.id;
        switch (s.arg) {
        case WndArg::Bool:
            EXPECT_EQ(S_OK, window.Invoke(s.id, {VarBool(true)})) << s.id;
            EXPECT_EQ(TRUE, s.read()) << s.id;
            EXPECT_EQ(S_OK, window.Invoke(s.name, {VarBool(false)})) << s.id;
            EXPECT_EQ(FALSE, s.read()) << s.id;
            break;
        case WndArg::Short:
            // Short values reach the library sign-extended.
            EXPECT_EQ(S_OK, window.Invoke(s.id, {VShort(-2)})) << s.id;
            EXPECT_EQ(-2, s.read()) << s.id;
            EXPECT_EQ(S_OK, window.Invoke(s.name, {VShort(7)})) << s.id;
            EXPECT_EQ(7, s.read()) << s.id;
            break;
        case WndArg::Long:
            EXPECT_EQ(S_OK, window.Invoke(s.id, {VLong(0x123456)})) << s.id;
            EXPECT_EQ(0x123456, s.read()) << s.id;
            EXPECT_EQ(S_OK, window.Invoke(s.name, {VLong(-9)})) << s.id;
            EXPECT_EQ(-9, s.read()) << s.id;
            break;
        }
    }
    EXPECT_EQ(S_OK, window.Invoke(L"SetDefaultPasteOffset", {VLong(-3), VLong(25)}));
    EXPECT_EQ(-3, gfxData.m_nPasteOffsetX);
    EXPECT_EQ(25, gfxData.m_nPasteOffsetY);
}

TEST_F(AutoVxWindow, TextSettersStoreTheirText)
{
    const struct
    {
        const wchar_t* name;
        DISPID id;
        CString* target;
    } cases[] = {
        {L"FOSetDefaultFontFaceName1", 3312, &gfxData.m_strDefaultFontFaceName},
        {L"FOSetMediaPath1", kMediaPath, &gfxData.m_strMediaPath},
        {L"SetDefToolboxFile", kToolboxFile, &gfxData.m_strDefToolboxFile},
        {L"SetToolBoxPrompt", 3388, &gfxData.m_strToolboxItemPrompt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, window.IdOf(c.name));
        EXPECT_EQ(S_OK, window.Invoke(c.id, {VarStr("Segoe \xE9 1")}));
        EXPECT_STREQ("Segoe \xE9 1", static_cast<LPCTSTR>(*c.target));
        EXPECT_EQ(S_OK, window.Invoke(c.name, {VarStr("")}));
        EXPECT_TRUE(c.target->IsEmpty());
    }
}

TEST_F(AutoVxWindow, ReadersAnswerTheLibraryValues)
{
    const struct
    {
        const wchar_t* name;
        DISPID id;
        BOOL* value;
    } flags[] = {
        {L"IsWin98orLater", 3337, &gfxData.m_bWin98orLater}, {L"IsWinNT", 3338, &gfxData.m_bWinNT},
        {L"IsWinNT4", 3339, &gfxData.m_bWinNT4},             {L"IsWin2000", 3340, &gfxData.m_bWin2000},
        {L"IsWinXP", 3341, &gfxData.m_bWinXP},               {L"IsWinVista", 3342, &gfxData.m_bWinVista},
        {L"IsExpandEditBoxCenter", 3343, &gfxData.m_bExpandEditBoxCenter},
        {L"IsVisioMode", 3387, &gfxData.m_bVisioMode},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.id, window.IdOf(f.name));
        for (BOOL b : {TRUE, FALSE}) {
            *f.value = b;
            VARIANT r;
            VariantInit(&r);
            ASSERT_EQ(S_OK, window.Invoke(f.id, {}, &r)) << f.id;
            EXPECT_EQ(VT_BOOL, V_VT(&r)) << f.id;
            EXPECT_EQ(b ? VARIANT_TRUE : VARIANT_FALSE, V_BOOL(&r)) << f.id;
        }
    }
    // The edit-box flag reads back what its setter stored.
    window.Invoke(L"EnableExpandEditBoxCenter", {VarBool(true)});
    EXPECT_NE(0, window.Long(L"IsExpandEditBoxCenter"));
    window.Invoke(L"EnableExpandEditBoxCenter", {VarBool(false)});
    EXPECT_EQ(0, window.Long(L"IsExpandEditBoxCenter"));

    gfxData.m_nScreenWidth = 1234;
    gfxData.m_nScreenHeight = 567;
    EXPECT_EQ(1234, window.Long(L"GetScreenDimensionsX"));
    EXPECT_EQ(567, window.Long(3383));
}

TEST_F(AutoVxWindow, RoundValueRoundsHalvesAwayFromZero)
{
    const struct
    {
        double in;
        long out;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.49, 2},
        {-2.49, -2},
        {0.0, 0},
        {-0.5, -1},
        {0.5, 1},
        {2147483646.4, 2147483646},
        // Beyond the range of a long: its ends, not an undefined conversion.
        {1e12, LONG_MAX},
        {-1e12, LONG_MIN},
        {2147483647.5, LONG_MAX},
        {-2147483648.4, LONG_MIN},
        {std::numeric_limits<double>::infinity(), LONG_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        VARIANT r;
        VariantInit(&r);
        ASSERT_EQ(S_OK, window.Invoke(kRound, {VDouble(c.in)}, &r)) << c.in;
        EXPECT_EQ(VT_I4, V_VT(&r));
        EXPECT_EQ(c.out, V_I4(&r)) << c.in;
    }
    EXPECT_EQ(3, window.Long(L"RoundValue", {VDouble(2.5)}));
}

TEST_F(AutoVxWindow, EmptyMembersChangeNothing)
{
    CFODrawShape* rect = AddRect(10, 10, 60, 60);
    CFOPCanvasCore* canvas = ctrl->GetActiveCanvas();
    ASSERT_NE(canvas, nullptr);
    const double zoom = canvas->GetZoomScale();
    const FOPRect frame = rect->GetSnapRect();
    std::vector<unsigned char> before(sizeof(FO_GLOBAL)), after(sizeof(FO_GLOBAL));
    std::vector<unsigned char> shapeBefore(sizeof(FO_SHAPE_SWITCHES)), shapeAfter(sizeof(FO_SHAPE_SWITCHES));
    std::memcpy(before.data(), static_cast<const void*>(&gfxData), before.size());
    std::memcpy(shapeBefore.data(), static_cast<const void*>(&gfxShapeData), shapeBefore.size());
    EXPECT_EQ(S_OK, window.Invoke(kPortShow, {VarBool(true)}));
    EXPECT_EQ(S_OK, window.Invoke(L"FOEnablePortShow1", {VarBool(false)}));
    EXPECT_EQ(S_OK, window.Invoke(kWithPort, {VarBool(true)}));
    EXPECT_EQ(S_OK, window.Invoke(L"SetWithPort", {VarBool(false)}));
    for (long type : {0L, 1L, 2L, -1L})
        EXPECT_EQ(S_OK, window.Invoke(kFitTo, {VLong(type)}));
    EXPECT_EQ(S_OK, window.Invoke(kCenterPage, {}));
    EXPECT_EQ(S_OK, window.Invoke(L"CenterPage", {}));
    std::memcpy(after.data(), static_cast<const void*>(&gfxData), after.size());
    std::memcpy(shapeAfter.data(), static_cast<const void*>(&gfxShapeData), shapeAfter.size());
    EXPECT_EQ(before, after);
    EXPECT_EQ(shapeBefore, shapeAfter);
    EXPECT_EQ(zoom, canvas->GetZoomScale());
    const FOPRect now = rect->GetSnapRect();
    EXPECT_TRUE(now.left == frame.left && now.top == frame.top && now.right == frame.right &&
                now.bottom == frame.bottom);
    EXPECT_EQ(1, model->GetCompsCount());
}

TEST_F(AutoVxWindow, OnSysColorChangeReloadsTheSystemColours)
{
    FO_GLOBAL& g = gfxData;
    COLORREF* derived[] = {&g.m_clrBtnShadow, &g.m_clrLightWindow, &g.m_clrWindowTint, &g.m_clrHiliteTint,
                           &g.m_clrThemeHot,  &g.m_clrThemeBarFace, &g.m_clrThemeBack,  &g.m_clrThemeBack1,
                           &g.m_clrThemeLight, &g.m_clrThemeDark};
    std::vector<COLORREF> before;
    for (COLORREF* c : derived)
        before.push_back(*c);
    g.m_clrBtnFace = RGB(1, 2, 3);
    EXPECT_EQ(S_OK, window.Invoke(kSysColor, {}));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), g.m_clrBtnFace);
    // The same system colours give the same library colours, look applied.
    for (size_t i = 0; i < before.size(); i++)
        EXPECT_EQ(before[i], *derived[i]) << i;
    gfxData.m_clrBtnFace = RGB(1, 2, 3);
    EXPECT_EQ(S_OK, window.Invoke(L"OnSysColorChange", {}));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), gfxData.m_clrBtnFace);
}

TEST_F(AutoVxWindow, EachPageIsNewOverTheCanvasModel)
{
    AddRect(10, 10, 60, 60);
    AddRect(100, 10, 160, 60);
    Obj a = window.Get(kPage), b = window.Get(L"Page");
    ASSERT_FALSE(a.IsNothing());
    ASSERT_FALSE(b.IsNothing());
    EXPECT_FALSE(a.Is(b));
    for (const Obj* p : {&a, &b}) {
        EXPECT_EQ(2, p->Get(kShapes).Long(kCount));
        // A page with both a parent window and a control leads nowhere.
        EXPECT_TRUE(p->Get(kRoot).IsNothing());
        EXPECT_TRUE(p->Get(kParent).IsNothing());
        EXPECT_EQ(0, p->Long(kObjType));
    }
    // The page follows the model, not a snapshot.
    AddRect(200, 10, 260, 60);
    EXPECT_EQ(3, a.Get(kShapes).Long(kCount));
    EXPECT_HRESULT_FAILED(window.Put(kPage, VLong(0)));
}

TEST_F(AutoVxWindow, WindowLeadsToTheControlAndCountsZero)
{
    EXPECT_TRUE(window.Get(kRoot).Is(control));
    EXPECT_TRUE(window.Get(kParent).Is(control));
    EXPECT_EQ(0, window.Long(kObjType));
    for (DISPID id : {kRoot, kParent, kObjType})
        EXPECT_HRESULT_FAILED(window.Put(id, VLong(0))) << id;
}

TEST_F(AutoVxWindow, HWndIsTheViewWhileItIsAWindow)
{
    CMapvexView* view = ctrl->GetActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(::IsWindow(view->GetSafeHwnd()));
    EXPECT_EQ(HandleToLong(view->GetSafeHwnd()), window.Long(DISPID_HWND));
    EXPECT_EQ(HandleToLong(view->GetSafeHwnd()), window.Long(L"hWnd"));
    EXPECT_HRESULT_FAILED(window.Put(DISPID_HWND, VLong(0)));

    // The handle is fixed at creation: once that window is gone, 0.
    HWND other = ::CreateWindowExA(0, "STATIC", "view", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    TVxComWindow* made = TVxComWindow::Make(nullptr, nullptr, other);
    Obj loose(made->GetIDispatch(FALSE));
    EXPECT_EQ(HandleToLong(other), loose.Long(L"hWnd"));
    ::DestroyWindow(other);
    EXPECT_EQ(0, loose.Long(DISPID_HWND));
    Obj none(TVxComWindow::Make(nullptr, nullptr, nullptr)->GetIDispatch(FALSE));
    EXPECT_EQ(0, none.Long(DISPID_HWND));
}

TEST(AutoVxWindowTwoControls, ADefaultLineColourReachesUnsetShapesOfEveryControl)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    WndKeptOptions kept;
    ctltest::Container first, second;
    ASSERT_EQ(S_OK, first.Activate());
    ASSERT_EQ(S_OK, second.Activate());
    std::vector<Obj> shapes;
    CFODrawShape* own = nullptr;
    for (ctltest::Container* box : {&first, &second}) {
        CFODataModel* model = box->ctrl->GetActiveModel();
        ASSERT_NE(model, nullptr);
        for (int i = 0; i < 2; i++) {
            CFORectShape* p = new CFORectShape;
            p->AddRef();
            p->Create(FOPRect(10 + 60 * i, 10, 50 + 60 * i, 50));
            model->AddShape(p);
            p->Release();
            Obj control(box->ctrl->GetIDispatch(TRUE));
            shapes.push_back(control.Get(kConvert, {VLong(FOPHandleTable::HandleOf(p))}));
            own = p;
        }
    }
    // The last shape has a line colour of its own.
    own->SetLineColor(RGB(0, 200, 0));
    Obj window = Obj(first.ctrl->GetIDispatch(TRUE)).Get(kActiveWindow);
    // Shapes take the library default while the default style is off.
    window.Invoke(kDefStyle, {VarBool(false)});
    for (COLORREF colour : {RGB(10, 20, 30), RGB(250, 0, 5)}) {
        EXPECT_EQ(S_OK, window.Invoke(kLineColor, {VLong(long(colour))}));
        for (size_t i = 0; i < shapes.size(); i++) {
            const COLORREF want = i + 1 == shapes.size() ? RGB(0, 200, 0) : colour;
            EXPECT_EQ(long(want), shapes[i].Long(kGetLineColor)) << i;
        }
    }
    shapes.clear();
    window = Obj();
    second.Release();
    first.Release();
}

TEST_F(AutoVxWindow, PathMembersAreRefusedToUntrustedCallers)
{
    IObjectSafety* safety = ctltest::Query<IObjectSafety>(box.unk, IID_IObjectSafety);
    ASSERT_NE(safety, nullptr);
    gfxData.m_strMediaPath = "C:\\Media\\";
    gfxData.m_strDefToolboxFile = "box.dat";
    ASSERT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER));
    EXPECT_EQ(E_ACCESSDENIED, window.Invoke(kMediaPath, {VarStr("C:\\Other\\")}));
    EXPECT_EQ(E_ACCESSDENIED, window.Invoke(kToolboxFile, {VarStr("C:\\Other\\x.dat")}));
    EXPECT_STREQ("C:\\Media\\", static_cast<LPCTSTR>(gfxData.m_strMediaPath));
    EXPECT_STREQ("box.dat", static_cast<LPCTSTR>(gfxData.m_strDefToolboxFile));
    // Options that name no file stay open to them.
    EXPECT_EQ(S_OK, window.Invoke(L"SetRouteLen", {VLong(33)}));
    EXPECT_EQ(33, gfxData.m_nRouteLen);
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER, 0);
    EXPECT_EQ(S_OK, window.Invoke(kMediaPath, {VarStr("C:\\Other\\")}));
    EXPECT_STREQ("C:\\Other\\", static_cast<LPCTSTR>(gfxData.m_strMediaPath));
    safety->Release();
}

TEST_F(AutoVxWindow, TheWindowOutlivesItsControl)
{
    AddRect(10, 10, 60, 60);
    Obj page = window.Get(kPage);
    Obj held = window;
    window = Obj();
    control = Obj();
    page = Obj();
    box.Release();
    // No view, no page model, no control; the options still work.
    EXPECT_EQ(0, held.Long(L"hWnd"));
    Obj late = held.Get(kPage);
    ASSERT_FALSE(late.IsNothing());
    EXPECT_EQ(0, late.Get(kShapes).Long(kCount));
    EXPECT_TRUE(late.Get(kParent).Is(held));
    EXPECT_EQ(S_OK, held.Invoke(L"SetRouteLen", {VLong(44)}));
    EXPECT_EQ(44, gfxData.m_nRouteLen);
    EXPECT_EQ(3, held.Long(kRound, {VDouble(2.5)}));
    // With the control gone nobody vouches for the caller.
    EXPECT_EQ(E_ACCESSDENIED, held.Invoke(kMediaPath, {VarStr("C:\\Late\\")}));
}

TEST(AutoVxWindowScript, ScriptsSetOptionsThroughTheWindow)
{
    mapvextest::ScriptResult r = mapvextest::RunScript("AutoVxWindow",
        "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
        "Set w = c.ActiveWindow\n"
        "WScript.Echo \"round=\" & w.RoundValue(2.5) & \" \" & w.RoundValue(-2.5) & \" \" & w.RoundValue(2.49)\n"
        "w.EnableExpandEditBoxCenter True\n"
        "a = w.IsExpandEditBoxCenter()\n"
        "w.EnableExpandEditBoxCenter False\n"
        "WScript.Echo \"center=\" & a & \" \" & w.IsExpandEditBoxCenter()\n"
        "w.SetDefaultPasteOffset 3, 4\n"
        "w.FitTo 1\n"
        "w.CenterPage\n"
        "w.SetDefaultLineColor RGB(1, 2, 3)\n"
        "Set p = w.Page\n"
        "WScript.Echo \"hwnd=\" & w.hWnd & \" page=\" & (p Is w.Page) & \" root=\" & (p.Root Is Nothing)\n");
    ASSERT_EQ(0, r.exitCode) << r.text;
    const std::vector<std::string> want = {"round=3 -3 2", "center=True False", "hwnd=0 page=False root=True"};
    EXPECT_EQ(want, r.lines);
}

} // namespace
