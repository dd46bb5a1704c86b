// Block container of pointers and its sorter.
#include "geometry/FOPContainer.h"

#include <algorithm>
#include <cstring>

namespace {

const int kMinBlockSize = 4;
const int kMaxBlockSize = 16368;

} // namespace

// ---- FOPBlock

FOPBlock::FOPBlock(int nCapacity, bool bFill)
    : pPrev(nullptr), pNext(nullptr), nSize(nCapacity), nCount(bFill ? nCapacity : 0),
      pNodes(bFill ? new void*[nCapacity]() : new void*[nCapacity])
{
}

FOPBlock::FOPBlock(const FOPBlock& src)
    : pPrev(nullptr), pNext(nullptr), nSize(src.nSize), nCount(src.nCount), pNodes(new void*[src.nSize])
{
    memcpy(pNodes, src.pNodes, nCount * sizeof(void*));
}

FOPBlock::~FOPBlock()
{
    delete[] pNodes;
}

void FOPBlock::Realloc(int nCapacity)
{
    void** nodes = new void*[nCapacity];
    nCount = std::min(nCount, nCapacity);
    memcpy(nodes, pNodes, nCount * sizeof(void*));
    delete[] pNodes;
    pNodes = nodes;
    nSize = nCapacity;
}

void FOPBlock::Resize(int k)
{
    void** nodes = new void*[k];
    int keep = std::min(nCount, k);
    memcpy(nodes, pNodes, keep * sizeof(void*));
    memset(nodes + keep, 0, (k - keep) * sizeof(void*));
    delete[] pNodes;
    pNodes = nodes;
    nSize = k;
    nCount = k;
}

// ---- FOPContainer: construction

FOPContainer::FOPContainer(int nBlock, int nInit, int nStep)
    : pFirstBlock(nullptr), pCurBlock(nullptr), pLastBlock(nullptr), nCurIndex(0), nCount(0)
{
    int bs = nBlock < kMinBlockSize ? kMinBlockSize : (nBlock > kMaxBlockSize ? kMaxBlockSize : nBlock);
    int rs = bs;
    if (nStep < bs) {
        rs = nStep < 2 ? 2 : nStep;
        if (bs % rs != 0)
            bs = bs + bs % rs - rs;
    }
    int is;
    if (nInit <= rs)
        is = rs;
    else if (nInit >= bs)
        is = bs;
    else {
        is = nInit;
        if (is % rs != 0)
            is = is + is % rs - rs;
    }
    nBlockSize = bs;
    nReSize = rs;
    nInitSize = is;
}

FOPContainer::FOPContainer(long nSize)
    : pFirstBlock(nullptr), pCurBlock(nullptr), pLastBlock(nullptr), nCurIndex(0), nBlockSize(kMaxBlockSize),
      nInitSize(1), nReSize(1), nCount(0)
{
    if (nSize > 0) {
        AppendFilled(nSize);
        nCount = nSize;
        pCurBlock = pFirstBlock;
    }
}

FOPContainer::FOPContainer(const FOPContainer& other)
    : pFirstBlock(nullptr), pCurBlock(nullptr), pLastBlock(nullptr), nCurIndex(0), nBlockSize(other.nBlockSize),
      nInitSize(other.nInitSize), nReSize(other.nReSize), nCount(0)
{
    CopyFrom(other);
}

FOPContainer& FOPContainer::operator=(const FOPContainer& other)
{
    if (this != &other) {
        Clear();
        nBlockSize = other.nBlockSize;
        nInitSize = other.nInitSize;
        nReSize = other.nReSize;
        CopyFrom(other);
    }
    return *this;
}

FOPContainer::~FOPContainer()
{
    Clear();
}

void FOPContainer::CopyFrom(const FOPContainer& other)
{
    ForgetLookup();
    // An empty source gives no blocks, not a copy of its spare empty one.
    if (other.nCount == 0)
        return;
    nCount = other.nCount;
    nCurIndex = other.nCurIndex;
    for (const FOPBlock* b = other.pFirstBlock; b; b = b->pNext) {
        FOPBlock* copy = new FOPBlock(*b);
        if (pLastBlock)
            LinkAfter(copy, pLastBlock);
        else
            pFirstBlock = pLastBlock = copy;
        if (b == other.pCurBlock)
            pCurBlock = copy;
    }
}

