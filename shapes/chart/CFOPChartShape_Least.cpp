// The chart's data reference, titles and style until the chart family
// builds its parts.
#include "shapes/chart/CFOPChartShape.h"

#include "geometry/FOPRect.h"

CFOPChartShape::CFOPChartShape()
{
    SetType(249);
}

CFOPChartShape::~CFOPChartShape()
{
    if (m_pData)
        m_pData->Release();
}

void CFOPChartShape::Create(CFOPChartData& data, const FOP_CHART_STYLE& style, const CRect& rc, int bTakeTitles,
                            CString strText)
{
    const bool bHadData = m_pData != nullptr;
    data.AddRef();
    if (m_pData)
        m_pData->Release();
    m_pData = &data;
    if (bTakeTitles || !bHadData)
        for (int i = 0; i < 5; i++)
            m_strTitles[i] = data.m_strTitles[i];
    m_nStyle = style;
    CFOCompositeShape::Create(FOPRect(rc.left, rc.top, rc.right, rc.bottom), strText);
}
