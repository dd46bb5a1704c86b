// The method host's typed, composite, cloned and cached creation and removal
// entries; the work is shared (FOPAutoTyped).
#include "control/CFOMethodHost.h"

#include "control/FOPAutoTyped.h"

long CFOMethodHost::AddShapeByType(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName)
{
    return FOPAutoTyped::AddShapeByType(GetAutoTarget(), nType, xLeft, yTop, xRight, yBottom, lpszFileName);
}

long CFOMethodHost::CreateShape(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName)
{
    return FOPAutoTyped::CreateShape(GetAutoTarget(), nType, xLeft, yTop, xRight, yBottom, lpszFileName);
}

long CFOMethodHost::AddCompositeShapeByFile(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    return FOPAutoTyped::AddCompositeShapeByFile(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszFileName, lpszCaption);
}

long CFOMethodHost::AddCompositeShapeByID(short xLeft, short yTop, short xRight, short yBottom, short nResId, LPCTSTR lpszCaption)
{
    return FOPAutoTyped::AddCompositeShapeByID(GetAutoTarget(), xLeft, yTop, xRight, yBottom, nResId, lpszCaption);
}

long CFOMethodHost::CloneShape(long shape)
{
    return FOPAutoTyped::CloneShape(GetAutoTarget(), shape);
}

long CFOMethodHost::AddShapeWithoutUndo(long shape)
{
    return FOPAutoTyped::AddShapeWithoutUndo(GetAutoTarget(), shape);
}

void CFOMethodHost::RemoveShape(long shape)
{
    FOPAutoTyped::RemoveShape(GetAutoTarget(), shape);
}

void CFOMethodHost::RemoveShapeFromBack(long shape)
{
    FOPAutoTyped::RemoveShapeFromBack(GetAutoTarget(), shape);
}

void CFOMethodHost::RemoveShapeWithoutUndo(long shape)
{
    FOPAutoTyped::RemoveShapeWithoutUndo(GetAutoTarget(), shape);
}

void CFOMethodHost::AddShapePort(double dScaleX, double dScaleY)
{
    FOPAutoTyped::AddShapePort(GetAutoTarget(), dScaleX, dScaleY);
}

void CFOMethodHost::AddListField(long listshape, short index, BOOL bshowleftport, BOOL bshowrightport, LPCTSTR strfield)
{
    FOPAutoTyped::AddListField(GetAutoTarget(), listshape, index, bshowleftport, bshowrightport, strfield);
}

void CFOMethodHost::DoMakeSubgraph()
{
    FOPAutoTyped::DoMakeSubgraph(GetAutoTarget());
}

void CFOMethodHost::UnGroupSubgraph()
{
    FOPAutoTyped::UnGroupSubgraph(GetAutoTarget());
}

BOOL CFOMethodHost::AddToCache(LPCTSTR key)
{
    return FOPAutoTyped::AddToCache(GetAutoTarget(), key);
}

long CFOMethodHost::GetCacheShapeCount()
{
    return FOPAutoTyped::GetCacheShapeCount(GetAutoTarget());
}

long CFOMethodHost::GetCacheShapeAt2(LPCTSTR key)
{
    return FOPAutoTyped::GetCacheShapeAt2(GetAutoTarget(), key);
}

long CFOMethodHost::GetCacheShapeAt(short index)
{
    return FOPAutoTyped::GetCacheShapeAt(GetAutoTarget(), index);
}

void CFOMethodHost::ClearCacheShapes()
{
    FOPAutoTyped::ClearCacheShapes(GetAutoTarget());
}
