#pragma once
// Small slot table of pointers, each with a parameter and an identification
// record: the visual proxy's cache of loaded bitmaps and image lists.
// Indexes are record indexes; callers walk 0 ... GetCapacity() - 1 and skip
// the records whose GetPtr is null.

#include "framework/CObject.h"

// Identification of a cached item, copied as four words.
struct FOP_ID
{
    DWORD dwData[4];
};

class MVX_API CFOPCachePtrList : public CObject
{
public:
    CFOPCachePtrList();
    virtual ~CFOPCachePtrList();

    CFOPCachePtrList(const CFOPCachePtrList&) = delete;
    CFOPCachePtrList& operator=(const CFOPCachePtrList&) = delete;

    // Index of the record taken (the lowest free one); -1 when none can be had.
    // A null pID leaves the record's identification as it was.
    int AddPtr(void* p, long nParam, FOP_ID* pID);
    // 1 out of range, 2 free record, 0 done.
    int UpdateParam(int i, long nParam);
    long GetParam(int i) const;
    FOP_ID* GetID(int i) const;
    // Null when out of range or free.
    void* GetPtr(int i) const;
    int GetPtrIndex(void* p) const;
    // 1 out of range, 0 otherwise (also for a record that is already free).
    int DeletePtr(int i);
    int DeleteAll();

    int GetCapacity() const { return m_nCapacity; }
    int GetCount() const { return m_nCount; }

protected:
    struct Record
    {
        int bUsed;
        void* pPtr;
        long nParam;
        FOP_ID id;
    };

    // Ten more records; 1 when memory runs out (the list is then unchanged).
    int AddNewSpace();

    Record* m_pRecords;
    int m_nCapacity;
    int m_nCount;
};
