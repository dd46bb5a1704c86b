#pragma once
// An indexed set of shared objects (shapes) on the block container. The
// set holds one reference on an element for each time it was added and
// releases them when it is emptied or destroyed.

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

    // Each adds a reference; null is not added.
    void AddHead(FOIUnknown* pObj);
    void AddTail(FOIUnknown* pObj);
    // Only when the element is not in the set yet.
    void AddTailNoBackup(FOIUnknown* pObj);
    // The other set's elements from index 0 on, each put at the head (so
    // they end up in reverse order) or at the tail; the set itself is not
    // added to itself.
    void AddHead(CFODrawShapeSet* pSet);
    void AddTail(CFODrawShapeSet* pSet);
    // Each releases the element before it returns it; null when empty.
    FOIUnknown* RemoveHead();
    FOIUnknown* RemoveTail();
    // Nothing for an index out of range.
    void RemoveAt(long nIndex);
    // Adds a reference and puts the element at nIndex (appends at or beyond
    // the count); null is not added.
    void InsertAt(long nIndex, FOIUnknown* pObj);
    // Exchanges two elements; nothing for an index out of range.
    void Swap(long nFirst, long nSecond);
    // Releases every element, then empties the set.
    void RemoveAll();

    long GetCount() const { return m_container.Count(); }
    BOOL IsEmpty() const { return m_container.Count() == 0; }
    // Null when empty.
    FOIUnknown* GetHead() const { return GetAt(0); }
    FOIUnknown* GetTail() const { return IsEmpty() ? nullptr : GetAt(m_container.Count() - 1); }
    // Null for an index out of range.
    FOIUnknown* GetAt(long nIndex) const { return static_cast<FOIUnknown*>(m_container.GetAt(nIndex)); }
    // The first index of the pointer, or -1.
    virtual long FindIndex(FOIUnknown* pObj) const;

protected:
    FOPContainer m_container;
};
