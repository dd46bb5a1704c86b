// The point-buffer entries: shapes of each class through the buffered
// points, the buffer kept across calls and emptied only on request, one undo
// step per shape, and simple path shapes over two corner points; and the
// control's own buffer and its creation event in a hosted control.
#include "ControlHostSupport.h"
#include "ScriptHostSupport.h"

#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "control/tests/MapvexEventSink.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPathShape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum : DISPID {
    kPrepare = 34, kAddPt = 35, kPolyline = 36, kPolygon = 37, kBezier = 38, kCloseBezier = 39, kExtBezier = 40,
    kSimplePath = 491, kUndo = 102
};

long CallWithText(IDispatch* disp, DISPID id, const wchar_t* psz)
{
    VARIANT v = VText(psz);
    const long n = CallLong(disp, id, {v});
    VariantClear(&v);
    return n;
}

// The box of the shape's own points.
CRect MultiPtBox(CFODrawShape* p)
{
    CRect rc(p->GetPointAt(0), p->GetPointAt(0));
    for (int i = 1; i < p->GetSpotCount(); i++) {
        const CPoint pt = p->GetPointAt(i);
        rc.left = std::min<LONG>(rc.left, pt.x);
        rc.top = std::min<LONG>(rc.top, pt.y);
        rc.right = std::max<LONG>(rc.right, pt.x);
        rc.bottom = std::max<LONG>(rc.bottom, pt.y);
    }
    return rc;
}

class AutoMultiPoint : public ScriptHostFixture
{
protected:
    void SetUp() override
    {
        ScriptHostFixture::SetUp();
        model.SetModifiedFlag(FALSE);
    }
    void AddPoints(std::initializer_list<CPoint> points)
    {
        for (const CPoint& pt : points)
            Call(disp, kAddPt, {VLong(pt.x), VLong(pt.y)});
    }
};

TEST_F(AutoMultiPoint, BufferKeepsItsPointsAcrossShapesUntilPrepared)
{
    AddPoints({{10, 10}, {200, 120}});
    const long a = CallWithText(disp, kPolyline, L"a");
    const long b = CallWithText(disp, kPolyline, L"b");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    ASSERT_NE(a, b);
    CFODrawShape* pa = FOPHandleTable::Find<CFODrawShape>(a);
    CFODrawShape* pb = FOPHandleTable::Find<CFODrawShape>(b);
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(pa->GetObjectCaption(), CString("a"));
    EXPECT_EQ(pb->GetObjectCaption(), CString("b"));
    EXPECT_NE(pa->GetObjectName(), pb->GetObjectName());
    EXPECT_FALSE(pa->GetObjectName().IsEmpty());
    for (CFODrawShape* p : {pa, pb}) {
        ASSERT_EQ(p->GetSpotCount(), 2);
        EXPECT_EQ(p->GetPointAt(0), CPoint(10, 10));
        EXPECT_EQ(p->GetPointAt(1), CPoint(200, 120));
        // The position follows the points.
        EXPECT_EQ(CRect(p->GetSnapRect()), CRect(10, 10, 200, 120));
    }
    EXPECT_EQ(model.GetShapes()->GetCount(), 2);
    EXPECT_TRUE(model.IsModified());

    // One undo takes the last shape away again, and only that one.
    Call(disp, kUndo);
    EXPECT_EQ(model.GetShapes()->GetCount(), 1);
    EXPECT_TRUE(model.GetShapes()->FindIndex(pa) >= 0);

    // Emptied, the buffer makes nothing and leaves no trace.
    Call(disp, kPrepare);
    model.SetModifiedFlag(FALSE);
    const CFOBaseAction* pLast = model.PeekUndo();
    for (DISPID id : {kPolyline, kPolygon, kBezier, kCloseBezier, kExtBezier})
        EXPECT_EQ(CallWithText(disp, id, L"x"), 0) << id;
    EXPECT_EQ(model.GetShapes()->GetCount(), 1);
    EXPECT_EQ(model.PeekUndo(), pLast);
    EXPECT_FALSE(model.IsModified());

    // Points added after preparing start a new buffer.
    AddPoints({{300, 300}, {340, 300}});
    CFODrawShape* pc = FOPHandleTable::Find<CFODrawShape>(CallWithText(disp, kPolyline, L"c"));
    ASSERT_TRUE(pc);
    ASSERT_EQ(pc->GetSpotCount(), 2);
    EXPECT_EQ(pc->GetPointAt(0), CPoint(300, 300));
}

