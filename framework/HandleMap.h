#pragma once
// Maps from platform handles to the wrapper objects that own or borrow them.
// Internal to the module; one map per wrapper family and per thread, as
// wrappers belong to the thread that made them.
//
// Permanent entries are wrappers that own their handle (Attach, Create...):
// FromHandle finds them, so SelectObject can hand back the caller's own
// wrapper. Temporary entries are wrappers FromHandle made for a handle
// nobody wraps; they borrow the handle and live until DeleteTemp. Nothing
// calls DeleteTemp on its own yet (there is no idle loop): temporaries
// build up until the owner's DeleteTempMap or the thread's end.

#include "framework/Framework.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace mvx {

// Per-thread objects released by ReleaseThreadMaps at the thread's end
// rather than by thread-local destructors.
typedef void (*ThreadReleaseFn)(void*);
MVX_API void RegisterThreadReleaseRaw(void** slot, bool* gone, ThreadReleaseFn release);
template <class M> void RegisterThreadRelease(M** slot, bool* gone, ThreadReleaseFn release)
{
    RegisterThreadReleaseRaw(reinterpret_cast<void**>(slot), gone, release);
}
// Deletes every handle map of the calling thread; later lookups answer null.
MVX_API void ReleaseThreadMaps();

// GetSafeHandle and kin answer null when called through a null pointer; the
// barrier keeps the compiler from assuming `this` is never null.
inline bool IsNullThis(const void* p)
{
    asm("" : "+r"(p));
    return p == nullptr;
}

// Open-addressing table keyed by handle value; no allocation per entry,
// which matters as every pen and brush of every shape passes through it.
class HandleTable
{
public:
    HandleTable() = default;
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;
    ~HandleTable() { std::free(m_slots); }

    void* Lookup(const void* key) const
    {
        if (!m_slots || !key)
            return nullptr;
        for (size_t i = Hash(key) & m_mask;; i = (i + 1) & m_mask) {
            const Slot& s = m_slots[i];
            if (s.key == key)
                return s.value;
            if (!s.key)
                return nullptr;
        }
    }

    void Set(const void* key, void* value)
    {
        if (!key)
            return;
        if ((m_used + 1) * 2 > m_mask + 1)
            Grow();
        size_t tomb = SIZE_MAX;
        for (size_t i = Hash(key) & m_mask;; i = (i + 1) & m_mask) {
            Slot& s = m_slots[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (s.key == Tombstone() && tomb == SIZE_MAX)
                tomb = i;
            if (!s.key) {
                if (tomb != SIZE_MAX) {
                    m_slots[tomb] = {key, value};
                } else {
                    s = {key, value};
                    ++m_used;
                }
                ++m_count;
                return;
            }
        }
    }

    // Removes the entry only while it still maps to value.
    void Remove(const void* key, const void* value)
    {
        if (!m_slots || !key)
            return;
        for (size_t i = Hash(key) & m_mask;; i = (i + 1) & m_mask) {
            Slot& s = m_slots[i];
            if (s.key == key) {
                if (s.value == value) {
                    s = {Tombstone(), nullptr};
                    --m_count;
                }
                return;
            }
            if (!s.key)
                return;
        }
    }

    void Clear()
    {
        std::free(m_slots);
        m_slots = nullptr;
        m_mask = m_used = m_count = 0;
    }

    size_t GetCount() const { return m_count; }

private:
    struct Slot {
        const void* key;
        void* value;
    };
    static const void* Tombstone() { return reinterpret_cast<const void*>(uintptr_t(1)); }
    static size_t Hash(const void* key)
    {
        uintptr_t k = reinterpret_cast<uintptr_t>(key);
        k ^= k >> 16;
        k *= 0x45d9f3bu;
        k ^= k >> 13;
        return static_cast<size_t>(k);
    }
    void Grow()
    {
        Slot* old = m_slots;
        size_t oldSize = m_slots ? m_mask + 1 : 0;
        size_t size = 64;
        while (size < (m_count + 1) * 4)
            size *= 2;
        m_slots = static_cast<Slot*>(std::calloc(size, sizeof(Slot)));
        m_mask = size - 1;
        m_used = m_count = 0;
        for (size_t i = 0; i < oldSize; ++i)
            if (old[i].key && old[i].key != Tombstone())
                Set(old[i].key, old[i].value);
        std::free(old);
    }

    Slot* m_slots = nullptr;
    size_t m_mask = 0;
    size_t m_used = 0;   // live entries and tombstones
    size_t m_count = 0;  // live entries
};

// T is the wrapper base; Release(T*) clears the borrowed handle(s) without
// destroying them, so deleting the wrapper leaves the handle alone.
template <class T, void (*Release)(T*)>
class HandleMap
{
public:
    T* LookupPermanent(const void* h) const { return static_cast<T*>(m_permanent.Lookup(h)); }
    T* Lookup(const void* h) const
    {
        if (T* p = LookupPermanent(h))
            return p;
        return static_cast<T*>(m_temporary.Lookup(h));
    }
    void SetPermanent(const void* h, T* p) { m_permanent.Set(h, p); }
    void Remove(const void* h, T* p)
    {
        m_permanent.Remove(h, p);
        m_temporary.Remove(h, p);
    }

    // make() builds an empty wrapper; the caller then gives it the handle.
    template <class Make>
    T* FromHandle(const void* h, Make make)
    {
        if (!h)
            return nullptr;
        if (T* p = Lookup(h))
            return p;
        T* p = make();
        m_temporary.Set(h, p);
        m_temps.push_back(p);
        return p;
    }

    void DeleteTemp()
    {
        std::vector<T*> temps;
        temps.swap(m_temps);
        m_temporary.Clear();
        for (T* p : temps) {
            Release(p);
            delete p;
        }
    }

    ~HandleMap()
    {
        // Thread end: temporaries go, permanent wrappers belong to their owners.
        DeleteTemp();
    }

    // The calling thread's map; null once the thread's end has released it
    // (a wrapper living in static storage may be destroyed after that).
    // The thread-locals are plain values: a thread-local with a destructor
    // would be destroyed after the thread's storage block is freed, and its
    // writes would land in freed memory.
    static HandleMap* ForThread()
    {
        thread_local HandleMap* t_map = nullptr;
        thread_local bool t_gone = false;
        if (!t_map && !t_gone) {
            t_map = new HandleMap;
            RegisterThreadRelease(&t_map, &t_gone, [](void* m) { delete static_cast<HandleMap*>(m); });
        }
        return t_map;
    }

private:
    HandleTable m_permanent;
    HandleTable m_temporary;
    std::vector<T*> m_temps;
};

} // namespace mvx
