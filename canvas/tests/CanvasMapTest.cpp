// The canvas mapping: conversions against the transform worked out by hand,
// round trips at several zooms, origins and margins, the fixed map modes and
// the container and margin layout.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CDC.h"
#include "render/FOGlobalData.h"

#include <cmath>

namespace {

// Nearest integer of a / b, halves upward, as the platform rounds its
// transform.
long RoundDiv(long long a, long long b)
{
    return long(std::floor(double(a) / double(b) + 0.5));
}

// A canvas showing a model at the given zoom factor (logical units per
// pixel), logical origin and margins, in a 400 x 300 area.
struct MappedCanvas
{
    PagedModel model;
    RecordingCanvas c;
    MappedCanvas(double dZoom, CPoint ptOrigin, CRect rcMargins)
    {
        c.SetCurrentModel(&model);
        c.SetMargins(rcMargins);
        c.SetContainerSize(400, 300);
        c.m_dZoomXScale = c.m_dZoomYScale = dZoom;
        c.SetLogOrigin(ptOrigin);
    }
};

} // namespace

TEST(CanvasMapping, FormModeOffsetPutsLogicalZeroHalfwayIntoTheBorder)
{
    PagedModel model;
    model.SetFormMode(TRUE);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    EXPECT_EQ(CSize(100, 100), c.GetCanvasOriginOffset());
    CPoint pt(10, 20);
    c.DocToClient(pt);
    EXPECT_EQ(CPoint(60, 70), pt);
    c.ClientToDoc(pt);
    EXPECT_EQ(CPoint(10, 20), pt);
}

TEST(CanvasMapping, OriginOffsetFollowsTheExpansionOutsideFormMode)
{
    RecordingCanvas c;
    EXPECT_EQ(CSize(100, 100), c.GetCanvasOriginOffset()) << "no model";
    PagedModel model;
    c.SetCurrentModel(&model);
    const int nOld = gfxData.m_nCanvasExpand;
    gfxData.m_nCanvasExpand = 0;
    EXPECT_EQ(CSize(0, 0), c.GetCanvasOriginOffset());
    CPoint pt(10, 20);
    c.DocToClient(pt);
    EXPECT_EQ(CPoint(10, 20), pt);
    gfxData.m_nCanvasExpand = nOld;
}

// Points, rectangles and sizes against device = round((l - origin) * 100 /
// trunc(100 * zoom)) + container origin + half the offset, at zooms,
// origins and ruler margins of several kinds.
TEST(CanvasMapping, ConversionsMatchTheTransformAndRoundTrip)
{
    struct Case
    {
        double zoom;
        CPoint origin;
        CRect margins;
    };
    const Case cases[] = {
        {1.0, CPoint(0, 0), CRect(0, 0, 0, 0)},       {0.5, CPoint(0, 0), CRect(0, 0, 0, 0)},
        {0.5, CPoint(-300, 150), CRect(18, 18, 0, 0)}, {2.0, CPoint(40, -20), CRect(18, 18, 0, 0)},
        {0.8, CPoint(7, 3), CRect(30, 24, 0, 0)},      {0.25, CPoint(1000, 1000), CRect(0, 18, 0, 0)},
        {4.0, CPoint(0, 0), CRect(18, 0, 5, 5)},
    };
    const CPoint logical[] = {CPoint(0, 0), CPoint(10, 20), CPoint(-37, 91), CPoint(1234, -567)};
    for (const Case& k : cases) {
        MappedCanvas m(k.zoom, k.origin, k.margins);
        const long W = long(100 * k.zoom);
        const long vx = k.margins.left + 50, vy = k.margins.top + 50;
        EXPECT_EQ(CPoint(k.margins.left, k.margins.top), m.c.GetContainerOrigin());
        for (const CPoint& lp : logical) {
            CPoint dp = lp;
            m.c.DocToClient(dp);
            const CPoint want(RoundDiv(100LL * (lp.x - k.origin.x), W) + vx,
                              RoundDiv(100LL * (lp.y - k.origin.y), W) + vy);
            EXPECT_EQ(want, dp) << k.zoom << " " << lp.x << "," << lp.y;
            // Pixels at or above 100 % come back exactly.
            CPoint back = dp;
            m.c.ClientToDoc(back);
            if (k.zoom <= 1.0)
                EXPECT_EQ(lp, back) << k.zoom;
            else
                EXPECT_LE(std::labs(back.x - lp.x), long(k.zoom)) << k.zoom;
        }
        // Sizes ignore the origins.
        CSize sz(100, 60);
        m.c.FOLPtoDP(&sz);
        EXPECT_EQ(CSize(RoundDiv(100LL * 100, W), RoundDiv(60LL * 100, W)), sz) << k.zoom;
        CSize szDev(80, 45);
        m.c.FODPtoLP(&szDev);
        EXPECT_EQ(CSize(RoundDiv(80LL * W, 100), RoundDiv(45LL * W, 100)), szDev) << k.zoom;
        // Arrays convert element by element like the point form.
        CArray<CPoint, CPoint> ar;
        for (const CPoint& lp : logical)
            ar.Add(lp);
        m.c.FOLPtoDP(ar);
        for (int i = 0; i < ar.GetSize(); i++) {
            CPoint one = logical[i];
            m.c.DocToClient(one);
            EXPECT_EQ(one, ar[i]);
        }
    }
}

