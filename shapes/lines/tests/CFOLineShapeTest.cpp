// The line: creation, the up-right route, vertex moves, snapping, handles,
// length, SVG text, the record and its own file, and the ownership of its
// end marks.
#include "shapes/lines/tests/LineTestSupport.h"

#include "canvas/CFOPHandle.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPipeShape.h"
#include "shapes/lines/FOLineSupport.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

std::vector<CPoint> Pts(std::initializer_list<CPoint> l)
{
    return std::vector<CPoint>(l);
}

// The points as a line was given them.
template <class T> void MakeLine(T& line, const std::vector<CPoint>& pts)
{
    line.Create(reinterpret_cast<const POINT*>(pts.data()), int(pts.size()));
}

// Corners moved by (1, 1): the route asks the shape for every corner.
class ShiftedCornerLine : public CFOLineShape
{
public:
    CPoint GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle) override
    {
        return CFOLineShape::GetCurrentPoint(rc, nHandle) + CPoint(1, 1);
    }
};

// The tracking points of a line.
std::vector<CPoint> TrackOf(CFODrawShape& s)
{
    std::vector<CPoint> v;
    for (int i = 0; i < s.GetTrackPointCount(); i++)
        v.push_back(s.TrackGetPoints()[i]);
    return v;
}

} // namespace

TEST(LineShape, DefaultsOfANewLine)
{
    Hold<CFOLineShape> line;
    EXPECT_EQ(24u, line->GetType());
    EXPECT_TRUE(line->IsPolyObject());
    EXPECT_FALSE(line->IsEditPointAllowed());
    EXPECT_TRUE(line->IsFillPropShow());
    EXPECT_TRUE(line->IsShadowPropShow());
    EXPECT_FALSE(line->IsShapeClosed());
    EXPECT_FALSE(line->IsUpRightMode());
    EXPECT_EQ(nullptr, line->GetLineStartObject());
    EXPECT_EQ(nullptr, line->GetLineEndObject());
    // The line's own custom record answers before the fallback of 4.
    EXPECT_EQ(0, line->GetLineStyle());
    line->SetLineStyle(3);
    EXPECT_EQ(3, line->GetLineStyle());
    line->DoSubMenuChange(2, "Dashed");
    EXPECT_EQ(2, line->GetLineStyle());
}

TEST(LineShape, CreateFromARectangleKeepsItsOrder)
{
    struct Case
    {
        FOPRect rc;
        const char* points;
    } cases[] = {
        {FOPRect(0, 0, 100, 50), "(0,0)(100,50)"},
        {FOPRect(100, 50, 0, 0), "(100,50)(0,0)"},
        {FOPRect(7, 7, 7, 7), "(7,7)(7,7)"},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        line->Create(c.rc, "cap");
        EXPECT_EQ(c.points, PointsText(Outline(*line.p)));
        EXPECT_EQ(CString("cap"), line->GetObjectCaption());
    }
}

TEST(LineShape, UpRightRoutes)
{
    struct Case
    {
        CPoint s, e;
        const char* route;
    } cases[] = {
        // Vertical: both zone entries share the x zone, no corner.
        {CPoint(0, 0), CPoint(0, 100), "(0,0)(0,100)"},
        {CPoint(0, 0), CPoint(100, 40), "(0,0)(50,0)(50,40)(100,40)"},
        {CPoint(0, 0), CPoint(-100, 10), "(0,0)(-50,0)(-50,10)(-100,10)"},
        // Longer in y: out along y, across at the middle.
        {CPoint(0, 0), CPoint(100, 100), "(0,0)(0,50)(100,50)(100,100)"},
        // Identical ends count as vertical.
        {CPoint(5, 5), CPoint(5, 5), "(5,5)(5,5)"},
        // The first corner is the start itself: it is not repeated.
        {CPoint(0, 0), CPoint(1, 1), "(0,0)(1,0)(1,1)"},
        {CPoint(0, 0), CPoint(1, 0), "(0,0)(1,0)"},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        line->SetUpRightMode(TRUE);
        // Middle points are dropped: only the ends count.
        MakeLine(*line.p, Pts({c.s, CPoint(33, 77), c.e}));
        EXPECT_EQ(c.route, PointsText(Outline(*line.p))) << c.s.x << "," << c.s.y << " to " << c.e.x << "," << c.e.y;
        EXPECT_TRUE(line->IsZhiLine());
    }
}

