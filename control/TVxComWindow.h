#pragma once
// The window object (IVxWindow): the control's drawing view. The control
// keeps one and hands out references to it.
//
// Beside the view's handle and page it sets the library-wide drawing
// options: the exported option functions and the values of gfxData. Those
// are process-wide, so a change is seen by every control of the process;
// the setters store the value and redraw nothing.

#include "control/TVxComObject.h"

class MVX_API TVxComWindow : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComWindow)
public:
    TVxComWindow();

    // A new window object for pCtrl over the holder and the view's window;
    // one reference for the caller.
    static TVxComWindow* Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, HWND hWndView);

    CMapvexCtrl* GetWindowControl() const { return m_pWindowCtrl; }
    HWND GetViewWindow() const { return m_hWndView; }
    // The control is going away: the window object forgets it.
    void DetachWindowControl();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    LPDISPATCH GetRoot() override;
    LPDISPATCH GetParent() override;

    // ---- The view
    // A new page over this window's canvas, this window its parent.
    LPDISPATCH GetPage();
    // The view's window given at creation while it is still a window, else 0.
    long GetHWnd();
    void FitTo(long lType);
    void CenterPage();

    // ---- The library's option functions
    void FOSetDefaultFontFaceName1(LPCTSTR strFontName);
    void FOSetMediaPath1(LPCTSTR strPath);
    void FOSetDefaultArrowType1(short nArrow);
    void FOSetDefaultShapeSize1(long nSize);
    void FOSetDefaultFontSize1(long nFont);
    void FOSetCanvasExpand1(long nSpace);
    void FOSetPortNearDist1(long nDist);
    void FOEnableSingleLink1(BOOL bEnable);
    void FOEnableLinkOnLink1(BOOL bEnable);
    void FOEnablePortShow1(BOOL bEnable);
    void FOEnableSimpleTrackLine1(BOOL bEnable);
    void FOEnableSimpleVisioDraw1(BOOL bEnable);
    void FOEnableSnap1(BOOL bEnable);
    void FOEnableDefStyle1(BOOL bEnable);
    void FOEnablePortFullProp1(BOOL bEnable);
    void FOPEnableToolTip1(BOOL bEnable);
    void FOPEnableAutoScrolling1(BOOL bEnable);
    void FOPEnableRouteTop1(BOOL bFromTop);
    void FOPEnableLinkRoute1(BOOL bEnable);
    void FOEnableGifAnimate1(BOOL bEnable);
    void FOEnableInchBased1(BOOL bEnable);
    void FOEnableAroundCenterLink1(BOOL bEnable);
    void FOEnableContinueDraw1(BOOL bEnable);
    void FOSetUnitOfRuler1(short nType);
    void FOEnableXPStyle1(BOOL bEnable);

    // ---- Values of gfxData
    BOOL IsWin98orLater();
    BOOL IsWinNT();
    BOOL IsWinNT4();
    BOOL IsWin2000();
    BOOL IsWinXP();
    BOOL IsWinVista();
    BOOL IsExpandEditBoxCenter();
    void EnableExpandEditBoxCenter(BOOL bEnable);
    void SetRouteLen(long nLen);
    void SetLinkOutSideSize(long nSize);
    void SetWithContinuePan(BOOL bEnable);
    void SetWithAdvancePanMode(BOOL bEnable);
    void SetAllowHitChildren(BOOL bAllow);
    void SetWithPanningRunTime(BOOL bEnable);
    void SetDefToolboxFile(LPCTSTR strFile);
    void SetAllowHitBorderOnly(BOOL bAllow);
    void SetOnlyAllowHitTopLabel(BOOL bAllow);
    void SetWithPinNumberShow(BOOL bShow);
    void SetWithPinNameShow(BOOL bShow);
    void SetWithCADDrawing(BOOL bWith);
    void SetWithPort(BOOL bWith);
    void SetWithFixRotateLabel(BOOL bWith);
    void SetDefCompLabelSpace(long nSpace);
    void SetSelectCompColor(long crColor);
    void SetUnSelectCompColor(long crColor);
    void SetDefaultPasteOffset(long x, long y);
    void SetDefPortHeight(long Height);
    void SetDefPortWidth(long Width);
    void SetDefPortType(long nType);
    void SetDefPortConnectType(long nType);
    void DefaultLinkType(short Type);
    void SetDefaultLnkArrowNumber(short number);
    void SetDefaultStartArrow(short nArrow);
    void SetDefaultEndArrow(short nArrow);
    void SetDefaultFillColor(long color);
    void SetDefaultFillPatternColor(long color);
    void SetDefaultBrushType(long Type);
    void SetDefaultLineColor(long color);
    void SetDefaultLineWidth(long Width);
    void SetDefaultLineStyle(short style);
    void SetDefaultShadowColor(long color);
    void SetDefaultShadowOffectX(long x);
    void SetDefaultShadowOffectY(long y);
    void SetDefaultFontColor(long color);
    void SetDefalutFontWeight(long weight);
    long GetScreenDimensionsX();
    long GetScreenDimensionsY();
    void OnSysColorChange();
    // Half away from zero; values beyond the range of a long give its ends,
    // a NaN gives 0.
    long RoundValue(double dValue);
    void SetDimHeader(long nValue);
    BOOL IsVisioMode();
    void SetToolBoxPrompt(LPCTSTR str);
    void SetShowDimLabelInside(BOOL bEnable);
    void SetWithAddiShowing(BOOL bShow);
    void SetWithToolTip(BOOL bWith);
    void SetPrintBorderSpace(long nSpace);
    void SetRoundCoreSize(long nSize);
    void SetDefBridgeStyle(short nType);
    void SetEnableHelpLine(BOOL bEnable);
    void SetDefaultArrowStartLength(long nLen);
    void SetDefaultArrowStartWidth(long Width);
    void SetDefaultArrowEndLength(long nLen);
    void SetDefaultArrowEndWidth(long Width);

protected:
    // Members that name a file or folder: refused (E_ACCESSDENIED) while the
    // control's container has made it safe for untrusted callers, and once
    // the control is gone.
    BOOL PathAccessAllowed() const;

    CMapvexCtrl* m_pWindowCtrl;
    HWND m_hWndView;

    DECLARE_DISPATCH_MAP()
};
