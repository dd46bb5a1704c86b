// Painting through the off-screen buffer and the shared paint bitmap,
// checked by pixels; the invalidation rectangles and their margins; the
// update lock; the drag cache and the picture of the model.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "render/FOGlobalData.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

CFORectShape* AddFilledRect(CFODataModel& model, const CRect& rc, COLORREF cr)
{
    CFORectShape* p = AddCanvasRect(model, rc.left, rc.top, rc.right, rc.bottom);
    p->SetBkColor(cr);
    p->SetBrushType(1);
    p->SetLineColor(cr);
    return p;
}

// Keeps the library-wide values that invalidation writes.
struct GlobalsKept
{
    int nPointTolerance = gfxData.m_nPointTolerance;
    int bDragCache = gfxData.m_bDragCache;
    ~GlobalsKept()
    {
        gfxData.m_nPointTolerance = nPointTolerance;
        gfxData.m_bDragCache = bDragCache;
    }
};

} // namespace

// Logical (10, 10) lies 50 pixels into the border: at device (60, 60).
TEST(CanvasPaint, BufferedPaintShowsTheShapesAndKeepsThemBetweenPaints)
{
    GlobalsKept kept;
    CanvasHost h(300, 200);
    ASSERT_TRUE(h.c.GetMemoryDC());
    CFORectShape* p = AddFilledRect(h.model, CRect(10, 10, 40, 30), kRed);
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    ::ValidateRect(h.hChild, nullptr);
    PaintSurface s(300, 200);
    h.c.Draw(&s.dc);
    EXPECT_EQ(CRect(60, 60, 90, 80), s.Bounds(kRed));
    EXPECT_EQ(1, h.c.m_nShapesDrawn);
    EXPECT_EQ(CRect(0, 0, 0, 0), h.c.InvalidDeviceRect);

    // Moved without a notice, the buffer still shows the old picture.
    p->MoveShape(100, 50);
    s.Fill(RGB(255, 255, 255));
    h.c.Draw(&s.dc);
    EXPECT_EQ(CRect(60, 60, 90, 80), s.Bounds(kRed));
    EXPECT_EQ(0, h.c.m_nShapesDrawn);

    // Announced, the old and the new place are redrawn.
    CFOCanvasShapeList list;
    list.AddTail(p);
    h.c.InvalidateRectExtend(CRect(10, 10, 40, 30));
    h.c.UpdateShapes(&list, CPoint(0, 0));
    ::ValidateRect(h.hChild, nullptr);
    h.c.Draw(&s.dc);
    EXPECT_EQ(CRect(160, 110, 190, 130), s.Bounds(kRed));
}

TEST(CanvasPaint, UnbufferedPaintGoesThroughTheSharedBitmap)
{
    GlobalsKept kept;
    CanvasHost h(300, 200);
    h.c.DestroyMemory();
    h.c.m_bEnableMemory = FALSE;
    AddFilledRect(h.model, CRect(0, 0, 20, 20), kBlue);
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    ::ValidateRect(h.hChild, nullptr);
    PaintSurface s(300, 200);
    h.c.Draw(&s.dc);
    EXPECT_EQ(CRect(50, 50, 70, 70), s.Bounds(kBlue));
    EXPECT_GE(CFOPCanvasCore::m_bitmap_width, 301);
    EXPECT_GE(CFOPCanvasCore::m_bitmap_height, 201);
    EXPECT_FALSE(h.c.GetMemoryDC());
}

TEST(CanvasPaint, PrintingNeverUsesTheBufferOrTheSharedBitmap)
{
    GlobalsKept kept;
    CanvasHost h(300, 200);
    AddFilledRect(h.model, CRect(10, 10, 30, 30), kRed);
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    PaintSurface buffer(400, 300);
    const HGDIOBJ hShared = CFOPCanvasCore::m_bitmap.GetSafeHandle();
    const int nSharedWidth = CFOPCanvasCore::m_bitmap_width;
    PaintSurface s(300, 200);
    s.dc.m_bPrinting = TRUE;
    h.c.Draw(&s.dc);
    s.dc.m_bPrinting = FALSE;
    EXPECT_EQ(hShared, CFOPCanvasCore::m_bitmap.GetSafeHandle());
    EXPECT_EQ(nSharedWidth, CFOPCanvasCore::m_bitmap_width);
}

