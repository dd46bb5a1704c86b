#pragma once
// The windowed in-shape text editor: an edit window over the owner shape,
// a child of the canvas window. It shows a grey prompt while empty, inserts
// typed characters itself (length limit, double-byte characters), hands the
// keys it does not use to the canvas and reports every text change to its
// owner shape.

#include "framework/CEdit.h"
#include "framework/CGdiObject.h"
#include "shapes/controls/CFOControlBase.h"

class CFOPCanvasCore;

class MVX_API CFOEditControl : public CEdit, public CFOControlBase
{
    DECLARE_DYNAMIC(CFOEditControl)

public:
    explicit CFOEditControl(CFODrawShape* pShape);
    ~CFOEditControl() override;

    // The window with that style, parent and id over the rectangle (empty
    // without one), showing the prompt.
    virtual BOOL CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect = nullptr);
    // Check of pasted text; true accepts it.
    virtual BOOL UpdateClipboard(const CString& strText);
    // Inserts the entered text at the selection.
    virtual void SaveEnterText();
    // Decides about a typed character: true leaves it to the edit itself,
    // false inserts the entered text (if any) in its place.
    virtual BOOL OnMoreChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CWnd* GetWndPtr() const override;
    void SetControlActive(BOOL bActive) override;
    BOOL IsControlActive() override;
    void SetModify(BOOL bModified) override;
    BOOL GetModify() override;
    void GetCurrentText(CString& strText) override;
    void SetCurrentText(const CString& strText) override;
    void Hide() override;
    BOOL Copy() override;
    BOOL Paste() override;
    BOOL Cut() override;
    BOOL IsCanCopy() override;
    BOOL IsCanCut() override;
    BOOL IsCanPaste() override;
    BOOL Clear() override;
    void ReplaceSel(const char* lpszText) override;
    BOOL GetSelectedText(CString& strText) override;
    BOOL DoNotifyMsg(UINT wParam, LPARAM lParam) override;
    BOOL DoLButtonUp(UINT nFlags, CPoint point, UINT nHitFlags) override;

    using CWnd::IsKindOf;
    using CEdit::GetSel;

    // While the prompt is shown an empty text keeps it.
    void SetWindowText(const char* lpszText);
    // Empty while the prompt is shown.
    void GetWindowText(CString& strText) const;
    int GetWindowText(char* lpszBuf, int nMaxCount) const;

    CString GetPromptText() const { return m_strPromptText; }
    void SetPromptText(const char* lpszText);
    COLORREF GetPromptColor() const { return m_crPromptColor; }
    void SetPromptColor(COLORREF cr) { m_crPromptColor = cr; }
    BOOL IsPromptShown() const { return m_bPromptShown; }
    void ResetPrompt();
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL bEditable) { m_bEditable = bEditable; }
    UINT GetPrivateFormat() const { return m_nPrivateFormat; }
    CString GetEnteredText() const { return m_strEnteredText; }

    // Layout hook on focus, show, clicks and key releases; changes nothing
    // here.
    BOOL AdjustEditControl();
    // Enter in a single-line shape: tells the owner window (WM_NOTIFY, code
    // 200) and the shape; true when the key goes no further.
    BOOL SendNotifyMsg();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTextChange();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg LRESULT OnImeStartEvent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnImeEndEvent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CFOPCanvasCore* GetCanvas() const;
    // Offers a key to the canvas; true when it consumed it.
    BOOL OfferToCanvas(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
    // Leaves the prompt state: the window text becomes empty.
    void EndPrompt();
    // The real window text, prompt or not.
    CString GetRawText() const;
    // Whether the owner shape is single-line (its multi-line property is
    // present and false).
    BOOL IsSingleLineShape() const;

    int m_bEditable;
    int m_bActive;
    UINT m_nPrivateFormat;
    CString m_strEnteredText;
    int m_bInserting;
    int m_bPromptShown;
    CString m_strPromptText;
    COLORREF m_crPromptColor;
    CBrush m_brBackground;
};
