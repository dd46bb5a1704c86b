#pragma once
// The caption of a shape. Record after the base: the text.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOCaptionProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOCaptionProperties)

public:
    CFOCaptionProperties();
    explicit CFOCaptionProperties(int nId);
    CFOCaptionProperties(const CFOCaptionProperties& source);
    virtual ~CFOCaptionProperties();

    FO_PROPERTY_OVERRIDES

    virtual CFOCaptionProperties& operator=(const CFOCaptionProperties& source);
    virtual BOOL operator==(const CFOCaptionProperties& other) const;

    CString GetObjectCaption() const { return m_strCaption; }
    void SetObjectCaption(const CString& str) { m_strCaption = str; }

protected:
    CString m_strCaption;
};
