// Pixels of the line family: the stroke stopped short at its marks, the
// shadow, the free line's single style, and the shaded pipe.
#include "shapes/lines/tests/LineTestSupport.h"

#include "render/FOGlobalData.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPipeShape.h"

#include <vector>

namespace {

const int kSide = 64;

template <class T> void Horizontal(T& s, int y = 30)
{
    const POINT pts[] = {{4, y}, {60, y}};
    s.Create(pts, 2);
}

std::vector<DWORD> Pixels(const Surface& surface)
{
    std::vector<DWORD> v;
    for (int y = 0; y < kSide; y++)
        for (int x = 0; x < kSide; x++)
            v.push_back(surface.At(x, y));
    return v;
}

int Red(DWORD c)
{
    return int((c >> 16) & 0xFF);
}

} // namespace

TEST(LineDrawing, StrokeStopsShortOfEachMark)
{
    struct Case
    {
        BOOL bFlat, bStart, bEnd;
    } cases[] = {{TRUE, FALSE, FALSE}, {TRUE, FALSE, TRUE}, {TRUE, TRUE, TRUE}, {FALSE, TRUE, TRUE}};
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        Horizontal(*line.p);
        line->SetFlat(c.bFlat);
        if (c.bStart) {
            line->SetLineStartObject(new BlankMark);
            line->GetLineStartObject()->SetArrowLength(16);
        }
        if (c.bEnd) {
            line->SetLineEndObject(new BlankMark);
            line->GetLineEndObject()->SetArrowLength(16);
        }
        Surface surface(kSide, kSide);
        line->OnDraw(surface.DC());
        EXPECT_FALSE(surface.IsWhite(30, 30));
        // 16 units before the last point the stroke ends.
        EXPECT_FALSE(surface.IsWhite(42, 30));
        EXPECT_EQ(c.bEnd, surface.IsWhite(50, 30));
        EXPECT_EQ(c.bEnd, surface.IsWhite(58, 30));
        EXPECT_EQ(c.bStart, surface.IsWhite(10, 30));
        // The marks sit at the real ends.
        if (c.bEnd) {
            CPoint tip, from;
            line->GetLineEndObject()->GetLineEndPoints(tip, from);
            EXPECT_EQ(CPoint(60, 30), tip);
        }
        EXPECT_EQ("(4,30)(60,30)", PointsText(Outline(*line.p)));
    }
}

TEST(LineDrawing, AZeroLengthEndSegmentIsNotCut)
{
    Hold<CFOLineShape> line;
    const POINT pts[] = {{10, 30}, {10, 30}, {50, 30}};
    line->Create(pts, 3);
    line->SetLineStartObject(new BlankMark);
    line->GetLineStartObject()->SetArrowLength(16);
    Surface surface(kSide, kSide);
    line->OnDraw(surface.DC());
    EXPECT_FALSE(surface.IsWhite(12, 30));
}

TEST(LineDrawing, MarksAreDrawnOverTheStroke)
{
    Hold<CFOLineShape> line;
    Horizontal(*line.p);
    line->SetLineEndObject(new SquareMark);
    line->GetLineEndObject()->SetArrowLength(16);
    Surface surface(kSide, kSide);
    line->OnDraw(surface.DC());
    // The square's outline around the tip, past the end of the stroke.
    EXPECT_FALSE(surface.IsWhite(58, 31));
    EXPECT_FALSE(surface.IsWhite(60, 28));
    EXPECT_FALSE(surface.IsWhite(62, 32));
    EXPECT_TRUE(surface.IsWhite(52, 30));
}

TEST(LineDrawing, ShadowIsTheWholeLineMovedAndLeavesThePoints)
{
    Hold<CFOLineShape> line;
    Horizontal(*line.p, 20);
    line->SetShadow(TRUE);
    line->SetShadowColor(RGB(0, 200, 0));
    line->SetLineEndObject(new BlankMark);
    line->GetLineEndObject()->SetArrowLength(16);
    Surface surface(kSide, kSide);
    line->OnDraw(surface.DC());
    const int dx = line->GetShadowOffsetX(), dy = line->GetShadowOffsetY();
    ASSERT_GT(dy, 0);
    EXPECT_EQ(DWORD(0x00C800), surface.At(30 + dx, 20 + dy));
    // The shadow is not cut at the mark.
    EXPECT_EQ(DWORD(0x00C800), surface.At(56 + dx, 20 + dy));
    EXPECT_EQ("(4,20)(60,20)", PointsText(Outline(*line.p)));
}

