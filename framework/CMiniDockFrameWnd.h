#pragma once
// The floating frame of bars torn off their dock: one floating dock bar
// (m_wndDockBar) fills it, the frame snaps to the bars' size, closing it
// hides its bars, and a caption drag or double click moves or re-docks
// the bar.

#include "framework/CDockBar.h"
#include "framework/CMiniFrameWnd.h"

class MVX_API CMiniDockFrameWnd : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();
    ~CMiniDockFrameWnd() override;

    // pParent: the frame the bars belong to; dwBarStyle: the floating
    // alignment and CBRS_SIZE_DYNAMIC / CBRS_FLOAT_MULTI.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CDockBar m_wndDockBar;

    afx_msg void OnClose();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
};
