#include "framework/COlePropertyPage.h"

#include "framework/CString.h"

IMPLEMENT_DYNAMIC(COlePropertyPage, CDialog)

BEGIN_INTERFACE_MAP(COlePropertyPage, CDialog)
    INTERFACE_PART(COlePropertyPage, IID_IPropertyPage, PropertyPage)
END_INTERFACE_MAP()

COlePropertyPage::COlePropertyPage(UINT idDlg, UINT idCaption)
    : m_idDlg(idDlg), m_idCaption(idCaption), m_bDirty(FALSE), m_pPageSite(nullptr),
      m_pModuleState(AfxGetModuleState())
{
    AfxOleLockApp();
}

COlePropertyPage::~COlePropertyPage()
{
    ReleaseObjects();
    if (m_pPageSite)
        m_pPageSite->Release();
    AFX_MANAGE_STATE(m_pModuleState)
    AfxOleUnlockApp();
}

void COlePropertyPage::OnFinalRelease()
{
    AFX_MANAGE_STATE(m_pModuleState)
    if (m_hWnd)
        DestroyWindow();
    delete this;
}

void COlePropertyPage::ReleaseObjects()
{
    for (LPDISPATCH d : m_objects)
        if (d)
            d->Release();
    m_objects.clear();
}

LPDISPATCH* COlePropertyPage::GetObjectArray(ULONG* pnObjects)
{
    if (pnObjects)
        *pnObjects = static_cast<ULONG>(m_objects.size());
    return m_objects.empty() ? nullptr : m_objects.data();
}

void COlePropertyPage::SetModifiedFlag(BOOL bModified)
{
    BOOL was = m_bDirty;
    m_bDirty = bModified;
    if (bModified && !was && m_pPageSite)
        m_pPageSite->OnStatusChange(PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE);
}

BOOL COlePropertyPage::OnApply()
{
    m_bDirty = FALSE;
    return TRUE;
}

HRESULT COlePropertyPage::XPropertyPage::QueryInterface(REFIID riid, void** ppv)
{
    return m_pOwner->ExternalQueryInterface(&riid, ppv);
}

ULONG COlePropertyPage::XPropertyPage::AddRef()
{
    return m_pOwner->ExternalAddRef();
}

ULONG COlePropertyPage::XPropertyPage::Release()
{
    return m_pOwner->ExternalRelease();
}

HRESULT COlePropertyPage::XPropertyPage::SetPageSite(IPropertyPageSite* pPageSite)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (pPageSite)
        pPageSite->AddRef();
    if (pThis->m_pPageSite)
        pThis->m_pPageSite->Release();
    pThis->m_pPageSite = pPageSite;
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::Activate(HWND hWndParent, LPCRECT pRect, BOOL)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (!pRect)
        return E_POINTER;
    if (pThis->m_hWnd)
        return E_UNEXPECTED;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    if (!pThis->Create(pThis->m_idDlg, CWnd::FromHandle(hWndParent)))
        return E_OUTOFMEMORY;
    // A page is a plain child of the frame, whatever its template says.
    LONG_PTR style = ::GetWindowLongPtrA(pThis->m_hWnd, GWL_STYLE);
    style = (style & ~static_cast<LONG_PTR>(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD;
    ::SetWindowLongPtrA(pThis->m_hWnd, GWL_STYLE, style);
    ::SetParent(pThis->m_hWnd, hWndParent);
    ::MoveWindow(pThis->m_hWnd, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top,
                 TRUE);
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::Deactivate()
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (pThis->m_hWnd) {
        AFX_MANAGE_STATE(pThis->m_pModuleState)
        pThis->DestroyWindow();
    }
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::GetPageInfo(PROPPAGEINFO* pPageInfo)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (!pPageInfo)
        return E_POINTER;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CString title;
    title.LoadString(pThis->m_idCaption);
    int n = ::MultiByteToWideChar(CP_ACP, 0, title, -1, nullptr, 0);
    pPageInfo->pszTitle = static_cast<LPOLESTR>(::CoTaskMemAlloc(sizeof(OLECHAR) * (n > 0 ? n : 1)));
    if (!pPageInfo->pszTitle)
        return E_OUTOFMEMORY;
    pPageInfo->pszTitle[0] = 0;
    ::MultiByteToWideChar(CP_ACP, 0, title, -1, pPageInfo->pszTitle, n);
    pPageInfo->pszDocString = nullptr;
    pPageInfo->pszHelpFile = nullptr;
    pPageInfo->dwHelpContext = 0;
    // The template's size in dialog units, as pixels of the system font.
    pPageInfo->size.cx = 0;
    pPageInfo->size.cy = 0;
    HINSTANCE inst = AfxGetResourceHandle();
    if (HRSRC res = ::FindResourceA(inst, MAKEINTRESOURCEA(pThis->m_idDlg), reinterpret_cast<LPCSTR>(RT_DIALOG))) {
        if (HGLOBAL h = ::LoadResource(inst, res)) {
            const auto* tmpl = static_cast<const DLGTEMPLATE*>(::LockResource(h));
            const WORD* words = reinterpret_cast<const WORD*>(tmpl);
            bool extended = tmpl && words[1] == 0xFFFF;
            short cx = extended ? static_cast<short>(words[11]) : tmpl ? tmpl->cx : 0;
            short cy = extended ? static_cast<short>(words[12]) : tmpl ? tmpl->cy : 0;
            LONG units = ::GetDialogBaseUnits();
            pPageInfo->size.cx = MulDiv(cx, LOWORD(units), 4);
            pPageInfo->size.cy = MulDiv(cy, HIWORD(units), 8);
        }
    }
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::SetObjects(ULONG cObjects, IUnknown** ppUnk)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (cObjects && !ppUnk)
        return E_POINTER;
    pThis->ReleaseObjects();
    for (ULONG i = 0; i < cObjects; ++i) {
        LPDISPATCH d = nullptr;
        if (!ppUnk[i] || FAILED(ppUnk[i]->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d)))) {
            pThis->ReleaseObjects();
            return E_NOINTERFACE;
        }
        pThis->m_objects.push_back(d);
    }
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::Show(UINT nCmdShow)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (!pThis->m_hWnd)
        return E_UNEXPECTED;
    ::ShowWindow(pThis->m_hWnd, static_cast<int>(nCmdShow));
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::Move(LPCRECT pRect)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (!pRect)
        return E_POINTER;
    if (!pThis->m_hWnd)
        return E_UNEXPECTED;
    ::MoveWindow(pThis->m_hWnd, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top,
                 TRUE);
    return S_OK;
}

HRESULT COlePropertyPage::XPropertyPage::IsPageDirty()
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    return pThis->m_bDirty ? S_OK : S_FALSE;
}

HRESULT COlePropertyPage::XPropertyPage::Apply()
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    return pThis->OnApply() ? S_OK : E_FAIL;
}

HRESULT COlePropertyPage::XPropertyPage::Help(LPCOLESTR)
{
    return E_NOTIMPL;
}

HRESULT COlePropertyPage::XPropertyPage::TranslateAccelerator(MSG* pMsg)
{
    METHOD_PROLOGUE(COlePropertyPage, PropertyPage)
    if (!pMsg || !pThis->m_hWnd)
        return S_FALSE;
    return ::IsDialogMessageA(pThis->m_hWnd, pMsg) ? S_OK : S_FALSE;
}
