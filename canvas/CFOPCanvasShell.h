#pragma once
// The message shell of a canvas host. It passes on only the mouse, key,
// command, timer and control-colour messages; everything else (painting,
// sizing, scrolling, destruction) stays with the host. An application
// derives from it, gives the derived class a message map and returns it
// from the host's CreateCanvasShell.

#include "canvas/CFOPMsgShell.h"

class CFOPCanvasCore;
class CFODataModel;

class MVX_API CFOPCanvasShell : public CFOPMsgShell
{
public:
    CFOPCanvasShell();
    ~CFOPCanvasShell() override;

    // Installs the shell on the canvas's host window; 0 when the canvas has
    // no window yet (the shell then stays uninstalled).
    virtual int Create(CFODataModel* pModel, CFOPCanvasCore* pCanvas);
    CFOPCanvasCore* GetCore() const { return m_pCanvas; }
    // The model given to Create; without one, the canvas's model the first
    // time it is asked, kept from then on.
    CFODataModel* GetCurrentModel();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // TRUE for the messages a canvas shell passes on.
    static BOOL IsShellMessage(UINT message);

protected:
    CFOPCanvasCore* m_pCanvas;
    CFODataModel* m_pModel;

    DECLARE_MESSAGE_MAP()
};
