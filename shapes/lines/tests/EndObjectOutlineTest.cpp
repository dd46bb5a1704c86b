// The outline every end-object kind computes from its two line points,
// length and width, and what the creation switch makes of a style.
#include <gtest/gtest.h>

#include "shapes/lines/CFOArrowEndObjects.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/CFOCrossEndObjects.h"
#include "shapes/lines/CFORectEndObjects.h"
#include "shapes/lines/CFORoundEndObjects.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef std::vector<CPoint> Points;

std::unique_ptr<CFOBaseEndObject> Make(int nStyle)
{
    return std::unique_ptr<CFOBaseEndObject>(FOCreateEndObject(nStyle));
}

Points Outline(const CFOBaseEndObject& obj)
{
    Points v;
    for (int i = 0; i < obj.GetSpotCount(); i++)
        v.push_back(CPoint(obj.GetPoints()[i]));
    return v;
}

std::string Text(const Points& v)
{
    std::string s;
    char buf[32];
    for (const CPoint& p : v) {
        std::snprintf(buf, sizeof buf, "(%ld, %ld) ", long(p.x), long(p.y));
        s += buf;
    }
    return s;
}

struct OutlineCase
{
    int nStyle;
    CPoint ptTip, ptFrom;
    int nLength, nWidth;
    Points expected;
};

void CheckOutlines(const std::vector<OutlineCase>& cases)
{
    for (const OutlineCase& c : cases) {
        auto obj = Make(c.nStyle);
        ASSERT_TRUE(obj) << c.nStyle;
        obj->SetArrowLength(c.nLength);
        obj->SetArrowWidth(c.nWidth);
        obj->SetLineEndPoints(c.ptTip, c.ptFrom);
        EXPECT_EQ(Text(c.expected), Text(Outline(*obj))) << "style " << c.nStyle;
    }
}

} // namespace

TEST(EndObjectOutline, StrokeKindsOnALineRunningRight)
{
    // The line from (-10, 0) to (0, 0), L = 16, W = 8.
    const CPoint T(0, 0), F(-10, 0);
    CheckOutlines({
        {18, T, F, 16, 8, {{-16, 0}, {0, 8}, {0, -8}}},
        {20, T, F, 16, 8, {{-16, 0}, {0, 8}, {0, -8}, {-24, 0}}},
        {14, T, F, 16, 8, {{-16, 8}, {0, -8}, {-16, 0}}},
        {16, T, F, 16, 8, {{-8, 8}, {-8, -8}, {-16, 8}, {-16, -8}, {-16, 0}}},
        {30, T, F, 16, 8, {{0, 0}, {-8, 8}, {-8, -8}, {-8, 0}, {-16, 8}, {-16, -8}}},
        {33, T, F, 16, 8,
         {{0, 0}, {-16, 8}, {-16, -8}, {-12, 0}, {-24, 8}, {-24, -8}, {-28, 5}, {-28, -5}, {-16, 0}}},
        // Turned a quarter: the line from (0, -10) to (0, 0).
        {18, T, CPoint(0, -10), 16, 8, {{0, -16}, {-8, 0}, {8, 0}}},
        // Tip and from point equal: the mark points along +x.
        {18, CPoint(5, 5), CPoint(5, 5), 16, 8, {{-11, 5}, {5, 13}, {5, -3}}},
    });
}

TEST(EndObjectOutline, ArrowHeadsAndTriangles)
{
    const CPoint P(100, 50), Q(0, 50);
    CheckOutlines({
        {1, P, Q, 10, 5, {{100, 50}, {90, 55}, {90, 45}, {90, 50}}},
        {2, P, Q, 10, 5, {{100, 50}, {80, 55}, {90, 50}, {80, 45}}},
        {3, P, Q, 10, 5, {{100, 50}, {80, 55}, {90, 50}, {80, 45}}},
        {4, P, Q, 10, 5, {{100, 50}, {90, 55}, {90, 45}}},
        {5, P, Q, 10, 5, {{100, 50}, {90, 55}, {90, 45}}},
        {6, P, Q, 10, 5, {{90, 50}, {100, 55}, {100, 45}}},
        {7, P, Q, 10, 5, {{90, 50}, {100, 55}, {100, 45}}},
        // Arriving downwards.
        {4, P, CPoint(100, 0), 10, 5, {{100, 50}, {95, 40}, {105, 40}}},
        {1, P, CPoint(100, 0), 10, 5, {{100, 50}, {95, 40}, {105, 40}, {100, 40}}},
    });
}

