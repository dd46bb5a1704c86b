#pragma once
// Small mechanics that the action families share: the counted shape an
// action keeps, and the area a list of shapes covers.

#include "framework/CRect.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODataModel;
class CFODrawShape;

typedef CFOTypedShapeObList<CFODrawShape*> CFOActionShapeList;

// Swaps the counted shape an action keeps; a null shape is kept uncounted.
template <class T> void FOActionHoldShape(T*& pHeld, T* pShape)
{
    if (pHeld == pShape)
        return;
    if (pHeld)
        pHeld->Release();
    pHeld = pShape;
    if (pHeld)
        pHeld->AddRef();
}

template <class T> void FOActionDropShape(T*& pHeld)
{
    if (pHeld)
        pHeld->Release();
    pHeld = nullptr;
}

// The union of the listed shapes' bounds, each widened by its extra border,
// optionally with the links attached to them and optionally each brought up
// to date first. Empty for an empty list.
CRect FOActionShapesArea(CFODataModel* pModel, const CFOActionShapeList& listIn, BOOL bLinks, BOOL bUpdate);
// The same over one shape and its links.
CRect FOActionShapeArea(CFODataModel* pModel, CFODrawShape* pShape, BOOL bUpdate);
