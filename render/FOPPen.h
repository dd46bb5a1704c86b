#pragma once
// Selects a pen into a DC for one scope and the previous pen back at its
// end. Holders nest: destroy them in the reverse order of construction.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

class MVX_API FOPPen
{
public:
    // A null pen selects nothing.
    FOPPen(CDC* pDC, CPen* pen);
    FOPPen(CDC* pDC, DWORD style, UINT width, COLORREF colour);
    ~FOPPen();

private:
    FOPPen(const FOPPen&) = delete;
    FOPPen& operator=(const FOPPen&) = delete;

    CDC* m_pDC;
    CPen* m_pOldPen;
    CPen m_pen;
};
