// Empty composites of a group kind for callers that fill them, and charts
// put into the model at once.
#include "model/CFODataModel.h"

#include "shapes/chart/CFOPChartShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/composite/CFOPNewSubGraphShape.h"
#include "shapes/hmi/FOAdvGauges.h"
#include "shapes/hmi/FOHMIGaugePresets.h"
#include "shapes/special/CFOPSubGraphShape.h"

CFOCompositeShape* CFODataModel::AddGroupShape(UINT nType, CRect rcPos)
{
    // Each kind keeps the type id its constructor writes.
    CFOCompositeShape* pComp = nullptr;
    CString strText;
    switch (nType) {
    case 220:
        pComp = new CFOPSubGraphShape;
        break;
    case 247: pComp = new CFOPNewSubGraphShape; break;
    case 295:
        pComp = new CFOPAdvGaugeCircularShape;
        strText = "Gauge";
        break;
    case 296: pComp = new CFOPAdvGaugeMultiPhaseEllipseShape; break;
    case 297: pComp = new CFOPAdvGaugeKnobShape; break;
    case 298: pComp = new CFOAdvSliderMeterEllipticalShape; break;
    case 306: pComp = new CFOHMIGaugeShape6; break;
    case 307: pComp = new CFOHMIGaugeShape7; break;
    case 309: pComp = new CFOHMIGaugeShape9; break;
    case 310: pComp = new CFOHMIGaugeShape10; break;
    default: pComp = new CFOGroupShape; break;
    }
    pComp->AddRef();
    if (nType == 220)
        pComp->SetModel(this);
    pComp->Create(FOPRect(rcPos.left, rcPos.top, rcPos.right, rcPos.bottom), strText);
    DoInitCreateShape(pComp);
    SetModifiedFlag(TRUE);
    return pComp;
}

CFOPChartShape* CFODataModel::AddChart(CFOPChartData* pData, const FOPRect& rcPos, const FOP_CHART_STYLE& nStyle)
{
    if (!pData || rcPos.IsEmpty())
        return nullptr;
    CFOPChartShape* pChart = new CFOPChartShape;
    pChart->AddRef();
    pChart->Create(*pData, nStyle, CRect(rcPos.left, rcPos.top, rcPos.right, rcPos.bottom), TRUE, CString());
    AppendCreatedShape(pChart);
    pChart->Release();
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetModifiedFlag(TRUE);
    return pChart;
}
