#include "shapes/core/CFOPCompCache.h"

#include "framework/CArchive.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOArchiveCount.h"

CFOPCompCache* CFOPCompCache::m_psCompCache = nullptr;

CFOPCompCache gfxCompCache;

CFOPCompCache::CFOPCompCache() : m_setShapes(16, 16)
{
    m_psCompCache = this;
}

CFOPCompCache::~CFOPCompCache()
{
    ClearAll();
    if (m_psCompCache == this)
        m_psCompCache = nullptr;
}

CFODrawShape* CFOPCompCache::GetCompAt(const long& nIndex)
{
    if (nIndex < 0 || nIndex >= m_setShapes.GetCount())
        return nullptr;
    return static_cast<CFODrawShape*>(m_setShapes.GetAt(nIndex));
}

int CFOPCompCache::FindAndAdd(CFODrawShape* pShape)
{
    if (!pShape)
        return -1;
    const int nType = int(pShape->GetType());
    for (int i = 0; i < m_arKeys.GetSize(); ++i)
        if (m_arKeys[i] == nType)
            return i;
    m_setShapes.AddTail(pShape);
    return m_arKeys.Add(nType);
}

int CFOPCompCache::GetIndexValue(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_arKeys.GetSize())
        return -1;
    return m_arKeys[nIndex];
}

void CFOPCompCache::SetIndexValue(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < m_arKeys.GetSize())
        m_arKeys[nIndex] = nValue;
}

void CFOPCompCache::ClearAndClean()
{
    // The cache's references go; a shape only the cache held dies with it,
    // one that a model still holds lives on.
    m_setShapes.RemoveAll();
    m_arKeys.RemoveAll();
}

void CFOPCompCache::ClearAll()
{
    m_setShapes.RemoveAll();
    m_arKeys.RemoveAll();
}

void CFOPCompCache::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const long n = m_setShapes.GetCount();
        ar << DWORD(n);
        for (long i = 0; i < n; ++i)
            ar << static_cast<const CObject*>(GetCompAt(i));
        return;
    }
    ClearAll();
    // Every object record takes at least its 2-byte tag.
    const DWORD n = FOReadRecordCount(ar, 2);
    for (DWORD i = 0; i < n; ++i) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape)));
        if (!pShape)
            FOThrowRepeatedObject(ar);
        // A shape read here is new: the cache's reference is its only one.
        // One named again by the record is refused.
        if (m_setShapes.FindIndex(pShape) >= 0)
            FOThrowRepeatedObject(ar);
        m_setShapes.AddTail(pShape);
        m_arKeys.Add(int(pShape->GetType()));
    }
}

void FOGenCacheShapes(CFODrawShapeSet* pSet)
{
    CFOPCompCache* pCache = CFOPCompCache::GetInstance();
    if (!pCache || !pSet)
        return;
    pCache->ClearAll();
    const long n = pSet->GetCount();
    for (long i = 0; i < n; ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pSet->GetAt(i));
        if (!pShape)
            continue;
        const int nIndex = pCache->FindAndAdd(pShape);
        pShape->SetIndexForLink(nIndex);
    }
}