void FOPContainer::LinkBefore(FOPBlock* pNew, FOPBlock* pAt)
{
    pNew->pPrev = pAt->pPrev;
    pNew->pNext = pAt;
    if (pAt->pPrev)
        pAt->pPrev->pNext = pNew;
    else
        pFirstBlock = pNew;
    pAt->pPrev = pNew;
}

void FOPContainer::LinkAfter(FOPBlock* pNew, FOPBlock* pAt)
{
    pNew->pNext = pAt->pNext;
    pNew->pPrev = pAt;
    if (pAt->pNext)
        pAt->pNext->pPrev = pNew;
    else
        pLastBlock = pNew;
    pAt->pNext = pNew;
}

void FOPContainer::AppendFilled(long n)
{
    ForgetLookup();
    while (n > 0) {
        int k = n > nBlockSize ? nBlockSize : int(n);
        FOPBlock* b = new FOPBlock(k, true);
        if (pLastBlock)
            LinkAfter(b, pLastBlock);
        else
            pFirstBlock = pLastBlock = b;
        n -= k;
    }
}

// ---- FOPContainer: lookup

FOPBlock* FOPContainer::FindBlock(long nPos, int& nIndex) const
{
    FOPBlock* b = pFirstBlock;
    long base = 0;
    if (pLookBlock && nPos >= nLookBase) {
        b = pLookBlock;
        base = nLookBase;
    }
    while (b && nPos - base >= b->nCount) {
        base += b->nCount;
        b = b->pNext;
    }
    if (b) {
        pLookBlock = b;
        nLookBase = base;
    }
    nIndex = int(nPos - base);
    return b;
}

FOPBlock* FOPContainer::FindPtr(const void* p, int& nIndex) const
{
    for (FOPBlock* b = pFirstBlock; b; b = b->pNext) {
        void** nodes = b->pNodes;
        for (int i = 0, n = b->nCount; i < n; ++i) {
            if (nodes[i] == p) {
                nIndex = i;
                return b;
            }
        }
    }
    return nullptr;
}

void* FOPContainer::GetAt(long nPos) const
{
    return DoGetObject(nPos);
}

void* FOPContainer::DoGetObject(long nPos) const
{
    if (nPos < 0 || nPos >= nCount)
        return nullptr;
    if (nPos < pFirstBlock->nCount)
        return pFirstBlock->pNodes[nPos];
    int i;
    FOPBlock* b = FindBlock(nPos, i);
    return b->pNodes[i];
}

void** FOPContainer::GetObjectPtr(long nPos) const
{
    if (nPos < 0 || nPos >= nCount)
        return nullptr;
    int i;
    FOPBlock* b = FindBlock(nPos, i);
    return b->pNodes + i;
}

void** FOPContainer::DoGetOnlyNodes() const
{
    return pFirstBlock && pFirstBlock == pLastBlock ? pFirstBlock->pNodes : nullptr;
}

void* FOPContainer::GetCurObject() const
{
    return nCount > 0 ? pCurBlock->pNodes[nCurIndex] : nullptr;
}

long FOPContainer::GetCurPos() const
{
    if (nCount == 0)
        return FOP_CONTAINER_NOTFOUND;
    long pos = nCurIndex;
    for (const FOPBlock* b = pFirstBlock; b != pCurBlock; b = b->pNext)
        pos += b->nCount;
    return pos;
}

long FOPContainer::GetPos(const void* p) const
{
    long base = 0;
    for (const FOPBlock* b = pFirstBlock; b; b = b->pNext) {
        void** nodes = b->pNodes;
        for (int i = 0, n = b->nCount; i < n; ++i) {
            if (nodes[i] == p)
                return base + i;
        }
        base += b->nCount;
    }
    return FOP_CONTAINER_NOTFOUND;
}

long FOPContainer::GetPos(const void* p, long nStart, int bForward) const
{
    if (nStart < 0 || nStart >= nCount)
        return FOP_CONTAINER_NOTFOUND;
    int i;
    FOPBlock* b = FindBlock(nStart, i);
    long base = nStart - i;
    if (bForward) {
        for (; b; base += b->nCount, b = b->pNext, i = 0) {
            for (int n = b->nCount; i < n; ++i) {
                if (b->pNodes[i] == p)
                    return base + i;
            }
        }
    } else {
        while (b) {
            for (; i >= 0; --i) {
                if (b->pNodes[i] == p)
                    return base + i;
            }
            b = b->pPrev;
            if (b) {
                base -= b->nCount;
                i = b->nCount - 1;
            }
        }
    }
    return FOP_CONTAINER_NOTFOUND;
}

