// Path and polygon drawing of the drawing helper: the stroke walk over
// path point types, path read-back, polygon sets filled in one call, and
// the tile sizes of bitmap fills.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/fopPointExt.h"
#include "render/tests/DibCanvas.h"

namespace {
// A 20 x 20 canvas with a one-pixel black pen and a red brush selected.
class PathCanvas : public DibCanvas
{
public:
    PathCanvas() : DibCanvas(20, 20)
    {
        m_pen = ::CreatePen(PS_SOLID, 1, kBlack);
        m_brush = ::CreateSolidBrush(kRed);
        m_oldPen = ::SelectObject(dc()->m_hDC, m_pen);
        m_oldBrush = ::SelectObject(dc()->m_hDC, m_brush);
    }
    ~PathCanvas()
    {
        ::SelectObject(dc()->m_hDC, m_oldPen);
        ::SelectObject(dc()->m_hDC, m_oldBrush);
        ::DeleteObject(m_pen);
        ::DeleteObject(m_brush);
    }
    void NoPen() { ::SelectObject(dc()->m_hDC, ::GetStockObject(NULL_PEN)); }
    int Differences(const DibCanvas& o) const
    {
        int n = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 20; x++)
                n += At(x, y) != o.At(x, y);
        return n;
    }

private:
    HPEN m_pen;
    HBRUSH m_brush;
    HGDIOBJ m_oldPen, m_oldBrush;
};

const BYTE M = PT_MOVETO, L = PT_LINETO, B = PT_BEZIERTO, C = PT_CLOSEFIGURE;
}

TEST(PolyDraw, FiguresCloseByTypeAndAtTheEnd)
{
    // The diagonal from (12, 12) back to (2, 2) is the closing line; (7, 7) lies on it.
    POINT tri[] = {{2, 2}, {12, 2}, {12, 12}};
    const struct {
        std::vector<BYTE> types;
        int closeLast;
        bool closed;
    } cases[] = {
        {{M, L, L}, 1, true},
        {{M, L, L}, 0, false},
        {{M, L, L | C}, 0, true},
        {{M, L, 0x40}, 0, false},  // unknown types draw nothing
    };
    for (const auto& c : cases) {
        PathCanvas canvas;
        CFODrawHelper::PolyDraw2(canvas.dc(), tri, const_cast<BYTE*>(c.types.data()), 3, c.closeLast);
        EXPECT_EQ(canvas.At(7, 2), kBlack);
        EXPECT_EQ(canvas.At(12, 7), c.types[2] == 0x40 ? kWhite : kBlack);
        EXPECT_EQ(canvas.At(7, 7), c.closed ? kBlack : kWhite) << int(c.types[2]) << " close " << c.closeLast;
    }
    PathCanvas canvas;
    BYTE types[] = {M, L, L};
    CFODrawHelper::PolyDraw(canvas.dc(), tri, types, 3);
    EXPECT_EQ(canvas.At(7, 7), kBlack) << "PolyDraw always closes";
    EXPECT_EQ(canvas.Count(kRed), 0) << "strokes without filling";
    CFODrawHelper::PolyDraw(canvas.dc(), tri, types, 0);
}

TEST(PolyDraw, AMoveToClosesTheFigureBeforeIt)
{
    POINT pts[] = {{2, 2}, {12, 2}, {12, 12}, {15, 17}, {18, 17}};
    BYTE types[] = {M, L, L, M, L};
    PathCanvas canvas;
    CFODrawHelper::PolyDraw2(canvas.dc(), pts, types, 5, 0);
    EXPECT_EQ(canvas.At(7, 7), kBlack);
    EXPECT_EQ(canvas.At(16, 17), kBlack);
    EXPECT_EQ(canvas.At(13, 13), kWhite) << "no line between the figures";
}

TEST(PolyDraw, BeziersAndTheirCloseMark)
{
    // A cubic from (2, 10) over (2, 2) and (18, 2) to (18, 10); closing draws y = 10.
    POINT pts[] = {{2, 10}, {2, 2}, {18, 2}, {18, 10}};
    const struct {
        std::vector<BYTE> types;
        bool closed;
    } cases[] = {
        {{M, B, B, B}, false},
        {{M, B, B, B | C}, true},
        {{M, B | C, B, B}, true},
    };
    for (const auto& c : cases) {
        PathCanvas canvas;
        CFODrawHelper::PolyDraw2(canvas.dc(), pts, const_cast<BYTE*>(c.types.data()), 4, 0);
        EXPECT_EQ(canvas.At(10, 4), kBlack) << "the curve's top";
        EXPECT_EQ(canvas.At(10, 10), c.closed ? kBlack : kWhite);
    }
    // A cubic short of points is dropped.
    PathCanvas canvas;
    BYTE cut[] = {M, B, B};
    CFODrawHelper::PolyDraw2(canvas.dc(), pts, cut, 3, 1);
    EXPECT_EQ(canvas.Count(kBlack), 0);
}

