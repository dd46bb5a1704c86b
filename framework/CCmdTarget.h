#pragma once
// Objects that receive commands: the message and command maps and the
// routing of commands through them.
//
// A class's map is a static table of entries {message, code, first id,
// last id, signature, handler}; each table points at its base class's
// table. Dispatch walks the tables from the most derived class towards
// CCmdTarget and calls the first entry that matches.

#include "framework/Framework.h"
#include "framework/CObject.h"
#include "framework/FrameworkMessages.h"

#include <unknwn.h>
#include <oaidl.h>

// The shell's handle of dropped files, without the shell's header (whose
// names would rename members such as ExtractIcon).
struct HDROP__;
typedef HDROP__* HDROP;

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;
class CPoint;

typedef void (CCmdTarget::*AFX_PMSG)();

// Handler shapes. The letters tell the result and then the arguments the
// handler is called with: v void, b BOOL, i int, w UINT, l LPARAM or
// LRESULT, h a handle, W CWnd*, D CDC*, p CPoint, s a structure pointer.
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    // Commands and notifications (handlers of any command target).
    AfxSigCmd_v,       // void ()
    AfxSigCmd_b,       // BOOL ()
    AfxSigCmd_RANGE,   // void (UINT id)
    AfxSigCmd_EX,      // BOOL (UINT id)
    AfxSigCmdUI,       // void (CCmdUI*)
    AfxSigNotify_v,    // void (NMHDR*, LRESULT*)
    AfxSigNotify_b,    // BOOL (NMHDR*, LRESULT*)
    AfxSigNotify_RANGE,// void (UINT, NMHDR*, LRESULT*)
    AfxSigNotify_EX,   // BOOL (UINT, NMHDR*, LRESULT*)
    // Window messages (handlers of windows).
    AfxSig_lwl,        // LRESULT (WPARAM, LPARAM)
    AfxSig_vv,         // void ()
    AfxSig_bv,         // BOOL ()
    AfxSig_wv,         // UINT ()
    AfxSig_hv,         // HCURSOR ()
    AfxSig_is,         // int (LPCREATESTRUCT)
    AfxSig_bs,         // BOOL (LPCREATESTRUCT)
    AfxSig_bD,         // BOOL (CDC*)
    AfxSig_vwii,       // void (UINT, int, int)
    AfxSig_vii,        // void (int, int)
    AfxSig_vt,         // void (UINT_PTR)
    AfxSig_vwp,        // void (UINT, CPoint)
    AfxSig_bwsp,       // BOOL (UINT, short, CPoint)
    AfxSig_vwww,       // void (UINT, UINT, UINT)
    AfxSig_vW,         // void (CWnd*)
    AfxSig_bWww,       // BOOL (CWnd*, UINT, UINT)
    AfxSig_iWww,       // int (CWnd*, UINT, UINT)
    AfxSig_vWp,        // void (CWnd*, CPoint)
    AfxSig_hDWw,       // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_hDw,        // HBRUSH (CDC*, UINT), reflected
    AfxSig_vOWNER_DRAW,    // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vOWNER_MEASURE, // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_vDRAW,      // void (LPDRAWITEMSTRUCT), reflected
    AfxSig_vMEASURE,   // void (LPMEASUREITEMSTRUCT), reflected
    AfxSig_vwwW,       // void (UINT, UINT, CScrollBar*)
    AfxSig_vww,        // void (UINT, UINT), reflected scrolling
    AfxSig_bb,         // BOOL (BOOL)
    AfxSig_vb,         // void (BOOL)
    AfxSig_vbw,        // void (BOOL, UINT)
    AfxSig_vbh,        // void (BOOL, DWORD)
    AfxSig_vwWb,       // void (UINT, CWnd*, BOOL)
    AfxSig_lp,         // LRESULT (CPoint)
    AfxSig_vbNC,       // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_vMwb,       // void (CMenu*, UINT, BOOL)
    AfxSig_vwwh,       // void (UINT, UINT, HMENU)
    AfxSig_lwwM,       // LRESULT (UINT, UINT, CMenu*)
    AfxSig_vwl,        // void (UINT, LPARAM)
    AfxSig_vwz,        // void (UINT, LPCTSTR)
    AfxSig_vPOS,       // void (WINDOWPOS*)
    AfxSig_vMMI,       // void (MINMAXINFO*)
    AfxSig_vwR,        // void (UINT, LPRECT)
    AfxSig_vwW,        // void (UINT, CWnd*)
    AfxSig_viSS,       // void (int, LPSTYLESTRUCT)
    AfxSig_bHELPINFO,  // BOOL (HELPINFO*)
    AfxSig_vbWW,       // void (BOOL, CWnd*, CWnd*)
    AfxSig_vDROP,      // void (HDROP)
};

