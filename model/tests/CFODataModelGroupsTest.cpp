// Empty composites of every group kind, and charts added without undo.
#include <gtest/gtest.h>

#include <typeinfo>

#include "model/CFODataModel.h"
#include "shapes/chart/CFOPChartShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/composite/CFOPNewSubGraphShape.h"
#include "shapes/hmi/FOAdvGauges.h"
#include "shapes/hmi/FOHMIGaugePresets.h"
#include "shapes/special/CFOPSubGraphShape.h"

TEST(ModelGroupsTest, GroupKindsByTypeId)
{
    struct Case
    {
        UINT type;
        const std::type_info& cls;
        UINT typeAfter;
    };
    const Case cases[] = {
        {34, typeid(CFOGroupShape), 89},
        {89, typeid(CFOGroupShape), 89},
        {12, typeid(CFOGroupShape), 89},
        {220, typeid(CFOPSubGraphShape), 0},
        {247, typeid(CFOPNewSubGraphShape), 0},
        {295, typeid(CFOPAdvGaugeCircularShape), 295},
        {296, typeid(CFOPAdvGaugeMultiPhaseEllipseShape), 296},
        {297, typeid(CFOPAdvGaugeKnobShape), 297},
        {298, typeid(CFOAdvSliderMeterEllipticalShape), 298},
        {306, typeid(CFOHMIGaugeShape6), 306},
        {307, typeid(CFOHMIGaugeShape7), 307},
        {309, typeid(CFOHMIGaugeShape9), 309},
        {310, typeid(CFOHMIGaugeShape10), 310},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.Create();
        model.SetModifiedFlag(FALSE);
        CFOCompositeShape* p = model.AddGroupShape(c.type, CRect(10, 10, 110, 60));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(typeid(*p), c.cls) << c.type;
        if (c.typeAfter) {
            EXPECT_EQ(p->GetType(), c.typeAfter) << c.type;
        }
        EXPECT_EQ(p->GetModel(), &model);
        EXPECT_EQ(model.GetShapes()->GetCount(), 0);
        EXPECT_TRUE(model.IsModified());
        if (c.type == 295) {
            EXPECT_EQ(p->GetObjectCaption(), CString("Gauge"));
        }
        p->Release();
    }
}

TEST(ModelGroupsTest, ChartGoesStraightIntoTheList)
{
    CFODataModel model;
    model.Create();
    const int nUndo = model.GetUndoActionCount();
    CFOPChartData* pData = new CFOPChartData;
    pData->AddRef();
    pData->m_strTitles[0] = "Output";
    model.SetModifiedFlag(FALSE);
    CFOPChartShape* pChart = model.AddChart(pData, FOPRect(10, 10, 210, 110), FOP_CHART_PIE);
    ASSERT_NE(pChart, nullptr);
    ASSERT_EQ(model.GetShapes()->GetCount(), 1);
    EXPECT_EQ(model.GetShapeAt(0), pChart);
    EXPECT_EQ(pChart->m_nOrderIndex, 0);
    EXPECT_EQ(pChart->m_bInModel, 1);
    EXPECT_EQ(pChart->GetChartData(), pData);
    EXPECT_EQ(pData->GetRefCount(), 2);
    EXPECT_EQ(pChart->GetChartStyle(), FOP_CHART_PIE);
    EXPECT_EQ(pChart->GetTitle(0), CString("Output"));
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(model.GetUndoActionCount(), nUndo);
    pData->Release();
}

TEST(ModelGroupsTest, ChartWithoutDataOrAreaChangesNothing)
{
    CFODataModel model;
    model.Create();
    model.SetModifiedFlag(FALSE);
    CFOPChartData* pData = new CFOPChartData;
    pData->AddRef();
    EXPECT_EQ(model.AddChart(nullptr, FOPRect(0, 0, 10, 10), FOP_CHART_BAR), nullptr);
    EXPECT_EQ(model.AddChart(pData, FOPRect(10, 10, 10, 110), FOP_CHART_BAR), nullptr);
    EXPECT_EQ(model.AddChart(pData, FOPRect(10, 10, 110, 10), FOP_CHART_BAR), nullptr);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(pData->GetRefCount(), 1);
    pData->Release();
}