int FOPContainer::Find(const void* p) const
{
    int i;
    return FindPtr(p, i) ? 1 : 0;
}

bool FOPContainer::operator==(const FOPContainer& other) const
{
    if (nCount != other.nCount)
        return false;
    const FOPBlock* a = pFirstBlock;
    const FOPBlock* b = other.pFirstBlock;
    int ia = 0, ib = 0;
    for (long k = 0; k < nCount; ++k) {
        while (ia >= a->nCount) {
            a = a->pNext;
            ia = 0;
        }
        while (ib >= b->nCount) {
            b = b->pNext;
            ib = 0;
        }
        if (a->pNodes[ia++] != b->pNodes[ib++])
            return false;
    }
    return true;
}

// ---- FOPContainer: insertion

void FOPContainer::Insert(void* p)
{
    DoInsert(p, pCurBlock, nCurIndex);
}

void FOPContainer::Insert(void* p, long nPos)
{
    // 0xFFFF is the library's "append" even in containers that hold more.
    if (nPos < 0 || nPos >= nCount || nPos == FOP_CONTAINER_APPEND) {
        DoInsert(p, pLastBlock, pLastBlock ? pLastBlock->nCount : 0);
        return;
    }
    int i;
    FOPBlock* b = FindBlock(nPos, i);
    DoInsert(p, b, i);
}

void FOPContainer::Insert(void* p, void* pRef)
{
    int i;
    FOPBlock* b = FindPtr(pRef, i);
    if (b)
        DoInsert(p, b, i);
}

void FOPContainer::DoInsert(void* p, FOPBlock* pBlock, int nIndex)
{
    ForgetLookup();
    if (nCount == 0) {
        // The block left behind by the last removal is used again.
        if (!pFirstBlock)
            pFirstBlock = pLastBlock = new FOPBlock(nInitSize, false);
        FOPBlock* b = pFirstBlock;
        if (b->nSize == 0)
            b->Realloc(nReSize);
        b->pNodes[0] = p;
        b->nCount = 1;
        pCurBlock = b;
        nCurIndex = 0;
        nCount = 1;
        return;
    }
    if (pBlock->nCount < nBlockSize) {
        if (pBlock->nCount == pBlock->nSize)
            pBlock->Realloc(pBlock->nSize + nReSize);
        void** nodes = pBlock->pNodes;
        memmove(nodes + nIndex + 1, nodes + nIndex, (pBlock->nCount - nIndex) * sizeof(void*));
        nodes[nIndex] = p;
        ++pBlock->nCount;
        if (pBlock == pCurBlock && nIndex <= nCurIndex)
            ++nCurIndex;
    } else {
        SplitInsert(p, pBlock, nIndex);
    }
    ++nCount;
}

// A full block of n pointers takes p at index i: a new block of capacity c
// goes before or after it, and the two share the pointers so that each is
// about half full.
void FOPContainer::SplitInsert(void* p, FOPBlock* pBlock, int i)
{
    const int n = pBlock->nCount;
    const int h = n / 2;
    int c = nReSize;
    if (i != 0 && i != n) {
        int m = (n + 1) / 2;
        if (m >= nReSize)
            c = m + nReSize - m % nReSize;
    }
    FOPBlock* nb = new FOPBlock(c, false);
    void** src = pBlock->pNodes;
    void** dst = nb->pNodes;
    const bool cur = pBlock == pCurBlock;

    if (i == 0 || i == n) {
        dst[0] = p;
        nb->nCount = 1;
        if (i == 0)
            LinkBefore(nb, pBlock);
        else
            LinkAfter(nb, pBlock);
        return;
    }
    if (i <= h) {
        memcpy(dst, src, i * sizeof(void*));
        dst[i] = p;
        memcpy(dst + i + 1, src + i, (h - i) * sizeof(void*));
        nb->nCount = h + 1;
        memmove(src, src + h, (n - h) * sizeof(void*));
        pBlock->nCount = n - h;
        LinkBefore(nb, pBlock);
        if (cur) {
            if (nCurIndex < i)
                pCurBlock = nb;
            else if (nCurIndex < h) {
                pCurBlock = nb;
                ++nCurIndex;
            } else
                nCurIndex -= h;
        }
    } else {
        memcpy(dst, src + h, (i - h) * sizeof(void*));
        dst[i - h] = p;
        memcpy(dst + i - h + 1, src + i, (n - i) * sizeof(void*));
        nb->nCount = n - h + 1;
        pBlock->nCount = h;
        LinkAfter(nb, pBlock);
        if (cur && nCurIndex >= h) {
            pCurBlock = nb;
            nCurIndex = nCurIndex < i ? nCurIndex - h : nCurIndex - h + 1;
        }
    }
    if (pBlock->nSize != c)
        pBlock->Realloc(c);
}

