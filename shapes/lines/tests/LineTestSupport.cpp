#include "shapes/lines/tests/LineTestSupport.h"

IMPLEMENT_SERIAL(SquareMark, CFOBaseEndObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(BlankMark, CFOBaseEndObject, VERSIONABLE_SCHEMA | 1)
