#pragma once
// The macros that build message maps; included through CCmdTarget.h.
//
//   class CMyWnd : public CWnd { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
//       ON_WM_PAINT()
//       ON_COMMAND(ID_EDIT_COPY, &CMyWnd::OnEditCopy)
//   END_MESSAGE_MAP()
//
// Each macro checks the handler's type against the signature it records:
// a handler of the wrong shape does not compile.

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass) > 0, "a message map needs its class"); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, AfxSig_end, {nullptr}} \
        }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

// One entry; member names the union member the handler is stored in.
#define MVX_MSG_ENTRY(msg, code, id, lastId, sig, member, type, fn) \
    {(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), (sig), \
     {.member = static_cast<type>(fn)}},

// Commands.
#define ON_COMMAND(id, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSigCmd_v, pfnCmd_v, void (CCmdTarget::*)(), memberFxn)
#define ON_COMMAND_EX(id, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSigCmd_EX, pfnCmd_EX, BOOL (CCmdTarget::*)(UINT), memberFxn)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSigCmd_RANGE, pfnCmd_RANGE, void (CCmdTarget::*)(UINT), memberFxn)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSigCmd_EX, pfnCmd_EX, BOOL (CCmdTarget::*)(UINT), memberFxn)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, AfxSigCmdUI, pfnCmdUI, void (CCmdTarget::*)(CCmdUI*), memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, AfxSigCmdUI, pfnCmdUI, void (CCmdTarget::*)(CCmdUI*), memberFxn)

// Control notifications through WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, static_cast<WORD>(wNotifyCode), id, id, AfxSigCmd_v, pfnCmd_v, void (CCmdTarget::*)(), memberFxn)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND, static_cast<WORD>(wNotifyCode), id, idLast, AfxSigCmd_RANGE, pfnCmd_RANGE, void (CCmdTarget::*)(UINT), memberFxn)
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND + WM_REFLECT_BASE, static_cast<WORD>(wNotifyCode), 0, 0, AfxSigCmd_v, pfnCmd_v, void (CCmdTarget::*)(), memberFxn)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    MVX_MSG_ENTRY(WM_COMMAND + WM_REFLECT_BASE, static_cast<WORD>(wNotifyCode), 0, 0, AfxSigCmd_b, pfnCmd_b, BOOL (CCmdTarget::*)(), memberFxn)

// Notifications through WM_NOTIFY.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY, static_cast<WORD>(wNotifyCode), id, id, AfxSigNotify_v, pfnNotify_v, void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY, static_cast<WORD>(wNotifyCode), id, idLast, AfxSigNotify_RANGE, pfnNotify_RANGE, void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY, static_cast<WORD>(wNotifyCode), id, id, AfxSigNotify_EX, pfnNotify_EX, BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY, static_cast<WORD>(wNotifyCode), id, idLast, AfxSigNotify_EX, pfnNotify_EX, BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<WORD>(wNotifyCode), 0, 0, AfxSigNotify_v, pfnNotify_v, void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    MVX_MSG_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<WORD>(wNotifyCode), 0, 0, AfxSigNotify_b, pfnNotify_b, BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)

