// Steps the canvas host windows share: the top-most pop-up class, taking
// the place of a dialog control, and window help.
#pragma once

#include "framework/CWnd.h"

// Registers the top-most class (once); its windows end on any command.
BOOL FOPRegisterTopMostClass(LPCTSTR lpszClassName);

// Creates pWnd as a top-most pop-up with the given title (or the default
// one) and keeps the parent's caption active.
BOOL FOPCreateTopMostWnd(CWnd* pWnd, const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle);

// Reads the styles and the place of control nID in pParent (with a border
// added) and destroys the control.
BOOL FOPTakeDlgCtrlPlace(UINT nID, CWnd* pParent, DWORD& dwStyle, DWORD& dwExStyle, CRect& rc);

// Opens the application's help at context nHelpID for a window help
// request (F1 over a window); FALSE for other requests or an id of 0.
BOOL FOPOpenWindowHelp(const HELPINFO* pHelpInfo, UINT nHelpID);
