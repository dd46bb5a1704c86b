#pragma once
// The name of a shape. Record after the base: the text.
// Asking for a display text does not rename this object.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFONameProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFONameProperties)

public:
    CFONameProperties();
    explicit CFONameProperties(int nId);
    CFONameProperties(const CFONameProperties& source);
    virtual ~CFONameProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFONameProperties& operator=(const CFONameProperties& source);
    virtual BOOL operator==(const CFONameProperties& other) const;

    CString GetObjectName() const { return m_strName; }
    void SetObjectName(const CString& str) { m_strName = str; }

protected:
    CString m_strName;
};
