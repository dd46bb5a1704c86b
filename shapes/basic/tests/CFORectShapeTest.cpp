// The rectangle: its outline and centre port, the polygon hit area, the
// record and its own file, the hot-spot drawing rules, the shadow and the
// value drag.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/factory/CFOShapeFactory.h"

#include <cstdio>

namespace {

const COLORREF kRed = RGB(255, 0, 0);

// A canvas that records the values the shape reports.
class ValueCanvas : public CFOPCanvasCore
{
public:
    void DoEventDragSlider(CFODrawShape*, const double& dValue) override { m_values.push_back(dValue); }
    void InvalidateRectExtend(const CRect& rc) override
    {
        m_nInvalidates++;
        m_bLockSeen = IsLockUpdate();
    }
    std::vector<double> m_values;
    int m_nInvalidates = 0;
    BOOL m_bLockSeen = TRUE;
};

// Answers a fixed value at every point.
class FixedValueRect : public CFORectShape
{
public:
    double GetValueAtPoint(FOPFloat) override { return m_dAt; }
    double m_dAt = 0.0;
    void SetCurrent(double d) { m_dCurrentValue = d; }
};

struct RunMode
{
    BOOL m_bOld = gfxData.m_bRunMode;
    explicit RunMode(BOOL b) { gfxData.m_bRunMode = b; }
    ~RunMode() { gfxData.m_bRunMode = m_bOld; }
};

} // namespace

TEST(RectShape, OutlineKeepsTheGivenCornersAndGetsOneCentrePort)
{
    struct Case
    {
        FOPRect rc;
        const char* points;
    } cases[] = {
        {FOPRect(0, 0, 100, 50), "(0,0)(100,0)(100,50)(0,50)"},
        {FOPRect(100, 50, 40, 10), "(100,50)(40,50)(40,10)(100,10)"},
        {FOPRect(5, 5, 5, 5), "(5,5)(5,5)(5,5)(5,5)"},
    };
    for (const Case& c : cases) {
        Hold<CFORectShape> r;
        r->Create(c.rc, "cap");
        EXPECT_EQ(c.points, PointsText(Outline(*r.p)));
        EXPECT_EQ(30u, r->GetType());
        EXPECT_TRUE(r->IsPolyObject());
        EXPECT_EQ(CString("cap"), r->GetObjectCaption());
    }
    Hold<CFORectShape> r;
    r->Create(FOPRect(0, 0, 100, 60));
    ASSERT_EQ(1, r->GetPortsCount());
    EXPECT_EQ(CPoint(50, 30), r->GetPortAt(0)->GetLinkPoint());
}

TEST(RectShape, HitAreaIsThePolygonAndBoundsReachOnePast)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(10, 20, 110, 70));
    r->UpdateComp();
    const FOPRect rc = r->GetBoundRect();
    // The base may widen the bounds (line, label); never narrow them.
    EXPECT_LE(rc.left, 10);
    EXPECT_LE(rc.top, 20);
    EXPECT_GE(rc.right, 111);
    EXPECT_GE(rc.bottom, 71);
    EXPECT_TRUE(r->GetShapeArea()->PickInArea(CPoint(60, 45), 0));
    EXPECT_FALSE(r->GetShapeArea()->PickInArea(CPoint(200, 45), 0));
}

TEST(RectShape, PublishesTheHotSpotProperty)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(0, 0, 10, 10));
    FO_VALUE v;
    ASSERT_TRUE(r->DoGetInitPropValue(v, 1005));
    EXPECT_EQ(FO_VALUE::FO_TYPE_BOOL, v.m_nValueType);
    EXPECT_FALSE(v.m_bValue);
}

TEST(RectShape, RecordIsTheBaseRecordAndRoundTrips)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(0, 0, 80, 40), "box");
    r->SetBkColor(kRed);
    Hold<CFODrawPortsShape> base;
    // The same state through the base class gives the same bytes.
    *base.p = *r.p;
    EXPECT_EQ(ShapeBytes(*base.p), ShapeBytes(*r.p));

    const Bytes bytes = ShapeBytes(*r.p);
    Hold<CFORectShape> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ(PointsText(Outline(*r.p)), PointsText(Outline(*back.p)));
    EXPECT_EQ(kRed, back->GetBkColor());
    EXPECT_EQ(1, back->GetPortsCount());
    EXPECT_EQ(bytes, ShapeBytes(*back.p));
}

