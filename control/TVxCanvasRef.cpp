#include "control/TVxCanvasRef.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"

CFOPCanvasCore* TVxCanvasRef::GetCanvas() const
{
    if (m_pCtrl && m_pCanvas && m_pCtrl->GetActiveCanvas() != m_pCanvas)
        return nullptr;
    return m_pCanvas;
}

CFODataModel* TVxCanvasRef::GetModel() const
{
    CFOPCanvasCore* canvas = GetCanvas();
    return canvas ? canvas->GetCurrentModel() : nullptr;
}
