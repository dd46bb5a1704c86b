// The geometry entries: transforms that leave no undo step and no modified
// mark, bound and snap rectangles, points, labels, single coordinates
// through the canvas's mapping, form text and values, and the control's
// in-place edit entries in a hosted control.
#include "ControlHostSupport.h"
#include "ScriptHostSupport.h"

#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <algorithm>
#include <string>

namespace {

enum : DISPID {
    kMove = 267, kResize = 268, kRotate = 269, kPosition = 270, kBoundX = 400, kBoundW = 402, kSnapX = 404,
    kSnapH = 407, kInitRotate = 409, kWithLabelSet = 31, kWithLabelGet = 30, kLabelFirstSet = 29,
    kLabelFirstGet = 28, kPointCount = 451, kPointX = 452, kPointY = 453, kAddPoint = 454, kRemovePoint = 455,
    kInsertPoint = 456, kSetPointAt = 457, kDPtoLPX = 458, kDPtoLPY = 459, kLPtoDPX = 460, kLPtoDPY = 461,
    kMoveTo = 181, kDimension = 27, kRotateCenter = 12, kCenterTo = 13, kScaleCenter = 14, kGetText = 22,
    kSetText = 23, kInputText = 18, kGetValue = 523, kSetValue = 524, kSetZoom = 124, kUndo = 102
};

// The box of the shape's own points.
CRect PointBox(CFODrawShape* p)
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

class AutoGeometry : public ScriptHostFixture
{
protected:
    CFORectShape* rect = nullptr;
    long h = 0;
    void SetUp() override
    {
        ScriptHostFixture::SetUp();
        rect = new CFORectShape;
        rect->Create(FOPRect(20, 20, 100, 60));
        model.AddShape(rect);
        h = FOPHandleTable::HandleOf(rect);
        model.SetModifiedFlag(FALSE);
    }
    // No entry of the family leaves an undo step or a modified mark.
    void ExpectNoTrace()
    {
        EXPECT_EQ(model.PeekUndo(), nullptr);
        EXPECT_FALSE(model.IsModified());
    }
};

TEST_F(AutoGeometry, TransformsChangeTheShapeWithoutUndoOrModifiedMark)
{
    CArray<CPoint, CPoint> before;
    for (int i = 0; i < rect->GetSpotCount(); i++)
        before.Add(rect->GetPointAt(i));
    Call(disp, kMove, {VLong(h), VLong(10), VLong(0)});
    for (int i = 0; i < rect->GetSpotCount(); i++)
        EXPECT_EQ(rect->GetPointAt(i), before[i] + CPoint(10, 0)) << i;
    ExpectNoTrace();
    Call(disp, kUndo);
    EXPECT_EQ(rect->GetPointAt(0), before[0] + CPoint(10, 0));

    // A quarter turn about the centre swaps width and height.
    const CRect rc0 = PointBox(rect);
    const CPoint c = rc0.CenterPoint();
    Call(disp, kRotate, {VLong(h), VLong(900), VDouble(c.x), VDouble(c.y)});
    const CRect rc1 = PointBox(rect);
    EXPECT_NEAR(rc1.Width(), rc0.Height(), 1);
    EXPECT_NEAR(rc1.Height(), rc0.Width(), 1);
    EXPECT_NEAR(rc1.CenterPoint().x, c.x, 1);
    EXPECT_NEAR(rc1.CenterPoint().y, c.y, 1);
    Call(disp, kRotate, {VLong(h), VLong(-900), VDouble(c.x), VDouble(c.y)});

    Call(disp, kPosition, {VLong(h), VLong(200), VLong(100), VLong(300), VLong(150)});
    EXPECT_EQ(CRect(rect->GetSnapRect()), CRect(200, 100, 300, 150));
    Call(disp, kResize, {VLong(h), VDouble(2.0), VDouble(1.0), VDouble(200), VDouble(100)});
    EXPECT_EQ(CRect(rect->GetSnapRect()), CRect(200, 100, 400, 150));
    Call(disp, kMoveTo, {VLong(h), VLong(0), VLong(0)});
    EXPECT_EQ(CRect(rect->GetSnapRect()).TopLeft(), CPoint(0, 0));
    Call(disp, kDimension, {VLong(h), VLong(50), VLong(30)});
    EXPECT_EQ(CRect(rect->GetSnapRect()).Size(), CSize(50, 30));
    Call(disp, kCenterTo, {VLong(h), VLong(500), VLong(500)});
    EXPECT_EQ(CRect(rect->GetSnapRect()).CenterPoint(), CPoint(500, 500));
    Call(disp, kRotateCenter, {VLong(h), VShort(900)});
    EXPECT_EQ(CRect(rect->GetSnapRect()).CenterPoint(), CPoint(500, 500));
    ExpectNoTrace();
}

TEST_F(AutoGeometry, RectanglesLabelsAndZeroHandles)
{
    const CRect bound(rect->GetBoundRect()), snap(rect->GetSnapRect());
    EXPECT_EQ(CallLong(disp, kBoundX, {VLong(h)}), bound.left);
    EXPECT_EQ(CallLong(disp, kBoundW, {VLong(h)}), bound.Width());
    EXPECT_EQ(CallLong(disp, kSnapX, {VLong(h)}), snap.left);
    EXPECT_EQ(CallLong(disp, kSnapH, {VLong(h)}), snap.Height());
    EXPECT_EQ(snap, CRect(20, 20, 100, 60));

    // The label-shown property reads TRUE while the shape lacks it.
    EXPECT_EQ(CallLong(disp, kWithLabelGet, {VLong(h)}), 1);
    Call(disp, kWithLabelSet, {VLong(h), VLong(0)});
    EXPECT_EQ(CallLong(disp, kWithLabelGet, {VLong(h)}), 0);
    EXPECT_FALSE(rect->GetWithLabelShow());
    Call(disp, kLabelFirstSet, {VLong(h), VLong(1)});
    EXPECT_EQ(CallLong(disp, kLabelFirstGet, {VLong(h)}), 1);
    Call(disp, kInitRotate, {VLong(h), VLong(450)});
    EXPECT_EQ(rect->GetInitRotate(), 450);

    // A zero handle: getters answer 0 and the rest do nothing.
    for (DISPID id : {kBoundX, kBoundW, kSnapX, kSnapH, kWithLabelGet, kLabelFirstGet, kPointCount})
        EXPECT_EQ(CallLong(disp, id, {VLong(0)}), 0) << id;
    EXPECT_EQ(CallText(disp, kGetText, {VLong(0)}), L"");
    EXPECT_EQ(CallDouble(disp, kGetValue, {VLong(0)}), 0.0);
    Call(disp, kMove, {VLong(0), VLong(5), VLong(5)});
    Call(disp, kAddPoint, {VLong(0), VLong(5), VLong(5)});
    EXPECT_EQ(CRect(rect->GetSnapRect()), snap);
}

// A nonzero handle that names no live shape fails the call; 0 does not.
TEST_F(AutoGeometry, UnknownAndDeadHandlesFailTheCall)
{
    CFORectShape* gone = new CFORectShape;
    gone->Create(FOPRect(0, 0, 10, 10));
    gone->AddRef();
    const long dead = FOPHandleTable::HandleOf(gone);
    gone->Release();
    for (long bad : {dead, 0x7fff1234L, -1L}) {
        VARIANT r;
        EXPECT_EQ(InvokeId(disp, kBoundX, {VLong(bad)}, &r), E_INVALIDARG) << bad;
        EXPECT_EQ(V_VT(&r), VT_EMPTY);
        EXPECT_EQ(InvokeId(disp, kMove, {VLong(bad), VLong(1), VLong(1)}, nullptr), E_INVALIDARG) << bad;
    }
    EXPECT_EQ(InvokeId(disp, kMove, {VLong(0), VLong(1), VLong(1)}, nullptr), S_OK);
    // The next call is not touched by the last failure.
    EXPECT_EQ(CallLong(disp, kBoundX, {VLong(h)}), CRect(rect->GetBoundRect()).left);
}

TEST_F(AutoGeometry, PointsAreReadAndEditedByIndex)
{
    CFOPolygonShape* poly = new CFOPolygonShape;
    const POINT pts[] = {{0, 0}, {100, 0}, {100, 100}};
    poly->Create(pts, 3);
    model.AddShape(poly);
    model.SetModifiedFlag(FALSE);
    const long p = FOPHandleTable::HandleOf(poly);
    EXPECT_EQ(CallLong(disp, kPointCount, {VLong(p)}), 3);
    EXPECT_EQ(CallLong(disp, kPointX, {VLong(p), VLong(1)}), 100);
    EXPECT_EQ(CallLong(disp, kPointY, {VLong(p), VLong(2)}), 100);
    Call(disp, kAddPoint, {VLong(p), VLong(0), VLong(100)});
    EXPECT_EQ(CallLong(disp, kPointCount, {VLong(p)}), 4);
    Call(disp, kInsertPoint, {VLong(p), VLong(1), VLong(50), VLong(-20)});
    EXPECT_EQ(poly->GetPointAt(1), CPoint(50, -20));
    Call(disp, kSetPointAt, {VLong(p), VLong(1), VLong(50), VLong(-40)});
    EXPECT_EQ(poly->GetPointAt(1), CPoint(50, -40));
    Call(disp, kRemovePoint, {VLong(p), VLong(1)});
    EXPECT_EQ(CallLong(disp, kPointCount, {VLong(p)}), 4);
    EXPECT_EQ(poly->GetPointAt(1), CPoint(100, 0));
    // An index out of range is the shape's to refuse.
    Call(disp, kRemovePoint, {VLong(p), VLong(40)});
    EXPECT_EQ(CallLong(disp, kPointCount, {VLong(p)}), 4);
    ExpectNoTrace();
}

TEST_F(AutoGeometry, SingleCoordinatesFollowZoomAndScroll)
{
    for (long x : {0L, 37L, 250L, 1000L}) {
        const long dx = CallLong(disp, kLPtoDPX, {VShort(static_cast<short>(x))});
        EXPECT_NEAR(CallLong(disp, kDPtoLPX, {VLong(dx)}), x, 2) << x;
        const long dy = CallLong(disp, kLPtoDPY, {VLong(x)});
        EXPECT_NEAR(CallLong(disp, kDPtoLPY, {VLong(dy)}), x, 2) << x;
    }
    // The short is widened with its sign.
    CPoint neg(-300, 0);
    view->FOLPtoDP(&neg, 1);
    EXPECT_EQ(CallLong(disp, kLPtoDPX, {VShort(-300)}), neg.x);
    const long at100 = CallLong(disp, kLPtoDPX, {VShort(400)});
    Call(disp, kSetZoom, {VLong(200)});
    EXPECT_NE(CallLong(disp, kLPtoDPX, {VShort(400)}), at100);
}

TEST_F(AutoGeometry, TextAndValuesOfFormAndPlainShapes)
{
    CFOPEFormBaseShape* form = new CFOPEFormBaseShape;
    form->Create(FOPRect(200, 200, 300, 230));
    model.AddShape(form);
    const long f = FOPHandleTable::HandleOf(form);
    EXPECT_EQ(CallText(disp, kGetText, {VLong(f)}), L"Text");
    EXPECT_EQ(CallText(disp, kGetText, {VLong(h)}), L"");
    // The host stores the text as the current text value of any shape.
    Call(disp, kSetText, {VLong(h), VText(L"level")});
    EXPECT_EQ(rect->GetCurrentTextValue(), CString("level"));
    Call(disp, kSetValue, {VLong(h), VDouble(42.5)});
    EXPECT_EQ(CallDouble(disp, kGetValue, {VLong(h)}), 42.5);
    // No editor runs, and design mode answers empty in any case.
    EXPECT_EQ(CallText(disp, kInputText), L"");
    model.SetDesignMode(FALSE);
    EXPECT_EQ(CallText(disp, kInputText), L"");
}

// ---- The control's own entries, in a hosted control -------------------------

enum : DISPID {
    kCtlGetText = 508, kCtlSetText = 509, kCtlInputText = 515, kCtlStartRich = 493, kCtlEndText = 490,
    kCtlEndEdit = 491, kCtlEndCombo = 492, kCtlBarCode = 513, kCtlMove = 185, kCtlSetPointAt = 374
};

class AutoGeometryControl : public ::testing::Test
{
protected:
    ctltest::Container box;
    CMapvexView* view = nullptr;
    CFODataModel* model = nullptr;
    IDispatch* disp = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        view = box.ctrl->GetActiveView();
        ASSERT_NE(nullptr, view);
        model = view->GetCurrentModel();
        ASSERT_NE(nullptr, model);
        disp = box.ctrl->GetIDispatch(FALSE);
    }
    template <class T> T* Add(const FOPRect& rc)
    {
        T* p = new T;
        p->Create(rc);
        model->AddShape(p);
        return p;
    }
};

