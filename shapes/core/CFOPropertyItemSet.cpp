#include "shapes/core/CFOPropertyItemSet.h"

long CFOPropertyItemSet::AddTail(CFOBaseProperties* pProp)
{
    Insert(pProp, FOP_CONTAINER_APPEND);
    return Count() - 1;
}

void CFOPropertyItemSet::AddTail(const CFOPropertyItemSet& other)
{
    // Counted first: the other set may be this one.
    const long n = other.Count();
    for (long i = 0; i < n; ++i)
        Insert(other.FOPContainer::GetAt(i), FOP_CONTAINER_APPEND);
}

void CFOPropertyItemSet::AddHead(CFOBaseProperties* pProp)
{
    Insert(pProp, 0L);
}

CFOBaseProperties* CFOPropertyItemSet::RemoveHead()
{
    return Count() ? static_cast<CFOBaseProperties*>(Remove(0L)) : nullptr;
}

CFOBaseProperties* CFOPropertyItemSet::RemoveTail()
{
    return Count() ? static_cast<CFOBaseProperties*>(Remove(Count() - 1)) : nullptr;
}

CFOBaseProperties* CFOPropertyItemSet::RemoveAt(long nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return nullptr;
    return static_cast<CFOBaseProperties*>(Remove(nIndex));
}

CFOBaseProperties* CFOPropertyItemSet::GetHead() const
{
    return GetAt(0);
}

CFOBaseProperties* CFOPropertyItemSet::GetTail() const
{
    return GetAt(Count() - 1);
}

CFOBaseProperties* CFOPropertyItemSet::GetAt(long nIndex) const
{
    if (nIndex < 0 || nIndex >= Count())
        return nullptr;
    return static_cast<CFOBaseProperties*>(FOPContainer::GetAt(nIndex));
}
