// The point and path editing entries: the picked-point tests of the two
// surfaces (the control wants exactly one picked point, the host at least
// one), the selection tests, run mode answering FALSE everywhere, segment
// and point actions through the canvas with their undo, the path queries,
// the conversion question of free shear, spot editing and its echo.
#include "ControlHostSupport.h"
#include "ScriptHostSupport.h"

#include "canvas/CFOPMarkList.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "control/tests/MapvexEventSink.h"
#include "framework/CWinApp.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/lines/CFOPathShape.h"

#include <string>
#include <vector>

namespace {

// Host positions of the family.
enum : DISPID {
    kEditSpot = 202, kMirrorFree = 309, kInsertPt = 348, kCanInsertPt = 349, kDeletePt = 350, kCanDeletePt = 351,
    kToLine = 352, kCanToLine = 353, kToCurve = 354, kCanToCurve = 355, kRipUp = 356, kCanRipUp = 357,
    kToPath = 361, kCanToPath = 362, kToPoly = 363, kCanToPoly = 364, kCombine = 365, kCanCombine = 366,
    kDismantle = 367, kCanDismantle = 368, kCanMerge = 370, kCanSubtract = 372, kCanIntersect = 374,
    kCanConnect = 376, kCanBreak = 378, kCloseShape = 379, kCanClose = 380, kShearFree = 381, kCanShear = 382,
    kIsPoly = 408, kIsClosed = 411, kBendFree = 512, kCanBend = 513, kSubPaths = 514, kSubPathPoints = 515,
    kSegType = 516, kUndo = 102
};

// Message boxes are answered with a set answer and remembered.
class PtEditBoxApp : public CWinApp
{
public:
    PtEditBoxApp() : CWinApp("AutoPointEditTests") {}
    std::vector<std::string> boxes;
    int answer = IDNO;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        boxes.push_back(lpszPrompt ? lpszPrompt : "");
        return answer;
    }
};

// An open path of straight segments through the points, in the model.
CFOPathShape* AddPath(CFODataModel& model, std::initializer_list<CPoint> points, BOOL bClosed = FALSE)
{
    CArray<CPoint, CPoint> arr;
    for (const CPoint& pt : points)
        arr.Add(pt);
    CFOPathShape* p = new CFOPathShape;
    p->Create(arr, bClosed, CString(), 0);
    model.AddShape(p);
    return p;
}

class AutoPointEdit : public ScriptHostFixture
{
protected:
    PtEditBoxApp app;
    CFOPathShape* path = nullptr;
    long hPath = 0;
    void SetUp() override
    {
        ScriptHostFixture::SetUp();
        path = AddPath(model, {{20, 20}, {120, 20}, {120, 120}, {20, 120}});
        hPath = FOPHandleTable::HandleOf(path);
    }
    // The path selected alone and its points picked.
    void Pick(std::initializer_list<int> indexes)
    {
        view->ClearSelection();
        view->SelectShape(path);
        view->m_listPathMarks.Clear();
        for (int i : indexes)
            view->m_listPathMarks.InsertEntry(CFOPMark(i, path));
    }
    long Ask(DISPID id) { return CallLong(disp, id); }
    short SegType(short nPoint) { return short(CallLong(disp, kSegType, {VLong(hPath), VShort(0), VShort(nPoint)})); }
};

