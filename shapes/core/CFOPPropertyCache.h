#pragma once
// The table of property objects that a document writes once, before its
// shapes, so that older shape records can name them by index. It lives
// across one document write or read.
//
// Block: a 32-bit count n, then n property objects in the archive's object
// form.

#include "framework/CArray.h"
#include "shapes/core/CFOPropertyItemSet.h"

class CArchive;

class MVX_API CFOPPropertyCache
{
public:
    CFOPPropertyCache();
    virtual ~CFOPPropertyCache();

    // Null for an index out of range.
    CFOBaseProperties* FindProperty(const long& nIndex);
    // The index of this very object, appending it (no copy, no reference)
    // when it is not cached yet.
    int FindAndAdd(CFOBaseProperties* pProp);

    // The index value (the shared copy's index in the extended cache),
    // -1 out of range or while there is none.
    int GetIndexValue(int nIndex) const;
    // nIndex must lie within the array.
    void SetIndexValue(int nIndex, int nValue);

    // Releases every cached object (or keeps it on the removed list) and
    // empties the table; an object no shape holds goes with it.
    void ClearAndClean();
    // Empties the table without deleting.
    void ClearAll();
    void DestroyInstance() { ClearAll(); }

    // Reading empties the table first; each object read gets index -1.
    // A count larger than the rest of the archive could hold is refused
    // before anything is read.
    virtual void Serialize(CArchive& ar);

    CFOPropertyItemSet* GetPropSet() { return &m_setProps; }
    static CFOPPropertyCache* GetInstance() { return m_psPropertyCache; }
    static void SetInstance(CFOPPropertyCache* pCache) { m_psPropertyCache = pCache; }

    BOOL m_bKeepRemoved;

protected:
    CFOPropertyItemSet m_setProps;
    CArray<int, int> m_arIndex;
    CFOPropertyItemSet m_setRemoved;

    static CFOPPropertyCache* m_psPropertyCache;

private:
    CFOPPropertyCache(const CFOPPropertyCache&) = delete;
    CFOPPropertyCache& operator=(const CFOPPropertyCache&) = delete;
};

extern MVX_API CFOPPropertyCache gfxCache;