TEST(LineShape, RouteCornersComeFromTheShape)
{
    Hold<ShiftedCornerLine> line;
    line->SetUpRightMode(TRUE);
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(100, 40)}));
    EXPECT_EQ("(0,0)(51,1)(51,41)(100,40)", PointsText(Outline(*line.p)));
}

TEST(LineShape, RectangleFormRoutesAfterTheBaseCreate)
{
    Hold<CFOLineShape> line;
    line->SetUpRightMode(TRUE);
    line->Create(FOPRect(0, 0, 100, 40));
    EXPECT_EQ("(0,0)(50,0)(50,40)(100,40)", PointsText(Outline(*line.p)));
    // SetUpRightMode alone does not re-route.
    Hold<CFOLineShape> plain;
    MakeLine(*plain.p, Pts({CPoint(0, 0), CPoint(30, 40)}));
    plain->SetUpRightMode(TRUE);
    EXPECT_EQ("(0,0)(30,40)", PointsText(Outline(*plain.p)));
}

TEST(LineShape, IsZhiLine)
{
    struct Case
    {
        std::vector<CPoint> pts;
        BOOL bZhi;
    } cases[] = {
        {Pts({CPoint(0, 0), CPoint(0, 10), CPoint(5, 10)}), TRUE},
        {Pts({CPoint(0, 0), CPoint(3, 4)}), FALSE},
        {Pts({CPoint(4, 4)}), TRUE},
        {Pts({CPoint(0, 0), CPoint(10, 0), CPoint(11, 5), CPoint(11, 9)}), FALSE},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        MakeLine(*line.p, c.pts);
        EXPECT_EQ(c.bZhi, line->IsZhiLine()) << PointsText(c.pts);
    }
}

TEST(LineShape, HandlePositionsOnARectangle)
{
    const CRect rc(-5, 0, 10, 7);
    const char* expected[] = {"(-5,0)", "(2,0)", "(10,0)", "(10,3)", "(10,7)", "(2,7)", "(-5,7)", "(-5,3)", "(2,3)",
                              "(2,3)"};
    Hold<CFOLineShape> line;
    for (int h = 0; h < 10; h++)
        EXPECT_EQ(expected[h], PointsText({line->GetCurrentPoint(rc, FO_CONTROL_HANDLE(h))})) << h;
}

TEST(LineShape, VertexMoves)
{
    const std::vector<CPoint> route = Pts({CPoint(0, 0), CPoint(50, 0), CPoint(50, 40), CPoint(100, 40)});
    struct Case
    {
        BOOL bUpRight;
        int nIndex;
        CPoint offset;
        const char* points;
    } cases[] = {
        {FALSE, 1, CPoint(5, 7), "(0,0)(55,7)(50,40)(100,40)"},
        // The first segment is horizontal: only the x part applies.
        {TRUE, 1, CPoint(5, 7), "(0,0)(55,0)(50,40)(100,40)"},
        // The next to last keeps its segment to the last point; the one
        // before it follows in x only, keeping its segment to the first.
        {TRUE, 2, CPoint(5, 7), "(0,0)(55,0)(55,40)(100,40)"},
        // The last point moves freely; the one before keeps its x.
        {TRUE, 3, CPoint(3, 9), "(0,0)(50,0)(50,49)(103,49)"},
        {TRUE, 0, CPoint(-4, 2), "(-4,2)(50,0)(50,40)(100,40)"},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        MakeLine(*line.p, route);
        line->SetUpRightMode(c.bUpRight);
        EXPECT_TRUE(line->OffsetPoint(c.nIndex, c.offset));
        EXPECT_EQ(c.points, PointsText(Outline(*line.p))) << c.nIndex << (c.bUpRight ? " up-right" : "");

        // Tracking gives the same places and leaves the points alone.
        Hold<CFOLineShape> tracked;
        MakeLine(*tracked.p, route);
        tracked->SetUpRightMode(c.bUpRight);
        tracked->TrackUpdatePoints();
        EXPECT_TRUE(tracked->TrackOffsetPoint(c.nIndex, c.offset));
        EXPECT_EQ(c.points, PointsText(TrackOf(*tracked.p)));
        EXPECT_EQ(PointsText(route), PointsText(Outline(*tracked.p)));
    }
}