TEST(RectShape, OwnFileSavesOpensAndRefusesBadFiles)
{
    const std::string path = "rect_shape.fos";
    Hold<CFORectShape> r;
    r->Create(FOPRect(3, 4, 53, 34), "file");
    ASSERT_TRUE(r->SaveDocument(path.c_str()));
    Hold<CFORectShape> back;
    ASSERT_TRUE(back->OpenDocument(path.c_str()));
    EXPECT_EQ(PointsText(Outline(*r.p)), PointsText(Outline(*back.p)));

    // A truncated file: the archive fails, the open says so.
    const Bytes bytes = ShapeBytes(*r.p);
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(bytes.data(), 1, bytes.size() / 2, f);
    fclose(f);
    Hold<CFORectShape> bad;
    EXPECT_FALSE(bad->OpenDocument(path.c_str()));
    // The failed open released the file: it can be written again.
    EXPECT_TRUE(r->SaveDocument(path.c_str()));

    // An empty file opens and reads nothing.
    f = fopen(path.c_str(), "wb");
    fclose(f);
    Hold<CFORectShape> empty;
    EXPECT_TRUE(empty->OpenDocument(path.c_str()));
    EXPECT_EQ(0, empty->GetPointCount());

    EXPECT_FALSE(back->OpenDocument("no_such_folder/none.fos"));
    EXPECT_FALSE(back->SaveDocument("no_such_folder/none.fos"));
    remove(path.c_str());
}

TEST(RectShape, FactoryMakesTheRectangle)
{
    CRect rcCreate;
    CFODrawShape* p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 40, 20), 30, rcCreate, "R", "R", "", nullptr);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFORectShape)));
    p->Release();
}

// ---- Drawing

namespace {

struct DrawCase
{
    const char* name;
    BOOL bHot;
    BOOL bDesign;
    BOOL bFlat;
    BOOL bFilledInside;  // centre pixel painted red
    BOOL bAnything;      // any pixel painted
};

void DrawRect(CFORectShape& r, CDC* pDC, BOOL bFlat)
{
    r.PrepareDC(pDC);
    if (bFlat)
        r.OnDrawFlat(pDC);
    else
        r.OnDraw3d(pDC);
    r.ClearDC(pDC);
}

} // namespace

TEST(RectShape, HotSpotDrawingFollowsDesignMode)
{
    const DrawCase cases[] = {
        {"plain 3d", FALSE, TRUE, FALSE, TRUE, TRUE},
        {"plain flat run", FALSE, FALSE, TRUE, TRUE, TRUE},
        {"hot 3d design: outline only", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"hot flat design: filled", TRUE, TRUE, TRUE, TRUE, TRUE},
        {"hot 3d run: nothing", TRUE, FALSE, FALSE, FALSE, FALSE},
        {"hot flat run: nothing", TRUE, FALSE, TRUE, FALSE, FALSE},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFODataModel model;
        model.SetDesignMode(c.bDesign);
        Hold<CFORectShape> r;
        r->Create(FOPRect(10, 10, 50, 40));
        r->SetModel(&model);
        r->SetBkColor(kRed);
        r->SetBrushType(1);
        r->PutPropBoolValue(1005, c.bHot);
        Surface s(64, 64);
        DrawRect(*r.p, s.DC(), c.bFlat);
        EXPECT_EQ(c.bFilledInside, s.At(30, 25) == 0xFF0000) << std::hex << s.At(30, 25);
        EXPECT_EQ(c.bAnything, s.CountNonWhite() > 0);
        r->SetModel(nullptr);
    }
}

TEST(RectShape, WithoutAModelDrawsAsInDesignMode)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(10, 10, 50, 40));
    r->SetBkColor(kRed);
    r->SetBrushType(1);
    r->PutPropBoolValue(1005, TRUE);
    Surface s(64, 64);
    DrawRect(*r.p, s.DC(), FALSE);
    EXPECT_TRUE(s.IsWhite(30, 25));
    EXPECT_FALSE(s.IsWhite(10, 25));  // the outline
}

