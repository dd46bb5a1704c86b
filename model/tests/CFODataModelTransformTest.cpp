// Scaling, grouping, rotating, mirroring, aligning and skewing lists of
// shapes through the model's primitives.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EditingTestSupport.h"
#include "shapes/composite/CFOGroupShape.h"

using namespace editing_test;

namespace {

CPoint CentreOf(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void ClearFlags(CFODataModel& model)
{
    model.m_bNeedRedraw = model.m_bNeedRebuild = FALSE;
    model.SetModifiedFlag(FALSE);
}

} // namespace

// ---- Scaling

TEST(CFODataModelTransformTest, ScaleShapesAboutEachControlPoint)
{
    struct Case
    {
        double sx, sy;
        FO_CONTROL_HANDLE nHandle;
        int nResult;
        Box expected;
    } cases[] = {
        {1.0, 1.0, TopLeft, 0, Box(100, 100, 140, 120)},
        {2.0, 1.0, TopLeft, 1, Box(100, 100, 180, 120)},
        {2.0, 1.0, FOCenter, 1, Box(80, 100, 160, 120)},
        {2.0, 1.0, BottomRight, 1, Box(60, 100, 140, 120)},
        {1.0, 0.5, BottomCenter, 1, Box(100, 110, 140, 120)},
        {0.5, 2.0, FO_CONTROL_HANDLE(42), 1, Box(110, 90, 130, 130)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* p = AddRect(model, 100, 100, 140, 120);
        ClearFlags(model);
        p->m_bChangeMark = FALSE;
        EXPECT_EQ(c.nResult, model.ScaleShapes(Shapes({p}), c.sx, c.sy, c.nHandle));
        EXPECT_EQ(c.expected, BoxOf(p->GetSnapRect())) << c.sx << " x " << c.sy << " handle " << int(c.nHandle);
        EXPECT_EQ(c.nResult, model.IsModified());
        EXPECT_EQ(c.nResult == 1, bool(p->m_bChangeMark)) << "the change mark follows a real scaling";
        EXPECT_FALSE(model.m_bNeedRedraw) << "only the modified flag is set";

        CFODataModel model2;
        CFODrawShape* q = AddRect(model2, 100, 100, 140, 120);
        EXPECT_EQ(c.nResult, model2.ScaleShape(q, c.sx, c.sy, c.nHandle));
        EXPECT_EQ(c.expected, BoxOf(q->GetSnapRect()));
    }
}

TEST(CFODataModelTransformTest, ScaleShapesAboutOneReferencePointAlwaysRuns)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 10, 10, 20, 20);
    CFODrawShape* b = AddRect(model, 30, 10, 40, 30);
    ClearFlags(model);
    EXPECT_EQ(1, model.ScaleShapes(Shapes({a, b}), FOPPoint(10, 10), FOPFraction(3, 1), FOPFraction(1, 2)));
    EXPECT_EQ(Box(10, 10, 40, 15), BoxOf(a->GetSnapRect()));
    EXPECT_EQ(Box(70, 10, 100, 20), BoxOf(b->GetSnapRect()));
    EXPECT_TRUE(model.IsModified());
    EXPECT_TRUE(model.m_bNeedRedraw);
    ClearFlags(model);
    EXPECT_EQ(1, model.ScaleShapes(Shapes({a}), FOPPoint(0, 0), FOPFraction(1, 1), FOPFraction(1, 1)));
    EXPECT_TRUE(model.IsModified()) << "no comparison with 1";
}

TEST(CFODataModelTransformTest, AFlipAboutTheListCentreKeepsThatCentre)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 21, 50);
    CFODrawShape* b = AddRect(model, 60, 10, 101, 40);
    const Shapes list({a, b});
    const CPoint c0 = CentreOf(model.GetTotalSnapRect(list));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1, model.ScaleShapeExt(list, c0.x, c0.y, -1.0, 1.0));
        EXPECT_EQ(c0, CentreOf(model.GetTotalSnapRect(list))) << "flip " << i;
    }
    EXPECT_EQ(1, model.ScaleShapeExt(list, c0.x, c0.y, 1.0, -1.0));
    EXPECT_EQ(c0, CentreOf(model.GetTotalSnapRect(list)));
    EXPECT_EQ(0, model.ScaleShapeExt(list, c0.x, c0.y, 1.0, 1.0));
}

