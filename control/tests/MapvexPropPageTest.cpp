// The control's property page: the "General" page of the class the control
// names, empty and never dirty.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"

#include "control/CMapvexPropPage.h"
#include "control/MapvexIds.h"

namespace {

class PageSite : public IPropertyPageSite
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyPageSite) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* lcid) override
    {
        *lcid = 0x409;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown** pp) override
    {
        *pp = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
    ULONG m_refs = 1;
};

TEST(MapvexPropPage, GeneralPageShowsForTheControlAndEditsNothing)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    EXPECT_TRUE(IsEqualCLSID(CLSID_MapvexPropPage, CMapvexPropPage::guid));

    auto* obj = static_cast<CMapvexPropPage*>(RUNTIME_CLASS(CMapvexPropPage)->CreateObject());
    ASSERT_NE(nullptr, obj);
    IPropertyPage* page = nullptr;
    ASSERT_EQ(S_OK, obj->ExternalQueryInterface(&IID_IPropertyPage, reinterpret_cast<void**>(&page)));
    obj->InternalRelease();

    PageSite site;
    ASSERT_EQ(S_OK, page->SetPageSite(&site));
    PROPPAGEINFO info = {};
    info.cb = sizeof info;
    ASSERT_EQ(S_OK, page->GetPageInfo(&info));
    EXPECT_STREQ(L"General", info.pszTitle);
    EXPECT_GT(info.size.cx, 0);
    EXPECT_GT(info.size.cy, 0);
    ::CoTaskMemFree(info.pszTitle);

    IUnknown* ctl = ctltest::CreateControl();
    ASSERT_EQ(S_OK, page->SetObjects(1, &ctl));
    HWND frame = ::CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 300, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
    RECT rc = {5, 5, 305, 105};
    ASSERT_EQ(S_OK, page->Activate(frame, &rc, FALSE));
    HWND child = ::GetWindow(frame, GW_CHILD);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(nullptr, ::GetWindow(child, GW_CHILD));  // an empty page
    EXPECT_EQ(S_FALSE, page->IsPageDirty());
    EXPECT_EQ(S_OK, page->Apply());
    ASSERT_EQ(S_OK, page->Deactivate());
    page->SetObjects(0, nullptr);
    page->SetPageSite(nullptr);
    page->Release();
    ctl->Release();
    ::DestroyWindow(frame);
}

} // namespace
