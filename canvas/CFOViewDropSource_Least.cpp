// Least bodies of the canvas drop source (canvas/CFOViewDropSource.h).
#include "canvas/CFOViewDropSource.h"

IMPLEMENT_DYNAMIC(CFOViewDropSource, COleDropSource)

CFOViewDropSource::CFOViewDropSource() {}

CFOViewDropSource::~CFOViewDropSource() {}
