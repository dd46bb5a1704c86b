// The spy renderer's runtime class.
#include "shapes/core/tests/DrawTestSupport.h"

IMPLEMENT_DYNCREATE(SpyProxy, CFOPVisualProxy)
