#pragma once
// A lock for the threads of one process.

#include "framework/CSyncObject.h"

class MVX_API CCriticalSection : public CSyncObject
{
    DECLARE_DYNAMIC(CCriticalSection)
public:
    CCriticalSection();
    ~CCriticalSection() override;

    operator CRITICAL_SECTION*() { return &m_sect; }

    BOOL Lock() { ::EnterCriticalSection(&m_sect); return TRUE; }
    // A critical section has no timeout: it waits as long as it takes.
    BOOL Lock(DWORD dwTimeout) override { return Lock(); }
    BOOL Unlock() override { ::LeaveCriticalSection(&m_sect); return TRUE; }

    CRITICAL_SECTION m_sect;
};