TEST(LineDrawing, FreeLineDrawsTheSameInBothStylesAndLikeTheLine)
{
    Hold<CFOFreeLineShape> flat, deep;
    Hold<CFOLineShape> line;
    const POINT pts[] = {{4, 10}, {50, 10}, {50, 50}, {10, 50}};
    flat->Create(pts, 4);
    deep->Create(pts, 4);
    line->Create(pts, 4);
    flat->SetFlat(TRUE);
    deep->SetFlat(FALSE);
    line->SetFlat(TRUE);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(flat.p), static_cast<CFODrawShape*>(deep.p),
                            static_cast<CFODrawShape*>(line.p)}) {
        p->SetLineWidth(2);
        p->SetLineColor(RGB(0, 0, 200));
    }
    flat->SetLineEndObject(new SquareMark);
    deep->SetLineEndObject(new SquareMark);
    line->SetLineEndObject(new SquareMark);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(flat.p), static_cast<CFODrawShape*>(deep.p),
                            static_cast<CFODrawShape*>(line.p)})
        p->GetLineEndObject()->SetArrowLength(16);
    Surface a(kSide, kSide), b(kSide, kSide), c(kSide, kSide);
    flat->OnDraw(a.DC());
    deep->OnDraw(b.DC());
    line->OnDraw(c.DC());
    EXPECT_EQ(Pixels(a), Pixels(b));
    EXPECT_EQ(Pixels(a), Pixels(c));
    EXPECT_GT(a.CountNonWhite(), 100);
    EXPECT_TRUE(a.IsWhite(20, 50));
}

TEST(LineDrawing, TrackOutlineFollowsTheTrackingPoints)
{
    Hold<CFOLineShape> line;
    Horizontal(*line.p);
    line->TrackUpdatePoints();
    line->TrackOffsetPoint(1, CPoint(0, 20));
    Surface surface(kSide, kSide);
    surface.DC()->SelectStockObject(BLACK_PEN);
    line->OnDrawTrackCustom(surface.DC());
    EXPECT_FALSE(surface.IsWhite(32, 40));
    EXPECT_TRUE(surface.IsWhite(50, 30));
}

// ---- Pipe

TEST(PipeShape, DefaultsAndWidth)
{
    Hold<CFOPipeShape> pipe;
    EXPECT_EQ(267u, pipe->GetType());
    // White centre colour (the bag keeps no value equal to the default).
    EXPECT_EQ(RGB(255, 255, 255), pipe->GetBkColor());
    EXPECT_EQ(8, pipe->GetPipeLineWidth());
    pipe->SetPipeLineWidth(3);
    EXPECT_EQ(3, pipe->GetPipeLineWidth());
    FO_VALUE init;
    Hold<CFOPipeShape> fresh;
    ASSERT_TRUE(fresh->DoGetInitPropValue(init, 1606));
    EXPECT_EQ(8, init.m_nValue);

    Horizontal(*pipe.p);
    CFODrawShape* pCopy = pipe->Copy();
    pCopy->AddRef();
    EXPECT_EQ("CFOPipeShape", ClassOf(pCopy));
    EXPECT_EQ(3, static_cast<CFOPipeShape*>(pCopy)->GetPipeLineWidth());
    pCopy->Release();
}

TEST(PipeShape, ShadedBandOverAnOptionalOutline)
{
    struct Case
    {
        int nWidth;
        bool bOutline;
    } cases[] = {{0, false}, {2, true}};
    for (const Case& c : cases) {
        Hold<CFOPipeShape> pipe;
        Horizontal(*pipe.p, 32);
        pipe->SetPipeLineWidth(4);
        pipe->SetLineWidth(c.nWidth);
        pipe->SetLineColor(RGB(0, 0, 0));
        pipe->SetPatternColor(RGB(0, 0, 255));
        Surface surface(kSide, kSide);
        pipe->OnDraw(surface.DC());
        const DWORD axis = surface.At(30, 32), edge = surface.At(30, 29);
        // Lighter toward the axis, the edge colour at the rim.
        EXPECT_GT(Red(axis), Red(edge)) << c.nWidth;
        EXPECT_EQ(DWORD(0x0000FF), surface.At(30, 28) & 0xFFFFFF) << c.nWidth;
        EXPECT_EQ(c.bOutline, surface.At(30, 27) == 0) << c.nWidth;
        EXPECT_TRUE(surface.IsWhite(30, 20));
    }
}

