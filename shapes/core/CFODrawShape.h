#pragma once
// The drawing-shape base class. Least form for the drawing layer: the item
// data a shape owns and its hand-over to the renderer; the shape base
// completes the class.

#include "framework/CObject.h"
#include "framework/CRect.h"

class CDC;

class MVX_API CFODrawShape : public CObject
{
public:
    CFODrawShape();
    // Hands the shape to the renderer's DoDisconnectData, then forgets the
    // item data.
    virtual ~CFODrawShape();
    // The renderer releases this shape's item data first; the source's
    // item data stays with the source.
    CFODrawShape& operator=(const CFODrawShape& other);
    CFODrawShape(const CFODrawShape&) = delete;

    // The shape owns the object; a different one given later replaces and
    // deletes it.
    void SetItemData(CObject* pData);
    CObject* GetItemData() const { return m_pItemData; }

    // The renderer's gradient of the type, over no region.
    void FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType);

    // Public for the renderer's DoDisconnectData.
    CObject* m_pItemData;
};
