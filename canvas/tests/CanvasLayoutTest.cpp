// The container and margins, the ruler margins and the size test of the
// off-screen buffer.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

// A canvas with a model whose container is (20, 20, 420, 320) inside
// margins (20, 20, 0, 0).
struct LaidOutCanvas
{
    PagedModel model;
    RecordingCanvas c;
    LaidOutCanvas()
    {
        c.SetCurrentModel(&model);
        c.SetMargins(CRect(20, 20, 0, 0));
        c.SetContainerSize(420, 320);
    }
};

} // namespace

TEST(CanvasLayout, ContainerSizeFromTheWholeArea)
{
    struct Case
    {
        const char* name;
        int cx, cy;
        CRect want;
    };
    const Case cases[] = {
        {"zero area changes nothing", 0, 0, CRect(20, 20, 420, 320)},
        {"three both ways is ignored", 423, 323, CRect(20, 20, 420, 320)},
        {"three one way is applied", 423, 340, CRect(20, 20, 423, 340)},
        {"three the other way", 420, 323, CRect(20, 20, 420, 323)},
        {"smaller", 120, 70, CRect(20, 20, 120, 70)},
        {"width only zero", 0, 100, CRect(20, 20, 0, 100)},
    };
    for (const Case& k : cases) {
        LaidOutCanvas l;
        ASSERT_EQ(CRect(20, 20, 420, 320), l.c.GetContainerBounds());
        l.c.MappingChanged = 0;
        EXPECT_EQ(CSize(400, 300), l.c.SetContainerSize(k.cx, k.cy)) << k.name;
        EXPECT_EQ(k.want, l.c.GetContainerBounds()) << k.name;
        EXPECT_EQ(k.want != CRect(20, 20, 420, 320), l.c.MappingChanged == 1) << k.name;
    }
}

TEST(CanvasLayout, OriginMarginsAndRulerMargins)
{
    LaidOutCanvas l;
    EXPECT_EQ(CPoint(20, 20), l.c.SetContainerOrigin(10, 10));
    EXPECT_EQ(CRect(30, 30, 420, 320), l.c.GetContainerBounds());
    EXPECT_EQ(390, l.c.GetContainerWidth());
    EXPECT_EQ(290, l.c.GetContainerHeight());

    EXPECT_EQ(CPoint(30, 30), l.c.MoveContainerOrigin(5, -5));
    EXPECT_EQ(CRect(35, 25, 425, 315), l.c.GetContainerBounds());

    // The same margins leave the container alone; others re-derive it from
    // the whole area.
    l.c.SetMargins(CRect(20, 20, 0, 0));
    EXPECT_EQ(CRect(35, 25, 425, 315), l.c.GetContainerBounds());
    l.c.SetMargins(CRect(0, 0, 10, 10));
    EXPECT_EQ(CRect(15, 5, 415, 305), l.c.GetContainerBounds());
    CRect m;
    l.c.GetMargins(m);
    EXPECT_EQ(CRect(0, 0, 10, 10), m);

    l.c.SetRulerMargins(CRect(4, 3, 2, 1));
    EXPECT_EQ(CRect(19, 8, 413, 304), l.c.GetContainerBounds());
    l.c.SetRulerMargins(CRect(4, 3, 2, 1));
    EXPECT_EQ(CRect(19, 8, 413, 304), l.c.GetContainerBounds());
    l.c.SetRulerMargins(CRect(0, 0, 0, 0));
    EXPECT_EQ(CRect(15, 5, 415, 305), l.c.GetContainerBounds());
    l.c.GetRulerMargins(m);
    EXPECT_EQ(CRect(0, 0, 0, 0), m);
}

TEST(CanvasLayout, HiddenRulersNeedNoMargins)
{
    LaidOutCanvas l;
    EXPECT_FALSE(l.c.IsRulerVisible());
    EXPECT_EQ(CRect(0, 0, 0, 0), l.c.CalcAddiMargins());
}

TEST(CanvasLayout, ScaleToCanvasFitsThePage)
{
    LaidOutCanvas l;
    l.model.SetPagePositionNew(CRect(100, 50, 700, 450));
    l.c.m_dZoomXScale = l.c.m_dZoomYScale = 2.0;
    EXPECT_EQ(1, l.c.ScaleToCanvas());
    EXPECT_EQ(CPoint(100, 50), l.c.GetLogOrigin());
    // 600 x 400 logical at 50 % is 300 x 200 pixels, less the margins.
    EXPECT_EQ(CRect(20, 20, 300, 200), l.c.GetContainerBounds());
    RecordingCanvas none;
    EXPECT_EQ(0, none.ScaleToCanvas());
}
