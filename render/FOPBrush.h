#pragma once
// Selects a brush into a DC for one scope and the previous brush back at its
// end. Holders nest: destroy them in the reverse order of construction.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

class MVX_API FOPBrush
{
public:
    // A null brush selects nothing.
    FOPBrush(CDC* pDC, CBrush* brush);
    FOPBrush(CDC* pDC, COLORREF colour);
    // Brush type: 0 hollow, 1 and 2 solid, 3 to 41 the library pattern
    // type - 3 (painted in the DC's text and background colours), anything
    // else the stock null brush.
    FOPBrush(CDC* pDC, int type, COLORREF colour);
    ~FOPBrush();

private:
    FOPBrush(const FOPBrush&) = delete;
    FOPBrush& operator=(const FOPBrush&) = delete;

    void Select();
    // A cached brush of the description, else one of our own.
    void UseShared(CBrush* pShared);

    CDC* m_pDC;
    CBrush* m_pOldBrush;
    CBrush m_brush;
    // From the drawing object cache; unpinned, not deleted, at the end.
    CBrush* m_pShared = nullptr;
};
