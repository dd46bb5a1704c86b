#include "render/FOPBrush.h"

#include "render/FOGlobalData.h"

FOPBrush::FOPBrush(CDC* pDC, CBrush* brush)
    : m_pDC(pDC), m_pOldBrush(nullptr)
{
    if (m_pDC && brush && brush->m_hObject)
        m_pOldBrush = m_pDC->SelectObject(brush);
}

FOPBrush::FOPBrush(CDC* pDC, COLORREF colour)
    : m_pDC(pDC), m_pOldBrush(nullptr)
{
    m_brush.CreateSolidBrush(colour);
    Select();
}

FOPBrush::FOPBrush(CDC* pDC, int type, COLORREF colour)
    : m_pDC(pDC), m_pOldBrush(nullptr)
{
    if (type == 0) {
        LOGBRUSH lb = {BS_HOLLOW, colour, 0};
        m_brush.CreateBrushIndirect(&lb);
    } else if (type == 1 || type == 2) {
        m_brush.CreateSolidBrush(colour);
    } else if (type >= 3 && type <= 41) {
        m_brush.CreatePatternBrush(gfxData.GetPatternBitmap(type - 3));
    } else {
        // The stock null brush is shared, so it is selected without being
        // wrapped as ours. Negative types name no pattern: they paint nothing too.
        if (m_pDC)
            m_pOldBrush = m_pDC->SelectObject(CBrush::FromHandle(HBRUSH(::GetStockObject(NULL_BRUSH))));
        return;
    }
    Select();
}

void FOPBrush::Select()
{
    if (m_pDC && m_brush.m_hObject)
        m_pOldBrush = m_pDC->SelectObject(&m_brush);
}

FOPBrush::~FOPBrush()
{
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    m_brush.DeleteObject();
}
