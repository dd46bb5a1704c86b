#pragma once
// Work the control view and the script view share.

#include "framework/Framework.h"
#include "framework/CRect.h"

class CWnd;
class CFOPCanvasCore;
class CFOPEFormBaseShape;

// The canvas's context menu for a WM_CONTEXTMENU in design mode. A left
// click that closed the menu is taken off the canvas window's queue, so
// that it does not reach the canvas. TRUE when a menu was shown.
MVX_API BOOL FOPShowViewContextMenu(CFOPCanvasCore* pCanvas, CWnd* pWnd, CPoint ptScreen);

// Starts in-place editing of a form shape: open edit boxes end, the shape
// becomes the focus shape (held), the handles go, the shape's editor opens
// and the shape becomes the selection (always, or only when it is not
// already the one selected shape). Nothing for null or for the shape that
// already is the focus shape.
MVX_API void FOPStartFormShapeEdit(CFOPCanvasCore* pCanvas, CFOPEFormBaseShape* pShape, BOOL bAlwaysReselect);
