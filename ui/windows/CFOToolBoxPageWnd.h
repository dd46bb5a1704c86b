#pragma once
// The window of one toolbox page. Least form: only what dragged toolbox
// items need of it, the registered format and reading an item from a data
// object; the toolbox builds the window.

#include "framework/AfxOle.h"

class COleDataObject;
class CFOToolBoxItem;

class MVX_API CFOToolBoxPageWnd
{
public:
    // "Ornivo ToolBox Item", registered on first use.
    static CLIPFORMAT GetDragClipFormat();
    // Fills the item from the dragged toolbox data; 0 when it cannot be
    // read (in the least form always: the item record is the toolbox's).
    static int CreateFromOleData(CFOToolBoxItem* pItem, COleDataObject* pData);
};
