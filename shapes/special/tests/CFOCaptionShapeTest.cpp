// The caption: its tail rules, box handles, whole-shape transforms, area,
// drawing, SVG elements, record and own file.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "canvas/CFOPHandle.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/special/CFOCaptionShape.h"

#include <cstdio>
#include <string>

namespace {

// The caption's rules on a polygon and box of the test's choosing.
class Caption : public CFOCaptionShape
{
public:
    std::string Tail(const FOPCaptionParam& param, CPoint ptTail, FOPRect& rc) const
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(3);
        poly.SetPointAt(0, FOPPoint(ptTail.x, ptTail.y));
        DoCalcType(param, poly, rc);
        std::vector<CPoint> v;
        for (int i = 0; i < poly.GetPointCount(); i++)
            v.push_back(CPoint(poly[i].x, poly[i].y));
        return PointsText(v);
    }
    CPoint Anchor() const { return m_ptAnchor; }
    CPoint ExtAnchor() const { return m_ptExtAnchor; }
    FOPFloat ExactAnchor() const { return m_dptAnchor; }
    FOPCaptionParam& Param() { return m_CaptionParam; }
};

// An arrow head whose outline is the tip alone; its length is the one set.
class TipMark : public CFOBaseEndObject
{
public:
    void BuildLineEnd() override
    {
        AllocMemory(1);
        m_pPoints[0] = m_ptTip;
    }
};

std::string RectText(const FOPRect& rc)
{
    char buf[96];
    snprintf(buf, sizeof buf, "[%ld,%ld,%ld,%ld]", long(rc.left), long(rc.top), long(rc.right), long(rc.bottom));
    return buf;
}

} // namespace

TEST(CaptionShape, Defaults)
{
    Hold<Caption> c;
    EXPECT_EQ(84u, c->GetType());
    EXPECT_TRUE(c->IsPolyObject());
    EXPECT_FALSE(c->IsShapeClosed());
    EXPECT_EQ(COLORREF(0x99CC00), c->GetBkColor());
    EXPECT_TRUE(c->IsRotateProtect());
    EXPECT_TRUE(c->IsMultiLine());
    EXPECT_EQ(50.0, c->GetHalfWidth());
    EXPECT_EQ(25.0, c->GetHalfHeight());
    EXPECT_EQ(nullptr, c->GetLineEndObject());
    EXPECT_EQ(nullptr, c->GetLineStartObject());
    const FOPCaptionParam p;
    EXPECT_EQ(2, p.m_nTailType);
    EXPECT_EQ(0, p.m_nEscapeMode);
    EXPECT_EQ(5000, p.m_nEscapeRatio);
}

TEST(CaptionShape, CreateForms)
{
    Hold<Caption> c;
    ASSERT_TRUE(c->Create(CPoint(100, 100), CPoint(10, 20), 40, 15));
    EXPECT_EQ("(10,20)(100,100)", PointsText(Outline(*c.p)));
    EXPECT_EQ(CPoint(140, 100), c->Anchor());
    EXPECT_EQ(CPoint(100, 115), c->ExtAnchor());
    EXPECT_EQ(40.0, c->GetHalfWidth());
    EXPECT_EQ(15.0, c->GetTrackHalfHeight());
    EXPECT_EQ(10, c->GetXPolyObject()->operator[](0).x);

    Hold<Caption> r;
    r->Create(FOPRect(5, 6, 200, 100), "note");
    EXPECT_EQ("(5,6)(200,100)", PointsText(Outline(*r.p)));
    EXPECT_EQ(CPoint(250, 100), r->Anchor());
    EXPECT_EQ(CPoint(200, 125), r->ExtAnchor());
    EXPECT_EQ(CString("note"), r->GetObjectCaption());
    EXPECT_EQ(CPoint(200, 100), r->GenLabelCenter());
}

