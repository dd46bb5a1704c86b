#pragma once
// The application's wait cursor for the life of the object. Nested objects
// count, so the arrow comes back with the outermost one.

#include "framework/CWinApp.h"

class CWaitCursor
{
public:
    CWaitCursor() : m_pApp(AfxGetApp())
    {
        if (m_pApp)
            m_pApp->BeginWaitCursor();
    }
    ~CWaitCursor()
    {
        if (m_pApp)
            m_pApp->EndWaitCursor();
    }
    // Shows the wait cursor again after something changed the cursor.
    void Restore()
    {
        if (m_pApp)
            m_pApp->RestoreWaitCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    // The application that counted the wait, also if another takes over.
    CWinApp* m_pApp;
};
