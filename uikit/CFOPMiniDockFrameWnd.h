#pragma once
// The kit's floating frame for bars; it keeps the platform's floating
// frame behaviour.

#include "framework/CMiniDockFrameWnd.h"

class MVX_API CFOPMiniDockFrameWnd : public CMiniDockFrameWnd
{
    DECLARE_DYNCREATE(CFOPMiniDockFrameWnd)
public:
    CFOPMiniDockFrameWnd();
    ~CFOPMiniDockFrameWnd() override;
};
