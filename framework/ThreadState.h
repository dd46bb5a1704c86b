#pragma once
// Per-thread state of the window layer. Internal to the module.

#include "framework/Framework.h"

#include <commctrl.h>

class CWnd;
class CWinThread;
class CFrameWnd;

namespace mvx {

struct ThreadState
{
    // The object the creation hook attaches to the next window made.
    CWnd* pWndInit = nullptr;
    HHOOK hHookCbt = nullptr;
    // Objects inside Create (innermost last), for messages a child sends
    // its parent before CreateWindowEx returns.
    CWnd* pWndCreating = nullptr;
    // What the window procedure is handling now.
    MSG lastSentMsg = {};
    // The message PumpMessage took last.
    MSG msgCur = {};
    int nTempMapLock = 0;
    CWinThread* pCurrentWinThread = nullptr;
    // The thread's tooltip and the tool it shows.
    HWND hWndToolTip = nullptr;
    HWND hWndToolOwner = nullptr;
    INT_PTR nLastHit = -1;
    TOOLINFOA lastInfo = {};
    BOOL bToolTips = FALSE;
    // The frame routing the command being handled.
    CFrameWnd* pRoutingFrame = nullptr;
    // AfxOleInit succeeded on this thread.
    BOOL bOleInitialized = FALSE;
};

ThreadState& GetThreadState();

// The creation hook: the next window the thread makes is attached to pWnd.
// Unhook answers TRUE when the hook took the object.
void HookWindowCreate(CWnd* pWnd);
BOOL UnhookWindowCreate(CWnd* pWnd);

// Empties every temporary handle map of the thread unless they are locked.
void DeleteTempMaps();

} // namespace mvx
