#include "framework/CRect.h"

#include <cstddef>

// The value classes are inline; this unit checks that the header stands alone.
static_assert(offsetof(CRect, right) == offsetof(RECT, right) && alignof(CRect) == alignof(RECT));