TEST(PolyDraw, PolygonModeFillsTheOutline)
{
    POINT sq[] = {{4, 4}, {14, 4}, {14, 14}, {4, 14}};
    BYTE types[] = {M, L, L, L};
    PathCanvas canvas;
    gfxData.m_bPolygonDrawing = 1;
    CFODrawHelper::PolyDraw(canvas.dc(), sq, types, 4);
    gfxData.m_bPolygonDrawing = 0;
    EXPECT_EQ(canvas.At(9, 9), kRed);
    EXPECT_EQ(canvas.At(4, 9), kBlack);
    EXPECT_EQ(canvas.At(14, 9), kBlack);
    EXPECT_EQ(canvas.At(2, 2), kWhite);
}

TEST(PathPoints, ReadBackAndRedrawn)
{
    PathCanvas canvas;
    CDC* dc = canvas.dc();
    POINT* pts = reinterpret_cast<POINT*>(1);
    BYTE* types = reinterpret_cast<BYTE*>(1);
    EXPECT_EQ(CFODrawHelper::GetPathPoints(dc, &pts, &types), -1);
    EXPECT_EQ(pts, nullptr);
    EXPECT_EQ(types, nullptr);
    EXPECT_EQ(CFODrawHelper::GetPathPoints(nullptr, &pts, &types), -1);

    dc->BeginPath();
    dc->MoveTo(2, 2);
    dc->LineTo(12, 2);
    dc->LineTo(12, 12);
    dc->EndPath();
    ASSERT_EQ(CFODrawHelper::GetPathPoints(dc, &pts, &types), 3);
    EXPECT_EQ(pts[2].x, 12);
    EXPECT_EQ(pts[2].y, 12);
    EXPECT_EQ(types[0], PT_MOVETO);
    EXPECT_EQ(types[2], PT_LINETO);
    std::free(pts);
    std::free(types);

    CFODrawHelper::PolyDrawPath(dc);
    EXPECT_EQ(canvas.At(7, 2), kBlack);
    EXPECT_EQ(canvas.At(12, 7), kBlack);
    EXPECT_EQ(canvas.At(7, 7), kBlack);

    // An empty path gives 0 and leaves the pointers alone.
    dc->BeginPath();
    dc->EndPath();
    pts = reinterpret_cast<POINT*>(1);
    EXPECT_EQ(CFODrawHelper::GetPathPoints(dc, &pts, &types), 0);
    EXPECT_EQ(pts, reinterpret_cast<POINT*>(1));
}

TEST(PolyPolygon, EveryPolygonClosedAndFilledInOneCall)
{
    // Squares of side 3 on a grid; counts above the local buffers go to the heap.
    for (int squares : {3, 8, 9, 16}) {
        std::vector<std::vector<fopPointExt>> polys;
        for (int i = 0; i < squares; i++) {
            const int x = 1 + (i % 4) * 5, y = 1 + (i / 4) * 5;
            polys.push_back({{x, y}, {x + 3, y}, {x + 3, y + 3}, {x, y + 3}});
        }
        std::vector<const fopPointExt*> ptrs;
        std::vector<DWORD> counts;
        for (auto& p : polys) {
            ptrs.push_back(p.data());
            counts.push_back(4);
        }
        // One polygon without points in the middle changes nothing.
        ptrs.insert(ptrs.begin() + 1, nullptr);
        counts.insert(counts.begin() + 1, 0);

        PathCanvas canvas, expected;
        canvas.NoPen();
        expected.NoPen();
        CFODrawHelper::DrawPolyPolygonNew(canvas.dc(), DWORD(ptrs.size()), counts.data(), ptrs.data());
        for (auto& p : polys)
            ::Polygon(expected.dc()->m_hDC, reinterpret_cast<POINT*>(p.data()), 4);
        EXPECT_EQ(canvas.Differences(expected), 0) << squares;
        EXPECT_EQ(canvas.Count(kRed), squares * 9) << squares;
    }
}

