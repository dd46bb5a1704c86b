// Drawing of the composite's children, label and ports on small DIB
// sections; its outlines, rectangles and label places.
#include "CompositeTestSupport.h"
#include "tests/DibSurface.h"

#include "canvas/CFOPHandle.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "tests/TopDownDib.h"

#include <windows.h>

namespace {

using Canvas = DibSurface;

// A child that paints its snap rectangle in its fill colour, grey while
// it is drawn disabled.
class FillBox : public CFODrawShape
{
public:
    FillBox(const CRect& rc, COLORREF cr)
    {
        CFODrawShape::Create(RectPoly(rc));
        UpdateComp();
        SetBkColor(cr);
    }
    FillBox(const FillBox& source) : CFODrawShape(source) {}
    CFODrawShape* Copy() const override { return new FillBox(*this); }
    void OnDraw3d(CDC* pDC) override
    {
        const CRect rc(GetSnapRect());
        CBrush br;
        br.CreateSolidBrush(m_bDisabled ? RGB(128, 128, 128) : GetBkColor());
        pDC->FillRect(&rc, &br);
        ++draws;
    }
    int draws = 0;
};

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

} // namespace

TEST(CompositeDraw, ChildrenHeadToTail)
{
    FillBox* a = new FillBox(CRect(0, 0, 40, 40), kRed);
    FillBox* b = new FillBox(CRect(20, 20, 60, 60), kBlue);
    Hold<CFOCompositeShape> c(NewComposite({a, b}));
    c->SetWithLabelShow(FALSE);
    Canvas cv;
    c->OnDraw(&cv.dc);
    EXPECT_EQ(kRed, cv.At(5, 5));
    EXPECT_EQ(kBlue, cv.At(30, 30));   // the tail is drawn last, on top
    EXPECT_EQ(kBlue, cv.At(55, 55));
    EXPECT_EQ(RGB(255, 255, 255), cv.At(50, 5));
}

TEST(CompositeDraw, InvisibleAndFlashingDrawNothing)
{
    FillBox* a = new FillBox(CRect(0, 0, 40, 40), kRed);
    Hold<CFOCompositeShape> c(NewComposite({a}));
    c->SetWithLabelShow(FALSE);
    {
        Canvas cv;
        c->SetVisible(FALSE);
        c->OnDraw(&cv.dc);
        EXPECT_EQ(0, cv.Inked(CRect(0, 0, 64, 64)));
        c->SetVisible(TRUE);
    }
    {
        // A child's own visibility is its own affair.
        Canvas cv;
        a->SetVisible(FALSE);
        c->OnDraw(&cv.dc);
        EXPECT_EQ(0, cv.Inked(CRect(0, 0, 64, 64)));
        a->SetVisible(TRUE);
    }
}

TEST(CompositeDraw, DisabledStateReachesChildren)
{
    FillBox* a = new FillBox(CRect(0, 0, 40, 40), kRed);
    Hold<CFOCompositeShape> c(NewComposite({a}));
    c->SetWithLabelShow(FALSE);
    c->SetDisabled(TRUE);
    Canvas cv;
    c->OnDraw(&cv.dc);
    EXPECT_EQ(RGB(128, 128, 128), cv.At(5, 5));
}

TEST(CompositeDraw, LabelBelowFrameInFontOrSelectionColour)
{
    FillBox* a = new FillBox(CRect(4, 4, 60, 20), RGB(255, 255, 255));
    Hold<CFOCompositeShape> c(NewComposite({a}));
    c->SetObjectCaption("MMMM");
    c->SetFontColor(RGB(0, 128, 0));
    c->UpdateHardWay();
    EXPECT_EQ(CPoint(32, 36), c->GenLabelCenter());
    {
        Canvas cv;
        c->OnDraw(&cv.dc);
        EXPECT_EQ(0, cv.Inked(CRect(0, 0, 64, 20)));
        EXPECT_GT(cv.Count(RGB(0, 128, 0)), 0);
    }
    {
        Canvas cv;
        c->SetSelectedMode(TRUE);
        c->OnDraw(&cv.dc);
        EXPECT_EQ(0, cv.Count(RGB(0, 128, 0)));
        EXPECT_GT(cv.Count(RGB(255, 0, 0)), 0);
        c->SetSelectedMode(FALSE);
    }
    {
        Canvas cv;
        c->SetWithLabelShow(FALSE);
        c->OnDraw(&cv.dc);
        EXPECT_EQ(0, cv.Inked(CRect(0, 0, 64, 64)));
    }
}

