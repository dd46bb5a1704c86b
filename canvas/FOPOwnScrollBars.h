#pragma once
// The own scroll bars, size box and ruler layout that the extended view and
// the drawing window share. Each host keeps the bar fields and the virtual
// operations of its interface; their bodies call these steps on the host, so
// that a derived host's override of one step is still taken by the others.
//
// Scroll positions are logical coordinates: a bar's range is the virtual
// area plus the host's constant origin offset, its page the visible logical
// size. A bar is only ever shown here, never hidden again.

#include "framework/CWnd.h"

class CDC;
class CPrintInfo;

template <class Host> struct FOPOwnScrollBars
{
    static BOOL CreateScrollBars(Host& h);
    // Ranges, visibility, pages and layout.
    static void DoUpdateScrollBars(Host& h);
    static void UpdateScrollBarSize(Host& h);
    static void SetScrollBarRanges(Host& h);
    static void SetScrollBarPageSizes(Host& h, CSize szPage);
    static BOOL HideScrollBarsWithFullPageSize(Host& h);
    static BOOL ShowScrollBars(Host& h, BOOL bShowH, BOOL bShowV);
    static BOOL GetSBVisible(Host& h, BOOL bHorz);
    static void HideAllScrollBars(Host& h);
    static void DeleteBars(Host& h);
    static void ReCalcScrollBars(Host& h, CPoint ptOffset);
    // The bars made at the first initial update.
    static void InitialBars(Host& h);

    static BOOL OnScroll(Host& h, BOOL bVert, int nSBCode, HWND hBar);
    static void UpdateScrollBarPos(Host& h);
    static CSize GetFOPScrollPosition(Host& h);
    static void GetScrollRangeExt(Host& h, int nBar, LPINT pMin, LPINT pMax);
    static void DoWhenBeyondBounds(Host& h);
    // bCtrlZoomsAlways: Ctrl+wheel zooms even over a visible horizontal bar.
    static int OnMouseWheel(Host& h, UINT nFlags, short zDelta, short x, short y, BOOL bCtrlZoomsAlways);

    // The steps each logical setter takes after the canvas's own.
    static void AfterLogSize(Host& h);
    static void AfterLogZoom(Host& h, CSize szPage);
    static void AfterLogExtents(Host& h);
    static void AfterViewExtents(Host& h);
    static void AfterContainerSize(Host& h);
    static void AfterVirtualChange(Host& h);
    static CPoint SetLogOrigin(Host& h, int x, int y);

    static CSize GetDevSize(Host& h);
    static void GetTrueClientRectangle(Host& h, CRect& rc);
    static void ShowRulers(Host& h, int bShow);
    static void MoveToCenter(Host& h);
    // The page's origin (less the printer margins) while printing.
    static void PreparePrintDC(Host& h, CDC* pDC, CPrintInfo* pInfo);

    // The window's standard bars (normally none) and OLE drag scrolling.
    static CScrollBar* GetScrollBarCtrl(const Host& h, int nBar);
    static BOOL OnScrollBy(Host& h, CSize sizeScroll, BOOL bDoScroll);

    // Pointer tracking for the leave notice, and shapes dragged out.
    static void OnMouseMove(Host& h, UINT nFlags, CPoint point);
    static void OnMouseLeave(Host& h);

    // The port and the link under the pointer go, with their references.
    static void ClearHover(Host& h);
    // The hook in front of the message map: bars, size and wheel. TRUE when
    // the message is handled (the map is skipped).
    static BOOL HookMessage(Host& h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
