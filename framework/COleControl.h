#pragma once
// An OLE control: a window that a container embeds, activates in place,
// drives through automation, persists through its property exchange and
// hears from through its event interface.
//
// A control class names its class id, its dispatch and event interfaces
// (InitializeIIDs), its type library (DECLARE_OLETYPELIB), draws in OnDraw
// and exchanges its properties in DoPropExchange. The object lives as long
// as the container holds it; its window exists while it is active in place.
// Notifications that plain (non-framework) child windows send to the
// control go back to them as OCM__BASE + message.

#include "framework/CWnd.h"
#include "framework/COleObjectFactory.h"
#include "framework/CPropExchange.h"

#include <ocidl.h>
#include <olectl.h>
#include <objsafe.h>

#include <cstdarg>
#include <vector>

class CDC;

// Event maps: the events a control declares, by name, with their dispatch
// ids and parameter types.
//
//   BEGIN_EVENT_MAP(CMyCtrl, COleControl)
//       EVENT_CUSTOM("Changed", FireChanged, VTS_I4)          // id 1
//       EVENT_CUSTOM_ID("Closed", 20, FireClosed, VTS_NONE)  // id 20
//   END_EVENT_MAP()
//
// An entry without an id gets its place in its class's map (1 for the
// first). The firing function is named for the reader; the control fires
// through FireEvent (by id) or FireEventByName.
struct AFX_EVENTMAP_ENTRY
{
    LPCTSTR lpszName;   // null ends the table
    DISPID dispid;      // DISPID_UNKNOWN: the entry's place
    LPCSTR lpszParams;  // VTS_ string of the parameters
};

struct AFX_EVENTMAP
{
    const AFX_EVENTMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_EVENTMAP_ENTRY* lpEntries;
};

#define EVENT_PARAM(vtsParams) reinterpret_cast<const BYTE*>(vtsParams)

#define DECLARE_EVENT_MAP() \
protected: \
    static const AFX_EVENTMAP* PASCAL GetThisEventMap(); \
    const AFX_EVENTMAP* GetEventMap() const override;

#define BEGIN_EVENT_MAP(theClass, baseClass) \
    const AFX_EVENTMAP* theClass::GetEventMap() const { return GetThisEventMap(); } \
    const AFX_EVENTMAP* PASCAL theClass::GetThisEventMap() \
    { \
        typedef baseClass TheBaseClass; \
        static const AFX_EVENTMAP_ENTRY _eventEntries[] = {

#define EVENT_CUSTOM_ID(szName, dispid, pfnFire, vtsParams) {_T(szName), dispid, vtsParams},
#define EVENT_CUSTOM(szName, pfnFire, vtsParams) EVENT_CUSTOM_ID(szName, DISPID_UNKNOWN, pfnFire, vtsParams)

#define END_EVENT_MAP() \
            {nullptr, DISPID_UNKNOWN, nullptr} \
        }; \
        static const AFX_EVENTMAP eventMap = {&TheBaseClass::GetThisEventMap, &_eventEntries[0]}; \
        return &eventMap; \
    }

// Stock properties: the entries a control puts in its dispatch map for the
// ones it offers. Only those in the map are persisted.
#define DISP_STOCKPROP_BORDERSTYLE() \
    {_T("BorderStyle"), DISPID_BORDERSTYLE, nullptr, VT_I2, &mvx::disp::Method<&COleControl::GetBorderStyle>::Call, \
     &mvx::disp::Setter<&COleControl::SetBorderStyle>::Call, TRUE},

// The stock properties' bits in the persisted "_StockProps" mask.
#define STOCKPROP_BORDERSTYLE 0x00000020

class MVX_API COleControl : public CWnd
{
    DECLARE_DYNAMIC(COleControl)
public:
    COleControl();
    ~COleControl() override;

    // The ids the control answers; the derived constructor calls this.
    void InitializeIIDs(const IID* piidPrimary, const IID* piidEvents);

    // The primary dispatch interface given to InitializeIIDs.
    BOOL GetDispatchIID(IID* pIID) override;

    // Class facts the derived class gives.
    virtual void GetClassID(LPCLSID pclsid) = 0;
    virtual DWORD GetMiscStatus();
    virtual void GetUserType(CString& name);
    // Property pages (ISpecifyPropertyPages): count and ids.
    virtual LPCLSID GetPropPageIDs(ULONG& cPropPages);

