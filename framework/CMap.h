#pragma once
// Hash map from KEY to VALUE, passed as ARG_KEY and ARG_VALUE. Each bucket
// is a chain with the newest entry first; iteration walks the buckets from
// 0 up. Stored tables keep their order only if the hash (HashKey modulo the
// table size), the table size and the order of insertion are kept.

#include "framework/ContainerHelpers.h"

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
        UINT nHashValue; // the bucket
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    // The value under key, a new zeroed one when the key is new.
    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    // Keeps the table size for the next entries.
    void RemoveAll();

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // The entry at rNextPosition; rNextPosition moves to the next one.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

    // Only while the map is empty: entries already hashed stay where they are.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE);

    // The archive count form, then key and value of each entry in iteration
    // order through SerializeElements; loading adds to the map.
    void Serialize(CArchive& ar) override;

protected:
    CAssoc** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
    CAssoc* m_pFreeList = nullptr;
    MvxContainer::CPlex* m_pBlocks = nullptr;
    int m_nBlockSize;

    CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const;
    void AllocTable();
};

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::AllocTable()
{
    CAssoc** table = static_cast<CAssoc**>(MvxContainer::Allocate(m_nHashTableSize, sizeof(CAssoc*)));
    std::memset(static_cast<void*>(table), 0, sizeof(CAssoc*) * m_nHashTableSize);
    m_pHashTable = table;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT nHashSize, BOOL bAllocNow)
{
    ASSERT(m_nCount == 0 && nHashSize > 0);
    if (m_nCount != 0 || nHashSize == 0)
        return;
    MvxContainer::Free(m_pHashTable);
    m_pHashTable = nullptr;
    m_nHashTableSize = nHashSize;
    if (bAllocNow)
        AllocTable();
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    if (m_pHashTable != nullptr) {
        for (UINT b = 0; b < m_nHashTableSize; ++b) {
            for (CAssoc* a = m_pHashTable[b]; a != nullptr; a = a->pNext) {
                MvxContainer::DestructElements(&a->key, 1);
                MvxContainer::DestructElements(&a->value, 1);
            }
        }
        MvxContainer::Free(m_pHashTable);
        m_pHashTable = nullptr;
    }
    m_nCount = 0;
    m_pFreeList = nullptr;
    if (m_pBlocks != nullptr)
        m_pBlocks->FreeDataChain();
    m_pBlocks = nullptr;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(ARG_KEY key, UINT& nHash) const
{
    nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (m_pHashTable == nullptr)
        return nullptr;
    for (CAssoc* a = m_pHashTable[nHash]; a != nullptr; a = a->pNext)
        if (CompareElements(&a->key, &key))
            return a;
    return nullptr;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    UINT nHash;
    CAssoc* a = GetAssocAt(key, nHash);
    if (a == nullptr)
        return FALSE;
    rValue = a->value;
    return TRUE;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    UINT nHash;
    if (CAssoc* found = GetAssocAt(key, nHash))
        return found->value;
    if (m_pHashTable == nullptr)
        AllocTable();
    if (m_pFreeList == nullptr) {
        MvxContainer::CPlex* block = MvxContainer::CPlex::Create(m_pBlocks, (size_t)m_nBlockSize, sizeof(CAssoc));
        CAssoc* a = static_cast<CAssoc*>(block->data()) + m_nBlockSize - 1;
        for (int i = m_nBlockSize - 1; i >= 0; --i, --a) {
            a->pNext = m_pFreeList;
            m_pFreeList = a;
        }
    }
    CAssoc* a = m_pFreeList;
    ::new (static_cast<void*>(&a->key)) KEY(key);
    m_pFreeList = a->pNext;
    MvxContainer::ConstructElements(&a->value, 1);
    a->nHashValue = nHash;
    a->pNext = m_pHashTable[nHash];
    m_pHashTable[nHash] = a;
    ++m_nCount;
    return a->value;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == nullptr)
        return FALSE;
    CAssoc** link = &m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize];
    for (CAssoc* a = *link; a != nullptr; link = &a->pNext, a = *link) {
        if (!CompareElements(&a->key, &key))
            continue;
        *link = a->pNext;
        MvxContainer::DestructElements(&a->key, 1);
        MvxContainer::DestructElements(&a->value, 1);
        a->pNext = m_pFreeList;
        m_pFreeList = a;
        if (--m_nCount == 0)
            RemoveAll();
        return TRUE;
    }
    return FALSE;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
{
    ASSERT(m_pHashTable != nullptr && rNextPosition != nullptr);
    if (m_pHashTable == nullptr || rNextPosition == nullptr) {
        rNextPosition = nullptr;
        return;
    }
    CAssoc* a = reinterpret_cast<CAssoc*>(rNextPosition);
    if (rNextPosition == BEFORE_START_POSITION) {
        a = nullptr;
        for (UINT b = 0; b < m_nHashTableSize && a == nullptr; ++b)
            a = m_pHashTable[b];
        if (a == nullptr) {
            rNextPosition = nullptr;
            return;
        }
    }
    CAssoc* next = a->pNext;
    for (UINT b = a->nHashValue + 1; next == nullptr && b < m_nHashTableSize; ++b)
        next = m_pHashTable[b];
    rNextPosition = reinterpret_cast<POSITION>(next);
    rKey = a->key;
    rValue = a->value;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        if (m_pHashTable == nullptr)
            return;
        for (UINT b = 0; b < m_nHashTableSize; ++b) {
            for (CAssoc* a = m_pHashTable[b]; a != nullptr; a = a->pNext) {
                SerializeElements<KEY>(ar, &a->key, 1);
                SerializeElements<VALUE>(ar, &a->value, 1);
            }
        }
        return;
    }
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
        KEY key{};
        VALUE value{};
        SerializeElements<KEY>(ar, &key, 1);
        SerializeElements<VALUE>(ar, &value, 1);
        SetAt(key, value);
    }
}
