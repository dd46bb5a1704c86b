#pragma once
// The OLE drop source of a canvas window's drags. Least form: the
// framework's drag decisions and cursors until the drag and drop commands
// build it (CFOViewDropSource_Least.cpp).

#include "framework/COleDropSource.h"

class MVX_API CFOViewDropSource : public COleDropSource
{
    DECLARE_DYNAMIC(CFOViewDropSource)
public:
    CFOViewDropSource();
    ~CFOViewDropSource() override;
};