TEST(CanvasMapping, PreparedExtentsOfZoomAndTinyZoom)
{
    struct Case
    {
        double zoom;
        CSize window;
    };
    // Extents (1, 1) become 100 before the zoom; a zoom that truncates the
    // extent to 0 uses 1.
    const Case cases[] = {{1.0, CSize(100, 100)}, {0.5, CSize(50, 50)}, {0.001, CSize(1, 1)}, {3.0, CSize(300, 300)}};
    for (const Case& k : cases) {
        MappedCanvas m(k.zoom, CPoint(0, 0), CRect(0, 0, 0, 0));
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        m.c.DoPrepareDC(&dc);
        EXPECT_EQ(k.window, dc.GetWindowExt()) << k.zoom;
        EXPECT_EQ(CSize(100, 100), dc.GetViewportExt()) << k.zoom;
        EXPECT_EQ(CPoint(50, 50), dc.GetViewportOrg()) << k.zoom;
        // Without the scale flag the zoom stays out.
        m.c.PrepareDrawDC(&dc, FALSE);
        EXPECT_EQ(CSize(100, 100), dc.GetWindowExt()) << k.zoom;
    }
    MappedCanvas m(0.5, CPoint(0, 0), CRect(0, 0, 0, 0));
    CPoint pt(10, 0);
    m.c.DocToClient(pt);
    EXPECT_EQ(CPoint(50 + 20, 50), pt);
}

TEST(CanvasMapping, NoModelLeavesTheContextAndConvertsOneToOne)
{
    // A zoomed, scrolled canvas converts first: nothing of its mapping stays.
    MappedCanvas other(0.5, CPoint(100, 100), CRect(18, 18, 0, 0));
    CPoint ptOther(0, 0);
    other.c.DocToClient(ptOther);
    EXPECT_EQ(CPoint(18 + 50 - 200, 18 + 50 - 200), ptOther);
    RecordingCanvas c;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    c.DoPrepareDC(&dc);
    EXPECT_EQ(MM_TEXT, dc.GetMapMode());
    CPoint pt(33, -7);
    c.DocToClient(pt);
    EXPECT_EQ(CPoint(33, -7), pt);
}

TEST(CanvasMapping, ImageDrawingIgnoresZoomAndBorder)
{
    MappedCanvas m(0.5, CPoint(5, 5), CRect(0, 0, 0, 0));
    m.c.ImageDrawing = 1;
    CPoint pt(15, 25);
    m.c.DocToClient(pt);
    EXPECT_EQ(CPoint(10, 20), pt);
    EXPECT_DOUBLE_EQ(0.5, m.c.m_dZoomXScale);
}

