#pragma once
// An embedded OLE object in a document: its storage, its running object,
// its drawing and activation, and the sites the object calls back.
//
// Stored form (Serialize): the draw aspect (WORD), the item type (WORD),
// the item number (DWORD), then the object's data: when the document keeps
// a compound file, the data lives in the item's own storage of the
// document ("Embedding <n>") and a length of zero follows; otherwise the
// length (DWORD) and the bytes of the object's own compound storage.

#include "framework/COleDocument.h"
#include "framework/CRect.h"

#include <oleidl.h>

class CDC;
class CView;
class CFrameWnd;

enum OLE_OBJTYPE { OT_UNKNOWN = 0, OT_LINK = 1, OT_EMBEDDED = 2, OT_STATIC = 3 };

enum OLE_NOTIFICATION {
    OLE_CHANGED = 0,
    OLE_SAVED = 1,
    OLE_CLOSED = 2,
    OLE_RENAMED = 3,
    OLE_CHANGED_STATE = 4,
    OLE_CHANGED_ASPECT = 5,
};

class MVX_API COleClientItem : public CDocItem
{
    DECLARE_DYNAMIC(COleClientItem)
public:
    explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
    ~COleClientItem() override;

    enum ItemState { emptyState = 0, loadedState = 1, openState = 2, activeState = 3, activeUIState = 4 };
    UINT GetItemState() const { return m_nItemState; }
    OLE_OBJTYPE GetType() const { return m_nItemType; }
    BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
    BOOL IsOpen() const { return m_nItemState == openState; }
    BOOL IsRunning() const;
    LPOLEOBJECT GetOleObject() const { return m_lpObject; }

    // Creation: a new object of a class, or a copy of another item's object.
    BOOL CreateNewItem(REFCLSID clsid, OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cfFormat = 0,
                       LPFORMATETC lpFormatEtc = nullptr);
    BOOL CreateCloneFrom(const COleClientItem* pSrcItem);
    // Completes a creation with its result: advises, the view object and
    // the loaded state; a failure releases the item.
    virtual BOOL FinishCreate(SCODE sc);

    void Serialize(CArchive& ar) override;
    virtual void ReadItem(CArchive& ar);
    virtual void WriteItem(CArchive& ar);
    virtual void CommitItem(BOOL bSuccess);

    // Draws the object into the rectangle; FALSE without an object.
    BOOL Draw(CDC* pDC, LPCRECT lpBounds, DVASPECT nDrawAspect = static_cast<DVASPECT>(-1));
    void Run();
    // Closes the object and lets it go: the item is empty afterwards.
    virtual void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE);
    void Close(OLECLOSE dwCloseOption = OLECLOSE_SAVEIFDIRTY);
    BOOL GetExtent(LPSIZE lpSize, DVASPECT nDrawAspect = static_cast<DVASPECT>(-1));
    BOOL SetExtent(const CSize& size, DVASPECT nDrawAspect = DVASPECT_CONTENT);

    // Verbs in a view's window; Activate is DoVerb for in-place verbs.
    virtual BOOL DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);
    BOOL Activate(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);
    void Deactivate();
    void DeactivateUI();
    // Brings a linked object up to date with its source; TRUE for any
    // other item.
    BOOL UpdateLink();
    // The view the item was last given a verb in.
    CView* GetActiveView() const { return m_pView; }
    // Tells an object active in place where it lies: by default the item's
    // position (OnGetItemPosition) clipped to the view's client area.
    BOOL SetItemRects(LPCRECT lpPosRect = nullptr, LPCRECT lpClipRect = nullptr);

    // What the object tells its container.
    virtual void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam);
    virtual BOOL OnChangeItemPosition(const CRect& rectPos);
    virtual void OnGetItemPosition(CRect& rPosition);
    virtual void OnActivate();
    virtual void OnActivateUI();
    virtual void OnDeactivateUI(BOOL bUndoable);
    virtual void OnDeactivate();
    virtual BOOL OnGetWindowContext(CFrameWnd** ppMainFrame, CFrameWnd** ppDocFrame,
                                    LPOLEINPLACEFRAMEINFO lpFrameInfo);

    // The object's active part while it is UI-active in place, as it told
    // the frame (not counted for the caller); null otherwise.
    LPOLEINPLACEACTIVEOBJECT GetInPlaceActiveObject() const { return m_lpActiveObject; }
    // The window that holds the item's view: the frame of the in-place
    // frame interface.
    HWND GetFrameWindow() const;

    DVASPECT m_nDrawAspect;
    DWORD m_dwItemNumber;
    LPOLEOBJECT m_lpObject;
    LPVIEWOBJECT2 m_lpViewObject;
    LPSTORAGE m_lpStorage;
    LPLOCKBYTES m_lpLockBytes;
    CView* m_pView;  // the view the item is active in, not owned

protected:
    void SetItemState(UINT nState);
    BOOL MakeStorage();
    void ReleaseStorage();
    HWND ViewWindow() const;

    UINT m_nItemState;
    OLE_OBJTYPE m_nItemType;
    DWORD m_dwConnection;
    LPOLEINPLACEACTIVEOBJECT m_lpActiveObject;

public:
    BEGIN_INTERFACE_PART(OleClientSite, IOleClientSite)
        HRESULT STDMETHODCALLTYPE SaveObject() override;
        HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override;
        HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override;
        HRESULT STDMETHODCALLTYPE ShowObject() override;
        HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override;
        HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override;
    END_INTERFACE_PART(OleClientSite)

    BEGIN_INTERFACE_PART(AdviseSink, IAdviseSink)
        void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override;
        void STDMETHODCALLTYPE OnViewChange(DWORD, LONG) override;
        void STDMETHODCALLTYPE OnRename(IMoniker*) override;
        void STDMETHODCALLTYPE OnSave() override;
        void STDMETHODCALLTYPE OnClose() override;
    END_INTERFACE_PART(AdviseSink)

    BEGIN_INTERFACE_PART(OleIPSite, IOleInPlaceSite)
        HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override;
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;
        HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override;
        HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override;
        HRESULT STDMETHODCALLTYPE OnUIActivate() override;
        HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame**, IOleInPlaceUIWindow**, LPRECT, LPRECT,
                                                   LPOLEINPLACEFRAMEINFO) override;
        HRESULT STDMETHODCALLTYPE Scroll(SIZE) override;
        HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override;
        HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override;
        HRESULT STDMETHODCALLTYPE DiscardUndoState() override;
        HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override;
        HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override;
    END_INTERFACE_PART(OleIPSite)

    // The frame a server activated in place talks to: it takes the active
    // object and offers no tool space and no menus of its own.
    BEGIN_INTERFACE_PART(OleIPFrame, IOleInPlaceFrame)
        HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override;
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;
        HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override;
        HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override;
        HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override;
        HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override;
        HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override;
        HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override;
        HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override;
        HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override;
        HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override;
        HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override;
    END_INTERFACE_PART(OleIPFrame)

    DECLARE_INTERFACE_MAP()
};

// An item for document objects: a client item that document servers may
// show as a whole view.
class MVX_API COleDocObjectItem : public COleClientItem
{
    DECLARE_DYNAMIC(COleDocObjectItem)
public:
    explicit COleDocObjectItem(COleDocument* pContainerDoc = nullptr) : COleClientItem(pContainerDoc) {}
};
