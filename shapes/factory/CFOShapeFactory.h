#pragma once
// Makes a new shape of the library from its type id.
//
// The factory knows every type id it serves (1 to 370) and the first
// set-up of each; the classes come from the shape packages, each of which
// registers a maker for the ids it serves (FORegisterShapeMaker). An id
// whose package is not registered makes nothing, like an id the factory
// does not serve.
//
// The makers are process-wide state: packages register them while the
// library starts (static registrars) and everything else reads them on the
// user-interface thread. Nothing here is locked.

#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPRect.h"

class CFODrawShape;
class CFOToolBoxItem;

class MVX_API CFOShapeFactory
{
public:
    // A new shape of the type, placed over rcPos, named and captioned as its
    // type asks, holding one reference for the caller; NULL when the type is
    // not served or its picture file (strFile, ids 22, 33 and 35) is empty
    // or does not load. rcCreate and pItem do not change the result.
    static CFODrawShape* MakeNewShape(FOPRect rcPos, UINT nType, CRect& rcCreate, const CString& strName,
                                      const CString& strCaption, CString strFile, CFOToolBoxItem* pItem);
};

// What a shape package gives the factory for one type id. Only pfnNew is
// needed for most ids; the ids whose set-up calls members of the class
// itself need the matching step as well (see FORegisterShapeMaker).
struct FOShapeMaker
{
    // Constructs the class, count 0, its type id set by the constructor.
    // The classes made with a control id take the value 1 here.
    CFODrawShape* (*pfnNew)() = nullptr;
    // In place of Create for ids 360 (a closed path through the four
    // corners, then Create) and 363 (a spiral over the rectangle).
    void (*pfnCreate)(CFODrawShape* pShape, const FOPRect& rcPos) = nullptr;
    // Loads the picture of ids 22 (nImageType from the file's extension,
    // crBack 0xFFFFFF), 33 and 35 (both unused); 0 when it does not load.
    int (*pfnLoadFile)(CFODrawShape* pShape, const CString& strFile, int nImageType, COLORREF crBack) = nullptr;
    // After the name, for id 16: the two tab items.
    void (*pfnAfterName)(CFODrawShape* pShape) = nullptr;
};

// Registers (or replaces) the maker of a type id. FALSE, and nothing
// registered, for an id the factory does not serve, for 274 (it shares the
// maker of 23), and for a maker that lacks pfnNew or the step its id needs.
MVX_API BOOL FORegisterShapeMaker(UINT nType, const FOShapeMaker& maker);
// Forgets the maker of a type id; its id then makes nothing.
MVX_API void FOUnregisterShapeMaker(UINT nType);
// The registered maker of a type id, or null.
MVX_API const FOShapeMaker* FOGetShapeMaker(UINT nType);

template <class T> CFODrawShape* FONewShapeOf()
{
    return new T;
}

// Registers a maker while the library starts: a package places one static
// object per type id it serves in its own source.
struct FOShapeMakerRegistrar
{
    FOShapeMakerRegistrar(UINT nType, const FOShapeMaker& maker) { FORegisterShapeMaker(nType, maker); }
};
