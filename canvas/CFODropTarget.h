#pragma once
// The OLE drop target of a canvas window. Least form: it registers the
// canvas window and refuses every drop until the canvas's drag and drop
// commands handle them (CFODropTarget_Least.cpp).

#include "framework/COleDropTarget.h"

class CFOPCanvasCore;

class MVX_API CFODropTarget : public COleDropTarget
{
    DECLARE_DYNAMIC(CFODropTarget)
public:
    CFODropTarget() {}
    ~CFODropTarget() override {}

    // Registers the canvas's window; FALSE without a canvas or window, or
    // when OLE refuses.
    using COleDropTarget::Register;
    int Register(CFOPCanvasCore* pCanvas);
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }

protected:
    CFOPCanvasCore* m_pCanvas = nullptr;
};
