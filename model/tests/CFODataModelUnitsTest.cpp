// The model's units: user-interface values to logical units of every
// mapping mode and back, the UI scale, points of other mapping modes, and
// the grid and margin settings made from user-interface values.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "shapes/core/CFODrawShape.h"

#include <vector>

namespace {

// Records the form settings reported to the model.
class ReportingModel : public CFODataModel
{
public:
    std::vector<int> reported;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties*) override { reported.push_back(nPropId); }
};

// A four-point rectangle, laid out.
CFODrawShape* Box(long l, long t, long r, long b)
{
    CFODrawShape* p = new CFODrawShape;
    POINT pts[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    p->SetPoints(pts, 4);
    p->UpdateComp();
    return p;
}

} // namespace

TEST(CFODataModelUnits, ConvertToMapLogInEveryMappingMode)
{
    struct Case
    {
        int mode;
        FieldUnit unit;
        double v, logical;
    };
    const Case cases[] = {
        {MM_ANISOTROPIC, FUNIT_INCH, 1.0, 96.0},  {MM_ANISOTROPIC, FUNIT_POINT, 72.0, 96.0},
        {MM_ANISOTROPIC, FUNIT_MM, 25.4, 96.0},   {MM_ANISOTROPIC, FUNIT_NONE, 5.0, 480.0},
        {MM_ISOTROPIC, FUNIT_TWIP, 1440.0, 96.0}, {MM_TEXT, FUNIT_PIXEL, 10.0, 10.0},
        {MM_LOENGLISH, FUNIT_INCH, 1.0, 100.0},   {MM_HIENGLISH, FUNIT_INCH, 0.5, 500.0},
        {MM_LOMETRIC, FUNIT_CM, 1.0, 100.0},      {MM_HIMETRIC, FUNIT_MM, 1.0, 100.0},
        {MM_TWIPS, FUNIT_POINT, 1.0, 20.0},       {MM_TWIPS, FUNIT_INCH, 2.0, 2880.0},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.SetMapMode(c.mode);
        for (BOOL bVertical : {FALSE, TRUE}) {
            double v = c.v;
            m.ConvertToMapLog(c.unit, v, bVertical);
            EXPECT_NEAR(v, c.logical, 1e-4) << c.mode << " unit " << c.unit;
            m.ConvertMapLogTo(c.unit, v, bVertical);
            if (c.unit != FUNIT_NONE) {
                EXPECT_NEAR(v, c.v, 1e-4) << "back, mode " << c.mode << " unit " << c.unit;
            }
        }
    }
}

TEST(CFODataModelUnits, TheUIScaleDividesLogicalUnits)
{
    CFODataModel m;
    m.SetMapMode(MM_LOENGLISH);
    m.SetUIUnit(FUNIT_INCH, FOPFraction(2, 1));
    CSize size;
    m.SizeUIToLog(size, 1.0, 1.0);
    EXPECT_EQ(size, CSize(50, 50));

    double v = 1.0;
    m.ConvertToMapLogWithoutUIScale(FUNIT_INCH, v, FALSE);
    EXPECT_NEAR(v, 100.0, 1e-4);
    v = 100.0;
    m.ConvertMapLogToWithoutUIScale(FUNIT_INCH, v, FALSE);
    EXPECT_NEAR(v, 1.0, 1e-6);

    CRect rc;
    m.RectUIToLog(rc, 1.0, 2.0, 0.5, -0.5);
    EXPECT_EQ(rc, CRect(50, 100, 75, 75));

    double w = 0, h = 0;
    m.MeasureCSize(CSize(50, 25), w, h);
    EXPECT_NEAR(w, 1.0, 1e-6);
    EXPECT_NEAR(h, 0.5, 1e-6);

    // The UI unit and scale of the model: UIToLog and LogToUI.
    m.SetUIUnit(FUNIT_MM);
    EXPECT_EQ(m.GetUIUnit(), FUNIT_MM);
    v = 25.4;
    m.UIToLog(v, TRUE);
    EXPECT_NEAR(v, 50.0, 1e-4);
    m.LogToUI(v, TRUE);
    EXPECT_NEAR(v, 25.4, 1e-4);
    CString str;
    m.TakeUnitStr(str);
    EXPECT_EQ(str, CString("mm"));
}

TEST(CFODataModelUnits, ShapeMeasuresAreInUIUnits)
{
    CFODataModel m;
    CFODrawShape* p = Box(96, 48, 288, 240);
    double w = 0, h = 0;
    m.MeasureShapeSize(p, w, h);
    EXPECT_NEAR(w, 2.0, 1e-6);
    EXPECT_NEAR(h, 2.0, 1e-6);
    double x = 0, y = 0;
    m.MeasureShapePos(p, x, y, FO_CONTROL_HANDLE(4));
    EXPECT_NEAR(x, 3.0, 1e-6) << "bottom-right handle";
    EXPECT_NEAR(y, 2.5, 1e-6);
    m.MeasureShapePos(p, x, y, FO_CONTROL_HANDLE(1));
    EXPECT_NEAR(x, 2.0, 1e-6) << "top-centre handle";
    EXPECT_NEAR(y, 0.5, 1e-6);
    p->Release();
}

