// The ruler shape: tick tables by unit, tick positions and lengths at
// several units and zooms checked by pixels, labels, the border, arrows,
// copying and the failure cases.
#include <gtest/gtest.h>

#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "RulerSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One reference held for the test's scope.
class HeldRuler
{
public:
    HeldRuler() : p(new CFOPRulerBar) { p->AddRef(); }
    ~HeldRuler() { p->Release(); }
    CFOPRulerBar* operator->() const { return p; }
    CFOPRulerBar* get() const { return p; }

private:
    CFOPRulerBar* p;
};

long Round(double v)
{
    return long(std::floor(v + 0.5));
}

// Logical units of one millimetre in the model's pixel mapping.
double MmToLog(const CFODataModel& model, double mm)
{
    double v = mm;
    model.ConvertToMapLog(FUNIT_MM, v, FALSE);
    return v;
}

} // namespace

TEST(RulerBar, DefaultsAndCreate)
{
    const UINT nOldUnit = gfxData.m_nRulerType;
    gfxData.m_nRulerType = FUNIT_CM;
    HeldRuler r;
    EXPECT_EQ(FUNIT_CM, r->GetRulerUnit());
    EXPECT_EQ(FOP_RULER_HORZ, r->GetRulerType());
    EXPECT_EQ(500, r->GetMaxStep());
    EXPECT_EQ(6, r->GetMinStep());
    EXPECT_TRUE(r->IsEnableTrack());
    EXPECT_TRUE(r->IsEnableBorder());
    EXPECT_EQ(nullptr, r->GetArrows());
    EXPECT_EQ(0, r->GetArrowCount());
    unsigned long cr = 0;
    ASSERT_TRUE(r->GetPropColorValue(cr, 1712));
    EXPECT_EQ(0xFAFAFAu, cr);
    ASSERT_TRUE(r->GetPropColorValue(cr, 1507));
    EXPECT_EQ(0x787878u, cr);
    int n = -1;
    ASSERT_TRUE(r->GetPropIntValue(n, 1505));
    EXPECT_EQ(8, n);
    ASSERT_TRUE(r->GetPropIntValue(n, 1701));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(r->GetShowLabelAtFirst());

    r->SetRulerUnit(FUNIT_INCH);
    gfxData.m_nRulerType = FUNIT_MM;
    r->Create(FOP_RULER_VERT, CRect(5, 7, 23, 407));
    EXPECT_EQ(FOP_RULER_VERT, r->GetRulerType());
    // Creation takes the library's default unit again.
    EXPECT_EQ(FUNIT_MM, r->GetRulerUnit());
    EXPECT_EQ(CPoint(5, 7), r->GetOrigin());
    EXPECT_EQ(4, r->GetSpotCount());
    EXPECT_EQ(CRect(5, 7, 23, 407), CRect(r->GetSnapRect()));
    EXPECT_EQ(CRect(5, 7, 23, 407), r->SetTotalBounds());
    gfxData.m_nRulerType = nOldUnit;
}

TEST(RulerBar, TotalBoundsNeedFourSpots)
{
    HeldRuler r;
    EXPECT_EQ(0, r->SetTotalBounds(CRect(0, 0, 10, 10)));
    EXPECT_EQ(CRect(0, 0, 0, 0), r->SetTotalBounds());
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 400, 18));
    EXPECT_EQ(1, r->SetTotalBounds(CRect(-50, 2, 300, 20)));
    EXPECT_EQ(CRect(-50, 2, 300, 20), r->SetTotalBounds());
    EXPECT_EQ(CRect(-50, 2, 300, 20), CRect(r->GetSnapRect()));
    // The origin stays where creation put it.
    EXPECT_EQ(CPoint(0, 0), r->GetOrigin());
}

TEST(RulerBar, GeometryAreaGrowsBoundsByOne)
{
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 400, 18));
    CFOArea area;
    r->GeometryUpdated(&area);
    EXPECT_EQ(CRect(0, 0, 400, 18), CRect(area.GetBoundingRect()));
    EXPECT_EQ(CRect(0, 0, 401, 19), CRect(r->GetBoundRect()));
    // Nothing to do without an area.
    r->GeometryUpdated(nullptr);
}