    // Persistence. DoPropExchange runs for every format; the base exchanges
    // the extent. OnResetState sets the defaults through a loading exchange
    // that finds nothing stored.
    virtual void DoPropExchange(CPropExchange* pPX);
    virtual void OnResetState();
    void ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert = TRUE);
    void ExchangeExtent(CPropExchange* pPX);
    void ExchangeStockProps(CPropExchange* pPX);
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    BOOL IsModified() const { return m_bModified; }

    // Drawing: into the window, or for the container into any context.
    virtual void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid);
    void InvalidateControl(LPCRECT lpRect = nullptr, BOOL bErase = TRUE);

    // Events: calls the method dispid of every connected event sink with the
    // arguments described by pbParams (VTS_ string). No sink is called
    // while the container has frozen events.
    void FireEvent(DISPID dispid, const BYTE* pbParams, ...);
    // The event of that name in the event map, with the map's parameter
    // types; FALSE when the map has no such event.
    BOOL FireEventByName(LPCTSTR pszName, ...);
    BOOL AreEventsFrozen() const { return m_nFreezeEvents > 0; }
    // The event map entry of a name (any case) or an id, and its id; null
    // when there is none.
    const AFX_EVENTMAP_ENTRY* FindEvent(LPCTSTR pszName, DISPID* pDispID) const;
    const AFX_EVENTMAP_ENTRY* FindEvent(DISPID dispid) const;

    // Stock border style: 0 none, 1 a single line. Other values are
    // refused and leave it as it is.
    short GetBorderStyle() { return m_sBorderStyle; }
    void SetBorderStyle(short sBorderStyle);
    virtual void OnBorderStyleChanged();
    // The stock properties of the dispatch map (STOCKPROP_ bits).
    DWORD GetStockPropMask() const;

    // A property change notice to the connected IPropertyNotifySink sinks.
    void BoundPropertyChanged(DISPID dispid);

    // Activation.
    virtual HRESULT OnActivateInPlace(BOOL bUIActivate, LPMSG pMsg);
    virtual BOOL OnDoVerb(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect);
    virtual BOOL OnProperties(LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect);
    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    BOOL IsUIActive() const { return m_bUIActive; }
    LPOLECLIENTSITE GetClientSite() const { return m_pClientSite; }
    void GetControlSize(int* pcx, int* pcy);
    BOOL SetControlSize(int cx, int cy);
    // What WM_GETDLGCODE answers; a control adds the keys it wants.
    virtual UINT AdjustDlgCode(UINT nCode) { return nCode; }
    // Keys the container hands over while the control is UI-active.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Safety: the options the control really is safe for, per interface.
    // The default is safe for neither scripting nor initialisation.
    virtual DWORD GetSupportedSafety(REFIID riid);

protected:
    static const AFX_EVENTMAP* PASCAL GetThisEventMap();
    virtual const AFX_EVENTMAP* GetEventMap() const;
    void FireEventV(DISPID dispid, const BYTE* pbParams, va_list argList);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Notifications of a child window that is not one of the framework's
    // go back to that child as OCM__BASE + message; TRUE when sent.
    BOOL ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void PostNcDestroy() override;
    void OnFinalRelease() override;

    BOOL CreateControlWindow(HWND hWndParent, const CRect& rcPos, LPCRECT prcClip = nullptr);
    void ReleaseSites();
    HRESULT SaveState(IStream* pStm);
    HRESULT LoadState(IStream* pStm);
    // The drawing of the extent as an enhanced metafile (HIMETRIC frame);
    // null when it cannot be made.
    HENHMETAFILE DrawToEnhMetaFile();
    void SendAdvise(UINT code);

    IID m_piidPrimary;
    IID m_piidEvents;
    LPOLECLIENTSITE m_pClientSite;
    LPOLEINPLACESITE m_pInPlaceSite;
    LPOLEINPLACEFRAME m_pInPlaceFrame;
    LPOLEADVISEHOLDER m_pOleAdviseHolder;
    LPDATAADVISEHOLDER m_pDataAdviseHolder;
    LPADVISESINK m_pAdviseSink;
    DWORD m_dwAdviseAspects;
    BOOL m_bModified;
    BOOL m_bInPlaceActive;
    BOOL m_bUIActive;
    BOOL m_bInitialized;
    int m_nFreezeEvents;
    SIZEL m_sizeExtent;  // HIMETRIC
    CRect m_rcPos;
    DWORD m_dwSafety;    // enabled IObjectSafety options
    DWORD m_dwVersionLoaded;
    short m_sBorderStyle;
    AFX_MODULE_STATE* m_pModuleState;

    // Event sinks (IDispatch of the event interface) and property notify
    // sinks, by cookie (index + 1; a freed slot stays null).
    std::vector<LPUNKNOWN> m_eventSinks;
    std::vector<LPUNKNOWN> m_notifySinks;