TEST_F(AutoGeometryControl, FormTextOnlyForFormShapesAndEmptyEntriesChangeNothing)
{
    CFORectShape* rect = Add<CFORectShape>(FOPRect(20, 20, 100, 60));
    CFOPEFormBaseShape* form = Add<CFOPEFormBaseShape>(FOPRect(200, 200, 300, 230));
    const long r = FOPHandleTable::HandleOf(rect), f = FOPHandleTable::HandleOf(form);
    Call(disp, kCtlSetText, {VLong(f), VText(L"typed")});
    EXPECT_EQ(form->GetCurrentText(), CString("typed"));
    EXPECT_EQ(CallText(disp, kCtlGetText, {VLong(f)}), L"typed");
    // The control leaves other shapes alone.
    Call(disp, kCtlSetText, {VLong(r), VText(L"typed")});
    EXPECT_EQ(rect->GetCurrentTextValue(), CString(""));

    const CRect before(rect->GetSnapRect());
    Call(disp, kCtlEndEdit);
    Call(disp, kCtlBarCode, {VLong(r), VLong(0)});
    Call(disp, kCtlEndText);
    Call(disp, kCtlEndCombo);
    EXPECT_EQ(CRect(rect->GetSnapRect()), before);
    Call(disp, kCtlMove, {VLong(r), VLong(5), VLong(7)});
    EXPECT_EQ(CRect(rect->GetSnapRect()), before + CPoint(5, 7));
    Call(disp, kCtlSetPointAt, {VLong(r), VLong(0), VLong(0), VLong(0)});
    EXPECT_EQ(rect->GetPointAt(0), CPoint(0, 0));
    EXPECT_EQ(model->PeekUndo(), nullptr);
}

