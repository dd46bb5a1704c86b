// The least form of the paste placement until paste is built: the next
// paste lands one step right of and below the last one.
#include "canvas/CFOPCanvasCore.h"

CSize CFOPCanvasCore::GenPasteOffsetPoint()
{
    return CSize(20, 20);
}
