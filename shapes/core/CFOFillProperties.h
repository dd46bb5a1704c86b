#pragma once
// How an area is filled: fill and pattern colours, the no-fill flag, the
// brush type (0 hollow, 1 solid fill colour, 2 solid pattern colour, 3 to 41
// built-in patterns, 92 the borrowed pattern bitmap, anything else the stock
// null brush) and a hatch index.
//
// Record after the base: fill colour, no-fill flag, pattern colour, brush
// type, hatch (32-bit each); the pattern bitmap is not stored.

#include "shapes/core/CFOBaseProperties.h"

class CBitmap;
class CBrush;
class CDC;
class CFOBitmap;

class MVX_API CFOFillProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOFillProperties)

public:
    CFOFillProperties();
    explicit CFOFillProperties(int nId);
    // Copies the stored fields and the borrowed pattern bitmap; no held
    // brush and no device bitmap.
    CFOFillProperties(const CFOFillProperties& source);
    virtual ~CFOFillProperties();

    void Serialize(CArchive& ar) override;
    void DoBackUp(CFOBaseProperties* pProp) override;
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    void TakeItemName(const int& nPropId, CString& strName) override;
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    // A new brush for the settings; the caller owns it.
    virtual CBrush* CreateBrush(CDC* pDC);
    // Copies the stored fields and forgets the held brush; keeps this
    // object's own pattern bitmap and device bitmap.
    virtual CFOFillProperties& operator=(const CFOFillProperties& source);
    // Brush type, hatch, fill colour, no-fill flag, pattern colour.
    virtual BOOL operator==(const CFOFillProperties& other) const;

    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBkColor(COLORREF cr);
    BOOL GetTransparent() const { return m_bTransparent; }
    void SetTransparent(BOOL bTransparent);
    int GetBrushType() const { return m_nBrushType; }
    void SetBrushType(int nType);
    int GetBrushHatch() const { return m_nBrushHatch; }
    // Only 0 to 5; anything else is ignored.
    void SetBrushHatch(int nHatch);
    COLORREF GetPatternColor() const { return m_crPatternColor; }
    void SetPatternColor(COLORREF cr);
    CFOBitmap* GetPatBitmap() const { return m_pPatBitmap; }
    // Borrowed, not owned; a null bitmap is ignored.
    void SetPatBitmap(CFOBitmap* pBitmap);

    // The held brush (never set here, so null); the object does not own it.
    CBrush* GetBrush(CDC* pDC);
    void ReleaseBrushObject() { m_pBrush = nullptr; }

protected:
    COLORREF m_crBkColor;
    BOOL m_bTransparent;
    int m_nBrushType;
    int m_nBrushHatch;
    CBrush* m_pBrush;
    CFOBitmap* m_pPatBitmap;
    CBitmap* m_pPatternDDB;
    COLORREF m_crPatternColor;
};
