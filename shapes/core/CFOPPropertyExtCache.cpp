#include "shapes/core/CFOPPropertyExtCache.h"

#include "framework/CArchive.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/CFOUserProperties.h"
#include "shapes/core/FOArchiveCount.h"

CFOPPropertyExtCache* CFOPPropertyExtCache::m_psPropertyCache = nullptr;

CFOPPropertyExtCache gfxExtCache;

namespace {

// Deletes every object of the set that no shape uses (count below 2: only
// the set's own reference). The object that moves into a removed one's
// place is examined next.
void DropUnused(CFOPropertyItemSet& set)
{
    long i = 0;
    while (i < set.GetCount()) {
        CFOBaseProperties* pProp = set.GetAt(i);
        if (!pProp || pProp->GetRefCount() < 2) {
            set.RemoveAt(i);
            delete pProp;
        } else {
            ++i;
        }
    }
}

void DeleteAll(CFOPropertyItemSet& set)
{
    const long n = set.GetCount();
    for (long i = 0; i < n; ++i)
        delete set.GetAt(i);
    set.RemoveAll();
}

// Lets go of the set's reference on each object: those still used by a
// shape die with their last user instead of never.
void ReleaseAll(CFOPropertyItemSet& set)
{
    CFOPropertyItemSet held;
    held.AddTail(set);
    set.RemoveAll();
    const long n = held.GetCount();
    for (long i = 0; i < n; ++i)
        if (CFOBaseProperties* pProp = held.GetAt(i))
            pProp->Release();
}

} // namespace

CFOPPropertyExtCache::CFOPPropertyExtCache() : m_bChanged(FALSE), m_bEnabled(TRUE), m_setProps(1024, 64, 64)
{
    m_psPropertyCache = this;
}

CFOPPropertyExtCache::~CFOPPropertyExtCache()
{
    DeleteAll(m_setProps);
    DeleteAll(m_setLoad);
    if (m_psPropertyCache == this)
        m_psPropertyCache = nullptr;
}

CFOBaseProperties* CFOPPropertyExtCache::FindPropertyNew(const long& nIndex)
{
    return m_setProps.GetAt(nIndex);
}

CFOBaseProperties* CFOPPropertyExtCache::FindOrAdd(CFOBaseProperties* pProp)
{
    long nIndex = -1;
    return FindOrAddNew(pProp, nIndex);
}

CFOBaseProperties* CFOPPropertyExtCache::FindOrAddNew(CFOBaseProperties* pProp, long& nIndex)
{
    nIndex = -1;
    if (!pProp)
        return nullptr;
    m_bChanged = TRUE;
    if (m_bEnabled) {
        const long n = m_setProps.GetCount();
        for (long i = 0; i < n; ++i) {
            CFOBaseProperties* pPooled = m_setProps.GetAt(i);
            if (pPooled && pPooled->IsEqual(pProp)) {
                nIndex = i;
                return pPooled;
            }
        }
    }
    // The copy comes with the one reference the pool keeps.
    CFOBaseProperties* pCopy = pProp->Copy();
    nIndex = m_setProps.AddTail(pCopy);
    return pCopy;
}

BOOL CFOPPropertyExtCache::FindExist(const int& nId, const int& nType)
{
    const long n = m_setProps.GetCount();
    for (long i = 0; i < n; ++i) {
        CFOUserProperties* pUser = dynamic_cast<CFOUserProperties*>(m_setProps.GetAt(i));
        if (pUser && pUser->GetPropId() == nId && pUser->GetVarValue().m_nValueType != nType)
            return TRUE;
    }
    return FALSE;
}

void CFOPPropertyExtCache::ClearAll()
{
    if (!m_bChanged)
        return;
    DropUnused(m_setProps);
    m_bChanged = FALSE;
}

void CFOPPropertyExtCache::ClearLoad()
{
    DropUnused(m_setLoad);
}

void CFOPPropertyExtCache::DestroyInstance()
{
    ClearAll();
    ReleaseAll(m_setProps);
}

void CFOPPropertyExtCache::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const long n = m_setProps.GetCount();
        ar << DWORD(n);
        for (long i = 0; i < n; ++i)
            ar << static_cast<const CObject*>(m_setProps.GetAt(i));
        return;
    }
    ClearAll();
    ReleaseAll(m_setProps);
    // Every object record takes at least its 2-byte tag.
    const DWORD n = FOReadRecordCount(ar, 2);
    for (DWORD i = 0; i < n; ++i) {
        CFOBaseProperties* pProp =
            static_cast<CFOBaseProperties*>(ar.ReadObject(RUNTIME_CLASS(CFOBaseProperties)));
        // The pool deletes its objects one by one: one object twice, or an
        // empty entry, would break that.
        if (!pProp || m_setProps.Find(pProp))
            FOThrowRepeatedObject(ar);
        m_setProps.AddTail(pProp);
    }
}