TEST_F(AutoMultiPoint, EachEntryMakesItsShapeClassThroughTheBuffer)
{
    struct Case {
        DISPID id;
        const char* what;
        bool (*isClass)(CFODrawShape*);
        BOOL bClosed;
    };
    const Case cases[] = {
        {kPolyline, "polyline", [](CFODrawShape* p) { return dynamic_cast<CFOLineShape*>(p) != nullptr; }, FALSE},
        {kPolygon, "polygon", [](CFODrawShape* p) { return dynamic_cast<CFOPolygonShape*>(p) != nullptr; }, TRUE},
        {kBezier, "bezier", [](CFODrawShape* p) { return dynamic_cast<CFOPathShape*>(p) != nullptr; }, FALSE},
        {kCloseBezier, "closed bezier", [](CFODrawShape* p) { return dynamic_cast<CFOPathShape*>(p) != nullptr; },
         TRUE},
        {kExtBezier, "extended bezier", [](CFODrawShape* p) { return dynamic_cast<CFOPathShape*>(p) != nullptr; },
         FALSE},
    };
    AddPoints({{20, 20}, {60, 140}, {140, 140}, {180, 20}});
    for (const Case& c : cases) {
        const INT_PTR nBefore = model.GetShapes()->GetCount();
        const long h = CallWithText(disp, c.id, L"cap");
        CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
        ASSERT_TRUE(p) << c.what;
        EXPECT_TRUE(c.isClass(p)) << c.what;
        CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(p);
        EXPECT_EQ(pPath ? pPath->IsClosedKind() : p->IsShapeClosed(), c.bClosed) << c.what;
        EXPECT_EQ(p->GetObjectCaption(), CString("cap")) << c.what;
        EXPECT_EQ(model.GetShapes()->GetCount(), nBefore + 1) << c.what;
        // The shape lies over the buffered points.
        const CRect rc = MultiPtBox(p);
        EXPECT_LE(rc.left, 20) << c.what;
        EXPECT_GE(rc.right, 180) << c.what;
        EXPECT_GE(rc.Height(), 60) << c.what;
    }
}

TEST_F(AutoMultiPoint, SimplePathShapeGrowsTooSmallRectanglesAndRefusesOtherTypes)
{
    struct Case {
        long l, t, r, b;
        short nType;
        CRect expected;
    };
    const Case cases[] = {
        {50, 60, 55, 70, 400, CRect(-50, -15, 150, 135)},    // at most 10 wide, under 20 high
        {50, 60, 70, 70, 400, CRect(50, 60, 70, 70)},         // wider than 10: kept
        {50, 60, 50, 160, 401, CRect(-50, -15, 150, 135)},    // empty
        {100, 100, 300, 250, 399, CRect(100, 100, 300, 250)}, // first kind
        {100, 100, 300, 250, 439, CRect(100, 100, 300, 250)}, // last kind
        {50, 60, 60, 79, 400, CRect(-50, -15, 150, 135)},     // 10 wide, 19 high
        {50, 60, 60, 80, 400, CRect(50, 60, 60, 80)},         // 20 high: kept
    };
    for (const Case& c : cases) {
        model.SetModifiedFlag(FALSE);
        const long h = CallLong(disp, kSimplePath, {VLong(c.l), VLong(c.t), VLong(c.r), VLong(c.b), VShort(c.nType)});
        CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
        ASSERT_TRUE(p) << c.nType << " " << c.l;
        EXPECT_TRUE(dynamic_cast<CFOPathShape*>(p)) << c.nType;
        EXPECT_EQ(static_cast<CFOPathShape*>(p)->GetPresetIndex(), c.nType - 399);
        EXPECT_EQ(CRect(p->GetSnapRect()), c.expected) << c.nType << " " << c.l;
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
        EXPECT_TRUE(model.GetShapes()->FindIndex(p) >= 0);
        EXPECT_TRUE(model.IsModified());
    }
    const INT_PTR nShapes = model.GetShapes()->GetCount();
    Call(disp, kUndo);
    EXPECT_EQ(model.GetShapes()->GetCount(), nShapes - 1);

    model.SetModifiedFlag(FALSE);
    const CFOBaseAction* pLast = model.PeekUndo();
    for (short nType : {short(398), short(440), short(0), short(-1)})
        EXPECT_EQ(CallLong(disp, kSimplePath, {VLong(10), VLong(10), VLong(200), VLong(200), VShort(nType)}), 0)
            << nType;
    EXPECT_EQ(model.GetShapes()->GetCount(), nShapes - 1);
    EXPECT_EQ(model.PeekUndo(), pLast);
    EXPECT_FALSE(model.IsModified());
}

