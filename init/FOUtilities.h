#pragma once
// Small utilities the library and applications share: pop-up menu updates,
// dialog placement, the font list, computer and user names, deleting the
// objects of a list or array, and messages to the thread's windows.

#include "framework/CObArray.h"
#include "framework/CObList.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CCmdTarget;
class CDialog;
class CMenu;
class CWnd;

// Runs target's update handlers for every item of the menu and its
// sub-menus; items nothing handles are disabled when their id is below
// 0xF000.
MVX_API void FOUpdatePopupMenu(CCmdTarget* pTarget, CMenu* pMenu);
// Moves the dialog up or down so that it does not cover the point (client
// coordinates of pWnd).
MVX_API void FOAdjustDialogPosition(const CPoint& point, CWnd* pWnd, CDialog* pDlg);
// Appends the face name of every TrueType family of the screen.
MVX_API BOOL FOGetFonts(CStringArray* pNames);
MVX_API CString FOGetComputerName();
MVX_API CString FOGetUserName();
// Deletes every object, then empties the list or array.
MVX_API void FOPDeleteAllListObjects(CObList& list);
MVX_API void FOPDeleteAllAryObjects(CObArray& array);
// Sends the message to every top-level window of the calling thread.
MVX_API BOOL FOPMessageSend(UINT message, WPARAM wParam, LPARAM lParam);
// The timer procedure that tells a window the mouse has left it: once the
// cursor is off its client area, the timer is killed and WM_MOUSELEAVE is
// posted to the window.
MVX_API void CALLBACK FOPMouseLeaveTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);