TEST(CFODataModelTransformTest, AFlipAboutAnotherPointIsNotMovedBack)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 10, 0, 30, 50);
    EXPECT_EQ(1, model.ScaleShapeExt(Shapes({a}), 0.0, 0.0, -1.0, 1.0));
    EXPECT_EQ(Box(-30, 0, -10, 50), BoxOf(a->GetSnapRect()));
}

TEST(CFODataModelTransformTest, ScaleCanvasScalesEveryShapeAboutTheCanvasOrigin)
{
    struct Case
    {
        CRect rcOld;
        CSize szNew;
        int nResult;
        Box expected;
        CSize szAfter;
    } cases[] = {
        {CRect(0, 0, 1000, 1000), CSize(2000, 1000), 1, Box(200, 50, 240, 70), CSize(2000, 1000)},
        {CRect(0, 0, 1000, 1000), CSize(-1, 500), 1, Box(100, 25, 120, 35), CSize(1000, 500)},
        {CRect(0, 0, 1000, 1000), CSize(1000, 1000), 0, Box(100, 50, 120, 70), CSize(1000, 1000)},
        // A page of no height gives no vertical proportion: that axis stays.
        {CRect(0, 0, 1000, 0), CSize(2000, 500), 1, Box(200, 50, 240, 70), CSize(2000, 500)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPagePositionNew(c.rcOld);
        CFODrawShape* p = AddRect(model, 100, 50, 120, 70);
        ClearFlags(model);
        EXPECT_EQ(c.nResult, model.ScaleCanvasAndScaleAllShapes(c.szNew));
        EXPECT_EQ(c.expected, BoxOf(p->GetSnapRect())) << c.szNew.cx << " x " << c.szNew.cy;
        EXPECT_EQ(c.szAfter, model.GetCanvasSize());
        EXPECT_FALSE(model.IsModified()) << "no flag of the model changes";
    }
}

TEST(CFODataModelTransformTest, ScaleAllShapesUsesThePageOriginAndScaleAllShapesWithOnlyOffsets)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(100, 100, 1100, 1100));
    CFODrawShape* p = AddRect(model, 200, 200, 220, 240);
    ClearFlags(model);
    EXPECT_EQ(1, model.ScaleAllShapes(2.0, 0.5));
    EXPECT_EQ(Box(300, 150, 340, 170), BoxOf(p->GetSnapRect()));
    EXPECT_FALSE(model.IsModified()) << "no flag of the model changes";
    EXPECT_EQ(1, model.ScaleAllShapesWith(model.GetShapes(), FOPPoint(5, -5), 9.0, 9.0));
    EXPECT_EQ(Box(305, 145, 345, 165), BoxOf(p->GetSnapRect()));
}

// ---- Group and ungroup

TEST(CFODataModelTransformTest, GroupTakesTheShapesInDrawingOrderAndPutsTheGroupWhereAsked)
{
    for (int nPosition : {-1, 0, 3}) {
        CFODataModel model;
        std::vector<CFODrawShape*> s;
        for (int i = 0; i < 9; ++i)
            s.push_back(AddRect(model, 20 * i, 0, 20 * i + 10, 10));
        CFOGroupShape* pGroup = new CFOGroupShape;
        pGroup->AddRef();
        pGroup->SetObjectName("old name");
        ClearFlags(model);
        EXPECT_EQ(1, model.Group(Shapes({s[7], s[2], s[4]}), pGroup, nPosition));
        std::vector<CFODrawShape*> children;
        for (POSITION pos = pGroup->GetCompList()->GetHeadPosition(); pos;)
            children.push_back(pGroup->GetCompList()->GetNext(pos));
        EXPECT_EQ((std::vector<CFODrawShape*>{s[2], s[4], s[7]}), children);
        ASSERT_EQ(7, model.GetShapes()->GetCount());
        const int nAt = nPosition < 0 ? 6 : nPosition;
        EXPECT_EQ(pGroup, model.GetShapeAt(nAt)) << "position " << nPosition;
        for (CFODrawShape* p : children) {
            EXPECT_EQ(0, model.FindShape(p));
            EXPECT_EQ(pGroup, p->GetMainShape());
        }
        EXPECT_NE(CString("old name"), pGroup->GetObjectName());
        EXPECT_FALSE(pGroup->GetObjectName().IsEmpty());
        EXPECT_EQ(Box(40, 0, 150, 10), BoxOf(pGroup->GetSnapRect()));
        EXPECT_TRUE(model.IsModified());
        EXPECT_TRUE(model.m_bNeedRebuild);
        // Only the group is hit at a former child's place.
        CFODrawShapeSet hit;
        model.ShapesAtPt(&hit, CPoint(45, 5), 0);
        ASSERT_EQ(1, hit.GetCount());
        EXPECT_EQ(static_cast<FOIUnknown*>(pGroup), hit.GetAt(0));
        pGroup->Release();
    }
}