TEST(RulerBar, TickTablesByUnit)
{
    struct Case
    {
        FieldUnit unit;
        int coarse, label;
        FieldUnit units[7];
        double values[7];
    };
    const FieldUnit in = FUNIT_INCH, ft = FUNIT_FOOT, yd = FUNIT_YARD, mi = FUNIT_MILE;
    const Case cases[] = {
        {FUNIT_INCH, 2, 2, {in, in, in, in, in, in, in}, {36, 12, 1, 0.5, 0.25, 0.125, 0.0625}},
        {FUNIT_FOOT, 2, 2, {ft, ft, ft, in, in, in, in}, {12, 3, 1, 6, 1, 0.5, 0.25}},
        {FUNIT_MM, 3, 3, {FUNIT_MM, FUNIT_MM, FUNIT_MM, FUNIT_MM, FUNIT_MM, FUNIT_MM, FUNIT_MM},
         {1000, 100, 10, 1, 0.1, 0.01, 0.001}},
        {FUNIT_KM, 3, 3, {FUNIT_KM, FUNIT_KM, FUNIT_KM, FUNIT_KM, FUNIT_KM, FUNIT_KM, FUNIT_KM},
         {1000, 100, 10, 1, 0.1, 0.01, 0.001}},
        {FUNIT_YARD, 2, 2, {yd, yd, yd, ft, in, in, in}, {25, 10, 1, 1, 6, 1, 0.5}},
        {FUNIT_MILE, 2, 2, {mi, mi, yd, yd, yd, yd, ft}, {1, 0.5, 50, 25, 10, 1, 1}},
        {FUNIT_POINT, 3, 3, {FUNIT_POINT, FUNIT_POINT, FUNIT_POINT, FUNIT_POINT, FUNIT_POINT, FUNIT_POINT, FUNIT_POINT},
         {500, 50, 5, 0.5, 0.05, 0.005, 0.0005}},
        {FUNIT_PIXEL, 3, 3, {FUNIT_PIXEL, FUNIT_PIXEL, FUNIT_PIXEL, FUNIT_PIXEL, FUNIT_PIXEL, FUNIT_PIXEL, FUNIT_PIXEL},
         {500, 50, 5, 0.5, 0.05, 0.005, 0.0005}},
        // No coarse levels: the caller's counts stay.
        {FUNIT_TWIP, -7, -9, {FUNIT_TWIP, FUNIT_TWIP, FUNIT_TWIP, FUNIT_TWIP, FUNIT_TWIP, FUNIT_TWIP, FUNIT_TWIP},
         {1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625}},
    };
    HeldRuler r;
    for (const Case& k : cases) {
        r->SetRulerUnit(k.unit);
        FOPRulerTick ticks[7];
        int nCoarse = -7, nLabel = -9;
        r->CalcRulerSteps(nCoarse, nLabel, ticks);
        EXPECT_EQ(k.coarse, nCoarse) << k.unit;
        EXPECT_EQ(k.label, nLabel) << k.unit;
        for (int i = 0; i < 7; i++) {
            EXPECT_EQ(k.units[i], ticks[i].m_nUnit) << k.unit << " level " << i;
            EXPECT_NEAR(k.values[i], ticks[i].m_dValue, 1e-12) << k.unit << " level " << i;
        }
    }
    // A null table is left alone.
    int a = 1, b = 2;
    r->CalcRulerSteps(a, b, nullptr);
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
}

TEST(RulerBar, TickObjects)
{
    FOPRulerTick t;
    EXPECT_EQ(FUNIT_MM, t.m_nUnit);
    EXPECT_EQ(0.0, t.m_dValue);
    FOPRulerTick u(FUNIT_FOOT, 3.5);
    u.m_dReserved = 9.0;
    FOPRulerTick v(u);
    EXPECT_EQ(FUNIT_FOOT, v.m_nUnit);
    EXPECT_EQ(3.5, v.m_dValue);
    EXPECT_EQ(9.0, v.m_dReserved);
    t = u;
    EXPECT_EQ(9.0, t.m_dReserved);
}

