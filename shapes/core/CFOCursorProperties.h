#pragma once
// The cursor kind of a shape. Record after the base: the kind (32-bit).

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOCursorProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOCursorProperties)

public:
    CFOCursorProperties();
    explicit CFOCursorProperties(int nId);
    CFOCursorProperties(const CFOCursorProperties& source);
    virtual ~CFOCursorProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFOCursorProperties& operator=(const CFOCursorProperties& source);
    virtual BOOL operator==(const CFOCursorProperties& other) const;

    int GetCursorType() const { return m_nCursorType; }
    void SetCursorType(int nType) { m_nCursorType = nType; }

protected:
    int m_nCursorType;
};
