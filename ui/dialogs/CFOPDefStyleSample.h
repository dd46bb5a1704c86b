#pragma once
// The live sample of the default style dialog: a diamond with text over a
// line, drawn with the values of a default style.

#include "framework/CWnd.h"

class CDC;
class CFODiamondShape;
class CFOLineShape;
class CFOPShapeDefaultStyle;

class MVX_API CFOPDefStyleSample : public CWnd
{
    DECLARE_DYNAMIC(CFOPDefStyleSample)

public:
    CFOPDefStyleSample();
    ~CFOPDefStyleSample() override;

    // A visible child window over the rectangle (parent coordinates), with
    // its two sample shapes laid out in it and the style's values.
    virtual BOOL Create(const CFOPShapeDefaultStyle& style, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Writes the style into both shapes (the line takes the line-shape
    // colour and width); the caller repaints.
    virtual void UpdateShapes(const CFOPShapeDefaultStyle& style);

    CFODiamondShape* GetDiamond() const { return m_pDiamond; }
    CFOLineShape* GetLine() const { return m_pLine; }
    COLORREF GetBackColor() const { return m_crBack; }
    COLORREF GetTextColor() const { return m_crText; }

    // The sample over the client rectangle, as the window paints it.
    void DrawSample(CDC* pDC, const CRect& rcClient);

protected:
    // The diamond's and the line's places in the client rectangle.
    void LayoutShapes(const CRect& rcClient);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CFOLineShape* m_pLine;
    CFODiamondShape* m_pDiamond;
    COLORREF m_crBack;
    COLORREF m_crText;
    BOOL m_bFirstLayout;
};
