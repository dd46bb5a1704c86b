#include "model/CFOAutoSave.h"

#include "framework/CWinThread.h"
#include "framework/CWnd.h"

int CFOAutoSave::m_nDelay = 10;
CFOAutoSave* CFOAutoSave::m_pInstance = nullptr;

namespace {

CWnd* AutoSaveWindow()
{
    CWinThread* pThread = AfxGetThread();
    if (!pThread)
        return nullptr;
    CWnd* pWnd = pThread->m_pMainWnd;
    return pWnd && pWnd->GetSafeHwnd() ? pWnd : nullptr;
}

} // namespace

CFOAutoSave::CFOAutoSave()
{
    m_nDelay = 10;
}

CFOAutoSave::~CFOAutoSave()
{
    Stop();
}

CFOAutoSave* CFOAutoSave::GetInstance()
{
    if (!m_pInstance)
        m_pInstance = new CFOAutoSave;
    return m_pInstance;
}

void CFOAutoSave::SetEnabled(unsigned char bEnable)
{
    if (!bEnable)
        m_nDelay = 0;
    else if (m_nDelay == 0)
        m_nDelay = 1;
}

void CFOAutoSave::Start()
{
    if (!IsEnabled())
        return;
    if (CWnd* pWnd = AutoSaveWindow())
    {
        // Minutes; a very long delay stops at the longest period a timer has.
        const unsigned long long ms = static_cast<unsigned long long>(m_nDelay) * 60000ull;
        pWnd->SetTimer(M_NID, ms > USER_TIMER_MAXIMUM ? UINT(USER_TIMER_MAXIMUM) : UINT(ms));
    }
}

void CFOAutoSave::Stop()
{
    if (CWnd* pWnd = AutoSaveWindow())
        pWnd->KillTimer(M_NID);
}
