#include "control/TVxComWindow.h"

#include "control/CMapvexCtrl.h"
#include "control/MapvexIds.h"
#include "control/TVxComModel.h"
#include "framework/DispatchFailure.h"

IMPLEMENT_DYNCREATE(TVxComWindow, TVxComObject)

BEGIN_DISPATCH_MAP(TVxComWindow, TVxComObject)
    DISP_PROPERTY_EX_ID(TVxComWindow, "Page", 2712, GetPage, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComWindow, "hWnd", DISPID_HWND, GetHWnd, SetNotSupportedProp, VT_I4)
    DISP_FUNCTION_ID(TVxComWindow, "FitTo", 2009, FitTo, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "CenterPage", 2011, CenterPage, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetDefaultFontFaceName1", 3312, FOSetDefaultFontFaceName1, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetMediaPath1", 3313, FOSetMediaPath1, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetDefaultArrowType1", 3314, FOSetDefaultArrowType1, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetDefaultShapeSize1", 3315, FOSetDefaultShapeSize1, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetDefaultFontSize1", 3316, FOSetDefaultFontSize1, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetCanvasExpand1", 3317, FOSetCanvasExpand1, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetPortNearDist1", 3318, FOSetPortNearDist1, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableSingleLink1", 3319, FOEnableSingleLink1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableLinkOnLink1", 3320, FOEnableLinkOnLink1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnablePortShow1", 3321, FOEnablePortShow1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableSimpleTrackLine1", 3322, FOEnableSimpleTrackLine1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableSimpleVisioDraw1", 3323, FOEnableSimpleVisioDraw1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableSnap1", 3324, FOEnableSnap1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableDefStyle1", 3325, FOEnableDefStyle1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnablePortFullProp1", 3326, FOEnablePortFullProp1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOPEnableToolTip1", 3327, FOPEnableToolTip1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOPEnableAutoScrolling1", 3328, FOPEnableAutoScrolling1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOPEnableRouteTop1", 3329, FOPEnableRouteTop1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOPEnableLinkRoute1", 3330, FOPEnableLinkRoute1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableGifAnimate1", 3331, FOEnableGifAnimate1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableInchBased1", 3332, FOEnableInchBased1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableAroundCenterLink1", 3333, FOEnableAroundCenterLink1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableContinueDraw1", 3334, FOEnableContinueDraw1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "FOSetUnitOfRuler1", 3335, FOSetUnitOfRuler1, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "FOEnableXPStyle1", 3336, FOEnableXPStyle1, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "IsWin98orLater", 3337, IsWin98orLater, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsWinNT", 3338, IsWinNT, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsWinNT4", 3339, IsWinNT4, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsWin2000", 3340, IsWin2000, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsWinXP", 3341, IsWinXP, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsWinVista", 3342, IsWinVista, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "IsExpandEditBoxCenter", 3343, IsExpandEditBoxCenter, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "EnableExpandEditBoxCenter", 3344, EnableExpandEditBoxCenter, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetRouteLen", 3345, SetRouteLen, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetLinkOutSideSize", 3346, SetLinkOutSideSize, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithContinuePan", 3347, SetWithContinuePan, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithAdvancePanMode", 3348, SetWithAdvancePanMode, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetAllowHitChildren", 3349, SetAllowHitChildren, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithPanningRunTime", 3350, SetWithPanningRunTime, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefToolboxFile", 3351, SetDefToolboxFile, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComWindow, "SetAllowHitBorderOnly", 3352, SetAllowHitBorderOnly, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetOnlyAllowHitTopLabel", 3353, SetOnlyAllowHitTopLabel, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithPinNumberShow", 3354, SetWithPinNumberShow, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithPinNameShow", 3355, SetWithPinNameShow, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithCADDrawing", 3356, SetWithCADDrawing, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithPort", 3357, SetWithPort, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithFixRotateLabel", 3358, SetWithFixRotateLabel, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefCompLabelSpace", 3359, SetDefCompLabelSpace, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetSelectCompColor", 3360, SetSelectCompColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetUnSelectCompColor", 3361, SetUnSelectCompColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultPasteOffset", 3362, SetDefaultPasteOffset, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefPortHeight", 3363, SetDefPortHeight, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefPortWidth", 3364, SetDefPortWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefPortType", 3365, SetDefPortType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefPortConnectType", 3366, SetDefPortConnectType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "DefaultLinkType", 3367, DefaultLinkType, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultLnkArrowNumber", 3368, SetDefaultLnkArrowNumber, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultStartArrow", 3369, SetDefaultStartArrow, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultEndArrow", 3370, SetDefaultEndArrow, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultFillColor", 3371, SetDefaultFillColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultFillPatternColor", 3372, SetDefaultFillPatternColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultBrushType", 3373, SetDefaultBrushType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultLineColor", 3374, SetDefaultLineColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultLineWidth", 3375, SetDefaultLineWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultLineStyle", 3376, SetDefaultLineStyle, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultShadowColor", 3377, SetDefaultShadowColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultShadowOffectX", 3378, SetDefaultShadowOffectX, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultShadowOffectY", 3379, SetDefaultShadowOffectY, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultFontColor", 3380, SetDefaultFontColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefalutFontWeight", 3381, SetDefalutFontWeight, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "GetScreenDimensionsX", 3382, GetScreenDimensionsX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "GetScreenDimensionsY", 3383, GetScreenDimensionsY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "OnSysColorChange", 3384, OnSysColorChange, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "RoundValue", 3385, RoundValue, VT_I4, VTS_R8)
    DISP_FUNCTION_ID(TVxComWindow, "SetDimHeader", 3386, SetDimHeader, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "IsVisioMode", 3387, IsVisioMode, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComWindow, "SetToolBoxPrompt", 3388, SetToolBoxPrompt, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComWindow, "SetShowDimLabelInside", 3389, SetShowDimLabelInside, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithAddiShowing", 3390, SetWithAddiShowing, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetWithToolTip", 3391, SetWithToolTip, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetPrintBorderSpace", 3392, SetPrintBorderSpace, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetRoundCoreSize", 3393, SetRoundCoreSize, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefBridgeStyle", 3394, SetDefBridgeStyle, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComWindow, "SetEnableHelpLine", 3395, SetEnableHelpLine, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultArrowStartLength", 3396, SetDefaultArrowStartLength, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultArrowStartWidth", 3397, SetDefaultArrowStartWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultArrowEndLength", 3398, SetDefaultArrowEndLength, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComWindow, "SetDefaultArrowEndWidth", 3399, SetDefaultArrowEndWidth, VT_EMPTY, VTS_I4)
END_DISPATCH_MAP()

TVxComWindow::TVxComWindow() : m_pWindowCtrl(nullptr), m_hWndView(nullptr) {}

TVxComWindow* TVxComWindow::Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, HWND hWndView)
{
    auto* window = new TVxComWindow;
    window->SetCanvasRef(pRef);
    // The control keeps this object: it holds no reference back, or neither
    // would ever go (DetachWindowControl when the control does).
    window->m_pRootCtrl = pCtrl;
    window->m_pWindowCtrl = pCtrl;
    window->m_hWndView = hWndView;
    return window;
}