// Tick positions and lengths of a horizontal ruler 18 high: every drawn
// level is a third shorter than the one before (17, 11, 7, 4, 2 logical
// units, upward from row 17).
TEST(RulerBar, TickPositionsByUnitAndZoom)
{
    CFODataModel model;
    const double mm = MmToLog(model, 1.0);
    ASSERT_NEAR(96.0 / 25.4, mm, 1e-6);
    struct Level
    {
        double spacing; // logical units
        int length;     // logical units
    };
    struct Case
    {
        const char* name;
        FieldUnit unit;
        int num, den;
        std::vector<Level> levels;   // drawn levels, coarsest first
        std::vector<double> noTicks; // logical positions that carry no tick
    };
    const Case cases[] = {
        // 1000 mm too coarse, 100 and 10 mm drawn, 1 mm (3.78 px) too fine.
        {"mm 100%", FUNIT_MM, 1, 1, {{100 * mm, 17}, {10 * mm, 11}}, {1 * mm, 2 * mm, 5 * mm}},
        // At 200 % a millimetre spans 6 pixels and is drawn; 100 mm too coarse.
        {"mm 200%", FUNIT_MM, 2, 1, {{10 * mm, 17}, {1 * mm, 11}}, {0.5 * mm}},
        // At 50 % 10 mm span 18 pixels; 1 mm falls below the minimum step.
        {"mm 50%", FUNIT_MM, 1, 2, {{100 * mm, 17}, {10 * mm, 11}}, {5 * mm, 15 * mm}},
        // Inches: 36 and 12 in too coarse; 1, 1/2, 1/4, 1/8 and 1/16 in drawn.
        {"inch 100%", FUNIT_INCH, 1, 1, {{96, 17}, {48, 11}, {24, 7}, {12, 4}, {6, 2}}, {3, 9}},
        {"inch 200%", FUNIT_INCH, 2, 1, {{96, 17}, {48, 11}, {24, 7}, {12, 4}, {6, 2}}, {3, 9}},
        // Pixels: 500 px drawn (not above the maximum), 50 px, 5 px too fine.
        {"pixel 100%", FUNIT_PIXEL, 1, 1, {{500, 17}, {50, 11}}, {5, 25}},
        // Centimetres: 100 cm too coarse, 10 cm and 1 cm drawn.
        {"cm 100%", FUNIT_CM, 1, 1, {{100 * mm, 17}, {10 * mm, 11}}, {5 * mm}},
    };
    for (const Case& k : cases) {
        const int nHeight = 18 * k.num / k.den + 6;
        RulerSurface s(420, nHeight, k.num, k.den);
        HeldRuler r;
        r->Create(FOP_RULER_HORZ, CRect(0, 0, 2000, 18));
        r->SetRulerUnit(k.unit);
        r->SetModel(&model);
        r->OnDraw(&s.dc);
        auto Dev = [&](long x, long y) {
            CPoint p(x, y);
            s.dc.LPtoDP(&p, 1);
            return p;
        };
        const int nBottom = Dev(0, 17).y;
        // Every expected tick with the pixels of the coarsest level there.
        std::vector<int> expect(size_t(s.Width()), 0);
        for (const Level& lv : k.levels)
            for (int j = 0;; j++) {
                const long x = Dev(Round(j * lv.spacing), 0).x;
                if (x >= s.Width())
                    break;
                if (expect[size_t(x)] == 0)
                    expect[size_t(x)] = std::min<int>(nBottom + 1, nBottom - Dev(0, 17 - lv.length - 1).y);
            }
        int nTicks = 0;
        for (int x = 0; x < s.Width(); x++) {
            if (!expect[size_t(x)])
                continue;
            nTicks++;
            // Scaled down, a line's end may round either way.
            const int nSlack = k.den > 1 ? 1 : 0;
            EXPECT_NEAR(expect[size_t(x)], s.RunUp(x, nBottom), nSlack) << k.name << " tick at x " << x;
        }
        EXPECT_GT(nTicks, 3) << k.name;
        for (double pos : k.noTicks) {
            const int x = Dev(Round(pos), 0).x;
            if (!expect[size_t(x)]) {
                EXPECT_FALSE(s.Dark(x, nBottom)) << k.name << " no tick at x " << x;
            }
        }
    }
}

