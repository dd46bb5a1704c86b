#include "framework/ThreadState.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/CMenu.h"
#include "framework/CWnd.h"

namespace mvx {

ThreadState& GetThreadState()
{
    thread_local ThreadState state;
    return state;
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