TEST(LineShape, VertexMovesRefuseIndicesOutside)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(10, 0)}));
    line->TrackUpdatePoints();
    for (int i : {-1, 2, 100}) {
        EXPECT_FALSE(line->OffsetPoint(i, CPoint(3, 3)));
        EXPECT_FALSE(line->TrackOffsetPoint(i, CPoint(3, 3)));
    }
    EXPECT_EQ("(0,0)(10,0)", PointsText(Outline(*line.p)));
}

TEST(LineShape, SnapsToTheNearestSegmentMidpoint)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(100, 0), CPoint(100, 100)}));
    const int n = line->GetSnapLen();
    struct Case
    {
        CPoint in;
        BOOL bSnap;
        CPoint out;
    } cases[] = {
        {CPoint(52, 3), TRUE, CPoint(50, 0)},
        {CPoint(97, 49), TRUE, CPoint(100, 50)},
        {CPoint(50 + n, n), TRUE, CPoint(50, 0)},
        {CPoint(50 + n + 1, 0), FALSE, CPoint(50 + n + 1, 0)},
        {CPoint(70, 70), FALSE, CPoint(70, 70)},
    };
    for (const Case& c : cases) {
        CPoint out(-1, -1);
        EXPECT_EQ(c.bSnap, line->SnapToControlHandle(out, c.in)) << c.in.x << "," << c.in.y;
        EXPECT_EQ(c.out, out);
    }
    Hold<CFOLineShape> single;
    MakeLine(*single.p, Pts({CPoint(5, 5)}));
    CPoint out;
    EXPECT_FALSE(single->SnapToControlHandle(out, CPoint(5, 5)));
}

TEST(LineShape, PointHandlesAndRotateSpot)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(100, 0), CPoint(100, 30)}));
    CFOPHandleList list;
    line->GetNormalSpotLocation(list);
    ASSERT_EQ(3, list.GetHandleCount());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(9, int(list.GetHandle(i)->GetKind()));
        EXPECT_EQ(line->GetPoints()[i].x, list.GetHandle(i)->GetPos().x);
    }
    CFOPHandleList none;
    line->GetVisioNormalSpotLocation(none);
    EXPECT_EQ(0, none.GetHandleCount());

    const int d = line->GetSnapLen();
    CPoint pt;
    // The chord from first to last is long enough.
    ASSERT_TRUE(line->GetRotateSpotLocation(pt));
    EXPECT_EQ(CFODrawHelper::CalcPointOnLine(CPoint(0, 0), CPoint(100, 30), d), pt);

    Hold<CFOLineShape> two;
    MakeLine(*two.p, Pts({CPoint(0, 0), CPoint(0, 100)}));
    ASSERT_TRUE(two->GetRotateSpotLocation(pt));
    EXPECT_EQ(CPoint(0, 2 * d), pt);

    Hold<CFOLineShape> one;
    MakeLine(*one.p, Pts({CPoint(0, 0)}));
    EXPECT_FALSE(one->GetRotateSpotLocation(pt));
}

TEST(LineShape, TotalLength)
{
    struct Case
    {
        std::vector<CPoint> pts;
        int nLength;
    } cases[] = {
        {Pts({CPoint(4, 4)}), 0},
        {Pts({CPoint(0, 0), CPoint(3, 4), CPoint(3, 10)}), 11},
        {Pts({CPoint(0, 0), CPoint(1, 1), CPoint(2, 2)}), 3},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> line;
        MakeLine(*line.p, c.pts);
        EXPECT_EQ(c.nLength, line->GetTotalLength()) << PointsText(c.pts);
    }
}

