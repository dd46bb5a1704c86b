#pragma once
// The dock context of the kit's bars. It keeps the platform's drag loop;
// the kit's own loop builds on this class.

#include "framework/CDockContext.h"

class MVX_API CFOPDockContext : public CDockContext
{
public:
    explicit CFOPDockContext(CControlBar* pBar);
    ~CFOPDockContext() override;
};
