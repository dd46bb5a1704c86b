#pragma once
// The kit's status bar: the platform bar keeps the panes, their texts and
// their geometry; this bar paints them itself, flat and off-screen, with a
// drawn size grip.

#include "framework/CDC.h"
#include "framework/CStatusBar.h"

// Selects an object into a context for the life of the scope.
class MVX_API CFOPSelectObject
{
public:
    CFOPSelectObject(CDC* pDC, CGdiObject* pObject);
    ~CFOPSelectObject();

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

// A memory context of r x b pixels compatible with the target; copies the
// rectangle (l, t)-(r, b) to the same place on the target when it ends.
class MVX_API CFOPBarMemDC : public CDC
{
public:
    CFOPBarMemDC(CDC* pDC, int l, int t, int r, int b);
    ~CFOPBarMemDC() override;

private:
    CDC* m_pTarget;
    CRect m_rect;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
};

// A solid 1-pixel pen of a colour, selected for the life of the scope.
class MVX_API CFOPSelectPen
{
public:
    CFOPSelectPen(CDC* pDC, COLORREF colour);
    ~CFOPSelectPen();

private:
    CDC* m_pDC;
    HPEN m_hPen;
    HGDIOBJ m_hOld;
};

class MVX_API CFOPStatusBar : public CStatusBar
{
public:
    CFOPStatusBar() = default;

    // A missing indicator string gives the pane two blanks.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetPaneWidth(int) const { return 20; }
    void SetPaneWidth(int, int) {}
    // The size grip in the bottom right corner of rect.
    void DoDrawBar(CDC* pDC, const CRect& rect);
    virtual void DoDrawPanelLabel(CDC*, const CRect&, const CString&) {}

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);

protected:
    // The whole bar on pDC, whose client rectangle is rcClient.
    void PaintBar(CDC* pDC, const CRect& rcClient);

    DECLARE_MESSAGE_MAP()
};