TEST(RulerBar, VerticalTicksRunLeftFromTheRightEdge)
{
    CFODataModel model;
    const double mm = MmToLog(model, 1.0);
    RulerSurface s(24, 420);
    HeldRuler r;
    r->Create(FOP_RULER_VERT, CRect(0, 0, 18, 2000));
    r->SetRulerUnit(FUNIT_MM);
    r->SetModel(&model);
    r->OnDraw(&s.dc);
    auto RunLeft = [&](int y) {
        int n = 0;
        for (int x = 17; x >= 0 && s.Dark(x, y); x--)
            n++;
        return n;
    };
    for (int j = 0; j < 10; j++) {
        const int y = int(Round(j * 10 * mm));
        EXPECT_EQ(j % 10 == 0 ? 18 : 12, RunLeft(y)) << "y " << y;
    }
    EXPECT_EQ(0, RunLeft(int(Round(5 * mm))));
}

TEST(RulerBar, LabelsGoOnTheFinestLevelThatHoldsThem)
{
    CFODataModel model;
    const double mm = MmToLog(model, 1.0);
    RulerSurface s(420, 24);
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 2000, 18));
    r->SetRulerUnit(FUNIT_MM);
    r->SetModel(&model);
    r->OnDraw(&s.dc);
    // Labels start 4 pixels right of each 10 mm tick at the top edge.
    for (int j = 0; j < 10; j++) {
        const int x = int(Round(j * 10 * mm));
        EXPECT_GT(s.Grey(CRect(x + 4, 0, x + 30, 14)), 0) << "label at 10 mm tick " << j;
    }
    // Nothing between labels: the gap before the next tick holds no text
    // for the one-digit "0".
    EXPECT_EQ(0, s.Grey(CRect(int(Round(5 * mm)) + 4, 0, int(Round(10 * mm)), 14)));
}

TEST(RulerBar, VerticalLabelsEndThreePixelsBelowTheirTick)
{
    CFODataModel model;
    const double mm = MmToLog(model, 1.0);
    RulerSurface s(24, 420);
    HeldRuler r;
    r->Create(FOP_RULER_VERT, CRect(0, 0, 18, 2000));
    r->SetRulerUnit(FUNIT_MM);
    r->SetModel(&model);
    r->OnDraw(&s.dc);
    for (int j = 1; j < 10; j++) {
        const int y = int(Round(j * 10 * mm));
        // The rotated text runs upward from below the tick.
        EXPECT_GT(s.Grey(CRect(0, y + 3, 16, y + 30)), 0) << "label below tick " << j;
        EXPECT_EQ(0, s.Grey(CRect(0, y - 10, 16, y + 2))) << "nothing just above tick " << j;
    }
}

TEST(RulerBar, UserLayerLabelsCarryAPrefix)
{
    CFODataModel model;
    auto LabelWidth = [&](bool bUser) {
        RulerSurface s(420, 24);
        HeldRuler r;
        r->Create(FOP_RULER_HORZ, CRect(0, 0, 2000, 18));
        r->SetRulerUnit(FUNIT_PIXEL);
        if (bUser)
            r->PutPropIntValue(1718, 1001);
        r->SetModel(&model);
        r->OnDraw(&s.dc);
        // The label of tick 0 lies between x 4 and the next tick at 50.
        int nRight = -1;
        for (int x = 4; x < 50; x++)
            if (s.Grey(CRect(x, 0, x + 1, 14)))
                nRight = x;
        return nRight;
    };
    const int nPlain = LabelWidth(false), nUser = LabelWidth(true);
    EXPECT_GT(nPlain, 4);
    EXPECT_GT(nUser, nPlain + 3);
}

