// The window object's library-wide options: the exported option functions
// and the values of gfxData that have none. Each setter stores its value,
// short values sign-extended; readers pick it up at their next use.
#include "control/TVxComWindow.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"

#include <climits>
#include <cmath>

void TVxComWindow::FOSetDefaultFontFaceName1(LPCTSTR strFontName)
{
    FOSetDefaultFontFaceName(CString(strFontName));
}

void TVxComWindow::FOSetMediaPath1(LPCTSTR strPath)
{
    if (PathAccessAllowed())
        FOSetMediaPath(CString(strPath));
}

void TVxComWindow::FOSetDefaultArrowType1(short nArrow) { FOSetDefaultArrowType(int(nArrow)); }
void TVxComWindow::FOSetDefaultShapeSize1(long nSize) { FOSetDefaultShapeSize(int(nSize)); }
void TVxComWindow::FOSetDefaultFontSize1(long nFont) { FOSetDefaultFontSize(int(nFont)); }
void TVxComWindow::FOSetCanvasExpand1(long nSpace) { FOSetCanvasExpand(int(nSpace)); }
void TVxComWindow::FOSetPortNearDist1(long nDist) { FOSetPortNearDist(int(nDist)); }
void TVxComWindow::FOEnableSingleLink1(BOOL bEnable) { FOEnableSingleLink(bEnable); }
void TVxComWindow::FOEnableLinkOnLink1(BOOL bEnable) { FOEnableLinkOnLink(bEnable); }
void TVxComWindow::FOEnablePortShow1(BOOL bEnable) { FOEnablePortShow(bEnable); }
void TVxComWindow::FOEnableSimpleTrackLine1(BOOL bEnable) { FOEnableSimpleTrackLine(bEnable); }
void TVxComWindow::FOEnableSimpleVisioDraw1(BOOL bEnable) { FOEnableSimpleVisioDraw(bEnable); }
void TVxComWindow::FOEnableSnap1(BOOL bEnable) { FOEnableSnap(bEnable); }
void TVxComWindow::FOEnableDefStyle1(BOOL bEnable) { FOEnableDefStyle(bEnable); }
void TVxComWindow::FOEnablePortFullProp1(BOOL bEnable) { FOEnablePortFullProp(bEnable); }
void TVxComWindow::FOPEnableToolTip1(BOOL bEnable) { FOPEnableToolTip(bEnable); }
void TVxComWindow::FOPEnableAutoScrolling1(BOOL bEnable) { FOPEnableAutoScrolling(bEnable); }
void TVxComWindow::FOPEnableRouteTop1(BOOL bFromTop) { FOPEnableRouteTop(bFromTop); }
void TVxComWindow::FOPEnableLinkRoute1(BOOL bEnable) { FOPEnableLinkRoute(bEnable); }
void TVxComWindow::FOEnableGifAnimate1(BOOL bEnable) { FOEnableGifAnimate(bEnable); }
void TVxComWindow::FOEnableInchBased1(BOOL bEnable) { FOEnableInchBased(bEnable); }
void TVxComWindow::FOEnableAroundCenterLink1(BOOL bEnable) { FOEnableAroundCenterLink(bEnable); }
void TVxComWindow::FOEnableContinueDraw1(BOOL bEnable) { FOEnableContinueDraw(bEnable); }

void TVxComWindow::FOSetUnitOfRuler1(short nType)
{
    // The unit of new rulers.
    FORulerType(static_cast<unsigned int>(int(nType)));
}

void TVxComWindow::FOEnableXPStyle1(BOOL bEnable) { FOEnableXPStyle(bEnable); }