TEST(CaptionShape, TailRules)
{
    // The box (100, 100, 200, 150): left 100, right 200, middle y 125.
    struct Case
    {
        int nType, nMode;
        BOOL bMiddle, bRatio;
        int nGap, nOffset, nBend;
        CPoint tail;
        const char* points;
        const char* box;
    } cases[] = {
        // Default: nearer horizontal side, bend halfway.
        {2, 0, TRUE, TRUE, 0, 0, 0, CPoint(0, 0), "(0,0)(50,125)(100,125)", "[100,100,200,150]"},
        {2, 0, TRUE, TRUE, 0, 0, 0, CPoint(300, 10), "(300,10)(250,125)(200,125)", "[100,100,200,150]"},
        // Equally far from both sides: the right one.
        {2, 0, TRUE, TRUE, 0, 0, 0, CPoint(150, 0), "(150,0)(175,125)(200,125)", "[100,100,200,150]"},
        // Odd sums truncate toward zero, also when negative.
        {2, 0, TRUE, TRUE, 0, 0, 0, CPoint(-301, 0), "(-301,0)(-100,125)(100,125)", "[100,100,200,150]"},
        {2, 0, FALSE, TRUE, 5, 0, 7, CPoint(0, 0), "(0,0)(88,125)(95,125)", "[100,100,200,150]"},
        {2, 1, TRUE, TRUE, 0, 0, 0, CPoint(0, 0), "(0,0)(150,50)(150,100)", "[100,100,200,150]"},
        {2, 1, FALSE, FALSE, 0, 10, 4, CPoint(0, 400), "(0,400)(110,154)(110,150)", "[100,100,200,150]"},
        // Rule 1: straight to the escape point.
        {1, 0, TRUE, TRUE, 0, 0, 0, CPoint(0, 0), "(0,0)(100,125)(100,125)", "[100,100,200,150]"},
        // Rule 0 swaps the modes and moves the box to the tail.
        {0, 0, TRUE, TRUE, 0, 0, 0, CPoint(0, 0), "(0,0)(150,0)(150,0)", "[100,0,200,50]"},
        {0, 1, TRUE, TRUE, 0, 0, 0, CPoint(0, 0), "(0,0)(0,125)(0,125)", "[0,100,100,150]"},
        // Mode 2: the nearer of both candidates.
        {1, 2, TRUE, TRUE, 0, 0, 0, CPoint(150, 0), "(150,0)(150,100)(150,100)", "[100,100,200,150]"},
        {1, 2, TRUE, TRUE, 0, 0, 0, CPoint(0, 120), "(0,120)(100,125)(100,125)", "[100,100,200,150]"},
        // Unknown rules leave tail and box alone.
        {7, 0, TRUE, TRUE, 0, 0, 0, CPoint(3, 4), "(3,4)(0,0)(0,0)", "[100,100,200,150]"},
    };
    Hold<Caption> c;
    for (const Case& k : cases) {
        FOPCaptionParam p;
        p.m_nTailType = k.nType;
        p.m_nEscapeMode = k.nMode;
        p.m_bBendAtMiddle = k.bMiddle;
        p.m_bEscapeByRatio = k.bRatio;
        p.m_nBoxGap = k.nGap;
        p.m_nEscapeOffset = k.nOffset;
        p.m_nBendLength = k.nBend;
        FOPRect rc(100, 100, 200, 150);
        EXPECT_EQ(k.points, c->Tail(p, k.tail, rc)) << k.nType << "/" << k.nMode << " " << k.tail.x;
        EXPECT_EQ(k.box, RectText(rc));
    }
}

TEST(CaptionShape, EscapeModeTwoComparesDistancesBeyondSixtyFourBits)
{
    FOPCaptionParam p;
    p.m_nEscapeMode = 2;
    p.m_nTailType = 1;
    p.m_bEscapeByRatio = FALSE;
    FOPPoint e;
    FOPEscDir side = FOP_ESC_LEFT;
    // The top candidate lies about 4.6e9 away (its square wraps a 64-bit
    // value below the right one's), the right side about 2.1e9.
    const FOPRect box(-2000000000, 0, 2000000000, 10);
    p.DoCalcAttachPoint(e, side, FOPPoint(2100000000, -2100000000), box);
    EXPECT_EQ(FOP_ESC_RIGHT, side);
    EXPECT_EQ(2000000000, e.x);
}

TEST(CaptionShape, BoxHandlesResizeAndStopAtTheMinimum)
{
    struct Case
    {
        CPoint offset;
        double dHalf;
    } cases[] = {{CPoint(10, 33), 60.0}, {CPoint(-45, 0), 20.0}, {CPoint(-500, 9), 20.0}};
    for (const Case& k : cases) {
        Hold<Caption> c;
        c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
        ASSERT_TRUE(c->OffsetAnchorPoint(k.offset));
        EXPECT_EQ(k.dHalf, c->GetHalfWidth());
        EXPECT_EQ(k.dHalf, c->GetTrackHalfWidth());
        EXPECT_EQ(100, c->Anchor().y);

        Hold<Caption> e;
        e->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
        ASSERT_TRUE(e->OffsetExtAnchorPoint(CPoint(k.offset.y, k.offset.x - 15)));
        EXPECT_EQ(100, e->ExtAnchor().x);
        EXPECT_GE(e->GetHalfHeight(), 20.0);

        // Tracking gives the same half size and leaves the committed anchor.
        Hold<Caption> t;
        t->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
        t->TrackUpdatePoints();
        ASSERT_TRUE(t->TrackOffsetAnchorPoint(k.offset));
        EXPECT_EQ(k.dHalf, t->GetTrackHalfWidth());
        EXPECT_EQ(CPoint(150, 100), t->Anchor());
    }
}

