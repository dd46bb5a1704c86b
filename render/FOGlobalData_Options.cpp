#include "render/FOGlobalData.h"

namespace {
int g_bAroundCenterLink = 0;
}

void FOEnableAroundCenterLink(const int& bEnable)
{
    g_bAroundCenterLink = bEnable;
}

int FOIsAroundCenterLinkEnabled()
{
    return g_bAroundCenterLink;
}
