#pragma once
// A property page of a control: a child dialog that a property frame shows
// for the objects it is given (IPropertyPage).

#include "framework/CDialog.h"
#include "framework/AfxModuleState.h"

#include <ocidl.h>

#include <vector>

class MVX_API COlePropertyPage : public CDialog
{
    DECLARE_DYNAMIC(COlePropertyPage)
public:
    COlePropertyPage(UINT idDlg, UINT idCaption);
    ~COlePropertyPage() override;

    // The objects the page edits (their IDispatch), valid while shown.
    LPDISPATCH* GetObjectArray(ULONG* pnObjects);
    void SetModifiedFlag(BOOL bModified = TRUE);
    BOOL IsModified() const { return m_bDirty; }
    // Applies the page's values to the objects; the default clears the
    // modified mark.
    virtual BOOL OnApply();

protected:
    void OnFinalRelease() override;
    void PostNcDestroy() override {}
    void ReleaseObjects();

    UINT m_idDlg;
    UINT m_idCaption;
    BOOL m_bDirty;
    LPPROPERTYPAGESITE m_pPageSite;
    std::vector<LPDISPATCH> m_objects;
    AFX_MODULE_STATE* m_pModuleState;

public:
    BEGIN_INTERFACE_PART(PropertyPage, IPropertyPage)
        HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite*) override;
        HRESULT STDMETHODCALLTYPE Activate(HWND, LPCRECT, BOOL) override;
        HRESULT STDMETHODCALLTYPE Deactivate() override;
        HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO*) override;
        HRESULT STDMETHODCALLTYPE SetObjects(ULONG, IUnknown**) override;
        HRESULT STDMETHODCALLTYPE Show(UINT) override;
        HRESULT STDMETHODCALLTYPE Move(LPCRECT) override;
        HRESULT STDMETHODCALLTYPE IsPageDirty() override;
        HRESULT STDMETHODCALLTYPE Apply() override;
        HRESULT STDMETHODCALLTYPE Help(LPCOLESTR) override;
        HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override;
    END_INTERFACE_PART(PropertyPage)
    DECLARE_INTERFACE_MAP()
};
