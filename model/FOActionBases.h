#pragma once
// Small pieces every family of undo actions shares: the counted shape an
// action keeps, and the area its shapes cover (bound rectangles widened by
// each shape's extra border, optionally with the links attached to them).

#include "framework/CRect.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODataModel;
class CFODrawShape;

// Swaps the counted shape an action keeps: the old one is released, the new
// one (when not null) referenced; the same shape again changes nothing.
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

// Releases the counted shape and forgets it.
template <class T> void FOActionDropShape(T*& pHeld)
{
    if (pHeld)
        pHeld->Release();
    pHeld = nullptr;
}

// The union of the listed shapes' bound rectangles, each widened on all
// sides by its extra border; with bLinks the model's links attached to them
// count too; with bUpdate each shape is brought up to date first. Empty for
// an empty list.
MVX_API CRect FOActionShapesArea(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list, BOOL bLinks,
                                 BOOL bUpdate = FALSE);
// The same for one shape; empty for null.
MVX_API CRect FOActionShapeArea(CFODataModel* pModel, CFODrawShape* pShape, BOOL bLinks, BOOL bUpdate = FALSE);
