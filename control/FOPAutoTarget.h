#pragma once
// What an automation entry works on. The control and the script method host
// offer twin entries of one name; each fills this from its own view and
// model, and the entry's work is written once over it.

#include <windows.h>

class CObject;
class CFODrawShape;
class CFODrawView;
class CFOPCanvasCore;
class CFODataModel;
class CMapvexCtrl;

struct FOPAutoTarget
{
    CFODrawView* pView = nullptr;     // the control's active view, or the host's script view
    CFOPCanvasCore* pCanvas = nullptr;  // that view's canvas
    CFODataModel* pModel = nullptr;   // the canvas's current model, or the host's model
    CMapvexCtrl* pCtrl = nullptr;     // fires the echo events; null for the method host

    bool HasView() const { return pView != nullptr && pCanvas != nullptr; }
    bool HasModel() const { return pModel != nullptr; }

    // The control's echo event, without arguments, after an operation;
    // nothing for the method host.
    void Echo(LPCTSTR pszEvent) const;
    // The canvas command, then the echo event (none for null); nothing
    // without a view.
    void RunCanvasCommand(void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent) const;
    // Entries that name a file or an address run unless the container made
    // the control safe for untrusted callers; then the call fails with
    // E_ACCESSDENIED. The method host always allows them.
    BOOL FileAccessAllowed() const;
    // The live shape a handle names, or null; the handle of an object. A
    // nonzero handle that names no live shape makes the running automation
    // call fail with E_INVALIDARG.
    static CFODrawShape* Shape(long nHandle);
    static long Handle(const CObject* pObject);
};