TEST_F(AutoPointEdit, PickedPointTestsFollowTheFirstPickedPoint)
{
    // Nothing picked: no point test passes.
    Pick({});
    for (DISPID id : {kCanInsertPt, kCanDeletePt, kCanToLine, kCanToCurve, kCanRipUp})
        EXPECT_EQ(Ask(id), 0) << id;

    // An inner point of a straight open path.
    Pick({1});
    EXPECT_EQ(Ask(kCanInsertPt), 1);
    EXPECT_EQ(Ask(kCanDeletePt), 1);
    EXPECT_EQ(Ask(kCanToCurve), 1);
    EXPECT_EQ(Ask(kCanToLine), 0);
    EXPECT_EQ(Ask(kCanRipUp), 1);

    // The end point of an open path cannot be ripped and starts no segment.
    Pick({3});
    EXPECT_EQ(Ask(kCanRipUp), 0);
    EXPECT_EQ(Ask(kCanToCurve), 0);
    EXPECT_EQ(Ask(kCanToLine), 0);

    // The host reads the first of two picked points; ripping wants one.
    Pick({1, 2});
    EXPECT_EQ(Ask(kCanDeletePt), 1);
    EXPECT_EQ(Ask(kCanToCurve), 1);
    EXPECT_EQ(Ask(kCanRipUp), 0);

    // A record without a point index passes no test.
    Pick({});
    CFOPMark bad(1, path);
    bad.SetVectorIndex(-1);
    view->m_listPathMarks.InsertEntry(bad);
    for (DISPID id : {kCanInsertPt, kCanDeletePt, kCanToLine, kCanToCurve, kCanRipUp})
        EXPECT_EQ(Ask(id), 0) << id;
}

TEST_F(AutoPointEdit, SegmentAndPointActionsChangeThePathAsUndoableSteps)
{
    EXPECT_EQ(CallLong(disp, kSubPaths, {VLong(hPath)}), 1);
    const long nPoints = CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)});
    EXPECT_EQ(nPoints, 4);
    EXPECT_EQ(SegType(1), 1);

    Pick({1});
    Call(disp, kToCurve);
    EXPECT_EQ(SegType(1), 2);
    // The two conversions never answer together.
    Pick({1});
    EXPECT_EQ(Ask(kCanToLine), 1);
    EXPECT_EQ(Ask(kCanToCurve), 0);
    Call(disp, kUndo);
    EXPECT_EQ(SegType(1), 1);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)}), nPoints);

    Pick({1});
    Call(disp, kInsertPt);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)}), nPoints + 1);
    Call(disp, kUndo);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)}), nPoints);

    Pick({1});
    Call(disp, kDeletePt);
    EXPECT_LT(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)}), nPoints);
    Call(disp, kUndo);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(0)}), nPoints);
}

TEST_F(AutoPointEdit, SelectionTestsCountTheSelection)
{
    CFOPathShape* second = AddPath(model, {{200, 20}, {300, 20}, {300, 90}});
    CFORectShape* rect = new CFORectShape;
    rect->Create(FOPRect(50, 200, 150, 260));
    model.AddShape(rect);

    struct Case {
        std::vector<CFODrawShape*> sel;
        long toPath, combine;
    };
    const Case cases[] = {{{}, 0, 0}, {{path}, 1, 0}, {{path, second}, 1, 1}, {{path, second, rect}, 1, 1}};
    for (const Case& c : cases) {
        view->ClearSelection();
        for (CFODrawShape* p : c.sel)
            view->AddToSelection(p);
        ASSERT_EQ(view->GetSelectShapes()->GetCount(), long(c.sel.size()));
        EXPECT_EQ(Ask(kCanToPath), c.toPath) << c.sel.size();
        EXPECT_EQ(Ask(kCanToPoly), c.toPath) << c.sel.size();
        EXPECT_EQ(Ask(kCanCombine), c.combine) << c.sel.size();
        // The merges ask what combining asks.
        for (DISPID id : {kCanMerge, kCanSubtract, kCanIntersect})
            EXPECT_EQ(Ask(id), c.combine) << id << " " << c.sel.size();
        EXPECT_EQ(Ask(kCanShear), c.toPath) << c.sel.size();
        EXPECT_EQ(Ask(kCanBend), c.toPath) << c.sel.size();
    }

    // Closing wants one selected open path of three points or more.
    view->ClearSelection();
    view->SelectShape(second);
    EXPECT_EQ(Ask(kCanClose), 1);
    const long nShapes = model.GetShapes()->GetCount();
    Call(disp, kCloseShape);
    // A closed path takes the open one's place.
    EXPECT_LT(model.GetShapes()->FindIndex(second), 0);
    ASSERT_EQ(model.GetShapes()->GetCount(), nShapes);
    CFOPathShape* closed = dynamic_cast<CFOPathShape*>(model.GetShapes()->GetTail());
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->IsClosedKind());
    view->ClearSelection();
    view->SelectShape(closed);
    EXPECT_EQ(Ask(kCanClose), 0);
    view->AddToSelection(path);
    EXPECT_EQ(Ask(kCanClose), 0);

    // Locked shapes take no free transform.
    view->ClearSelection();
    view->SelectShape(rect);
    rect->PutPropBoolValue(1310, TRUE);
    ASSERT_TRUE(rect->IsLock());
    EXPECT_EQ(Ask(kCanShear), 0);
    EXPECT_EQ(Ask(kCanBend), 0);
}