// ---- The control's own buffer, in a hosted control --------------------------

enum : DISPID { kCtlPrepare = 434, kCtlAddPt = 435, kCtlPolyline = 436, kCtlPolygon = 437, kCtlSimplePath = 416 };

// Notes, for each creation event, whether the model held the shape then.
class MultiPtOrderSink : public MapvexEventSink
{
public:
    CFODataModel* model = nullptr;
    std::vector<bool> inModel;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD w, DISPPARAMS* p, VARIANT* r,
                                     EXCEPINFO* e, UINT* a) override
    {
        if (id == 3 && p->cArgs == 1 && V_VT(&p->rgvarg[0]) == VT_I4) {
            CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(V_I4(&p->rgvarg[0]));
            inModel.push_back(pShape && model && model->GetShapes()->FindIndex(pShape) >= 0);
        }
        return MapvexEventSink::Invoke(id, riid, lcid, w, p, r, e, a);
    }
};

class AutoMultiPointControl : public ::testing::Test
{
protected:
    ctltest::Container box;
    CFODataModel* model = nullptr;
    IDispatch* disp = nullptr;
    MultiPtOrderSink sink;
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        CMapvexView* view = box.ctrl->GetActiveView();
        ASSERT_NE(nullptr, view);
        model = view->GetCurrentModel();
        ASSERT_NE(nullptr, model);
        sink.model = model;
        disp = box.ctrl->GetIDispatch(FALSE);
        ASSERT_TRUE(sink.Connect(box.ctrl));
    }
    void TearDown() override { sink.Disconnect(); }
};

TEST_F(AutoMultiPointControl, ShapeIsAnnouncedBeforeItsAddActionAndTheBufferIsTheControls)
{
    Call(disp, kCtlPrepare);
    Call(disp, kCtlAddPt, {VLong(10), VLong(10)});
    Call(disp, kCtlAddPt, {VLong(90), VLong(10)});
    Call(disp, kCtlAddPt, {VLong(50), VLong(80)});
    sink.m_calls.clear();
    sink.inModel.clear();
    const long h = CallWithText(disp, kCtlPolygon, L"tri");
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetSpotCount(), 3);
    EXPECT_TRUE(model->GetShapes()->FindIndex(p) >= 0);
    ASSERT_EQ(sink.CallsOf(3).size(), 1u);
    EXPECT_EQ(sink.CallsOf(3)[0], "3(i4:" + std::to_string(h) + ")");
    // Announced before the model held it.
    EXPECT_EQ(sink.inModel, std::vector<bool>{false});

    // The buffer stays for the next shape.
    EXPECT_NE(CallWithText(disp, kCtlPolyline, L"again"), 0);
    Call(disp, kCtlPrepare);
    EXPECT_EQ(CallWithText(disp, kCtlPolyline, L"none"), 0);

    sink.m_calls.clear();
    const long hp = CallLong(disp, kCtlSimplePath, {VLong(100), VLong(100), VLong(200), VLong(200), VShort(405)});
    ASSERT_NE(hp, 0);
    ASSERT_FALSE(sink.CallsOf(3).empty());
    EXPECT_EQ(sink.CallsOf(3).back(), "3(i4:" + std::to_string(hp) + ")");
    sink.m_calls.clear();
    EXPECT_EQ(CallLong(disp, kCtlSimplePath, {VLong(100), VLong(100), VLong(200), VLong(200), VShort(440)}), 0);
    EXPECT_TRUE(sink.CallsOf(3).empty());
}

} // namespace
