#include "render/FOPPen.h"

FOPPen::FOPPen(CDC* pDC, CPen* pen)
    : m_pDC(pDC), m_pOldPen(nullptr)
{
    if (m_pDC && pen && pen->m_hObject)
        m_pOldPen = m_pDC->SelectObject(pen);
}

FOPPen::FOPPen(CDC* pDC, DWORD style, UINT width, COLORREF colour)
    : m_pDC(pDC), m_pOldPen(nullptr)
{
    m_pen.CreatePen(int(style), int(width), colour);
    if (m_pDC && m_pen.m_hObject)
        m_pOldPen = m_pDC->SelectObject(&m_pen);
}

FOPPen::~FOPPen()
{
    if (m_pOldPen)
        m_pDC->SelectObject(m_pOldPen);
    m_pen.DeleteObject();
}
