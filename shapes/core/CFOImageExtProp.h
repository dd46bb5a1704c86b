#pragma once
// Colour adjustment of an image: blue, red, green, brightness, contrast
// and gamma. Record after the base: the five ints, then the float
// (32 bits each).

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOImageExtProp : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOImageExtProp)

public:
    CFOImageExtProp();
    explicit CFOImageExtProp(int nId);
    CFOImageExtProp(const CFOImageExtProp& source);
    virtual ~CFOImageExtProp();

    FO_PROPERTY_OVERRIDES

    virtual CFOImageExtProp& operator=(const CFOImageExtProp& source);
    virtual BOOL operator==(const CFOImageExtProp& other) const;

    int GetBlue() const { return m_nBlue; }
    void SetBlue(int n) { m_nBlue = n; }
    int GetRed() const { return m_nRed; }
    void SetRed(int n) { m_nRed = n; }
    int GetGreen() const { return m_nGreen; }
    void SetGreen(int n) { m_nGreen = n; }
    int GetBright() const { return m_nBright; }
    void SetBright(int n) { m_nBright = n; }
    int GetCont() const { return m_nCont; }
    void SetCont(int n) { m_nCont = n; }
    float GetGamma() const { return m_fGamma; }
    void SetGamma(float f) { m_fGamma = f; }

protected:
    int m_nBlue;
    int m_nRed;
    int m_nGreen;
    int m_nBright;
    int m_nCont;
    float m_fGamma;
};
