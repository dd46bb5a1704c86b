#include "framework/COleClientItem.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CView.h"

#include <vector>

IMPLEMENT_DYNAMIC(COleClientItem, CDocItem)
IMPLEMENT_DYNAMIC(COleDocObjectItem, COleClientItem)

BEGIN_INTERFACE_MAP(COleClientItem, CDocItem)
    INTERFACE_PART(COleClientItem, IID_IOleClientSite, OleClientSite)
    INTERFACE_PART(COleClientItem, IID_IAdviseSink, AdviseSink)
    INTERFACE_PART(COleClientItem, IID_IOleInPlaceSite, OleIPSite)
    INTERFACE_PART(COleClientItem, IID_IOleWindow, OleIPSite)
    INTERFACE_PART(COleClientItem, IID_IOleInPlaceFrame, OleIPFrame)
    INTERFACE_PART(COleClientItem, IID_IOleInPlaceUIWindow, OleIPFrame)
END_INTERFACE_MAP()

#define MVX_ITEM_PART_UNKNOWN(localClass) \
    HRESULT COleClientItem::X##localClass::QueryInterface(REFIID riid, void** ppv) \
    { \
        return m_pOwner->ExternalQueryInterface(&riid, ppv); \
    } \
    ULONG COleClientItem::X##localClass::AddRef() { return m_pOwner->ExternalAddRef(); } \
    ULONG COleClientItem::X##localClass::Release() { return m_pOwner->ExternalRelease(); }

MVX_ITEM_PART_UNKNOWN(OleClientSite)
MVX_ITEM_PART_UNKNOWN(AdviseSink)
MVX_ITEM_PART_UNKNOWN(OleIPSite)
MVX_ITEM_PART_UNKNOWN(OleIPFrame)

namespace {

template <class T> void ReleaseItemPtr(T*& p)
{
    if (p) {
        T* q = p;
        p = nullptr;
        q->Release();
    }
}

// Bytes stored in an archive are read whole only up to this size.
const DWORD kMaxItemBytes = 256u * 1024u * 1024u;

} // namespace

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
    : m_nDrawAspect(DVASPECT_CONTENT), m_dwItemNumber(0), m_lpObject(nullptr), m_lpViewObject(nullptr),
      m_lpStorage(nullptr), m_lpLockBytes(nullptr), m_pView(nullptr), m_nItemState(emptyState),
      m_nItemType(OT_UNKNOWN), m_dwConnection(0), m_lpActiveObject(nullptr)
{
    if (pContainerDoc) {
        pContainerDoc->AddItem(this);
        m_dwItemNumber = pContainerDoc->GetNewItemNumber();
    }
}

COleClientItem::~COleClientItem()
{
    Release(OLECLOSE_NOSAVE);
    ReleaseItemPtr(m_lpActiveObject);
    ReleaseStorage();
}

HWND COleClientItem::GetFrameWindow() const
{
    HWND view = ViewWindow();
    return view ? ::GetAncestor(view, GA_ROOT) : nullptr;
}

void COleClientItem::SetItemState(UINT nState)
{
    if (m_nItemState == nState)
        return;
    m_nItemState = nState;
    OnChange(OLE_CHANGED_STATE, nState);
}

BOOL COleClientItem::IsRunning() const
{
    return m_lpObject && ::OleIsRunning(m_lpObject);
}

HWND COleClientItem::ViewWindow() const
{
    return m_pView ? m_pView->GetSafeHwnd() : nullptr;
}

void COleClientItem::ReleaseStorage()
{
    ReleaseItemPtr(m_lpStorage);
    ReleaseItemPtr(m_lpLockBytes);
}

// The object's storage: the item's own in a compound document, else a
// compound file in memory of the item's own.
BOOL COleClientItem::MakeStorage()
{
    ReleaseStorage();
    COleDocument* doc = GetDocument();
    if (doc && doc->m_bCompoundFile) {
        m_lpStorage = doc->GetItemStorage(m_dwItemNumber, TRUE);
        return m_lpStorage != nullptr;
    }
    if (FAILED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &m_lpLockBytes)))
        return FALSE;
    if (FAILED(::StgCreateDocfileOnILockBytes(m_lpLockBytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                              &m_lpStorage))) {
        ReleaseStorage();
        return FALSE;
    }
    return TRUE;
}

