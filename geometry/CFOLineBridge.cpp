// CFOLineBridge: a crossing record; link shapes find and draw the crossings.
#include "geometry/CFOLineBridge.h"
#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOLineBridge, CObject, 1)

void CFOLineBridge::Serialize(CArchive& ar)
{
    // Bridges are found again after loading; nothing is stored.
}
