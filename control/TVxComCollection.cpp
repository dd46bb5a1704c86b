#include "control/TVxComCollection.h"

#include "control/TVxComShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

IMPLEMENT_DYNAMIC(TVxComCollection, TVxComObject)

TVxComCollection::TVxComCollection() {}

TVxComCollection::~TVxComCollection()
{
    // Objects still listed hold the collection; none can be left here.
    m_arListed.RemoveAll();
}

void TVxComCollection::SetSnapshot(const CArray<long, long>& arHandles)
{
    m_arSnapshot.RemoveAll();
    m_arSnapshot.Append(arHandles);
}

LPDISPATCH TVxComCollection::ItemFor(CFODrawShape* pShape)
{
    if (!pShape)
        return nullptr;
    const long handle = FOPHandleTable::HandleOf(pShape);
    for (int i = 0; i < m_arListed.GetSize(); ++i) {
        if (m_arListed[i]->GetShapeHandle() == handle)
            return m_arListed[i]->GetIDispatch(TRUE);
    }
    TVxComShape* obj = TVxComShape::Make(RUNTIME_CLASS(TVxComShape), this, this, pShape);
    if (!obj)
        return nullptr;
    for (int i = 0; i < m_arSnapshot.GetSize(); ++i) {
        if (m_arSnapshot[i] == handle) {
            m_arListed.Add(obj);
            break;
        }
    }
    return obj->GetIDispatch(FALSE);
}

void TVxComCollection::OnChildReleased(TVxComObject* pChild)
{
    for (int i = 0; i < m_arListed.GetSize(); ++i) {
        if (m_arListed[i] == pChild) {
            m_arListed.RemoveAt(i);
            return;
        }
    }
}