TEST(CFODataModelTransformTest, GroupTakesADuplicateOnceAndNeverTheGroupItself)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    EXPECT_EQ(1, model.Group(Shapes({a, b, a}), pGroup, -1));
    EXPECT_EQ(2, pGroup->GetCompCount());
    CFOGroupShape* pOuter = new CFOGroupShape;
    pOuter->AddRef();
    EXPECT_EQ(0, model.Group(Shapes({pOuter}), pOuter, -1)) << "nothing left to group";
    EXPECT_EQ(1, model.Group(Shapes({pGroup, pOuter}), pOuter, -1));
    EXPECT_EQ(1, pOuter->GetCompCount());
    EXPECT_EQ(pGroup, pOuter->GetCompList()->GetHead());
    pOuter->Release();
    pGroup->Release();
}

TEST(CFODataModelTransformTest, GroupOfAnEmptyListChangesNothing)
{
    CFODataModel model;
    AddRect(model, 0, 0, 10, 10);
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    ClearFlags(model);
    EXPECT_EQ(0, model.Group(ShapeList(), pGroup, -1));
    EXPECT_EQ(1, model.GetShapes()->GetCount());
    EXPECT_FALSE(model.IsModified());
    pGroup->Release();
}

TEST(CFODataModelTransformTest, UngroupPutsMappedChildrenBackAndTheOthersOnTop)
{
    CFODataModel model;
    std::vector<CFODrawShape*> s;
    for (int i = 0; i < 5; ++i)
        s.push_back(AddRect(model, 20 * i, 0, 20 * i + 10, 10));
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    model.Group(Shapes({s[1], s[3], s[4]}), pGroup, -1);
    ASSERT_EQ(3, model.GetShapes()->GetCount()); // s0 s2 group

    CMap<CFODrawShape*, CFODrawShape*, int, int> map;
    map.SetAt(s[1], 1);
    map.SetAt(s[3], 0);
    EXPECT_EQ(1, model.Ungroup(pGroup, &map));
    EXPECT_EQ((std::vector<CFODrawShape*>{s[3], s[1], s[0], s[2], s[4]}), Order(model));
    EXPECT_EQ(0, model.FindShape(pGroup));
    EXPECT_EQ(0, pGroup->GetCompCount());
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i) {
        CFODrawShape* p = model.GetShapeAt(i);
        EXPECT_EQ(i, p->m_nOrderIndex);
        EXPECT_EQ(1, p->m_bInModel);
        EXPECT_EQ(nullptr, p->GetMainShape());
    }
    // Each former child is hit at its place again.
    for (int i : {1, 3, 4}) {
        CFODrawShapeSet hit;
        model.ShapesAtPt(&hit, CPoint(20 * i + 5, 5), 0);
        ASSERT_EQ(1, hit.GetCount()) << "child " << i;
        EXPECT_EQ(static_cast<FOIUnknown*>(s[i]), hit.GetAt(0));
    }
    pGroup->Release();
}

