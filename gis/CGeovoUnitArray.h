#pragma once
// The units the GIS views measure in.

#include "framework/Framework.h"
#include "framework/CArray.h"
#include "framework/CString.h"

struct GEOVO_UNIT
{
    CString strName;
    double fFactor = 1.0;  // metres per unit
};

class MVX_API CGeovoUnitArray : public CArray<GEOVO_UNIT, const GEOVO_UNIT&>
{
public:
    // Writes the units as units.xml into the folder (which ends with a
    // backslash); an empty list leaves the file as it is. FALSE when the
    // file cannot be written.
    BOOL SaveXml(const CString& strFolder) const;
};