TEST(CaptionShape, PointMovesTailOrBox)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    ASSERT_TRUE(c->OffsetPoint(0, CPoint(5, 6)));
    EXPECT_EQ("(5,6)(100,100)", PointsText(Outline(*c.p)));
    EXPECT_EQ(5, c->GetXPolyObject()->operator[](0).x);
    ASSERT_TRUE(c->OffsetPoint(1, CPoint(10, -20)));
    EXPECT_EQ("(5,6)(110,80)", PointsText(Outline(*c.p)));
    EXPECT_EQ(CPoint(160, 80), c->Anchor());
    EXPECT_EQ(CPoint(110, 105), c->ExtAnchor());
    EXPECT_EQ(50.0, c->GetHalfWidth());
    CPoint snap;
    EXPECT_FALSE(c->SnapToControlHandle(snap, CPoint(5, 6)));
}

TEST(CaptionShape, ScalingMovesPointsButKeepsTheBoxSize)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    c->ScaleShape(2.0, 2.0, 0.0, 0.0);
    EXPECT_EQ("(0,0)(200,200)", PointsText(Outline(*c.p)));
    FOPSimplePolygon tail;
    FOPRect box;
    c->GetTailAndBox(tail, box, FALSE);
    EXPECT_EQ("[150,175,250,225]", RectText(box));
    EXPECT_EQ(CPoint(250, 200), c->Anchor());
    EXPECT_EQ(CPoint(200, 225), c->ExtAnchor());
}

TEST(CaptionShape, HandlesAndRotateSpot)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    CFOPHandleList normal, plus, visio;
    c->GetNormalSpotLocation(normal);
    ASSERT_EQ(2, normal.GetHandleCount());
    EXPECT_EQ(9, int(normal.GetHandle(1)->GetKind()));
    c->GetPlusSpotLocation(plus);
    ASSERT_GE(plus.GetHandleCount(), 2);
    EXPECT_EQ(14, int(plus.GetHandle(0)->GetKind()));
    EXPECT_EQ(150, plus.GetHandle(0)->GetPos().x);
    EXPECT_EQ(15, int(plus.GetHandle(1)->GetKind()));
    EXPECT_EQ(125, plus.GetHandle(1)->GetPos().y);
    c->GetVisioNormalSpotLocation(visio);
    EXPECT_EQ(0, visio.GetHandleCount());
    CPoint pt;
    ASSERT_TRUE(c->GetRotateSpotLocation(pt));
    EXPECT_EQ(CFODrawHelper::CalcPointOnLine(CPoint(0, 0), CPoint(100, 100), c->GetSnapLen()), pt);
}

TEST(CaptionShape, AreaCoversTailAndBox)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    c->UpdateComp();
    CFOArea* pArea = c->GetShapeArea();
    EXPECT_TRUE(pArea->PickInArea(CPoint(100, 100), 0));
    EXPECT_TRUE(pArea->PickInArea(CPoint(25, 100), 1));
    EXPECT_FALSE(pArea->PickInArea(CPoint(20, 60), 1));
    FOPSimpleCompositePolygon poly;
    c->GetPathSimplePolygon(poly);
    ASSERT_EQ(2, poly.Count());
    EXPECT_EQ(3, poly[1].GetPointCount());
}

TEST(CaptionShape, DrawsTailBoxAndShortenedArrowTail)
{
    for (int nLength : {0, 12}) {
        Hold<Caption> c;
        c->Create(CPoint(40, 30), CPoint(2, 30), 12, 8);
        c->SetBkColor(RGB(255, 0, 0));
        c->SetBrushType(1);
        c->SetObjectCaption("");
        TipMark* pMark = new TipMark;
        pMark->SetArrowLength(nLength);
        c->SetLineEndObject(pMark);
        Surface surface(64, 64);
        c->OnDraw(surface.DC());
        // The box filled red inside its outline.
        EXPECT_EQ(DWORD(0xFF0000), surface.At(40, 30));
        // The tail from the left side back toward the tail point.
        EXPECT_FALSE(surface.IsWhite(20, 30));
        EXPECT_EQ(nLength == 0, !surface.IsWhite(6, 30)) << nLength;
        CPoint tip, from;
        c->GetLineEndObject()->GetLineEndPoints(tip, from);
        EXPECT_EQ(CPoint(2, 30), tip);
    }
}