TEST(CanvasMapping, FixedMapModeKeepsExtentsButMarksTheChange)
{
    MappedCanvas m(1.0, CPoint(0, 0), CRect(0, 0, 0, 0));
    m.c.m_szLogExtents = CSize(800, 600);
    EXPECT_EQ(MM_ANISOTROPIC, m.c.SetCurMapMode(MM_LOMETRIC));
    EXPECT_TRUE(m.c.IsISOMap());
    m.c.MappingChanged = 0;
    EXPECT_EQ(CSize(800, 600), m.c.SetLogExtents(5, 5));
    EXPECT_EQ(CSize(800, 600), m.c.GetLogExtents());
    EXPECT_EQ(1, m.c.MappingChanged);
    // MM_LOMETRIC gets y growing downward on the prepared context.
    CPoint a(0, 0), b(0, 100);
    m.c.DocToClient(a);
    m.c.DocToClient(b);
    EXPECT_GT(b.y, a.y);
    m.c.SetCurMapMode(MM_ANISOTROPIC);
    EXPECT_FALSE(m.c.IsISOMap());
    EXPECT_EQ(CSize(800, 600), m.c.SetLogExtents(5, 5));
    EXPECT_EQ(CSize(5, 5), m.c.GetLogExtents());
}

TEST(CanvasMapping, UpwardAxis)
{
    MappedCanvas m(1.0, CPoint(0, 0), CRect(0, 0, 0, 0));
    m.c.SetCanvasAxisDirection(-1);
    m.c.SetLogExtents(1, -1);
    const CSize sz = m.c.GetLogSize();
    EXPECT_EQ(400, sz.cx);
    EXPECT_EQ(-300, sz.cy);
    EXPECT_EQ(CRect(0, -300, 400, 0), m.c.GetLogBounds());
    EXPECT_EQ(CPoint(0, -300), m.c.GetLogBottomLeft());
    EXPECT_EQ(CPoint(200, -150), m.c.GetLogCenter());
    // The border moves the viewport origin up.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    m.c.DoPrepareDC(&dc);
    EXPECT_EQ(CPoint(50, -50), dc.GetViewportOrg());
    // A rectangle comes back normalised, its corners as converted.
    CRect rc(0, 0, 10, 10);
    m.c.DocToClient(rc);
    EXPECT_EQ(CRect(50, -60, 60, -50), rc);
    RECT raw = {0, 0, 10, 10};
    m.c.FOLPtoDP(&raw);
    EXPECT_EQ(CRect(50, -50, 60, -60), CRect(raw));
}

TEST(CanvasMapping, CoordinatesOfOtherMapModes)
{
    MappedCanvas m(1.0, CPoint(0, 0), CRect(0, 0, 0, 0));
    m.c.SetCurMapMode(MM_LOMETRIC);
    struct Case
    {
        int mode;
        int x, y;
        int result;
        int wantX, wantY;
    };
    const Case cases[] = {
        {MM_HIMETRIC, 2540, 254, 1, 254, 25},
        {MM_ANISOTROPIC, 2540, 254, 0, 2540, 254},
        {MM_ISOTROPIC, 7, 7, 0, 7, 7},
        {MM_LOMETRIC, 7, 7, 0, 7, 7},
        {MM_TWIPS, 1440, -144, 1, 254, -25},
        {MM_HIENGLISH, 1000, 10, 1, 254, 2},
    };
    for (const Case& k : cases) {
        int x = k.x, y = k.y;
        EXPECT_EQ(k.result, m.c.FOLPtoMapLP(k.mode, x, y)) << k.mode;
        EXPECT_EQ(k.wantX, x) << k.mode;
        EXPECT_EQ(k.wantY, y) << k.mode;
    }
}

TEST(CanvasMapping, NearlyVerticalOrHorizontal)
{
    RecordingCanvas c;
    struct Case
    {
        FOPPoint a, b;
        int want;
    };
    const Case cases[] = {{FOPPoint(0, 0), FOPPoint(14, 100), 2},
                          {FOPPoint(0, 0), FOPPoint(15, 14), 1},
                          {FOPPoint(0, 0), FOPPoint(15, 15), 0},
                          {FOPPoint(10, 10), FOPPoint(-5, 200), 0},
                          {FOPPoint(10, 10), FOPPoint(-4, 200), 2},
                          {FOPPoint(10, 10), FOPPoint(300, -4), 1}};
    for (const Case& k : cases)
        EXPECT_EQ(k.want, c.DoDetermineHoiz(k.a, k.b)) << k.b.x << "," << k.b.y;
}

