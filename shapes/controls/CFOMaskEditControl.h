#pragma once
// The windowed in-shape editor of masked input. A mask data object holds
// the whole text; the window always shows the mask's display text
// (literals, typed characters, prompts). Every key and character is
// intercepted, the data decides what may be typed where, and the window
// text is rewritten after each change. Selections and carets are handled
// in mask positions, converted to and from the window's byte offsets.

#include "framework/CEdit.h"
#include "shapes/controls/CFOControlBase.h"

class CFOMaskData;

// The question to the owner window when Enter (wParam 0) or Escape (1) is
// pressed; a non-zero answer ends the input there.
#define FO_WM_MASK_QUESTION (WM_USER + 1)

class MVX_API CFOMaskEditControl : public CEdit, public CFOControlBase
{
    DECLARE_DYNAMIC(CFOMaskEditControl)

public:
    // With a class, the data object is made from it; without one, the
    // window's creation makes a plain mask data object.
    CFOMaskEditControl(CFODrawShape* pShape, CRuntimeClass* pDataClass = nullptr);
    ~CFOMaskEditControl() override;

    virtual BOOL CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect = nullptr);
    virtual void InitMask(CString strMask, CString strPrompt, int nMaxLength) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CWnd* GetWndPtr() const override;
    void SetControlActive(BOOL bActive) override;
    BOOL IsControlActive() override;
    void SetModify(BOOL bModified) override;
    BOOL GetModify() override;
    // The whole display text, literals and prompts included.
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

    using CWnd::IsKindOf;

    // A class gives a new data object in place of the current one; a class
    // that makes no mask data changes nothing.
    void AttachData(CRuntimeClass* pDataClass);
    CFOMaskData* GetMaskData() const { return m_pMaskData; }
    // With a text, the data first takes it as a display text; then the
    // window shows the whole display text.
    void UpdateDisplay(const char* lpszText = nullptr);
    void GetRangeChar(int& nStart, int& nEnd);
    void SetRangeChar(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    // WM_COMMAND with the code to the parent window.
    void SendEvent(UINT nCode);
    // The last fully visible line in the rectangle (the client area without
    // one).
    int GetLastLine(RECT* pRect = nullptr);
    BOOL IsInsertMode() const { return m_bInsertMode; }
    // Enter in a single-line shape: tells the shape and the owner window
    // (WM_NOTIFY, code 200); true when the key goes no further.
    BOOL SendNotifyMsg();

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL OfferToCanvas(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
    // The first input position at or after the position, or -1.
    int FirstInputFrom(int nPos) const;
    // The nearest input position at or before the position, or -1.
    int LastInputUpTo(int nPos) const;
    // The data again as the window shows it.
    void RestoreFromWindow();
    // Empties the clipboard on the window, as the copying keys do first.
    void EmptyClipboardFirst();
    // The display updated, EN_CHANGE sent, the caret at the position.
    void ChangedTo(int nCaret);

    CFOMaskData* m_pMaskData;
    int m_bActive;
    int m_bInsertMode;
    int m_nLineHeight;
    int m_bPastingMaskData;
};
