#pragma once
// The features the GIS views know, with the text shown for each.

#include "framework/Framework.h"
#include "framework/CArray.h"
#include "framework/CString.h"

struct GEOVO_FEATURE_INFO
{
    long nFeatureId = 0;
    long nFeatureTypeId = 0;
    CString strText;
};

class MVX_API CGeovoFeatureInfoArray : public CArray<GEOVO_FEATURE_INFO, const GEOVO_FEATURE_INFO&>
{
public:
    // TRUE when the pair is present; the array is sorted on (feature id,
    // feature type id) first when it is not.
    BOOL FindSorted(long nFeatureId, long nFeatureTypeId);
};