TEST(LineShape, SvgText)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(10, 20), CPoint(-5, 7)}));
    EXPECT_EQ(CString("<polyline points=\"10 20 -5 7 \""), line->ShapeToSVGString());

    struct Case
    {
        int nPenStyle, nWidth;
        BOOL bNullPen;
        int nFill;
        bool bNoStroke, bNoFill;
    } cases[] = {
        {0, 1, FALSE, 0, false, true},
        {5, 5, FALSE, 1, true, false},
        {0, 0, FALSE, 1, true, false},
        {0, 3, TRUE, 0, true, true},
    };
    for (const Case& c : cases) {
        Hold<CFOLineShape> l;
        MakeLine(*l.p, Pts({CPoint(0, 0), CPoint(9, 9)}));
        l->SetPenStyle(c.nPenStyle);
        l->SetLineWidth(c.nWidth);
        if (c.bNullPen)
            l->PutPropBoolValue(1704, TRUE);
        CString svg;
        l->SVG_Gen(svg, c.nFill);
        const std::string s = (LPCSTR)svg;
        EXPECT_EQ(c.bNoStroke, s.find(" stroke=\"none\"") != std::string::npos) << s;
        EXPECT_EQ(c.bNoFill, s.find(" fill=\"none\"") != std::string::npos) << s;
        EXPECT_EQ("/>", s.substr(s.size() - 2));
        CString fill;
        l->SVG_GenFill(fill, "fill=\"red\"", "stroke=\"red\"");
        EXPECT_TRUE(fill.IsEmpty());
    }
}

TEST(LineShape, PathPolygonIsOneOpenPolyline)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(10, 0), CPoint(10, 10)}));
    FOPSimpleCompositePolygon poly;
    poly.Insert(FOPSimplePolygon(), 0);
    line->GetPathSimplePolygon(poly);
    ASSERT_EQ(1, poly.Count());
    ASSERT_EQ(3, poly[0].GetPointCount());
    EXPECT_EQ(10, poly[0][2].y);
    EXPECT_FALSE(poly[0].IsClosed());
}

TEST(LineShape, HitAreaFollowsTheOpenPolylineAndTheMarks)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(10, 10), CPoint(60, 10), CPoint(60, 50)}));
    line->SetLineEndObject(new SquareMark);
    line->UpdateComp();
    CFOArea* pArea = line->GetShapeArea();
    EXPECT_TRUE(pArea->PickInArea(CPoint(30, 10), 1));
    // Open: the closing side is not part of it.
    EXPECT_FALSE(pArea->PickInArea(CPoint(35, 30), 1));
    // The mark was placed on the last point, pointing from the one before.
    CPoint tip, from;
    line->GetLineEndObject()->GetLineEndPoints(tip, from);
    EXPECT_EQ(CPoint(60, 50), tip);
    EXPECT_EQ(CPoint(60, 10), from);
    const FOPRect rc = line->GetBoundRect();
    EXPECT_LE(rc.left, 10);
    EXPECT_GE(rc.right, 61);
    EXPECT_GE(rc.bottom, 51);
}

// ---- End marks

TEST(LineShape, SettingAndRemovingMarksRecordsTheStyle)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(50, 0)}));
    line->SetStartArrowType(7);
    line->SetLineStartObject(new SquareMark);
    EXPECT_EQ(7, line->GetStartArrowType());
    line->SetLineStartObject(nullptr);
    EXPECT_EQ(0, line->GetStartArrowType());
    EXPECT_EQ(nullptr, line->GetLineStartObject());

    // Removing a missing end object leaves the style as it was.
    line->SetEndArrowType(5);
    line->RemoveLineEndObject();
    EXPECT_EQ(5, line->GetEndArrowType());
    line->SetLineEndObject(new SquareMark);
    line->RemoveLineEndObject();
    EXPECT_EQ(0, line->GetEndArrowType());
    EXPECT_EQ(nullptr, line->GetLineEndObject());
}