// ---- FOPContainer: removal and replacement

void* FOPContainer::Remove()
{
    return nCount > 0 ? DoRemove(pCurBlock, nCurIndex) : nullptr;
}

void* FOPContainer::Remove(long nPos)
{
    if (nPos < 0 || nPos >= nCount)
        return nullptr;
    int i;
    FOPBlock* b = FindBlock(nPos, i);
    return DoRemove(b, i);
}

void* FOPContainer::Remove(void* p)
{
    int i;
    FOPBlock* b = FindPtr(p, i);
    return b ? DoRemove(b, i) : nullptr;
}

void* FOPContainer::DoRemove(FOPBlock* pBlock, int nIndex)
{
    ForgetLookup();
    void* p = pBlock->pNodes[nIndex];
    if (nCount == 1) {
        pBlock->nCount = 0;
        pCurBlock = pBlock;
        nCurIndex = 0;
        nCount = 0;
        return p;
    }
    if (pBlock->nCount > 1) {
        void** nodes = pBlock->pNodes;
        --pBlock->nCount;
        memmove(nodes + nIndex, nodes + nIndex + 1, (pBlock->nCount - nIndex) * sizeof(void*));
        if (pBlock->nCount == pBlock->nSize - nReSize - 4)
            pBlock->Realloc(pBlock->nSize - nReSize);
        if (pBlock == pCurBlock) {
            if (nIndex < nCurIndex)
                --nCurIndex;
            else if (nIndex == nCurIndex && nIndex == pBlock->nCount && nCurIndex != 0)
                --nCurIndex;
        }
    } else {
        FOPBlock* prev = pBlock->pPrev;
        FOPBlock* next = pBlock->pNext;
        if (prev)
            prev->pNext = next;
        else
            pFirstBlock = next;
        if (next)
            next->pPrev = prev;
        else
            pLastBlock = prev;
        if (pBlock == pCurBlock) {
            if (next) {
                pCurBlock = next;
                nCurIndex = 0;
            } else {
                pCurBlock = prev;
                nCurIndex = prev->nCount - 1;
            }
        }
        delete pBlock;
    }
    --nCount;
    return p;
}

void* FOPContainer::Replace(void* p)
{
    if (nCount == 0)
        return nullptr;
    void* old = pCurBlock->pNodes[nCurIndex];
    pCurBlock->pNodes[nCurIndex] = p;
    return old;
}

void* FOPContainer::Replace(void* p, long nPos)
{
    void** slot = GetObjectPtr(nPos);
    if (!slot)
        return nullptr;
    void* old = *slot;
    *slot = p;
    return old;
}

void* FOPContainer::Replace(void* pNew, void* pOld)
{
    int i;
    FOPBlock* b = FindPtr(pOld, i);
    if (!b)
        return nullptr;
    b->pNodes[i] = pNew;
    return pOld;
}

// ---- FOPContainer: cursor

void* FOPContainer::Seek(long nPos)
{
    if (nPos < 0 || nPos >= nCount)
        return nullptr;
    pCurBlock = FindBlock(nPos, nCurIndex);
    return pCurBlock->pNodes[nCurIndex];
}

void* FOPContainer::Seek(void* p)
{
    int i;
    FOPBlock* b = FindPtr(p, i);
    if (!b)
        return nullptr;
    pCurBlock = b;
    nCurIndex = i;
    return p;
}

void* FOPContainer::First()
{
    if (nCount == 0)
        return nullptr;
    pCurBlock = pFirstBlock;
    nCurIndex = 0;
    return pCurBlock->pNodes[0];
}

void* FOPContainer::Last()
{
    if (nCount == 0)
        return nullptr;
    pCurBlock = pLastBlock;
    nCurIndex = pCurBlock->nCount - 1;
    return pCurBlock->pNodes[nCurIndex];
}

void* FOPContainer::Next()
{
    if (nCount == 0)
        return nullptr;
    if (nCurIndex + 1 < pCurBlock->nCount)
        return pCurBlock->pNodes[++nCurIndex];
    if (!pCurBlock->pNext)
        return nullptr;
    pCurBlock = pCurBlock->pNext;
    nCurIndex = 0;
    return pCurBlock->pNodes[0];
}