TEST(CFODataModelTransformTest, UngroupWithoutAMapAppendsAndAnEmptyGroupStays)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFODrawShape* c = AddRect(model, 40, 0, 50, 10);
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    model.Group(Shapes({a, c}), pGroup, 0);
    EXPECT_EQ(1, model.Ungroup(pGroup, nullptr));
    EXPECT_EQ((std::vector<CFODrawShape*>{b, a, c}), Order(model));

    CFOGroupShape* pEmpty = new CFOGroupShape;
    pEmpty->AddRef();
    model.AddShape(pEmpty);
    ClearFlags(model);
    EXPECT_EQ(1, model.Ungroup(pEmpty, nullptr));
    EXPECT_EQ(1, model.FindShape(pEmpty)) << "a group without children stays";
    EXPECT_FALSE(model.IsModified());
    pEmpty->Release();
    pGroup->Release();
}

// ---- Rotate, mirror, align and skew

TEST(CFODataModelTransformTest, RotatingASelectionAboutItsCentreKeepsTheCentre)
{
    OutlineWriter out("model_rotate_outlines.txt");
    for (int nAngle : {900, 450, -300, 1800}) {
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
        CFODrawShape* b = AddRect(model, 70, 30, 101, 91);
        CFODrawShape* c = AddRect(model, 20, 100, 33, 117);
        const Shapes list({a, b, c});
        const CPoint c0 = CentreOf(model.GetTotalSnapRect(list));
        char szCase[64];
        std::snprintf(szCase, sizeof(szCase), "rotate %d %ld %ld", nAngle, long(c0.x), long(c0.y));
        out.Write(szCase, a);
        out.Write("before", b);
        out.Write("before", c);
        ClearFlags(model);
        EXPECT_EQ(1, model.RotateShapeExt(list, list, c0.x, c0.y, nAngle));
        EXPECT_EQ(c0, CentreOf(model.GetTotalSnapRect(list))) << "angle " << nAngle;
        for (CFODrawShape* p : {a, b, c}) {
            out.Write("after", p);
            EXPECT_TRUE(p->m_bChangeMark);
        }
    }
    EXPECT_TRUE(out.IsOpen());
}

TEST(CFODataModelTransformTest, RotateShapeExtEdgeCases)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddRect(model, 100, 0, 140, 20);
    const Shapes list({a, b});
    EXPECT_EQ(0, model.RotateShapeExt(list, list, 70, 10, 0));
    EXPECT_EQ(Box(0, 0, 40, 20), BoxOf(a->GetSnapRect()));

    // About a point that is not the centre: turned, not moved back.
    EXPECT_EQ(1, model.RotateShapeExt(list, list, 0, 0, 1800));
    EXPECT_EQ(Box(-40, -20, 0, 0), BoxOf(a->GetSnapRect()));
    EXPECT_EQ(Box(-140, -20, -100, 0), BoxOf(b->GetSnapRect()));

    // A reference list of another size: nothing is moved back.
    CFODataModel pair;
    CFODrawShape* p = AddRect(pair, 0, 0, 40, 20);
    CFODrawShape* q = AddRect(pair, 100, 0, 140, 20);
    EXPECT_EQ(1, pair.RotateShapeExt(Shapes({p, q}), Shapes({p}), 20, 10, 450));
    const CRect rcTurned(p->GetSnapRect());
    EXPECT_NEAR(20, (rcTurned.left + rcTurned.right) / 2, 1) << "turned about its own centre, not moved";
    EXPECT_NEAR(10, (rcTurned.top + rcTurned.bottom) / 2, 1);

    // A single shape: turned, no change mark, nothing moved back.
    CFODataModel single;
    CFODrawShape* s = AddRect(single, 0, 0, 40, 20);
    s->m_bChangeMark = FALSE;
    ClearFlags(single);
    EXPECT_EQ(1, single.RotateShapeExt(Shapes({s}), Shapes({s}), 20, 10, 900));
    EXPECT_EQ(Box(10, -10, 30, 30), BoxOf(s->GetSnapRect()));
    EXPECT_FALSE(s->m_bChangeMark);
    EXPECT_FALSE(single.IsModified());
}

