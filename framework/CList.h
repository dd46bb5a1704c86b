#pragma once
// Doubly linked list of TYPE, elements passed as ARG_TYPE. Nodes come from
// blocks of nBlockSize and are reused; the blocks go when the list empties.
// A POSITION is a node; null is past either end.

#include "framework/ContainerHelpers.h"

template<class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { ASSERT(m_pNodeHead != nullptr); return m_pNodeHead->data; }
    const TYPE& GetHead() const { ASSERT(m_pNodeHead != nullptr); return m_pNodeHead->data; }
    TYPE& GetTail() { ASSERT(m_pNodeTail != nullptr); return m_pNodeTail->data; }
    const TYPE& GetTail() const { ASSERT(m_pNodeTail != nullptr); return m_pNodeTail->data; }

    // On an empty list these answer a default element.
    TYPE RemoveHead();
    TYPE RemoveTail();

    POSITION AddHead(ARG_TYPE newElement);
    POSITION AddTail(ARG_TYPE newElement);
    // The other list's elements, in their order, before the head or after
    // the tail.
    void AddHead(CList* pNewList);
    void AddTail(CList* pNewList);

    void RemoveAll();

    POSITION GetHeadPosition() const { return Pos(m_pNodeHead); }
    POSITION GetTailPosition() const { return Pos(m_pNodeTail); }
    // The element at rPosition; rPosition moves to the next (previous) one.
    TYPE& GetNext(POSITION& rPosition) { CNode* n = Node(rPosition); rPosition = Pos(n->pNext); return n->data; }
    const TYPE& GetNext(POSITION& rPosition) const { CNode* n = Node(rPosition); rPosition = Pos(n->pNext); return n->data; }
    TYPE& GetPrev(POSITION& rPosition) { CNode* n = Node(rPosition); rPosition = Pos(n->pPrev); return n->data; }
    const TYPE& GetPrev(POSITION& rPosition) const { CNode* n = Node(rPosition); rPosition = Pos(n->pPrev); return n->data; }

    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position);

    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // Null when nIndex is outside 0 ... count - 1.
    POSITION FindIndex(int nIndex) const;
    // The first match after startAfter (from the head when null).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;

    // The archive count form, then the elements through SerializeElements;
    // loading appends.
    void Serialize(CArchive& ar) override;

protected:
    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    CNode* m_pNodeFree = nullptr;
    MvxContainer::CPlex* m_pBlocks = nullptr;
    int m_nBlockSize;

    static POSITION Pos(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* Node(POSITION pos) { ASSERT(pos != nullptr); return reinterpret_cast<CNode*>(pos); }

    // Raw node linked nowhere yet; its data is built by the caller.
    CNode* NewNode(CNode* pPrev, CNode* pNext);
    void FreeNode(CNode* node);
    POSITION Link(CNode* node);
};

template<class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pPrev, CNode* pNext)
{
    if (m_pNodeFree == nullptr) {
        MvxContainer::CPlex* block = MvxContainer::CPlex::Create(m_pBlocks, (size_t)m_nBlockSize, sizeof(CNode));
        CNode* node = static_cast<CNode*>(block->data()) + m_nBlockSize - 1;
        for (int i = m_nBlockSize - 1; i >= 0; --i, --node) {
            node->pNext = m_pNodeFree;
            m_pNodeFree = node;
        }
    }
    CNode* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    node->pPrev = pPrev;
    node->pNext = pNext;
    return node;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* node)
{
    MvxContainer::DestructElements(&node->data, 1);
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    if (--m_nCount == 0)
        RemoveAll();
}

// Counts the node in once its data is built, then hooks it to its
// neighbours.
template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Link(CNode* node)
{
    ++m_nCount;
    if (node->pPrev != nullptr)
        node->pPrev->pNext = node;
    else
        m_pNodeHead = node;
    if (node->pNext != nullptr)
        node->pNext->pPrev = node;
    else
        m_pNodeTail = node;
    return Pos(node);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddHead(ARG_TYPE newElement)
{
    return InsertBefore(nullptr, newElement);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddTail(ARG_TYPE newElement)
{
    return InsertAfter(nullptr, newElement);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    CNode* next = position != nullptr ? Node(position) : m_pNodeHead;
    CNode* node = NewNode(next != nullptr ? next->pPrev : nullptr, next);
    try {
        ::new (static_cast<void*>(&node->data)) TYPE(newElement);
    } catch (...) {
        node->pNext = m_pNodeFree;
        m_pNodeFree = node;
        throw;
    }
    return Link(node);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    CNode* prev = position != nullptr ? Node(position) : m_pNodeTail;
    CNode* node = NewNode(prev, prev != nullptr ? prev->pNext : nullptr);
    try {
        ::new (static_cast<void*>(&node->data)) TYPE(newElement);
    } catch (...) {
        node->pNext = m_pNodeFree;
        m_pNodeFree = node;
        throw;
    }
    return Link(node);
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList)
{
    ASSERT(pNewList != nullptr);
    if (pNewList == nullptr)
        return;
    // Count first: the list may be this one.
    POSITION pos = pNewList->GetTailPosition();
    for (int n = pNewList->m_nCount; n > 0; --n)
        AddHead(pNewList->GetPrev(pos));
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList)
{
    ASSERT(pNewList != nullptr);
    if (pNewList == nullptr)
        return;
    POSITION pos = pNewList->GetHeadPosition();
    for (int n = pNewList->m_nCount; n > 0; --n)
        AddTail(pNewList->GetNext(pos));
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    for (CNode* node = m_pNodeHead; node != nullptr; node = node->pNext)
        MvxContainer::DestructElements(&node->data, 1);
    m_nCount = 0;
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    if (m_pBlocks != nullptr)
        m_pBlocks->FreeDataChain();
    m_pBlocks = nullptr;
}

template<class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    ASSERT(m_pNodeHead != nullptr);
    if (m_pNodeHead == nullptr)
        return TYPE();
    TYPE value(std::move(m_pNodeHead->data));
    RemoveAt(Pos(m_pNodeHead));
    return value;
}

template<class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    ASSERT(m_pNodeTail != nullptr);
    if (m_pNodeTail == nullptr)
        return TYPE();
    TYPE value(std::move(m_pNodeTail->data));
    RemoveAt(Pos(m_pNodeTail));
    return value;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    ASSERT(position != nullptr);
    if (position == nullptr)
        return;
    CNode* node = Node(position);
    if (node->pPrev != nullptr)
        node->pPrev->pNext = node->pNext;
    else
        m_pNodeHead = node->pNext;
    if (node->pNext != nullptr)
        node->pNext->pPrev = node->pPrev;
    else
        m_pNodeTail = node->pPrev;
    FreeNode(node);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* node = m_pNodeHead;
    while (nIndex-- > 0)
        node = node->pNext;
    return Pos(node);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* node = startAfter != nullptr ? Node(startAfter)->pNext : m_pNodeHead;
    for (; node != nullptr; node = node->pNext)
        if (CompareElements(&node->data, &searchValue))
            return Pos(node);
    return nullptr;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        for (CNode* node = m_pNodeHead; node != nullptr; node = node->pNext)
            SerializeElements<TYPE>(ar, &node->data, 1);
        return;
    }
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
        TYPE value{};
        SerializeElements<TYPE>(ar, &value, 1);
        AddTail(value);
    }
}
