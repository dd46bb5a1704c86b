#pragma once
// A text-effect label with its font: label, face name, size, bold and
// italic. Record after the base: the two texts, then size, bold and
// italic (32-bit each).

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOFontworkExtProp : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOFontworkExtProp)

public:
    CFOFontworkExtProp();
    explicit CFOFontworkExtProp(int nId);
    CFOFontworkExtProp(const CFOFontworkExtProp& source);
    virtual ~CFOFontworkExtProp();

    FO_PROPERTY_OVERRIDES

    virtual CFOFontworkExtProp& operator=(const CFOFontworkExtProp& source);
    virtual BOOL operator==(const CFOFontworkExtProp& other) const;

    CString GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& str) { m_strLabel = str; }
    CString GetFaceName() const { return m_strFaceName; }
    void SetFaceName(const CString& str) { m_strFaceName = str; }
    int GetFontSize() const { return m_nFontSize; }
    void SetFontSize(int n) { m_nFontSize = n; }
    BOOL GetBold() const { return m_bBold; }
    void SetBold(BOOL b) { m_bBold = b; }
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(BOOL b) { m_bItalic = b; }

protected:
    CString m_strLabel;
    CString m_strFaceName;
    int m_nFontSize;
    BOOL m_bBold;
    BOOL m_bItalic;
};
