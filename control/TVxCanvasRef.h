#pragma once
// The canvas of a control's active view, held once for every automation
// object that the control makes; the control owns it.

#include "framework/Framework.h"

class CFOPCanvasCore;
class CFODataModel;
class CMapvexCtrl;

class MVX_API TVxCanvasRef
{
public:
    // With a control, the canvas is answered only while it is still that
    // control's active canvas: a view destroyed since is never reached.
    explicit TVxCanvasRef(CFOPCanvasCore* pCanvas = nullptr, CMapvexCtrl* pCtrl = nullptr)
        : m_pCanvas(pCanvas), m_pCtrl(pCtrl)
    {
    }
    virtual ~TVxCanvasRef() = default;
    TVxCanvasRef(const TVxCanvasRef&) = delete;
    TVxCanvasRef& operator=(const TVxCanvasRef&) = delete;

    CFOPCanvasCore* GetCanvas() const;
    void SetCanvas(CFOPCanvasCore* pCanvas) { m_pCanvas = pCanvas; }
    // The canvas's current model, read at each call; null without a canvas.
    CFODataModel* GetModel() const;

private:
    CFOPCanvasCore* m_pCanvas;
    CMapvexCtrl* m_pCtrl;
};
