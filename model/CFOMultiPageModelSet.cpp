#include "model/CFOMultiPageModelSet.h"

void CFOMultiPageModelSet::AddHead(const CFOMultiPageModelSet* pOther)
{
    if (!pOther)
        return;
    // A set added to itself adds what it held before.
    const CFOMultiPageModelSet src(*pOther);
    for (long i = 0; i < src.GetCount(); i++)
        AddHead(src.GetAt(i));
}

void CFOMultiPageModelSet::AddTail(const CFOMultiPageModelSet* pOther)
{
    if (!pOther)
        return;
    const CFOMultiPageModelSet src(*pOther);
    for (long i = 0; i < src.GetCount(); i++)
        AddTail(src.GetAt(i));
}
