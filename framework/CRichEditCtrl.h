#pragma once
// Rich edit control over the platform's rich edit window: the members the
// library uses. The rich edit library that registers the window class must
// be loaded before Create.

#include "framework/CWnd.h"

#include <richedit.h>

class MVX_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();

    // A window of the class "RICHEDIT"; no parent gives a top-level window
    // and nID is then its (absent) menu.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Replaces the content (or the selection with SFF_SELECTION); the
    // number of characters read.
    long StreamIn(int nFormat, EDITSTREAM& es)
    {
        return static_cast<long>(SendMessage(EM_STREAMIN, nFormat, reinterpret_cast<LPARAM>(&es)));
    }
    // Index of the first character that did not fit; null releases the
    // control's cached formatting.
    long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE)
    {
        return static_cast<long>(SendMessage(EM_FORMATRANGE, bDisplay, reinterpret_cast<LPARAM>(pfr)));
    }

    long GetTextLength() const { return static_cast<long>(SendMessage(WM_GETTEXTLENGTH)); }
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
    // -1: the line of the caret. Answers -1 for a line past the end.
    int LineIndex(int nLine = -1) const { return static_cast<int>(SendMessage(EM_LINEINDEX, nLine)); }
    long LineFromChar(long nIndex) const
    {
        return static_cast<long>(SendMessage(EM_EXLINEFROMCHAR, 0, nIndex));
    }

    void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
    void SetSel(long nStartChar, long nEndChar)
    {
        CHARRANGE cr = {nStartChar, nEndChar};
        SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    }
    CString GetSelText() const;
    void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }

    // The mask of the attributes that are the same over the whole selection.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const
    {
        cf.cbSize = sizeof(cf);
        return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
    }
    // Top-left of the character in client coordinates.
    CPoint GetCharPos(long lChar) const
    {
        POINTL pt = {0, 0};
        SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), lChar);
        return CPoint(pt.x, pt.y);
    }
};
