// The model's layers: an ordered list of owned layer records, their unique
// names and ids, the active layer, look-ups by position, id and name, the
// flags switched by name, and the shapes of one layer.
#include "model/CFODataModel.h"

#include "model/CFOPLayer.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"

namespace {

constexpr unsigned short kLayerNotFound = 255;

CFOPLayer* LayerAt(const FOPContainer& list, long nPos)
{
    return static_cast<CFOPLayer*>(list.GetAt(nPos));
}

// Calls f on every layer whose name equals strName exactly.
template <class F>
void ForLayersNamed(const FOPContainer& list, const CString& strName, F f)
{
    for (long i = 0; i < list.Count(); ++i)
        if (CFOPLayer* p = LayerAt(list, i))
            if (p->GetObjectName() == strName)
                f(p);
}

CFOPLayer* FirstLayerNamed(const FOPContainer& list, const CString& strName)
{
    for (long i = 0; i < list.Count(); ++i)
        if (CFOPLayer* p = LayerAt(list, i))
            if (p->GetObjectName() == strName)
                return p;
    return nullptr;
}

} // namespace

CString CFODataModel::GetUniqueLayerName() const
{
    CString strName;
    for (unsigned n = 1;; ++n) {
        strName.Format("Layer%u", n);
        if (!FirstLayerNamed(m_Layers, strName))
            return strName;
    }
}

UINT CFODataModel::GetUniqueLayerID() const
{
    for (UINT nID = 1000;; ++nID) {
        BOOL bUsed = FALSE;
        for (long i = 0; i < m_Layers.Count() && !bUsed; ++i)
            if (CFOPLayer* p = LayerAt(m_Layers, i))
                bUsed = p->GetID() == nID;
        if (!bUsed)
            return nID;
    }
}

void CFODataModel::InsertLayer(CFOPLayer* pLayer, unsigned short nPos)
{
    if (!pLayer)
        return;
    m_Layers.Insert(pLayer, long(nPos));
    ActiveLayer(pLayer->GetObjectName());
}

CFOPLayer* CFODataModel::RemoveLayer(unsigned short nPos)
{
    if (long(nPos) >= m_Layers.Count())
        return nullptr;
    return static_cast<CFOPLayer*>(m_Layers.Remove(long(nPos)));
}

void CFODataModel::ClearLayer()
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        delete LayerAt(m_Layers, i);
    m_Layers.Clear();
}

CFOPLayer* CFODataModel::NewLayer(const CString& strName, unsigned short nPos)
{
    CFOPLayer* pLayer = new CFOPLayer;
    pLayer->SetObjectName(strName);
    pLayer->SetID(GetUniqueLayerID());
    m_Layers.Insert(pLayer, long(nPos));
    return pLayer;
}

void CFODataModel::DeleteLayer(CFOPLayer* pLayer)
{
    if (!pLayer)
        return;
    const unsigned nID = pLayer->GetID();
    const long n = m_Layers.Count();
    long nFound = -1;
    for (long i = 0; i < n; ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            if (p->GetID() == nID)
                nFound = i;
    if (nFound >= 0)
        delete static_cast<CFOPLayer*>(m_Layers.Remove(nFound));
    if (n < 1 || m_Layers.Count() == 0)
        return;
    if (CFOPLayer* pLast = LayerAt(m_Layers, n - 1))
        ActiveLayer(pLast->GetObjectName());
    else if (CFOPLayer* pValid = GetValidLayer())
        ActiveLayer(pValid->GetObjectName());
}

void CFODataModel::GetCopyingLayers(FOPContainer* pOut)
{
    if (!pOut)
        return;
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            pOut->Insert(p->Copy(), FOP_CONTAINER_APPEND);
}

CFOPLayer* CFODataModel::MoveLayer(unsigned short nFrom, unsigned short nTo)
{
    CFOPLayer* pLayer = RemoveLayer(nFrom);
    if (pLayer)
        m_Layers.Insert(pLayer, long(nTo));
    return pLayer;
}

void CFODataModel::MoveLayer(CFOPLayer* pLayer, unsigned short nTo)
{
    if (!pLayer || !m_Layers.Find(pLayer))
        return;
    m_Layers.Remove(static_cast<void*>(pLayer));
    m_Layers.Insert(pLayer, long(nTo));
}

unsigned short CFODataModel::GetLayerPos(CFOPLayer* pLayer) const
{
    if (!pLayer)
        return kLayerNotFound;
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (LayerAt(m_Layers, i) == pLayer)
            return (unsigned short)i;
    return kLayerNotFound;
}

void CFODataModel::RenameLayer(CFOPLayer* pLayer, const CString& strName)
{
    if (pLayer)
        pLayer->SetObjectName(strName);
}

CFOPLayer* CFODataModel::GetLayer(unsigned short nPos)
{
    return LayerAt(m_Layers, long(nPos));
}

const CFOPLayer* CFODataModel::GetLayer(unsigned short nPos) const
{
    return LayerAt(m_Layers, long(nPos));
}

CFOPLayer* CFODataModel::GetLayer(const CString& strName)
{
    return const_cast<CFOPLayer*>(static_cast<const CFODataModel*>(this)->GetLayer(strName));
}

const CFOPLayer* CFODataModel::GetLayer(const CString& strName) const
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            if (CFODrawHelper::IsTwoStringEq(p->GetObjectName(), strName))
                return p;
    return nullptr;
}

