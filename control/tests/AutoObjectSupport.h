#pragma once
// The control activated in a container, and late-bound calls on the
// automation objects it leads to: by id or by name, gets, puts and the
// objects that come back.

#include <gtest/gtest.h>

#include "ControlHostSupport.h"
#include "DispatchTestSupport.h"

#include "control/CMapvexCtrl.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <string>

namespace autoobj {

// An owned IDispatch: Nothing when null.
class Obj
{
public:
    Obj() = default;
    explicit Obj(IDispatch* p) : m_p(p) {}
    Obj(const Obj& o) : m_p(o.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    Obj& operator=(const Obj& o)
    {
        if (o.m_p)
            o.m_p->AddRef();
        if (m_p)
            m_p->Release();
        m_p = o.m_p;
        return *this;
    }
    ~Obj()
    {
        if (m_p)
            m_p->Release();
    }
    IDispatch* get() const { return m_p; }
    bool IsNothing() const { return m_p == nullptr; }
    // The object's identity.
    IUnknown* Identity() const
    {
        IUnknown* u = nullptr;
        if (m_p && SUCCEEDED(m_p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u))))
            u->Release();
        return u;
    }
    bool Is(const Obj& o) const { return Identity() == o.Identity(); }

    DISPID IdOf(const wchar_t* pszName) const { return DispCaller(m_p).IdOf(pszName); }
    // A method or property get by id; the result in pResult.
    HRESULT Invoke(DISPID id, std::initializer_list<VARIANT> args, VARIANT* pResult = nullptr) const
    {
        return DispCaller(m_p).Call(id, args, pResult);
    }
    HRESULT Invoke(const wchar_t* pszName, std::initializer_list<VARIANT> args, VARIANT* pResult = nullptr) const
    {
        return DispCaller(m_p).Call(IdOf(pszName), args, pResult);
    }
    template <class K> long Long(K member, std::initializer_list<VARIANT> args = {}) const
    {
        return AsLong(member, args);
    }
    template <class K> double Double(K member, std::initializer_list<VARIANT> args = {}) const
    {
        VARIANT r;
        VariantInit(&r);
        if (FAILED(Invoke(member, args, &r)))
            return -1.0;
        VARIANT d;
        VariantInit(&d);
        const double v = SUCCEEDED(VariantChangeType(&d, &r, 0, VT_R8)) ? V_R8(&d) : -1.0;
        VariantClear(&r);
        return v;
    }
    template <class K> std::string Text(K member, std::initializer_list<VARIANT> args = {}) const
    {
        VARIANT r;
        VariantInit(&r);
        if (FAILED(Invoke(member, args, &r)) || V_VT(&r) != VT_BSTR)
            return "<fail>";
        std::string s;
        for (const wchar_t* p = V_BSTR(&r); p && *p; ++p)
            s += char(*p);
        VariantClear(&r);
        return s;
    }
    // The object a member returns; Nothing on failure or for no object.
    template <class K> Obj Get(K member, std::initializer_list<VARIANT> args = {}) const
    {
        VARIANT r;
        VariantInit(&r);
        if (FAILED(Invoke(member, args, &r)))
            return Obj();
        if (V_VT(&r) != VT_DISPATCH) {
            VariantClear(&r);
            return Obj();
        }
        return Obj(V_DISPATCH(&r));
    }
    // A property put; the value is cleared afterwards.
    HRESULT Put(DISPID id, VARIANT value) const
    {
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params = {&value, &named, 1, 1};
        const HRESULT hr =
            m_p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
        VariantClear(&value);
        return hr;
    }
    HRESULT Put(const wchar_t* pszName, VARIANT value) const { return Put(IdOf(pszName), value); }

private:
    template <class K> long AsLong(K member, std::initializer_list<VARIANT> args) const
    {
        VARIANT r;
        VariantInit(&r);
        if (FAILED(Invoke(member, args, &r)))
            return -9999;
        VARIANT l;
        VariantInit(&l);
        const long v = SUCCEEDED(VariantChangeType(&l, &r, 0, VT_I4)) ? V_I4(&l) : -9999;
        VariantClear(&r);
        return v;
    }

    IDispatch* m_p = nullptr;
};

// The control in place in a container window, with its view and model.
class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        ctrl = box.ctrl;
        ASSERT_NE(ctrl, nullptr);
        model = ctrl->GetActiveModel();
        ASSERT_NE(model, nullptr);
        control = Obj(ctrl->GetIDispatch(TRUE));
    }
    void TearDown() override
    {
        control = Obj();
        box.Release();
    }

    // A rectangle put straight into the model.
    CFODrawShape* AddRect(long l, long t, long r, long b)
    {
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->Create(FOPRect(l, t, r, b));
        model->AddShape(p);
        p->Release();
        return p;
    }
    static long H(const CFODrawShape* p) { return FOPHandleTable::HandleOf(p); }
    Obj Page() const { return control.Get(1979); }

    ctltest::Container box;
    CMapvexCtrl* ctrl = nullptr;
    CFODataModel* model = nullptr;
    Obj control;
};

} // namespace autoobj