BOOL COleClientItem::CreateNewItem(REFCLSID clsid, OLERENDER render, CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    Release(OLECLOSE_NOSAVE);
    if (!MakeStorage())
        return FALSE;
    FORMATETC fe = {cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (lpFormatEtc)
        fe = *lpFormatEtc;
    LPFORMATETC pfe = (render == OLERENDER_FORMAT || lpFormatEtc) ? &fe : nullptr;
    SCODE sc = ::OleCreate(clsid, IID_IOleObject, render, pfe, &m_xOleClientSite, m_lpStorage,
                           reinterpret_cast<void**>(&m_lpObject));
    m_nItemType = OT_EMBEDDED;
    return FinishCreate(sc);
}

BOOL COleClientItem::CreateCloneFrom(const COleClientItem* pSrcItem)
{
    if (!pSrcItem || !pSrcItem->m_lpObject)
        return FALSE;
    Release(OLECLOSE_NOSAVE);
    if (!MakeStorage())
        return FALSE;
    LPPERSISTSTORAGE persist = nullptr;
    SCODE sc = pSrcItem->m_lpObject->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&persist));
    if (SUCCEEDED(sc)) {
        sc = ::OleSave(persist, m_lpStorage, FALSE);
        persist->SaveCompleted(nullptr);
        persist->Release();
    }
    if (SUCCEEDED(sc))
        sc = ::OleLoad(m_lpStorage, IID_IOleObject, &m_xOleClientSite, reinterpret_cast<void**>(&m_lpObject));
    m_nItemType = pSrcItem->m_nItemType;
    m_nDrawAspect = pSrcItem->m_nDrawAspect;
    return FinishCreate(sc);
}

BOOL COleClientItem::FinishCreate(SCODE sc)
{
    if (FAILED(sc) || !m_lpObject) {
        Release(OLECLOSE_NOSAVE);
        ReleaseStorage();
        return FALSE;
    }
    m_lpObject->Advise(&m_xAdviseSink, &m_dwConnection);
    if (SUCCEEDED(m_lpObject->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&m_lpViewObject))))
        m_lpViewObject->SetAdvise(m_nDrawAspect, 0, &m_xAdviseSink);
    ::OleSetContainedObject(m_lpObject, TRUE);
    SetItemState(loadedState);
    return TRUE;
}

void COleClientItem::Run()
{
    if (m_lpObject && !::OleIsRunning(m_lpObject))
        ::OleRun(m_lpObject);
}

void COleClientItem::Close(OLECLOSE dwCloseOption)
{
    if (m_lpObject)
        m_lpObject->Close(dwCloseOption);
    if (m_nItemState != emptyState)
        SetItemState(loadedState);
}

void COleClientItem::Release(OLECLOSE dwCloseOption)
{
    if (!m_lpObject)
        return;
    if (m_nItemState == openState || IsInPlaceActive())
        Close(dwCloseOption);
    ReleaseItemPtr(m_lpActiveObject);
    if (m_lpViewObject) {
        m_lpViewObject->SetAdvise(m_nDrawAspect, 0, nullptr);
        ReleaseItemPtr(m_lpViewObject);
    }
    if (m_dwConnection) {
        m_lpObject->Unadvise(m_dwConnection);
        m_dwConnection = 0;
    }
    m_lpObject->SetClientSite(nullptr);
    ReleaseItemPtr(m_lpObject);
    m_nItemState = emptyState;
}

BOOL COleClientItem::Draw(CDC* pDC, LPCRECT lpBounds, DVASPECT nDrawAspect)
{
    if (!m_lpObject || !pDC || !lpBounds)
        return FALSE;
    DVASPECT aspect = nDrawAspect == static_cast<DVASPECT>(-1) ? m_nDrawAspect : nDrawAspect;
    RECTL bounds = {lpBounds->left, lpBounds->top, lpBounds->right, lpBounds->bottom};
    HRESULT hr = E_FAIL;
    if (m_lpViewObject)
        hr = m_lpViewObject->Draw(aspect, -1, nullptr, nullptr, nullptr, pDC->GetSafeHdc(), &bounds, nullptr, nullptr,
                                  0);
    if (FAILED(hr))
        hr = ::OleDraw(m_lpObject, aspect, pDC->GetSafeHdc(), lpBounds);
    return SUCCEEDED(hr);
}

