// Model drawing checked by its pixels in DIB sections: the in-view list,
// window controls on top, the big-draw switches, tab-order badges and
// database labels, previews; then bounds and collections.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

constexpr char kWndControl[] = "CFOWndControlShape";

// Fills its rectangle with its colour and records the drawing switches
// it was drawn under.
class SpyShape : public CFODrawShape
{
public:
    static inline std::vector<SpyShape*> drawn;
    COLORREF cr = RGB(0, 0, 0);
    BOOL bShadow = -1, bSmooth = -1;
    void OnDraw(CDC* pDC) override
    {
        bShadow = gfxData.m_bDrawShadow;
        bSmooth = gfxData.m_bSmoothDraw;
        drawn.push_back(this);
        Paint(pDC);
    }
    void OnDrawTrackCustom(CDC* pDC) override { Paint(pDC); }

private:
    void Paint(CDC* pDC)
    {
        const CRect rc(GetSnapRect());
        HBRUSH hbr = ::CreateSolidBrush(cr);
        ::FillRect(pDC->m_hDC, &rc, hbr);
        ::DeleteObject(hbr);
    }
};

class WndControlLike : public SpyShape
{
public:
    CRuntimeClass* GetRuntimeClass() const override
    {
        static CRuntimeClass rc = {kWndControl, int(sizeof(WndControlLike)), 0xFFFF, nullptr,
                                   RUNTIME_CLASS(CFODrawShape), nullptr};
        return &rc;
    }
};

class PressedCanvas : public CFOPCanvasCore
{
};

CFODrawShape* Filled(SpyShape* p, long l, long t, long r, long b, COLORREF cr)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(l, t);
    poly[1] = FOPPoint(r, t);
    poly[2] = FOPPoint(r, b);
    poly[3] = FOPPoint(l, b);
    p->Create(poly);
    p->cr = cr;
    return p;
}

void Add(CFODataModel& model, std::initializer_list<CFODrawShape*> shapes)
{
    ShapeList list;
    for (CFODrawShape* p : shapes)
        list.AddTail(p);
    model.AddShapes(list);
}

class ModelDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetPagePositionNew(FOPRect(0, 0, 200, 100));
        SpyShape::drawn.clear();
    }
    void TearDown() override
    {
        gfxData.m_bDrawShadow = TRUE;
        gfxData.m_bSmoothDraw = TRUE;
        SpyShape::drawn.clear();
    }
    CFODataModel model;
};

const COLORREF kGreen = RGB(0, 255, 0);

} // namespace

TEST_F(ModelDraw, OnlyShapesInViewAreDrawn)
{
    Add(model, {Filled(new SpyShape, 10, 10, 40, 40, kRed), Filled(new SpyShape, 110, 10, 140, 40, kBlue)});
    DibCanvas dib(200, 100);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(200 * 100, dib.Count(kWhite)) << "nothing in view yet";

    model.DoGenInViewInvalid(FOPRect(0, 0, 60, 60));
    ASSERT_EQ(1, model.GetInViewShapes()->GetCount());
    model.OnDrawShape(dib.dc(), CRect(0, 0, 60, 60));
    EXPECT_EQ(kRed, dib.At(25, 25));
    EXPECT_EQ(kWhite, dib.At(125, 25)) << "outside the drawn area";

    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    model.m_bDrawInView = TRUE;
    model.DoGenInViewInvalid(FOPRect(0, 0, 10, 10));
    EXPECT_EQ(2, model.GetInViewShapes()->GetCount()) << "suspended: the list stays";
    dib.Fill(kWhite);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(200 * 100, dib.Count(kWhite)) << "suspended: nothing drawn";
    model.m_bDrawInView = FALSE;
    model.OnDrawShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(kBlue, dib.At(125, 25));
}

TEST_F(ModelDraw, WindowControlsAreDrawnAfterEveryOtherShape)
{
    CFODrawShape* control = Filled(new WndControlLike, 20, 20, 80, 80, kRed);
    CFODrawShape* over = Filled(new SpyShape, 50, 50, 120, 90, kBlue);
    Add(model, {control, over});
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    DibCanvas dib(200, 100);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(kRed, dib.At(65, 65)) << "the control lies on top although listed first";
    EXPECT_EQ(kBlue, dib.At(100, 70));
}

TEST_F(ModelDraw, PrintProtectedShapesAreLeftOffPrintingContexts)
{
    CFODrawShape* p = Filled(new SpyShape, 10, 10, 40, 40, kRed);
    Add(model, {p});
    p->SetPrintProtect(TRUE);
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    DibCanvas dib(200, 100);
    dib.dc()->m_bPrinting = TRUE;
    model.OnDrawShape(dib.dc(), CRect(0, 0, 200, 100));
    model.OnPrintShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(kWhite, dib.At(25, 25));
    dib.dc()->m_bPrinting = FALSE;
    model.OnPrintShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(kRed, dib.At(25, 25)) << "on screen it shows";
    dib.Fill(kWhite);
    model.OnPrintShape(dib.dc(), CRect(0, 0, 0, 0));
    EXPECT_EQ(kWhite, dib.At(25, 25)) << "an empty rectangle prints nothing";
}

