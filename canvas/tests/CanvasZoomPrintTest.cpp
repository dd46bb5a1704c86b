// Zoom steps and scales, the page grid of printing and the drawing of one
// page onto a DIB section.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestSupport.h"
#include "framework/CPrintInfo.h"
#include "render/FOGlobalData.h"
#include "tests/DibSurface.h"

namespace {

double Percent(const CFOPCanvasCore& c)
{
    double x, y;
    c.GetZoomValue(x, y);
    return x;
}

} // namespace

TEST(CanvasZoom, StepsOfAnEighthWithAtLeastFiveInward)
{
    struct Case
    {
        double from;
        bool in;
        double to;
    };
    const Case cases[] = {
        {100, true, 112.5}, {100, false, 87.5}, {20, true, 25}, {20, false, 17.5}, {19990, true, 19990}, {0.11, false, 0.11},
    };
    for (const Case& k : cases) {
        CFODataModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        c.SetZoomValue(k.from, k.from);
        const int nBefore = c.GetZoomList()->GetCount();
        if (k.in)
            c.ZoomIn();
        else
            c.ZoomOut();
        EXPECT_NEAR(k.to, Percent(c), 1e-9) << k.from << (k.in ? " in" : " out");
        EXPECT_EQ(nBefore + (k.to != k.from ? 1 : 0), c.GetZoomList()->GetCount()) << k.from;
        EXPECT_FALSE(c.IsLockUpdate());
        EXPECT_EQ(1u, c.GetCurrentZoomMode());
    }
}

TEST(CanvasZoom, PercentagesOutsideTheRangeChangeNothing)
{
    RecordingCanvas c;
    c.SetZoomValue(50000, 50000);
    EXPECT_EQ(1.0, c.m_dZoomXScale);
    EXPECT_FALSE(c.m_bAnimateZoom);
    c.SetZoomValue(200, 200);
    EXPECT_EQ(0.5, c.m_dZoomXScale);
    EXPECT_EQ(200, c.GetZoomPercent() * 4);  // 0.5 * 100 = 50
    EXPECT_EQ(50, c.GetZoomPercent());
    EXPECT_TRUE(c.m_bZoomChanged);

    // Out of range: the scales stay, the zoom is still recorded.
    const int n = c.GetZoomList()->GetCount();
    c.SetNewZoomScale(0, 0, TRUE);
    EXPECT_EQ(0.5, c.m_dZoomXScale);
    EXPECT_EQ(n + 1, c.GetZoomList()->GetCount());
    c.SetNewZoomScale(400, 0, FALSE);
    EXPECT_EQ(0.25, c.m_dZoomXScale);
    EXPECT_EQ(0.25, c.m_dZoomYScale);
}

TEST(CanvasZoom, SetZoomScaleWithoutUpdateLeavesUpdatesLocked)
{
    RecordingCanvas c;
    c.SetZoomScale(150, 0, 0);
    EXPECT_TRUE(c.IsLockUpdate());
    EXPECT_NEAR(100.0 / 150.0, c.m_dZoomXScale, 1e-12);
    EXPECT_EQ(0, c.GetZoomList()->GetCount());
    c.LockUpdate(FALSE);
    c.SetZoomScale(300, 0, 1);
    EXPECT_FALSE(c.IsLockUpdate());
    EXPECT_EQ(1, c.GetZoomList()->GetCount());
}

TEST(CanvasZoom, TwentyFivePercentModeSnapsToFives)
{
    RecordingCanvas c;
    c.Set25PercentZoomMode();
    EXPECT_EQ(5.0, c.m_dMinZoomScale);
    EXPECT_EQ(5000.0, c.m_dMaxZoomScale);
    c.SetZoomValue(100, 100);
    c.IncreaseZoomValue(12.5, 12.5);  // 112.5 -> 110
    EXPECT_NEAR(110.0, Percent(c), 1e-9);
    c.SetZoomValue(112, 112);
    c.DecreaseZoomValue(14, 14);  // 112 is no multiple of 5: down to 110
    EXPECT_NEAR(110.0, Percent(c), 1e-9);
    c.DecreaseZoomValue(10, 10);
    EXPECT_NEAR(100.0, Percent(c), 1e-9);
}

TEST(CanvasZoom, ZoomAboutAPointKeepsItsLogicalPosition)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    // Away from the page's top-left corner: the view's move is bounded
    // and would otherwise stop at the corner.
    c.SetLogOrigin(300, 300);
    const CPoint pt(40, 30);
    CPoint before = pt;
    c.FODPtoLP(&before, 1);
    c.ZoomIn2(pt);
    EXPECT_NEAR(112.5, Percent(c), 1e-9);
    CPoint after = pt;
    c.FODPtoLP(&after, 1);
    EXPECT_LE(std::abs(after.x - before.x), 1);
    EXPECT_LE(std::abs(after.y - before.y), 1);
    c.ZoomOut2(pt);
    CPoint back = pt;
    c.FODPtoLP(&back, 1);
    EXPECT_LE(std::abs(back.x - before.x), 1);
    EXPECT_EQ(2, c.GetZoomList()->GetCount());
}

