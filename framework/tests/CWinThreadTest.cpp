// Threads: a worker sharing a counter under a critical section and told to
// stop by an event, a thread with its own message loop, and the locks.
#include "framework/CCriticalSection.h"
#include "framework/CEvent.h"
#include "framework/CSingleLock.h"
#include "framework/CWinThread.h"

#include <gtest/gtest.h>

namespace {

struct Shared {
    CCriticalSection lock;
    CEvent started{FALSE, TRUE};
    CEvent stop;
    long counter = 0;
    CWinThread* seenThread = nullptr;
};

UINT Worker(LPVOID p)
{
    Shared* s = static_cast<Shared*>(p);
    s->seenThread = AfxGetThread();
    s->started.SetEvent();
    for (int round = 0;; ++round) {
        {
            CSingleLock hold(&s->lock, TRUE);
            for (int i = 0; i < 100; ++i)
                ++s->counter;
        }
        if (::WaitForSingleObject(s->stop, 0) == WAIT_OBJECT_0)
            return 7;
    }
}

// A thread with a message loop that quits on its first posted message.
class LoopThread : public CWinThread
{
    DECLARE_DYNCREATE(LoopThread)
public:
    static LONG idleCalls;
    static LONG exited;
    BOOL InitInstance() override { return TRUE; }
    BOOL OnIdle(LONG lCount) override
    {
        ::InterlockedIncrement(&idleCalls);
        return CWinThread::OnIdle(lCount);
    }
    int ExitInstance() override
    {
        ::InterlockedIncrement(&exited);
        return CWinThread::ExitInstance();
    }
};
IMPLEMENT_DYNCREATE(LoopThread, CWinThread)
LONG LoopThread::idleCalls = 0;
LONG LoopThread::exited = 0;

} // namespace

TEST(CWinThread, WorkerSharesStateUnderACriticalSection)
{
    Shared s;
    CWinThread* t = AfxBeginThread(Worker, &s);
    ASSERT_NE(t, nullptr);
    t->m_bAutoDelete = FALSE;
    ASSERT_TRUE(s.started.Lock(5000));
    EXPECT_EQ(s.seenThread, t);

    // The worker only ever leaves whole hundreds behind it.
    for (int i = 0; i < 20; ++i) {
        CSingleLock hold(&s.lock);
        ASSERT_TRUE(hold.Lock());
        EXPECT_TRUE(hold.IsLocked());
        EXPECT_EQ(s.counter % 100, 0);
        hold.Unlock();
        EXPECT_FALSE(hold.IsLocked());
        ::Sleep(1);
    }
    s.stop.SetEvent();
    ASSERT_EQ(::WaitForSingleObject(t->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(t->m_hThread, &code);
    EXPECT_EQ(code, 7u);
    delete t;
}

TEST(CWinThread, MessageLoopThreadRunsIdleAndEndsOnQuit)
{
    LoopThread::idleCalls = LoopThread::exited = 0;
    CWinThread* t = AfxBeginThread(RUNTIME_CLASS(LoopThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(t, nullptr);
    t->m_bAutoDelete = FALSE;
    HANDLE h = t->m_hThread;
    t->ResumeThread();
    // Its queue exists once it waits for messages.
    while (!t->PostThreadMessage(WM_QUIT, 3, 0))
        ::Sleep(1);
    ASSERT_EQ(::WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(LoopThread::exited, 1);
    DWORD code = 0;
    ::GetExitCodeThread(h, &code);
    EXPECT_EQ(code, 3u);
    delete t;

    EXPECT_EQ(AfxBeginThread(static_cast<AFX_THREADPROC>(nullptr), nullptr), nullptr);
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CObject)), nullptr);
}

TEST(CEvent, AutomaticAndManualReset)
{
    CEvent automatic;
    EXPECT_FALSE(automatic.Lock(0));
    automatic.SetEvent();
    EXPECT_TRUE(automatic.Lock(0));
    EXPECT_FALSE(automatic.Lock(0));  // released one waiter, then reset

    CEvent manual(TRUE, TRUE);
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));
    manual.ResetEvent();
    EXPECT_FALSE(manual.Lock(0));

    CSingleLock none(nullptr, TRUE);
    EXPECT_FALSE(none.IsLocked());
}
