#pragma once
// A window object that borrows the handle of a canvas host without owning
// or subclassing the window: the host hands it each message and command
// before its own processing, so that a derived shell's message map can take
// them. The borrowed handle never enters the handle maps, so looking the
// handle up still finds the host.

#include "framework/CWnd.h"

class MVX_API CFOPMsgShell : public CWnd
{
    DECLARE_DYNAMIC(CFOPMsgShell)
public:
    CFOPMsgShell();
    // Lets go of the borrowed handle first: the host's window stays.
    ~CFOPMsgShell() override;

    // 0 for a null window; otherwise borrows its handle and is installed.
    int Install(CWnd* pWnd);
    // Called by a handler of the shell's map while its message is
    // dispatched: OnWndMsg then answers nResult.
    virtual void SetMessageHandled(int nResult);
    virtual void UnInstall();
    virtual int IsInstalled() const { return m_bInstalled; }

    // 0 while not installed; otherwise the shell's own map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The platform's default processing only while installed and while a
    // handler switched it on (m_nDefaultProc) for the current message.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Cleared before every message the shell dispatches.
    int m_nDefaultProc;
    int m_nMsgReserved;
    int m_bHandled;
    int m_nHandledResult;
    int m_bInstalled;

    DECLARE_MESSAGE_MAP()
};