TEST(RulerBar, TwipRulerDrawsItsFirstLevelWithoutLabels)
{
    CFODataModel model;
    RulerSurface s(200, 24);
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 200, 18));
    r->SetRulerUnit(FUNIT_TWIP);
    r->SetModel(&model);
    r->OnDraw(&s.dc);
    // Fifteen twips to a pixel: every column gets a full-length tick.
    for (int x = 0; x < 200; x += 37)
        EXPECT_EQ(18, s.RunUp(x, 17)) << x;
    EXPECT_EQ(0, s.Grey(CRect(0, 0, 200, 17)));
}

TEST(RulerBar, NothingWithoutAModelOrOutsideTheClip)
{
    CFODataModel model;
    RulerSurface s(200, 24);
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 200, 18));
    r->SetRulerUnit(FUNIT_MM);
    r->OnDraw(&s.dc);
    r->OnDraw(nullptr);
    EXPECT_TRUE(s.DarkColumns(17).empty());
    EXPECT_EQ(RGB(255, 255, 255), s.At(0, 0));

    r->SetModel(&model);
    CRgn rgn;
    rgn.CreateRectRgn(0, 30, 10, 40);
    s.dc.SelectClipRgn(&rgn);
    r->OnDraw(&s.dc);
    s.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(RGB(255, 255, 255), s.At(0, 17));
    EXPECT_EQ(RGB(255, 255, 255), s.At(100, 10));
}

TEST(RulerBar, AClipWithoutTheOriginRowDrawsBorderAndFillOnly)
{
    CFODataModel model;
    RulerSurface s(200, 24);
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 200, 18));
    r->SetRulerUnit(FUNIT_MM);
    r->SetModel(&model);
    s.Fill(RGB(90, 120, 90));
    CRgn rgn;
    rgn.CreateRectRgn(0, 5, 200, 24);
    s.dc.SelectClipRgn(&rgn);
    r->OnDraw(&s.dc);
    s.dc.SelectClipRgn(nullptr);
    EXPECT_TRUE(s.DarkColumns(16).empty());
    // The white fill reached the clipped part; the rows above it keep the
    // ground.
    EXPECT_EQ(RGB(255, 255, 255), s.At(100, 10));
    EXPECT_EQ(RGB(90, 120, 90), s.At(100, 2));
    // The left border line.
    EXPECT_EQ(RGB(0xE1, 0xE1, 0xE1), s.At(0, 10));
}

TEST(RulerBar, BorderEdgesTowardTheDrawing)
{
    CFODataModel model;
    struct Case
    {
        FOPRulerType type;
        CRect rc;
        CPoint edge1, edge2, plain;
    };
    const Case cases[] = {
        // Left and bottom edges.
        {FOP_RULER_HORZ, CRect(0, 0, 100, 18), CPoint(0, 5), CPoint(50, 18), CPoint(99, 9)},
        // Top and right edges.
        {FOP_RULER_VERT, CRect(0, 0, 18, 100), CPoint(5, 0), CPoint(18, 50), CPoint(9, 99)},
    };
    for (const Case& k : cases) {
        RulerSurface s(120, 120);
        HeldRuler r;
        r->Create(k.type, k.rc);
        r->SetRulerUnit(FUNIT_PIXEL);
        r->SetModel(&model);
        r->OnDrawBorder(&s.dc, FOPRect(k.rc));
        EXPECT_EQ(RGB(0xE1, 0xE1, 0xE1), s.At(k.edge1.x, k.edge1.y)) << k.type;
        EXPECT_EQ(RGB(0xE1, 0xE1, 0xE1), s.At(k.edge2.x, k.edge2.y)) << k.type;
        EXPECT_NE(RGB(0xE1, 0xE1, 0xE1), s.At(k.plain.x, k.plain.y)) << k.type;
    }
}

