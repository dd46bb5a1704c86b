// Least bodies of the rich-text shape (shapes/controls/CFOPRichEditShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPRichEditShape.h"

#include "canvas/CFOPCanvasCore.h"

IMPLEMENT_SERIAL(CFOPRichEditShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

CFOPRichEditShape::CFOPRichEditShape()
{
    SetType(211);
}

CFOPRichEditShape::CFOPRichEditShape(const CFOPRichEditShape& source)
    : CFOPEFormBaseShape(source), m_strCurFontName(source.m_strCurFontName), m_nCurFontSize(source.m_nCurFontSize),
      m_bCurFontColor(source.m_bCurFontColor), m_crCurFont(source.m_crCurFont),
      m_dwCurEffects(source.m_dwCurEffects), m_nCurAlignment(source.m_nCurAlignment)
{
}

CFOPRichEditShape::~CFOPRichEditShape() {}

CFOPRichEditShape& CFOPRichEditShape::operator=(const CFOPRichEditShape& source)
{
    CFOPEFormBaseShape::operator=(source);
    m_strCurFontName = source.m_strCurFontName;
    m_nCurFontSize = source.m_nCurFontSize;
    m_bCurFontColor = source.m_bCurFontColor;
    m_crCurFont = source.m_crCurFont;
    m_dwCurEffects = source.m_dwCurEffects;
    m_nCurAlignment = source.m_nCurAlignment;
    return *this;
}

CFODrawShape* CFOPRichEditShape::Copy() const
{
    return new CFOPRichEditShape(*this);
}

void CFOPRichEditShape::Create(CRect& rect, CFOPCanvasCore* pCanvas, CString strText)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rect.left, rect.top);
    m_lpShapePoints[1] = CPoint(rect.right, rect.top);
    m_lpShapePoints[2] = CPoint(rect.right, rect.bottom);
    m_lpShapePoints[3] = CPoint(rect.left, rect.bottom);
    SetParentWnd(pCanvas);
    CFODrawPortsShape::Create(FOPRect(rect), strText);
    SetCurrentText(strText);
}

void CFOPRichEditShape::SetCurrentFontName(CString strFaceName)
{
    m_strCurFontName = strFaceName;
}

CString CFOPRichEditShape::GetCurrentFontName() const
{
    return m_strCurFontName.IsEmpty() ? GetFaceName() : m_strCurFontName;
}

void CFOPRichEditShape::SetCurrentFontSize(int nPointSize)
{
    if (nPointSize >= 1)
        m_nCurFontSize = nPointSize;
}

int CFOPRichEditShape::GetCurrentFontSize() const
{
    return m_nCurFontSize > 0 ? m_nCurFontSize : GetPointSize();
}

void CFOPRichEditShape::SetCurrentFontColor(COLORREF crColor)
{
    m_crCurFont = crColor;
    m_bCurFontColor = TRUE;
}

COLORREF CFOPRichEditShape::GetCurrentFontColor() const
{
    return m_bCurFontColor ? m_crCurFont : GetFontColor();
}

int CFOPRichEditShape::GetEffect(const int& nMask) const
{
    const DWORD dwMask = DWORD(nMask) & 7;
    return dwMask && (m_dwCurEffects & dwMask) == dwMask ? 1 : 0;
}

void CFOPRichEditShape::SetEffect(const int& nMask, BOOL bOn)
{
    const DWORD dwMask = DWORD(nMask) & 7;
    if (bOn)
        m_dwCurEffects |= dwMask;
    else
        m_dwCurEffects &= ~dwMask;
}

void CFOPRichEditShape::SetAlignment(int nAlign)
{
    if (nAlign >= 1 && nAlign <= 3)
        m_nCurAlignment = nAlign;
}

int CFOPRichEditShape::GetAlignment() const
{
    return m_nCurAlignment;
}
