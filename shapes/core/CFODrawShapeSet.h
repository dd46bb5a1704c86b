#pragma once
// An indexed set of shared objects (shapes) on the block container. The
// set holds one reference on an element for each time it was added and
// releases them when it is emptied or destroyed.
//
// Least form for the shape base: what the shape cache needs; the composite
// layer completes it.

#include "geometry/FOPContainer.h"

class FOIUnknown;

class MVX_API CFODrawShapeSet
{
public:
    CFODrawShapeSet(int nInitSize = 16, int nReSize = 16);
    // Copies the element pointers in order and adds a reference to each.
    CFODrawShapeSet(const CFODrawShapeSet& other);
    CFODrawShapeSet& operator=(const CFODrawShapeSet& other);
    virtual ~CFODrawShapeSet();

    // Adds a reference and appends; the set itself or null is not added.
    void AddTail(FOIUnknown* pObj);
    // Releases every element, then empties the set.
    void RemoveAll();

    long GetCount() const { return m_container.Count(); }
    BOOL IsEmpty() const { return m_container.Count() == 0; }
    // Null for an index out of range.
    FOIUnknown* GetAt(long nIndex) const { return static_cast<FOIUnknown*>(m_container.GetAt(nIndex)); }
    // The first index of the pointer, or -1.
    virtual long FindIndex(FOIUnknown* pObj) const;

protected:
    FOPContainer m_container;
};