BOOL TVxComWindow::IsWin98orLater() { return gfxData.m_bWin98orLater; }
BOOL TVxComWindow::IsWinNT() { return gfxData.m_bWinNT; }
BOOL TVxComWindow::IsWinNT4() { return gfxData.m_bWinNT4; }
BOOL TVxComWindow::IsWin2000() { return gfxData.m_bWin2000; }
BOOL TVxComWindow::IsWinXP() { return gfxData.m_bWinXP; }
BOOL TVxComWindow::IsWinVista() { return gfxData.m_bWinVista; }
BOOL TVxComWindow::IsExpandEditBoxCenter() { return gfxData.m_bExpandEditBoxCenter; }
void TVxComWindow::EnableExpandEditBoxCenter(BOOL bEnable) { gfxData.m_bExpandEditBoxCenter = bEnable; }
void TVxComWindow::SetRouteLen(long nLen) { gfxData.m_nRouteLen = int(nLen); }
void TVxComWindow::SetLinkOutSideSize(long nSize) { gfxData.m_nLinkOutSideSize = int(nSize); }
void TVxComWindow::SetWithContinuePan(BOOL bEnable) { gfxData.m_bContinuePan = bEnable; }
void TVxComWindow::SetWithAdvancePanMode(BOOL bEnable) { gfxData.m_bAdvancePanMode = bEnable; }
void TVxComWindow::SetAllowHitChildren(BOOL bAllow) { gfxData.m_bAllowHitChildren = bAllow; }
void TVxComWindow::SetWithPanningRunTime(BOOL bEnable) { gfxData.m_bPanningRunTime = bEnable; }

void TVxComWindow::SetDefToolboxFile(LPCTSTR strFile)
{
    if (PathAccessAllowed())
        gfxData.m_strDefToolboxFile = strFile;
}

void TVxComWindow::SetAllowHitBorderOnly(BOOL bAllow) { gfxData.m_bAllowHitBorderOnly = bAllow; }
void TVxComWindow::SetOnlyAllowHitTopLabel(BOOL bAllow) { gfxData.m_bOnlyAllowHitTopLabel = bAllow; }
void TVxComWindow::SetWithPinNumberShow(BOOL bShow) { gfxData.m_bShowPinNumber = bShow; }
void TVxComWindow::SetWithPinNameShow(BOOL bShow) { gfxData.m_bShowPinName = bShow; }
void TVxComWindow::SetWithCADDrawing(BOOL bWith) { gfxData.m_bCADDrawing = bWith; }
void TVxComWindow::SetWithPort(BOOL) {}
void TVxComWindow::SetWithFixRotateLabel(BOOL bWith) { gfxData.m_bFixRotateLabel = bWith; }
void TVxComWindow::SetDefCompLabelSpace(long nSpace) { gfxData.m_nCompLabelSpace = int(nSpace); }
void TVxComWindow::SetSelectCompColor(long crColor) { gfxData.m_crSelectComp = COLORREF(crColor); }
void TVxComWindow::SetUnSelectCompColor(long crColor) { gfxData.m_crUnSelectComp = COLORREF(crColor); }

void TVxComWindow::SetDefaultPasteOffset(long x, long y)
{
    gfxData.m_nPasteOffsetX = int(x);
    gfxData.m_nPasteOffsetY = int(y);
}

