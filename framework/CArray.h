#pragma once
// Growable array of TYPE in one contiguous block (GetData), elements passed
// as ARG_TYPE. Capacity grows by the growth step, or, with step 0, by an
// eighth of the size clamped to 4 ... 1024 elements.

#include "framework/ContainerHelpers.h"

template<class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() override;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    int GetUpperBound() const { return m_nSize - 1; }
    // nGrowBy -1 keeps the current growth step.
    void SetSize(int nNewSize, int nGrowBy = -1);

    void FreeExtra();
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(int nIndex) const { ASSERT(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { ASSERT(nIndex >= 0 && nIndex < m_nSize); m_pData[nIndex] = newElement; }
    TYPE& ElementAt(int nIndex) { ASSERT(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
    const TYPE& operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(int nIndex, ARG_TYPE newElement);
    int Add(ARG_TYPE newElement);
    // Returns the index of the first appended element.
    int Append(const CArray& src);
    void Copy(const CArray& src);

    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
    void InsertAt(int nStartIndex, CArray* pNewArray);
    // A run reaching past the end is cut at the end.
    void RemoveAt(int nIndex, int nCount = 1);

    // The archive count form, then the elements through SerializeElements.
    void Serialize(CArchive& ar) override;

protected:
    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;

    // An argument that refers to one of our own elements dies with the old
    // block when the array grows.
    bool Holds(const void* p) const
    {
        return m_pData != nullptr && p >= static_cast<const void*>(m_pData)
            && p < static_cast<const void*>(m_pData + m_nSize);
    }
};

template<class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::~CArray()
{
    MvxContainer::DestructElements(m_pData, m_nSize);
    MvxContainer::Free(m_pData);
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    ASSERT(nNewSize >= 0);
    if (nNewSize < 0)
        return;
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;

    if (nNewSize == 0) {
        MvxContainer::DestructElements(m_pData, m_nSize);
        MvxContainer::Free(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    } else if (m_pData == nullptr) {
        m_pData = static_cast<TYPE*>(MvxContainer::Allocate((size_t)nNewSize, sizeof(TYPE)));
        MvxContainer::ConstructElements(m_pData, nNewSize);
        m_nSize = m_nMaxSize = nNewSize;
    } else if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize)
            MvxContainer::ConstructElements(m_pData + m_nSize, nNewSize - m_nSize);
        else
            MvxContainer::DestructElements(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    } else {
        int grow = m_nGrowBy;
        if (grow <= 0) {
            grow = m_nSize / 8;
            grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
        }
        const long long wanted = (long long)m_nMaxSize + grow;
        const int newMax = nNewSize < wanted ? (int)(wanted < 0x7FFFFFFF ? wanted : 0x7FFFFFFF) : nNewSize;
        TYPE* data = static_cast<TYPE*>(MvxContainer::Allocate((size_t)newMax, sizeof(TYPE)));
        MvxContainer::RelocateElements(data, m_pData, m_nSize);
        MvxContainer::ConstructElements(data + m_nSize, nNewSize - m_nSize);
        MvxContainer::Free(m_pData);
        m_pData = data;
        m_nSize = nNewSize;
        m_nMaxSize = newMax;
    }
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    TYPE* data = nullptr;
    if (m_nSize != 0) {
        data = static_cast<TYPE*>(MvxContainer::Allocate((size_t)m_nSize, sizeof(TYPE)));
        MvxContainer::RelocateElements(data, m_pData, m_nSize);
    }
    MvxContainer::Free(m_pData);
    m_pData = data;
    m_nMaxSize = m_nSize;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(int nIndex, ARG_TYPE newElement)
{
    ASSERT(nIndex >= 0);
    if (nIndex < 0)
        return;
    if (nIndex >= m_nSize) {
        if (nIndex >= m_nMaxSize && Holds(std::addressof(newElement))) {
            TYPE copy(newElement);
            SetSize(nIndex + 1, -1);
            m_pData[nIndex] = std::move(copy);
            return;
        }
        SetSize(nIndex + 1, -1);
    }
    m_pData[nIndex] = newElement;
}

template<class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    const int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

template<class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    const int nOldSize = m_nSize;
    const int nCount = src.m_nSize;
    SetSize(nOldSize + nCount, -1);
    // Read the source after growing: appending an array to itself.
    for (int i = 0; i < nCount; ++i)
        m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (&src == this)
        return;
    SetSize(src.m_nSize, -1);
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i] = src.m_pData[i];
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
    ASSERT(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0)
        return;
    if (Holds(std::addressof(newElement))) {
        TYPE copy(newElement);
        InsertAt(nIndex, copy, nCount);
        return;
    }
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        const int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
    }
    for (int i = 0; i < nCount; ++i)
        m_pData[nIndex + i] = newElement;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nStartIndex, CArray* pNewArray)
{
    ASSERT(pNewArray != nullptr && nStartIndex >= 0);
    if (pNewArray == nullptr || nStartIndex < 0 || pNewArray->m_nSize == 0)
        return;
    if (pNewArray == this) {
        CArray copy;
        copy.Copy(*this);
        InsertAt(nStartIndex, &copy);
        return;
    }
    const int nCount = pNewArray->m_nSize;
    if (nStartIndex >= m_nSize) {
        SetSize(nStartIndex + nCount, -1);
    } else {
        const int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        std::move_backward(m_pData + nStartIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
    }
    for (int i = 0; i < nCount; ++i)
        m_pData[nStartIndex + i] = pNewArray->m_pData[i];
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize || nCount <= 0)
        return;
    if (nCount > m_nSize - nIndex)
        nCount = m_nSize - nIndex;
    std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
    MvxContainer::DestructElements(m_pData + m_nSize - nCount, nCount);
    m_nSize -= nCount;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nSize);
        SerializeElements<TYPE>(ar, m_pData, m_nSize);
        return;
    }
    // A damaged count must not allocate more than the data can fill: grow
    // in steps while the elements arrive.
    const int nCount = MvxContainer::CountFromArchive(ar.ReadCount());
    SetSize(0, -1);
    int done = 0;
    while (done < nCount) {
        int step = done < 4096 ? 4096 : done;
        if (step > nCount - done)
            step = nCount - done;
        SetSize(done + step, -1);
        SerializeElements<TYPE>(ar, m_pData + done, step);
        done += step;
    }
}
