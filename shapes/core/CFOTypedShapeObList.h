#pragma once
// The shape list seen through its element type: the list of drawing shapes
// that models, selections, queries and composites pass around, and the port
// list of a shape with ports. It holds one reference on each element
// (CFOCompList) and stores and loads exactly as that list.

#include "shapes/core/CFOCompList.h"
#include "shapes/core/FOIUnknown.h"

template <class TYPE> class CFOTypedShapeObList : public CFOCompList
{
public:
    explicit CFOTypedShapeObList(int nBlockSize = 10) : CFOCompList(nBlockSize) {}
    virtual ~CFOTypedShapeObList() {}

    TYPE GetHead() const { return static_cast<TYPE>(CFOCompList::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(CFOCompList::GetTail()); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(CFOCompList::GetNext(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(CFOCompList::GetPrev(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(CFOCompList::GetAt(pos)); }
    TYPE RemoveHead() { return static_cast<TYPE>(CFOCompList::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(CFOCompList::RemoveTail()); }
    POSITION AddHead(TYPE p) { return CFOCompList::AddHead(Base(p)); }
    POSITION AddTail(TYPE p) { return CFOCompList::AddTail(Base(p)); }
    POSITION AddTailNoBackup(TYPE p) { return CFOCompList::AddTailNoBackup(Base(p)); }
    void AddHead(CFOCompList* pList) { CFOCompList::AddHead(pList); }
    void AddTail(CFOCompList* pList) { CFOCompList::AddTail(pList); }
    void AddTailNoBackup(CFOCompList* pList) { CFOCompList::AddTailNoBackup(pList); }
    POSITION InsertBefore(POSITION pos, TYPE p) { return CFOCompList::InsertBefore(pos, Base(p)); }
    POSITION InsertAfter(POSITION pos, TYPE p) { return CFOCompList::InsertAfter(pos, Base(p)); }
    POSITION Find(TYPE p, POSITION pStart = nullptr) const { return CFOCompList::Find(Base(p), pStart); }
    void SetAt(POSITION pos, TYPE p) { CFOCompList::SetAt(pos, Base(p)); }

private:
    // Element classes derive from FOIUnknown; the members are used where the
    // element type is complete.
    static FOIUnknown* Base(TYPE p) { return static_cast<FOIUnknown*>(p); }
};