void TVxComWindow::SetDefPortHeight(long Height) { gfxData.m_nDefPortHeight = int(Height); }
void TVxComWindow::SetDefPortWidth(long Width) { gfxData.m_nDefPortWidth = int(Width); }
void TVxComWindow::SetDefPortType(long nType) { gfxData.m_nDefPortType = int(nType); }
void TVxComWindow::SetDefPortConnectType(long nType) { gfxData.m_nDefPortConnectType = int(nType); }
void TVxComWindow::DefaultLinkType(short Type) { gfxData.m_nDefLinkType = int(Type); }
void TVxComWindow::SetDefaultLnkArrowNumber(short number) { gfxData.m_nDefLinkArrowNumber = int(number); }
void TVxComWindow::SetDefaultStartArrow(short nArrow) { gfxData.m_nDefStartArrow = int(nArrow); }
void TVxComWindow::SetDefaultEndArrow(short nArrow) { gfxData.m_nDefEndArrow = int(nArrow); }
void TVxComWindow::SetDefaultFillColor(long color) { gfxData.m_crDefShapeFillColor = COLORREF(color); }
void TVxComWindow::SetDefaultFillPatternColor(long color) { gfxData.m_crDefaultPatternColor = COLORREF(color); }
void TVxComWindow::SetDefaultBrushType(long Type) { gfxData.m_nDefBrushType = int(Type); }
void TVxComWindow::SetDefaultLineColor(long color) { gfxData.m_crDefaultLineColor = COLORREF(color); }
void TVxComWindow::SetDefaultLineWidth(long Width) { gfxData.m_nDefaultLineWidth = int(Width); }
void TVxComWindow::SetDefaultLineStyle(short style) { gfxData.m_nDefaultPenStyle = int(style); }
void TVxComWindow::SetDefaultShadowColor(long color) { gfxData.m_crDefaultShadowColor = COLORREF(color); }
void TVxComWindow::SetDefaultShadowOffectX(long x) { gfxData.m_nDefShadowOffsetX = int(x); }
void TVxComWindow::SetDefaultShadowOffectY(long y) { gfxData.m_nDefShadowOffsetY = int(y); }
void TVxComWindow::SetDefaultFontColor(long color) { gfxData.m_crDefaultFontColor = COLORREF(color); }
void TVxComWindow::SetDefalutFontWeight(long weight) { gfxData.m_nDefaultFontWeight = int(weight); }
long TVxComWindow::GetScreenDimensionsX() { return gfxData.m_nScreenWidth; }
long TVxComWindow::GetScreenDimensionsY() { return gfxData.m_nScreenHeight; }
void TVxComWindow::OnSysColorChange() { gfxData.OnSysColorChange(); }

long TVxComWindow::RoundValue(double dValue)
{
    // The library's rounding converts to int: keep out of its undefined range.
    if (std::isnan(dValue))
        return 0;
    if (dValue >= double(INT_MAX) + 0.5)
        return INT_MAX;
    if (dValue <= double(INT_MIN) + 0.5)
        return INT_MIN;
    return CFODrawHelper::RoundValue(dValue);
}

void TVxComWindow::SetDimHeader(long nValue) { gfxData.m_nDimHeader = int(nValue); }
BOOL TVxComWindow::IsVisioMode() { return gfxData.m_bVisioMode; }
void TVxComWindow::SetToolBoxPrompt(LPCTSTR str) { gfxData.m_strToolboxItemPrompt = str; }
void TVxComWindow::SetShowDimLabelInside(BOOL bEnable) { gfxData.m_bShowDimLabelInside = bEnable; }
void TVxComWindow::SetWithAddiShowing(BOOL bShow) { gfxData.m_bWithAddiShowing = bShow; }
void TVxComWindow::SetWithToolTip(BOOL bWith) { gfxData.m_bToolTip = bWith; }
void TVxComWindow::SetPrintBorderSpace(long nSpace) { gfxData.m_nPrintBorderSpace = int(nSpace); }
void TVxComWindow::SetRoundCoreSize(long nSize) { gfxData.m_nRoundCoreSize = int(nSize); }
void TVxComWindow::SetDefBridgeStyle(short nType) { gfxData.m_nDefBridgeStyle = int(nType); }
void TVxComWindow::SetEnableHelpLine(BOOL bEnable) { gfxData.m_bHelpLine = bEnable; }
void TVxComWindow::SetDefaultArrowStartLength(long nLen) { gfxData.m_nDefStartArrowLength = int(nLen); }
void TVxComWindow::SetDefaultArrowStartWidth(long Width) { gfxData.m_nDefStartArrowWidth = int(Width); }
void TVxComWindow::SetDefaultArrowEndLength(long nLen) { gfxData.m_nDefEndArrowLength = int(nLen); }
void TVxComWindow::SetDefaultArrowEndWidth(long Width) { gfxData.m_nDefEndArrowWidth = int(Width); }
