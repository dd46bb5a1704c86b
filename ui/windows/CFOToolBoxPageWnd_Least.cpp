// Least bodies of the toolbox page window until the toolbox builds it.
#include "ui/windows/CFOToolBoxPageWnd.h"

#include <windows.h>

CLIPFORMAT CFOToolBoxPageWnd::GetDragClipFormat()
{
    static const CLIPFORMAT cf = CLIPFORMAT(::RegisterClipboardFormatA("Ornivo ToolBox Item"));
    return cf;
}

int CFOToolBoxPageWnd::CreateFromOleData(CFOToolBoxItem*, COleDataObject*)
{
    return 0;
}
