#pragma once
// One border of a table cell and the frame that holds a cell's four borders
// and paddings; both table generations embed one frame in every cell.

#include "framework/Framework.h"
#include "framework/CRect.h"

enum FOPBorderStyle
{
    FOP_BORDER_SOLID = 0,
    FOP_BORDER_DASH = 1,
    FOP_BORDER_DOT = 2,
    FOP_BORDER_DASHDOT = 3,
    FOP_BORDER_DASHDOTDOT = 4,
    FOP_BORDER_DOUBLE = 5
};

// A plain value, copied member by member. Width and pen width move together
// through every setter.
class MVX_API CFOPTableCellBorder
{
public:
    CFOPTableCellBorder() { SetPenWidth(1); }
    CFOPTableCellBorder(const unsigned long& crColor, FOPBorderStyle nStyle, int nWidth)
        : m_crColor(crColor), m_nStyle(nStyle)
    {
        SetPenWidth(nWidth);
    }

    void SetPenWidth(int nWidth)
    {
        m_nPenWidth = nWidth;
        m_nWidth = nWidth;
    }
    int GetPenWidth() const { return m_nPenWidth; }
    int width() const { return m_nWidth; }
    // Resets the width to the pen width.
    void SetStyle(FOPBorderStyle nStyle)
    {
        m_nStyle = nStyle;
        SetPenWidth(m_nPenWidth);
    }
    FOPBorderStyle GetStyle() const { return m_nStyle; }
    COLORREF GetColor() const { return m_crColor; }
    void SetColor(const unsigned long& crColor) { m_crColor = crColor; }

    // The GDI pen style: the dashed styles as they are, solid for the rest
    // (the double line included).
    int GetGDILineStyle() const;
    // 0 to 4 only; the double line is never set this way.
    void SetGDILineStyle(const int& nStyle);

    // The width is not compared.
    bool operator==(const CFOPTableCellBorder& other) const
    {
        return m_nStyle == other.m_nStyle && m_crColor == other.m_crColor && m_nPenWidth == other.m_nPenWidth;
    }
    bool operator!=(const CFOPTableCellBorder& other) const { return !(*this == other); }

private:
    COLORREF m_crColor = 0;
    int m_nWidth = 1;
    int m_nPenWidth = 1;
    FOPBorderStyle m_nStyle = FOP_BORDER_SOLID;
};

class MVX_API CFOPCellRect
{
public:
    CFOPCellRect() {}
    // Copies the settings; the minimum frame height starts at 0.
    explicit CFOPCellRect(const CFOPCellRect* pSource);
    // Truncated toward zero.
    CFOPCellRect(double x, double y, double dWidth, double dHeight);
    CFOPCellRect(const CFOPCellRect& source) { CopySettings(&source); }
    virtual ~CFOPCellRect() {}
    CFOPCellRect& operator=(const CFOPCellRect& source)
    {
        CopySettings(&source);
        return *this;
    }
    void CopySettings(const CFOPCellRect* pSource);
    // A new frame owned by the caller (minimum frame height 0).
    CFOPCellRect* GetCopy() const { return new CFOPCellRect(this); }

    const CFOPTableCellBorder& GetLeftBorder() const { return m_borderLeft; }
    const CFOPTableCellBorder& GetRightBorder() const { return m_borderRight; }
    const CFOPTableCellBorder& GetTopBorder() const { return m_borderTop; }
    const CFOPTableCellBorder& GetBottomBorder() const { return m_borderBottom; }
    void SetLeftBorder(CFOPTableCellBorder border) { m_borderLeft = border; }
    void SetRightBorder(CFOPTableCellBorder border) { m_borderRight = border; }
    void SetTopBorder(CFOPTableCellBorder border) { m_borderTop = border; }
    void SetBottomBorder(CFOPTableCellBorder border) { m_borderBottom = border; }

    double GetPaddingLeft() const { return m_dPaddingLeft; }
    double GetPaddingRight() const { return m_dPaddingRight; }
    double GetPaddingTop() const { return m_dPaddingTop; }
    double GetPaddingBottom() const { return m_dPaddingBottom; }
    void SetPaddingLeft(double d) { m_dPaddingLeft = d; }
    void SetPaddingRight(double d) { m_dPaddingRight = d; }
    void SetPaddingTop(double d) { m_dPaddingTop = d; }
    void SetPaddingBottom(double d) { m_dPaddingBottom = d; }
    double GetMinimumFrameHeight() const { return m_dMinHeight; }
    void SetMinimumFrameHeight(double d) { m_dMinHeight = d; }

    // The colour of all four borders.
    void SetLineColor(const unsigned long& crColor);
    BOOL FrameAtPos(const CPoint& pt, int nTolerance) const { return FALSE; }

    // The cell's rectangle in logical units.
    CRect m_rcFrame = CRect(0, 0, 0, 0);

private:
    double m_dPaddingLeft = 0, m_dPaddingRight = 0, m_dPaddingTop = 0, m_dPaddingBottom = 0;
    double m_dMinHeight = 0;
    CFOPTableCellBorder m_borderLeft, m_borderRight, m_borderTop, m_borderBottom;
};