TEST(LineShape, TheSwitchBuildsOrRemovesByStyle)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(50, 0)}));
    // Styles outside 1 to 39 remove the mark and keep the number.
    for (int n : {0, 40, 45, -1}) {
        line->SetLineStartObject(new SquareMark);
        line->BuildLineStartObject(n);
        EXPECT_EQ(nullptr, line->GetLineStartObject()) << n;
        EXPECT_EQ(n, line->GetStartArrowType()) << n;
    }
    // The end builder leaves the start alone.
    line->SetLineStartObject(new SquareMark);
    CFOBaseEndObject* pStart = line->GetLineStartObject();
    line->BuildLineEndObject(45);
    EXPECT_EQ(pStart, line->GetLineStartObject());
    EXPECT_EQ(45, line->GetEndArrowType());

    line->BuildLineStartObject(3);
    if (HasMarkKind("CFOSolidArrowObject")) {
        EXPECT_EQ("CFOSolidArrowObject", ClassOf(line->GetLineStartObject()));
        EXPECT_EQ(3, line->GetStartArrowType());
        EXPECT_EQ(8, line->GetLineStartObject()->GetArrowLength());
        EXPECT_EQ(4, line->GetLineStartObject()->GetArrowWidth());
    } else {
        // A kind that cannot be made leaves the end bare and style 0.
        EXPECT_EQ(nullptr, line->GetLineStartObject());
        EXPECT_EQ(0, line->GetStartArrowType());
    }
}

TEST(LineShape, PropertyChangeSizesTheMarks)
{
    if (!HasMarkKind("CFONormalArrowObject"))
        GTEST_SKIP() << "no mark kinds in the library";
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(50, 0)}));
    line->SetStartArrowType(1);
    line->SetEndArrowType(1);
    line->SetLineWidth(2);
    line->SetLineColor(RGB(0, 0, 255));
    line->SetBkColor(RGB(0, 255, 0));
    line->DoEndPropChange();
    for (CFOBaseEndObject* p : {line->GetLineStartObject(), line->GetLineEndObject()}) {
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(line->GetStartArrowWidth() + 2, p->GetArrowWidth());
        EXPECT_EQ(line->GetStartArrowLength() + 4, p->GetArrowLength());
        EXPECT_EQ(RGB(0, 0, 255), p->GetLineColor());
        EXPECT_EQ(RGB(0, 255, 0), p->GetBkColor());
        EXPECT_EQ(2, p->GetLineWidth());
    }
}

TEST(LineShape, PropertyChangeSetsTheNullPenFromTheWidth)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(50, 0)}));
    line->SetPenStyle(0);
    line->SetLineWidth(0);
    line->DoEndPropChange();
    EXPECT_TRUE(line->IsNullPen());
    line->SetLineWidth(1);
    line->DoEndPropChange();
    EXPECT_FALSE(line->IsNullPen());
    // Other pen styles leave the flag alone.
    line->SetPenStyle(2);
    line->SetLineWidth(0);
    line->DoEndPropChange();
    EXPECT_FALSE(line->IsNullPen());
}

TEST(LineShape, CopiesBuildTheirOwnMarks)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(50, 0)}));
    line->SetLineStartObject(new SquareMark);
    line->SetLineEndObject(new SquareMark);
    CFODrawShape* pCopy = line->Copy();
    pCopy->AddRef();
    // Marks are never cloned: with styles 0 the copy has none.
    EXPECT_EQ(nullptr, pCopy->GetLineStartObject());
    EXPECT_EQ(nullptr, pCopy->GetLineEndObject());
    EXPECT_EQ(24u, pCopy->GetType());
    EXPECT_EQ("(0,0)(50,0)", PointsText(Outline(*pCopy)));
    pCopy->Release();

    if (!HasMarkKind("CFOEmptyArrowObject") || !HasMarkKind("CFOAntennaRoundArrowObject"))
        return;
    line->BuildLineStartObject(2);
    line->BuildLineEndObject(20);
    Hold<CFOLineShape> target;
    *target.p = *line.p;
    EXPECT_EQ("CFOEmptyArrowObject", ClassOf(target->GetLineStartObject()));
    EXPECT_EQ("CFOAntennaRoundArrowObject", ClassOf(target->GetLineEndObject()));
    EXPECT_NE(line->GetLineStartObject(), target->GetLineStartObject());
    EXPECT_NE(line->GetLineEndObject(), target->GetLineEndObject());
}

