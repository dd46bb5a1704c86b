#include "framework/ThreadState.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/CMenu.h"
#include "framework/CWnd.h"
#include "framework/HandleMap.h"

namespace mvx {

ThreadState& GetThreadState()
{
    thread_local ThreadState state;
    return state;
}

namespace {

struct ThreadRelease {
    void** slot;
    bool* gone;
    ThreadReleaseFn release;
};
// One entry per handle-map family; plain values, see HandleMap::ForThread.
constexpr int kMaxThreadReleases = 16;
thread_local ThreadRelease t_releases[kMaxThreadReleases];
thread_local int t_releaseCount = 0;

} // namespace

void RegisterThreadReleaseRaw(void** slot, bool* gone, ThreadReleaseFn release)
{
    if (t_releaseCount < kMaxThreadReleases)
        t_releases[t_releaseCount++] = {slot, gone, release};
}

void ReleaseThreadMaps()
{
    // Temporaries first, while every family can still be looked up.
    DeleteTempMaps();
    for (int i = t_releaseCount; i-- > 0;) {
        ThreadRelease& r = t_releases[i];
        void* p = *r.slot;
        *r.slot = nullptr;
        *r.gone = true;
        r.release(p);
    }
    t_releaseCount = 0;
}

void DeleteTempMaps()
{
    if (GetThreadState().nTempMapLock > 0)
        return;
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}

} // namespace mvx

void AfxLockTempMaps()
{
    ++mvx::GetThreadState().nTempMapLock;
}

BOOL AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    if (st.nTempMapLock > 0 && --st.nTempMapLock == 0) {
        if (bDeleteTemps)
            mvx::DeleteTempMaps();
        return TRUE;
    }
    return FALSE;
}
