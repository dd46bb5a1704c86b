#pragma once
// A list of property-object pointers on the block container. No operation
// deletes or releases an object; RemoveAll and the destructor only empty it.

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"

class CFOBaseProperties;

class MVX_API CFOPropertyItemSet : public FOPContainer
{
public:
    CFOPropertyItemSet(int nBlockSize = 1024, int nInitSize = 64, int nReSize = 64)
        : FOPContainer(nBlockSize, nInitSize, nReSize) {}

    // The new index (count - 1).
    long AddTail(CFOBaseProperties* pProp);
    void AddTail(const CFOPropertyItemSet& other);
    void AddHead(CFOBaseProperties* pProp);
    // Each answers the removed object, null for an empty set.
    CFOBaseProperties* RemoveHead();
    CFOBaseProperties* RemoveTail();
    CFOBaseProperties* RemoveAt(long nIndex);
    void RemoveAll() { Clear(); }

    CFOBaseProperties* GetHead() const;
    CFOBaseProperties* GetTail() const;
    // Null for an index out of range.
    CFOBaseProperties* GetAt(long nIndex) const;
    BOOL IsEmpty() const { return Count() == 0; }
    long GetCount() const { return Count(); }
};
