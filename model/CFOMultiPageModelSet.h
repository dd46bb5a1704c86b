#pragma once
// The pages of a multi-page document in order. The set owns none of them:
// RemoveAll and the destructor drop the pointers only.

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"

class MVX_API CFOMultiPageModelSet : public FOPContainer
{
public:
    CFOMultiPageModelSet(int nInitSize = 32, int nReSize = 32) : FOPContainer(1024, nInitSize, nReSize) {}

    long GetCount() const { return Count(); }
    BOOL IsEmpty() const { return Count() == 0; }
    // Null outside 0 to count - 1.
    CObject* GetAt(long nIndex) const { return static_cast<CObject*>(FOPContainer::GetAt(nIndex)); }
    CObject* GetHead() const { return IsEmpty() ? nullptr : GetAt(0); }
    CObject* GetTail() const { return IsEmpty() ? nullptr : GetAt(Count() - 1); }
    void AddHead(CObject* pObj) { Insert(pObj, 0L); }
    void AddTail(CObject* pObj) { Insert(pObj, Count()); }
    // Each element of the other set in turn at the front, so they end up
    // reversed before the existing ones.
    void AddHead(const CFOMultiPageModelSet* pOther);
    void AddTail(const CFOMultiPageModelSet* pOther);
    CObject* RemoveHead() { return IsEmpty() ? nullptr : static_cast<CObject*>(Remove(0L)); }
    CObject* RemoveTail() { return IsEmpty() ? nullptr : static_cast<CObject*>(Remove(Count() - 1)); }
    CObject* RemoveAt(long nIndex) { return static_cast<CObject*>(Remove(nIndex)); }
    void RemoveAll() { Clear(); }
};
