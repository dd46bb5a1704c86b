#include "model/CFODataModelBase.h"

#include <new>
#include <vector>

CFOActionRing::CFOActionRing() : m_nTop(-1), m_nCount(0), m_nCapacity(-1) {}

CFOActionRing::~CFOActionRing()
{
    DeleteAll();
}

void CFOActionRing::Push(CFOBaseAction* pAction)
{
    if (m_nCapacity < 1)
        return;
    m_nTop = (m_nTop + 1) % m_nCapacity;
    CFOBaseAction* pOld = static_cast<CFOBaseAction*>(GetAt(m_nTop));
    SetAt(m_nTop, pAction);
    if (pOld != pAction)
        delete pOld;
    m_nCount = m_nCount + 1 < m_nCapacity ? m_nCount + 1 : m_nCapacity;
}

CFOBaseAction* CFOActionRing::Pop()
{
    if (m_nTop < 0 || m_nTop >= m_nCapacity)
        return nullptr;
    CFOBaseAction* pAction = static_cast<CFOBaseAction*>(GetAt(m_nTop));
    SetAt(m_nTop, nullptr);
    m_nTop = m_nTop - 1 < 0 ? m_nCapacity - 1 : m_nTop - 1;
    m_nCount = m_nCount > 0 ? m_nCount - 1 : 0;
    return pAction;
}

CFOBaseAction* CFOActionRing::Peek() const
{
    return Slot(m_nTop);
}

CFOBaseAction* CFOActionRing::Slot(int nSlot) const
{
    if (nSlot < 0 || nSlot >= m_nCapacity || nSlot >= GetSize())
        return nullptr;
    return static_cast<CFOBaseAction*>(GetAt(nSlot));
}

void CFOActionRing::Resize(int nCapacity)
{
    if (nCapacity < 1)
        nCapacity = 1;
    if (nCapacity == m_nCapacity && GetSize() == nCapacity)
        return;
    // The entries from the newest back; anything else is not reachable.
    std::vector<CFOBaseAction*> kept;
    for (int i = 0; i < m_nCount && m_nCapacity > 0; ++i) {
        const int nSlot = ((m_nTop - i) % m_nCapacity + m_nCapacity) % m_nCapacity;
        CObject*& rSlot = ElementAt(nSlot);
        if (rSlot && int(kept.size()) < nCapacity)
            kept.push_back(static_cast<CFOBaseAction*>(rSlot));
        else
            delete rSlot;
        rSlot = nullptr;
    }
    for (int i = 0; i < GetSize(); ++i) {
        delete ElementAt(i);
        ElementAt(i) = nullptr;
    }
    SetSize(nCapacity);
    const int n = int(kept.size());
    for (int i = 0; i < n; ++i)
        SetAt(i, kept[n - 1 - i]);
    if (m_nCapacity < 1 && n == 0) {
        // A new ring keeps its top and count.
    } else {
        m_nTop = n - 1;
        m_nCount = n;
    }
    m_nCapacity = nCapacity;
}

void CFOActionRing::DeleteAll()
{
    while (m_nCount >= 1) {
        CFOBaseAction* pAction = Pop();
        if (!pAction)
            break;
        delete pAction;
    }
    // Entries a gap hid from the walk above.
    for (int i = 0; i < GetSize(); ++i) {
        delete ElementAt(i);
        ElementAt(i) = nullptr;
    }
    m_nCount = 0;
}

CFODataModelBase::CFODataModelBase() : m_nUndoLimit(16)
{
    SetMaxUndoActionCount(20);
    SetMaxRedoActionCount(20);
    m_nUndoLimit = 16;
}

CFODataModelBase::~CFODataModelBase()
{
    // The rings delete what the owner left in them.
}

CFODataModelBase* CFODataModelBase::AllocModel() const
{
    return new (std::nothrow) CFODataModelBase;
}

void CFODataModelBase::ResetHistory()
{
    m_UndoStack.DeleteAll();
    m_RedoStack.DeleteAll();
}

void CFODataModelBase::ClearUndoBuffer()
{
    ResetHistory();
    m_nUndoLimit = 16;
}

void CFODataModelBase::LogAction(CFOBaseAction* pAction)
{
    m_UndoStack.Push(pAction);
    while (m_RedoStack.m_nCount >= 1) {
        CFOBaseAction* pOld = m_RedoStack.Pop();
        if (!pOld)
            break;
        delete pOld;
    }
    OnStatusChange();
}