TEST(EndObjectOutline, SweptBackWingsArePlacedFromTheRoundedNotch)
{
    // At 30 degrees the notch lands between units; the wings follow the
    // rounded notch, not the exact one.
    auto obj = Make(2);
    obj->SetArrowLength(7);
    obj->SetArrowWidth(3);
    const CPoint P(0, 0), Q(-866, -500);
    obj->SetLineEndPoints(P, Q);
    const Points v = Outline(*obj);
    ASSERT_EQ(4u, v.size());
    // B = P - 7 u = (-6.06, -3.5) -> (-6, -4).
    EXPECT_EQ(CPoint(-6, -4), v[2]);
    // B - 7 u + 3 n from (-6, -4): (-6 - 6.06 - 1.5, -4 - 3.5 + 2.6).
    EXPECT_EQ(CPoint(-14, -5), v[1]);
    EXPECT_EQ(CPoint(-11, -10), v[3]);
}

TEST(EndObjectOutline, LineArrowPointsAtTheFromPoint)
{
    CFOLineArrowObject obj;
    EXPECT_EQ(8, obj.GetArrowLength());
    EXPECT_EQ(8, obj.GetArrowWidth());
    obj.SetArrowLength(10);
    obj.SetLineEndPoints(CPoint(0, 0), CPoint(100, 0));
    EXPECT_EQ(Text({{100, 0}, {90, 5}, {90, -5}}), Text(Outline(obj)));
    obj.SetLineEndPoints(CPoint(7, 7), CPoint(7, 7));
    EXPECT_EQ(Text({{7, 7}, {7, 7}, {7, 7}}), Text(Outline(obj)));
}

TEST(EndObjectOutline, RectanglesRoundsAndFlags)
{
    const CPoint P(100, 50), Q(0, 50);
    CheckOutlines({
        {8, P, Q, 10, 5, {{90, 55}, {90, 45}, {100, 45}, {100, 55}}},
        {9, P, Q, 10, 5, {{90, 55}, {90, 45}, {100, 45}, {100, 55}}},
        {10, P, Q, 10, 5, {{100, 50}}},
        {11, P, Q, 10, 5, {{100, 50}}},
        {12, P, Q, 10, 5, {{100, 50}, {95, 55}, {90, 50}, {95, 45}}},
        {13, P, Q, 10, 5, {{100, 50}, {95, 55}, {90, 50}, {95, 45}}},
    });
}

TEST(EndObjectOutline, CrossesAntennasAndLetters)
{
    const CPoint P(100, 50), Q(0, 50);
    CheckOutlines({
        {15, P, Q, 12, 6, {{88, 56}, {88, 44}, {88, 50}}},
        {39, P, Q, 12, 6, {{100, 56}, {100, 44}, {88, 50}}},
        {17, P, Q, 12, 6, {{96, 56}, {96, 44}, {92, 56}, {92, 44}, {88, 56}, {88, 44}, {88, 50}}},
        {19, P, Q, 12, 6, {{88, 50}, {100, 56}, {100, 44}, {88, 56}, {88, 44}}},
        {32, P, Q, 12, 6, {{100, 50}, {88, 56}, {88, 44}, {86, 54}, {86, 46}, {88, 50}}},
        {38, P, Q, 12, 6, {{88, 56}, {88, 44}, {100, 44}, {100, 56}, {88, 50}}},
    });
}

TEST(EndObjectOutline, RoundEndedAndDoubleMarks)
{
    const CPoint P(100, 50), Q(0, 50);
    CheckOutlines({
        {21, P, Q, 8, 4, {{94, 54}, {94, 46}, {88, 50}, {92, 50}}},
        {22, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}}},
        {26, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}}},
        {23, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}, {90, 54}, {90, 46}}},
        {27, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}, {90, 54}, {90, 46}}},
        {24, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}, {90, 54}, {90, 46}, {88, 54}, {88, 46}}},
        {28, P, Q, 8, 4, {{100, 50}, {92, 54}, {92, 46}, {90, 54}, {90, 46}, {88, 54}, {88, 46}}},
        {25, P, Q, 8, 4, {{100, 50}, {96, 50}, {92, 54}, {88, 50}, {92, 46}}},
        {29, P, Q, 8, 4, {{100, 50}, {96, 50}, {92, 54}, {88, 50}, {92, 46}}},
        {31, P, Q, 8, 4, {{100, 50}, {96, 54}, {96, 46}, {96, 50}, {92, 54}, {92, 46}}},
        {34, P, Q, 8, 4, {{100, 50}, {96, 50}, {92, 54}, {92, 46}}},
        {35, P, Q, 8, 4, {{100, 50}, {96, 50}, {92, 54}, {92, 46}}},
        {36, P, Q, 8, 4, {{100, 50}, {96, 54}, {96, 46}, {92, 50}}},
        {37, P, Q, 8, 4, {{100, 50}, {96, 54}, {96, 46}, {92, 50}}},
    });
}

