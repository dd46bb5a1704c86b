#pragma once
// Holds one reference to a reference-counted library object (FOIUnknown):
// taking an object adds a reference, letting it go releases it, copies share
// the object.
//
// Objects born with a reference of their own (property objects start at 1)
// are handed over with Attach or FOAdopt, which take that reference instead
// of adding one.

template <class T> class CFOSmartPtr
{
public:
    CFOSmartPtr() : m_p(nullptr) {}
    CFOSmartPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CFOSmartPtr(const CFOSmartPtr& other) : CFOSmartPtr(other.m_p) {}
    ~CFOSmartPtr()
    {
        if (m_p)
            m_p->Release();
    }

    CFOSmartPtr& operator=(T* p)
    {
        // Add first: p may be kept alive only by this holder.
        if (p)
            p->AddRef();
        T* old = m_p;
        m_p = p;
        if (old)
            old->Release();
        return *this;
    }
    CFOSmartPtr& operator=(const CFOSmartPtr& other) { return *this = other.m_p; }

    // Takes over the reference p comes with; releases the one held before.
    void Attach(T* p)
    {
        T* old = m_p;
        m_p = p;
        if (old)
            old->Release();
    }
    // Gives up the held reference to the caller without releasing it.
    T* Detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

    T* GetPointer() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    operator T*() const { return m_p; }
    bool IsNull() const { return m_p == nullptr; }

private:
    T* m_p;
};

// A holder of p that takes over its creation reference.
template <class T> CFOSmartPtr<T> FOAdopt(T* p)
{
    CFOSmartPtr<T> sp;
    sp.Attach(p);
    return sp;
}
