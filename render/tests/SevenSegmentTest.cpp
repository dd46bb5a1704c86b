#include <gtest/gtest.h>

#include <vector>

#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {
// Records the segments and points instead of drawing them.
class DigitSpy : public CFOPVisualProxy
{
public:
    struct Poly { POINT first; int count; COLORREF brush; };
    std::vector<Poly> polys;
    std::vector<RECT> dots;

    DigitSpy() : m_previous(m_pVisProxy) { m_pVisProxy = this; }
    ~DigitSpy() override { m_pVisProxy = m_previous; }
    void DoDrawPolygon(CDC* dc, POINT* points, int count) override
    {
        LOGBRUSH lb = {};
        ::GetObject(::GetCurrentObject(dc->m_hDC, OBJ_BRUSH), sizeof lb, &lb);
        polys.push_back({points[0], count, lb.lbColor});
    }
    void S_Ellipse(CDC*, const RECT* rect, const COLORREF&, const int&) override { dots.push_back(*rect); }
    // Lit segments of each cell, in drawing order.
    int Lit(COLORREF c) const
    {
        int n = 0;
        for (const Poly& p : polys)
            n += p.brush == c;
        return n;
    }

private:
    CFOPVisualProxy* m_previous;
};
const COLORREF kLit = RGB(255, 0, 0);
}

TEST(SevenSegment, CellsAdvanceByTwoThirdsAndThePointByOneThird)
{
    DibCanvas c(120, 40);
    ::SelectObject(c.dc()->m_hDC, ::GetStockObject(WHITE_BRUSH));
    DigitSpy spy;
    CFODrawHelper::DisplayNumber(c.dc(), 12.5f, FOPRect(0, 0, 100, 30), kLit);
    // "12.50": four cells of seven bars, lit 2 + 5 + 5 + 6.
    ASSERT_EQ(spy.polys.size(), 28u + 18u);
    EXPECT_EQ(spy.Lit(kLit), 18);
    // Cell origins at 0, 2h/3, 5h/3 and 7h/3: segment a starts 2.8 grid units in.
    std::vector<long> starts;
    // A cell's first bar is the first unlit one after the lit bars of the last.
    for (size_t i = 0; i < spy.polys.size(); ++i)
        if (i == 0 || (spy.polys[i].brush != kLit && spy.polys[i - 1].brush == kLit))
            starts.push_back(spy.polys[i].first.x);
    const float w = 30 * 0.7692307829856873f;
    const long a = long(2.8f * w * 0.083333336f);
    EXPECT_EQ(starts, (std::vector<long>{a, 20 + a, 50 + a, 70 + a}));
    EXPECT_EQ(spy.polys[0].count, 5);
    EXPECT_EQ(spy.polys[6].count, 7);
    // The decimal point follows the second cell only.
    ASSERT_EQ(spy.dots.size(), 1u);
    EXPECT_GT(spy.dots[0].left, 20);
    EXPECT_LT(spy.dots[0].right, 50);
}

TEST(SevenSegment, MinusSignAndWhatIsDrawnOnTheDevice)
{
    {
        DibCanvas c(120, 40);
        DigitSpy spy;
        CFODrawHelper::DisplayNumber(c.dc(), -3.25f, FOPRect(0, 0, 100, 30), kLit);
        // "-3.25": the first cell lights only the middle bar.
        ASSERT_GE(spy.polys.size(), 8u);
        EXPECT_EQ(spy.polys[7].brush, kLit);
        EXPECT_EQ(spy.polys[7].count, 7);
        EXPECT_NE(spy.polys[8].brush, kLit);
    }
    // Through the plain renderer: lit bars in the colour, grey outlines.
    DibCanvas c(60, 40);
    CFODrawHelper::DisplayNumber(c.dc(), 8.0f, FOPRect(0, 0, 100, 30), kLit);
    EXPECT_GT(c.Count(kLit), 40);
    EXPECT_GT(c.Count(RGB(192, 192, 192)), 20);
    EXPECT_EQ(c.Count(kLit, RECT{0, 0, 60, 1}), 0);
}
