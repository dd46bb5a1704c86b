// The model's observers and its destruction notice.
#include "model/CFODataModel.h"

#include "canvas/CFOPCanvasCore.h"
#include "shapes/core/CFODrawShape.h"

void CFODataModel::AttachObserver(CFOObserver* pObserver)
{
    if (pObserver && !m_listObservers.Find(pObserver))
        m_listObservers.AddTail(pObserver);
}

void CFODataModel::DetachObserver(CFOObserver* pObserver)
{
    if (POSITION pos = m_listObservers.Find(pObserver))
        m_listObservers.RemoveAt(pos);
    if (m_pActiveObserver == pObserver)
        m_pActiveObserver = nullptr;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (pShape && pObserver && static_cast<CFOObserver*>(pShape->GetParentWnd()) == pObserver)
            pShape->SetParentWnd(nullptr);
    }
}

void CFODataModel::NotifyObserver(long lHint, CObject* pObject)
{
    POSITION pos = m_listObservers.GetHeadPosition();
    while (pos) {
        // The next position first: the observer may detach itself.
        CFOObserver* pObserver = static_cast<CFOObserver*>(m_listObservers.GetNext(pos));
        if (pObserver)
            pObserver->UpdateObserver(this, lHint, pObject);
    }
}

int CFODataModel::FindObserver(CFOObserver* pObserver)
{
    if (m_listObservers.IsEmpty())
        return FALSE;
    return m_listObservers.Find(pObserver) != nullptr;
}

void CFODataModel::RemoveAllObserver()
{
    m_listObservers.RemoveAll();
}

CFOObserver* CFODataModel::GetFirstObserver()
{
    if (m_pActiveObserver)
        return m_pActiveObserver;
    POSITION pos = m_listObservers.GetHeadPosition();
    while (pos)
        if (CFOObserver* pObserver = static_cast<CFOObserver*>(m_listObservers.GetNext(pos))) {
            m_pActiveObserver = pObserver;
            return pObserver;
        }
    return nullptr;
}

void CFODataModel::DoActionChange(const CFOBaseAction* pAction)
{
    NotifyObserver(0, const_cast<CFOBaseAction*>(pAction));
}
