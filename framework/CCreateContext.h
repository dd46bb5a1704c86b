#pragma once
// What a frame needs to make its view: handed through window creation as
// the creation parameter of the frame (for an MDI child, inside its
// MDICREATESTRUCT) and of each view.

#include "framework/Framework.h"

struct CRuntimeClass;
class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;  // the view to make, or null
    CDocument* m_pCurrentDoc = nullptr;        // the document the view shows
    CDocTemplate* m_pNewDocTemplate = nullptr; // the template of a new frame
    CView* m_pLastView = nullptr;              // the view of a frame being copied
    CFrameWnd* m_pCurrentFrame = nullptr;      // the frame being copied
};
