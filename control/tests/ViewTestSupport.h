#pragma once
// A control view in a kit frame inside a window that stands for the
// control's own, bound to a control whose events reach a recording sink
// through the control's connection point.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "control/MapvexIds.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"
#include "init/FOInit.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "uikit/CFOPFrameWnd.h"

#include <ocidl.h>
#include <olectl.h>

namespace viewtest {

inline void StartLibrary()
{
    if (!gfxData.m_bFillBitmapsLoaded)
        FOInit(nullptr, 1);
}

inline void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// One event as the sink heard it: its id, the long and short arguments in
// order (a value by reference as the value it came with) and the strings.
struct Event
{
    DISPID id;
    std::vector<long> args;
    std::vector<std::string> texts;
};

// Records every event; answers the values by reference of the events named
// in answers with their value.
class RecordingSink : public IDispatch
{
public:
    std::vector<Event> events;
    std::map<DISPID, long> answers;
    // When set: the answer for each call (the event as heard so far); it
    // may also look at the state the event sees.
    std::function<long(const Event&)> answer;
    // When set: called with every event as it is heard.
    std::function<void(const Event&)> heard;
    ULONG refs = 1;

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
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        Event e{id, {}, {}};
        for (UINT i = p->cArgs; i-- > 0;) {
            VARIANT& v = p->rgvarg[i];
            switch (V_VT(&v)) {
            case VT_I4: e.args.push_back(V_I4(&v)); break;
            case VT_I2: e.args.push_back(V_I2(&v)); break;
            case VT_I4 | VT_BYREF:
                e.args.push_back(*V_I4REF(&v));
                if (answer)
                    *V_I4REF(&v) = answer(e);
                else if (answers.count(id))
                    *V_I4REF(&v) = answers[id];
                break;
            case VT_BSTR: {
                std::string s;
                for (const wchar_t* c = V_BSTR(&v); c && *c; ++c)
                    s += char(*c);
                e.texts.push_back(s);
                break;
            }
            default: e.args.push_back(-12345); break;
            }
        }
        events.push_back(e);
        if (heard)
            heard(e);
        return S_OK;
    }

    std::vector<DISPID> Ids() const
    {
        std::vector<DISPID> ids;
        for (const Event& e : events)
            ids.push_back(e.id);
        return ids;
    }
    // The events of one id.
    std::vector<Event> Of(DISPID id) const
    {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.id == id)
                out.push_back(e);
        return out;
    }
};

// A control view whose context menus are noted instead of shown.
class LogView : public CMapvexView
{
public:
    std::vector<CPoint> menus;
    UINT TrackCanvasMenu(CMenu*, UINT, const CPoint& ptScreen, CWnd*) override
    {
        menus.push_back(ptScreen);
        return 0;
    }
};

// A model that notes the form property changes reported to it.
class LogModel : public CFODataModel
{
public:
    std::vector<int> changes;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override
    {
        changes.push_back(nPropId);
        CFODataModel::OnModelPropertyChange(nPropId, pProp);
    }
    int UndoSteps()
    {
        CStringArray texts;
        GetUndoActionText(&texts);
        return int(texts.GetSize());
    }
};

class ViewApp : public CWinApp
{
public:
    ViewApp() : CWinApp("ControlViewTests") {}
};

class ControlViewHost : public ::testing::Test
{
protected:
    ViewApp app;
    LogModel model;
    HWND hCtrlWnd = nullptr;
    CMapvexCtrl* ctrl = nullptr;
    CFOPFrameWnd* frame = nullptr;
    LogView* view = nullptr;
    RecordingSink sink;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;

    void SetUp() override
    {
        StartLibrary();
        // The real cursor stays off the windows: a move it sends would take
        // the place of a test's first move.
        ::SetCursorPos(0, 0);
        model.SetDesignMode(TRUE);
        model.ShowGrid(FALSE);
        hCtrlWnd = ::CreateWindowA("STATIC", "ctrl", WS_POPUP | WS_CLIPCHILDREN, 100, 100, 520, 420, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, hCtrlWnd);
        ctrl = new CMapvexCtrl;
        ASSERT_TRUE(ctrl->Attach(hCtrlWnd));
        frame = new CFOPFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), ctrl));
        view = new LogView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), frame,
                                 AFX_IDW_PANE_FIRST));
        // The cursor away from the window: no mouse move of its own reaches
        // the view.
        ::SetCursorPos(5, 5);
        ::ShowWindow(hCtrlWnd, SW_SHOWNOACTIVATE);
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
        model.changes.clear();

        IConnectionPointContainer* cpc = nullptr;
        ASSERT_EQ(S_OK, ctrl->ExternalQueryInterface(&IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)));
        ASSERT_EQ(S_OK, cpc->FindConnectionPoint(DIID__DMapvexEvents, &point));
        cpc->Release();
        ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
    }
    void TearDown() override
    {
        if (point) {
            point->Unadvise(cookie);
            point->Release();
        }
        if (view)
            view->SetFocusShape(nullptr);
        // The frame takes the view with it.
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        if (ctrl) {
            ctrl->Detach();
            ctrl->InternalRelease();
        }
        if (hCtrlWnd)
            ::DestroyWindow(hCtrlWnd);
        PumpMessages();
    }

    CFORectShape* AddRect(long l, long t, long r, long b, const char* pszCaption = "")
    {
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->Create(FOPRect(l, t, r, b));
        p->SetObjectCaption(pszCaption);
        model.AddShape(p);
        p->Release();
        return p;
    }
    // The client point of a logical point of the canvas.
    CPoint ClientOf(CPoint ptLogical)
    {
        view->FOLPtoDP(&ptLogical, 1);
        return ptLogical;
    }
    void Send(UINT message, UINT nFlags, CPoint pt)
    {
        view->SendMessage(message, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static long H(const CObject* p) { return FOPHandleTable::HandleOf(p); }
};

} // namespace viewtest
