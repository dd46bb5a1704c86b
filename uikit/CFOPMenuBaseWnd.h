#pragma once
// Subclassing of windows the library does not own, without window objects:
// hook objects chain on a window, the newest first; each passes a message
// on to the next one and the oldest to the window's own procedure.

#include "framework/CMapPtrToPtr.h"

class CWnd;
class CFOPMenuBaseWnd;

struct FOPMenuHookRecord
{
    HWND hWnd;
    WNDPROC pfnChain;
    CFOPMenuBaseWnd* pNext;
};

class MVX_API CFOPMenuBaseWnd : public CObject
{
    DECLARE_DYNAMIC(CFOPMenuBaseWnd)
public:
    CFOPMenuBaseWnd();
    ~CFOPMenuBaseWnd() override;
    CFOPMenuBaseWnd(const CFOPMenuBaseWnd&) = delete;
    CFOPMenuBaseWnd& operator=(const CFOPMenuBaseWnd&) = delete;

    // Hooks this object on hWnd as its newest hook; NULL unhooks it from
    // the window it is on. Always TRUE.
    virtual int InstallWnd(HWND hWnd);
    virtual int InstallWnd(CWnd* pWnd);
    // Passes the message to the next hook, or to the window's procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The base WindowProc with the thread's current message.
    LRESULT Default();

    HWND GetHookedWnd() const { return m_pHook->hWnd; }

    int m_bUnicode;
    FOPMenuHookRecord* m_pHook;
};

// Window handle to the newest hook object on it; one for the module.
class MVX_API CFOPWindowMap : public CMapPtrToPtr
{
    DECLARE_DYNAMIC(CFOPWindowMap)
public:
    CFOPWindowMap() : CMapPtrToPtr(10) {}
};

MVX_API CFOPWindowMap& FOPWindowMap();
