#pragma once
// How a shadow is filled: colour, pattern colour, brush type (as the fill's,
// without the bitmap type 92) and hatch.
// Record after the base: colour, pattern colour, brush type, hatch
// (32-bit each).

#include "shapes/core/CFOBaseProperties.h"

class CBrush;
class CDC;
class CPen;

class MVX_API CFOShadowProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOShadowProperties)

public:
    CFOShadowProperties();
    explicit CFOShadowProperties(int nId);
    CFOShadowProperties(const CFOShadowProperties& source);
    virtual ~CFOShadowProperties();

    void Serialize(CArchive& ar) override;
    void DoBackUp(CFOBaseProperties* pProp) override;
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    void TakeItemName(const int& nPropId, CString& strName) override;
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    // A new brush for the shadow; the caller owns it.
    virtual CBrush* CreateShadowBrush(CDC* pDC);
    virtual CFOShadowProperties& operator=(const CFOShadowProperties& source);
    virtual BOOL operator==(const CFOShadowProperties& other) const;

    // A new null pen in the shadow colour (brush type 1) or the pattern
    // colour; the caller owns it.
    CPen* CreateShadowPen(CDC* pDC);

    COLORREF GetShadowColor() const { return m_crShadowColor; }
    void SetShadowColor(COLORREF cr);
    COLORREF GetShadowPatternColor() const { return m_crShadowPatternColor; }
    void SetShadowPatternColor(COLORREF cr);
    UINT GetShadowBrushType() const { return m_nShadowBrushType; }
    void SetShadowBrushType(UINT nType);
    int GetShadowBrushHatch() const { return m_nShadowBrushHatch; }
    // Only 0 to 5; anything else is ignored.
    void SetShadowBrushHatch(int nHatch);

    // The held objects (never set here, so null); the object owns neither.
    CBrush* GetShadowBrush(CDC* pDC);
    CPen* GetShadowPen(CDC* pDC);
    void ReleaseShadowBrushObject() { m_pShadowBrush = nullptr; }
    void ReleaseShadowPenObject() { m_pShadowPen = nullptr; }

protected:
    CPen* m_pShadowPen;
    COLORREF m_crShadowColor;
    COLORREF m_crShadowPatternColor;
    UINT m_nShadowBrushType;
    int m_nShadowBrushHatch;
    CBrush* m_pShadowBrush;
};
