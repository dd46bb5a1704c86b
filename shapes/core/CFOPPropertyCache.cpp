#include "shapes/core/CFOPPropertyCache.h"

#include "framework/CArchive.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/FOArchiveCount.h"

CFOPPropertyCache* CFOPPropertyCache::m_psPropertyCache = nullptr;

CFOPPropertyCache gfxCache;

CFOPPropertyCache::CFOPPropertyCache() : m_bKeepRemoved(FALSE), m_setProps(1024, 64, 64)
{
    m_psPropertyCache = this;
}

CFOPPropertyCache::~CFOPPropertyCache()
{
    if (m_psPropertyCache == this)
        m_psPropertyCache = nullptr;
}

CFOBaseProperties* CFOPPropertyCache::FindProperty(const long& nIndex)
{
    return m_setProps.GetAt(nIndex);
}

int CFOPPropertyCache::FindAndAdd(CFOBaseProperties* pProp)
{
    if (m_setProps.Find(pProp)) {
        const long nPos = m_setProps.GetPos(pProp);
        if (nPos != FOP_CONTAINER_NOTFOUND)
            return int(nPos);
        // Position 65535 and beyond: GetPos cannot tell it from none.
        for (long i = FOP_CONTAINER_NOTFOUND; i < m_setProps.GetCount(); ++i)
            if (m_setProps.GetAt(i) == pProp)
                return int(i);
    }
    m_arIndex.Add(-1);
    return int(m_setProps.AddTail(pProp));
}

int CFOPPropertyCache::GetIndexValue(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_arIndex.GetSize())
        return -1;
    return m_arIndex[nIndex];
}

void CFOPPropertyCache::SetIndexValue(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < m_arIndex.GetSize())
        m_arIndex[nIndex] = nValue;
}

void CFOPPropertyCache::ClearAndClean()
{
    const long n = m_setProps.GetCount();
    for (long i = 0; i < n; ++i) {
        CFOBaseProperties* pProp = m_setProps.GetAt(i);
        // Shapes read after the table hold references of their own on its
        // objects; the table lets go of its one.
        if (m_bKeepRemoved)
            m_setRemoved.AddTail(pProp);
        else if (pProp)
            pProp->Release();
    }
    if (CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance())
        pExt->m_bChanged = TRUE;
    m_setProps.RemoveAll();
    m_arIndex.RemoveAll();
}

void CFOPPropertyCache::ClearAll()
{
    m_setProps.RemoveAll();
    m_arIndex.RemoveAll();
    m_arIndex.FreeExtra();
}

void CFOPPropertyCache::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const long n = m_setProps.GetCount();
        ar << DWORD(n);
        for (long i = 0; i < n; ++i)
            ar << static_cast<const CObject*>(m_setProps.GetAt(i));
        return;
    }
    ClearAll();
    // Every object record takes at least its 2-byte tag.
    const DWORD n = FOReadRecordCount(ar, 2);
    for (DWORD i = 0; i < n; ++i) {
        CFOBaseProperties* pProp =
            static_cast<CFOBaseProperties*>(ar.ReadObject(RUNTIME_CLASS(CFOBaseProperties)));
        // One object twice would be deleted twice by ClearAndClean.
        if (pProp && m_setProps.Find(pProp))
            FOThrowRepeatedObject(ar);
        m_setProps.AddTail(pProp);
        m_arIndex.Add(-1);
    }
}
