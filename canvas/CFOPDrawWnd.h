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
    DECLARE_MESSAGE_MAP()
};
