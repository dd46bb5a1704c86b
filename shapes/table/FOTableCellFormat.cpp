#include "shapes/table/FOTableCellFormat.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

FOTableCellFormat::FOTableCellFormat(UINT nHorzAlign)
    : m_strFaceName(gfxData.m_strDefaultFontFaceName), m_nHeight(gfxData.m_nDefaultFontSize), m_nHorzAlign(nHorzAlign)
{
    m_nPointSize = CFODrawHelper::GetPointFromLog(m_nHeight, nullptr, TRUE);
}

void FOTableCellFormat::AssignFormat(const FOTableCellFormat& source)
{
    if (&source == this)
        return;
    m_frame = source.m_frame;
    m_crBkColor = source.m_crBkColor;
    m_crPatternColor = source.m_crPatternColor;
    m_nBrushType = source.m_nBrushType;
    m_bTransparent = source.m_bTransparent;
    m_nBrushHatch = source.m_nBrushHatch;
    m_strFaceName = source.m_strFaceName;
    m_nPointSize = source.m_nPointSize;
    m_nHeight = source.m_nHeight;
    m_nWeight = source.m_nWeight;
    m_bItalic = source.m_bItalic;
    m_bUnderline = source.m_bUnderline;
    m_bStrikeout = source.m_bStrikeout;
    m_crFontColor = source.m_crFontColor;
    m_nHorzAlign = source.m_nHorzAlign;
    m_nVertAlign = source.m_nVertAlign;
    m_bMultiLine = source.m_bMultiLine;
    m_bWithLabelEditing = source.m_bWithLabelEditing;
    m_nTextEffect = source.m_nTextEffect;
    m_strImageFile = source.m_strImageFile;
}

void FOTableCellFormat::SetBrushHatch(const int& nHatch)
{
    if (nHatch >= 0 && nHatch <= 5)
        m_nBrushHatch = nHatch;
}

void FOTableCellFormat::SetFaceName(const char* lpszFace)
{
    if (lpszFace)
        m_strFaceName = lpszFace;
}

void FOTableCellFormat::SetPointSize(const int& nSize, CDC* pDC)
{
    if (nSize < 2)
        return;
    m_nPointSize = nSize;
    m_nHeight = CFODrawHelper::GetLogPoint(nSize, pDC, TRUE);
}

void FOTableCellFormat::SetHeight(const int& nHeight, CDC* pDC)
{
    m_nHeight = nHeight;
    m_nPointSize = CFODrawHelper::GetPointFromLog(nHeight, pDC, TRUE);
}

void FOTableCellFormat::SetWeight(const int& nWeight)
{
    if (nWeight >= 0 && nWeight <= 1000)
        m_nWeight = nWeight;
}
