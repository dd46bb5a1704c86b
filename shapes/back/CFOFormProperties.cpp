#include "shapes/back/CFOFormProperties.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"

CFOFormProperties::CFOFormProperties() {}

CFOFormProperties::~CFOFormProperties() {}

CBrush* CFOFormProperties::GetBrush(CDC*)
{
    if (m_brush.m_hObject && m_nBrushMade == m_nBrushType && m_crBrushBack == m_crBack &&
        m_crBrushPattern == m_crPattern)
        return &m_brush;
    m_brush.DeleteObject();
    const int t = m_nBrushType;
    BOOL bMade = FALSE;
    if (t == 0) {
        LOGBRUSH lb = {BS_NULL, m_crBack, 0};
        bMade = m_brush.CreateBrushIndirect(&lb);
    } else if (t == 2) {
        bMade = m_brush.CreateSolidBrush(m_crPattern);
    } else if (t >= 3 && t <= 41) {
        // Pattern bits take the text colour of the DC for set bits and the
        // background colour for clear ones.
        CBitmap* pPattern = gfxData.GetPatternBitmap(t - 3);
        if (pPattern && pPattern->m_hObject) {
            LOGBRUSH lb = {BS_PATTERN, 0, (ULONG_PTR)pPattern->m_hObject};
            bMade = m_brush.CreateBrushIndirect(&lb);
        }
    }
    if (!bMade)
        bMade = m_brush.CreateSolidBrush(m_crBack);
    m_nBrushMade = t;
    m_crBrushBack = m_crBack;
    m_crBrushPattern = m_crPattern;
    return bMade ? &m_brush : nullptr;
}

CFont* CFOFormProperties::GetFont(CDC*)
{
    if (!m_font.m_hObject) {
        LOGFONT lf = {};
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(lf.lfFaceName, "Arial", LF_FACESIZE);
        if (!m_font.CreateFontIndirect(&lf))
            return nullptr;
    }
    return &m_font;
}

void CFOFormProperties::ReleaseFontObject()
{
    m_font.DeleteObject();
}

CPen* CFOFormProperties::GetGridPen(CDC*)
{
    if (m_gridPen.m_hObject && m_crGridPen == m_crGrid)
        return &m_gridPen;
    m_gridPen.DeleteObject();
    if (!m_gridPen.CreatePen(PS_SOLID, 0, m_crGrid))
        return nullptr;
    m_crGridPen = m_crGrid;
    return &m_gridPen;
}