TEST(EndObjectOutline, HalvesRoundAwayFromZero)
{
    // The flag's middle points sit L/2 = 2.5 behind the tip.
    CheckOutlines({
        {12, CPoint(0, 0), CPoint(-10, 0), 5, 2, {{0, 0}, {-3, 2}, {-5, 0}, {-3, -2}}},
        {12, CPoint(0, 0), CPoint(10, 0), 5, 2, {{0, 0}, {3, -2}, {5, 0}, {3, 2}}},
    });
}

TEST(EndObjectOutline, EveryPlacementRebuildsTheOutline)
{
    auto obj = Make(4);
    obj->SetArrowLength(10);
    obj->SetArrowWidth(5);
    obj->SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
    obj->SetLineEndPoints(CPoint(100, 50), CPoint(100, 0));
    EXPECT_EQ(Text({{100, 50}, {95, 40}, {105, 40}}), Text(Outline(*obj)));
    CPoint tip(0, 0), from(-1, 0);
    obj->Create(tip, from);
    EXPECT_EQ(Text({{0, 0}, {-10, 5}, {-10, -5}}), Text(Outline(*obj)));
    CPoint gotTip, gotFrom;
    obj->GetLineEndPoints(gotTip, gotFrom);
    EXPECT_EQ(tip, gotTip);
    EXPECT_EQ(from, gotFrom);
}

TEST(EndObjectFactory, EachStyleMakesItsOwnKind)
{
    const char* kNames[] = {
        "CFONormalArrowObject",        "CFOEmptyArrowObject",         "CFOSolidArrowObject",
        "CFOEmptyTriArrowObject",      "CFOSolidTriArrowObject",      "CFOEmptyRTriArrowObject",
        "CFOSolidRTriArrowObject",     "CFOEmptyRectArrowObject",     "CFOSolidRectArrowObject",
        "CFOEmptyRoundArrowObject",    "CFOSolidRoundArrowObject",    "CFOEmptyFlagArrowObject",
        "CFOSolidFlagArrowObject",     "CFOCrossArrowObject",         "CFOXArrowObject",
        "CFOBiCrossArrowObject",       "CFOTriCrossArrowObject",      "CFOAntennaArrowObject",
        "CFOXAntennaArrowObject",      "CFOAntennaRoundArrowObject",  "CFOTRoundArrowObject",
        "CFORoundCrossArrowObject",    "CFORoundBiCrossArrowObject",  "CFORounTriCrossArrowObject",
        "CFORoundFlagArrowObject",     "CFOSRoundCrossObject",        "CFOSRoundBiCrossArrowObject",
        "CFOSRoundTriCrossObject",     "CFOSRoundFlagArrowObject",    "CFOBiTriArrowObject",
        "CFOSBiTriArrowObject",        "CFONormalCrossArrowObject",   "CFOBiNormalCrossArrowObject",
        "CFORounTriArrowObject",       "CFOSRoundTriArrowObject",     "CFORoundRTriArrowObject",
        "CFOSRoundRTriArrowObject",    "CFOEArrowObject",             "CFOTArrowObject",
    };
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == 39, "one name per style");
    for (int nStyle = 1; nStyle <= 39; nStyle++) {
        auto obj = Make(nStyle);
        ASSERT_TRUE(obj) << nStyle;
        CRuntimeClass* pClass = obj->GetRuntimeClass();
        EXPECT_STREQ(kNames[nStyle - 1], pClass->m_lpszClassName) << nStyle;
        EXPECT_EQ(RUNTIME_CLASS(CFOBaseEndObject), pClass->m_pBaseClass) << nStyle;
        EXPECT_EQ(UINT(VERSIONABLE_SCHEMA | 1), UINT(pClass->m_wSchema)) << nStyle;
        EXPECT_EQ(8, obj->GetArrowLength()) << nStyle;
        EXPECT_EQ(4, obj->GetArrowWidth()) << nStyle;
        EXPECT_EQ(0, obj->GetSpotCount()) << nStyle;
        // The class record recreates the same kind, as loading does.
        std::unique_ptr<CObject> made(CRuntimeClass::FromName(kNames[nStyle - 1])->CreateObject());
        ASSERT_TRUE(made) << nStyle;
        EXPECT_EQ(pClass, made->GetRuntimeClass()) << nStyle;
    }
}

TEST(EndObjectFactory, StylesOutsideTheTableMakeNothing)
{
    for (int nStyle : {0, -1, 40, 45, 1000, -2147483647 - 1})
        EXPECT_FALSE(Make(nStyle)) << nStyle;
}