TEST(RulerBar, ArrowsAreDrawnCopiedAndOwned)
{
    CFODataModel model;
    HeldRuler r;
    r->Create(FOP_RULER_HORZ, CRect(0, 0, 200, 18));
    r->SetRulerUnit(FUNIT_INCH);
    r->SetModel(&model);
    const FOPRulerArrow arrows[3] = {{10, 60, 0}, {100, 40, 7}, {150, 30, 0}};
    r->SetArrows(arrows, 3);
    ASSERT_EQ(3, r->GetArrowCount());

    CFOPRulerBar* pCopy = static_cast<CFOPRulerBar*>(r->Copy());
    pCopy->AddRef();
    ASSERT_EQ(3, pCopy->GetArrowCount());
    EXPECT_NE(r->GetArrows(), pCopy->GetArrows());
    EXPECT_EQ(100, pCopy->GetArrows()[1].nStart);
    EXPECT_EQ(7, pCopy->GetArrows()[1].nReserved);
    EXPECT_EQ(FUNIT_INCH, pCopy->GetRulerUnit());
    pCopy->Release();

    // The shaft of the first arrow at the middle row: a = 11, b = 69,
    // c = 39; gap from 35 to 45.
    RulerSurface s(200, 24);
    r->OnDrawArrows(&s.dc, 9);
    EXPECT_TRUE(s.Dark(20, 9));
    EXPECT_FALSE(s.Dark(40, 9));
    EXPECT_TRUE(s.Dark(50, 9));
    // The heads: strokes across at a + 1 and a + 2.
    EXPECT_TRUE(s.Dark(12, 8));
    EXPECT_TRUE(s.Dark(13, 7));
    EXPECT_FALSE(s.Dark(12, 6));

    // Assigning a ruler without arrows drops them.
    HeldRuler plain;
    *r.get() = *plain.get();
    EXPECT_EQ(0, r->GetArrowCount());
    EXPECT_EQ(nullptr, r->GetArrows());
}

TEST(RulerBar, AssignmentKeepsTheOrigin)
{
    HeldRuler a, b;
    a->Create(FOP_RULER_HORZ, CRect(3, 4, 100, 22));
    b->Create(FOP_RULER_VERT, CRect(0, 0, 18, 100));
    b->SetRulerUnit(FUNIT_FOOT);
    b->EnableDrawTrack(0);
    b->EnableDrawBorder(0);
    *a.get() = *b.get();
    EXPECT_EQ(FOP_RULER_VERT, a->GetRulerType());
    EXPECT_EQ(FUNIT_FOOT, a->GetRulerUnit());
    EXPECT_FALSE(a->IsEnableTrack());
    EXPECT_FALSE(a->IsEnableBorder());
    EXPECT_EQ(CPoint(3, 4), a->GetOrigin());
}

TEST(RulerBar, InitialValuesIgnoreTheDefaultStyle)
{
    HeldRuler r;
    const BOOL bOld = gfxData.m_bEnableDefStyle;
    const int nOldWidth = gfxData.m_nDefaultLineWidth;
    gfxData.m_bEnableDefStyle = TRUE;
    gfxData.m_nDefaultLineWidth = 7;
    FO_VALUE v;
    ASSERT_TRUE(r->DoGetInitPropValue(v, 1701));
    EXPECT_EQ(7, v.m_nValue);
    EXPECT_TRUE(gfxData.m_bEnableDefStyle);
    gfxData.m_bEnableDefStyle = bOld;
    gfxData.m_nDefaultLineWidth = nOldWidth;
}

TEST(RulerBar, RunTimeClassAndDynamicCreation)
{
    CRuntimeClass* pClass = RUNTIME_CLASS(CFOPRulerBar);
    EXPECT_STREQ("CFOPRulerBar", pClass->m_lpszClassName);
    CObject* pObj = pClass->CreateObject();
    ASSERT_NE(nullptr, pObj);
    EXPECT_TRUE(pObj->IsKindOf(RUNTIME_CLASS(CFODrawShape)));
    delete pObj;
}
