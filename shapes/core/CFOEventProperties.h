#pragma once
// An action event of a shape: its kind and its text.
// Record after the base: kind (32-bit), text.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOEventProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOEventProperties)

public:
    CFOEventProperties();
    explicit CFOEventProperties(int nId);
    CFOEventProperties(const CFOEventProperties& source);
    virtual ~CFOEventProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFOEventProperties& operator=(const CFOEventProperties& source);
    virtual BOOL operator==(const CFOEventProperties& other) const;

    int GetEventType() const { return m_nEventType; }
    void SetEventType(int nType) { m_nEventType = nType; }
    CString GetEventString() const { return m_strEventString; }
    void SetEventString(const CString& str) { m_strEventString = str; }

protected:
    int m_nEventType;
    CString m_strEventString;
};