// One handler, in the form its signature asks for.
union AFX_PMSG_ANY
{
    AFX_PMSG pfn;
    void (CCmdTarget::*pfnCmd_v)();
    BOOL (CCmdTarget::*pfnCmd_b)();
    void (CCmdTarget::*pfnCmd_RANGE)(UINT);
    BOOL (CCmdTarget::*pfnCmd_EX)(UINT);
    void (CCmdTarget::*pfnCmdUI)(CCmdUI*);
    void (CCmdTarget::*pfnNotify_v)(NMHDR*, LRESULT*);
    BOOL (CCmdTarget::*pfnNotify_b)(NMHDR*, LRESULT*);
    void (CCmdTarget::*pfnNotify_RANGE)(UINT, NMHDR*, LRESULT*);
    BOOL (CCmdTarget::*pfnNotify_EX)(UINT, NMHDR*, LRESULT*);
    LRESULT (CWnd::*pfn_lwl)(WPARAM, LPARAM);
    void (CWnd::*pfn_vv)();
    BOOL (CWnd::*pfn_bv)();
    UINT (CWnd::*pfn_wv)();
    HCURSOR (CWnd::*pfn_hv)();
    int (CWnd::*pfn_is)(LPCREATESTRUCT);
    BOOL (CWnd::*pfn_bs)(LPCREATESTRUCT);
    BOOL (CWnd::*pfn_bD)(CDC*);
    void (CWnd::*pfn_vwii)(UINT, int, int);
    void (CWnd::*pfn_vii)(int, int);
    void (CWnd::*pfn_vt)(UINT_PTR);
    void (CWnd::*pfn_vwp)(UINT, CPoint);
    BOOL (CWnd::*pfn_bwsp)(UINT, short, CPoint);
    void (CWnd::*pfn_vwww)(UINT, UINT, UINT);
    void (CWnd::*pfn_vW)(CWnd*);
    BOOL (CWnd::*pfn_bWww)(CWnd*, UINT, UINT);
    int (CWnd::*pfn_iWww)(CWnd*, UINT, UINT);
    void (CWnd::*pfn_vWp)(CWnd*, CPoint);
    HBRUSH (CWnd::*pfn_hDWw)(CDC*, CWnd*, UINT);
    HBRUSH (CWnd::*pfn_hDw)(CDC*, UINT);
    void (CWnd::*pfn_vOWNER_DRAW)(int, LPDRAWITEMSTRUCT);
    void (CWnd::*pfn_vOWNER_MEASURE)(int, LPMEASUREITEMSTRUCT);
    void (CWnd::*pfn_vDRAW)(LPDRAWITEMSTRUCT);
    void (CWnd::*pfn_vMEASURE)(LPMEASUREITEMSTRUCT);
    void (CWnd::*pfn_vwwW)(UINT, UINT, CScrollBar*);
    void (CWnd::*pfn_vww)(UINT, UINT);
    BOOL (CWnd::*pfn_bb)(BOOL);
    void (CWnd::*pfn_vb)(BOOL);
    void (CWnd::*pfn_vbw)(BOOL, UINT);
    void (CWnd::*pfn_vbh)(BOOL, DWORD);
    void (CWnd::*pfn_vwWb)(UINT, CWnd*, BOOL);
    LRESULT (CWnd::*pfn_lp)(CPoint);
    void (CWnd::*pfn_vbNC)(BOOL, NCCALCSIZE_PARAMS*);
    void (CWnd::*pfn_vMwb)(CMenu*, UINT, BOOL);
    void (CWnd::*pfn_vwwh)(UINT, UINT, HMENU);
    LRESULT (CWnd::*pfn_lwwM)(UINT, UINT, CMenu*);
    void (CWnd::*pfn_vwl)(UINT, LPARAM);
    void (CWnd::*pfn_vwz)(UINT, LPCTSTR);
    void (CWnd::*pfn_vPOS)(WINDOWPOS*);
    void (CWnd::*pfn_vMMI)(MINMAXINFO*);
    void (CWnd::*pfn_vwR)(UINT, LPRECT);
    void (CWnd::*pfn_vwW)(UINT, CWnd*);
    void (CWnd::*pfn_viSS)(int, LPSTYLESTRUCT);
    BOOL (CWnd::*pfn_bHELPINFO)(HELPINFO*);
    void (CWnd::*pfn_vbWW)(BOOL, CWnd*, CWnd*);
    void (CWnd::*pfn_vDROP)(HDROP);
};

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;   // 0xC000 for a registered message
    UINT nCode;      // control notification or CN_... code
    UINT nID;
    UINT nLastID;
    UINT_PTR nSig;   // AfxSig; a registered message: the address of its id
    AFX_PMSG_ANY pfn;
};

