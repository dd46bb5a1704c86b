// Least form of the drawing-shape base: item data and its release through
// the renderer.
#include "shapes/core/CFODrawShape.h"

#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

CFODrawShape::CFODrawShape() : m_pItemData(nullptr) {}

CFODrawShape::~CFODrawShape()
{
    VxDraw()->DoDisconnectData(this);
    m_pItemData = nullptr;
}

CFODrawShape& CFODrawShape::operator=(const CFODrawShape& other)
{
    if (this != &other)
        VxDraw()->DoDisconnectData(this);
    return *this;
}

void CFODrawShape::SetItemData(CObject* pData)
{
    if (pData == m_pItemData)
        return;
    delete m_pItemData;
    m_pItemData = pData;
}

void CFODrawShape::FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rect, crStart, crEnd, nType, nullptr);
}
