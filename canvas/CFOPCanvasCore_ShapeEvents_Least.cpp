// Least body of the screen-file load the event action calls, until the
// shape-file functions of the canvas complete it in place: nothing is
// loaded.
#include "canvas/CFOPCanvasCore.h"

int CFOPCanvasCore::LoadVxgFromFile(const char* lpszFile, int bFlag)
{
    return 0;
}
