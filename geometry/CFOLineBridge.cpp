// CFOLineBridge: a crossing record; link shapes find and draw the crossings.
#if __has_include("geometry/FOPContainer.h") // PENDING: block container not landed yet
#include "geometry/CFOLineBridge.h"
#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOLineBridge, CObject, 1)

void CFOLineBridge::Serialize(CArchive& ar)
{
    // Bridges are found again after loading; nothing is stored.
}
#endif
