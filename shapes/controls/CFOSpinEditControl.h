#pragma once
// An integer edit with up and down arrows at its right end that step the
// value, with an optional minimum and maximum and wrap-around between them.

#include "shapes/controls/CFOEditControl.h"

class CFOUpArrowItem;
class CFODownArrowItem;

class MVX_API CFOSpinEditControl : public CFOEditControl
{
    DECLARE_DYNAMIC(CFOSpinEditControl)

public:
    explicit CFOSpinEditControl(CFODrawShape* pShape);

    void SetRange(const int& nMin, const int& nMax);
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }

    void DoInit(const FOPRect& rcPos) override;
    BOOL DoLButtonDown(UINT nFlags, CPoint point, UINT nHitFlags) override;
    BOOL DoLButtonUp(UINT nFlags, CPoint point, UINT nHitFlags) override;
    BOOL DoMouseMove(UINT nFlags, CPoint point, UINT nHitFlags) override;
    void DoClickEvent(CFOChildItem* pItem) override;

    CFOUpArrowItem* GetUpArrow() const { return m_pUpArrow; }
    CFODownArrowItem* GetDownArrow() const { return m_pDownArrow; }
    BOOL IsMouseInside() const { return m_bMouseInside; }

    // Whether each limit holds; with both, stepping past one wraps to the
    // other.
    int m_bMinOn;
    int m_bMaxOn;
    // An empty text takes the value read at the press instead of a step.
    int m_bEmptyStart;

protected:
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

    CFOUpArrowItem* m_pUpArrow;
    CFODownArrowItem* m_pDownArrow;
    int m_nMinimum;
    int m_nMaximum;
    int m_nPressValue;
    int m_bMouseInside;
};
