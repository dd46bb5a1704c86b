#include "canvas/FOPMsgHandleTool.h"

#include "canvas/CFOPCanvasCore.h"

CWnd* FOPMsgHandleTool::GetWnd() const
{
    return m_pCanvas ? m_pCanvas->CanvasWnd() : nullptr;
}
