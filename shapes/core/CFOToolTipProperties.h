#pragma once
// The tool-tip text of a shape. Record after the base: the text.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOToolTipProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOToolTipProperties)

public:
    CFOToolTipProperties();
    explicit CFOToolTipProperties(int nId);
    CFOToolTipProperties(const CFOToolTipProperties& source);
    virtual ~CFOToolTipProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFOToolTipProperties& operator=(const CFOToolTipProperties& source);
    virtual BOOL operator==(const CFOToolTipProperties& other) const;

    CString GetToolTip() const { return m_strToolTip; }
    void SetToolTip(const CString& str) { m_strToolTip = str; }

protected:
    CString m_strToolTip;
};
