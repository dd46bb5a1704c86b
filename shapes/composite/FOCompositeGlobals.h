#pragma once
// Library-wide switches that composites read and that the library globals
// do not hold yet.
// They are set and cleared around one call on the user-interface thread and
// read by the code that call reaches.

#include "framework/Framework.h"

struct FO_COMPOSITE_SWITCHES
{
    // Documents are stored or loaded with their shared caches: composites
    // keep only their own record and come back from templates.
    BOOL m_bShareMode = FALSE;
    // Set while shared caches are stored: no descent into children.
    BOOL m_bStoringSharedCaches = FALSE;
    // Model defaults that composites use while the data model does not
    // answer them itself.
    int m_nModelHitMargin = 8;
    BOOL m_bModelLinkRewire = TRUE;
    // The cached archive of the data model stores the composite templates
    // that shapes use.
    BOOL m_bCompositeCache = FALSE;
};
extern MVX_API FO_COMPOSITE_SWITCHES gfxCompData;