TEST(CanvasPaint, SharedBitmapGrowsWithinItsLimit)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(CFOPCanvasCore::CreateBitmap(dc, 64, 64));
    const HGDIOBJ h = CFOPCanvasCore::m_bitmap.GetSafeHandle();
    const int w = CFOPCanvasCore::m_bitmap_width, ht = CFOPCanvasCore::m_bitmap_height;
    // Over 4194304 pixels: refused, the old bitmap kept.
    EXPECT_FALSE(CFOPCanvasCore::CreateBitmap(dc, 2048, 2049));
    EXPECT_EQ(h, CFOPCanvasCore::m_bitmap.GetSafeHandle());
    // No larger than now: nothing allocated.
    EXPECT_TRUE(CFOPCanvasCore::CreateBitmap(dc, w, ht));
    EXPECT_TRUE(CFOPCanvasCore::CreateBitmap(dc, 1, 1));
    EXPECT_EQ(h, CFOPCanvasCore::m_bitmap.GetSafeHandle());
    EXPECT_TRUE(CFOPCanvasCore::CreateBitmap(dc, 2048, 2048));
    EXPECT_EQ(2048, CFOPCanvasCore::m_bitmap_width);
    BITMAP bm = {};
    ASSERT_TRUE(::GetObjectA(CFOPCanvasCore::m_bitmap.GetSafeHandle(), sizeof bm, &bm));
    EXPECT_EQ(2048, bm.bmWidth);
    EXPECT_EQ(2048, bm.bmHeight);
    EXPECT_EQ(1, bm.bmPlanes);
}

TEST(CanvasPaint, BufferCoversContainerMarginsAndTheExtra)
{
    CanvasHost h(300, 200);
    h.c.DestroyMemory();
    h.c.SetMargins(CRect(10, 20, 30, 40));
    h.c.SetContainerSize(540, 460);
    ASSERT_EQ(CSize(500, 400), h.c.GetContainerSize());
    ASSERT_TRUE(h.c.GetMemoryDC());
    EXPECT_EQ(CSize(580, 500), h.c.m_pMemBitmap->GetBitmapDimension());
    EXPECT_FALSE(h.c.IsOutBuffer());
    EXPECT_FALSE(h.c.CreateMemory()) << "one buffer at a time";

    // Growing past the extra re-creates it; shrinking keeps it.
    h.c.SetContainerSize(640, 460);
    EXPECT_EQ(CSize(680, 500), h.c.m_pMemBitmap->GetBitmapDimension());
    h.c.SetContainerSize(100, 100);
    EXPECT_EQ(CSize(680, 500), h.c.m_pMemBitmap->GetBitmapDimension());

    h.c.m_pMemBitmap->SetBitmapDimension(0, 0);
    EXPECT_FALSE(h.c.IsOutBuffer());
    h.c.DestroyMemory();
    EXPECT_FALSE(h.c.IsOutBuffer());
    EXPECT_FALSE(h.c.GetMemoryDC());

    // No room at all: no buffer.
    h.c.SetMargins(CRect(0, 0, 0, 0));
    h.c.m_rcContainer = CRect(0, 0, 0, 0);
    EXPECT_FALSE(h.c.CreateMemory());
    EXPECT_FALSE(h.c.GetMemoryDC());
}

