// The print preview the canvas views share: the framework's preview
// sequence with the canvas's own preview bar.
#pragma once

#include "framework/CView.h"

class CFOPCanvasCore;
struct CPrintPreviewState;

// Runs the preview of pPrintView for pOrigView, the view of canvas pCanvas,
// in the main frame. bLayoutFirst lays the frame out once more before the
// active view is told it loses its activation.
BOOL FOPDoPrintPreview(CView* pOrigView, CFOPCanvasCore* pCanvas, UINT nIDResource, CView* pPrintView,
                       CRuntimeClass* pPreviewViewClass, CPrintPreviewState* pState, BOOL bLayoutFirst);