BOOL COleClientItem::GetExtent(LPSIZE lpSize, DVASPECT nDrawAspect)
{
    if (!m_lpObject || !lpSize)
        return FALSE;
    SIZEL s = {};
    DVASPECT aspect = nDrawAspect == static_cast<DVASPECT>(-1) ? m_nDrawAspect : nDrawAspect;
    if (FAILED(m_lpObject->GetExtent(aspect, &s)))
        return FALSE;
    lpSize->cx = s.cx;
    lpSize->cy = s.cy;
    return TRUE;
}

BOOL COleClientItem::SetExtent(const CSize& size, DVASPECT nDrawAspect)
{
    if (!m_lpObject)
        return FALSE;
    SIZEL s = {size.cx, size.cy};
    return SUCCEEDED(m_lpObject->SetExtent(nDrawAspect, &s));
}

BOOL COleClientItem::DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg)
{
    if (!m_lpObject)
        return FALSE;
    if (pView)
        m_pView = pView;
    CRect pos;
    OnGetItemPosition(pos);
    HRESULT hr = m_lpObject->DoVerb(nVerb, lpMsg, &m_xOleClientSite, -1, ViewWindow(), &pos);
    return SUCCEEDED(hr);
}

BOOL COleClientItem::Activate(LONG nVerb, CView* pView, LPMSG lpMsg)
{
    return DoVerb(nVerb, pView, lpMsg);
}

void COleClientItem::Deactivate()
{
    LPOLEINPLACEOBJECT ipo = nullptr;
    if (m_lpObject && SUCCEEDED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&ipo)))) {
        ipo->InPlaceDeactivate();
        ipo->Release();
    }
}

void COleClientItem::DeactivateUI()
{
    LPOLEINPLACEOBJECT ipo = nullptr;
    if (m_lpObject && SUCCEEDED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&ipo)))) {
        ipo->UIDeactivate();
        ipo->Release();
    }
}

void COleClientItem::OnChange(OLE_NOTIFICATION nCode, DWORD)
{
    if ((nCode == OLE_CHANGED || nCode == OLE_SAVED) && GetDocument())
        GetDocument()->SetModifiedFlag();
}

BOOL COleClientItem::OnChangeItemPosition(const CRect& rectPos)
{
    LPOLEINPLACEOBJECT ipo = nullptr;
    if (!m_lpObject || FAILED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&ipo))))
        return FALSE;
    RECT clip = rectPos;
    if (HWND view = ViewWindow())
        ::GetClientRect(view, &clip);
    HRESULT hr = ipo->SetObjectRects(&rectPos, &clip);
    ipo->Release();
    return SUCCEEDED(hr);
}

BOOL COleClientItem::UpdateLink()
{
    if (!m_lpObject || m_nItemType != OT_LINK)
        return TRUE;
    return SUCCEEDED(m_lpObject->Update());
}

BOOL COleClientItem::SetItemRects(LPCRECT lpPosRect, LPCRECT lpClipRect)
{
    LPOLEINPLACEOBJECT ipo = nullptr;
    if (!IsInPlaceActive() || !m_lpObject ||
        FAILED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&ipo))))
        return FALSE;
    CRect pos;
    if (lpPosRect)
        pos = *lpPosRect;
    else
        OnGetItemPosition(pos);
    RECT clip = pos;
    if (lpClipRect)
        clip = *lpClipRect;
    else if (HWND view = ViewWindow())
        ::GetClientRect(view, &clip);
    HRESULT hr = ipo->SetObjectRects(&pos, &clip);
    ipo->Release();
    return SUCCEEDED(hr);
}

void COleClientItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition.SetRectEmpty();
}

