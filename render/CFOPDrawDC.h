#pragma once
// A device context for flicker-free painting: drawing goes to an
// off-screen bitmap of the area, which reaches the target when the object
// is destroyed. Drawing at (0, 0) lands at the area's top-left corner.

#include "framework/CDC.h"

class MVX_API CFOPDrawDC : public CDC
{
    DECLARE_DYNAMIC(CFOPDrawDC)
public:
    CFOPDrawDC();
    // An empty area takes the target's clip box; a fill colour of -1 leaves
    // the new bitmap as the platform made it.
    CFOPDrawDC(CDC* target, const CRect& area, const COLORREF& fill);
    ~CFOPDrawDC() override;

    // Once per object.
    virtual void CreateExtDC(CDC* target, CRect area, COLORREF fill);

private:
    struct State;
    State* m_pState;
};
