// Ring sets to and from composite curve polygons.
#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"

FOPCompleteWatcher::FOPCompleteWatcher(const FOPSimpleCompositePolygon& p, double fScale)
    : m_pData(new FOPCompleteData(4, 4))
{
    const int n = p.Count();
    for (int i = 0; i < n; ++i)
        m_pData->m_aRings.Insert(new FOPSmallWatcher(p.GetObjectA(i), fScale), FOP_CONTAINER_APPEND);
}

FOPSimpleCompositePolygon FOPCompleteWatcher::GetSCompPolygon() const
{
    FOPSimpleCompositePolygon comp(16, 16);
    const int n = Count();
    for (int i = 0; i < n; ++i)
        comp.Insert(GetObjectA(i).GetSimplePolygon(), 0xFFFF);
    return comp;
}