void* FOPContainer::Prev()
{
    if (nCount == 0)
        return nullptr;
    if (nCurIndex > 0)
        return pCurBlock->pNodes[--nCurIndex];
    if (!pCurBlock->pPrev)
        return nullptr;
    pCurBlock = pCurBlock->pPrev;
    nCurIndex = pCurBlock->nCount - 1;
    return pCurBlock->pNodes[nCurIndex];
}

// ---- FOPContainer: size

void FOPContainer::Clear()
{
    ForgetLookup();
    FOPBlock* b = pFirstBlock;
    while (b) {
        FOPBlock* next = b->pNext;
        delete b;
        b = next;
    }
    pFirstBlock = pCurBlock = pLastBlock = nullptr;
    nCurIndex = 0;
    nCount = 0;
}

void FOPContainer::SetSize(long n)
{
    ForgetLookup();
    if (n < 0 || n == nCount)
        return;
    if (n == 0) {
        Clear();
        return;
    }
    if (n > nCount) {
        long d = n - nCount;
        if (!pLastBlock) {
            AppendFilled(n);
            pCurBlock = pFirstBlock;
            nCurIndex = 0;
        } else if (pLastBlock->nCount + d <= nBlockSize) {
            pLastBlock->Resize(int(pLastBlock->nCount + d));
        } else {
            d -= nBlockSize - pLastBlock->nCount;
            pLastBlock->Resize(nBlockSize);
            AppendFilled(d);
        }
        nCount = n;
        return;
    }
    int i;
    FOPBlock* keep = FindBlock(n - 1, i);
    bool curGone = false;
    for (FOPBlock* b = keep->pNext; b;) {
        FOPBlock* next = b->pNext;
        curGone = curGone || b == pCurBlock;
        delete b;
        b = next;
    }
    keep->pNext = nullptr;
    pLastBlock = keep;
    if (keep->nCount != i + 1)
        keep->Resize(i + 1);
    if (curGone || (pCurBlock == keep && nCurIndex > i)) {
        pCurBlock = keep;
        nCurIndex = i;
    }
    nCount = n;
}

// ---- FOPContainerSorter

namespace {

// A slot walked one step at a time; null block once it steps off either end.
struct SlotWalker
{
    FOPBlock* b;
    int i;

    void*& operator*() const { return b->pNodes[i]; }
    void Forward()
    {
        if (++i >= b->nCount) {
            b = b->pNext;
            i = 0;
        }
    }
    void Back()
    {
        if (--i < 0) {
            b = b->pPrev;
            i = b ? b->nCount - 1 : 0;
        }
    }
};

} // namespace

void FOPContainerSorter::DoSort(unsigned long from, unsigned long to) const
{
    unsigned long n = (unsigned long)m_rContainer.Count();
    unsigned long end = n < to ? n : to;
    unsigned long last = end == 0 ? 0 : end - 1;
    if (from < last)
        ImpSubSort(long(from), long(last));
}

void FOPContainerSorter::ImpSubSort(long lo, long hi) const
{
    const FOPContainer& c = m_rContainer;
    while (lo < hi) {
        void* pivot = c.DoGetObject((lo + hi) / 2);
        long i = lo, j = hi;
        SlotWalker si, sj;
        si.b = c.FindBlock(lo, si.i);
        sj.b = c.FindBlock(hi, sj.i);
        do {
            // The bounds only matter for a comparison that is not a strict
            // ordering; with a sound one the pivot stops both scans.
            while (i < hi && *si != pivot && Compare(*si, pivot) < 0) {
                ++i;
                si.Forward();
            }
            while (j > lo && *sj != pivot && Compare(pivot, *sj) < 0) {
                --j;
                sj.Back();
            }
            if (i <= j) {
                void* t = *si;
                *si = *sj;
                *sj = t;
                ++i;
                --j;
                if (i <= hi)
                    si.Forward();
                if (j >= lo)
                    sj.Back();
            }
        } while (i <= j);
        // The smaller side recurses and the larger one loops, which bounds
        // the stack; the sides are disjoint, so the result is the same.
        if (j - lo < hi - i) {
            if (lo < j)
                ImpSubSort(lo, j);
            lo = i;
        } else {
            if (i < hi)
                ImpSubSort(i, hi);
            hi = j;
        }
    }
}
