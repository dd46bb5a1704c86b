#pragma once
// The plain drawing window: a window that is its own canvas. Least form
// (CFOPDrawWnd_Least.cpp): the printing steps the print preview calls, the
// preview itself and the cancelling messages; the host windows complete it.

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"

class MVX_API CFOPDrawWnd : public CWnd, public CFOPCanvasCore
{
    DECLARE_DYNAMIC(CFOPDrawWnd)

public:
    CFOPDrawWnd();
    ~CFOPDrawWnd() override;

    // The printing steps, through the canvas.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // A frame titled "Print Preview" with a hidden preview view over this
    // window; FALSE when it cannot be made.
    virtual BOOL PrintPreview();

    // Set while a preview of this window runs.
    BOOL m_bPreviewing;

protected:
    // Message 1234 (back to plain selection) and 1235 (the colour palette
    // bar's colours) go to the canvas.
    afx_msg LRESULT OnResetSelectMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorChangeMsg(WPARAM wParam, LPARAM lParam);
    // Losing the capture or the focus, or being told to cancel its modes,
    // takes a gesture under way back (CFOPDrawWnd_Messages.cpp).
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // The in-place editors' notifications (Enter, code 200, from the text
    // edit box 2234 and a form control's edit box 2235; every change of the
    // text edit box), the commands they see first, their colours, and the
    // system's colour and palette changes go to the canvas.
    afx_msg void OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTextEditChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The canvas closes its editors and frees its plug-ins before the
    // window goes (CFOPDrawWnd_ToolCommands.cpp).
    afx_msg void OnDestroy();
    // After the window's own map, the hosts' command map to the canvas
    // (CFOPDrawWnd_ToolCommands.cpp).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    DECLARE_MESSAGE_MAP()
};