TEST(CanvasZoom, ZoomToSelectionNeedsASelection)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.ZoomToSelection();
    EXPECT_EQ(1.0, c.m_dZoomXScale);
    EXPECT_EQ(0, c.GetZoomList()->GetCount());
    // A zero-wide rectangle counts 1 wide; the factor is clamped.
    c.ZoomToRect(CRect(5, 5, 5, 5));
    EXPECT_EQ(1, c.GetZoomList()->GetCount());
    EXPECT_GT(c.m_dZoomXScale, 0.0);
}

TEST(CanvasZoom, DeviceResolutionAndScaleRatio)
{
    RecordingCanvas c;
    DibSurface surface;
    CSize size(120, 80);
    EXPECT_FALSE(c.ScaleToDeviceRes(&surface.dc, size));
    EXPECT_EQ(CSize(120, 80), size);

    double sx, sy;
    c.CalcScaleValue(sx, sy);
    EXPECT_EQ(1.0, sx);
    c.SetLogExtents(1000, 500);
    c.SetViewExtents(500, 0);
    c.SetZoomValue(50, 50);
    c.CalcScaleValue(sx, sy);
    EXPECT_EQ(4.0, sx);
    EXPECT_EQ(1.0, sy);
}

TEST(CanvasPrint, PageGridOverTheCanvas)
{
    PagedModel model;
    model.SetCanvasSize(CSize(3000, 1500));
    model.SetPrintPage(1000, 1000);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    EXPECT_EQ(6, c.GetTotalPrintPages());
    struct Case
    {
        int page;
        CRect rc;
    };
    const Case cases[] = {{1, CRect(0, 0, 1000, 1000)},   {3, CRect(2000, 0, 3000, 1000)},
                          {4, CRect(0, 1000, 1000, 2000)}, {6, CRect(2000, 1000, 3000, 2000)},
                          {0, CRect(0, 0, 0, 0)},          {-2, CRect(0, 0, 0, 0)}};
    for (const Case& k : cases)
        EXPECT_EQ(k.rc, c.GetCurrentPrintPosition(k.page)) << k.page;

    c.SetVirtualOrigin(CPoint(100, 200));
    EXPECT_EQ(CRect(100, 1200, 1100, 2200), c.GetCurrentPrintPosition(4));
    // The upward axis counts rows up from the top of the virtual area.
    c.SetCanvasAxisDirection(-1);
    c.SetVirtualSize(CSize(3000, 1500));
    EXPECT_EQ(CRect(100, 700, 1100, -300), c.GetCurrentPrintPosition(4));
    c.SetCanvasAxisDirection(1);
    c.SetVirtualOrigin(CPoint(0, 0));

    EXPECT_EQ(6 * 3, c.GetTotalPartBitmap());
    EXPECT_EQ(CRect(500, 0, 1000, 500), c.GetCurrentPartBitmapPosition(2, FOPSize(500, 500)));
    EXPECT_EQ(CRect(0, 0, 0, 0), c.GetCurrentPartBitmapPosition(2, FOPSize(0, 500)));

    model.SetPrintPage(0, 1000);
    EXPECT_EQ(0, c.GetTotalPrintPages());
    EXPECT_EQ(CRect(0, 0, 0, 0), c.GetCurrentPrintPosition(1));
}

TEST(CanvasPrint, BlankPagesAndThePageCount)
{
    PagedModel model;
    model.SetCanvasSize(CSize(3000, 1500));
    model.SetPrintPage(1000, 1000);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    for (int n = 1; n <= 6; n++)
        EXPECT_TRUE(c.IsPrintPageBlank(n)) << n;

    CPrintInfo info;
    EXPECT_TRUE(c.OnFOPPreparePrinting(&info));
    EXPECT_EQ(0u, info.GetMaxPage());
    EXPECT_EQ(0, model.GetTotalPrintPages());

    AddCanvasRect(model, 1200, 100, 1300, 200);
    EXPECT_TRUE(c.IsPrintPageBlank(1));
    EXPECT_FALSE(c.IsPrintPageBlank(2));
    info.SetMinPage(3);
    info.SetMaxPage(1);
    EXPECT_TRUE(c.OnFOPPreparePrinting(&info));
    EXPECT_EQ(2u, info.GetMaxPage());
    EXPECT_EQ(2, model.GetTotalPrintPages());
}