TEST_F(ModelDraw, BigDrawsDropShadowsAndSmoothingForThatDrawOnly)
{
    model.SetPagePositionNew(FOPRect(0, 0, 8000, 100));
    ShapeList list;
    for (int i = 0; i < 6000; ++i) {
        SpyShape* p = new SpyShape;
        p->Create(FOPRect(i, 0, i + 1, 1));
        list.AddTail(p);
    }
    model.AddShapes(list);
    DibCanvas dib(20, 20);
    model.DoGenInViewLinks(FOPRect(0, 0, 8000, 100));
    ASSERT_GT(model.GetInViewShapes()->GetCount(), 5000);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 8000, 100));
    ASSERT_EQ(6000u, SpyShape::drawn.size());
    EXPECT_FALSE(SpyShape::drawn.front()->bShadow);
    EXPECT_FALSE(SpyShape::drawn.front()->bSmooth);
    EXPECT_TRUE(gfxData.m_bDrawShadow) << "switched on again";
    EXPECT_TRUE(gfxData.m_bSmoothDraw) << "restored";

    SpyShape::drawn.clear();
    model.DoGenInViewLinks(FOPRect(0, 0, 99, 100));
    ASSERT_LE(model.GetInViewShapes()->GetCount(), 5000);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 99, 100));
    ASSERT_FALSE(SpyShape::drawn.empty());
    EXPECT_TRUE(SpyShape::drawn.front()->bShadow) << "a small draw keeps shadows";
    EXPECT_TRUE(SpyShape::drawn.front()->bSmooth);
}

TEST_F(ModelDraw, ADragOfTheCanvasTurnsSmoothingOffForTheDraw)
{
    PressedCanvas canvas;
    model.AttachObserver(&canvas);
    SpyShape* p = new SpyShape;
    p->Create(FOPRect(10, 10, 20, 20));
    Add(model, {p});
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    DibCanvas dib(50, 50);
    canvas.SetButtonPressed(TRUE);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 50, 50));
    EXPECT_FALSE(p->bSmooth);
    EXPECT_TRUE(p->bShadow);
    EXPECT_TRUE(gfxData.m_bSmoothDraw);
    canvas.SetButtonPressed(FALSE);
    model.OnDrawShape(dib.dc(), CRect(0, 0, 50, 50));
    EXPECT_TRUE(p->bSmooth);
    model.DetachObserver(&canvas);
}

