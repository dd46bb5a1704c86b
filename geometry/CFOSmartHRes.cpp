#include "geometry/CFOSmartHRes.h"

CFOSmartHRes::CFOSmartHRes(HINSTANCE inst)
    : m_hOldResource(nullptr)
{
    HINSTANCE current = AfxGetResourceHandle();
    if (current == inst)
        return;
    m_hOldResource = current;
    AfxSetResourceHandle(inst);
}

CFOSmartHRes::~CFOSmartHRes()
{
    if (m_hOldResource)
        AfxSetResourceHandle(m_hOldResource);
}