TEST(CanvasMapping, OriginsExtentsAndThePage)
{
    MappedCanvas m(1.0, CPoint(0, 0), CRect(0, 0, 0, 0));
    m.c.MappingChanged = 0;
    EXPECT_EQ(CPoint(0, 0), m.c.SetLogOrigin(30, 40));
    EXPECT_EQ(1, m.c.MappingChanged);
    EXPECT_EQ(CPoint(30, 40), m.c.GetLogTopLeft());
    EXPECT_EQ(CPoint(430, 40), m.c.GetLogTopRight());
    EXPECT_EQ(CPoint(430, 340), m.c.GetLogBottomRight());
    EXPECT_EQ(CRect(30, 40, 430, 340), m.c.GetLogBounds());
    // Clipped to the page plus the offset in logical units.
    m.model.SetPagePositionNew(CRect(0, 0, 200, 100));
    EXPECT_EQ(CPoint(0, 0), m.c.GetVirtualOrigin());
    EXPECT_EQ(CSize(200, 100), m.c.GetVirtualSize());
    EXPECT_EQ(CRect(30, 40, 300, 200), m.c.GetClippedLogBounds());
    m.c.SetVirtualOrigin(50, 60);
    EXPECT_EQ(CPoint(50, 60), m.c.GetVirtualOrigin());
    m.c.MappingChanged = 0;
    m.c.SetVirtualSize(CSize(1, 1));
    EXPECT_EQ(1, m.c.MappingChanged);
    const FOPRect page = m.model.GetPagePosition();
    EXPECT_EQ(CSize(page.right - page.left, page.bottom - page.top), m.c.GetVirtualSize())
        << "the size follows the page";
    // The logical size follows the container.
    EXPECT_EQ(CSize(400, 300), m.c.SetLogSize(200, 100));
    EXPECT_EQ(CSize(200, 100), m.c.GetLogSize());
}

namespace {

// A host that centres a page smaller than its window.
class CentringCanvas : public RecordingCanvas
{
public:
    BOOL IsCenterMode() override { return TRUE; }
    void GetTrueClientRectangle(CRect& rc) override { rc = CRect(0, 0, 801, 601); }
};

} // namespace

TEST(CanvasMapping, CentredPageBorderPrintingAndTheCorner)
{
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 300, 200));
    CentringCanvas c;
    c.SetCurrentModel(&model);
    c.SetContainerSize(800, 600);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Page and offset 400 x 300 in an 801 x 601 client: half the rest on
    // each side, then half the offset as the border.
    c.DoPrepareDC(&dc);
    EXPECT_EQ(CPoint((801 - 400) / 2 + 50, (601 - 300) / 2 + 50), dc.GetViewportOrg());
    c.SetCanvasAxisDirection(-1);
    c.DoPrepareDC(&dc);
    EXPECT_EQ(CPoint((801 - 400) / 2 + 50, -(601 - 300) / 2 - 50), dc.GetViewportOrg());
    c.SetCanvasAxisDirection(1);

    // A printer gets no centring and no border, and the print scale.
    dc.m_bPrinting = TRUE;
    c.DoPrepareDC(&dc);
    EXPECT_EQ(CPoint(-4, -4), dc.GetViewportOrg());
    EXPECT_EQ(CSize(long(model.GetPrintXScale() * 100), long(model.GetPrintYScale() * 100)), dc.GetWindowExt());
    dc.m_bPrinting = FALSE;

    // The margin area: logical (0, 0) is the top-left of the whole client,
    // at 100 % whatever the zoom.
    c.SetMargins(CRect(18, 18, 0, 0));
    c.m_dZoomXScale = c.m_dZoomYScale = 0.5;
    c.PrepareCornerDC(&dc);
    CPoint pt(10, 10);
    dc.LPtoDP(&pt);
    EXPECT_EQ(CPoint(10, 10), pt);
    EXPECT_EQ(CPoint(0, 0), dc.GetViewportOrg());
}
