#pragma once
// A small in-place container for the control tests: a real top-level
// window, a client and in-place site that lets the control activate in it,
// and the control made the way its class factory makes it.

#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "framework/CFrameWnd.h"
#include "framework/AfxOle.h"
#include "init/FOInit.h"

#include <ocidl.h>
#include <olectl.h>

#include <vector>

namespace ctltest {

inline void StartLibrary()
{
    static bool started = false;
    if (!started) {
        FOInit(nullptr, 1);
        started = true;
    }
}

inline void PumpFor(DWORD ms)
{
    const DWORD end = ::GetTickCount() + ms;
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    } while (static_cast<LONG>(end - ::GetTickCount()) > 0);
}

// The control with one reference for the caller, as the factory hands it
// out; pCtrl receives the object itself.
inline IUnknown* CreateControl(CMapvexCtrl** pCtrl = nullptr)
{
    auto* ctrl = static_cast<CMapvexCtrl*>(RUNTIME_CLASS(CMapvexCtrl)->CreateObject());
    if (!ctrl)
        return nullptr;
    IUnknown* unk = nullptr;
    ctrl->ExternalQueryInterface(&IID_IUnknown, reinterpret_cast<void**>(&unk));
    ctrl->InternalRelease();
    if (pCtrl)
        *pCtrl = ctrl;
    return unk;
}

template <class I> I* Query(IUnknown* from, const IID& iid)
{
    I* p = nullptr;
    if (from)
        from->QueryInterface(iid, reinterpret_cast<void**>(&p));
    return p;
}

// The container's client and in-place site: the control is placed at
// m_rcPos in m_hwnd.
class Site : public IOleClientSite, public IOleInPlaceSite
{
public:
    explicit Site(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~Site() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IOleClientSite)
            *ppv = static_cast<IOleClientSite*>(this);
        else if (riid == IID_IOleInPlaceSite || riid == IID_IOleWindow)
            *ppv = static_cast<IOleInPlaceSite*>(this);
        else {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** pp) override
    {
        *pp = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** pp) override
    {
        *pp = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override
    {
        *phwnd = m_hwnd;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT pos,
                                               LPRECT clip, LPOLEINPLACEFRAMEINFO) override
    {
        *ppFrame = nullptr;
        *ppDoc = nullptr;
        *pos = m_rcPos;
        ::GetClientRect(m_hwnd, clip);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

    HWND m_hwnd;
    RECT m_rcPos = {10, 10, 410, 310};
    ULONG m_refs = 1;
};

// A container window with one control activated in place in it.
class Container
{
public:
    explicit Container(HWND hParent = nullptr, DWORD dwStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        hwnd = ::CreateWindowExA(0, "STATIC", "container", dwStyle | WS_CLIPCHILDREN, 0, 0, 480, 380, hParent,
                                 nullptr, ::GetModuleHandleA(nullptr), nullptr);
        site = new Site(hwnd);
    }
    ~Container()
    {
        Release();
        ::DestroyWindow(hwnd);
        delete site;
    }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Makes the control, gives it the site and activates it (verb),
    // answering the verb's result.
    // A control put in unk beforehand is used as it is.
    HRESULT Activate(LONG verb = OLEIVERB_INPLACEACTIVATE)
    {
        if (!unk)
            unk = CreateControl(&ctrl);
        IOleObject* ole = Query<IOleObject>(unk, IID_IOleObject);
        if (!ole)
            return E_NOINTERFACE;
        ole->SetClientSite(site);
        HRESULT hr = ole->DoVerb(verb, nullptr, site, 0, hwnd, &site->m_rcPos);
        ole->Release();
        return hr;
    }
    HWND ControlWindow() const
    {
        HWND h = nullptr;
        if (IOleInPlaceObject* ipo = Query<IOleInPlaceObject>(unk, IID_IOleInPlaceObject)) {
            ipo->GetWindow(&h);
            ipo->Release();
        }
        return h;
    }
    void Deactivate()
    {
        if (IOleInPlaceObject* ipo = Query<IOleInPlaceObject>(unk, IID_IOleInPlaceObject)) {
            ipo->InPlaceDeactivate();
            ipo->Release();
        }
    }
    void Release()
    {
        if (!unk)
            return;
        Deactivate();
        if (IOleObject* ole = Query<IOleObject>(unk, IID_IOleObject)) {
            ole->Close(OLECLOSE_NOSAVE);
            ole->SetClientSite(nullptr);
            ole->Release();
        }
        unk->Release();
        unk = nullptr;
        ctrl = nullptr;
    }

    HWND hwnd = nullptr;
    Site* site = nullptr;
    IUnknown* unk = nullptr;
    CMapvexCtrl* ctrl = nullptr;
};

// Records the messages a window is sent (WH_CALLWNDPROC on this thread).
class SentMessages
{
public:
    SentMessages() : m_hook(::SetWindowsHookExA(WH_CALLWNDPROC, &Proc, nullptr, ::GetCurrentThreadId()))
    {
        Current() = this;
    }
    ~SentMessages()
    {
        ::UnhookWindowsHookEx(m_hook);
        Current() = nullptr;
    }
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

    struct Sent
    {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
    };
    int Count(HWND hwnd, UINT message, WPARAM wParam) const
    {
        int n = 0;
        for (const Sent& s : m_sent)
            if (s.hwnd == hwnd && s.message == message && s.wParam == wParam)
                ++n;
        return n;
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const Sent& s : m_sent)
            if (s.message == message)
                ++n;
        return n;
    }
    void Clear() { m_sent.clear(); }

private:
    static SentMessages*& Current()
    {
        static SentMessages* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && Current()) {
            const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
            Current()->m_sent.push_back({cwp->hwnd, cwp->message, cwp->wParam});
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
    std::vector<Sent> m_sent;
};

} // namespace ctltest
