#pragma once
// The dot and dash values of the dotted and dashed lines and links, kept in
// their property bag under ids 1940 to 1944; 0 when a shape holds none.

#include "shapes/core/CFODrawShape.h"

enum : int
{
    FO_PROP_DOTS = 1940,
    FO_PROP_DOTLENGTH = 1941,
    FO_PROP_DASHES = 1942,
    FO_PROP_DASHLENGTH = 1943,
    FO_PROP_DASHDISTANCE = 1944
};

// The built-in default 0 of the five ids; FALSE for any other id.
inline int FOGetDashInitValue(FO_VALUE& value, int nPropId)
{
    if (nPropId < FO_PROP_DOTS || nPropId > FO_PROP_DASHDISTANCE)
        return 0;
    value.m_nValueType = FO_VALUE::FO_TYPE_INT;
    value.m_nValue = 0;
    value.m_bDefaultFound = TRUE;
    return 1;
}

inline int FOGetDashValue(const CFODrawShape& shape, int nPropId)
{
    int nValue = 0;
    shape.GetPropIntValue(nValue, nPropId);
    return nValue;
}

// The five getters a dotted and dashed shape class carries, and the
// defaults that let its bag take the values.
#define FO_DASH_VALUE_GETTERS(Base)                                                                              \
    int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const override                                  \
    {                                                                                                            \
        return FOGetDashInitValue(value, nPropId) ? 1 : Base::DoGetInitPropValue(value, nPropId);                \
    }                                                                                                            \
    int GetDots() const { return FOGetDashValue(*this, FO_PROP_DOTS); }                                         \
    int GetDotLength() const { return FOGetDashValue(*this, FO_PROP_DOTLENGTH); }                               \
    int GetDashes() const { return FOGetDashValue(*this, FO_PROP_DASHES); }                                     \
    int GetDashLength() const { return FOGetDashValue(*this, FO_PROP_DASHLENGTH); }                             \
    int GetDashDistance() const { return FOGetDashValue(*this, FO_PROP_DASHDISTANCE); }
