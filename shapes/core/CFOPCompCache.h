#pragma once
// A table with one shape per shape type, by index. The cache holds one
// reference on each shape it keeps and lets it go when it is emptied.
//
// Block: a 32-bit count n, then n shapes in the archive's object form.

#include "framework/CArray.h"
#include "shapes/core/CFODrawShapeSet.h"

class CArchive;
class CFODrawShape;

class MVX_API CFOPCompCache
{
public:
    CFOPCompCache();
    virtual ~CFOPCompCache();

    // Null for an index out of range.
    CFODrawShape* GetCompAt(const long& nIndex);
    // The index of the first cached shape of the same type id, else the
    // shape is appended (with a reference) and its new index returned.
    int FindAndAdd(CFODrawShape* pShape);
    // The type id at the index; the index must lie within the array.
    int GetIndexValue(int nIndex) const;
    void SetIndexValue(int nIndex, int nValue);

    // Lets the cached shapes go (those only the cache held are deleted) and
    // empties the table.
    void ClearAndClean();
    void ClearAll();
    void DestroyInstance() { ClearAll(); }

    // Reading empties the cache first. A count larger than the rest of the
    // archive could hold is refused before anything is read.
    virtual void Serialize(CArchive& ar);

    CFODrawShapeSet* GetPropSet() { return &m_setShapes; }
    static CFOPCompCache* GetInstance() { return m_psCompCache; }
    static void SetInstance(CFOPCompCache* pCache) { m_psCompCache = pCache; }

protected:
    CFODrawShapeSet m_setShapes;
    CArray<int, int> m_arKeys;

    static CFOPCompCache* m_psCompCache;

private:
    CFOPCompCache(const CFOPCompCache&) = delete;
    CFOPCompCache& operator=(const CFOPCompCache&) = delete;
};

extern MVX_API CFOPCompCache gfxCompCache;

// Empties the shape cache, then gives each shape of the set its index in
// the cache (FindAndAdd) as its link index.
MVX_API void FOGenCacheShapes(CFODrawShapeSet* pSet);