TEST_F(ModelDraw, TabOrderBadgesShowOnScreenOnly)
{
    CFODrawShape* a = Filled(new SpyShape, 40, 40, 100, 90, kGreen);
    CFODrawShape* b = Filled(new SpyShape, 140, 40, 190, 90, kGreen);
    Add(model, {a, b});
    a->SetTabOrderProtect(FALSE);
    b->SetTabOrderProtect(TRUE);
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    DibCanvas dib(200, 100);
    model.OnDrawTabOrder(dib.dc(), CRect(0, 0, 200, 100));
    const COLORREF kNavy = RGB(0, 0, 128);
    EXPECT_GT(dib.Count(kNavy, RECT{30, 30, 70, 70}), 0) << "a badge by the top-left corner";
    EXPECT_EQ(0, dib.Count(kNavy, RECT{130, 30, 200, 100})) << "protected orders show none";

    DibCanvas print(200, 100);
    print.dc()->m_bPrinting = TRUE;
    model.OnDrawTabOrder(print.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(200 * 100, print.Count(kWhite));
}

TEST_F(ModelDraw, DatabaseLabelsInDesignModeOnScreen)
{
    CFODrawShape* a = Filled(new SpyShape, 20, 20, 190, 90, kWhite);
    Add(model, {a});
    ASSERT_TRUE(a->PutPropBoolValue(1109, TRUE));
    a->SetDBVarName("Temperature");
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    model.SetDesignMode(TRUE);

    DibCanvas dib(200, 100);
    model.EnableUpdate(TRUE);
    model.OnDrawAllShapeDBName(dib.dc(), CRect(0, 0, 200, 100));
    // The box ends 2 units left of (right - 2, top + 2).
    EXPECT_GT(dib.Count(kRed, RECT{20, 22, 186, 60}), 0);
    EXPECT_EQ(0, dib.Count(kRed, RECT{186, 0, 200, 100}));
    EXPECT_FALSE(model.IsUpdateEnabled()) << "the update switch is cleared";

    struct Case
    {
        const char* what;
        BOOL bDesign;
        BOOL bPrinting;
        BOOL bNeed;
    } none[] = {
        {"run mode", FALSE, FALSE, TRUE},
        {"printing", TRUE, TRUE, TRUE},
        {"not needed", TRUE, FALSE, FALSE},
    };
    for (const Case& c : none) {
        DibCanvas d(200, 100);
        d.dc()->m_bPrinting = c.bPrinting;
        model.SetDesignMode(c.bDesign);
        a->PutPropBoolValue(1109, c.bNeed);
        model.OnDrawAllShapeDBName(d.dc(), CRect(0, 0, 200, 100));
        EXPECT_EQ(0, d.Count(kRed)) << c.what;
    }
}

TEST_F(ModelDraw, LongDatabaseNamesAreCutToFifteenCharacters)
{
    CFODrawShape* a = Filled(new SpyShape, 0, 20, 199, 90, kWhite);
    Add(model, {a});
    a->PutPropBoolValue(1109, TRUE);
    model.DoGenInViewLinks(FOPRect(0, 0, 200, 100));
    model.SetDesignMode(TRUE);

    auto LeftmostRed = [&](const char* name) {
        a->SetDBVarName(name);
        DibCanvas dib(200, 100);
        model.OnDrawAllShapeDBName(dib.dc(), CRect(0, 0, 200, 100));
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 100; ++y)
                if (dib.At(x, y) == kRed)
                    return x;
        return 200;
    };
    const int nCut = LeftmostRed("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(nCut, LeftmostRed("ABCDEFGHIJKLMNO...")) << "20 characters show as 15 and an ellipsis";
    EXPECT_LT(nCut, LeftmostRed("ABCDEFGHIJKLMNO"));
}

TEST_F(ModelDraw, PreviewBitmapsAreCentredOrShrunkToFit)
{
    struct Case
    {
        int bw, bh;
        CRect expected; // where the bitmap's colour lands in the 200 x 100 box
    } cases[] = {
        {50, 50, CRect(75, 25, 125, 75)},
        {400, 100, CRect(0, 25, 200, 75)},
        {100, 400, CRect(87, 0, 112, 100)},
    };
    for (const Case& c : cases) {
        DibCanvas src(c.bw, c.bh, kBlue);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(src.dc(), c.bw, c.bh);
        {
            CDC mem;
            mem.CreateCompatibleDC(src.dc());
            CBitmap* old = mem.SelectObject(&bmp);
            mem.BitBlt(0, 0, c.bw, c.bh, src.dc(), 0, 0, SRCCOPY);
            mem.SelectObject(old);
        }
        DibCanvas dib(200, 100);
        model.DisplayPreviewBmp(dib.dc(), CRect(0, 0, 200, 100), &bmp, kGreen);
        EXPECT_EQ(c.expected.Width() * c.expected.Height(), dib.Count(kBlue, c.expected)) << c.bw << "x" << c.bh;
        EXPECT_EQ(c.expected.Width() * c.expected.Height(), dib.Count(kBlue)) << c.bw << "x" << c.bh;
        EXPECT_EQ(kGreen, dib.At(0, 0)) << "the box is filled first";
    }
    DibCanvas dib(200, 100);
    model.DisplayPreviewBmp(dib.dc(), CRect(10, 10, 50, 50), nullptr, kGreen);
    EXPECT_EQ(40 * 40, dib.Count(kGreen));
}

TEST_F(ModelDraw, PanDrawingShowsShapesThatShowInThePan)
{
    CFODrawShape* a = Filled(new SpyShape, 10, 10, 40, 40, kRed);
    CFODrawShape* b = Filled(new SpyShape, 110, 10, 140, 40, kBlue);
    Add(model, {a, b});
    b->SetWithPanShow(FALSE);
    DibCanvas dib(200, 100);
    model.OnDrawPanShape(dib.dc(), CRect(0, 0, 200, 100));
    EXPECT_EQ(kRed, dib.At(25, 25));
    EXPECT_EQ(kWhite, dib.At(125, 25));
}

TEST_F(ModelDraw, BoundsOfShapeLists)
{
    ShapeList list;
    EXPECT_TRUE(model.GetMaxBoundsRect(list).IsRectNull());
    EXPECT_TRUE(model.GetTotalSnapRect(list).IsRectNull());
    CFODrawShape* a = Filled(new SpyShape, 10, 10, 40, 40, kRed);
    CFODrawShape* b = Filled(new SpyShape, 100, 50, 150, 90, kRed);
    Add(model, {a, b});
    list.AddTail(a);
    CRect rcA(a->GetBoundRect());
    rcA.NormalizeRect();
    EXPECT_EQ(rcA, model.GetMaxBoundsRect(list));
    list.AddTail(b);
    const CRect both = model.GetMaxBoundsRect(list);
    EXPECT_EQ(rcA.left, both.left);
    EXPECT_EQ(CRect(b->GetBoundRect()).bottom, both.bottom);
    EXPECT_EQ(both, model.GetMaxBoundsRect(*model.GetShapes())) << "the set overload agrees";
    EXPECT_EQ(CRect(10, 10, 150, 90), model.GetTotalSnapRect(list));
    EXPECT_EQ(model.GetTotalSnapRect(list), model.GetTotalSnapRect(*model.GetShapes()));

    struct Case
    {
        CRect rc;
        BOOL bFound;
    } cases[] = {
        {CRect(20, 20, 30, 30), FALSE}, // a's centre only
        {CRect(0, 0, 15, 15), TRUE},    // a's top-left corner
        {CRect(140, 80, 160, 100), TRUE},
        {CRect(0, 0, 0, 0), FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bFound, model.FindShapeWithIn(c.rc)) << c.rc.left << "," << c.rc.top;
}

TEST_F(ModelDraw, CollectionsInDepthAndUpdates)
{
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->Create(FOPRect(0, 0, 100, 100));
    comp->AddShape(Filled(new SpyShape, 10, 10, 20, 20, kRed));
    comp->AddShape(Filled(new SpyShape, 30, 30, 40, 40, kRed));
    CFODrawShape* plain = Filled(new SpyShape, 150, 10, 190, 40, kRed);
    Add(model, {comp, plain});
    EXPECT_EQ(2, model.GetCompsCount());

    ShapeList all;
    model.GetAllShapes(all);
    EXPECT_EQ(2, all.GetCount());
    ShapeList deep, deepWith;
    model.GetAllShapesInDepth(deep, FALSE);
    model.GetAllShapesInDepth(deepWith, TRUE);
    EXPECT_EQ(3, deep.GetCount()) << "two children and the plain shape";
    EXPECT_EQ(4, deepWith.GetCount());
    EXPECT_EQ(comp->GetAllShapesCountInDepth() + 1, model.GetAllShapesCountInDepth());

    for (long i = 0; i < model.GetShapes()->GetCount(); ++i)
        model.GetShapeAt(i)->SetUpdate(FALSE);
    plain->SetUpdate(TRUE);
    ShapeList updated;
    model.GetAllUpdateShape(updated);
    ASSERT_EQ(1, updated.GetCount());
    EXPECT_EQ(plain, updated.GetHead());
    EXPECT_FALSE(plain->IsUpdate()) << "the flag is cleared";
}

TEST_F(ModelDraw, LinkedShapesGiveTheJoiningLinkOnce)
{
    class Node : public CFODrawPortsShape
    {
    public:
        explicit Node(const CRect& rc) { Create(FOPRect(rc)); }
    };
    Node* a = new Node(CRect(0, 0, 50, 50));
    Node* b = new Node(CRect(100, 0, 150, 50));
    CFOPortShape* pa = a->CreatePort(CPoint(50, 25));
    CFOPortShape* pb = b->CreatePort(CPoint(100, 25));
    CFOLinkShape* link = new CFOLinkShape;
    link->Create(FOPRect(50, 25, 100, 25));
    link->AddRef();
    pa->AddSourceLink(link);
    pb->AddDestinationLink(link);
    Add(model, {a, b, link});
    link->Release();

    ShapeList in, out;
    in.AddTail(a);
    in.AddTail(b);
    model.GetAllLinkedShape(in, out);
    ASSERT_EQ(1, out.GetCount());
    EXPECT_EQ(link, out.GetHead());

    model.ShowAllPorts(FALSE);
    EXPECT_FALSE(pa->IsVisible());
    EXPECT_FALSE(pb->IsVisible());
    EXPECT_TRUE(model.IsUpdateEnabled());
    model.ShowAllPorts(TRUE);
    EXPECT_TRUE(pa->IsVisible());
}

TEST_F(ModelDraw, CheckAllWithinViewStampsEveryShapeOnce)
{
    CFODrawShape* a = Filled(new SpyShape, 10, 10, 40, 40, kRed);
    Add(model, {a});
    model.m_rcVisibleBound = FOPRect(0, 0, 500, 400);
    model.EnableRebuild(FALSE);
    model.EnableUpdate(TRUE);
    model.CheckAllWithinView();
    EXPECT_EQ(CRect(0, 0, 500, 400), CRect(a->GetViewStamp()));
    EXPECT_TRUE(model.IsRebuild());
    EXPECT_FALSE(model.IsUpdateEnabled());
    model.EnableRebuild(FALSE);
    model.CheckAllWithinView();
    EXPECT_FALSE(model.IsRebuild()) << "nothing while the update switch is off";

    model.DoClearViewAll();
    EXPECT_FALSE(model.IsRebuild());
    EXPECT_FALSE(model.IsUpdateEnabled());
}
