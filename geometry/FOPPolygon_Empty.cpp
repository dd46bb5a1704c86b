// The one empty data block that every polygon without points shares.
// It lives in a unit of its own so that no inlined release of a polygon can
// be mistaken by the compiler for a delete of a static object: the reference
// count 0 keeps it from ever being released.
#include "geometry/FOPPolygon.h"

FOPPolygonBindData* FOPPolygon::EmptyData()
{
    static constinit FOPPolygonBindData empty(FOPPolygonBindData::EmptyTag{});
    return &empty;
}
