#include "shapes/core/FODocumentHook.h"

namespace
{
CFODocumentHook* g_pDocumentHook = nullptr;
}

void FOSetDocumentHook(CFODocumentHook* pHook)
{
    g_pDocumentHook = pHook;
}

CFODocumentHook* FOGetDocumentHook()
{
    return g_pDocumentHook;
}
