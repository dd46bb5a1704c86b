// Slot table of cached pointers.
#include "geometry/CFOPCachePtrList.h"

#include <cstring>
#include <new>

CFOPCachePtrList::CFOPCachePtrList() : m_pRecords(nullptr), m_nCapacity(0), m_nCount(0)
{
}

CFOPCachePtrList::~CFOPCachePtrList()
{
    DeleteAll();
}

int CFOPCachePtrList::AddNewSpace()
{
    int capacity = m_nCapacity + 10;
    Record* records = new (std::nothrow) Record[capacity];
    if (!records)
        return 1;
    if (m_nCapacity > 0)
        memcpy(records, m_pRecords, m_nCapacity * sizeof(Record));
    // Only the new records are free; the old ones keep their state.
    memset(records + m_nCapacity, 0, (capacity - m_nCapacity) * sizeof(Record));
    delete[] m_pRecords;
    m_pRecords = records;
    m_nCapacity = capacity;
    return 0;
}

int CFOPCachePtrList::AddPtr(void* p, long nParam, FOP_ID* pID)
{
    if (m_nCount >= m_nCapacity && AddNewSpace() != 0)
        return -1;
    for (int i = 0; i < m_nCapacity; ++i) {
        Record& r = m_pRecords[i];
        if (r.bUsed)
            continue;
        r.bUsed = 1;
        r.pPtr = p;
        r.nParam = nParam;
        if (pID)
            r.id = *pID;
        ++m_nCount;
        return i;
    }
    return -1;
}

int CFOPCachePtrList::UpdateParam(int i, long nParam)
{
    if (i < 0 || i >= m_nCapacity)
        return 1;
    if (!m_pRecords[i].bUsed)
        return 2;
    m_pRecords[i].nParam = nParam;
    return 0;
}

long CFOPCachePtrList::GetParam(int i) const
{
    return i < 0 || i >= m_nCapacity ? 0 : m_pRecords[i].nParam;
}

FOP_ID* CFOPCachePtrList::GetID(int i) const
{
    return i < 0 || i >= m_nCapacity ? nullptr : &m_pRecords[i].id;
}

void* CFOPCachePtrList::GetPtr(int i) const
{
    if (i < 0 || i >= m_nCapacity || !m_pRecords[i].bUsed)
        return nullptr;
    return m_pRecords[i].pPtr;
}

int CFOPCachePtrList::GetPtrIndex(void* p) const
{
    for (int i = 0; i < m_nCapacity; ++i) {
        if (m_pRecords[i].bUsed && m_pRecords[i].pPtr == p)
            return i;
    }
    return -1;
}

int CFOPCachePtrList::DeletePtr(int i)
{
    if (i < 0 || i >= m_nCapacity)
        return 1;
    Record& r = m_pRecords[i];
    if (!r.bUsed)
        return 0;
    r.bUsed = 0;
    r.pPtr = nullptr;
    --m_nCount;
    return 0;
}

int CFOPCachePtrList::DeleteAll()
{
    delete[] m_pRecords;
    m_pRecords = nullptr;
    m_nCapacity = 0;
    m_nCount = 0;
    return 0;
}
