#pragma once
// Growable array of pointers. Emptying or destroying it frees only its own
// storage, never what the elements point to. The grow step starts at 1 and
// is multiplied by 4 on each growth, up to 0x40000.

#include <cstdlib>
#include <cstring>

template <class T>
class CFOArray
{
public:
    CFOArray() = default;
    ~CFOArray() { std::free(m_pData); }

    int GetSize() const { return m_nCount; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }
    T GetAt(int i) const { return m_pData[i]; }

    // New slots hold null. FALSE when the storage cannot grow.
    bool SetSize(int n)
    {
        if (n < 0)
            return false;
        if (n > m_nCapacity && !Reserve(n))
            return false;
        for (int i = m_nCount; i < n; ++i)
            m_pData[i] = nullptr;
        m_nCount = n;
        return true;
    }
    int Add(T v)
    {
        if (m_nCount == m_nCapacity)
        {
            int next = m_nCapacity + m_nGrowBy;
            if (m_nGrowBy < 0x40000)
                m_nGrowBy = m_nGrowBy * 4 > 0x40000 ? 0x40000 : m_nGrowBy * 4;
            if (!Reserve(next))
                return -1;
        }
        m_pData[m_nCount] = v;
        return m_nCount++;
    }
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count <= 0 || index >= m_nCount)
            return;
        if (index + count > m_nCount)
            count = m_nCount - index;
        std::memmove(m_pData + index, m_pData + index + count, (m_nCount - index - count) * sizeof(T));
        m_nCount -= count;
    }
    void RemoveAll()
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_nCount = m_nCapacity = 0;
        m_nGrowBy = 1;
    }

private:
    bool Reserve(int n)
    {
        T* p = static_cast<T*>(std::realloc(m_pData, sizeof(T) * static_cast<size_t>(n)));
        if (!p)
            return false;
        m_pData = p;
        m_nCapacity = n;
        return true;
    }

    T* m_pData = nullptr;
    int m_nGrowBy = 1;
    int m_nCapacity = 0;
    int m_nCount = 0;

    CFOArray(const CFOArray&) = delete;
    CFOArray& operator=(const CFOArray&) = delete;
};
