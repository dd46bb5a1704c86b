#include "shapes/table/CFOPCellRect.h"

int CFOPTableCellBorder::GetGDILineStyle() const
{
    return m_nStyle >= FOP_BORDER_DASH && m_nStyle <= FOP_BORDER_DASHDOTDOT ? int(m_nStyle) : PS_SOLID;
}

void CFOPTableCellBorder::SetGDILineStyle(const int& nStyle)
{
    if (nStyle >= 0 && nStyle <= 4)
        m_nStyle = FOPBorderStyle(nStyle);
}

CFOPCellRect::CFOPCellRect(const CFOPCellRect* pSource)
{
    if (pSource)
        CopySettings(pSource);
    m_dMinHeight = 0;
}

CFOPCellRect::CFOPCellRect(double x, double y, double dWidth, double dHeight)
    : m_rcFrame(int(x), int(y), int(x + dWidth), int(y + dHeight))
{
}

void CFOPCellRect::CopySettings(const CFOPCellRect* pSource)
{
    if (!pSource || pSource == this)
        return;
    m_rcFrame = pSource->m_rcFrame;
    m_dPaddingLeft = pSource->m_dPaddingLeft;
    m_dPaddingRight = pSource->m_dPaddingRight;
    m_dPaddingTop = pSource->m_dPaddingTop;
    m_dPaddingBottom = pSource->m_dPaddingBottom;
    m_dMinHeight = pSource->m_dMinHeight;
    m_borderLeft = pSource->m_borderLeft;
    m_borderRight = pSource->m_borderRight;
    m_borderTop = pSource->m_borderTop;
    m_borderBottom = pSource->m_borderBottom;
}

void CFOPCellRect::SetLineColor(const unsigned long& crColor)
{
    m_borderLeft.SetColor(crColor);
    m_borderRight.SetColor(crColor);
    m_borderTop.SetColor(crColor);
    m_borderBottom.SetColor(crColor);
}
