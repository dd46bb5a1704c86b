#pragma once
// The zoom, ruler, bar, toolbox and scroll-bar entries of the two
// automation surfaces. The toolbox and single-bar entries answer without
// effect: the control hosts neither.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class FOPAutoZoom
{
public:
    // Runs a zoom operation of the canvas, then the control's echo event.
    static void Command(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent);
    static long GetZoomPercent(const FOPAutoTarget& t);
    static void SetZoomPercent(const FOPAutoTarget& t, long nZoom);
    static void ZoomToRect(const FOPAutoTarget& t, long xLeft, long yTop, long xRight, long yBottom);
    static void UpdateScrollSize(const FOPAutoTarget& t);
    static BOOL IsRulerVisible(const FOPAutoTarget& t);
    static void ShowRulers(const FOPAutoTarget& t, BOOL bVisible);
    static void SetRulerUnit(const FOPAutoTarget& t, short nUnit);
    static void HideAllToolBars(const FOPAutoTarget& t);
    static void HideCanvasBorder(const FOPAutoTarget& t);
    static void HideAllScrollBars(const FOPAutoTarget& t);
    static void ShowScrollBar(const FOPAutoTarget& t, BOOL bHorz, BOOL bVert);
    // The entries of what the control does not host.
    static void Nothing(const FOPAutoTarget&) {}
    static long None(const FOPAutoTarget&) { return 0; }
};
