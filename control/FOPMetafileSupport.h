#pragma once
// Enhanced metafiles of a canvas's drawing, and picture shapes made from them.

#include <windows.h>

class CFOPCanvasCore;
class CFODataModel;
class CFOEMFShape;

// The shapes of the canvas, without ports, grid, page border or margin lines, in a new
// metafile framed by the virtual area (in a file when lpszFileName is given); nullptr on
// failure. hWnd gives the reference device.
HENHMETAFILE FOPDrawShapesToMetafile(CFOPCanvasCore* pCanvas, CFODataModel* pModel, HWND hWnd,
                                     const char* lpszFileName, const char* lpszDescription);

// A 100 x 100 picture shape at (x, y) that takes over hMeta, inserted into the model with
// undo (after DoInitCreateShape when bInitCreate is set); nullptr when hMeta is no picture or
// the model did not keep the shape.
CFOEMFShape* FOPInsertMetafileShape(CFODataModel* pModel, HENHMETAFILE hMeta, long x, long y,
                                    BOOL bInitCreate);
