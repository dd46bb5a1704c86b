#pragma once
// How an outline is stroked: width, colour, no-outline flag and pen style.
// Record after the base: width, colour, no-outline flag, pen style
// (32-bit each).

#include "shapes/core/CFOBaseProperties.h"

class CDC;
class CPen;

class MVX_API CFOLineProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOLineProperties)

public:
    CFOLineProperties();
    explicit CFOLineProperties(int nId);
    CFOLineProperties(const CFOLineProperties& source);
    virtual ~CFOLineProperties();

    void Serialize(CArchive& ar) override;
    void DoBackUp(CFOBaseProperties* pProp) override;
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    void TakeItemName(const int& nPropId, CString& strName) override;
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    virtual CFOLineProperties& operator=(const CFOLineProperties& source);
    // No-outline flag, pen style, width, colour.
    virtual BOOL operator==(const CFOLineProperties& other) const;

    // A new pen for the settings; the caller owns it. Width -1 is 1; a
    // styled pen wider than 1 uses the library's own dash pattern.
    CPen* CreatePen(CDC* pDC);

    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int nWidth);
    COLORREF GetLineColor() const { return m_crLineColor; }
    void SetLineColor(COLORREF cr);
    int GetPenStyle() const { return m_nPenStyle; }
    void SetPenStyle(int nStyle);
    BOOL IsNullPen() const { return m_bNullPen; }
    void SetNullPen(BOOL bNull);

    // The held pen (never set here, so null); the object does not own it.
    CPen* GetPen(CDC* pDC);
    void ReleasePenObject() { m_pPen = nullptr; }

protected:
    int m_nLineWidth;
    COLORREF m_crLineColor;
    BOOL m_bNullPen;
    int m_nPenStyle;
    CPen* m_pPen;
};
