#pragma once
// The message plug-in that drags an element of a grid control shape (its
// header borders, scroll parts and buttons) after a press picked it. Least
// form: it keeps what the press gave it and takes no message; the grid
// control completes it.

#include "canvas/FOPMsgHandleTool.h"

class CFOPNewGridShape;

class MVX_API FOPGridHandleTool : public FOPMsgHandleTool
{
    DECLARE_DYNAMIC(FOPGridHandleTool)
public:
    FOPGridHandleTool(CFOPCanvasCore* pCanvas, CFOPNewGridShape* pGrid, int nSubElement, const CPoint& ptLog,
                      int nRow, int nId);

    CFOPNewGridShape* GetGrid() const { return m_pGrid; }
    int GetSubElement() const { return m_nSubElement; }
    CPoint GetPressPoint() const { return m_ptPress; }
    int GetRow() const { return m_nRow; }

protected:
    CFOPNewGridShape* m_pGrid;
    int m_nSubElement;
    CPoint m_ptPress;
    int m_nRow;
};
