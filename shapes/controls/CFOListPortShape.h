#pragma once
// A port of the list control shape: it belongs to the row of its item
// index, on the row's left or right edge. Least form: the edge ports and
// the layout come with the list shape.

#include "shapes/ports/CFOPortShape.h"

// Shape type id of the list port.
constexpr UINT FO_COMP_LISTPORT = 365;

class MVX_API CFOListPortShape : public CFOPortShape
{
    DECLARE_SERIAL(CFOListPortShape)

public:
    CFOListPortShape();
    CFOListPortShape(const CFOListPortShape& source) = default;
    CFODrawShape* Copy() const override;

    int GetItemIndex() const { return m_nItemIndex; }
    void SetItemIndex(int nIndex) { m_nItemIndex = nIndex; }
    BOOL IsLeft() const { return m_bLeft; }
    void SetLeft(BOOL bLeft) { m_bLeft = bLeft; }

protected:
    int m_nItemIndex = -1;
    BOOL m_bLeft = TRUE;
};
