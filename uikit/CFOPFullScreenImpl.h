#pragma once
// The full-screen state of a kit frame: the frame covers the primary
// monitor without caption or sizing border while the mode is on. This form
// moves and restyles the frame only; its bars stay as they are
// (CFOPFullScreenImpl_Least.cpp).

#include "framework/CRect.h"

class CFrameWnd;

class MVX_API CFOPFullScreenImpl
{
public:
    CFOPFullScreenImpl() : m_pFrame(nullptr), m_bFullScreen(FALSE) {}
    virtual ~CFOPFullScreenImpl() {}

    void SetFrameWnd(CFrameWnd* pFrame) { m_pFrame = pFrame; }
    BOOL IsFullScreen() const { return m_bFullScreen; }
    // Enters the mode for the frame, or leaves it when it is on.
    void ShowFullScreen(BOOL bShowMenu);
    void ShowFullScreen(CFrameWnd* pFrame, BOOL bShowMenu);
    void CloseFullMode(CFrameWnd* pFrame);
    // While the mode is on, the frame may be as large as the monitor.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    CRect m_rcFullScreen;
    CFrameWnd* m_pFrame;
    BOOL m_bFullScreen;
    CRect m_rcSaved;
};