void COleClientItem::OnActivate()
{
    SetItemState(activeState);
}

void COleClientItem::OnActivateUI()
{
    SetItemState(activeUIState);
}

void COleClientItem::OnDeactivateUI(BOOL)
{
    if (m_nItemState == activeUIState)
        SetItemState(activeState);
}

void COleClientItem::OnDeactivate()
{
    SetItemState(loadedState);
}

BOOL COleClientItem::OnGetWindowContext(CFrameWnd** ppMainFrame, CFrameWnd** ppDocFrame,
                                        LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (ppMainFrame)
        *ppMainFrame = nullptr;
    if (ppDocFrame)
        *ppDocFrame = nullptr;
    if (lpFrameInfo) {
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = GetFrameWindow();
        lpFrameInfo->haccel = nullptr;
        lpFrameInfo->cAccelEntries = 0;
    }
    return TRUE;
}

// Storing --------------------------------------------------------------------

void COleClientItem::Serialize(CArchive& ar)
{
    CDocItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nDrawAspect) << static_cast<WORD>(m_nItemType) << m_dwItemNumber;
        WriteItem(ar);
    } else {
        WORD aspect = 0, type = 0;
        ar >> aspect >> type >> m_dwItemNumber;
        if (type > OT_STATIC || (aspect != DVASPECT_CONTENT && aspect != DVASPECT_THUMBNAIL &&
                                 aspect != DVASPECT_ICON && aspect != DVASPECT_DOCPRINT))
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_nDrawAspect = static_cast<DVASPECT>(aspect);
        m_nItemType = static_cast<OLE_OBJTYPE>(type);
        ReadItem(ar);
    }
}

void COleClientItem::CommitItem(BOOL bSuccess)
{
    if (bSuccess && m_lpStorage)
        m_lpStorage->Commit(STGC_DEFAULT);
}

void COleClientItem::WriteItem(CArchive& ar)
{
    if (!m_lpObject) {
        ar << static_cast<DWORD>(0);
        return;
    }
    LPPERSISTSTORAGE persist = nullptr;
    if (FAILED(m_lpObject->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&persist))))
        AfxThrowOleException(E_NOINTERFACE);
    HRESULT hr = ::OleSave(persist, m_lpStorage, TRUE);
    persist->SaveCompleted(nullptr);
    persist->Release();
    if (FAILED(hr))
        AfxThrowOleException(hr);
    CommitItem(TRUE);
    COleDocument* doc = GetDocument();
    if (doc && doc->m_bCompoundFile) {
        ar << static_cast<DWORD>(0);
        return;
    }
    STATSTG st = {};
    if (!m_lpLockBytes || FAILED(m_lpLockBytes->Stat(&st, STATFLAG_NONAME)) || st.cbSize.HighPart != 0)
        AfxThrowOleException(STG_E_WRITEFAULT);
    std::vector<BYTE> bytes(st.cbSize.LowPart);
    ULONG got = 0;
    ULARGE_INTEGER at = {};
    if (!bytes.empty() && (FAILED(m_lpLockBytes->ReadAt(at, bytes.data(), st.cbSize.LowPart, &got)) ||
                           got != st.cbSize.LowPart))
        AfxThrowOleException(STG_E_READFAULT);
    ar << static_cast<DWORD>(bytes.size());
    if (!bytes.empty())
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void COleClientItem::ReadItem(CArchive& ar)
{
    Release(OLECLOSE_NOSAVE);
    ReleaseStorage();
    DWORD size = 0;
    ar >> size;
    COleDocument* doc = GetDocument();
    HRESULT hr = S_OK;
    if (size == 0) {
        if (!doc || !doc->m_bCompoundFile)
            return;  // an empty item
        m_lpStorage = doc->GetItemStorage(m_dwItemNumber, FALSE);
        if (!m_lpStorage)
            AfxThrowArchiveException(CArchiveException::badIndex);
    } else {
        if (size > kMaxItemBytes)
            AfxThrowArchiveException(CArchiveException::badIndex);
        std::vector<BYTE> bytes(size);
        if (ar.Read(bytes.data(), size) != size)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        hr = ::CreateILockBytesOnHGlobal(nullptr, TRUE, &m_lpLockBytes);
        ULARGE_INTEGER at = {};
        ULONG put = 0;
        if (SUCCEEDED(hr))
            hr = m_lpLockBytes->WriteAt(at, bytes.data(), size, &put);
        if (SUCCEEDED(hr))
            hr = ::StgOpenStorageOnILockBytes(m_lpLockBytes, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr,
                                              0, &m_lpStorage);
        if (FAILED(hr)) {
            ReleaseStorage();
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
    }
    hr = ::OleLoad(m_lpStorage, IID_IOleObject, &m_xOleClientSite, reinterpret_cast<void**>(&m_lpObject));
    if (!FinishCreate(hr))
        AfxThrowOleException(FAILED(hr) ? hr : E_FAIL);
}

// IOleClientSite ---------------------------------------------------------------

HRESULT COleClientItem::XOleClientSite::SaveObject()
{
    METHOD_PROLOGUE(COleClientItem, OleClientSite)
    if (!pThis->m_lpObject || !pThis->m_lpStorage)
        return E_FAIL;
    LPPERSISTSTORAGE persist = nullptr;
    HRESULT hr = pThis->m_lpObject->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&persist));
    if (FAILED(hr))
        return hr;
    hr = ::OleSave(persist, pThis->m_lpStorage, TRUE);
    persist->SaveCompleted(nullptr);
    persist->Release();
    if (SUCCEEDED(hr))
        pThis->OnChange(OLE_SAVED, 0);
    return hr;
}

