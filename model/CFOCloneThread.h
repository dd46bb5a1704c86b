#pragma once
// A user-interface thread that brings the clones of a model up to date.
// The model belongs to the thread that made this object: the refresh is
// handed back to that thread, which runs it when it next pumps messages.

#include "framework/CWinThread.h"

class CFODataModel;

class MVX_API CFOCloneThread : public CWinThread
{
    DECLARE_DYNAMIC(CFOCloneThread)
public:
    explicit CFOCloneThread(CFODataModel* pModel);
    ~CFOCloneThread() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Updates the clones, ends the clone and clears m_bRunning; on the
    // model's thread.
    virtual void SplitMe();

    int m_nReserved;
    // 1 until the clones are up to date.
    volatile int m_bRunning;
    CFODataModel* m_pModel;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK RefreshProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    // A message-only window of the model's thread that runs the refresh.
    HWND m_hRefreshWnd;
    DWORD m_nModelThreadId;
};