TEST(EndObjectFactory, DefaultSizedKindsShareTheirRadii)
{
    // With L = 8 and W = 4 the circle kinds' radii coincide; sized by the
    // owner they differ (checked in the drawing tests).
    auto obj = Make(20);
    obj->SetArrowLength(9);
    obj->SetLineEndPoints(CPoint(0, 0), CPoint(-1, 0));
    // The ring's centre 1.5 L behind the tip: -13.5 rounds away from zero.
    EXPECT_EQ(CPoint(-14, 0), CPoint(obj->GetPoints()[3]));
}

namespace {

Points BandEnd(int nKind, int nPointed, CPoint ptFrom = CPoint(0, 50))
{
    CFOSolidRectArrowObject obj;
    obj.SetArrowLength(10);
    obj.SetArrowWidth(5);
    obj.SetBandEnd(1);
    obj.SetBandEndKind(nKind);
    obj.SetPointedFlag(nPointed);
    obj.SetEndAngle(30);
    obj.SetLineEndPoints(CPoint(100, 50), ptFrom);
    return Outline(obj);
}

} // namespace

TEST(EndObjectBand, OutlinesByBandEndKind)
{
    struct Case
    {
        int nKind, nPointed;
        CPoint ptFrom;
        Points expected;
    } cases[] = {
        {1, 0, {0, 50}, {{100, 50}, {95, 55}, {68, 55}, {68, 45}, {95, 45}}},
        {2, 0, {0, 50}, {{108, 55}, {75, 55}, {75, 45}, {91, 45}}},
        {3, 0, {0, 50}, {{108, 45}, {91, 55}, {75, 55}, {75, 45}}},
        {2, 1, {0, 50}, {{109, 45}, {91, 55}, {70, 55}, {70, 45}}},
        {3, 1, {0, 50}, {{97, 45}, {103, 55}, {70, 55}, {70, 45}}},
        // Arriving downwards: the cut keeps its angle in the drawing's axes.
        {2, 1, {100, 0}, {{105, 47}, {95, 53}, {95, 20}, {105, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.expected), Text(BandEnd(c.nKind, c.nPointed, c.ptFrom)))
            << "kind " << c.nKind << " pointed " << c.nPointed;
}

TEST(EndObjectBand, OtherKindsKeepThePreviousOutline)
{
    CFOSolidRectArrowObject obj;
    obj.SetArrowLength(10);
    obj.SetArrowWidth(5);
    obj.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
    const Points plain = Outline(obj);
    EXPECT_EQ(Text({{90, 55}, {90, 45}, {100, 45}, {100, 55}}), Text(plain));
    obj.SetBandEnd(1);
    for (int nKind : {0, 4, -1}) {
        obj.SetBandEndKind(nKind);
        obj.SetLineEndPoints(CPoint(10, 10), CPoint(0, 0));
        EXPECT_EQ(Text(plain), Text(Outline(obj))) << nKind;
    }
    // A cut at 0 or 180 degrees has no length: nothing is built.
    obj.SetBandEndKind(2);
    obj.SetPointedFlag(0);
    for (int nAngle : {0, 180}) {
        obj.SetEndAngle(nAngle);
        obj.SetLineEndPoints(CPoint(10, 10), CPoint(0, 0));
        EXPECT_EQ(Text(plain), Text(Outline(obj))) << nAngle;
    }
}

TEST(EndObjectBand, ArrowPointsAndHelpers)
{
    CFOSolidRectArrowObject obj;
    obj.SetArrowLength(10);
    EXPECT_NEAR(10.0, obj.GetOutLen(45), 1e-9);
    EXPECT_NEAR(17.320508075688775, obj.GetOutLen(30), 1e-9);
    EXPECT_EQ(-2, obj.MoreNear2(-2.7f));
    EXPECT_EQ(2, obj.MoreNear2(2.7f));

    obj.SetArrowWidth(5);
    obj.SetBandEnd(1);
    obj.SetEndAngle(30);
    struct Case
    {
        int nKind, nPointed;
        Points expected;
    } cases[] = {
        {0, 0, {{-1, -1}, {-1, -1}, {-1, -1}}},
        {1, 0, {{95, 55}, {100, 50}, {95, 45}}},
        {2, 0, {{108, 55}, {91, 45}, {91, 45}}},
        {2, 1, {{91, 55}, {109, 45}, {109, 45}}},
        {3, 0, {{91, 55}, {108, 45}, {108, 45}}},
        {3, 1, {{103, 55}, {97, 45}, {97, 45}}},
    };
    for (const Case& c : cases) {
        obj.SetBandEndKind(c.nKind);
        obj.SetPointedFlag(c.nPointed);
        obj.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
        CPoint pts[3] = {{-1, -1}, {-1, -1}, {-1, -1}};
        obj.GetArrowPts(pts);
        EXPECT_EQ(Text(c.expected), Text(Points(pts, pts + 3))) << c.nKind << " " << c.nPointed;
    }
}
