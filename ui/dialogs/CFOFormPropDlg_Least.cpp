#include "ui/dialogs/CFOFormPropDlg.h"

INT_PTR CFOPagePropDlg::DoModal()
{
    BeginEdit();
    OnOK();
    return IDOK;
}

void CFOPagePropDlg::BeginEdit()
{
    m_pageIn = PageNow();
}

void CFOPagePropDlg::OnOK()
{
    m_bModified = !(PageNow() == m_pageIn);
}

void CFOFormPropDlg::FlagsNow(int* p) const
{
    const int v[7] = {m_b3DBorder, m_bCloseButton, m_bMinButton, m_bMaxButton, m_bHelpButton, m_bIcon, m_bTitleBar};
    for (int i = 0; i < 7; i++)
        p[i] = v[i];
}

void CFOFormPropDlg::BeginEdit()
{
    CFOPagePropDlg::BeginEdit();
    m_fontIn = m_font;
    FlagsNow(m_nFlagsIn);
}

void CFOFormPropDlg::OnOK()
{
    CFOPagePropDlg::OnOK();
    int now[7];
    FlagsNow(now);
    for (int i = 0; i < 7; i++)
        if ((now[i] != 0) != (m_nFlagsIn[i] != 0))
            m_bModified = 1;
    const tagFO_FONT& a = m_font;
    const tagFO_FONT& b = m_fontIn;
    if (a.m_strFaceName != b.m_strFaceName || a.m_nHeight != b.m_nHeight || a.m_nPointSize != b.m_nPointSize ||
        a.m_nWeight != b.m_nWeight || a.m_bItalic != b.m_bItalic || a.m_bUnderline != b.m_bUnderline ||
        a.m_bStrikeout != b.m_bStrikeout || a.m_crColor != b.m_crColor)
        m_bModified = 1;
}

void CFOFormPropDlg::SetFontInfo(tagFO_FONT* pFont)
{
    if (pFont)
        m_font = *pFont;
}

void CFOFormPropDlg::GetFontInfo(tagFO_FONT* pFont)
{
    if (pFont)
        *pFont = m_font;
}
