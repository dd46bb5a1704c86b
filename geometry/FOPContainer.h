#pragma once
// Ordered container of untyped pointers kept in a doubly linked chain of
// blocks of bounded size, so that inserting or removing in the middle of a
// long list moves at most one block's worth of pointers. A cursor (current
// block and index) makes sequential walks cheap. The container never owns
// what it points at.
//
// Invariants: either there is no block, or the container is empty and holds
// exactly one block with count 0, or every block holds at least one pointer
// and at most the block size. The cursor always names an existing pointer
// while the container is not empty.
//
// Position 0xFFFF appends in Insert and means "no position" in the results
// of GetCurPos and GetPos. The pointer searches behind Remove, Replace,
// Insert and Seek by pointer do not go through that value, so they stay
// right in containers of any size; only a caller reading GetPos or GetCurPos
// of a container beyond 65535 pointers cannot tell position 65535 from
// "not found" (use Find to ask whether a pointer is held).

#include "framework/Framework.h"

#include <type_traits>

// Insertion position that appends, and the "no position" search result.
constexpr long FOP_CONTAINER_APPEND = 0xFFFF;
constexpr long FOP_CONTAINER_NOTFOUND = 0xFFFF;

// One block of the chain.
class MVX_API FOPBlock
{
public:
    // Capacity nSize; bFill gives nSize null pointers, otherwise no pointer.
    FOPBlock(int nSize, bool bFill);
    // Same capacity and pointers as src, not linked.
    FOPBlock(const FOPBlock& src);
    // Frees the pointer array, not the objects.
    virtual ~FOPBlock();

    FOPBlock& operator=(const FOPBlock&) = delete;

    // New capacity; the first min(count, capacity) pointers are kept.
    void Realloc(int nCapacity);
    // Capacity and count become k; new entries are null.
    void Resize(int k);

    FOPBlock* pPrev;
    FOPBlock* pNext;
    int nSize;
    int nCount;
    void** pNodes;
};

class MVX_API FOPContainer
{
public:
    // Block size held to 4 ... 16368; see the source for how the resize step
    // and the initial size are derived.
    FOPContainer(int nBlockSize, int nInitSize, int nReSize);
    // nSize null pointers in blocks of 16368, growing one slot at a time.
    explicit FOPContainer(long nSize);
    FOPContainer(const FOPContainer& other);
    FOPContainer& operator=(const FOPContainer& other);
    ~FOPContainer();

    long Count() const { return nCount; }

    // Before the pointer at the cursor.
    void Insert(void* p);
    // At nPos; nPos >= Count() or FOP_CONTAINER_APPEND appends.
    void Insert(void* p, long nPos);
    // At the position of pRef; nothing when pRef is not held.
    void Insert(void* p, void* pRef);

    // Each returns the removed pointer, null when nothing was removed.
    void* Remove();
    void* Remove(long nPos);
    void* Remove(void* p);

    // Each returns the old pointer, null when nothing was replaced.
    void* Replace(void* p);
    void* Replace(void* p, long nPos);
    void* Replace(void* pNew, void* pOld);

    // Null for a position at or beyond Count().
    void* GetAt(long nPos) const;
    void* GetObjectA(long nPos) const { return GetAt(nPos); }
    void* GetCurObject() const;
    long GetCurPos() const;
    long GetPos(const void* p) const;
    // From nStart toward the end (bForward non-zero) or toward position 0.
    long GetPos(const void* p, long nStart, int bForward) const;
    int Find(const void* p) const;

    // Same count and the identical pointer at every position.
    bool operator==(const FOPContainer& other) const;
    bool operator!=(const FOPContainer& other) const { return !(*this == other); }

    // Cursor moves; each returns the pointer reached, null when there is none
    // (the cursor then stays where it was).
    void* Seek(long nPos);
    void* Seek(void* p);
    void* First();
    void* Last();
    void* Next();
    void* Prev();

    void Clear();
    // Grows with null pointers or cuts off the tail.
    void SetSize(long n);

    // Integer positions of any type go to the positional forms, so that a
    // literal 0 is not taken for a null pointer.
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    void Insert(void* p, I nPos) { Insert(p, long(nPos)); }
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    void* Remove(I nPos) { return Remove(long(nPos)); }
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    void* Replace(void* p, I nPos) { return Replace(p, long(nPos)); }
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    void* Seek(I nPos) { return Seek(long(nPos)); }

protected:
    void DoInsert(void* p, FOPBlock* pBlock, int nIndex);
    void* DoRemove(FOPBlock* pBlock, int nIndex);
    void* DoGetObject(long nPos) const;
    void** GetObjectPtr(long nPos) const;
    // The pointer array of the only block, null unless there is exactly one.
    void** DoGetOnlyNodes() const;

    // Block and index of position nPos (0 <= nPos < Count()).
    FOPBlock* FindBlock(long nPos, int& nIndex) const;
    // Block and index of the first slot holding p; null when none.
    FOPBlock* FindPtr(const void* p, int& nIndex) const;

    FOPBlock* pFirstBlock;
    FOPBlock* pCurBlock;
    FOPBlock* pLastBlock;
    int nCurIndex;
    int nBlockSize;
    int nInitSize;
    int nReSize;
    long nCount;
    // The block that the last lookup by position ended in, and the position
    // of its first pointer: walks by rising position start there instead of
    // at the first block. Forgotten whenever blocks change.
    mutable FOPBlock* pLookBlock = nullptr;
    mutable long nLookBase = 0;

private:
    friend class FOPContainerSorter;

    void ForgetLookup() { pLookBlock = nullptr; }

    void CopyFrom(const FOPContainer& other);
    void SplitInsert(void* p, FOPBlock* pBlock, int nIndex);
    void LinkBefore(FOPBlock* pNew, FOPBlock* pAt);
    void LinkAfter(FOPBlock* pNew, FOPBlock* pAt);
    // Appends zero-filled blocks holding n more pointers.
    void AppendFilled(long n);
};

// Sorts a container with the comparison of a derived class. Not stable.
class MVX_API FOPContainerSorter
{
public:
    explicit FOPContainerSorter(FOPContainer& container) : m_rContainer(container) {}

    // Negative when a sorts before b.
    virtual int Compare(void* a, void* b) const = 0;

    // Sorts positions from ... min(Count(), to) - 1.
    void DoSort(unsigned long from, unsigned long to) const;

protected:
    ~FOPContainerSorter() {}

    void ImpSubSort(long lo, long hi) const;

    FOPContainer& m_rContainer;
};
