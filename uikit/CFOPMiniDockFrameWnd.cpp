#include "uikit/CFOPMiniDockFrameWnd.h"

IMPLEMENT_DYNCREATE(CFOPMiniDockFrameWnd, CMiniDockFrameWnd)

CFOPMiniDockFrameWnd::CFOPMiniDockFrameWnd() = default;

CFOPMiniDockFrameWnd::~CFOPMiniDockFrameWnd() = default;
