// Least bodies of the toolbox page window (ui/windows/CFOToolBoxPageWnd.h).
#include "ui/windows/CFOToolBoxPageWnd.h"

CFOToolBoxPageWnd::CFOToolBoxPageWnd() = default;

CFOToolBoxPageWnd::~CFOToolBoxPageWnd() = default;

CLIPFORMAT CFOToolBoxPageWnd::GetDragClipFormat()
{
    static const CLIPFORMAT cf = static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("Ornivo ToolBox Item"));
    return cf;
}

int CFOToolBoxPageWnd::CreateFromOleData(CFOToolBoxItem*, COleDataObject*)
{
    return 0;
}

DROPEFFECT CFOToolBoxPageWnd::OnDragEnter(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CFOToolBoxPageWnd::OnDragOver(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CFOToolBoxPageWnd::OnDragLeave() {}

BOOL CFOToolBoxPageWnd::OnDrop(COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}