TEST_F(AutoPointEdit, RunModeAnswersFalseToEveryTest)
{
    CFOPathShape* second = AddPath(model, {{200, 20}, {300, 20}, {300, 90}});
    Pick({1});
    view->AddToSelection(second);
    const DISPID tests[] = {kCanInsertPt, kCanDeletePt, kCanToLine, kCanToCurve, kCanRipUp, kCanToPath,
                            kCanToPoly, kCanCombine, kCanDismantle, kCanMerge, kCanSubtract, kCanIntersect,
                            kCanConnect, kCanBreak, kCanClose, kCanShear, kCanBend};
    long nTrue = 0;
    for (DISPID id : tests)
        nTrue += Ask(id);
    EXPECT_GT(nTrue, 8);
    model.SetDesignMode(FALSE);
    for (DISPID id : tests)
        EXPECT_EQ(Ask(id), 0) << id;
}

TEST_F(AutoPointEdit, ShapeQueriesAnswerZeroForNoShapeAndFailForDeadHandles)
{
    CFORectShape* rect = new CFORectShape;
    rect->Create(FOPRect(50, 200, 150, 260));
    model.AddShape(rect);
    const long hRect = FOPHandleTable::HandleOf(rect);
    EXPECT_EQ(CallLong(disp, kIsClosed, {VLong(hRect)}), 1);
    EXPECT_EQ(CallLong(disp, kIsClosed, {VLong(hPath)}), 0);
    EXPECT_EQ(CallLong(disp, kIsPoly, {VLong(hPath)}), path->IsPolyObject() ? 1 : 0);
    // A shape that is no path has no sub-paths.
    EXPECT_EQ(CallLong(disp, kSubPaths, {VLong(hRect)}), 0);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(hPath), VShort(5)}), 0);
    EXPECT_EQ(CallLong(disp, kSegType, {VLong(hPath), VShort(0), VShort(40)}), 0);
    EXPECT_EQ(CallLong(disp, kIsPoly, {VLong(0)}), 0);
    EXPECT_EQ(CallLong(disp, kIsClosed, {VLong(0)}), 0);
    EXPECT_EQ(CallLong(disp, kSubPaths, {VLong(0)}), 0);
    EXPECT_EQ(CallLong(disp, kSubPathPoints, {VLong(0), VShort(0)}), 0);
    EXPECT_EQ(CallLong(disp, kSegType, {VLong(0), VShort(0), VShort(0)}), 0);
    // A handle that names no live shape fails the call.
    const long bad = 0x7ffffff0L;
    ASSERT_EQ(FOPHandleTable::Lookup(bad), nullptr);
    EXPECT_EQ(InvokeId(disp, kIsPoly, {VLong(bad)}, nullptr), E_INVALIDARG);
    EXPECT_EQ(InvokeId(disp, kIsClosed, {VLong(bad)}, nullptr), E_INVALIDARG);
    EXPECT_EQ(InvokeId(disp, kSubPaths, {VLong(bad)}, nullptr), E_INVALIDARG);
    EXPECT_EQ(InvokeId(disp, kSubPathPoints, {VLong(bad), VShort(0)}, nullptr), E_INVALIDARG);
    EXPECT_EQ(InvokeId(disp, kSegType, {VLong(bad), VShort(0), VShort(0)}, nullptr), E_INVALIDARG);
}

