// What the scrolling hosts ask of the canvas.
#include "canvas/CFOPCanvasCore.h"

COleDropTarget* CFOPCanvasCore::GetDropTargetPointer()
{
    return &m_DropTarget;
}
