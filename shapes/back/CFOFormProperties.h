#pragma once
// The form properties of a data model: the page fill, the grid, the form
// look (frame, title bar, caption buttons), the margins and design mode.
// Only the settings the page background reads are here.

#include "framework/CGdiObject.h"
#include "framework/CString.h"

class CDC;

class MVX_API CFOFormProperties
{
public:
    CFOFormProperties();
    virtual ~CFOFormProperties();

    COLORREF GetBkColor() const { return m_crBack; }
    COLORREF GetPatternColor() const { return m_crPattern; }
    // Below 3 plain, 3 to 41 pattern brushes, 42 to 61 gradients, 62 to 91
    // pictures, from 92 custom fills.
    int GetBrushType() const { return m_nBrushType; }
    // The fill brush of the kind and colours; null when it cannot be made.
    CBrush* GetBrush(CDC* pDC);
    COLORREF GetFontColor() const { return m_crFont; }
    CFont* GetFont(CDC* pDC);
    void ReleaseFontObject();
    COLORREF GetGridColor() const { return m_crGrid; }
    CPen* GetGridPen(CDC* pDC);
    int GetGridLineType() const { return m_nGridLineType; }
    BOOL IsGrid() const { return m_bGrid; }
    BOOL IsDesignMode() const { return m_bDesignMode; }
    CString GetObjectCaption() const { return m_strCaption; }
    BOOL HasTitleBar() const { return m_bTitleBar; }
    BOOL HasIcon() const { return m_bIcon; }
    BOOL HasCloseButton() const { return m_bCloseButton; }
    BOOL HasMinButton() const { return m_bMinButton; }
    BOOL HasMaxButton() const { return m_bMaxButton; }
    BOOL HasHelpButton() const { return m_bHelpButton; }
    BOOL Has3DBorder() const { return m_b3DBorder; }
    BOOL HasMargin() const { return m_bMargin; }
    // In points.
    int GetMarginXStart() const { return m_nMarginXStart; }
    int GetMarginYStart() const { return m_nMarginYStart; }
    int GetMarginXEnd() const { return m_nMarginXEnd; }
    int GetMarginYEnd() const { return m_nMarginYEnd; }

    COLORREF m_crBack = 0xFFFFFF;
    COLORREF m_crPattern = 0;
    int m_nBrushType = 1;
    COLORREF m_crFont = 0;
    COLORREF m_crGrid = 0x4F4F4F;
    int m_nGridLineType = 1;
    BOOL m_bGrid = TRUE;
    BOOL m_bDesignMode = TRUE;
    CString m_strCaption;
    BOOL m_bTitleBar = FALSE;
    BOOL m_bIcon = FALSE;
    BOOL m_bCloseButton = FALSE;
    BOOL m_bMinButton = FALSE;
    BOOL m_bMaxButton = FALSE;
    BOOL m_bHelpButton = FALSE;
    BOOL m_b3DBorder = FALSE;
    BOOL m_bMargin = TRUE;
    int m_nMarginXStart = 14;
    int m_nMarginYStart = 14;
    int m_nMarginXEnd = 14;
    int m_nMarginYEnd = 14;

private:
    CBrush m_brush;
    int m_nBrushMade = -1;
    COLORREF m_crBrushBack = 0, m_crBrushPattern = 0;
    CPen m_gridPen;
    COLORREF m_crGridPen = 0;
    CFont m_font;

    CFOFormProperties(const CFOFormProperties&) = delete;
    CFOFormProperties& operator=(const CFOFormProperties&) = delete;
};
