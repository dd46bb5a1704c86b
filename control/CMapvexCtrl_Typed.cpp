// The control's typed, composite, cloned and cached creation and removal
// entries; the work is shared (FOPAutoTyped).
#include "control/CMapvexCtrl.h"

#include "control/FOPAutoTyped.h"

long CMapvexCtrl::AddShapeByType(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName)
{
    return FOPAutoTyped::AddShapeByType(GetAutoTarget(), nType, xLeft, yTop, xRight, yBottom, lpszFileName);
}

long CMapvexCtrl::CreateShape(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName)
{
    return FOPAutoTyped::CreateShape(GetAutoTarget(), nType, xLeft, yTop, xRight, yBottom, lpszFileName);
}

long CMapvexCtrl::AddCompositeShapeByFile(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    return FOPAutoTyped::AddCompositeShapeByFile(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszFileName, lpszCaption);
}

long CMapvexCtrl::AddCompositeShapeByID(short xLeft, short yTop, short xRight, short yBottom, short nResId, LPCTSTR lpszCaption)
{
    return FOPAutoTyped::AddCompositeShapeByID(GetAutoTarget(), xLeft, yTop, xRight, yBottom, nResId, lpszCaption);
}

long CMapvexCtrl::CloneShape(long shape)
{
    return FOPAutoTyped::CloneShape(GetAutoTarget(), shape);
}

long CMapvexCtrl::AddShapeWithoutUndo(long shape)
{
    return FOPAutoTyped::AddShapeWithoutUndo(GetAutoTarget(), shape);
}

void CMapvexCtrl::RemoveShape(long shape)
{
    FOPAutoTyped::RemoveShape(GetAutoTarget(), shape);
}

void CMapvexCtrl::RemoveShapeFromBack(long shape)
{
    FOPAutoTyped::RemoveShapeFromBack(GetAutoTarget(), shape);
}

void CMapvexCtrl::RemoveShapeWithoutUndo(long shape)
{
    FOPAutoTyped::RemoveShapeWithoutUndo(GetAutoTarget(), shape);
}

void CMapvexCtrl::AddShapePort(double dScaleX, double dScaleY)
{
    FOPAutoTyped::AddShapePort(GetAutoTarget(), dScaleX, dScaleY);
}

void CMapvexCtrl::AddListField(long listshape, short index, BOOL bshowleftport, BOOL bshowrightport, LPCTSTR strfield)
{
    FOPAutoTyped::AddListField(GetAutoTarget(), listshape, index, bshowleftport, bshowrightport, strfield);
}

long CMapvexCtrl::AddImageNode(short x, short y, LPDISPATCH iPictureDisp)
{
    return FOPAutoTyped::AddImageNode(GetAutoTarget(), x, y, iPictureDisp);
}

void CMapvexCtrl::DoMakeSubgraph()
{
    FOPAutoTyped::DoMakeSubgraph(GetAutoTarget());
}

void CMapvexCtrl::UnGroupSubgraph()
{
    FOPAutoTyped::UnGroupSubgraph(GetAutoTarget());
}