int CFODataModelBase::Do(CFOBaseAction* pAction, int nFlag)
{
    if (!pAction || !pAction->Execute())
        return FALSE;
    LogAction(pAction);
    OnActionExecute(pAction);
    return TRUE;
}

int CFODataModelBase::DoAction(std::unique_ptr<CFOBaseAction> pAction, int nFlag)
{
    if (!Do(pAction.get(), nFlag))
        return FALSE;
    pAction.release();
    return TRUE;
}

CFOBaseAction* CFODataModelBase::Undo()
{
    CFOBaseAction* pAction = m_UndoStack.m_nCount >= 1 ? m_UndoStack.Pop() : nullptr;
    if (pAction) {
        m_RedoStack.Push(pAction);
        std::unique_ptr<CFOBaseAction> pInverse(pAction->GetUndoAction());
        if (pInverse && pInverse->GetUndoState()) {
            pInverse->Execute();
            OnActionExecute(pInverse.get());
            OnStatusChange();
        }
        if (!pAction->GetUndoState())
            pAction = Undo();
    }
    OnStatusChange();
    return pAction;
}

CFOBaseAction* CFODataModelBase::Redo()
{
    CFOBaseAction* pAction = m_RedoStack.m_nCount >= 1 ? m_RedoStack.Pop() : nullptr;
    if (pAction) {
        m_UndoStack.Push(pAction);
        std::unique_ptr<CFOBaseAction> pInverse(pAction->GetRedoAction());
        if (pInverse && pInverse->GetUndoState()) {
            pInverse->Execute();
            OnActionExecute(pInverse.get());
            OnStatusChange();
        }
        if (!pAction->GetUndoState())
            pAction = Redo();
    }
    OnStatusChange();
    return pAction;
}

void CFODataModelBase::UndoMacro(const int& nCount)
{
    const int nAvail = m_UndoStack.m_nCount;
    if (nAvail <= 0)
        return;
    const int n = nCount < nAvail ? nCount : nAvail;
    for (int i = 0; i < n; ++i)
        Undo();
}

void CFODataModelBase::RedoMacro(const int& nCount)
{
    const int nAvail = m_RedoStack.m_nCount;
    if (nAvail <= 0)
        return;
    const int n = nCount < nAvail ? nCount : nAvail;
    for (int i = 0; i < n; ++i)
        Redo();
}

int CFODataModelBase::CanUndo()
{
    return IsDirty();
}

int CFODataModelBase::CanRedo()
{
    return PeekRedo() != nullptr;
}

int CFODataModelBase::IsClean()
{
    return PeekUndo() == nullptr;
}

int CFODataModelBase::IsDirty()
{
    return PeekUndo() != nullptr;
}

void CFODataModelBase::SetMaxUndoActionCount(int nCount)
{
    if (nCount < 1)
        nCount = 1;
    m_nUndoLimit = nCount;
    m_UndoStack.Resize(nCount);
    m_UndoAuxStack.Resize(nCount);
}

void CFODataModelBase::SetMaxRedoActionCount(int nCount)
{
    if (nCount < 1)
        nCount = 1;
    m_RedoStack.Resize(nCount);
    m_RedoAuxStack.Resize(nCount);
}

int CFODataModelBase::GetUndoActionId(int nSlot) const
{
    const CFOBaseAction* pAction = GetUndoAction(nSlot);
    return pAction ? int(pAction->GetID()) : 0;
}

int CFODataModelBase::GetRedoActionId(int nSlot) const
{
    const CFOBaseAction* pAction = GetRedoAction(nSlot);
    return pAction ? int(pAction->GetID()) : 0;
}

namespace {

void TextsOf(const CFOActionRing& ring, CStringArray* pList)
{
    if (!pList)
        return;
    for (int i = 0; i < ring.m_nCount; ++i)
        if (const CFOBaseAction* pAction = ring.Slot(i)) {
            CString strText;
            pAction->Sprint(strText);
            pList->Add(strText);
        }
}

} // namespace

void CFODataModelBase::GetUndoActionText(CStringArray* pList)
{
    TextsOf(m_UndoStack, pList);
}

void CFODataModelBase::GetRedoActionText(CStringArray* pList)
{
    TextsOf(m_RedoStack, pList);
}
