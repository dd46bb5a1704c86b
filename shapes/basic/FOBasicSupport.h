#pragma once
// What the area shapes of this folder share: the design-mode rule, the
// group test of the hit area and the anchor record.

#include "framework/CArchive.h"
#include "geometry/FOPFloat.h"
#include "shapes/core/CFODrawShape.h"

// TRUE when the shape has no model or its model is in design mode.
MVX_API BOOL FOBasicIsDesignMode(const CFODrawShape* pShape);

// TRUE when the shape lies inside a main shape that is not a sub-graph.
// The sub-graph class is told by its runtime class name along the chain of
// base classes, so that its own package needs nothing from here.
MVX_API BOOL FOBasicInPlainGroup(const CFODrawShape* pShape);

// Reads the anchor stored after the base record: two doubles from version
// 48 on, two 32-bit integers from 13 to 47, nothing below 13 (the fallback
// is taken then).
MVX_API void FOBasicReadAnchor(CArchive& ar, int nVersion, FOPFloat& ptAnchor, const FOPFloat& ptFallback);
