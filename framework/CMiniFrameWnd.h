#pragma once
// A small frame with a tool-window caption, the frame of floating bars.

#include "framework/CFrameWnd.h"

// Mini frame styles (low word of the window style).
#define MFS_SYNCACTIVE 0x00000100L   // active when its owner is
#define MFS_4THICKFRAME 0x00000200L  // no sizing border
#define MFS_THICKFRAME 0x00000400L   // sizing border
#define MFS_MOVEFRAME 0x00000800L    // moved by its border as well
#define MFS_BLOCKSYSMENU 0x00001000L // system menu only from the keyboard

// m_nFlags: the caption stays active while the frame is deactivated.
#define WF_KEEPMINIACTIVE 0x0200

class MVX_API CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    ~CMiniFrameWnd() override;

    BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = nullptr, UINT nID = 0);

    // Grows a client rectangle by the borders of a mini frame of dwStyle.
    static void PASCAL CalcBorders(LPRECT lpClientRect, DWORD dwStyle = WS_THICKFRAME | WS_CAPTION,
                                   DWORD dwExStyle = 0);
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bSysTracking;
    BOOL m_bInSys;
    BOOL m_bActive;

    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};