TEST(CaptionShape, EndArrowRulesAndCopies)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    c->SetEndArrowType(4);
    c->SetLineEndObject(new TipMark);
    EXPECT_EQ(4, c->GetEndArrowType());
    c->SetLineEndObject(nullptr);
    EXPECT_EQ(0, c->GetEndArrowType());
    c->SetEndArrowType(6);
    c->RemoveLineEndObject();
    EXPECT_EQ(6, c->GetEndArrowType());
    c->BuildLineEndObject(45);
    EXPECT_EQ(nullptr, c->GetLineEndObject());
    EXPECT_EQ(45, c->GetEndArrowType());

    c->SetLineEndObject(new TipMark);
    c->Param().m_nTailType = 1;
    CFODrawShape* pCopy = c->Copy();
    pCopy->AddRef();
    Caption* pCap = static_cast<Caption*>(pCopy);
    EXPECT_NE(c->GetLineEndObject(), pCap->GetLineEndObject());
    // The parameters are never copied.
    EXPECT_EQ(2, pCap->Param().m_nTailType);
    EXPECT_EQ(50.0, pCap->GetHalfWidth());
    pCopy->Release();
}

TEST(CaptionShape, SvgElementsSuppressTheStrokeOfAWidthZeroLine)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(0, 0), 50, 25);
    c->SetLineWidth(0);
    CString svg;
    c->SVG_GenFill(svg, " a=\"1\"", " b=\"2\"");
    const std::string s = (LPCSTR)svg;
    size_t n = 0;
    for (size_t at = s.find(" stroke=\"none\""); at != std::string::npos; at = s.find(" stroke=\"none\"", at + 1))
        n++;
    EXPECT_EQ(2u, n) << s;
    EXPECT_NE(std::string::npos, s.find(" a=\"1\" b=\"2\"/>"));
    EXPECT_NE(std::string::npos, s.find("fill=\"rgb(0,204,153)\""));
    CString none;
    c->SVG_Gen(none, 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(CaptionShape, RecordRoundTripsAndOlderAnchorsAreIntegers)
{
    Hold<Caption> c;
    c->Create(CPoint(100, 100), CPoint(3, 4), 40, 30);
    c->SetLineEndObject(new CFOBaseEndObject);
    c->Param().m_nTailType = 0;
    const Bytes bytes = ShapeBytes(*c.p);
    Hold<Caption> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ("(3,4)(100,100)", PointsText(Outline(*back.p)));
    EXPECT_EQ(40.0, back->GetHalfWidth());
    EXPECT_EQ(30.0, back->GetTrackHalfHeight());
    EXPECT_EQ(CPoint(140, 100), back->Anchor());
    EXPECT_EQ("CFOBaseEndObject", std::string(back->GetLineEndObject()->GetRuntimeClass()->m_lpszClassName));
    EXPECT_EQ(2, back->Param().m_nTailType);
    EXPECT_EQ(bytes, ShapeBytes(*back.p));

    // The tail of the record: four doubles, the object, two floats, the
    // polygon. Damaged or short records fail cleanly.
    for (size_t n : {bytes.size() - 1, bytes.size() - 20, bytes.size() / 2}) {
        Hold<Caption> bad;
        EXPECT_NE(-1, LoadShape(*bad.p, Bytes(bytes.begin(), bytes.begin() + long(n)))) << n;
    }
}

TEST(CaptionShape, OwnFileAndFactory)
{
    const std::string path = "caption_shape.fos";
    Hold<Caption> c;
    c->Create(CPoint(60, 50), CPoint(1, 2), 30, 20);
    ASSERT_TRUE(c->SaveDocument(path.c_str()));
    Hold<Caption> back;
    ASSERT_TRUE(back->OpenDocument(path.c_str()));
    EXPECT_EQ("(1,2)(60,50)", PointsText(Outline(*back.p)));
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite("\x3d\x00\x00\x00", 1, 4, f);
    fclose(f);
    Hold<Caption> bad;
    EXPECT_FALSE(bad->OpenDocument(path.c_str()));
    EXPECT_FALSE(bad->OpenDocument("no_such_folder\\caption.fos"));
    remove(path.c_str());

    CRect rcCreate;
    CFODrawShape* p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 40, 20), 84, rcCreate, "n", "c", "", nullptr);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(std::string("CFOCaptionShape"), p->GetRuntimeClass()->m_lpszClassName);
    p->Release();
}
