#pragma once
// The canvas of a control's active view, held once for every automation
// object that the control makes; the control owns it.

#include "framework/Framework.h"

class CFOPCanvasCore;

class MVX_API TVxCanvasRef
{
public:
    explicit TVxCanvasRef(CFOPCanvasCore* pCanvas = nullptr) : m_pCanvas(pCanvas) {}
    TVxCanvasRef(const TVxCanvasRef&) = delete;
    TVxCanvasRef& operator=(const TVxCanvasRef&) = delete;

    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }
    void SetCanvas(CFOPCanvasCore* pCanvas) { m_pCanvas = pCanvas; }

private:
    CFOPCanvasCore* m_pCanvas;
};
