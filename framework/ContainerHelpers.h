#pragma once
// What the template containers do with their elements: build them in raw
// storage, move them, compare, hash and archive them; and the block
// allocator of list and map nodes. A container of a type of its own can
// specialise CompareElements, HashKey and SerializeElements for it.

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CObject.h"
#include "framework/CString.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#define BEFORE_START_POSITION ((POSITION)(INT_PTR)-1)

namespace MvxContainer {

// Raw storage for count elements of size bytes; a size that does not fit in
// memory fails like an allocation that does.
inline void* Allocate(size_t count, size_t size)
{
    if (size != 0 && count > ((size_t)-1) / size)
        AfxThrowMemoryException();
    void* p = ::operator new(count * size, std::nothrow);
    if (p == nullptr)
        AfxThrowMemoryException();
    return p;
}

inline void Free(void* p)
{
    ::operator delete(p);
}

// New elements start from zeroed bytes, so that plain structs and points come
// out as zeros whatever their default constructor leaves.
template<class TYPE>
inline void ConstructElements(TYPE* p, int count)
{
    if (count <= 0)
        return;
    std::memset(static_cast<void*>(p), 0, (size_t)count * sizeof(TYPE));
    if constexpr (!std::is_trivially_default_constructible_v<TYPE>)
        for (int i = 0; i < count; ++i)
            ::new (static_cast<void*>(p + i)) TYPE;
}

template<class TYPE>
inline void DestructElements(TYPE* p, int count)
{
    if constexpr (!std::is_trivially_destructible_v<TYPE>)
        for (int i = 0; i < count; ++i)
            p[i].~TYPE();
}

// Moves count live elements into raw storage that does not overlap them;
// the source is raw afterwards.
template<class TYPE>
inline void RelocateElements(TYPE* dst, TYPE* src, int count)
{
    if (count <= 0)
        return;
    if constexpr (std::is_trivially_copyable_v<TYPE>) {
        std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src),
                    (size_t)count * sizeof(TYPE));
    } else {
        for (int i = 0; i < count; ++i) {
            ::new (static_cast<void*>(dst + i)) TYPE(std::move(src[i]));
            src[i].~TYPE();
        }
    }
}

// Blocks of list and map nodes, chained for release all at once.
struct alignas(std::max_align_t) CPlex
{
    CPlex* pNext;

    void* data() { return this + 1; }

    static CPlex* Create(CPlex*& head, size_t count, size_t size)
    {
        CPlex* p = static_cast<CPlex*>(Allocate(1, sizeof(CPlex) + count * size));
        p->pNext = head;
        head = p;
        return p;
    }

    void FreeDataChain()
    {
        CPlex* p = this;
        while (p != nullptr) {
            CPlex* next = p->pNext;
            Free(p);
            p = next;
        }
    }
};

// Multi-byte text hashed byte by byte, the bytes taken as signed chars:
// map iteration order, and so the order of stored tables, follows from it.
inline UINT HashString(LPCSTR key)
{
    UINT hash = 0;
    if (key != nullptr)
        while (*key != '\0')
            hash = (hash << 5) + hash + (UINT)(int)(signed char)*key++;
    return hash;
}

} // namespace MvxContainer

template<class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* element1, const ARG_TYPE* element2)
{
    return *element1 == *element2;
}

// Integers and pointers hash to their value shifted right by four, text to
// the string hash; the map takes the result modulo its table size.
template<class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    typedef std::remove_cv_t<std::remove_reference_t<ARG_KEY>> Key;
    if constexpr (std::is_convertible_v<ARG_KEY, LPCSTR>)
        return MvxContainer::HashString(static_cast<LPCSTR>(key));
    else if constexpr (std::is_pointer_v<Key>)
        return (UINT)((UINT_PTR)key >> 4);
    else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
        return (UINT)(DWORD)key >> 4;
    else
        static_assert(sizeof(Key) == 0, "specialise HashKey for this key type");
}

// Default archive form of elements: their bytes as they lie in memory. A
// short read is the end of the data.
template<class TYPE>
inline void SerializeElements(CArchive& ar, TYPE* elements, int count)
{
    if (count <= 0)
        return;
    const size_t bytes = (size_t)count * sizeof(TYPE);
    if (ar.IsStoring()) {
        ar.Write(elements, (UINT)bytes);
    } else if (ar.Read(elements, (UINT)bytes) != (UINT)bytes) {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}

template<>
inline void SerializeElements<CString>(CArchive& ar, CString* elements, int count)
{
    if (ar.IsStoring()) {
        for (int i = 0; i < count; ++i)
            ar << elements[i];
    } else {
        for (int i = 0; i < count; ++i)
            ar >> elements[i];
    }
}

namespace MvxContainer {

// A count read from an archive becomes an int size; a count no array can
// hold means the data is damaged.
inline int CountFromArchive(DWORD_PTR count)
{
    if (count > (DWORD_PTR)0x7FFFFFFF)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return (int)count;
}

} // namespace MvxContainer