void TVxComWindow::DetachWindowControl()
{
    DetachControl();
    m_pWindowCtrl = nullptr;
    m_hWndView = nullptr;
}

HRESULT TVxComWindow::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxWindow;
    return S_OK;
}

BOOL TVxComWindow::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxWindow;
    return TRUE;
}

LPDISPATCH TVxComWindow::GetRoot()
{
    return GetOwnedRoot(m_pWindowCtrl);
}

LPDISPATCH TVxComWindow::GetParent()
{
    return GetOwnedParent(m_pWindowCtrl);
}

LPDISPATCH TVxComWindow::GetPage()
{
    // With both a parent and a control the page answers Nothing for Root
    // and Parent; its members work on the canvas's current model.
    return TVxComModel::Make(m_pWindowCtrl, GetCanvasRef(), this)->GetIDispatch(FALSE);
}

long TVxComWindow::GetHWnd()
{
    // Window handles keep to 32 bits on every platform.
    return m_hWndView && ::IsWindow(m_hWndView) ? HandleToLong(m_hWndView) : 0;
}

void TVxComWindow::FitTo(long) {}

void TVxComWindow::CenterPage() {}

BOOL TVxComWindow::PathAccessAllowed() const
{
    if (!m_pWindowCtrl || m_pWindowCtrl->IsUntrustedCaller()) {
        AfxDispatchFailure(E_ACCESSDENIED);
        return FALSE;
    }
    return TRUE;
}
