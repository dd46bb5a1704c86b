// DIB sections, bitmap DCs, dual-handle selection and the small fills and
// lines of the drawing helper, checked pixel by pixel.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

namespace {
int BitCount(HBITMAP bmp)
{
    DIBSECTION ds = {};
    if (::GetObjectA(bmp, sizeof ds, &ds) != sizeof ds)
        return 0;
    return ds.dsBm.bmBitsPixel;
}
}

TEST(DibSections, SizesDepthsAndRefusals)
{
    void* bits = reinterpret_cast<void*>(1);
    HBITMAP b32 = CFODrawHelper::Create32Bitmap(CSize(5, -3), &bits);
    ASSERT_NE(b32, nullptr);
    EXPECT_NE(bits, nullptr);
    EXPECT_EQ(BitCount(b32), 32);
    ::DeleteObject(b32);
    HBITMAP b24 = CFODrawHelper::Create24Bitmap(CSize(5, 3), &bits);
    ASSERT_NE(b24, nullptr);
    EXPECT_EQ(BitCount(b24), 24);
    ::DeleteObject(b24);
    EXPECT_NE(CFODrawHelper::Create32Bitmap(CSize(2, 2), nullptr), nullptr);

    const CSize refused[] = {CSize(0, 4), CSize(-1, 4), CSize(4, 0)};
    for (const CSize& s : refused) {
        bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CFODrawHelper::Create32Bitmap(s, &bits), nullptr) << s.cx << "x" << s.cy;
        EXPECT_EQ(bits, nullptr);
        EXPECT_EQ(CFODrawHelper::Create24Bitmap(s, &bits), nullptr);
    }
}

TEST(DibSections, DeviceDependentAndMonochrome)
{
    DibCanvas canvas;
    HBITMAP mono = CFODrawHelper::CreateVirDevBitmap(canvas.dc(), 9, 4, 1);
    ASSERT_NE(mono, nullptr);
    BITMAP bm = {};
    ::GetObjectA(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 9);
    ::DeleteObject(mono);

    HBITMAP dev = CFODrawHelper::CreateVirDevBitmap(canvas.dc(), 9, 4, 0);
    ASSERT_NE(dev, nullptr);
    int depth = ::GetDeviceCaps(canvas.dc()->m_hAttribDC, BITSPIXEL);
    EXPECT_EQ(BitCount(dev), depth > 16 ? 24 : 16);
    ::DeleteObject(dev);
}

TEST(BitmapDC, DrawsIntoTheGivenBitmap)
{
    DibCanvas canvas;
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(canvas.dc(), 4, 4));
    CDC* mem = CFODrawHelper::CreateBitmapDC(canvas.dc(), bmp);
    ASSERT_NE(mem, nullptr);
    CFODrawHelper::FillRectFast(mem, FOPRect(0, 0, 4, 4), kRed);
    ::BitBlt(canvas.dc()->m_hDC, 2, 2, 4, 4, mem->m_hDC, 0, 0, SRCCOPY);
    delete mem;
    EXPECT_EQ(canvas.Count(kRed), 16);
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(6, 6), kWhite);

    CSize size(-1, -1);
    EXPECT_EQ(CFODrawHelper::CreateBitmapDC(canvas.dc(), 0xFFF0u, &size), nullptr);  // no such resource
    EXPECT_EQ(size.cx, -1);
}

