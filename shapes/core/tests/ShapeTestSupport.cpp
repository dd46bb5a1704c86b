#include "shapes/core/tests/ShapeTestSupport.h"

IMPLEMENT_SERIAL(CountedFill, CFOFillProperties, VERSIONABLE_SCHEMA | 1)
