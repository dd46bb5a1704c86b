#pragma once
// The process-wide pool of shared property objects. A shape's property bag
// asks it for an object equal to the one it receives; the pool answers the
// pooled one or pools a copy, never the caller's object.
//
// The pool holds the creation reference of each pooled object; every shape
// that uses one adds its own. An object counting below 2 is used by no
// shape. The load list holds user properties just read from shape records.
//
// Block: a 32-bit count n, then n property objects in the archive's object
// form.

#include "shapes/core/CFOPropertyItemSet.h"

class CArchive;

class MVX_API CFOPPropertyExtCache
{
public:
    CFOPPropertyExtCache();
    // Deletes every object of the pool and of the load list.
    virtual ~CFOPPropertyExtCache();

    // Null for an index out of range.
    CFOBaseProperties* FindPropertyNew(const long& nIndex);
    // The first pooled object equal to pProp (while enabled), else a pooled
    // copy of it. Null for a null object.
    CFOBaseProperties* FindOrAdd(CFOBaseProperties* pProp);
    // The same, with the pooled object's index.
    CFOBaseProperties* FindOrAddNew(CFOBaseProperties* pProp, long& nIndex);
    // A pooled user property of kind id nId whose value has another tag.
    BOOL FindExist(const int& nId, const int& nType);

    // When marked changed: deletes every pooled object that no shape uses.
    void ClearAll();
    // Deletes every object of the load list that no shape uses.
    void ClearLoad();
    // ClearAll, then empties the pool; objects still used by shapes die
    // with their last user.
    void DestroyInstance();
    void EnableCache(BOOL bEnable) { m_bEnabled = bEnable; }

    // Reading runs ClearAll, empties the pool as DestroyInstance does, then
    // pools
    // the objects read. A count larger than the rest of the archive could
    // hold is refused before anything is read.
    virtual void Serialize(CArchive& ar);

    CFOPropertyItemSet* GetPropSet() { return &m_setProps; }
    CFOPropertyItemSet* GetLoadSet() { return &m_setLoad; }
    static CFOPPropertyExtCache* GetInstance() { return m_psPropertyCache; }
    static void SetInstance(CFOPPropertyExtCache* pCache) { m_psPropertyCache = pCache; }

    BOOL m_bChanged;
    BOOL m_bEnabled;

protected:
    CFOPropertyItemSet m_setProps;
    CFOPropertyItemSet m_setLoad;

    static CFOPPropertyExtCache* m_psPropertyCache;

private:
    CFOPPropertyExtCache(const CFOPPropertyExtCache&) = delete;
    CFOPPropertyExtCache& operator=(const CFOPPropertyExtCache&) = delete;
};

extern MVX_API CFOPPropertyExtCache gfxExtCache;