TEST_F(AutoPointEdit, FreeShearAsksToConvertAndNoLeavesEverythingAsItWas)
{
    CFORectShape* rect = new CFORectShape;
    rect->Create(FOPRect(50, 200, 150, 260));
    model.AddShape(rect);
    view->ClearSelection();
    view->SelectShape(rect);
    app.answer = IDNO;
    Call(disp, kShearFree);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0], "This operate need all the shapes must be path shape, do you need to convert them now?");
    EXPECT_FALSE(view->IsShearFreeMode());
    EXPECT_EQ(model.GetShapes()->FindIndex(rect), 1);

    // A selected path goes into the mode without a question.
    app.boxes.clear();
    view->ClearSelection();
    view->SelectShape(path);
    Call(disp, kShearFree);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_TRUE(view->IsShearFreeMode());
    Call(disp, kBendFree);
    EXPECT_TRUE(view->IsBendFreeMode());
    Call(disp, kMirrorFree);
    EXPECT_TRUE(view->IsMirrorFreeMode());
}

TEST_F(AutoPointEdit, EditSpotTwiceLeavesTheFlagAsItWas)
{
    const BOOL bBefore = view->IsEditSpotMode();
    Call(disp, kEditSpot);
    EXPECT_EQ(view->IsEditSpotMode(), !bBefore);
    Call(disp, kEditSpot);
    EXPECT_EQ(view->IsEditSpotMode(), bBefore);
}

// ---- The control's own entries, in a hosted control -------------------------

enum : DISPID { kCtlEditSpot = 118, kCtlCanDeletePt = 270, kCtlCanRipUp = 276, kCtlBendFree = 534, kCtlIsClosed = 330 };

class AutoPointEditControl : public ::testing::Test
{
protected:
    ctltest::Container box;
    CMapvexView* view = nullptr;
    CFODataModel* model = nullptr;
    IDispatch* disp = nullptr;
    MapvexEventSink sink;
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        view = box.ctrl->GetActiveView();
        ASSERT_NE(nullptr, view);
        model = view->GetCurrentModel();
        ASSERT_NE(nullptr, model);
        model->SetDesignMode(TRUE);
        disp = box.ctrl->GetIDispatch(FALSE);
        ASSERT_TRUE(sink.Connect(box.ctrl));
    }
    void TearDown() override { sink.Disconnect(); }
};

TEST_F(AutoPointEditControl, ControlWantsExactlyOnePickedPointAndEchoesSpotEditing)
{
    CFOPathShape* path = AddPath(*model, {{20, 20}, {120, 20}, {120, 120}, {20, 120}});
    view->ClearSelection();
    view->SelectShape(path);
    view->m_listPathMarks.Clear();
    view->m_listPathMarks.InsertEntry(CFOPMark(1, path));
    EXPECT_EQ(CallLong(disp, kCtlCanDeletePt), 1);
    EXPECT_EQ(CallLong(disp, kCtlCanRipUp), 1);
    view->m_listPathMarks.InsertEntry(CFOPMark(2, path));
    EXPECT_EQ(CallLong(disp, kCtlCanDeletePt), 0);
    EXPECT_EQ(CallLong(disp, kCtlCanRipUp), 0);

    EXPECT_EQ(CallLong(disp, kCtlIsClosed, {VLong(0)}), 0);

    // Bending answers TRUE, also with nothing selected.
    view->ClearSelection();
    EXPECT_EQ(CallLong(disp, kCtlBendFree), 1);

    const BOOL bBefore = view->IsEditSpotMode();
    sink.m_calls.clear();
    Call(disp, kCtlEditSpot);
    EXPECT_EQ(view->IsEditSpotMode(), !bBefore);
    EXPECT_EQ(sink.CallsOf(65), std::vector<std::string>{"65()"});
    Call(disp, kCtlEditSpot);
    EXPECT_EQ(view->IsEditSpotMode(), bBefore);
    EXPECT_EQ(sink.CallsOf(65).size(), 2u);
}

} // namespace