HRESULT COleClientItem::XOleClientSite::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk)
        *ppmk = nullptr;
    return E_NOTIMPL;
}

HRESULT COleClientItem::XOleClientSite::GetContainer(IOleContainer** ppContainer)
{
    if (ppContainer)
        *ppContainer = nullptr;
    return E_NOINTERFACE;
}

HRESULT COleClientItem::XOleClientSite::ShowObject()
{
    return S_OK;
}

HRESULT COleClientItem::XOleClientSite::OnShowWindow(BOOL fShow)
{
    METHOD_PROLOGUE(COleClientItem, OleClientSite)
    if (!pThis->IsInPlaceActive())
        pThis->SetItemState(fShow ? openState : loadedState);
    return S_OK;
}

HRESULT COleClientItem::XOleClientSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}

// IAdviseSink -------------------------------------------------------------------

void COleClientItem::XAdviseSink::OnDataChange(FORMATETC*, STGMEDIUM*) {}

void COleClientItem::XAdviseSink::OnViewChange(DWORD aspect, LONG)
{
    METHOD_PROLOGUE(COleClientItem, AdviseSink)
    pThis->OnChange(OLE_CHANGED, aspect);
}

void COleClientItem::XAdviseSink::OnRename(IMoniker*)
{
    METHOD_PROLOGUE(COleClientItem, AdviseSink)
    pThis->OnChange(OLE_RENAMED, 0);
}

void COleClientItem::XAdviseSink::OnSave()
{
    METHOD_PROLOGUE(COleClientItem, AdviseSink)
    pThis->OnChange(OLE_SAVED, 0);
}

void COleClientItem::XAdviseSink::OnClose()
{
    METHOD_PROLOGUE(COleClientItem, AdviseSink)
    if (pThis->m_nItemState != emptyState)
        pThis->SetItemState(loadedState);
    pThis->OnChange(OLE_CLOSED, 0);
}

// IOleInPlaceSite ---------------------------------------------------------------

HRESULT COleClientItem::XOleIPSite::GetWindow(HWND* phwnd)
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    if (!phwnd)
        return E_POINTER;
    *phwnd = pThis->ViewWindow();
    return *phwnd ? S_OK : E_FAIL;
}

HRESULT COleClientItem::XOleIPSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleClientItem::XOleIPSite::CanInPlaceActivate()
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    return pThis->ViewWindow() && pThis->m_nDrawAspect == DVASPECT_CONTENT ? S_OK : S_FALSE;
}

