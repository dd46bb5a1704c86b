#pragma once
// The printing and dialog entries of the two automation surfaces: the
// settings and property dialogs of the view, page setup, print preview and
// the control's own printing.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class CFOPCanvasCore;

class FOPAutoPrint
{
public:
    // Runs one dialog command of the view's canvas; the control then fires
    // its echo event (when one is named), whatever the user chose.
    static void Dialog(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent = nullptr);
    // The page setup command (its answer is dropped).
    static void PageSetup(const FOPAutoTarget& t);
    // The print preview of the view.
    static void PrintPreview(const FOPAutoTarget& t);
    // The control's about box.
    static void AboutBox(const FOPAutoTarget& t);
    // Prints the active view's document with the control's hooks: the view
    // prepares, begins, prepares each page and prints it; the control
    // prepares each started page again (firing DoOnPrepareDC) and ends.
    // The container window is disabled meanwhile. Control only.
    static void PrintDraw(const FOPAutoTarget& t);
    static void Nothing(const FOPAutoTarget&) {}
};
