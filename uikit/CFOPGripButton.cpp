#include "uikit/CFOPGripButton.h"

CFOPGripButton::CFOPGripButton()
    : m_cxButtonInset(4), m_cyButtonInset(4), m_cxGrip(3), m_cyGrip(3), m_cxGripInset(1), m_cyGripInset(1),
      m_cxGripSpace(3), m_cyGripSpace(3), m_cxButtonEnd(6), m_cyButtonEnd(6), m_nGap(3)
{
}

CFOPGripButton::~CFOPGripButton() = default;

int CFOPGripButton::GetWidth() const
{
    return m_cxButtonInset + m_cxGrip + m_cxGripInset + m_cxGripSpace + m_cxButtonEnd;
}

int CFOPGripButton::GetHeight() const
{
    return m_cyButtonInset + m_cyGrip + m_cyGripInset + m_cyGripSpace + m_cyButtonEnd;
}