public:
    BEGIN_INTERFACE_PART(OleObject, IOleObject)
        HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite*) override;
        HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite**) override;
        HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override;
        HRESULT STDMETHODCALLTYPE Close(DWORD) override;
        HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override;
        HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override;
        HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override;
        HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override;
        HRESULT STDMETHODCALLTYPE DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override;
        HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override;
        HRESULT STDMETHODCALLTYPE Update() override;
        HRESULT STDMETHODCALLTYPE IsUpToDate() override;
        HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID*) override;
        HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override;
        HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL*) override;
        HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL*) override;
        HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override;
        HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD*) override;
        HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override;
    END_INTERFACE_PART(OleObject)

    BEGIN_INTERFACE_PART(OleInPlaceObject, IOleInPlaceObject)
        HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override;
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;
        HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
        HRESULT STDMETHODCALLTYPE UIDeactivate() override;
        HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT, LPCRECT) override;
        HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;
    END_INTERFACE_PART(OleInPlaceObject)

    BEGIN_INTERFACE_PART(OleInPlaceActiveObject, IOleInPlaceActiveObject)
        HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override;
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;
        HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG) override;
        HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override;
        HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override;
        HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override;
        HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override;
    END_INTERFACE_PART(OleInPlaceActiveObject)

    BEGIN_INTERFACE_PART(OleControl, IOleControl)
        HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO*) override;
        HRESULT STDMETHODCALLTYPE OnMnemonic(MSG*) override;
        HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID) override;
        HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override;
    END_INTERFACE_PART(OleControl)

    BEGIN_INTERFACE_PART(ViewObject, IViewObject2)
        HRESULT STDMETHODCALLTYPE Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC, LPCRECTL, LPCRECTL,
                                       BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
        HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
        HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override;
        HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override;
        HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override;
        HRESULT STDMETHODCALLTYPE GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL) override;
    END_INTERFACE_PART(ViewObject)

    // The drawing for a container: an enhanced metafile or a metafile
    // picture of the extent, drawn by OnDraw.
    BEGIN_INTERFACE_PART(DataObject, IDataObject)
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override;
    END_INTERFACE_PART(DataObject)

    BEGIN_INTERFACE_PART(PersistStreamInit, IPersistStreamInit)
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override;
        HRESULT STDMETHODCALLTYPE IsDirty() override;
        HRESULT STDMETHODCALLTYPE Load(LPSTREAM) override;
        HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override;
        HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override;
        HRESULT STDMETHODCALLTYPE InitNew() override;
    END_INTERFACE_PART(PersistStreamInit)

    BEGIN_INTERFACE_PART(PersistPropertyBag, IPersistPropertyBag)
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override;
        HRESULT STDMETHODCALLTYPE InitNew() override;
        HRESULT STDMETHODCALLTYPE Load(IPropertyBag*, IErrorLog*) override;
        HRESULT STDMETHODCALLTYPE Save(IPropertyBag*, BOOL, BOOL) override;
    END_INTERFACE_PART(PersistPropertyBag)

    BEGIN_INTERFACE_PART(PersistStorage, IPersistStorage)
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override;
        HRESULT STDMETHODCALLTYPE IsDirty() override;
        HRESULT STDMETHODCALLTYPE InitNew(IStorage*) override;
        HRESULT STDMETHODCALLTYPE Load(IStorage*) override;
        HRESULT STDMETHODCALLTYPE Save(IStorage*, BOOL) override;
        HRESULT STDMETHODCALLTYPE SaveCompleted(IStorage*) override;
        HRESULT STDMETHODCALLTYPE HandsOffStorage() override;
    END_INTERFACE_PART(PersistStorage)

    BEGIN_INTERFACE_PART(ObjectSafety, IObjectSafety)
        HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID, DWORD*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID, DWORD, DWORD) override;
    END_INTERFACE_PART(ObjectSafety)

    BEGIN_INTERFACE_PART(ConnPtContainer, IConnectionPointContainer)
        HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override;
        HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID, IConnectionPoint**) override;
    END_INTERFACE_PART(ConnPtContainer)

    // One part per outgoing interface: the events, and property changes.
    BEGIN_INTERFACE_PART(EventConnPt, IConnectionPoint)
        HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID*) override;
        HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override;
        HRESULT STDMETHODCALLTYPE Advise(IUnknown*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override;
    END_INTERFACE_PART(EventConnPt)

    BEGIN_INTERFACE_PART(NotifyConnPt, IConnectionPoint)
        HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID*) override;
        HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override;
        HRESULT STDMETHODCALLTYPE Advise(IUnknown*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override;
    END_INTERFACE_PART(NotifyConnPt)

    BEGIN_INTERFACE_PART(ProvideClassInfo, IProvideClassInfo2)
        HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo**) override;
        HRESULT STDMETHODCALLTYPE GetGUID(DWORD, GUID*) override;
    END_INTERFACE_PART(ProvideClassInfo)

    BEGIN_INTERFACE_PART(SpecifyPropertyPages, ISpecifyPropertyPages)
        HRESULT STDMETHODCALLTYPE GetPages(CAUUID*) override;
    END_INTERFACE_PART(SpecifyPropertyPages)

    DECLARE_INTERFACE_MAP()
    DECLARE_MESSAGE_MAP()

protected:
    afx_msg void OnPaint();
    afx_msg UINT OnGetDlgCode();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    // Taking the focus makes the control UI-active.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
};
