#pragma once
// Frame window. Only what a window needs to find its frame is here so far.

#include "framework/CWnd.h"

class MVX_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
};
