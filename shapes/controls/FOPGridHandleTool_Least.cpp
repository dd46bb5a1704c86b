// Least body of the grid element drag plug-in, until the grid control
// builds it.
#include "shapes/controls/FOPGridHandleTool.h"

IMPLEMENT_DYNAMIC(FOPGridHandleTool, FOPMsgHandleTool)

FOPGridHandleTool::FOPGridHandleTool(CFOPCanvasCore* pCanvas, CFOPNewGridShape* pGrid, int nSubElement,
                                     const CPoint& ptLog, int nRow, int nId)
    : FOPMsgHandleTool(pCanvas, nId), m_pGrid(pGrid), m_nSubElement(nSubElement), m_ptPress(ptLog), m_nRow(nRow)
{
}