TEST(CanvasPrint, FormModeWithAFixedFormCountsOnePageAtLeast)
{
    PagedModel model;
    model.SetCanvasSize(CSize(3000, 1500));
    model.SetPrintPage(1000, 1000);
    model.SetFormMode(TRUE);
    model.SetFormFreeSize(FALSE);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CPrintInfo info;
    c.OnFOPPreparePrinting(&info);
    EXPECT_EQ(1, model.GetTotalPrintPages());
    AddCanvasRect(model, 2100, 1100, 2200, 1200);
    c.OnFOPPreparePrinting(&info);
    EXPECT_EQ(6, model.GetTotalPrintPages());
}

TEST(CanvasPrint, ChangeRect)
{
    RecordingCanvas c;
    EXPECT_EQ(CRect(300, -300, 320, -320), c.ChangeRect(CRect(0, 0, 10, 10)));
}

TEST(CanvasPrint, APageDrawsItsShapesOnWhiteAndLeavesThemWhereTheyWere)
{
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 64, 64));
    model.SetCanvasSize(CSize(64, 64));
    model.SetPrintPage(64, 64);
    CFORectShape* pRect = AddCanvasRect(model, 10, 10, 30, 30);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    DibSurface surface;
    // Something not white, so that the page's white fill shows.
    ::SetPixel(surface.dc.m_hDC, 50, 50, RGB(0, 0, 0));
    const FOPRect before = pRect->GetBoundRect();
    c.SetPrinting(TRUE);
    c.DoDrawPrintObjects(&surface.dc, c.GetCurrentPrintPosition(1));
    c.SetPrinting(FALSE);
    EXPECT_EQ(RGB(255, 255, 255), surface.At(50, 50));
    EXPECT_EQ(RGB(0, 0, 0), surface.At(10, 20));  // the rectangle's border
    EXPECT_TRUE(before == pRect->GetBoundRect());
    EXPECT_FALSE(gfxData.m_bMirroredAxis);
}

TEST(CanvasPrint, APrintPageOfSeveralFormPagesDrawsCopiesAndPutsTheContentBack)
{
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 20, 20));
    model.SetCanvasSize(CSize(20, 20));
    CFORectShape* pRect = AddCanvasRect(model, 2, 2, 12, 12);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    DibSurface surface;
    surface.dc.m_bPrinting = TRUE;
    const FOPRect before = pRect->GetSnapRect();
    c.DoDrawPrintObjects(&surface.dc, CRect(0, 0, 64, 64));
    EXPECT_TRUE(before == pRect->GetSnapRect());
    EXPECT_TRUE(model.GetPagePosition() == FOPRect(0, 0, 20, 20));
    // 64 / (20 + 4) gives two copies a side, the grid centred 8 in: the
    // left border of each copy.
    for (CPoint pt : {CPoint(10, 15), CPoint(34, 15), CPoint(10, 39), CPoint(34, 39)})
        EXPECT_EQ(RGB(0, 0, 0), surface.At(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_EQ(RGB(255, 255, 255), surface.At(58, 58));
}

TEST(CanvasPrint, APageRecordedInAMetafilePlaysBackTheSame)
{
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 64, 64));
    model.SetCanvasSize(CSize(64, 64));
    model.SetPrintPage(64, 64);
    AddCanvasRect(model, 10, 10, 30, 30);
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hMeta);
    {
        CDC dc;
        dc.Attach(hMeta);
        dc.m_bPrinting = TRUE;
        CPrintInfo info;
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, 64, 64);
        c.OnFOPBeginPrinting(&dc, &info);
        EXPECT_TRUE(c.GetPrinting());
        EXPECT_EQ(CRect(0, 0, 64, 64), c.GetCanvasWndRect());
        c.OnFOPPrint(&dc, &info);
        c.OnFOPEndPrinting(&dc, &info);
        EXPECT_FALSE(c.GetPrinting());
        dc.Detach();
    }
    HENHMETAFILE hEmf = ::CloseEnhMetaFile(hMeta);
    ASSERT_NE(nullptr, hEmf);
    DibSurface surface;
    ENHMETAHEADER header = {};
    ::GetEnhMetaFileHeader(hEmf, sizeof(header), &header);
    const RECT rcPlay = {header.rclBounds.left, header.rclBounds.top, header.rclBounds.right + 1,
                         header.rclBounds.bottom + 1};
    ::PlayEnhMetaFile(surface.dc.m_hDC, hEmf, &rcPlay);
    ::DeleteEnhMetaFile(hEmf);
    EXPECT_EQ(RGB(0, 0, 0), surface.At(10, 20));
    EXPECT_EQ(RGB(255, 255, 255), surface.At(20, 20));
}