// Any message by number, and messages registered by name at run time
// (nMessageVariable is a UINT holding the id RegisterWindowMessage gave).
#define ON_MESSAGE(message, memberFxn) \
    MVX_MSG_ENTRY(message, 0, 0, 0, AfxSig_lwl, pfn_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {0xC000, 0, 0, 0, reinterpret_cast<UINT_PTR>(&(nMessageVariable)), \
     {.pfn_lwl = static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(memberFxn)}},

// Window messages, with the platform's handler names.
#define ON_WM_CREATE() MVX_MSG_ENTRY(WM_CREATE, 0, 0, 0, AfxSig_is, pfn_is, int (CWnd::*)(LPCREATESTRUCT), &ThisClass::OnCreate)
#define ON_WM_NCCREATE() MVX_MSG_ENTRY(WM_NCCREATE, 0, 0, 0, AfxSig_bs, pfn_bs, BOOL (CWnd::*)(LPCREATESTRUCT), &ThisClass::OnNcCreate)
#define ON_WM_DESTROY() MVX_MSG_ENTRY(WM_DESTROY, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() MVX_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnNcDestroy)
#define ON_WM_CLOSE() MVX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnClose)
#define ON_WM_PAINT() MVX_MSG_ENTRY(WM_PAINT, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnPaint)
#define ON_WM_NCPAINT() MVX_MSG_ENTRY(WM_NCPAINT, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnNcPaint)
#define ON_WM_CANCELMODE() MVX_MSG_ENTRY(WM_CANCELMODE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnCancelMode)
#define ON_WM_SYSCOLORCHANGE() MVX_MSG_ENTRY(WM_SYSCOLORCHANGE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnSysColorChange)
#define ON_WM_MOUSELEAVE() MVX_MSG_ENTRY(WM_MOUSELEAVE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnMouseLeave)
#define ON_WM_CHILDACTIVATE() MVX_MSG_ENTRY(WM_CHILDACTIVATE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnChildActivate)
#define ON_WM_TIMECHANGE() MVX_MSG_ENTRY(WM_TIMECHANGE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnTimeChange)
#define ON_WM_FONTCHANGE() MVX_MSG_ENTRY(WM_FONTCHANGE, 0, 0, 0, AfxSig_vv, pfn_vv, void (CWnd::*)(), &ThisClass::OnFontChange)
#define ON_WM_QUERYNEWPALETTE() MVX_MSG_ENTRY(WM_QUERYNEWPALETTE, 0, 0, 0, AfxSig_bv, pfn_bv, BOOL (CWnd::*)(), &ThisClass::OnQueryNewPalette)
#define ON_WM_GETDLGCODE() MVX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, AfxSig_wv, pfn_wv, UINT (CWnd::*)(), &ThisClass::OnGetDlgCode)
#define ON_WM_QUERYDRAGICON() MVX_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hv, pfn_hv, HCURSOR (CWnd::*)(), &ThisClass::OnQueryDragIcon)
#define ON_WM_ERASEBKGND() MVX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, AfxSig_bD, pfn_bD, BOOL (CWnd::*)(CDC*), &ThisClass::OnEraseBkgnd)
#define ON_WM_SIZE() MVX_MSG_ENTRY(WM_SIZE, 0, 0, 0, AfxSig_vwii, pfn_vwii, void (CWnd::*)(UINT, int, int), &ThisClass::OnSize)
#define ON_WM_MOVE() MVX_MSG_ENTRY(WM_MOVE, 0, 0, 0, AfxSig_vii, pfn_vii, void (CWnd::*)(int, int), &ThisClass::OnMove)
#define ON_WM_TIMER() MVX_MSG_ENTRY(WM_TIMER, 0, 0, 0, AfxSig_vt, pfn_vt, void (CWnd::*)(UINT_PTR), &ThisClass::OnTimer)
#define ON_WM_MOUSEMOVE() MVX_MSG_ENTRY(WM_MOUSEMOVE, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnMouseMove)
#define ON_WM_LBUTTONDOWN() MVX_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() MVX_MSG_ENTRY(WM_LBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() MVX_MSG_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() MVX_MSG_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() MVX_MSG_ENTRY(WM_RBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() MVX_MSG_ENTRY(WM_RBUTTONDBLCLK, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() MVX_MSG_ENTRY(WM_MBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnMButtonDown)
#define ON_WM_MBUTTONUP() MVX_MSG_ENTRY(WM_MBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() MVX_MSG_ENTRY(WM_MBUTTONDBLCLK, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnMButtonDblClk)
#define ON_WM_NCMOUSEMOVE() MVX_MSG_ENTRY(WM_NCMOUSEMOVE, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() MVX_MSG_ENTRY(WM_NCLBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() MVX_MSG_ENTRY(WM_NCLBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() MVX_MSG_ENTRY(WM_NCLBUTTONDBLCLK, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() MVX_MSG_ENTRY(WM_NCRBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() MVX_MSG_ENTRY(WM_NCRBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcRButtonUp)
#define ON_WM_NCMBUTTONDOWN() MVX_MSG_ENTRY(WM_NCMBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() MVX_MSG_ENTRY(WM_NCMBUTTONUP, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnNcMButtonUp)
#define ON_WM_MOUSEWHEEL() MVX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, AfxSig_bwsp, pfn_bwsp, BOOL (CWnd::*)(UINT, short, CPoint), &ThisClass::OnMouseWheel)
#define ON_WM_KEYDOWN() MVX_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() MVX_MSG_ENTRY(WM_KEYUP, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnKeyUp)
#define ON_WM_CHAR() MVX_MSG_ENTRY(WM_CHAR, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnChar)
#define ON_WM_DEADCHAR() MVX_MSG_ENTRY(WM_DEADCHAR, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnDeadChar)
#define ON_WM_SYSKEYDOWN() MVX_MSG_ENTRY(WM_SYSKEYDOWN, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnSysKeyDown)
#define ON_WM_SYSKEYUP() MVX_MSG_ENTRY(WM_SYSKEYUP, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnSysKeyUp)
#define ON_WM_SYSCHAR() MVX_MSG_ENTRY(WM_SYSCHAR, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnSysChar)
#define ON_WM_SYSDEADCHAR() MVX_MSG_ENTRY(WM_SYSDEADCHAR, 0, 0, 0, AfxSig_vwww, pfn_vwww, void (CWnd::*)(UINT, UINT, UINT), &ThisClass::OnSysDeadChar)
#define ON_WM_SETFOCUS() MVX_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, AfxSig_vW, pfn_vW, void (CWnd::*)(CWnd*), &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() MVX_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, AfxSig_vW, pfn_vW, void (CWnd::*)(CWnd*), &ThisClass::OnKillFocus)
#define ON_WM_PALETTECHANGED() MVX_MSG_ENTRY(WM_PALETTECHANGED, 0, 0, 0, AfxSig_vW, pfn_vW, void (CWnd::*)(CWnd*), &ThisClass::OnPaletteChanged)
#define ON_WM_PALETTEISCHANGING() MVX_MSG_ENTRY(WM_PALETTEISCHANGING, 0, 0, 0, AfxSig_vW, pfn_vW, void (CWnd::*)(CWnd*), &ThisClass::OnPaletteIsChanging)
#define ON_WM_CAPTURECHANGED() MVX_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, 0, AfxSig_vW, pfn_vW, void (CWnd::*)(CWnd*), &ThisClass::OnCaptureChanged)
#define ON_WM_SETCURSOR() MVX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, AfxSig_bWww, pfn_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), &ThisClass::OnSetCursor)
#define ON_WM_MOUSEACTIVATE() MVX_MSG_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0, AfxSig_iWww, pfn_iWww, int (CWnd::*)(CWnd*, UINT, UINT), &ThisClass::OnMouseActivate)
#define ON_WM_CONTEXTMENU() MVX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0, AfxSig_vWp, pfn_vWp, void (CWnd::*)(CWnd*, CPoint), &ThisClass::OnContextMenu)
#define ON_WM_CTLCOLOR() MVX_MSG_ENTRY(WM_CTLCOLOR, 0, 0, 0, AfxSig_hDWw, pfn_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), &ThisClass::OnCtlColor)
#define ON_WM_DRAWITEM() MVX_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, AfxSig_vOWNER_DRAW, pfn_vOWNER_DRAW, void (CWnd::*)(int, LPDRAWITEMSTRUCT), &ThisClass::OnDrawItem)
#define ON_WM_MEASUREITEM() MVX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0, AfxSig_vOWNER_MEASURE, pfn_vOWNER_MEASURE, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), &ThisClass::OnMeasureItem)
#define ON_WM_HSCROLL() MVX_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, AfxSig_vwwW, pfn_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() MVX_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, AfxSig_vwwW, pfn_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnVScroll)
#define ON_WM_NCACTIVATE() MVX_MSG_ENTRY(WM_NCACTIVATE, 0, 0, 0, AfxSig_bb, pfn_bb, BOOL (CWnd::*)(BOOL), &ThisClass::OnNcActivate)
#define ON_WM_ENABLE() MVX_MSG_ENTRY(WM_ENABLE, 0, 0, 0, AfxSig_vb, pfn_vb, void (CWnd::*)(BOOL), &ThisClass::OnEnable)
#define ON_WM_ENTERMENULOOP() MVX_MSG_ENTRY(WM_ENTERMENULOOP, 0, 0, 0, AfxSig_vb, pfn_vb, void (CWnd::*)(BOOL), &ThisClass::OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() MVX_MSG_ENTRY(WM_EXITMENULOOP, 0, 0, 0, AfxSig_vb, pfn_vb, void (CWnd::*)(BOOL), &ThisClass::OnExitMenuLoop)
#define ON_WM_SHOWWINDOW() MVX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, AfxSig_vbw, pfn_vbw, void (CWnd::*)(BOOL, UINT), &ThisClass::OnShowWindow)
#define ON_WM_ACTIVATEAPP() MVX_MSG_ENTRY(WM_ACTIVATEAPP, 0, 0, 0, AfxSig_vbh, pfn_vbh, void (CWnd::*)(BOOL, DWORD), &ThisClass::OnActivateApp)
#define ON_WM_ACTIVATE() MVX_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0, AfxSig_vwWb, pfn_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), &ThisClass::OnActivate)
#define ON_WM_NCHITTEST() MVX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, AfxSig_lp, pfn_lp, LRESULT (CWnd::*)(CPoint), &ThisClass::OnNcHitTest)
#define ON_WM_NCCALCSIZE() MVX_MSG_ENTRY(WM_NCCALCSIZE, 0, 0, 0, AfxSig_vbNC, pfn_vbNC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), &ThisClass::OnNcCalcSize)
#define ON_WM_INITMENUPOPUP() MVX_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0, AfxSig_vMwb, pfn_vMwb, void (CWnd::*)(CMenu*, UINT, BOOL), &ThisClass::OnInitMenuPopup)
#define ON_WM_MENUSELECT() MVX_MSG_ENTRY(WM_MENUSELECT, 0, 0, 0, AfxSig_vwwh, pfn_vwwh, void (CWnd::*)(UINT, UINT, HMENU), &ThisClass::OnMenuSelect)
#define ON_WM_MENUCHAR() MVX_MSG_ENTRY(WM_MENUCHAR, 0, 0, 0, AfxSig_lwwM, pfn_lwwM, LRESULT (CWnd::*)(UINT, UINT, CMenu*), &ThisClass::OnMenuChar)
#define ON_WM_SYSCOMMAND() MVX_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, AfxSig_vwl, pfn_vwl, void (CWnd::*)(UINT, LPARAM), &ThisClass::OnSysCommand)
#define ON_WM_PARENTNOTIFY() MVX_MSG_ENTRY(WM_PARENTNOTIFY, 0, 0, 0, AfxSig_vwl, pfn_vwl, void (CWnd::*)(UINT, LPARAM), &ThisClass::OnParentNotify)
#define ON_WM_SETTINGCHANGE() MVX_MSG_ENTRY(WM_SETTINGCHANGE, 0, 0, 0, AfxSig_vwz, pfn_vwz, void (CWnd::*)(UINT, LPCTSTR), &ThisClass::OnSettingChange)
#define ON_WM_WINDOWPOSCHANGING() MVX_MSG_ENTRY(WM_WINDOWPOSCHANGING, 0, 0, 0, AfxSig_vPOS, pfn_vPOS, void (CWnd::*)(WINDOWPOS*), &ThisClass::OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() MVX_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0, AfxSig_vPOS, pfn_vPOS, void (CWnd::*)(WINDOWPOS*), &ThisClass::OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() MVX_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, AfxSig_vMMI, pfn_vMMI, void (CWnd::*)(MINMAXINFO*), &ThisClass::OnGetMinMaxInfo)
#define ON_WM_SIZING() MVX_MSG_ENTRY(WM_SIZING, 0, 0, 0, AfxSig_vwR, pfn_vwR, void (CWnd::*)(UINT, LPRECT), &ThisClass::OnSizing)
#define ON_WM_MOVING() MVX_MSG_ENTRY(WM_MOVING, 0, 0, 0, AfxSig_vwR, pfn_vwR, void (CWnd::*)(UINT, LPRECT), &ThisClass::OnMoving)
#define ON_WM_ENTERIDLE() MVX_MSG_ENTRY(WM_ENTERIDLE, 0, 0, 0, AfxSig_vwW, pfn_vwW, void (CWnd::*)(UINT, CWnd*), &ThisClass::OnEnterIdle)
#define ON_WM_STYLECHANGED() MVX_MSG_ENTRY(WM_STYLECHANGED, 0, 0, 0, AfxSig_viSS, pfn_viSS, void (CWnd::*)(int, LPSTYLESTRUCT), &ThisClass::OnStyleChanged)
#define ON_WM_STYLECHANGING() MVX_MSG_ENTRY(WM_STYLECHANGING, 0, 0, 0, AfxSig_viSS, pfn_viSS, void (CWnd::*)(int, LPSTYLESTRUCT), &ThisClass::OnStyleChanging)
#define ON_WM_HELPINFO() MVX_MSG_ENTRY(WM_HELP, 0, 0, 0, AfxSig_bHELPINFO, pfn_bHELPINFO, BOOL (CWnd::*)(HELPINFO*), &ThisClass::OnHelpInfo)
#define ON_WM_MDIACTIVATE() MVX_MSG_ENTRY(WM_MDIACTIVATE, 0, 0, 0, AfxSig_vbWW, pfn_vbWW, void (CWnd::*)(BOOL, CWnd*, CWnd*), &ThisClass::OnMDIActivate)
#define ON_WM_DROPFILES() MVX_MSG_ENTRY(WM_DROPFILES, 0, 0, 0, AfxSig_vDROP, pfn_vDROP, void (CWnd::*)(HDROP), &ThisClass::OnDropFiles)

// Messages a parent reflects back to the control that sent them.
#define ON_WM_CTLCOLOR_REFLECT() MVX_MSG_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0, 0, AfxSig_hDw, pfn_hDw, HBRUSH (CWnd::*)(CDC*, UINT), &ThisClass::CtlColor)
#define ON_WM_DRAWITEM_REFLECT() MVX_MSG_ENTRY(WM_DRAWITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vDRAW, pfn_vDRAW, void (CWnd::*)(LPDRAWITEMSTRUCT), &ThisClass::DrawItem)
#define ON_WM_MEASUREITEM_REFLECT() MVX_MSG_ENTRY(WM_MEASUREITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vMEASURE, pfn_vMEASURE, void (CWnd::*)(LPMEASUREITEMSTRUCT), &ThisClass::MeasureItem)
#define ON_WM_HSCROLL_REFLECT() MVX_MSG_ENTRY(WM_HSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vww, pfn_vww, void (CWnd::*)(UINT, UINT), &ThisClass::HScroll)
#define ON_WM_VSCROLL_REFLECT() MVX_MSG_ENTRY(WM_VSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vww, pfn_vww, void (CWnd::*)(UINT, UINT), &ThisClass::VScroll)
#define ON_WM_PARENTNOTIFY_REFLECT() MVX_MSG_ENTRY(WM_PARENTNOTIFY + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vwl, pfn_vwl, void (CWnd::*)(UINT, LPARAM), &ThisClass::ParentNotify)

// Control notifications by control kind.
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_STN_ENABLE(id, memberFxn) ON_CONTROL(STN_ENABLE, id, memberFxn)
#define ON_STN_DISABLE(id, memberFxn) ON_CONTROL(STN_DISABLE, id, memberFxn)
