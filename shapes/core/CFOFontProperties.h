#pragma once
// A font: face name, point size and height kept consistent, colour,
// weight, italic, underline and strikeout.
// Record after the base: face name, then point size, colour, height,
// weight, italic, underline, strikeout (32-bit each).

#include "shapes/core/CFOBaseProperties.h"

class CDC;
class CFont;

class MVX_API CFOFontProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOFontProperties)

public:
    // The library's default face, height, colour and weight; the point
    // size follows from the height.
    CFOFontProperties();
    explicit CFOFontProperties(int nId);
    // Copies every stored field; no held font.
    CFOFontProperties(const CFOFontProperties& source);
    virtual ~CFOFontProperties();

    FO_PROPERTY_OVERRIDES

    // A new font for the settings; the caller owns it. The height is the
    // stored height, or the one of the point size when that is 0 or less.
    virtual CFont* CreateFontA(CDC* pDC);
    // Logical height of a point size, and point size of a logical height.
    virtual int GetLogPoint(const int& nPointSize, CDC* pDC, int bVertical);
    virtual int GetPointFromLog(const int& nHeight, CDC* pDC, int bVertical);
    // Goes through the setters (a weight outside 0 to 1000 is not copied);
    // the point size is the source's.
    virtual CFOFontProperties& operator=(const CFOFontProperties& source);
    virtual BOOL operator==(const CFOFontProperties& other) const;

    CString GetFaceName() const { return m_strFaceName; }
    // A null text is ignored.
    void SetFaceName(LPCSTR lpszFaceName);
    int GetPointSize() const { return m_nPointSize; }
    // Sizes below 2 are ignored; the height follows.
    void SetPointSize(int nPointSize, CDC* pDC = nullptr);
    int GetHeight() const { return m_nHeight; }
    // Any height; the point size follows.
    void SetHeight(int nHeight, CDC* pDC = nullptr);
    COLORREF GetFontColor() const { return m_crFontColor; }
    void SetFontColor(COLORREF cr);
    int GetWeight() const { return m_nWeight; }
    // Only 0 to 1000.
    void SetWeight(int nWeight);
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(BOOL b);
    BOOL GetUnderline() const { return m_bUnderline; }
    void SetUnderline(BOOL b);
    BOOL GetStrikeout() const { return m_bStrikeout; }
    void SetStrikeout(BOOL b);

    // The held font. While fonts are not shared through the GDI cache it
    // is made on the first call and owned by this object; while they are,
    // the held font is answered as it stands (null unless given).
    CFont* GetFont(CDC* pDC);
    // Deletes the held font when this object made it; forgets it always.
    void ReleaseFontObject();

protected:
    CString m_strFaceName;
    int m_nPointSize;
    int m_nHeight;
    COLORREF m_crFontColor;
    int m_nWeight;
    BOOL m_bItalic;
    BOOL m_bUnderline;
    BOOL m_bStrikeout;
    CFont* m_pFont;
    // GetFont made m_pFont and owes its deletion.
    BOOL m_bOwnFont;
};