TEST(RectShape, HotSpotCacheHoldsUntilCopyOrLoad)
{
    CFODataModel model;
    model.SetDesignMode(FALSE);
    Hold<CFORectShape> r;
    r->Create(FOPRect(10, 10, 50, 40));
    r->SetModel(&model);
    r->SetBkColor(kRed);
    r->SetBrushType(1);
    {
        Surface s(64, 64);
        DrawRect(*r.p, s.DC(), TRUE);
        EXPECT_EQ(0xFF0000u, s.At(30, 25));
    }
    // Read as FALSE once: turning the property on now changes nothing.
    r->PutPropBoolValue(1005, TRUE);
    {
        Surface s(64, 64);
        DrawRect(*r.p, s.DC(), TRUE);
        EXPECT_EQ(0xFF0000u, s.At(30, 25));
    }
    // A copy reads it afresh.
    CFODrawShape* pCopy = r->Copy();
    pCopy->AddRef();
    pCopy->SetModel(&model);
    {
        Surface s(64, 64);
        DrawRect(*static_cast<CFORectShape*>(pCopy), s.DC(), TRUE);
        EXPECT_EQ(0, s.CountNonWhite());
    }
    pCopy->SetModel(nullptr);
    pCopy->Release();
    // So does a load.
    const Bytes bytes = ShapeBytes(*r.p);
    ASSERT_EQ(-1, LoadShape(*r.p, bytes));
    {
        Surface s(64, 64);
        DrawRect(*r.p, s.DC(), TRUE);
        EXPECT_EQ(0, s.CountNonWhite());
    }
    r->SetModel(nullptr);
}

TEST(RectShape, ShadowIsOffsetAndSkippedForARunModeHotSpot)
{
    for (BOOL bDesign : {TRUE, FALSE}) {
        SCOPED_TRACE(bDesign ? "design" : "run");
        CFODataModel model;
        model.SetDesignMode(bDesign);
        Hold<CFORectShape> r;
        r->Create(FOPRect(10, 10, 30, 30));
        r->SetModel(&model);
        r->SetShadow(TRUE);
        r->SetShadowOffsetX(10);
        r->SetShadowOffsetY(10);
        r->PutPropBoolValue(1005, TRUE);
        r->PutPropColorValue(1705, RGB(0, 0, 255));
        r->SetShadowBrushType(1);
        Surface s(64, 64);
        r->PrepareShadowDC(s.DC());
        r->OnDrawShadow(s.DC());
        r->ClearShadowDC(s.DC());
        // Only the offset part of the shadow lies outside the rectangle.
        EXPECT_EQ(bDesign, !s.IsWhite(35, 35));
        EXPECT_TRUE(s.IsWhite(5, 5));
        r->SetModel(nullptr);
    }
}

TEST(RectShape, RotatedRectangleFillsItsPolygon)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(20, 20, 44, 44));
    r->SetBkColor(kRed);
    r->SetBrushType(1);
    r->RotateShape(450, 32, 32);
    ASSERT_NE(0, r->GetRotateAngle());
    Surface s(64, 64);
    DrawRect(*r.p, s.DC(), FALSE);
    EXPECT_EQ(0xFF0000u, s.At(32, 32));
    // The corner of the unrotated rectangle lies outside the turned one.
    EXPECT_TRUE(s.IsWhite(21, 21));
    // The tip of the turned square reaches beyond the unrotated edge.
    EXPECT_FALSE(s.IsWhite(32, 17));
}

// ---- Value drag

TEST(RectShape, ValueUpdateClampsAndSteps)
{
    struct Case
    {
        double dAt;
        BOOL bStep;
        double dStep;
        double dCurrent;
        int nCalls;
        double dExpected;
    } cases[] = {
        {57.0, TRUE, 10.0, 0.0, 1, 50.0},
        {120.0, TRUE, 10.0, 0.0, 1, 100.0},
        {-5.0, TRUE, 10.0, 50.0, 1, 0.0},
        {57.0, TRUE, 0.0, 0.0, 1, 57.0},
        {57.0, TRUE, -2.0, 0.0, 1, 57.0},
        {57.0, FALSE, 10.0, 0.0, 1, 57.0},
        {5.7, FALSE, 1.0, 5.0, 0, 5.0},  // integer part unchanged: no setter
    };
    RunMode run(FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dAt);
        ValueCanvas canvas;
        Hold<FixedValueRect> r;
        r->Create(FOPRect(0, 0, 100, 100));
        r->SetParentWnd(&canvas);
        r->SetCurrent(c.dCurrent);
        r->m_dAt = c.dAt;
        r->PutPropBoolValue(1531, c.bStep);
        r->PutPropDoubleValue(1532, c.dStep);
        r->OnLButtonUp(0, CPoint(50, 50));
        ASSERT_EQ(size_t(c.nCalls), canvas.m_values.size());
        EXPECT_DOUBLE_EQ(c.dExpected, r->GetCurrentValue());
        r->SetParentWnd(nullptr);
    }
}

