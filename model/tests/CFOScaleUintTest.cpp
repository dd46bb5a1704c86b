// The unit toolkit: factors between units (single-precision values
// widened), screen-pixel conversions at 96 dpi, mapping-mode unit sizes and
// the paper formats with their names.
#include "model/CFOScaleUint.h"

#include <gtest/gtest.h>

#include "render/FOGlobalData.h"

namespace {

const FieldUnit kBad = FieldUnit(11);

typedef double (*Factor)(const FieldUnit&, double);

} // namespace

TEST(CFOScaleUint, UnitFactorsAreSinglePrecision)
{
    ASSERT_EQ(gfxData.m_nLogPixelsX, 96);
    struct Case
    {
        const char* what;
        Factor f;
        FieldUnit to;
        double v, expected;
    };
    const Case cases[] = {
        {"8.5 in in mm", CFOScaleUint::ConvertInchsTo, FUNIT_MM, 8.5, 215.89999675750732},
        {"1 in in twips", CFOScaleUint::ConvertInchsTo, FUNIT_TWIP, 1.0, 1440.0},
        {"2 in in pixels", CFOScaleUint::ConvertInchsTo, FUNIT_PIXEL, 2.0, 192.0},
        {"1 mm in twips", CFOScaleUint::ConvertMMTo, FUNIT_TWIP, 1.0, 56.692914962768555},
        {"1 cm in twips", CFOScaleUint::ConvertCMTo, FUNIT_TWIP, 1.0, 566.9291305541992},
        {"1 m in twips", CFOScaleUint::ConvertMetersTo, FUNIT_TWIP, 1.0, 56692.9150390625},
        {"2 ft in in", CFOScaleUint::ConvertFeetTo, FUNIT_INCH, 2.0, 24.0},
        {"2 yd in ft", CFOScaleUint::ConvertYardsTo, FUNIT_FOOT, 2.0, 6.0},
        {"1 mile in yd", CFOScaleUint::ConvertMilesTo, FUNIT_YARD, 1.0, 1760.0},
        {"2 km in m", CFOScaleUint::ConvertKMTo, FUNIT_M, 2.0, 2000.0},
        {"3 cm in mm", CFOScaleUint::ConvertCMTo, FUNIT_MM, 3.0, 30.0},
        {"1.5 m in cm", CFOScaleUint::ConvertMetersTo, FUNIT_CM, 1.5, 150.0},
        {"1 in in ft", CFOScaleUint::ConvertInchsTo, FUNIT_FOOT, 1.0, double(0.0833333f)},
        {"1 pt in mm", CFOScaleUint::ConvertPointsTo, FUNIT_MM, 1.0, double(0.35277778f)},
        {"72 pt in pixels", CFOScaleUint::ConvertPointsTo, FUNIT_PIXEL, 72.0, 96.0},
        {"1 pt in twips", CFOScaleUint::ConvertPointsTo, FUNIT_TWIP, 1.0, 20.0},
        {"to none", CFOScaleUint::ConvertMMTo, FUNIT_NONE, 5.0, 0.0},
        {"to an unknown unit", CFOScaleUint::ConvertInchsTo, kBad, 5.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.f(c.to, c.v), c.expected) << c.what;
    // The factor is the float 25.4, not the decimal one.
    EXPECT_NE(CFOScaleUint::ConvertInchsTo(FUNIT_MM, 8.5), 215.9);
}

TEST(CFOScaleUint, ConvertFromTo)
{
    struct Case
    {
        FieldUnit from, to;
        double v, expected;
    };
    const Case cases[] = {
        {FUNIT_TWIP, FUNIT_POINT, 40.0, 2.0},     {FUNIT_NONE, FUNIT_MM, 5.0, 5.0},
        {FUNIT_INCH, FUNIT_POINT, 2.0, 144.0},    {FUNIT_MM, FUNIT_CM, 25.0, 2.5},
        {FUNIT_PIXEL, FUNIT_PIXEL, 7.0, 7.0},     {FUNIT_PIXEL, FUNIT_TWIP, 96.0, 1440.0},
        {FUNIT_PIXEL, FUNIT_POINT, 96.0, 72.0},   {kBad, FUNIT_MM, 5.0, 0.0},
        {FUNIT_PIXEL, FUNIT_NONE, 5.0, 0.0},      {FUNIT_FOOT, FUNIT_INCH, 0.5, 6.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CFOScaleUint::ConvertFromTo(c.from, c.to, c.v), c.expected, 1e-6) << c.from << " to " << c.to;
    EXPECT_NEAR(CFOScaleUint::ConvertFromTo(FUNIT_PIXEL, FUNIT_INCH, 96.0), 1.0, 1e-6);
}

TEST(CFOScaleUint, ScreenPixels)
{
    struct ToPixels
    {
        FieldUnit from;
        double v;
        int expected;
    };
    const ToPixels to[] = {
        {FUNIT_INCH, 1.5, 144}, {FUNIT_MM, 25.4, 96}, {FUNIT_POINT, 72.0, 96}, {FUNIT_TWIP, 1440.0, 96},
        {FUNIT_PIXEL, 3.5, 4},  {FUNIT_PIXEL, -2.5, -3}, {FUNIT_NONE, 5.0, 0}, {kBad, 5.0, 0},
        {FUNIT_FOOT, 1.0, 1152},
    };
    for (const ToPixels& c : to)
        EXPECT_EQ(CFOScaleUint::ConvertToLogPoint(c.from, c.v, FALSE), c.expected) << c.from << " " << c.v;
    EXPECT_DOUBLE_EQ(CFOScaleUint::ConvertToLogPointExt(FUNIT_PIXEL, 3.5, TRUE), 3.5);

    struct FromPixels
    {
        FieldUnit to;
        int v;
        double expected;
    };
    const FromPixels from[] = {
        {FUNIT_INCH, 48, 0.5},   {FUNIT_MM, 96, double(25.4f)}, {FUNIT_POINT, 96, 72.0},
        {FUNIT_TWIP, 96, 1440.0}, {FUNIT_PIXEL, 5, 5.0},        {FUNIT_NONE, 5, 0.0},
    };
    for (const FromPixels& c : from)
        EXPECT_DOUBLE_EQ(CFOScaleUint::ConvertLogPointTo(c.to, c.v, TRUE), c.expected) << c.to;
}

TEST(CFOScaleUint, SizeOfOneLogicalUnit)
{
    struct Case
    {
        int mode;
        CSize window, viewport;
        FieldUnit unit;
        double x, y;
    };
    const Case cases[] = {
        {MM_TEXT, CSize(1, 1), CSize(1, 1), FUNIT_INCH, 1.0 / 96, 1.0 / 96},
        {MM_LOMETRIC, CSize(1, 1), CSize(1, 1), FUNIT_MM, double(0.1f), double(0.1f)},
        {MM_HIMETRIC, CSize(1, 1), CSize(1, 1), FUNIT_MM, double(0.01f), double(0.01f)},
        {MM_LOENGLISH, CSize(1, 1), CSize(1, 1), FUNIT_INCH, double(0.01f), double(0.01f)},
        {MM_HIENGLISH, CSize(1, 1), CSize(1, 1), FUNIT_INCH, double(0.001f), double(0.001f)},
        {MM_TWIPS, CSize(1, 1), CSize(1, 1), FUNIT_INCH, 1.0 / 1440, 1.0 / 1440},
        {MM_ANISOTROPIC, CSize(1000, 500), CSize(2000, 2000), FUNIT_INCH, 2.0 / 96, 4.0 / 96},
        {MM_ISOTROPIC, CSize(0, 0), CSize(3, 3), FUNIT_INCH, 3.0 / 96, 3.0 / 96},
    };
    for (const Case& c : cases) {
        FieldUnit ux = FUNIT_NONE, uy = FUNIT_NONE;
        double x = 0, y = 0;
        CFOScaleUint::ConvertToMAPLog(c.mode, c.window, c.viewport, ux, x, uy, y);
        EXPECT_EQ(ux, c.unit) << c.mode;
        EXPECT_EQ(uy, c.unit) << c.mode;
        EXPECT_DOUBLE_EQ(x, c.x) << c.mode;
        EXPECT_DOUBLE_EQ(y, c.y) << c.mode;
    }
    FieldUnit ux = FUNIT_KM, uy = FUNIT_YARD;
    double x = 7, y = 9;
    CFOScaleUint::ConvertToMAPLog(99, CSize(1, 1), CSize(1, 1), ux, x, uy, y);
    EXPECT_EQ(ux, FUNIT_KM);
    EXPECT_EQ(uy, FUNIT_YARD);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 9.0);
}

TEST(CFOScaleUint, PaperFormats)
{
    double w = -1, h = -1;
    CFOScaleUint::GetPaperFormatToSize(CFOScaleUint::PAPER_A4, w, h);
    EXPECT_EQ(w, 210.0);
    EXPECT_EQ(h, 297.0);
    CFOScaleUint::GetPaperFormatToSize(CFOScaleUint::PAPER_LETTER, w, h);
    EXPECT_EQ(w, 215.9);
    EXPECT_EQ(h, 279.4);
    w = h = -1;
    CFOScaleUint::GetPaperFormatToSize(CFOScaleUint::FOP_PaperFormat(31), w, h);
    EXPECT_EQ(w, -1.0) << "an unknown format leaves the sizes";

    struct Case
    {
        double w, h;
        int expected;
    };
    const Case sizes[] = {
        {297.9, 210.2, 8}, {216, 279, 0}, {215.9, 279.4, 1}, {279.9, 215.1, 1}, {1000, 1414, 14},
        {0.5, 0.2, 0},     {44.7, 31.9, 24}, {500, 500, 0},
    };
    for (const Case& c : sizes) {
        double cw = c.w, ch = c.h;
        EXPECT_EQ(CFOScaleUint::GetPaperSizeToFormat(cw, ch), c.expected) << c.w << " x " << c.h;
    }

    struct Name
    {
        const char* text;
        int format;
    };
    const Name names[] = {
        {"LETTER", 1}, {"Letter ", 0}, {"a4", 8}, {"npagesize", 30}, {"", 0}, {"Comm10E", 26}, {"b10", 24},
    };
    for (const Name& n : names)
        EXPECT_EQ(CFOScaleUint::ConvertStringToPaperFormat(n.text), n.format) << n.text;
    for (int i = 0; i <= 30; i++) {
        const auto f = CFOScaleUint::FOP_PaperFormat(i);
        EXPECT_EQ(CFOScaleUint::ConvertStringToPaperFormat(CFOScaleUint::ConvertPaperFormatToString(f)), f);
    }
    EXPECT_EQ(CFOScaleUint::ConvertPaperFormatToString(CFOScaleUint::PAPER_COMM10E), CString("Comm10E"));
    EXPECT_EQ(CFOScaleUint::ConvertPaperFormatToString(CFOScaleUint::FOP_PaperFormat(31)), CString(""));
    EXPECT_EQ(CFOScaleUint::ConvertPaperFormatToString(CFOScaleUint::FOP_PaperFormat(-1)), CString(""));
}

TEST(CFOScaleUint, MetricUnitsAndTheirTexts)
{
    for (int u = -1; u <= 11; u++)
        EXPECT_EQ(FOIsMetric(FieldUnit(u)), u >= 2 && u <= 5) << u;
    CString str = "x";
    CFOScaleUint::TakeUnitStr(FUNIT_MM, str);
    EXPECT_EQ(str, CString("mm"));
    CFOScaleUint::TakeUnitStr(FUNIT_NONE, str);
    EXPECT_EQ(str, CString(""));
}

TEST(CFOScaleUint, EveryCellOfTheFactorTable)
{
    // From each unit, one of it in inch, foot, mm, cm, m, km, yard, mile,
    // point and twip, as the factors are written down.
    struct Row
    {
        const char* what;
        Factor f;
        double to[10];
    };
    const Row rows[] = {
        {"inch", CFOScaleUint::ConvertInchsTo,
         {1, 0.0833333, 25.4, 2.54, 0.0254, 2.54e-5, 0.0277777, 1.5782829e-5, 72, 1440}},
        {"foot", CFOScaleUint::ConvertFeetTo,
         {12, 1, 304.8, 30.48, 0.3048, 0.0003048, 0.3333333, 0.00018939393, 864, 17280}},
        {"yard", CFOScaleUint::ConvertYardsTo,
         {36, 3, 914.4, 91.44, 0.9144, 0.0009144, 1, 0.000568181, 2592, 51840}},
        {"mile", CFOScaleUint::ConvertMilesTo,
         {63360, 5280, 1609344, 160934.4, 1609.344, 1.609344, 1760, 1, 4561920, 91238400}},
        {"mm", CFOScaleUint::ConvertMMTo,
         {0.03937008, 0.0032808399, 1, 0.1, 0.001, 1e-6, 0.0010936133, 6.213712e-7, 2.8346457, 56.692914962768555}},
        {"cm", CFOScaleUint::ConvertCMTo,
         {0.39370078, 0.0328084, 10, 1, 0.01, 1e-5, 0.010936133, 6.213712e-6, 28.346457, 566.9291305541992}},
        {"m", CFOScaleUint::ConvertMetersTo,
         {39.37008, 3.28084, 1000, 100, 1, 0.001, 1.0936133, 0.0006213712, 2834.6458, 56692.9150390625}},
        {"km", CFOScaleUint::ConvertKMTo,
         {39370.08, 3280.8398, 1e6, 1e5, 1000, 1, 1093.6133, 0.6213712, 2834645.8, 56692915}},
        {"point", CFOScaleUint::ConvertPointsTo,
         {0.013888889, 0.0011574074, 0.35277778, 0.035277776, 0.00035277777, 3.527778e-7, 0.00038580247,
          2.1920594e-7, 1, 20}},
    };
    const FieldUnit columns[10] = {FUNIT_INCH, FUNIT_FOOT, FUNIT_MM,   FUNIT_CM,    FUNIT_M,
                                   FUNIT_KM,   FUNIT_YARD, FUNIT_MILE, FUNIT_POINT, FUNIT_TWIP};
    for (const Row& r : rows)
        for (int i = 0; i < 10; i++) {
            // Single precision except the twips, which are points times 20.
            const double expected = i < 9 ? double(float(r.to[i])) : r.to[i];
            EXPECT_DOUBLE_EQ(r.f(columns[i], 1.0), expected) << r.what << " column " << i;
        }
}
