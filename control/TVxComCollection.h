#pragma once
// Base of the Shapes and ShapeRange collections. A collection answers one
// shape object per shape it was made over (its snapshot): Item hands out the
// same object for such a shape while a client holds it, and a new object for
// any other shape each time.
//
// The objects of the list hold a reference on the collection (their parent);
// the collection keeps them without one, and each leaves the list when it
// is released, so a collection and its objects free each other.

#include "control/TVxComObject.h"

class CFODrawShape;
class TVxComShape;

class MVX_API TVxComCollection : public TVxComObject
{
    DECLARE_DYNAMIC(TVxComCollection)
public:
    TVxComCollection();
    ~TVxComCollection() override;

    // The shapes the collection is made over, as handles, in order.
    void SetSnapshot(const CArray<long, long>& arHandles);
    // The shape object for pShape with a reference for the caller, or null
    // for no shape.
    LPDISPATCH ItemFor(CFODrawShape* pShape);
    // Shape objects alive in the list now.
    int GetListedCount() const { return m_arListed.GetSize(); }

    void OnChildReleased(TVxComObject* pChild) override;

protected:
    CArray<long, long> m_arSnapshot;
    CArray<TVxComShape*, TVxComShape*> m_arListed;
};
