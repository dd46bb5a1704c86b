// Least body of the canvas's handling of keys that in-shape controls hand
// over, until the canvas commands build it: Escape ends in-place editing,
// keeping the text; every other key is left alone.
#include "canvas/CFOPCanvasCore.h"

BOOL CFOPCanvasCore::DoProcessCtrlKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT)
{
    if (nMessage == WM_KEYDOWN && nChar == VK_ESCAPE) {
        FinishAllBox(0, CPoint(0, 0));
        return TRUE;
    }
    return FALSE;
}
