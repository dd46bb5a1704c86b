#pragma once
// One page of the toolbox: a window of items that can be dragged onto a
// canvas. Least form for the drag and drop of the canvas: the registered
// item format, reading an item from a data object, and the page's own drag
// handlers, which refuse everything (CFOToolBoxPageWnd_Least.cpp); the
// toolbox windows complete it.

#include "framework/AfxOle.h"
#include "framework/CRect.h"
#include "framework/CWnd.h"

class COleDataObject;
class CFOToolBoxItem;

class MVX_API CFOToolBoxPageWnd : public CWnd
{
public:
    CFOToolBoxPageWnd();
    ~CFOToolBoxPageWnd() override;

    // "Ornivo ToolBox Item", registered on first use.
    static CLIPFORMAT GetDragClipFormat();
    // Fills the item from the dragged toolbox data; 0 when it cannot be
    // read (in the least form always: the item record is the toolbox's).
    static int CreateFromOleData(CFOToolBoxItem* pItem, COleDataObject* pData);

    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
};
