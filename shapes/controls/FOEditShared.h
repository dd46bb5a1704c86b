#pragma once
// What the windowed text controls (the edit control and its variants, the
// mask edit) do alike: handing keys to the canvas, the single-line test of
// the owner shape, the Enter notification, hiding, and the place of the
// small drop button at the right end of a control.

#include "framework/CWnd.h"
#include "geometry/FOPRect.h"

class CFODrawShape;

BOOL FOIsKeyDown(int nVirtKey);
// Offers a key to the owner shape's canvas; true when the canvas consumed it.
BOOL FOOfferKeyToCanvas(CFODrawShape* pShape, CWnd* pCtrl, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
// Whether the shape's multi-line property is present and false.
BOOL FOIsSingleLineShape(const CFODrawShape* pShape);
// The window's owner, or its parent without one.
HWND FOGetNotifyTarget(HWND hWnd);
// WM_NOTIFY with code 200 (Enter in single-line text) to the notify target.
void FONotifyEnter(HWND hWnd);
// Hides a visible window: no caret, an empty rectangle at (0, 0), not shown.
void FOHideControlWnd(CWnd* pWnd);
// The drop button of an edit: the right 21 units of the control rectangle
// below its top line, one lower when it came out shorter than the inside.
FOPRect FOGetDropButtonRect(const FOPRect& rcControl);
