#pragma once
// The flat-look switch of a shape. Record after the base: the flag (32-bit).

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOFlatProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOFlatProperties)

public:
    CFOFlatProperties();
    explicit CFOFlatProperties(int nId);
    CFOFlatProperties(const CFOFlatProperties& source);
    virtual ~CFOFlatProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFOFlatProperties& operator=(const CFOFlatProperties& source);
    virtual BOOL operator==(const CFOFlatProperties& other) const;

    BOOL IsFlat() const { return m_bFlat; }
    void SetFlat(BOOL bFlat) { m_bFlat = bFlat; }

protected:
    BOOL m_bFlat;
};