CFOPLayer* CFODataModel::FindLayer(const unsigned& nID)
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            if (p->GetID() == nID)
                return p;
    return nullptr;
}

CFOPLayer* CFODataModel::GetActiveLayer()
{
    return const_cast<CFOPLayer*>(static_cast<const CFODataModel*>(this)->GetActiveLayer());
}

const CFOPLayer* CFODataModel::GetActiveLayer() const
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            if (p->IsActive())
                return p;
    return LayerAt(m_Layers, 0);
}

UINT CFODataModel::GetActiveLayerID()
{
    const CFOPLayer* p = GetActiveLayer();
    return p ? p->GetID() : 0;
}

UINT CFODataModel::GetLayerID(const CString& strName) const
{
    const CFOPLayer* p = GetLayer(strName);
    return p ? p->GetID() : kLayerNotFound;
}

BOOL CFODataModel::ActiveLayer(const CString& strName)
{
    if (CFOPLayer* pOld = GetActiveLayer())
        pOld->SetActive(FALSE);
    CFOPLayer* p = GetLayer(strName);
    if (!p)
        return FALSE;
    p->SetActive(TRUE);
    return TRUE;
}

CFOPLayer* CFODataModel::GetValidLayer()
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            return p;
    return nullptr;
}

void CFODataModel::FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const unsigned& nID)
{
    if (!pList)
        return;
    pList->RemoveAll();
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->FindShapesWithLayerID(pList, nID);
}

void CFODataModel::SetLayerVisible(const CString& strName, BOOL bVisible)
{
    ForLayersNamed(m_Layers, strName, [&](CFOPLayer* p) { p->SetVisible(bVisible); });
}

void CFODataModel::SetLayerLocked(const CString& strName, BOOL bLocked)
{
    ForLayersNamed(m_Layers, strName, [&](CFOPLayer* p) { p->LockComp(bLocked); });
}

void CFODataModel::SetLayerPrintable(const CString& strName, BOOL bPrintable)
{
    ForLayersNamed(m_Layers, strName, [&](CFOPLayer* p) { p->SetPrintProtect(!bPrintable); });
}

BOOL CFODataModel::IsLayerVisible(const CString& strName)
{
    const CFOPLayer* p = FirstLayerNamed(m_Layers, strName);
    return p ? p->IsVisible() : FALSE;
}

BOOL CFODataModel::IsLayerLocked(const CString& strName)
{
    const CFOPLayer* p = FirstLayerNamed(m_Layers, strName);
    return p ? p->IsLock() : FALSE;
}

BOOL CFODataModel::IsLayerPrintable(const CString& strName)
{
    const CFOPLayer* p = FirstLayerNamed(m_Layers, strName);
    return p ? !p->IsPrintProtect() : FALSE;
}

void CFODataModel::SetAllLayersVisible(BOOL bVisible)
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            p->SetVisible(bVisible);
}

void CFODataModel::SetAllLayersLocked(BOOL bLocked)
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            p->LockComp(bLocked);
}

void CFODataModel::SetAllLayersPrintable(BOOL bPrintable)
{
    for (long i = 0; i < m_Layers.Count(); ++i)
        if (CFOPLayer* p = LayerAt(m_Layers, i))
            p->SetPrintProtect(!bPrintable);
}

void CFODataModel::ResetAllShapeSelectMode()
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->SetSelectedMode(FALSE);
}

void CFODataModel::GetListShapes(FOPContainer* pOut)
{
    if (!pOut)
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!p)
            continue;
        p->SetOrdNum(i);
        p->m_nOrderIndex = int(i);
        p->m_bInModel = 1;
        p->AddRef();
        pOut->Insert(p, FOP_CONTAINER_APPEND);
    }
}