TEST(CompositeDraw, PendingReloadRebuildsBeforeDrawing)
{
    Hold<CFOCompositeShape> tmpl(NewComposite({new FillBox(CRect(0, 0, 20, 20), kRed)}));
    gfxData.m_mapCompTemplates.SetAt(4242, tmpl.p);
    CFODataModel model;
    model.SetDesignMode(FALSE);
    Hold<CFOCompositeShape> c(NewComposite({}, CRect(0, 0, 20, 20)));
    c->SetModel(&model);
    c->SetType(4242);
    c->SetWithLabelShow(FALSE);
    c->ResetReloadState();
    Canvas cv;
    c->OnDraw(&cv.dc);
    EXPECT_FALSE(c->IsReloadPending());
    EXPECT_EQ(1, c->GetCompCount());
    EXPECT_EQ(kRed, cv.At(5, 5));
    gfxData.ClearAllSaveLoad();
    c->SetModel(nullptr);
}

// ---- label places and text formats

struct LabelPlace
{
    int nPos;
    CPoint expected;
};

class CompositeLabelPlaceTest : public ::testing::TestWithParam<LabelPlace>
{
};

TEST_P(CompositeLabelPlaceTest, FromFrame)
{
    Hold<CFOCompositeShape> c(NewComposite({}));
    c->SetLabelPosition(GetParam().nPos);
    c->GenDefaultLabelPos(FOPRect(10, 20, 110, 60));
    EXPECT_EQ(GetParam().expected, c->GenLabelCenter());
}

INSTANTIATE_TEST_SUITE_P(Cases, CompositeLabelPlaceTest,
                         ::testing::Values(LabelPlace{0, CPoint(60, 40)}, LabelPlace{1, CPoint(60, 4)},
                                           LabelPlace{2, CPoint(60, 76)}, LabelPlace{3, CPoint(-6, 40)},
                                           LabelPlace{4, CPoint(126, 40)}, LabelPlace{9, CPoint(60, 60)}));

TEST(CompositeDraw, FixRotatedLabels)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(10, 20, 110, 60))}));
    gfxData.m_bFixRotateLabel = TRUE;
    const CPoint pt = c->GenLabelCenter();
    const int nAngle = c->GetRotateAngle();
    c->UpdateHardWay();
    const CRect rcBound(c->GetBoundRect());
    gfxData.m_bFixRotateLabel = FALSE;
    c->UpdateHardWay();
    const CRect rcPlain(c->GetBoundRect());
    EXPECT_EQ(0, nAngle);
    EXPECT_EQ(CRect(c->GetDrawRect()).bottom + 16, pt.y);
    EXPECT_EQ(rcPlain.bottom + 24, rcBound.bottom);
}

struct FormatCase
{
    BOOL bMulti;
    int nHorz, nVert;
    UINT expected;
};

class CompositeFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(CompositeFormatTest, Flags)
{
    const FormatCase& k = GetParam();
    Hold<CFOCompositeShape> c(NewComposite({}));
    c->SetMultiLine(k.bMulti);
    c->SetTextHorzAlignment(k.nHorz);
    c->SetTextVertAlignment(k.nVert);
    EXPECT_EQ(k.expected, c->GetDrawFormatType());
}

INSTANTIATE_TEST_SUITE_P(Cases, CompositeFormatTest,
                         ::testing::Values(FormatCase{TRUE, 0, 2, 0x10}, FormatCase{TRUE, 1, 1, 0x11},
                                           FormatCase{TRUE, 2, 0, 0x12}, FormatCase{FALSE, 0, 0, 0x20},
                                           FormatCase{FALSE, 1, 1, 0x25}, FormatCase{FALSE, 2, 2, 0x2A},
                                           FormatCase{FALSE, 7, 1, 0x24}));

// ---- rectangles and outlines

TEST(CompositeGeometry, TotalsOverVisibleChildren)
{
    CFODrawShape* a = NewBox(CRect(10, 10, 30, 30));
    CFODrawShape* b = NewBox(CRect(50, 40, 70, 90));
    Hold<CFOCompositeShape> c(NewComposite({a, b}));
    a->TrackUpdatePoints();
    b->TrackUpdatePoints();
    EXPECT_EQ(CRect(10, 10, 70, 90), c->GetTotalSnapRect());
    EXPECT_EQ(CRect(10, 10, 70, 90), CRect(c->GetTrackPosition()));
    b->SetVisible(FALSE);
    EXPECT_EQ(CRect(10, 10, 30, 30), c->GetTotalSnapRect());
    a->SetVisible(FALSE);
    EXPECT_TRUE(c->GetTotalSnapRect().IsRectNull());
    EXPECT_TRUE(c->GetTotalBoundRect().IsRectNull());
    EXPECT_TRUE(c->GetMaxRect().IsRectNull());
    EXPECT_TRUE(CRect(c->GetTrackPosition()).IsRectNull());
    Hold<CFOCompositeShape> empty(NewComposite({}, CRect(5, 5, 25, 45)));
    EXPECT_EQ(CRect(empty->GetSnapRect()), empty->GetTotalSnapRect());
    EXPECT_TRUE(empty->GetMaxLinksRect().IsRectNull());
}