TEST(CFODataModelTransformTest, RotateShapesTurnsEachAboutItsOwnRotationCentre)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddRect(model, 100, 100, 160, 120);
    ClearFlags(model);
    EXPECT_EQ(0, model.RotateShapes(Shapes({a, b}), 0));
    EXPECT_FALSE(model.IsModified());
    double ax, ay, bx, by;
    a->GetRotateCenter(ax, ay);
    b->GetRotateCenter(bx, by);
    EXPECT_EQ(1, model.RotateShapes(Shapes({a, b}), 900));
    const CRect ra(a->GetSnapRect()), rb(b->GetSnapRect());
    EXPECT_EQ(20, ra.Width());
    EXPECT_EQ(40, ra.Height());
    EXPECT_EQ(20, rb.Width());
    EXPECT_EQ(60, rb.Height());
    EXPECT_NEAR(ax, (ra.left + ra.right) / 2.0, 1.0);
    EXPECT_NEAR(by, (rb.top + rb.bottom) / 2.0, 1.0);
    EXPECT_TRUE(model.IsModified());
    EXPECT_TRUE(model.m_bNeedRedraw);
}

TEST(CFODataModelTransformTest, MirrorsFlipAboutTheListCentre)
{
    struct Case
    {
        bool bHorizontal;
        Box a, b;
    } cases[] = {
        {true, Box(80, 0, 100, 50), Box(0, 10, 40, 40)},
        {false, Box(0, 0, 20, 50), Box(60, 10, 100, 40)},
    };
    OutlineWriter out("model_mirror_outlines.txt");
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 0, 0, 20, 50);
        CFODrawShape* b = AddRect(model, 60, 10, 100, 40);
        const Shapes list({a, b});
        out.Write(c.bHorizontal ? "mirror-x 50 25" : "mirror-y 50 25", a);
        out.Write("before", b);
        ClearFlags(model);
        if (c.bHorizontal)
            model.MirrorShapesHorizontal(list);
        else
            model.MirrorShapesVertical(list);
        EXPECT_EQ(c.a, BoxOf(a->GetSnapRect()));
        EXPECT_EQ(c.b, BoxOf(b->GetSnapRect()));
        out.Write("after", a);
        out.Write("after", b);
        EXPECT_TRUE(model.IsModified());
        EXPECT_TRUE(model.m_bNeedRedraw);
    }
}

TEST(CFODataModelTransformTest, MirrorWithAReferenceListSetsNoModelFlag)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 20, 50);
    ClearFlags(model);
    EXPECT_EQ(0, model.MirrorShapes(Shapes({a}), Shapes({a}), CPoint(5, 5), CPoint(5, 5)));
    EXPECT_EQ(0, model.MirrorShapes(Shapes({a}), CPoint(5, 5), CPoint(5, 5)));
    EXPECT_EQ(1, model.MirrorShapes(Shapes({a}), Shapes({a}), CPoint(100, 0), CPoint(100, 10)));
    EXPECT_EQ(Box(180, 0, 200, 50), BoxOf(a->GetSnapRect())) << "left where the reflection put it";
    EXPECT_TRUE(a->m_bChangeMark);
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(model.m_bNeedRedraw);
}