TEST(CanvasInvalidate, MarginsOfDesignAndRunMode)
{
    GlobalsKept kept;
    struct Case
    {
        const char* name;
        BOOL design;
        CRect device;
        CRect want;
        int portRange, pointTolerance;
    };
    // The handle width 7 grows the rectangle by 56 in design mode and by 14
    // in run mode; the logical rectangle gains 1 on the right and bottom.
    const Case cases[] = {
        {"design", TRUE, CRect(100, 100, 120, 110), CRect(44, 44, 177, 167), 84, 28},
        {"run", FALSE, CRect(100, 100, 120, 110), CRect(86, 86, 135, 125), 12, 4},
        {"design un-normalised", TRUE, CRect(120, 110, 100, 100), CRect(44, 44, 177, 167), 84, 28},
        {"clipped to the visible area", FALSE, CRect(-40, -40, 10, 10), CRect(0, 0, 25, 25), 12, 4},
    };
    for (const Case& k : cases) {
        CanvasHost h(400, 300);
        h.model.SetDesignMode(k.design);
        h.c.SetHandleSize(CSize(7, 7));
        ::ValidateRect(h.hChild, nullptr);
        h.c.m_rcInvalidDraw = FOPRect(0, 0, 0, 0);
        h.c.FOPInvalidateRect(k.device, FALSE, FALSE);
        EXPECT_EQ(k.want, h.c.InvalidDeviceRect) << k.name;
        EXPECT_EQ(k.portRange, h.model.m_nPortRange) << k.name;
        EXPECT_EQ(k.pointTolerance, gfxData.m_nPointTolerance) << k.name;
        EXPECT_EQ(8, h.model.m_nHandleSize) << k.name;
        CRect upd;
        ASSERT_TRUE(::GetUpdateRect(h.hChild, &upd, FALSE)) << k.name;
        EXPECT_EQ(k.want, upd) << k.name;
        // The logical area the next paint regenerates.
        CRect log = k.want;
        h.c.ClientToDoc(log);
        EXPECT_EQ(log, CRect(h.c.GetInvalidDrawRect())) << k.name;
    }
}

TEST(CanvasInvalidate, NothingOutsideTheVisibleAreaOrUnderTheLock)
{
    GlobalsKept kept;
    CanvasHost h(400, 300);
    h.c.SetHandleSize(CSize(3, 3));
    h.c.InvalidDeviceRect = CRect(1, 2, 3, 4);
    const FOPRect rcDraw = h.c.GetInvalidDrawRect();
    h.c.FOPInvalidateRect(CRect(5000, 5000, 5100, 5100), FALSE, FALSE);
    EXPECT_EQ(CRect(1, 2, 3, 4), h.c.InvalidDeviceRect);

    EXPECT_EQ(FALSE, h.c.LockUpdate(TRUE));
    h.c.FOPInvalidateRect(CRect(10, 10, 20, 20), FALSE, FALSE);
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    h.c.InvalidateRectExtend(CRect(0, 0, 50, 50));
    h.c.InvalidateShape(AddCanvasRect(h.model, 0, 0, 10, 10));
    h.c.DoDrawBufferObjects();
    EXPECT_EQ(CRect(1, 2, 3, 4), h.c.InvalidDeviceRect);
    EXPECT_EQ(CRect(rcDraw), CRect(h.c.GetInvalidDrawRect()));
    EXPECT_EQ(TRUE, h.c.LockUpdate(FALSE));

    // An un-normalised logical rectangle is empty.
    h.c.InvalidateRectExtend(CRect(50, 0, 0, 50));
    EXPECT_EQ(CRect(1, 2, 3, 4), h.c.InvalidDeviceRect);
}

TEST(CanvasInvalidate, WithoutARecordedVisibleAreaNothingIsClipped)
{
    GlobalsKept kept;
    CanvasHost h(400, 300);
    h.model.SetDesignMode(FALSE);
    h.c.SetHandleSize(CSize(3, 3));
    h.model.m_rcVisibleBound = FOPRect(0, 0, 0, 0);
    h.c.FOPInvalidateRect(CRect(600, 600, 610, 610), FALSE, FALSE);
    EXPECT_EQ(CRect(594, 594, 617, 617), h.c.InvalidDeviceRect);
}

TEST(CanvasInvalidate, PickDistanceAtHighZoomAndHandleMargins)
{
    GlobalsKept kept;
    CanvasHost h(400, 300);
    h.model.SetDesignMode(FALSE);
    h.c.m_dZoomXScale = h.c.m_dZoomYScale = 0.25;
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    // 8 pixels are 2 logical units at 400 %.
    EXPECT_EQ(2, h.model.m_nHandleSize);

    h.c.m_dZoomXScale = h.c.m_dZoomYScale = 1.0;
    h.c.FOPInvalidate(FALSE, FALSE, TRUE);
    h.c.SetHandleSize(CSize(7, 7));
    // InvalRectWithHandle: the union grown by 7 / 2 + 2 = 5, then the run
    // mode margin of 14 pixels.
    CRect a(0, 0, 10, 10), b(20, 20, 30, 30);
    h.c.InvalRectWithHandle(a, b);
    EXPECT_EQ(CRect(50 - 5 - 14, 50 - 5 - 14, 80 + 5 + 14 + 1, 80 + 5 + 14 + 1), h.c.InvalidDeviceRect);
    // InvalidateShape repaints the shape where it is.
    CFORectShape* p = AddCanvasRect(h.model, 100, 100, 120, 140);
    h.c.InvalidateShape(p);
    CRect want(CRect(p->GetSnapRect()));
    h.c.DocToClient(want);
    want.InflateRect(14, 14);
    want.right += 1;
    want.bottom += 1;
    EXPECT_EQ(want, h.c.InvalidDeviceRect);
}

