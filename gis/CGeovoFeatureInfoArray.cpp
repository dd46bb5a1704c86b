#include "gis/CGeovoFeatureInfoArray.h"

#include <algorithm>

namespace {

bool Less(const GEOVO_FEATURE_INFO& a, const GEOVO_FEATURE_INFO& b)
{
    return a.nFeatureId != b.nFeatureId ? a.nFeatureId < b.nFeatureId : a.nFeatureTypeId < b.nFeatureTypeId;
}

} // namespace

BOOL CGeovoFeatureInfoArray::FindSorted(long nFeatureId, long nFeatureTypeId)
{
    GEOVO_FEATURE_INFO* first = GetData();
    GEOVO_FEATURE_INFO* last = first + GetSize();
    if (!std::is_sorted(first, last, Less))
        std::sort(first, last, Less);
    GEOVO_FEATURE_INFO key;
    key.nFeatureId = nFeatureId;
    key.nFeatureTypeId = nFeatureTypeId;
    GEOVO_FEATURE_INFO* it = std::lower_bound(first, last, key, Less);
    return it != last && it->nFeatureId == nFeatureId && it->nFeatureTypeId == nFeatureTypeId;
}
