#pragma once
// The full-screen state of a kit frame. This form only ties itself to its
// frame and reports that the frame is not in full-screen mode.

#include "framework/Framework.h"

class CFrameWnd;

class MVX_API CFOPFullScreenImpl
{
public:
    CFOPFullScreenImpl() : m_pFrame(nullptr), m_bFullScreen(FALSE) {}
    virtual ~CFOPFullScreenImpl() {}

    void SetFrameWnd(CFrameWnd* pFrame) { m_pFrame = pFrame; }
    BOOL IsFullScreen() const { return m_bFullScreen; }
    void ShowFullScreen(BOOL) {}
    void CloseFullMode() { m_bFullScreen = FALSE; }

    CFrameWnd* m_pFrame;
    BOOL m_bFullScreen;
};