TEST(CFODataModelTransformTest, AlignTableOfEdgesAndCentres)
{
    struct Case
    {
        FOPHorzAlign h;
        FOPVertAlign v;
        std::vector<Box> expected;
    } cases[] = {
        {FOPHorzAlignLeft, FOPVertAlignNone, {Box(10, 0, 30, 20), Box(10, 30, 40, 60), Box(10, 5, 50, 15)}},
        {FOPHorzAlignRight, FOPVertAlignNone, {Box(90, 0, 110, 20), Box(80, 30, 110, 60), Box(70, 5, 110, 15)}},
        {FOPHorzAlignCenter, FOPVertAlignNone, {Box(50, 0, 70, 20), Box(45, 30, 75, 60), Box(40, 5, 80, 15)}},
        {FOPHorzAlignNone, FOPVertAlignTop, {Box(10, 0, 30, 20), Box(40, 0, 70, 30), Box(70, 0, 110, 10)}},
        {FOPHorzAlignNone, FOPVertAlignBottom, {Box(10, 40, 30, 60), Box(40, 30, 70, 60), Box(70, 50, 110, 60)}},
        {FOPHorzAlignLeft, FOPVertAlignCenter, {Box(10, 20, 30, 40), Box(10, 15, 40, 45), Box(10, 25, 50, 35)}},
        {FOPHorzAlign(9), FOPVertAlign(9), {Box(10, 0, 30, 20), Box(40, 30, 70, 60), Box(70, 5, 110, 15)}},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 10, 0, 30, 20);
        CFODrawShape* b = AddRect(model, 40, 30, 70, 60);
        CFODrawShape* d = AddRect(model, 70, 5, 110, 15);
        ClearFlags(model);
        model.AlignShapesWithoutMain(Shapes({a, b, d}), c.h, c.v, 0);
        EXPECT_EQ(c.expected, (std::vector<Box>{BoxOf(a->GetSnapRect()), BoxOf(b->GetSnapRect()),
                                                 BoxOf(d->GetSnapRect())}))
            << "horizontal " << int(c.h) << " vertical " << int(c.v);
        EXPECT_TRUE(model.IsModified());
    }
}

TEST(CFODataModelTransformTest, AlignKeepsMoveProtectedShapesAndAlignsASingleShapeWithThePage)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 1000, 800));
    CFODrawShape* a = AddRect(model, 10, 0, 30, 20);
    CFODrawShape* b = AddRect(model, 200, 30, 230, 60);
    b->SetMoveProtect(TRUE);
    CFODrawShape* c = AddRect(model, 70, 5, 110, 15);
    model.AlignShapesWithoutMain(Shapes({a, b, c}), FOPHorzAlignRight, FOPVertAlignNone, 0);
    EXPECT_EQ(Box(210, 0, 230, 20), BoxOf(a->GetSnapRect())) << "the protected shape widens the reference";
    EXPECT_EQ(Box(200, 30, 230, 60), BoxOf(b->GetSnapRect()));
    EXPECT_EQ(Box(190, 5, 230, 15), BoxOf(c->GetSnapRect()));

    model.AlignShapesWithoutMain(Shapes({c}), FOPHorzAlignCenter, FOPVertAlignNone, 0);
    EXPECT_EQ(Box(480, 5, 520, 15), BoxOf(c->GetSnapRect())) << "centred on the page";

    ClearFlags(model);
    model.AlignShapesWithoutMain(Shapes({a, c}), FOPHorzAlignNone, FOPVertAlignNone, 0);
    model.AlignShapesWithoutMain(ShapeList(), FOPHorzAlignLeft, FOPVertAlignNone, 0);
    EXPECT_FALSE(model.IsModified()) << "nothing to do returns at once";
}

TEST(CFODataModelTransformTest, SkewTouchesPointBasedShapesOnly)
{
    OutlineWriter out("model_skew_outlines.txt");
    for (bool bX : {true, false}) {
        CFODataModel model;
        CFODrawShape* pPoly = AddRect(model, 0, 0, 100, 50);
        pPoly->SetPolyObject(TRUE);
        CFODrawShape* pPlain = AddRect(model, 200, 0, 300, 50);
        pPlain->SetPolyObject(FALSE);
        out.Write(bX ? "skew-x 1 0 0" : "skew-y 1 0 0", pPoly);
        ClearFlags(model);
        const Shapes list({pPoly, pPlain});
        EXPECT_EQ(0, bX ? model.SkewXShapes(list, 0, 0, 0) : model.SkewYShapes(list, 0, 0, 0));
        EXPECT_EQ(1, bX ? model.SkewXShapes(list, 1, 0, 0) : model.SkewYShapes(list, 1, 0, 0));
        out.Write("after", pPoly);
        EXPECT_NE(Box(0, 0, 100, 50), BoxOf(pPoly->GetSnapRect())) << (bX ? "x" : "y");
        EXPECT_EQ(Box(200, 0, 300, 50), BoxOf(pPlain->GetSnapRect()));
        EXPECT_TRUE(pPoly->m_bChangeMark);
        EXPECT_FALSE(model.IsModified());
    }
}