TEST_F(AutoGeometryControl, RichEditStartsOnceAndInputTextFollowsTheEditor)
{
    CFOPEFormBaseShape* form = Add<CFOPEFormBaseShape>(FOPRect(200, 200, 300, 230));
    const long f = FOPHandleTable::HandleOf(form);
    Call(disp, kCtlStartRich, {VLong(f)});
    EXPECT_EQ(view->GetFocusShape(), form);
    EXPECT_EQ(view->GetSelectShapes()->GetCount(), 1);
    // A second start on the focus shape changes nothing.
    view->ClearSelection();
    Call(disp, kCtlStartRich, {VLong(f)});
    EXPECT_EQ(view->GetSelectShapes()->GetCount(), 0);
    view->SetFocusShape(nullptr);

    // A label being edited in place: its text in run mode, empty in design mode.
    CFORectShape* rect = Add<CFORectShape>(FOPRect(20, 20, 220, 60));
    CPoint pt(30, 30);
    view->FOLPtoDP(&pt, 1);
    view->DoEditingText(pt, rect);
    ASSERT_TRUE(view->m_hEditWnd && ::IsWindow(view->m_hEditWnd));
    ::SetWindowTextA(view->m_hEditWnd, "half typed");
    model->SetDesignMode(FALSE);
    EXPECT_EQ(CallText(disp, kCtlInputText), L"half typed");
    model->SetDesignMode(TRUE);
    EXPECT_EQ(CallText(disp, kCtlInputText), L"");
}

} // namespace