TEST(CompositeGeometry, VisibleSnapRectGrowsByLabel)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(10, 10, 30, 30))}));
    c->SetWithLabelShow(TRUE);
    const CRect shown(c->GetVisibleSnapRect());
    c->SetWithLabelShow(FALSE);
    const CRect hidden(c->GetVisibleSnapRect());
    EXPECT_EQ(hidden.bottom + 22, shown.bottom);
    EXPECT_EQ(hidden.top, shown.top);
}

TEST(CompositeGeometry, OutlineOfChildren)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10)), NewBox(CRect(20, 0, 30, 10))}));
    FOPSimpleCompositePolygon poly;
    c->GetPathSimplePolygon(poly);
    EXPECT_EQ(2, poly.Count());
    Hold<CFOCompositeShape> empty(NewComposite({}, CRect(0, 0, 10, 20)));
    empty->GetPathSimplePolygon(poly);
    ASSERT_EQ(1, poly.Count());
}

struct BoundCase
{
    int nBound;
    std::vector<CPoint> points;
};

class CompositeLinkBoundTest : public ::testing::TestWithParam<BoundCase>
{
};

TEST_P(CompositeLinkBoundTest, Outline)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 100, 60))}));
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = GetParam().nBound;
    c->PutAddiValue(FO_ADDI_LINK_BOUND, v, "Link Bound");
    FOPSimpleCompositePolygon poly;
    c->GetPathSimplePolygon2(poly);
    ASSERT_EQ(1, poly.Count());
    const FOPSimplePolygon& p = poly[0];
    ASSERT_EQ(int(GetParam().points.size()), p.GetPointCount());
    for (int i = 0; i < p.GetPointCount(); i++)
        EXPECT_EQ(GetParam().points[i], CPoint(p[i].x, p[i].y)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeLinkBoundTest,
    ::testing::Values(BoundCase{2, {{50, 0}, {0, 60}, {100, 60}, {50, 0}}},
                      BoundCase{3, {{50, 0}, {100, 30}, {50, 60}, {0, 30}, {50, 0}}},
                      BoundCase{0, {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}},
                      // Four arcs through the 45-degree points: a = 50, b = 30.
                      BoundCase{1,
                                {{85, 51}, {104, 39}, {104, 20}, {85, 8}, {65, -2}, {34, -2}, {14, 8},
                                 {-4, 20}, {-4, 39}, {14, 51}, {34, 62}, {65, 62}, {85, 51}}}));

TEST(CompositeGeometry, PathShapesAndConversion)
{
    Hold<CFOCompositeShape> empty(NewComposite({}));
    EXPECT_FALSE(empty->IsAllPathShape());
    Hold<CFOCompositeShape> boxes(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    EXPECT_FALSE(boxes->IsAllPathShape());
    CFODrawShape* pGroup = empty->DoConvertToPathObjNew(nullptr, FALSE);
    ASSERT_NE(nullptr, pGroup);
    pGroup->AddRef();
    EXPECT_EQ(CRect(100, 100, 200, 200), CRect(pGroup->GetSnapRect()));
    EXPECT_TRUE(pGroup->IsKindOf(RUNTIME_CLASS(CFOGroupShape)));
    EXPECT_EQ(0, static_cast<CFOCompositeShape*>(pGroup)->GetCompCount());
    pGroup->Release();
}

TEST(CompositeGeometry, PortNumbering)
{
    CFODrawPortsShape* n = NewNode(CRect(0, 0, 40, 40), 2);
    Hold<CFOCompositeShape> c(NewComposite({n}));
    c->CreateDefaultPort(0.0, 0.5);
    gfxData.m_bPortNumbering = TRUE;
    c->ExtGeometryUpdated(nullptr);
    gfxData.m_bPortNumbering = FALSE;
    EXPECT_EQ(1, c->GetPortAt(0)->GetPortIndex());
    EXPECT_EQ(2, n->GetPortAt(0)->GetPortIndex());
    EXPECT_EQ(3, n->GetPortAt(1)->GetPortIndex());
}

TEST(CompositeGeometry, LabelHandleOnlyForPlacedLabel)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(10, 10, 50, 30))}));
    auto labelHandles = [&]() {
        CFOPHandleList list;
        c->GetPlusSpotLocation(list);
        int n = 0;
        for (int i = 0; i < list.GetHandleCount(); i++)
            if (list.GetHandle(i)->GetKind() == 15) {
                EXPECT_EQ(CPoint(30, 46), CPoint(list.GetHandle(i)->GetPos().x, list.GetHandle(i)->GetPos().y));
                n++;
            }
        return n;
    };
    EXPECT_EQ(0, labelHandles());   // no text
    c->SetObjectCaption("label");
    EXPECT_EQ(1, labelHandles());
    c->SetCenterLabel(TRUE);
    EXPECT_EQ(0, labelHandles());
    c->SetCenterLabel(FALSE);
    c->SetWithLabelShow(FALSE);
    EXPECT_EQ(0, labelHandles());
}