TEST(RectShape, ReleaseWithDragDisabledOnlyClearsThePress)
{
    RunMode run(TRUE);
    ValueCanvas canvas;
    Hold<FixedValueRect> r;
    r->Create(FOPRect(0, 0, 100, 100));
    r->SetParentWnd(&canvas);
    r->AddBoolUserProperty(2180, TRUE, "rotary");
    r->m_dAt = 70.0;
    r->OnLButtonDown(0, CPoint(50, 50));
    EXPECT_TRUE(r->IsValuePressed());
    r->PutPropBoolValue(1539, FALSE);
    r->OnLButtonUp(0, CPoint(50, 50));
    EXPECT_FALSE(r->IsValuePressed());
    EXPECT_TRUE(canvas.m_values.empty());
    r->SetParentWnd(nullptr);
}

TEST(RectShape, PressStartsADragOnlyWhenEverySwitchIsOn)
{
    struct Case
    {
        BOOL bRun, bRotary, bEnable;
        CPoint pt;
        BOOL bPressed;
    } cases[] = {
        {TRUE, TRUE, TRUE, CPoint(50, 50), TRUE},   {FALSE, TRUE, TRUE, CPoint(50, 50), FALSE},
        {TRUE, FALSE, TRUE, CPoint(50, 50), FALSE}, {TRUE, TRUE, FALSE, CPoint(50, 50), FALSE},
        {TRUE, TRUE, TRUE, CPoint(500, 50), FALSE},
    };
    for (const Case& c : cases) {
        RunMode run(c.bRun);
        Hold<CFORectShape> r;
        r->Create(FOPRect(0, 0, 100, 100));
        r->AddBoolUserProperty(2180, c.bRotary, "rotary");
        r->PutPropBoolValue(1539, c.bEnable);
        r->OnLButtonDown(0, c.pt);
        EXPECT_EQ(c.bPressed, r->IsValuePressed());
        r->OnCancelMode();
        EXPECT_FALSE(r->IsValuePressed());
    }
}

TEST(RectShape, DragMovesTheValueAndTurnsTheShape)
{
    RunMode run(TRUE);
    ValueCanvas canvas;
    canvas.LockUpdate(TRUE);
    Hold<FixedValueRect> r;
    r->Create(FOPRect(0, 0, 100, 100));
    r->SetParentWnd(&canvas);
    r->AddBoolUserProperty(2180, TRUE, "rotary");
    r->AddIntUserProperty(2183, 900, "sweep");  // a quarter turn over 0..100
    r->OnLButtonDown(0, CPoint(50, 50));
    ASSERT_TRUE(r->IsValuePressed());
    r->m_dAt = 50.0;
    r->OnMouseMove(0, CPoint(60, 50));
    ASSERT_EQ(1u, canvas.m_values.size());
    EXPECT_DOUBLE_EQ(50.0, canvas.m_values[0]);
    EXPECT_EQ(450, r->GetRotateAngle());
    EXPECT_EQ(1, canvas.m_nInvalidates);
    EXPECT_FALSE(canvas.m_bLockSeen);  // invalidated with the lock off
    EXPECT_TRUE(canvas.IsLockUpdate());  // and the lock restored
    // The same value again changes nothing.
    r->OnMouseMove(0, CPoint(60, 50));
    EXPECT_EQ(1u, canvas.m_values.size());
    r->SetParentWnd(nullptr);
}

TEST(RectShape, RotaryValueIsStoredUnclampedWhilePressed)
{
    RunMode run(TRUE);
    ValueCanvas canvas;
    Hold<CFORectShape> r;
    r->Create(FOPRect(0, 0, 100, 100));
    r->SetParentWnd(&canvas);
    r->AddBoolUserProperty(2180, TRUE, "rotary");
    r->OnLButtonDown(0, CPoint(50, 50));
    ASSERT_TRUE(r->IsValuePressed());
    r->SetSimpleValue(150.0);
    EXPECT_DOUBLE_EQ(150.0, r->GetCurrentValue());
    r->OnCancelMode();
    r->SetSimpleValue(150.0 + 1);
    EXPECT_DOUBLE_EQ(100.0, r->GetCurrentValue());
    r->SetParentWnd(nullptr);
}

TEST(RectShape, ConvertsToAClosedPath)
{
    Hold<CFORectShape> r;
    r->Create(FOPRect(0, 0, 40, 20));
    CFODrawShape* pPath = r->DoConvertToPathObj(nullptr, FALSE);
    ASSERT_TRUE(pPath);
    pPath->AddRef();
    const CRect rc(pPath->GetSnapRect());
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(40, rc.right);
    EXPECT_EQ(20, rc.bottom);
    pPath->Release();
}