TEST(DualHandles, SelectionReachesBothHandles)
{
    DibCanvas out, attrib;
    CDC dual;
    dual.m_hDC = out.dc()->m_hDC;
    dual.m_hAttribDC = attrib.dc()->m_hAttribDC;
    HGDIOBJ oldAttrib = ::GetCurrentObject(dual.m_hAttribDC, OBJ_PEN);
    HPEN pen = ::CreatePen(PS_SOLID, 1, kRed);
    EXPECT_EQ(CFODrawHelper::FSelectObject(&dual, pen), oldAttrib);
    EXPECT_EQ(::GetCurrentObject(dual.m_hDC, OBJ_PEN), pen);
    EXPECT_EQ(::GetCurrentObject(dual.m_hAttribDC, OBJ_PEN), pen);
    CFODrawHelper::FSelectObject(&dual, oldAttrib);

    HRGN rgn = ::CreateRectRgn(0, 0, 4, 4);
    EXPECT_EQ(CFODrawHelper::FSelectClipRgn(&dual, rgn, RGN_COPY), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(::GetClipBox(dual.m_hDC, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 4);
    CFODrawHelper::FSelectClipRgn(&dual, nullptr, RGN_COPY);
    ::DeleteObject(rgn);
    dual.m_hDC = dual.m_hAttribDC = nullptr;
    ::DeleteObject(pen);
}

TEST(Fills, FastFillIgnoresPenBrushAndKeepsBackground)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    dc->SetBkColor(kBlue);
    ::SelectObject(dc->m_hDC, ::GetStockObject(BLACK_BRUSH));
    ::SetROP2(dc->m_hDC, R2_NOP);
    CFODrawHelper::FillRectFast(dc, FOPRect(2, 3, 6, 5), kRed);
    EXPECT_EQ(canvas.Count(kRed), 8);
    EXPECT_EQ(canvas.Count(kRed, RECT{2, 3, 6, 5}), 8);
    EXPECT_EQ(::GetBkColor(dc->m_hDC), kBlue);
    CFODrawHelper::FillRectFast2(dc, 10, 10, 2, 3, kBlack);
    EXPECT_EQ(canvas.Count(kBlack, RECT{10, 10, 12, 13}), 6);
    EXPECT_EQ(canvas.Count(kBlack), 6);
}

TEST(Fills, RectEllipseAndPolygon)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    CFODrawHelper::PaintRect(dc, CRect(1, 1, 4, 4), kRed);
    EXPECT_EQ(canvas.Count(kRed), 9);
    CFODrawHelper::PaintRect(dc, 0, 10, 3, 2, kBlue);
    EXPECT_EQ(canvas.Count(kBlue, RECT{0, 10, 3, 12}), 6);

    canvas.Fill(kWhite);
    HGDIOBJ oldPen = ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = ::GetCurrentObject(dc->m_hDC, OBJ_BRUSH);
    CFODrawHelper::PaintEllipse(dc, 0, 0, 16, 16, kRed);
    EXPECT_EQ(canvas.At(8, 8), kRed);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(15, 15), kWhite);
    EXPECT_EQ(::GetCurrentObject(dc->m_hDC, OBJ_BRUSH), oldBrush);
    ::SelectObject(dc->m_hDC, oldPen);

    // The polygon is filled without an outline, whatever pen is selected.
    canvas.Fill(kWhite);
    POINT tri[] = {{0, 0}, {16, 0}, {0, 16}};
    CFODrawHelper::PaintPolygon(dc, tri, 3, kBlue);
    EXPECT_EQ(canvas.At(2, 2), kBlue);
    EXPECT_EQ(canvas.At(14, 14), kWhite);
    EXPECT_EQ(canvas.Count(kBlack), 0);
    CFODrawHelper::PaintPolygon(dc, nullptr, 0, kRed);
    EXPECT_EQ(canvas.Count(kRed), 0);
}

TEST(Lines, HelperLinesAndRectangleEdgesUseTheCurrentPen)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    HPEN red = ::CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = ::SelectObject(dc->m_hDC, red);
    CFODrawHelper::DrawLine(dc, CPoint(0, 1), CPoint(8, 1));
    EXPECT_EQ(canvas.Count(kRed, RECT{0, 1, 8, 2}), 8);
    CFODrawHelper::DoDrawLine(dc, CPoint(0, 3), CPoint(0, 8));
    EXPECT_EQ(canvas.Count(kRed), 13);

    canvas.Fill(kWhite);
    FOPRect(2, 2, 10, 10).Draw(dc);
    EXPECT_EQ(canvas.Count(kRed, RECT{2, 2, 11, 3}), 9);   // top edge
    EXPECT_EQ(canvas.Count(kRed, RECT{10, 2, 11, 11}), 9); // right edge
    EXPECT_EQ(canvas.Count(kRed, RECT{2, 10, 11, 11}), 9); // bottom edge
    EXPECT_EQ(canvas.Count(kRed, RECT{2, 2, 3, 11}), 9);   // left edge
    EXPECT_EQ(canvas.Count(kRed), 32);
    ::SelectObject(dc->m_hDC, old);
    ::DeleteObject(red);
}