TEST(CFODataModelUnits, RescalingKeepsShapesInUIUnits)
{
    CFODataModel m;
    CFODrawShape* p = Box(100, 100, 200, 300);
    m.AddShape(p);
    m.SetUIScale(FOPFraction(2, 1), FALSE);
    EXPECT_EQ(p->GetSnapRect(), FOPRect(100, 100, 200, 300)) << "no rescale";
    EXPECT_EQ(*m.GetUIScale(), FOPFraction(2, 1));
    m.SetUIScale(FOPFraction(4, 1), TRUE);
    EXPECT_EQ(p->GetSnapRect(), FOPRect(50, 50, 100, 150));
    m.SetUIScale(FOPFraction(4, 1), TRUE);
    EXPECT_EQ(p->GetSnapRect(), FOPRect(50, 50, 100, 150)) << "the same scale changes nothing";
}

TEST(CFODataModelUnits, ScaleRectSizeAndPoint)
{
    CFODataModel m;
    m.SetUIScale(FOPFraction(2, 1));
    FOPRect rc(10, 20, -40, 7);
    m.ScaleRect(rc);
    EXPECT_EQ(rc, FOPRect(5, 10, -20, 3));
    FOPSize size(30, 8);
    m.ScaleSize(size);
    EXPECT_EQ(size, FOPSize(15, 4));
    m.SetUIScale(FOPFraction(1, 3));
    FOPPoint pt(4, -5);
    m.ScalePoint(pt);
    EXPECT_EQ(pt.x, 12);
    EXPECT_EQ(pt.y, -15);
}

TEST(CFODataModelUnits, PointsOfOtherMappingModes)
{
    struct Case
    {
        int from, to;
        int x, y;
        BOOL changed;
        int ex, ey;
    };
    const Case cases[] = {
        {MM_LOENGLISH, MM_HIMETRIC, 100, 100, TRUE, 2540, 2540},
        {MM_TEXT, MM_TWIPS, 96, 48, TRUE, 1440, 720},
        {MM_TWIPS, MM_ANISOTROPIC, 1440, 720, TRUE, 96, 48},
        {MM_HIENGLISH, MM_LOMETRIC, 1000, 500, TRUE, 254, 127},
        {MM_LOMETRIC, MM_TEXT, 1, 2, TRUE, 0, 1},
        {MM_HIMETRIC, MM_HIENGLISH, -2540, 254, TRUE, -1000, 100},
        {MM_TWIPS, MM_TWIPS, 5, 6, FALSE, 5, 6},
        {MM_ANISOTROPIC, MM_TWIPS, 5, 6, FALSE, 5, 6},
        {MM_ISOTROPIC, MM_TEXT, 5, 6, FALSE, 5, 6},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.SetMapMode(c.to);
        int x = c.x, y = c.y;
        EXPECT_EQ(m.FOConvertValue(c.from, x, y), c.changed) << c.from << " to " << c.to;
        EXPECT_EQ(x, c.ex) << c.from << " to " << c.to;
        EXPECT_EQ(y, c.ey) << c.from << " to " << c.to;
    }
}

TEST(CFODataModelUnits, ValuesInPointsToLogicalUnits)
{
    CFODataModel m;
    int v = 72;
    EXPECT_EQ(m.GetValueWithMapMode(v), 72) << "anisotropic keeps it";
    EXPECT_EQ(v, 72);
    m.SetMapMode(MM_LOENGLISH);
    m.SetUIScale(FOPFraction(2, 1));
    EXPECT_EQ(m.GetValueWithMapMode(v), 100) << "without the UI scale";
    EXPECT_EQ(v, 100);
}

TEST(CFODataModelUnits, GridAndMarginsFromUIValues)
{
    ReportingModel m;
    EXPECT_EQ(m.GetGridX(), 12) << "a fresh model draws a grid of 1/8 in";
    EXPECT_EQ(m.GetGridY(), 12);
    m.reported.clear();
    m.SetGridSize(0.25, 0.5);
    EXPECT_EQ(m.GetGridX2(), 0.25);
    EXPECT_EQ(m.GetGridY2(), 0.5);
    EXPECT_EQ(m.GetGridX(), 24);
    EXPECT_EQ(m.GetGridY(), 48);
    m.SetMarginSize(0.5, 0.25, 1.0, 2.0);
    EXPECT_EQ(m.reported, (std::vector<int>{2009, 2010, 2015, 2016, 2017, 2018}));
    EXPECT_EQ(m.GetMarginXStart(), 48);
    EXPECT_EQ(m.GetMarginYStart(), 24);
    EXPECT_EQ(m.GetMarginXEnd(), 96);
    EXPECT_EQ(m.GetMarginYEnd(), 192);

    m.SetCanvasSize(2.0, 3.0);
    EXPECT_EQ(m.GetCanvasSize(), CSize(192, 288));
    m.SetPageSize(25.4f, 50.8f);
    EXPECT_EQ(m.GetCanvasSize(), CSize(96, 192)) << "millimetres at the horizontal resolution";
}
