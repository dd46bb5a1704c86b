#pragma once
// The library's auto-save setting and the timer it sets on the main window
// of the calling thread. The delay is in minutes and shared by every
// document of the process; what the timer does is the main window's.

#include "framework/Framework.h"

class MVX_API CFOAutoSave
{
public:
    virtual ~CFOAutoSave();

    static CFOAutoSave* GetInstance();

    static int GetDelay() { return m_nDelay; }
    static void SetDelay(int nDelay) { m_nDelay = nDelay; }
    static unsigned char IsEnabled() { return GetDelay() > 0 ? 1 : 0; }
    // Off sets the delay to 0; on turns a delay of 0 into 1 and keeps a
    // positive one.
    static void SetEnabled(unsigned char bEnable);
    // Timer M_NID every m_nDelay minutes while enabled.
    static void Start();
    static void Stop();

    static int m_nDelay;
    static const int M_NID = 2;
    static CFOAutoSave* m_pInstance;

private:
    CFOAutoSave();
    CFOAutoSave(const CFOAutoSave&) = delete;
    CFOAutoSave& operator=(const CFOAutoSave&) = delete;
};