TEST(PolyPolygon, PolygonSetsSkipEmptyPolygons)
{
    const FOPPoint a[] = {{2, 2}, {10, 2}, {2, 10}};
    const FOPPoint b[] = {{18, 18}, {10, 18}, {18, 10}};
    const FOPPoint line[] = {{1, 1}, {5, 5}};
    const struct {
        std::vector<FOPPolygon> polys;
        int filled;  // triangles expected: bit 0 a, bit 1 b
    } cases[] = {
        {{FOPPolygon(), FOPPolygon(3, a, nullptr), FOPPolygon(3, b, nullptr)}, 3},
        {{FOPPolygon(3, a, nullptr)}, 1},
        {{FOPPolygon(), FOPPolygon(3, b, nullptr), FOPPolygon()}, 2},
        {{FOPPolygon(2, line, nullptr)}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        FOPPolyPolygon set;
        for (const auto& p : c.polys)
            set.Insert(p);
        PathCanvas canvas, expected;
        canvas.NoPen();
        expected.NoPen();
        CFODrawHelper::FODrawPolyPolygonNew(canvas.dc(), set);
        if (c.filled & 1)
            ::Polygon(expected.dc()->m_hDC, a, 3);
        if (c.filled & 2)
            ::Polygon(expected.dc()->m_hDC, b, 3);
        EXPECT_EQ(canvas.Differences(expected), 0) << c.filled;
        if (c.filled) {
            EXPECT_GT(canvas.Count(kRed), 0);
        }
    }

    // Forty-one triangles, beyond the local arrays: under alternate filling
    // the twenty copies of a cancel out and the twenty-one of b fill.
    FOPPolyPolygon many;
    for (int i = 0; i < 41; i++)
        many.Insert(i % 2 ? FOPPolygon(3, a, nullptr) : FOPPolygon(3, b, nullptr));
    PathCanvas canvas, expected;
    canvas.NoPen();
    expected.NoPen();
    ASSERT_EQ(::GetPolyFillMode(canvas.dc()->m_hDC), ALTERNATE);
    CFODrawHelper::FODrawPolyPolygonNew(canvas.dc(), many);
    ::Polygon(expected.dc()->m_hDC, b, 3);
    EXPECT_EQ(canvas.Differences(expected), 0);
    EXPECT_GT(canvas.Count(kRed), 0);
}

TEST(BitmapFill, TileSizesAndFirstTileOffsets)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(100, 200, 24, 1));
    const FOPRect rect(10, 20, 109, 119);  // 100 x 100, edges counted
    const struct {
        FOPSize absoluteSize, percentSize, offsetPercent;
        int absolute, tile, stretch, reference;
        FOPSize offset, size;
    } cases[] = {
        // Sizes.
        {{0, 50}, {0, 0}, {0, 0}, 1, 0, 0, 0, {37, 25}, {25, 50}},        // width from the aspect
        {{30, 0}, {0, 0}, {0, 0}, 1, 0, 0, 0, {35, 20}, {30, 60}},        // height from the aspect
        {{40, 40}, {0, 0}, {0, 0}, 1, 0, 0, 0, {30, 30}, {40, 40}},       // centred
        {{0, 0}, {50, 25}, {0, 0}, 0, 0, 0, 0, {25, 37}, {50, 25}},
        {{0, 0}, {0, 25}, {0, 0}, 0, 0, 0, 0, {43, 37}, {13, 25}},        // 12.5 rounds up
        {{0, 0}, {10, 0}, {0, 0}, 0, 0, 0, 0, {45, 40}, {10, 20}},
        {{0, 0}, {0, 0}, {0, 0}, 1, 0, 0, 0, {43, 43}, {14, 14}},         // the caller's size stays
        {{40, 40}, {0, 0}, {0, 0}, 1, 0, 1, 0, {0, 0}, {100, 100}},       // stretched
        // Tiles: the first tile starts at or before the top-left corner.
        {{40, 40}, {0, 0}, {0, 0}, 1, 1, 0, 0, {0, 0}, {40, 40}},
        {{40, 40}, {0, 0}, {0, 0}, 1, 1, 0, 4, {-10, -10}, {40, 40}},     // 30 - 40
        {{40, 40}, {0, 0}, {0, 0}, 1, 1, 0, 8, {-21, -21}, {40, 40}},     // right - 40 = 69: 59 - 80
        {{40, 40}, {0, 0}, {0, 0}, 1, 1, 0, 2, {-21, 0}, {40, 40}},
        {{40, 40}, {0, 0}, {50, 0}, 1, 1, 0, 0, {-20, 0}, {40, 40}},      // 20 - 40
        {{40, 40}, {0, 0}, {50, 50}, 1, 1, 0, 0, {-60, -60}, {40, 40}},   // odd counts rise by one
        {{40, 40}, {0, 0}, {0, 0}, 1, 1, 0, 99, {0, 0}, {40, 40}},        // unknown reference: top left
    };
    for (const auto& c : cases) {
        FOPSize offset(-1, -1), size(14, 14);
        CFODrawHelper::DoCalcBmpFillSizes(offset, size, rect, &bmp, c.absoluteSize, c.percentSize, c.offsetPercent,
                                          c.absolute, c.tile, c.stretch, FO_RECT_POINT(c.reference));
        EXPECT_EQ(size, c.size) << "size " << size.cx << "x" << size.cy << " case ref " << c.reference
                                << " abs " << c.absoluteSize.cx << "," << c.absoluteSize.cy;
        EXPECT_EQ(offset, c.offset) << "offset " << offset.cx << "," << offset.cy << " case ref " << c.reference
                                    << " abs " << c.absoluteSize.cx << "," << c.absoluteSize.cy;
    }

    // Without a bitmap an aspect-kept side is 0 rather than a division by zero.
    FOPSize offset, size;
    CFODrawHelper::DoCalcBmpFillSizes(offset, size, rect, nullptr, FOPSize(0, 50), FOPSize(), FOPSize(), 1, 0, 0,
                                      FO_RECT_POINT(0));
    EXPECT_EQ(size, FOPSize(0, 50));
}