TEST(CompositeGeometry, UpdateFromPointsAndChildren)
{
    CFODrawShape* a = NewBox(CRect(10, 10, 30, 30));
    CFODrawShape* b = NewBox(CRect(50, 40, 70, 90));
    Hold<CFOCompositeShape> c(NewComposite({a, b}));
    c->SetWithLabelShow(FALSE);
    // The matrix as a move or scale leaves it: modified. The full pass
    // clears the flag and every child's mark and numbers the children.
    const struct
    {
        BOOL bFixLabels;
        CRect rcBound;
    } modified[] = {{FALSE, CRect(10, 10, 72, 92)}, {TRUE, CRect(10, 10, 72, 116)}};
    for (const auto& m : modified) {
        gfxData.m_bFixRotateLabel = m.bFixLabels;
        a->m_bInModel = b->m_bInModel = 1;
        c->ResetUpdateFlags();
        c->UpdateComp();
        EXPECT_FALSE(c->GetMatrixData()->m_bChanged);
        EXPECT_EQ(CRect(10, 10, 70, 90), CRect(c->GetSnapRect()));
        EXPECT_EQ(CRect(10, 10, 71, 91), CRect(c->GetSaveRect()));
        EXPECT_EQ(m.rcBound, CRect(c->GetBoundRect())) << m.bFixLabels;
        EXPECT_EQ(0, a->m_bInModel);
        EXPECT_EQ(0, b->m_bInModel);
        EXPECT_EQ(0, a->m_nOrderIndex);
        EXPECT_EQ(1, b->m_nOrderIndex);
    }
    gfxData.m_bFixRotateLabel = FALSE;
    // Unmodified: the points' rectangle, the bounds over the children too.
    b->OffsetAllPoints(CPoint(100, 0));
    c->UpdateComp();
    EXPECT_EQ(CRect(10, 10, 70, 90), CRect(c->GetSnapRect()));
    EXPECT_EQ(CRect(10, 10, 70, 90), CRect(c->GetSaveRect()));
    EXPECT_EQ(CRect(10, 10, 30, 30), CRect(a->GetSnapRect()));
    // The forced pass recomputes from the children's new place.
    c->UpdatePosition();
    c->UpdateHardWay();
    EXPECT_EQ(CRect(10, 10, 170, 90), CRect(c->GetSnapRect()));
    EXPECT_EQ(CRect(10, 10, 170, 90), CRect(c->GetSaveRect()));
    // No children: everything from the points.
    Hold<CFOCompositeShape> empty(NewComposite({}, CRect(5, 5, 25, 45)));
    empty->ResetUpdateFlags();
    empty->UpdateComp();
    EXPECT_EQ(CRect(5, 5, 25, 45), CRect(empty->GetSnapRect()));
    EXPECT_EQ(CRect(5, 5, 25, 45), CRect(empty->GetSaveRect()));
}

TEST(CompositeGeometry, UpdateKeepsTheModelIndexCurrent)
{
    CFODataModel model;
    CFOCompositeShape* c = NewComposite({NewBox(CRect(10, 10, 30, 30)), NewBox(CRect(40, 10, 60, 30))});
    c->SetWithLabelShow(FALSE);
    model.AddShape(c);
    CFODrawShapeSet hits;
    ASSERT_EQ(1, model.ShapesAtPt(&hits, CPoint(20, 20), 0));
    // Moved by its points and children, then brought up to date.
    c->OffsetAllPoints(CPoint(300, 300));
    c->ResetUpdateFlags();
    c->UpdateComp();
    EXPECT_EQ(0, model.ShapesAtPt(&hits, CPoint(20, 20), 0));
    ASSERT_EQ(1, model.ShapesAtPt(&hits, CPoint(320, 320), 0));
    EXPECT_EQ(c, hits.GetAt(0));
    // The model's bounds of the visible shapes follow.
    const FOPRect rc = model.GetAllVisibleObjBoundRect();
    EXPECT_GE(rc.left, 300);
    EXPECT_GE(rc.right, 360);
}
