#pragma once
// The tool-mode entries of the two automation surfaces: each arms a tool of
// the canvas (its draw type and state); the canvas makes the shape when
// the user drags or clicks.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class FOPAutoTools
{
public:
    // Runs a tool command of the canvas, then the control's echo event
    // (none when null).
    static void Command(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent);
    static void DrawCustomRect(const FOPAutoTarget& t, long nType);
    static long GetDrawType(const FOPAutoTarget& t);
    static void DoDrawCustomShapeID(const FOPAutoTarget& t, long nResId);
    static void DoDrawCustomShapeFile(const FOPAutoTarget& t, LPCTSTR pszFile);
    static BOOL IsMultiSelectMode(const FOPAutoTarget& t);
    static BOOL IsEllipseSelectMode(const FOPAutoTarget& t);
    static void DoDrawImageNode(const FOPAutoTarget& t, LPDISPATCH pPicture);
    static void EnableContinueDraw(const FOPAutoTarget& t, BOOL bEnable);
    static void DoDrawEllipse2(const FOPAutoTarget& t);
    static void EnableFreeFormDrawing(const FOPAutoTarget& t, BOOL bEnable);
    static BOOL IsFreeFormDrawing(const FOPAutoTarget& t);
};
