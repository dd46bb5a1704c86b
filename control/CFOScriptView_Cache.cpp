// The script view's shape cache: shapes a script collects by key and reads
// back by position or key.
#include "control/CFOScriptView.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"

BOOL CFOScriptView::AddToCache(const CString& strKey)
{
    CFODataModel* pModel = GetCurrentModel();
    CFODrawShape* pShape = pModel ? pModel->FindShapeWithKey1(strKey) : nullptr;
    if (!pShape)
        return FALSE;
    pShape->AddRef();
    m_shapeCache.Insert(pShape);
    return TRUE;
}

int CFOScriptView::GetCacheShapeCount() const
{
    return int(m_shapeCache.Count());
}

CFODrawShape* CFOScriptView::GetCacheShapeAt(const int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCacheShapeCount())
        return nullptr;
    return static_cast<CFODrawShape*>(m_shapeCache.GetAt(nIndex));
}

CFODrawShape* CFOScriptView::GetCacheShapeAt2(const CString& strKey) const
{
    for (long i = 0; i < m_shapeCache.Count(); i++) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(m_shapeCache.GetAt(i));
        if (pShape && CFODrawHelper::IsTwoStringEq(pShape->GetKeyId1(), strKey))
            return pShape;
    }
    return nullptr;
}

void CFOScriptView::ClearCacheShapes()
{
    // Emptied first: a release may run code that looks at the cache.
    FOPContainer entries(m_shapeCache);
    m_shapeCache.Clear();
    for (long i = 0; i < entries.Count(); i++)
        if (CFODrawShape* pShape = static_cast<CFODrawShape*>(entries.GetAt(i)))
            pShape->Release();
}
