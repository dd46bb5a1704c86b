#include "render/FOPFont.h"

#include "render/FOGlobalData.h"

FOPFont::FOPFont(CDC* pDC, CFont* font)
    : m_pDC(pDC), m_pOldFont(nullptr)
{
    Select(font ? font : &gfxData.m_fontRegular);
}

FOPFont::FOPFont(CDC* pDC, int pointSize, const char* faceName)
    : m_pDC(pDC), m_pOldFont(nullptr)
{
    m_font.CreatePointFont(pointSize, faceName);
    Select(&m_font);
}

FOPFont::FOPFont(CDC* pDC, const LOGFONT* lf)
    : m_pDC(pDC), m_pOldFont(nullptr)
{
    if (lf)
        m_font.CreatePointFontIndirect(lf);
    Select(&m_font);
}

void FOPFont::Select(CFont* font)
{
    if (m_pDC && font->m_hObject)
        m_pOldFont = m_pDC->SelectObject(font);
}

FOPFont::~FOPFont()
{
    if (m_pOldFont)
        m_pDC->SelectObject(m_pOldFont);
    m_font.DeleteObject();
}
