// Back editing, model switching and order numbers. While the page
// background is edited, its shapes and history are the model's own and the
// document's shapes and history wait in the back-edit list and the two
// parking rings. Order-number changes work on a prepared copy of the shape
// list that EndList turns back into the list.
#include "model/CFODataModel.h"

#include "canvas/CFOPCanvasCore.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

CFODrawShape* BackEditEntry(const FOPContainer& list, long i)
{
    return static_cast<CFODrawShape*>(list.GetAt(i));
}

// Empties a ring without deleting the actions: they have moved elsewhere.
void ForgetBackEditRing(CFOActionRing& ring)
{
    for (int i = 0; i < ring.GetSize(); ++i)
        ring.SetAt(i, nullptr);
    ring.m_nCount = 0;
    ring.m_nTop = -1;
}

// Moves every action of one ring into another, oldest first, so that the
// newest stays the one undone first also when the ring has wrapped. What
// the target held is deleted (a ring owns its actions); actions beyond the
// target's capacity go as a push overwrites them.
void MoveBackEditRing(CFOActionRing& from, CFOActionRing& to)
{
    to.DeleteAll();
    ForgetBackEditRing(to);
    const int nCap = from.m_nCapacity;
    for (int age = from.m_nCount - 1; age >= 0 && nCap > 0; --age) {
        const int nSlot = ((from.m_nTop - age) % nCap + nCap) % nCap;
        if (CFOBaseAction* pAction = from.Slot(nSlot))
            to.Push(pAction);
    }
    ForgetBackEditRing(from);
}

} // namespace

void CFODataModel::ReleaseContainer(FOPContainer& list)
{
    // Emptied first: a release may reach code that walks the list.
    FOPContainer held(list);
    list.Clear();
    for (long i = 0; i < held.Count(); ++i)
        if (CFODrawShape* p = BackEditEntry(held, i))
            p->Release();
}

void CFODataModel::EnterEditingBack()
{
    CFOBackShape* pBack = GetBackDrawComp();
    if (pBack->IsEditing())
        return;
    pBack->SetEditing(TRUE);
    ReleaseContainer(m_BackEditList);
    EnableUpdate(TRUE);
    EnableRebuild(TRUE);
    SetRectsDirty();

    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!p)
            continue;
        p->AddRef();
        p->m_nOrderIndex = int(i);
        p->m_bInModel = 0;
        m_BackEditList.Insert(p, FOP_CONTAINER_APPEND);
    }
    m_Shapes.RemoveAll();

    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver());
    CFODrawShapeSet* pBackShapes = pBack->GetCompList();
    for (long i = 0; i < pBackShapes->GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(pBackShapes->GetAt(i));
        if (!p)
            continue;
        p->SetModel(this);
        m_Shapes.AddTail(p);
        p->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
        p->m_bInModel = 1;
        p->SetParentWnd(pCanvas);
    }
    pBackShapes->RemoveAll();

    MoveBackEditRing(m_RedoStack, m_RedoAuxStack);
    MoveBackEditRing(m_UndoStack, m_UndoAuxStack);
    MoveBackEditRing(*pBack->GetRedoRing(), m_RedoStack);
    MoveBackEditRing(*pBack->GetUndoRing(), m_UndoStack);

    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    FO_GLOBAL::FreeObjectCache();
    RebuildStore(m_rcPage);
    NotifyObserver(FOP_HINT_CLEAR_SELECTION, nullptr);
}

void CFODataModel::EndEditingBack(const int& bNotify)
{
    CFOBackShape* pBack = m_BackParts.pBack;
    if (!pBack || !pBack->IsEditing())
        return;
    pBack->SetEditing(FALSE);
    CFODrawShapeSet* pBackShapes = pBack->GetCompList();
    pBackShapes->RemoveAll();

    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!p)
            continue;
        p->m_nOrderIndex = int(i);
        p->m_bInModel = 0;
        pBackShapes->AddTail(p);
        p->SetModel(nullptr);
    }
    m_Shapes.RemoveAll();

    for (long i = 0; i < m_BackEditList.Count(); ++i) {
        CFODrawShape* p = BackEditEntry(m_BackEditList, i);
        if (!p)
            continue;
        m_Shapes.AddTail(p);
        p->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
        p->m_bInModel = 1;
        p->Release();
    }
    m_BackEditList.Clear();

    EnableUpdate(TRUE);
    EnableRebuild(TRUE);
    SetRectsDirty();

    MoveBackEditRing(m_RedoStack, *pBack->GetRedoRing());
    MoveBackEditRing(m_UndoStack, *pBack->GetUndoRing());
    MoveBackEditRing(m_RedoAuxStack, m_RedoStack);
    MoveBackEditRing(m_UndoAuxStack, m_UndoStack);

    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    RebuildStore(m_rcPage);
    if (bNotify)
        NotifyObserver(FOP_HINT_CLEAR_SELECTION, nullptr);
}

void CFODataModel::DoModelSwitch(const int& nMode)
{
    GetBackDrawComp()->DoModelSwitch(nMode);
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->DoModelSwitch(nMode);
}

// ---- Order numbers

void CFODataModel::PrepareList()
{
    ReleaseContainer(m_PrepareList);
    GetListShapes(&m_PrepareList);
}

void CFODataModel::PrepareListExtend()
{
    ReleaseContainer(m_PrepareList);
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->AddToPrepare(&m_PrepareList);
    // The list holds a reference on each entry, as PrepareList's does.
    for (long i = 0; i < m_PrepareList.Count(); ++i)
        if (CFODrawShape* p = BackEditEntry(m_PrepareList, i))
            p->AddRef();
}

void CFODataModel::EndList()
{
    m_Shapes.RemoveAll();
    for (long i = 0; i < m_PrepareList.Count(); ++i) {
        CFODrawShape* p = BackEditEntry(m_PrepareList, i);
        if (!p)
            continue;
        p->SetOrdNum(m_Shapes.GetCount());
        m_Shapes.AddTail(p);
        p->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
        p->m_bInModel = 1;
        p->Release();
    }
    m_PrepareList.Clear();
    RebuildStore(m_rcPage);
    EnableUpdate(TRUE);
}

void CFODataModel::RecalcShapesOrdNums()
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->SetOrdNum(i);
}

void CFODataModel::ExChangeShapeOrderNumber(const long& nFirst, const long& nSecond)
{
    const long n = m_PrepareList.Count();
    if (nFirst == nSecond || nFirst < 0 || nSecond < 0 || nFirst >= n || nSecond >= n)
        return;
    void* pFirst = m_PrepareList.GetAt(nFirst);
    void* pSecond = m_PrepareList.GetAt(nSecond);
    m_PrepareList.Replace(pSecond, nFirst);
    m_PrepareList.Replace(pFirst, nSecond);
    if (pFirst)
        static_cast<CFODrawShape*>(pFirst)->SetOrdNum(nSecond);
    if (pSecond)
        static_cast<CFODrawShape*>(pSecond)->SetOrdNum(nFirst);
}

CFODrawShape* CFODataModel::ChangeShapeOrderNumber(const long& nFrom, const long& nTo)
{
    CFODrawShape* p = nFrom >= 0 ? BackEditEntry(m_PrepareList, nFrom) : nullptr;
    if (!p || nFrom == nTo || nTo < 0)
        return p;
    m_PrepareList.Remove(nFrom);
    m_PrepareList.Insert(p, nTo);
    p->SetOrdNum(nTo < m_PrepareList.Count() ? nTo : m_PrepareList.Count() - 1);
    return p;
}