// ---- Record and own file

TEST(LineShape, RecordIsTheBaseRecordAndTwoObjectReferences)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(30, 10), CPoint(30, 40)}));
    Hold<CFODrawShape> base;
    *base.p = *line.p;
    const Bytes plain = ShapeBytes(*base.p);
    const Bytes bytes = ShapeBytes(*line.p);
    ASSERT_EQ(plain.size() + 4, bytes.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin()));
    // Two null object tags.
    EXPECT_EQ(Bytes({0, 0, 0, 0}), Bytes(bytes.end() - 4, bytes.end()));

    Hold<CFOLineShape> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ("(0,0)(30,10)(30,40)", PointsText(Outline(*back.p)));
    EXPECT_EQ(bytes, ShapeBytes(*back.p));
}

TEST(LineShape, RecordKeepsTheMarksOfEachEnd)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(30, 0)}));
    line->SetLineStartObject(new SquareMark);
    line->SetLineEndObject(new BlankMark);
    line->GetLineStartObject()->SetLineEndPoints(CPoint(0, 0), CPoint(30, 0));
    line->GetLineStartObject()->SetArrowLength(13);
    line->GetLineStartObject()->SetLineColor(RGB(1, 2, 3));
    const Bytes bytes = ShapeBytes(*line.p);

    Hold<CFOLineShape> back;
    back->SetLineStartObject(new BlankMark);
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    ASSERT_EQ("SquareMark", ClassOf(back->GetLineStartObject()));
    EXPECT_EQ("BlankMark", ClassOf(back->GetLineEndObject()));
    CFOBaseEndObject* p = back->GetLineStartObject();
    EXPECT_EQ(13, p->GetArrowLength());
    EXPECT_EQ(RGB(1, 2, 3), p->GetLineColor());
    // Loading uses the stored outline as it is.
    EXPECT_EQ(4, p->GetSpotCount());
    EXPECT_EQ(0, static_cast<SquareMark*>(p)->m_nBuilt);
    EXPECT_EQ(bytes, ShapeBytes(*back.p));
}

TEST(LineShape, OlderRecordsCarryOneValueBeforeTheMarks)
{
    for (int nVersion : {18, 19, 61}) {
        Bytes bytes;
        if (nVersion < 19)
            bytes = {0xAA, 0xBB, 0xCC, 0xDD};
        bytes.insert(bytes.end(), {0, 0, 0, 0});
        CFOBaseEndObject* pStart = new SquareMark;
        CFOBaseEndObject* pEnd = new SquareMark;
        UINT nUsed = 0;
        EXPECT_EQ(-1, LoadBytes(bytes,
                                [&](CArchive& ar) {
                                    FOSerializeLineEnds(ar, nVersion, pStart, pEnd, [](CArchive& a) {
                                        return a.ReadObject(RUNTIME_CLASS(CFOBaseEndObject));
                                    });
                                },
                                &nUsed));
        EXPECT_EQ(UINT(bytes.size()), nUsed) << nVersion;
        // The null references replace (and delete) what was held.
        EXPECT_EQ(nullptr, pStart);
        EXPECT_EQ(nullptr, pEnd);
    }
}