TEST(PipeShape, BandStopsShortOfTheMarksAndCastsNoShadow)
{
    Hold<CFOPipeShape> pipe;
    Horizontal(*pipe.p, 32);
    pipe->SetPipeLineWidth(3);
    pipe->SetLineWidth(0);
    pipe->SetShadow(TRUE);
    pipe->SetLineEndObject(new BlankMark);
    pipe->GetLineEndObject()->SetArrowLength(16);
    Surface surface(kSide, kSide);
    pipe->OnDraw(surface.DC());
    EXPECT_FALSE(surface.IsWhite(40, 32));
    EXPECT_TRUE(surface.IsWhite(52, 32));
    // Nothing below the band where a shadow would fall.
    for (int y = 36; y < 44; y++)
        EXPECT_TRUE(surface.IsWhite(30, y)) << y;
}

TEST(PipeShape, WidthZeroDrawsOnlyTheOutline)
{
    for (int nLine : {0, 2}) {
        Hold<CFOPipeShape> pipe;
        Horizontal(*pipe.p, 32);
        pipe->SetPipeLineWidth(0);
        pipe->SetLineWidth(nLine);
        pipe->SetLineColor(RGB(0, 0, 0));
        Surface surface(kSide, kSide);
        pipe->OnDraw(surface.DC());
        EXPECT_EQ(nLine == 0, surface.CountNonWhite() == 0) << nLine;
    }
}

TEST(PipeShape, SelectedOnScreenOutlinesInTheSelectionColour)
{
    Hold<CFOPipeShape> pipe;
    Horizontal(*pipe.p, 32);
    pipe->SetPipeLineWidth(3);
    pipe->SetLineWidth(2);
    pipe->SetLineColor(RGB(0, 0, 0));
    pipe->SetSelectedMode(TRUE);
    if (!pipe->IsShapeSelected())
        GTEST_SKIP() << "selection marking is off";
    Surface surface(kSide, kSide);
    pipe->OnDraw(surface.DC());
    EXPECT_EQ(DWORD(gfxData.m_crSelectColor & 0xFF) << 16, surface.At(30, 28));
}

TEST(LineDrawing, TrackOutlinePlacesTheMarksOnTheTrackingPoints)
{
    Hold<CFOLineShape> line;
    Horizontal(*line.p);
    line->SetLineEndObject(new SquareMark);
    line->TrackUpdatePoints();
    line->TrackOffsetPoint(1, CPoint(-10, 20));
    Surface surface(kSide, kSide);
    surface.DC()->SelectStockObject(BLACK_PEN);
    line->OnDrawTrackCustom(surface.DC());
    CPoint tip, from;
    line->GetLineEndObject()->GetLineEndPoints(tip, from);
    EXPECT_EQ(CPoint(50, 50), tip);
    EXPECT_EQ(CPoint(4, 30), from);
    // Its outline around the tracked end, not the committed one.
    EXPECT_FALSE(surface.IsWhite(48, 50));
    EXPECT_TRUE(surface.IsWhite(62, 30));
}

TEST(LineDrawing, ConversionToAPathKeepsThePoints)
{
    const POINT pts[] = {{4, 10}, {50, 10}, {50, 50}};
    Hold<CFOLineShape> line;
    Hold<CFOFreeLineShape> fl;
    line->Create(pts, 3);
    fl->Create(pts, 3);
    Surface surface(kSide, kSide);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(line.p), static_cast<CFODrawShape*>(fl.p)}) {
        for (int nCurve : {0, 1}) {
            CFODrawShape* pPath = p->DoConvertToPathObj(surface.DC(), nCurve);
            ASSERT_NE(nullptr, pPath);
            pPath->AddRef();
            EXPECT_FALSE(pPath->IsShapeClosed());
            EXPECT_GE(pPath->GetPointCount(), 3);
            pPath->Release();
        }
    }
}
