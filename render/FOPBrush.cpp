#include "render/FOPBrush.h"

#include "render/FOGlobalData.h"
#include "render/FOPDrawObjectCache.h"

FOPBrush::FOPBrush(CDC* pDC, CBrush* brush)
    : m_pDC(pDC), m_pOldBrush(nullptr)
{
    if (m_pDC && brush && brush->m_hObject)
        m_pOldBrush = m_pDC->SelectObject(brush);
}

FOPBrush::FOPBrush(CDC* pDC, COLORREF colour)
    : m_pDC(pDC), m_pOldBrush(nullptr)
{
    if (CBrush* pShared = FOPDrawObjectCache::GetInstance()->AcquireSolidBrush(colour))
        UseShared(pShared);
    else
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
        if (CBrush* pShared = FOPDrawObjectCache::GetInstance()->AcquireSolidBrush(colour))
            UseShared(pShared);
        else
            m_brush.CreateSolidBrush(colour);
    } else if (type >= 3 && type <= 41) {
        if (CBrush* pShared = FOPDrawObjectCache::GetInstance()->AcquirePatternBrush(type - 3))
            UseShared(pShared);
        else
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

void FOPBrush::UseShared(CBrush* pShared)
{
    m_pShared = pShared;
}

void FOPBrush::Select()
{
    CBrush* pBrush = m_pShared ? m_pShared : &m_brush;
    if (m_pDC && pBrush->m_hObject)
        m_pOldBrush = m_pDC->SelectObject(pBrush);
}

FOPBrush::~FOPBrush()
{
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    if (m_pShared)
        FOPDrawObjectCache::Release(m_pShared);
    m_brush.DeleteObject();
}
