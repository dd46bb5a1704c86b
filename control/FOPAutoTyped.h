#pragma once
// Creation by shape type id, composites from files and resources, copies,
// insertion and removal, list fields, relative port positions, sub-graphs
// and the script host's shape cache, shared by the control and the script
// method host. Only the control (pCtrl set) fires events.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "control/FOPAutoTarget.h"

#include <oaidl.h>

class CFOCompositeShape;

class FOPAutoTyped
{
public:
    // ---- By shape type id: undoable, or appended without undo. 0 for an
    // id the factory does not know.
    static long AddShapeByType(const FOPAutoTarget& t, short nType, short xLeft, short yTop, short xRight,
                               short yBottom, LPCTSTR lpszFileName);
    static long CreateShape(const FOPAutoTarget& t, short nType, short xLeft, short yTop, short xRight,
                            short yBottom, LPCTSTR lpszFileName);

    // ---- Composites (the control makes a plain composite, the host a
    // group), inserted as one undo step. A source that cannot be read
    // leaves an empty composite, placed all the same.
    static long AddCompositeShapeByFile(const FOPAutoTarget& t, short xLeft, short xTop, short xRight,
                                        short xBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption);
    static long AddCompositeShapeByID(const FOPAutoTarget& t, short xLeft, short yTop, short xRight,
                                      short yBottom, short nResId, LPCTSTR lpszCaption);
    // Where a composite whose loaded bounds are rcLoaded goes for the
    // rectangle given: the rectangle itself, or, when it is small, the
    // loaded size centred on its first corner.
    static CRect CompositePlace(const CRect& rcGiven, const CRect& rcLoaded);

    // ---- Copies, insertion and removal
    static long CloneShape(const FOPAutoTarget& t, long shape);
    static long AddShapeWithoutUndo(const FOPAutoTarget& t, long shape);
    static void RemoveShape(const FOPAutoTarget& t, long shape);
    static void RemoveShapeFromBack(const FOPAutoTarget& t, long shape);
    static void RemoveShapeWithoutUndo(const FOPAutoTarget& t, long shape);

    // ---- Canvas and list shapes
    static void AddShapePort(const FOPAutoTarget& t, double dScaleX, double dScaleY);
    static void AddListField(const FOPAutoTarget& t, long listshape, short index, BOOL bshowleftport,
                             BOOL bshowrightport, LPCTSTR strfield);
    static long AddImageNode(const FOPAutoTarget& t, short x, short y, LPDISPATCH iPictureDisp);
    static void DoMakeSubgraph(const FOPAutoTarget& t);
    static void UnGroupSubgraph(const FOPAutoTarget& t);

    // ---- The script view's shape cache (method host only)
    static BOOL AddToCache(const FOPAutoTarget& t, LPCTSTR key);
    static long GetCacheShapeCount(const FOPAutoTarget& t);
    static long GetCacheShapeAt2(const FOPAutoTarget& t, LPCTSTR key);
    static long GetCacheShapeAt(const FOPAutoTarget& t, short index);
    static void ClearCacheShapes(const FOPAutoTarget& t);
};
