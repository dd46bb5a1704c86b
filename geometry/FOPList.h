#pragma once
// Typed lists: the block container with typed signatures and nothing else.
// The numbered names (Insert2, Remove3 ...) pick the container operation
// that the plain name would make ambiguous.

#include "geometry/FOPContainer.h"

template <class T>
class FOPTypedContainer : public FOPContainer
{
public:
    FOPTypedContainer(int nBlockSize, int nInitSize, int nReSize) : FOPContainer(nBlockSize, nInitSize, nReSize) {}
    FOPTypedContainer(int nInitSize = 16, int nReSize = 16) : FOPContainer(1024, nInitSize, nReSize) {}

    void Insert(T* p, long nPos) { FOPContainer::Insert((void*)p, nPos); }
    void Insert2(T* p) { FOPContainer::Insert((void*)p); }
    void Insert3(T* p, T* pRef) { FOPContainer::Insert((void*)p, (void*)pRef); }

    T* Remove() { return static_cast<T*>(FOPContainer::Remove()); }
    T* Remove2(long nPos) { return static_cast<T*>(FOPContainer::Remove(nPos)); }
    T* Remove3(T* p) { return static_cast<T*>(FOPContainer::Remove((void*)p)); }

    T* Replace(T* p) { return static_cast<T*>(FOPContainer::Replace((void*)p)); }
    T* Replace2(T* p, long nPos) { return static_cast<T*>(FOPContainer::Replace((void*)p, nPos)); }
    T* Replace3(T* pNew, T* pOld) { return static_cast<T*>(FOPContainer::Replace((void*)pNew, (void*)pOld)); }

    T* GetCurObject() const { return static_cast<T*>(FOPContainer::GetCurObject()); }
    T* GetObjectA(long nPos) const { return static_cast<T*>(FOPContainer::GetAt(nPos)); }
    long GetPos(const T* p) const { return FOPContainer::GetPos((const void*)p); }
    long GetPos(const T* p, long nStart, int bForward) const
    {
        return FOPContainer::GetPos((const void*)p, nStart, bForward);
    }

    T* Seek(long nPos) { return static_cast<T*>(FOPContainer::Seek(nPos)); }
    T* Seek(T* p) { return static_cast<T*>(FOPContainer::Seek((void*)p)); }
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    T* Seek(I nPos) { return Seek(long(nPos)); }
    T* First() { return static_cast<T*>(FOPContainer::First()); }
    T* Last() { return static_cast<T*>(FOPContainer::Last()); }
    T* Next() { return static_cast<T*>(FOPContainer::Next()); }
    T* Prev() { return static_cast<T*>(FOPContainer::Prev()); }

    bool operator==(const FOPTypedContainer& o) const { return FOPContainer::operator==(o); }
    bool operator!=(const FOPTypedContainer& o) const { return FOPContainer::operator!=(o); }
};

class FOPSmallWatcher;
class FOPSmallDataNode;
class FOPSmallDataCalc;
class FOPSimplePolygon;
struct FOPDistributeEntry;

class FOPList : public FOPTypedContainer<void>
{
public:
    using FOPTypedContainer<void>::FOPTypedContainer;
};

class FOPSmallWatcherList : public FOPTypedContainer<FOPSmallWatcher>
{
public:
    using FOPTypedContainer<FOPSmallWatcher>::FOPTypedContainer;
};

class FOPSmallDataNodeList : public FOPTypedContainer<FOPSmallDataNode>
{
public:
    using FOPTypedContainer<FOPSmallDataNode>::FOPTypedContainer;
};

class FOPSmallDataCalcList : public FOPTypedContainer<FOPSmallDataCalc>
{
public:
    using FOPTypedContainer<FOPSmallDataCalc>::FOPTypedContainer;
};

class FOPSimplePolygonList : public FOPTypedContainer<FOPSimplePolygon>
{
public:
    using FOPTypedContainer<FOPSimplePolygon>::FOPTypedContainer;
};

class FOPDistributeEntryList : public FOPTypedContainer<FOPDistributeEntry>
{
public:
    using FOPTypedContainer<FOPDistributeEntry>::FOPTypedContainer;
};
