#pragma once
// The base of the in-shape controls: light controls that a shape creates
// over its own rectangle while the user edits it in place, and deletes when
// editing ends. Windowed controls derive from a platform control first and
// from this class second; windowless ones are this class alone and are
// drawn by their owner. Child items use the logical coordinates of the
// canvas; the layout rectangle is the owner's drawing rectangle.

#include "framework/CObList.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/Framework.h"
#include "geometry/FOPRect.h"

class CDC;
class CWnd;
struct CRuntimeClass;
class CFODrawShape;
class CFOChildItem;

class MVX_API CFOControlBase
{
public:
    explicit CFOControlBase(CFODrawShape* pShape);
    virtual ~CFOControlBase();
    CFOControlBase(const CFOControlBase&) = delete;
    CFOControlBase& operator=(const CFOControlBase&) = delete;

    virtual CWnd* GetWndPtr() const;
    // The canvas window of the owner, or null.
    virtual CWnd* GetShapeWnd();
    virtual CWnd* ComponentWnd();
    virtual void SetComponentWnd(CWnd* pWnd);
    virtual void SetControlActive(BOOL bActive);
    virtual BOOL IsControlActive();
    virtual void SetModify(BOOL bModified);
    virtual BOOL GetModify();
    virtual void GetCurrentText(CString& strText);
    virtual void SetCurrentText(const CString& strText);
    virtual void Hide();
    virtual BOOL Copy();
    virtual BOOL Paste();
    virtual BOOL Cut();
    virtual BOOL IsCanCopy();
    virtual BOOL IsCanCut();
    virtual BOOL IsCanPaste();
    virtual BOOL Clear();
    virtual void ReplaceSel(const char* lpszText);
    virtual BOOL GetSelectedText(CString& strText);
    virtual BOOL UpdateControlText(const CString& strText);
    virtual BOOL DoNotifyMsg(UINT wParam, LPARAM lParam);
    virtual void OnNotifyMsg(MSG* pMsg);
    virtual void Refresh();
    virtual BOOL DoMouseMove(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoLButtonDown(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoLButtonUp(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoLButtonDblClk(UINT nFlags, CPoint point);
    virtual void DoDraw(CDC* pDC);
    virtual BOOL DoMButtonDown(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoMButtonUp(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoMButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL DoRButtonDown(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoRButtonUp(UINT nFlags, CPoint point, UINT nHitFlags);
    virtual BOOL DoRButtonDblClk(UINT nFlags, CPoint point);
    virtual void DoCancelMode();
    virtual BOOL DoKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL DoKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void DoSysColorChange();
    virtual BOOL OnSimpleChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnWideChar(const CString& strChar, UINT nRepCnt, UINT nFlags);
    virtual void Init();
    virtual void DoClickEvent(CFOChildItem* pItem);
    virtual BOOL DoKeyPressed(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
    // Child items are placed here; called before every mouse operation and
    // drawing with the current layout rectangle.
    virtual void DoInit(const FOPRect& rcPos);
    virtual FOPRect GetFullControlPosition();
    virtual CFOChildItem* GetActiveChildControl();
    virtual void ActiveChildControl(CFOChildItem* pItem);
    virtual int GetCount();
    // The control owns the item from now on.
    virtual void AddNewItem(CFOChildItem* pItem);
    virtual CFOChildItem* FindChildControl(int nIndex);
    virtual BOOL OnStartEditing();
    virtual void OnModifyCell();
    virtual BOOL OnCancelEditing();
    virtual BOOL OnCommand(UINT wParam, LPARAM lParam);
    virtual BOOL OnValidate();

    CFODrawShape* GetDrawShape() const { return m_pDrawShape; }
    // Whether the control's window is of the class; windowless controls
    // never are.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    operator CWnd*() const { return GetWndPtr(); }
    // Tells the canvas window that the focus left the control for another
    // window.
    void OnKillFocus(CWnd* pNewWnd);
    BOOL IsWithoutReturn() const { return m_bWithoutReturn; }
    void SetWithoutReturn(const BOOL& bWithout) { m_bWithoutReturn = bWithout; }

    // Written by the button items while they track the mouse.
    int m_bChildPressed;
    int m_bChildTracking;

protected:
    enum class MouseOp { LDown, LDbl, MDown, MDbl, RDown, RDbl, Move, LUp, MUp, RUp };
    BOOL RouteMouse(MouseOp op, UINT nFlags, CPoint point);
    // The text and its terminator as CF_TEXT, on a clipboard opened on the
    // window (which may be null); the clipboard is not emptied first.
    static BOOL PutTextOnClipboard(HWND hWnd, const CString& strText);
    // CF_TEXT, else CF_OEMTEXT, of the clipboard that is open.
    static BOOL ReadClipboardText(CString& strText);

    CFODrawShape* m_pDrawShape;
    int m_bCharPending;
    char m_chLeadByte;
    CPtrList* m_pChildItems;
    CFOChildItem* m_pActiveChild;
    int m_bWithoutReturn;
    CWnd* m_pComponentWnd;
};

// Key and character helpers shared by the in-shape controls and the in-place
// text editor.

// Assembles double-byte characters from WM_CHAR bytes. TRUE means there is
// no single-byte character: out is empty (a lead byte was stored) or holds
// the two bytes.
MVX_API BOOL AccumulateDBCSChar(char c, CString& out, int& pending, char& lead);
// FALSE for Tab, Escape, Page Up, Page Down and the function keys: those go
// on to the canvas.
MVX_API BOOL IsLocalEditKey(int nVirtKey);
// Keys that leave a list set bLeaves, keys that move in it set bMoves; other
// keys leave both as they were.
MVX_API void ClassifyListKey(int nVirtKey, int& bLeaves, int& bMoves);
// Cuts the first line off text into line. -1 when there is no line break;
// otherwise the index of the break's last character in the text as it was.
MVX_API int TakeFirstLine(CString& text, CString& line);