HRESULT COleClientItem::XOleIPSite::OnInPlaceActivate()
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    pThis->OnActivate();
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::OnUIActivate()
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    pThis->OnActivateUI();
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                                     LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                     LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    if (!ppFrame || !ppDoc || !lprcPosRect || !lprcClipRect)
        return E_POINTER;
    // The frame is the item's own part; the document window is the frame.
    *ppFrame = &pThis->m_xOleIPFrame;
    (*ppFrame)->AddRef();
    *ppDoc = nullptr;
    CRect pos;
    pThis->OnGetItemPosition(pos);
    *lprcPosRect = pos;
    if (HWND view = pThis->ViewWindow())
        ::GetClientRect(view, lprcClipRect);
    else
        *lprcClipRect = pos;
    pThis->OnGetWindowContext(nullptr, nullptr, lpFrameInfo);
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::Scroll(SIZE)
{
    return E_NOTIMPL;
}

HRESULT COleClientItem::XOleIPSite::OnUIDeactivate(BOOL fUndoable)
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    pThis->OnDeactivateUI(fUndoable);
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::OnInPlaceDeactivate()
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    pThis->OnDeactivate();
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::DiscardUndoState()
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::DeactivateAndUndo()
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    pThis->Deactivate();
    return S_OK;
}

HRESULT COleClientItem::XOleIPSite::OnPosRectChange(LPCRECT lprcPosRect)
{
    METHOD_PROLOGUE(COleClientItem, OleIPSite)
    if (!lprcPosRect)
        return E_POINTER;
    return pThis->OnChangeItemPosition(CRect(*lprcPosRect)) ? S_OK : E_FAIL;
}

// IOleInPlaceFrame ------------------------------------------------------------

HRESULT COleClientItem::XOleIPFrame::GetWindow(HWND* phwnd)
{
    METHOD_PROLOGUE(COleClientItem, OleIPFrame)
    if (!phwnd)
        return E_POINTER;
    *phwnd = pThis->GetFrameWindow();
    return *phwnd ? S_OK : E_FAIL;
}

HRESULT COleClientItem::XOleIPFrame::ContextSensitiveHelp(BOOL)
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::GetBorder(LPRECT lprectBorder)
{
    METHOD_PROLOGUE(COleClientItem, OleIPFrame)
    if (!lprectBorder)
        return E_POINTER;
    HWND frame = pThis->GetFrameWindow();
    if (!frame)
        return E_FAIL;
    ::GetClientRect(frame, lprectBorder);
    return S_OK;
}

namespace {

bool NoSpace(LPCBORDERWIDTHS w)
{
    return !w || (w->left == 0 && w->top == 0 && w->right == 0 && w->bottom == 0);
}

} // namespace

HRESULT COleClientItem::XOleIPFrame::RequestBorderSpace(LPCBORDERWIDTHS pborderwidths)
{
    return NoSpace(pborderwidths) ? S_OK : INPLACE_E_NOTOOLSPACE;
}

HRESULT COleClientItem::XOleIPFrame::SetBorderSpace(LPCBORDERWIDTHS pborderwidths)
{
    return NoSpace(pborderwidths) ? S_OK : OLE_E_INVALIDRECT;
}

HRESULT COleClientItem::XOleIPFrame::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR)
{
    METHOD_PROLOGUE(COleClientItem, OleIPFrame)
    if (pActiveObject)
        pActiveObject->AddRef();
    ReleaseItemPtr(pThis->m_lpActiveObject);
    pThis->m_lpActiveObject = pActiveObject;
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS lpMenuWidths)
{
    // No menus of the container's own go into the shared menu.
    if (!lpMenuWidths)
        return E_POINTER;
    lpMenuWidths->width[0] = 0;
    lpMenuWidths->width[2] = 0;
    lpMenuWidths->width[4] = 0;
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::SetMenu(HMENU, HOLEMENU, HWND)
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::RemoveMenus(HMENU)
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::SetStatusText(LPCOLESTR)
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::EnableModeless(BOOL)
{
    return S_OK;
}

HRESULT COleClientItem::XOleIPFrame::TranslateAccelerator(LPMSG, WORD)
{
    return S_FALSE;
}
