#include "shapes/core/CFODrawShapeSet.h"

#include "shapes/core/FOIUnknown.h"

CFODrawShapeSet::CFODrawShapeSet(int nInitSize, int nReSize) : m_container(1024, nInitSize, nReSize) {}

CFODrawShapeSet::CFODrawShapeSet(const CFODrawShapeSet& other) : m_container(1024, 16, 16)
{
    *this = other;
}

CFODrawShapeSet& CFODrawShapeSet::operator=(const CFODrawShapeSet& other)
{
    if (this == &other)
        return *this;
    // References to the new elements first: they may be the old ones.
    const long n = other.GetCount();
    for (long i = 0; i < n; ++i)
        if (FOIUnknown* p = other.GetAt(i))
            p->AddRef();
    RemoveAll();
    for (long i = 0; i < n; ++i)
        m_container.Insert(other.GetAt(i), FOP_CONTAINER_APPEND);
    return *this;
}

CFODrawShapeSet::~CFODrawShapeSet()
{
    RemoveAll();
}

void CFODrawShapeSet::AddTail(FOIUnknown* pObj)
{
    if (!pObj)
        return;
    pObj->AddRef();
    m_container.Insert(pObj, FOP_CONTAINER_APPEND);
}

void CFODrawShapeSet::AddHead(FOIUnknown* pObj)
{
    if (!pObj)
        return;
    pObj->AddRef();
    m_container.Insert(pObj, 0L);
}

void CFODrawShapeSet::AddTailNoBackup(FOIUnknown* pObj)
{
    if (FindIndex(pObj) < 0)
        AddTail(pObj);
}

void CFODrawShapeSet::AddHead(CFODrawShapeSet* pSet)
{
    if (!pSet || pSet == this)
        return;
    const long n = pSet->GetCount();
    for (long i = 0; i < n; ++i)
        AddHead(pSet->GetAt(i));
}

void CFODrawShapeSet::AddTail(CFODrawShapeSet* pSet)
{
    if (!pSet || pSet == this)
        return;
    const long n = pSet->GetCount();
    for (long i = 0; i < n; ++i)
        AddTail(pSet->GetAt(i));
}

FOIUnknown* CFODrawShapeSet::RemoveHead()
{
    if (IsEmpty())
        return nullptr;
    FOIUnknown* p = static_cast<FOIUnknown*>(m_container.Remove(0L));
    if (p)
        p->Release();
    return p;
}

FOIUnknown* CFODrawShapeSet::RemoveTail()
{
    if (IsEmpty())
        return nullptr;
    FOIUnknown* p = static_cast<FOIUnknown*>(m_container.Remove(m_container.Count() - 1));
    if (p)
        p->Release();
    return p;
}

void CFODrawShapeSet::RemoveAt(long nIndex)
{
    if (nIndex < 0 || nIndex >= m_container.Count())
        return;
    if (FOIUnknown* p = static_cast<FOIUnknown*>(m_container.Remove(nIndex)))
        p->Release();
}

void CFODrawShapeSet::InsertAt(long nIndex, FOIUnknown* pObj)
{
    if (!pObj)
        return;
    pObj->AddRef();
    m_container.Insert(pObj, nIndex < 0 ? 0 : nIndex);
}

void CFODrawShapeSet::Swap(long nFirst, long nSecond)
{
    const long n = m_container.Count();
    if (nFirst < 0 || nSecond < 0 || nFirst >= n || nSecond >= n || nFirst == nSecond)
        return;
    void* p = m_container.GetAt(nFirst);
    m_container.Replace(m_container.GetAt(nSecond), nFirst);
    m_container.Replace(p, nSecond);
}

void CFODrawShapeSet::RemoveAll()
{
    // Emptied before the releases: a released element may reach the set.
    FOPContainer held(m_container);
    m_container.Clear();
    const long n = held.Count();
    for (long i = 0; i < n; ++i)
        if (FOIUnknown* p = static_cast<FOIUnknown*>(held.GetAt(i)))
            p->Release();
}

long CFODrawShapeSet::FindIndex(FOIUnknown* pObj) const
{
    const long n = m_container.Count();
    for (long i = 0; i < n; ++i)
        if (m_container.GetAt(i) == pObj)
            return i;
    return -1;
}
