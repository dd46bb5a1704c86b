#include "render/CFOPVisualProxy.h"

CFOPVisualProxy::CFOPVisualProxy() {}

CFOPVisualProxy::~CFOPVisualProxy() {}

CFOPVisualProxy* CFOPVisualProxy::GetInstance()
{
    static CFOPVisualProxy instance;
    return &instance;
}

void CFOPVisualProxy::GenerateLineStyle(int width, int, unsigned long* pattern, int& count)
{
    if (!pattern)
        return;
    pattern[0] = 10 * width;
    pattern[1] = 5 * width;
    pattern[2] = 20 * width;
    count = 3;
}

CFOPVisualProxy* VxDraw()
{
    return CFOPVisualProxy::GetInstance();
}