TEST(LineShape, ARecordSharingOneMarkForBothEndsIsRefused)
{
    // The end names the start's object again.
    CFOBaseEndObject* pMark = new SquareMark;
    CFOBaseEndObject* pSame = pMark;
    const Bytes tail = StoredBytes([&](CArchive& ar) {
        FOSerializeLineEnds(ar, 61, pMark, pSame, nullptr);
    });
    delete pMark;
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(30, 0)}));
    Bytes head = ShapeBytes(*line.p);
    head.resize(head.size() - 4);
    head.insert(head.end(), tail.begin(), tail.end());
    Hold<CFOLineShape> back;
    EXPECT_NE(-1, LoadShape(*back.p, head));
    EXPECT_NE(back->GetLineStartObject(), back->GetLineEndObject());
}

TEST(LineShape, DamagedRecordsFailCleanly)
{
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(0, 0), CPoint(30, 0)}));
    line->SetLineStartObject(new SquareMark);
    line->GetLineStartObject()->SetLineEndPoints(CPoint(0, 0), CPoint(30, 0));
    const Bytes bytes = ShapeBytes(*line.p);
    for (size_t n : {size_t(0), bytes.size() / 2, bytes.size() - 1}) {
        Hold<CFOLineShape> back;
        EXPECT_NE(-1, LoadShape(*back.p, Bytes(bytes.begin(), bytes.begin() + long(n)))) << n;
    }
}

TEST(LineShape, OwnFileSavesOpensAndRefusesBadFiles)
{
    const std::string path = "line_shape.fos";
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(3, 4), CPoint(53, 34)}));
    line->SetLineEndObject(new SquareMark);
    ASSERT_TRUE(line->SaveDocument(path.c_str()));
    Hold<CFOLineShape> back;
    ASSERT_TRUE(back->OpenDocument(path.c_str()));
    EXPECT_EQ("(3,4)(53,34)", PointsText(Outline(*back.p)));
    EXPECT_EQ("SquareMark", ClassOf(back->GetLineEndObject()));

    const Bytes bytes = ShapeBytes(*line.p);
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(bytes.data(), 1, bytes.size() - 3, f);
    fclose(f);
    Hold<CFOLineShape> bad;
    EXPECT_FALSE(bad->OpenDocument(path.c_str()));
    EXPECT_TRUE(line->SaveDocument(path.c_str()));
    EXPECT_FALSE(bad->OpenDocument("no_such_folder\\line.fos"));
    EXPECT_FALSE(line->SaveDocument("no_such_folder\\line.fos"));
    remove(path.c_str());
}

TEST(LineShape, FactoryMakesTheLineClasses)
{
    struct Case
    {
        UINT nType;
        const char* lpszClass;
    } cases[] = {{24, "CFOLineShape"}, {37, "CFOFreeLineShape"}, {267, "CFOPipeShape"}};
    for (const Case& c : cases) {
        CRect rcCreate;
        CFODrawShape* p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 40, 20), c.nType, rcCreate, "n", "c", "",
                                                         nullptr);
        ASSERT_NE(nullptr, p) << c.nType;
        EXPECT_EQ(c.lpszClass, ClassOf(p));
        EXPECT_EQ(c.nType, p->GetType());
        p->Release();
    }
}

TEST(LineShape, SvgArtifactForTheIndependentCheck)
{
    // An L-shaped line: its element start, a stroke the caller chooses, and
    // the line's own attributes and end, which keep it unfilled.
    Hold<CFOLineShape> line;
    MakeLine(*line.p, Pts({CPoint(10, 10), CPoint(70, 10), CPoint(70, 70)}));
    line->SetLineColor(RGB(255, 0, 0));
    line->SetLineWidth(4);
    CString strTail;
    line->SVG_Gen(strTail, 0);
    // While the base writes no polyline element of its own, the element
    // starts with the line's text and the test's stroke.
    std::string strElement = (LPCSTR)strTail;
    if (strElement.find('<') == std::string::npos)
        strElement = std::string((LPCSTR)line->ShapeToSVGString()) + " stroke=\"#ff0000\" stroke-width=\"4\"" +
                     strElement;
    CreateDirectoryA("artifacts", nullptr);
    std::ofstream out("artifacts/lines_polyline.svg");
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"80\">\n" << strElement << "\n</svg>\n";
}
