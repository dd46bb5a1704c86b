#pragma once
// Selects a font into a DC for one scope and the previous font back at its
// end. Holders nest: destroy them in the reverse order of construction.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

class MVX_API FOPFont
{
public:
    // A null font selects the library's default interface font.
    FOPFont(CDC* pDC, CFont* font);
    // Sizes in tenths of a point, converted against the screen whatever DC
    // the font then goes into.
    FOPFont(CDC* pDC, int pointSize, const char* faceName);
    FOPFont(CDC* pDC, const LOGFONT* lf);
    ~FOPFont();

private:
    FOPFont(const FOPFont&) = delete;
    FOPFont& operator=(const FOPFont&) = delete;

    void Select(CFont* font);

    CDC* m_pDC;
    CFont* m_pOldFont;
    CFont m_font;
};