struct AFX_DISPMAP_ENTRY;
struct AFX_DISPMAP;

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// A class's interface map: the COM interfaces its objects answer, each an
// interface part embedded in the object (BEGIN_INTERFACE_PART). Like the
// message maps, each table points at its base class's table.
struct AFX_INTERFACEMAP_ENTRY
{
    const void* piid;                        // the interface id; null ends the table
    LPUNKNOWN (*pfnGetPart)(CCmdTarget*);    // the part of a given object
};

struct AFX_INTERFACEMAP
{
    const AFX_INTERFACEMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_INTERFACEMAP_ENTRY* pEntry;
};

// Filled by OnCmdMsg instead of calling, to learn whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

class MVX_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    // Runs when the last reference goes; the default deletes the object.
    virtual void OnFinalRelease();

    // nCode is a CN_ code or MAKELONG(notification, message) for WM_COMMAND
    // and WM_NOTIFY (and their reflected forms); pExtra is the CCmdUI of an
    // update or the AFX_NOTIFY of a notification.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of the map chain that handles nMessage (a window
    // message, no code, no id); null when none does.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage);

    // The COM side. An object starts with one reference, its creator's.
    // GetInterface answers the part for an interface id (IUnknown: the
    // first part of the most derived map that has one) without adding a
    // reference; the Query forms add one.
    LPUNKNOWN GetInterface(const void* iid);
    DWORD InternalAddRef();
    DWORD InternalRelease();
    HRESULT InternalQueryInterface(const void* iid, LPVOID* ppvObj);
    DWORD ExternalAddRef();
    DWORD ExternalRelease();
    HRESULT ExternalQueryInterface(const void* iid, LPVOID* ppvObj);

    // Automation (CCmdTarget_Dispatch.cpp). After EnableAutomation the
    // object answers IDispatch (and its primary dispatch interface) with
    // the members of its dispatch map.
    void EnableAutomation();
    BOOL IsAutomationEnabled() const { return m_pDispatchPart != nullptr; }
    // The object's IDispatch, or null before EnableAutomation.
    LPDISPATCH GetIDispatch(BOOL bAddRef);
    // The type library of the object's class (DECLARE_OLETYPELIB), its
    // primary dispatch interface, and type information of one of its ids.
    virtual HRESULT GetTypeLib(LCID lcid, LPTYPELIB* ppTypeLib);
    virtual BOOL GetDispatchIID(IID* pIID);
    virtual HRESULT GetTypeInfoOfGuid(LCID lcid, REFGUID guid, LPTYPEINFO* ppTypeInfo);
    // The put of a property that has none: raises the automation error
    // "set not supported" (0x800A017F) for the caller.
    void SetNotSupported();
    // The dispatch entry of an id, or null; the id of a name (any case), or
    // DISPID_UNKNOWN.
    const AFX_DISPMAP_ENTRY* GetDispEntry(LONG dispid) const;
    LONG GetDispIDOfName(LPCOLESTR name) const;
    // One IDispatch::Invoke on this object.
    HRESULT InvokeDispatch(DISPID dispid, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult, EXCEPINFO* pExcepInfo,
                           UINT* puArgErr);

protected:
    static const AFX_DISPMAP* PASCAL GetThisDispatchMap();
    virtual const AFX_DISPMAP* GetDispatchMap() const;

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_INTERFACEMAP* PASCAL GetThisInterfaceMap();
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;

    LONG m_dwRef;

private:
    friend class CCmdTargetDispatchPart;
    LPUNKNOWN GetDispatchInterface(const IID& iid);
    void ReleaseDispatchPart();
    class CCmdTargetDispatchPart* m_pDispatchPart = nullptr;

    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
};

// Calls a command handler entry; TRUE when the command counts as handled.
MVX_API BOOL PASCAL AfxDispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* pEntry,
                                      void* pExtra);

#include "framework/MessageMap.h"
#include "framework/InterfaceMap.h"
#include "framework/DispatchMap.h"
