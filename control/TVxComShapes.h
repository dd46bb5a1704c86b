#pragma once
// The Shapes collection (IVxShapes): the shapes of the page's model. Count
// and Item read the model again at every call.

#include "control/TVxComCollection.h"

class MVX_API TVxComShapes : public TVxComCollection
{
    DECLARE_DYNCREATE(TVxComShapes)
public:
    TVxComShapes();

    // A new collection over the model's shapes now, readied by pCreator
    // with pParent as parent; one reference for the caller.
    static TVxComShapes* Make(const TVxComObject* pCreator, TVxComObject* pParent);

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    long GetCount();
    LPDISPATCH Item(long nIndex);
    // A new shape of the type over the rectangle, added to the model
    // without undo; null for an empty rectangle, a negative type or a type
    // that cannot be made.
    LPDISPATCH Add(long ShapeType, long Left, long Top, long Right, long Bottom);
    void Delete();
    void SelectAll();

    DECLARE_DISPATCH_MAP()
};
