#pragma once
// Switches the module's resource handle for the lifetime of a scope.

#include "framework/Framework.h"

class MVX_API CFOSmartHRes
{
public:
    explicit CFOSmartHRes(HINSTANCE inst);
    virtual ~CFOSmartHRes();
    CFOSmartHRes(const CFOSmartHRes&) = delete;
    CFOSmartHRes& operator=(const CFOSmartHRes&) = delete;

protected:
    HINSTANCE m_hOldResource;   // 0 when nothing was switched
};
