#pragma once
// A recording sink of the control's event interface for tests: connect it
// to a CMapvexCtrl, fire, and read back each call as "id(args)". Values by
// reference are answered with the value set for that event's id (1 by
// default, so the step goes on).

#include "control/CMapvexCtrl.h"
#include "control/MapvexIds.h"
#include "framework/CString.h"

#include <map>
#include <string>
#include <vector>

class MapvexEventSink : public IDispatch
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID__DMapvexEvents) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        std::string call = std::to_string(id) + "(";
        for (UINT i = p->cArgs; i-- > 0;) {  // the first argument sits last
            VARIANT& v = p->rgvarg[i];
            if (V_VT(&v) == VT_I4)
                call += "i4:" + std::to_string(V_I4(&v));
            else if (V_VT(&v) == VT_I2)
                call += "i2:" + std::to_string(V_I2(&v));
            else if (V_VT(&v) == VT_BSTR)
                call += "s:" + std::string(CString(V_BSTR(&v)));
            else if (V_VT(&v) == (VT_I4 | VT_BYREF)) {
                call += "pi4:" + std::to_string(*V_I4REF(&v));
                auto answer = m_answers.find(id);
                if (answer != m_answers.end())
                    *V_I4REF(&v) = answer->second;
            } else
                call += "?";
            call += i ? "," : "";
        }
        m_calls.push_back(call + ")");
        return S_OK;
    }

    // Connects to the control's event connection point; FALSE on failure.
    bool Connect(CMapvexCtrl* pCtrl)
    {
        IConnectionPointContainer* cpc = nullptr;
        if (FAILED(pCtrl->ExternalQueryInterface(&IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc))))
            return false;
        HRESULT hr = cpc->FindConnectionPoint(DIID__DMapvexEvents, &m_cp);
        cpc->Release();
        return SUCCEEDED(hr) && SUCCEEDED(m_cp->Advise(this, &m_cookie));
    }
    void Disconnect()
    {
        if (m_cp) {
            m_cp->Unadvise(m_cookie);
            m_cp->Release();
            m_cp = nullptr;
        }
    }
    // The calls of one id, in order.
    std::vector<std::string> CallsOf(DISPID id) const
    {
        std::vector<std::string> out;
        const std::string head = std::to_string(id) + "(";
        for (const std::string& c : m_calls)
            if (c.compare(0, head.size(), head) == 0)
                out.push_back(c);
        return out;
    }

    ULONG m_refs = 1;
    std::vector<std::string> m_calls;
    std::map<DISPID, long> m_answers;
    IConnectionPoint* m_cp = nullptr;
    DWORD m_cookie = 0;
};