TEST(CanvasPaint, DragCacheOnlyForModelsOfMoreThanFortyShapes)
{
    GlobalsKept kept;
    gfxData.m_bDragCache = 1;
    CanvasHost h(200, 200);
    for (int i = 0; i < 40; i++)
        AddCanvasRect(h.model, i, i, i + 10, i + 10);
    h.c.BegDrag();
    EXPECT_FALSE(h.model.m_bDragSnapshot);
    EXPECT_FALSE(h.c.m_bmpDragImage.GetSafeHandle());
    AddCanvasRect(h.model, 0, 0, 5, 5);
    h.c.BegDrag();
    EXPECT_TRUE(h.model.m_bDragSnapshot);
    EXPECT_TRUE(h.c.m_bmpDragImage.GetSafeHandle());
    // The new pair is for the other setting of the option.
    h.c.EndDragNew(TRUE);
    EXPECT_TRUE(h.model.m_bDragSnapshot);
    h.c.EndDrag(TRUE);
    EXPECT_FALSE(h.model.m_bDragSnapshot);
    EXPECT_FALSE(h.c.m_bmpDragImage.GetSafeHandle());

    gfxData.m_bDragCache = 0;
    h.c.BegDrag();
    EXPECT_FALSE(h.model.m_bDragSnapshot);
    h.c.BegDragNew();
    EXPECT_TRUE(h.model.m_bDragSnapshot);
    EXPECT_TRUE(h.c.m_bmpDragImage.GetSafeHandle());
    h.c.EndDrag(TRUE);
    EXPECT_TRUE(h.model.m_bDragSnapshot);
    h.c.EndDragNew(FALSE);
    EXPECT_FALSE(h.model.m_bDragSnapshot);
}

TEST(CanvasPaint, PictureOfTheWholeModel)
{
    CanvasHost h(200, 200);
    AddFilledRect(h.model, CRect(5, 5, 25, 15), kRed);
    CBitmap* pBitmap = h.c.GetCacheImage();
    ASSERT_TRUE(pBitmap);
    const CSize sz = h.model.GetCanvasSize();
    EXPECT_EQ(sz, pBitmap->GetBitmapDimension());
    // Read back: the shape at one pixel per unit.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pBitmap->GetSafeHandle());
    EXPECT_EQ(kRed, ::GetPixel(dc.m_hDC, 15, 10));
    EXPECT_NE(kRed, ::GetPixel(dc.m_hDC, 30, 10));
    ::SelectObject(dc.m_hDC, hOld);
    delete pBitmap;
    RecordingCanvas none;
    EXPECT_EQ(nullptr, none.GetCacheImage());
}

TEST(CanvasPaint, ShapeNoticesMarkTheSelectionStale)
{
    CanvasHost h(200, 200);
    CFORectShape* p = AddCanvasRect(h.model, 0, 0, 10, 10);
    h.c.AddToSelection(p);
    const CRect rcBefore(p->GetBoundRect());
    EXPECT_EQ(rcBefore, CRect(h.c.GetSelectShapes()->GetAllObjBoundRect()));
    p->Create(FOPRect(0, 0, 50, 50));
    EXPECT_EQ(rcBefore, CRect(h.c.GetSelectShapes()->GetAllObjBoundRect())) << "cached";
    h.c.OnShapePositionChange(p);
    EXPECT_EQ(CRect(p->GetBoundRect()), CRect(h.c.GetSelectShapes()->GetAllObjBoundRect()));
}
