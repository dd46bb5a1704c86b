// Presses on a grid control shape: the grid names the element under the
// point, the canvas decides which element drag starts as a plug-in, which
// button a double click toggles and which cursor shows.
#include "canvas/CFOPCanvasCore.h"

#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/FOPGridHandleTool.h"

namespace {

constexpr int kGridToolId = 2001;
constexpr UINT kCursorGridButton = 29166;

struct GridHit
{
    FOPGridCell* pCell = nullptr;
    FOPGridViewElements nElement = 0, nSub = 0;
    int nRow = -1, nCol = -1;
};

GridHit HitGrid(CFOPNewGridShape* pGrid, const CPoint& pt, int nFlag)
{
    GridHit h;
    h.pCell = pGrid->HitTestGrid(pt, h.nElement, h.nSub, h.nRow, h.nCol, nFlag);
    return h;
}

} // namespace

int CFOPCanvasCore::PickInNewGrid(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode)
{
    if (!pGrid)
        return 0;
    const GridHit h = HitGrid(pGrid, point, 0);
    int nRow;
    if (h.nSub == 2 || (h.nSub >= 103 && h.nSub <= 113))
        nRow = -1;
    else if (h.nSub == 101 || h.nSub == 102)
        nRow = h.nRow;
    else
        return 0;
    AddPlugin(new FOPGridHandleTool(this, pGrid, h.nSub, point, nRow, kGridToolId));
    return 1;
}

FOPGridCell* CFOPCanvasCore::PickInNewGrid2(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode)
{
    if (!pGrid)
        return nullptr;
    return HitGrid(pGrid, point, 1).pCell;
}

int CFOPCanvasCore::DblckPickInNewGrid(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode)
{
    if (!pGrid)
        return 0;
    const GridHit h = HitGrid(pGrid, point, 1);
    if (h.nSub >= 102 && h.nSub <= 112)
        pGrid->ChangeButtonState(this, h.nSub, h.nRow);
    const int nKey = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if ((::GetAsyncKeyState(nKey) & 0x8000) && h.nSub != 102)
        return PickInNewGrid(pGrid, nFlags, point, nMode);
    return 1;
}

int CFOPCanvasCore::PickInGridShapeCursor(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode)
{
    if (!pGrid)
        return 0;
    const GridHit h = HitGrid(pGrid, point, 0);
    switch (h.nElement) {
    case 1:
        if (h.nSub != 113)
            return 0;
        FOSetSystemCursor(IDC_ARROW);
        return 1;
    case 2:
        if (h.nSub == 102)
            FOSetCursor(kCursorGridButton);
        else
            FOSetSystemCursor(IDC_ARROW);
        return 1;
    case 4:
    case 5:
        FOSetSystemCursor(IDC_ARROW);
        return 1;
    case 7:
        FOSetSystemCursor(IDC_ARROW);
        return 0;
    default:
        return 0;
    }
}
