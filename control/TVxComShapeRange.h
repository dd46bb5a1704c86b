#pragma once
// The ShapeRange collection (IVxShapeRange): its own copy of a list of
// shapes, taken when it is made. Count and Item read that copy; a shape of
// the copy that is gone since answers Nothing.

#include "control/TVxComCollection.h"

class MVX_API TVxComShapeRange : public TVxComCollection
{
    DECLARE_DYNCREATE(TVxComShapeRange)
public:
    TVxComShapeRange();

    // A new range over the shapes (as handles), readied by pCreator with
    // pParent as parent; one reference for the caller.
    static TVxComShapeRange* Make(const TVxComObject* pCreator, TVxComObject* pParent,
                                  const CArray<long, long>& arHandles);

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    long GetCount();
    LPDISPATCH Item(long nIndex);

    DECLARE_DISPATCH_MAP()
};
