// Anchor drags, rotation by the rotate handle, stencil handles, user
// anchors and the in-shape press states, driven as gestures: the press
// through the canvas's handler (its picks arm the state), then the steps of
// the mouse move and the release with the device point and its logical
// point. What moved, the undo history, the state and the cursors after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPHandle.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "tests/TestWindowPair.h"

namespace {

std::string Pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A rectangle with grips of every anchor kind and two user anchors of its
// own.
class GripRect : public CFORectShape
{
public:
    std::vector<CFOPHandle> grips;
    CPoint user[2] = {CPoint(170, 140), CPoint(180, 150)};
    void GetPlusSpotLocation(CFOPHandleList& list) override
    {
        for (const CFOPHandle& h : grips)
            list.AddHandle(new CFOPHandle(h), FALSE);
    }
    CPoint GetUserAnchorPos(const int& i) const override { return user[i]; }
    BOOL OffsetUserAnchorPoint(const int& i, const CPoint& d) override
    {
        user[i] += d;
        return TRUE;
    }
    BOOL TrackOffsetUserAnchorPoint(const int&, const CPoint&) override { return TRUE; }
};

// A model that can refuse every action and snap every point to one place.
class AnchorModel : public CFODataModel
{
public:
    BOOL bRefuse = FALSE;
    CPoint snapTo = CPoint(LONG_MIN, 0);
    std::vector<int> snapFlags;
    std::vector<std::string> visio;
    std::vector<std::string> added;
    CFODrawShape* pMade = nullptr;
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        return bRefuse ? FALSE : CFODataModel::Do(pAction, nFlag);
    }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& list, CPoint& out, const CPoint& pt,
                         int n) override
    {
        snapFlags.push_back(n);
        if (snapTo.x == LONG_MIN)
            return 0;
        out = snapTo;
        return 1;
    }
    int ScaleVisioShape(CFODrawShape* p, CPoint pt, int nHandle) override
    {
        visio.push_back(Pt(pt) + ":" + std::to_string(nHandle));
        return 1;
    }
    CFODrawShape* AddShapeByType(UINT nType, CRect& rc, CString) override
    {
        added.push_back(std::to_string(nType) + "@" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," +
                        std::to_string(rc.right) + "," + std::to_string(rc.bottom));
        return pMade;
    }
};

class AnchorCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<std::string> log;
    int nArrow = 0;
    CFODrawShape* pAfterAdd = reinterpret_cast<CFODrawShape*>(1);
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    CFORotateAction* DoRotateShapesAction(CFOCanvasShapeList* p, int a) override
    {
        log.push_back("own:" + std::to_string(a) + ":" + std::to_string(p->GetCount()));
        return RecordingCanvas::DoRotateShapesAction(p, a);
    }
    CFONewRotateAction* DoRotateShapesActionEx(CFOCanvasShapeList* p, int a) override
    {
        log.push_back("block:" + std::to_string(a) + ":" + std::to_string(p->GetCount()));
        return RecordingCanvas::DoRotateShapesActionEx(p, a);
    }
    void DoCloneRotateShapesList(const int& a) override
    {
        log.push_back("clone:" + std::to_string(a));
        RecordingCanvas::DoCloneRotateShapesList(a);
    }
    CFOAction* DoSizeVisioHandleAction(CPoint d) override
    {
        log.push_back("handle:" + Pt(d) + ":" + std::to_string(SpotDragIndex));
        return RecordingCanvas::DoSizeVisioHandleAction(d);
    }
    void DoAddSingleDropShape(CPoint pt, CFODrawShape* p, const int& bInsert) override
    {
        log.push_back("droplink:" + Pt(pt) + ":" + std::to_string(bInsert) + ":" + std::to_string(CurrentDrawType));
        CurrentDrawType = 0;
    }
    void DoAfterAddShape(CFODrawShape* p) override { pAfterAdd = p; }
};

struct GlobalsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    int bContinue = gfxData.m_bContinueDraw;
    BOOL bLink = gfxData.m_bAutoLinkDrop;
    GlobalsGuard()
    {
        gfxData.m_bCADDrawing = FALSE;
        gfxData.m_bContinueDraw = FALSE;
        gfxData.m_bAutoLinkDrop = FALSE;
    }
    ~GlobalsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_bContinueDraw = bContinue;
        gfxData.m_bAutoLinkDrop = bLink;
    }
};

struct Fixture
{
    GlobalsGuard g;
    AnchorModel model;
    AnchorCanvas c;
    GripRect* shape = nullptr;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.m_bPickNearest = FALSE;
        model.ShowGrid(FALSE);
        shape = new GripRect;
        shape->AddRef();
        shape->Create(FOPRect(100, 100, 200, 160));
        model.AddShape(shape);
        c.AddToSelection(shape);
    }
    ~Fixture() { shape->Release(); }
    // A grip of the kind at the point (user anchors carry their number).
    void Grip(CPoint pt, int nKind, int nNum = 0, int nDir = -1)
    {
        CFOPHandle h(FOPPoint(pt.x, pt.y), FOPHdlKind(nKind));
        h.SetPointNum(nNum);
        h.m_nDirIndex = nDir;
        shape->grips.push_back(h);
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    CPoint Log(CPoint p)
    {
        c.FODPtoLP(&p, 1);
        return p;
    }
    void Press(CPoint lp, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(lp)); }
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 122 && c.ActionState <= 135)
            c.MoveStepAnchorDrag(nFlags, dp, q);
        else
            c.MoveStepRotateControl(nFlags, dp, q);
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 122 && c.ActionState <= 135)
            c.UpStepAnchorDrag(nFlags, dp, q);
        else
            c.UpStepRotateControl(nFlags, dp, q);
    }
};

typedef CPoint (CFODrawShape::*AnchorGetter)() const;
typedef void (CFODrawShape::*AnchorSetter)(const CPoint&);

struct AnchorCase
{
    const char* name;
    int gripKind, armed;
    AnchorGetter get;
    AnchorSetter set;
    BOOL bEditSpot;
    UINT startCursor;
};

const AnchorCase kAnchors[] = {
    {"first", 14, 122, &CFODrawShape::GetAnchorPos, &CFODrawShape::SetAnchorPos, FALSE, 29000},
    {"second", 15, 124, &CFODrawShape::GetExtAnchorPos, &CFODrawShape::SetExtAnchorPos, FALSE, 29000},
    {"third", 16, 126, &CFODrawShape::GetThirdAnchorPos, &CFODrawShape::SetThirdAnchorPos, FALSE, 29000},
    {"fourth", 17, 128, &CFODrawShape::GetFourAnchorPos, &CFODrawShape::SetFourAnchorPos, FALSE, 29000},
    {"fifth", 18, 130, &CFODrawShape::GetFiveAnchorPos, &CFODrawShape::SetFiveAnchorPos, FALSE, 29000},
    {"centre", 20, 132, &CFODrawShape::GetCenterAnchorPos, &CFODrawShape::SetCenterAnchorPos, TRUE, 28505},
    {"text", 19, 134, &CFODrawShape::GetTextAnchorPos, &CFODrawShape::SetTextAnchorPos, FALSE, 29000},
};

const CPoint kAnchorAt(130, 120);

// Armed on the anchor's grip, the press one unit inside it.
void ArmAnchor(Fixture& f, const AnchorCase& k)
{
    (f.shape->*k.set)(kAnchorAt);
    f.Grip(kAnchorAt, k.gripKind);
    f.c.m_bEditSpotMode = k.bEditSpot;
    f.Press(kAnchorAt + CPoint(1, 1));
}

} // namespace

// ---- Anchor drags

TEST(CanvasAnchorDrags, EachKindMovesItsAnchorAndUndoRestoresIt)
{
    for (const AnchorCase& k : kAnchors) {
        Fixture f;
        ArmAnchor(f, k);
        ASSERT_EQ(k.armed, f.c.ActionState) << k.name;
        f.Move(CPoint(151, 141));
        EXPECT_EQ(k.armed + 1, f.c.ActionState) << k.name;
        EXPECT_NE(f.c.cursors.end(), std::find(f.c.cursors.begin(), f.c.cursors.end(), k.startCursor)) << k.name;
        f.Move(CPoint(161, 151));
        // Measured from the anchor itself, not from where the press hit it.
        EXPECT_EQ(CSize(31, 31), f.c.DragOffset) << k.name;
        EXPECT_EQ(kAnchorAt, (f.shape->*k.get)()) << k.name << ": the drag changes nothing before the release";
        f.Up(CPoint(161, 151));
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(CPoint(161, 151), (f.shape->*k.get)()) << k.name;
        EXPECT_TRUE(f.c.m_listTrackShapes.IsEmpty()) << k.name;
        EXPECT_GT(f.c.nArrow, 0) << k.name;
        ASSERT_TRUE(f.model.CanUndo()) << k.name;
        f.model.Undo();
        EXPECT_EQ(kAnchorAt, (f.shape->*k.get)()) << k.name;
    }
}

TEST(CanvasAnchorDrags, CentreAnchorArmsOnlyInPointEditing)
{
    Fixture f;
    AnchorCase k = kAnchors[5];
    k.bEditSpot = FALSE;
    ArmAnchor(f, k);
    EXPECT_NE(132, f.c.ActionState);
}

TEST(CanvasAnchorDrags, ClickWithoutDragChangesNothing)
{
    for (const AnchorCase& k : kAnchors) {
        Fixture f;
        ArmAnchor(f, k);
        ASSERT_EQ(k.armed, f.c.ActionState) << k.name;
        // The later anchors start only once the mouse left the press point.
        if (k.armed >= 126) {
            f.Move(kAnchorAt + CPoint(1, 1));
            EXPECT_EQ(k.armed, f.c.ActionState) << k.name;
        }
        f.Up(kAnchorAt + CPoint(1, 1));
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(kAnchorAt, (f.shape->*k.get)()) << k.name;
        EXPECT_FALSE(f.model.CanUndo()) << k.name;
    }
}

TEST(CanvasAnchorDrags, ShiftKeepsTheFirstAnchorOnItsAxesAndDiagonals)
{
    const struct
    {
        CPoint to, expect;
    } cases[] = {
        {{190, 130}, {190, 120}}, // mostly right: horizontal
        {{135, 190}, {130, 190}}, // mostly down: vertical
        {{170, 150}, {160, 150}}, // in between: the diagonal, smaller leg
    };
    for (const auto& k : cases) {
        Fixture f;
        ArmAnchor(f, kAnchors[0]);
        f.Move(k.to, MK_SHIFT);
        f.Up(k.to, MK_SHIFT);
        EXPECT_EQ(k.expect, f.shape->GetAnchorPos()) << Pt(k.to);
    }
}

TEST(CanvasAnchorDrags, SnapPointOfOtherShapesHoldsTheAnchor)
{
    for (const AnchorCase& k : kAnchors) {
        Fixture f;
        f.c.m_bPickNearest = TRUE;
        ArmAnchor(f, k);
        f.model.snapTo = CPoint(177, 133);
        f.c.cursors.clear();
        f.Move(CPoint(170, 140));
        f.Move(CPoint(175, 135));
        ASSERT_FALSE(f.c.cursors.empty()) << k.name;
        EXPECT_EQ(k.armed == 132 ? 28505u : 29002u, f.c.cursors.back()) << k.name;
        EXPECT_EQ(1, f.c.GlueSpotShown) << k.name;
        // Only the centre anchor may land on its own shape's points.
        EXPECT_EQ(k.armed == 132 ? 1 : 0, f.model.snapFlags.back()) << k.name;
        f.Up(CPoint(175, 135));
        EXPECT_EQ(CPoint(177, 133), (f.shape->*k.get)()) << k.name;
        EXPECT_EQ(0, f.c.GlueSpotShown) << k.name;
    }
}

TEST(CanvasAnchorDrags, LeavingTheSnapPointRestoresTheDragCursor)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    ArmAnchor(f, kAnchors[2]);
    f.model.snapTo = CPoint(177, 133);
    f.Move(CPoint(170, 140));
    EXPECT_EQ(1, f.c.GlueSpotShown);
    f.model.snapTo = CPoint(LONG_MIN, 0);
    f.Move(CPoint(150, 150));
    EXPECT_EQ(0, f.c.GlueSpotShown);
    EXPECT_EQ(28251u, f.c.cursors.back());
}

TEST(CanvasAnchorDrags, CadModeFollowsTheMouseBetweenTwoPresses)
{
    for (int i : {0, 1}) {
        const AnchorCase& k = kAnchors[i];
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        ArmAnchor(f, k);
        // The press started the drag.
        ASSERT_EQ(k.armed + 1, f.c.ActionState) << k.name;
        f.Up(kAnchorAt + CPoint(1, 1));
        EXPECT_EQ(k.armed + 1, f.c.ActionState) << k.name << ": the release does not end it";
        f.Move(CPoint(150, 150));
        EXPECT_EQ(kAnchorAt, (f.shape->*k.get)()) << k.name;
        f.Press(CPoint(150, 150));
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(CPoint(150, 150), (f.shape->*k.get)()) << k.name;
    }
}

TEST(CanvasAnchorDrags, RefusedActionIsDeletedAndChangesNothing)
{
    for (const AnchorCase& k : kAnchors) {
        // The same drag kept and refused: a kept action holds one reference
        // on the shape, a refused one is gone with its reference.
        DWORD nRefs[2] = {0, 0};
        for (BOOL bRefuse : {FALSE, TRUE}) {
            Fixture f;
            ArmAnchor(f, k);
            f.Move(CPoint(150, 150));
            f.Move(CPoint(160, 150));
            f.model.bRefuse = bRefuse;
            f.Up(CPoint(160, 150));
            EXPECT_EQ(0, f.c.ActionState) << k.name;
            EXPECT_EQ(bRefuse ? kAnchorAt : CPoint(160, 150), (f.shape->*k.get)()) << k.name;
            EXPECT_EQ(!bRefuse, f.model.CanUndo() != 0) << k.name;
            nRefs[bRefuse] = f.shape->GetRefCount();
        }
        EXPECT_EQ(nRefs[0] - 1, nRefs[1]) << k.name;
    }
}

TEST(CanvasAnchorDrags, ActionsNeedAShapeAndReturnWhatTheHistoryKept)
{
    Fixture f;
    f.c.EditSpotShape = nullptr;
    EXPECT_EQ(nullptr, f.c.DoSizeAnchorAction(CPoint(5, 5)));
    EXPECT_EQ(nullptr, f.c.DoSizeUserAnchorAction(0, CPoint(5, 5)));
    f.c.EditSpotShape = f.shape;
    f.shape->SetThirdAnchorPos(kAnchorAt);
    CFOAction* pKept = f.c.DoSizeThirdAnchorAction(CPoint(5, 6));
    ASSERT_NE(nullptr, pKept);
    EXPECT_EQ(static_cast<CFOBaseAction*>(pKept), f.model.PeekUndo());
    EXPECT_EQ(kAnchorAt + CPoint(5, 6), f.shape->GetThirdAnchorPos());
    f.model.bRefuse = TRUE;
    EXPECT_EQ(nullptr, f.c.DoSizeFourAnchorAction(CPoint(5, 6)));
    // A stencil handle action takes only the handles 21 to 28.
    f.model.bRefuse = FALSE;
    f.c.SpotDragIndex = 29;
    EXPECT_EQ(nullptr, f.c.DoSizeVisioHandleAction(CPoint(5, 6)));
}

// ---- Rotation

namespace {

// Selected alone, pressed on its rotate grip: armed for a rotation.
void ArmRotation(Fixture& f)
{
    CPoint grip;
    ASSERT_TRUE(f.shape->GetNewRotateSpotLocation(grip));
    f.Press(grip);
}

} // namespace

TEST(CanvasRotation, AngleFromTheFirstMoveInTenthsWithAndWithoutShiftSteps)
{
    const struct
    {
        const char* name;
        CPoint to;
        UINT nFlags;
        BOOL bStepFlag;
        int angle;
    } cases[] = {
        {"quarter turn", {250, 130}, 0, FALSE, 900},
        {"free angle", {250, 180}, 0, FALSE, 1166},
        {"shift steps", {250, 180}, MK_SHIFT, FALSE, 1050},
        {"step flag", {250, 180}, 0, TRUE, 1050},
    };
    for (const auto& k : cases) {
        Fixture f;
        f.c.m_bAngleSnap = k.bStepFlag;
        f.c.m_nSnapAngle = 150;
        ArmRotation(f);
        ASSERT_EQ(139, f.c.ActionState) << k.name;
        const CPoint centre = f.shape->GetRotateCenter2();
        // The first move sets the angle's zero: straight above the centre.
        f.Move(CPoint(centre.x, centre.y - 100), k.nFlags);
        EXPECT_EQ(140, f.c.ActionState) << k.name;
        EXPECT_EQ(28303u, f.c.cursors.back()) << k.name;
        f.Move(k.to, k.nFlags);
        EXPECT_EQ(k.angle, f.c.LastAngle) << k.name;
        f.Up(k.to, k.nFlags);
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        ASSERT_EQ(1u, f.c.log.size()) << k.name;
        EXPECT_EQ("block:" + std::to_string(k.angle) + ":1", f.c.log[0]) << k.name;
        EXPECT_EQ(CPoint(-1, -1), f.c.RotationMark) << k.name;
        EXPECT_TRUE(f.c.m_listTrackShapes.IsEmpty()) << k.name;
    }
}

TEST(CanvasRotation, QuarterTurnIsOneUndoStep)
{
    Fixture f;
    f.c.m_bAngleSnap = FALSE;
    const FOPRect before = f.shape->GetSnapRect();
    ArmRotation(f);
    const CPoint centre = f.shape->GetRotateCenter2();
    f.Move(CPoint(centre.x, centre.y - 100));
    f.Move(CPoint(centre.x + 100, centre.y));
    f.Up(CPoint(centre.x + 100, centre.y));
    FOPRect after = f.shape->GetSnapRect();
    after.Justify();
    EXPECT_EQ(60, after.right - after.left);
    EXPECT_EQ(100, after.bottom - after.top);
    ASSERT_TRUE(f.model.CanUndo());
    f.model.Undo();
    EXPECT_FALSE(f.model.CanUndo());
    FOPRect undone = f.shape->GetSnapRect();
    EXPECT_EQ(before.left, undone.left);
    EXPECT_EQ(before.top, undone.top);
    EXPECT_EQ(before.right, undone.right);
    EXPECT_EQ(before.bottom, undone.bottom);
}

TEST(CanvasRotation, ControlAddsTurnedCopiesAndOwnCentresFlagTurnsEachShape)
{
    {
        Fixture f;
        f.c.m_bAngleSnap = FALSE;
        const FOPRect before = f.shape->GetSnapRect();
        ArmRotation(f);
        const CPoint centre = f.shape->GetRotateCenter2();
        f.Move(CPoint(centre.x, centre.y - 100));
        f.Move(CPoint(centre.x + 100, centre.y));
        f.Up(CPoint(centre.x + 100, centre.y), MK_CONTROL);
        EXPECT_EQ((std::vector<std::string>{"clone:900"}), f.c.log);
        EXPECT_EQ(2, f.model.GetFormObjects()->GetCount());
        const FOPRect after = f.shape->GetSnapRect();
        EXPECT_EQ(before.left, after.left);
        EXPECT_EQ(before.bottom, after.bottom);
    }
    {
        Fixture f;
        f.c.m_bAngleSnap = FALSE;
        f.c.RotateAroundOwnCentres = TRUE;
        ArmRotation(f);
        const CPoint centre = f.shape->GetRotateCenter2();
        f.Move(CPoint(centre.x, centre.y - 100));
        f.Move(CPoint(centre.x + 100, centre.y));
        f.Up(CPoint(centre.x + 100, centre.y), MK_CONTROL);
        EXPECT_EQ((std::vector<std::string>{"own:900:1"}), f.c.log);
        EXPECT_TRUE(f.model.CanUndo());
    }
}

TEST(CanvasRotation, MultipleSelectionTurnsAboutTheCentreOfItsBox)
{
    Fixture f;
    f.c.m_bAngleSnap = FALSE;
    CFORectShape* second = AddCanvasRect(f.model, 220, 100, 260, 160);
    f.c.AddToSelection(second);
    // The press on the frame's rotate grip picks no single shape.
    f.c.EditSpotShape = nullptr;
    f.c.ActionState = 139;
    f.c.PressPoint = f.Dev(CPoint(180, 20));
    f.Move(CPoint(180, 30));
    ASSERT_EQ(140, f.c.ActionState);
    EXPECT_EQ(CPoint(180, 130), f.c.RotationCentre);
    f.Move(CPoint(280, 130));
    f.Up(CPoint(280, 130));
    EXPECT_EQ((std::vector<std::string>{"block:900:2"}), f.c.log);
    auto Box = [&f]() {
        f.c.m_listSelectShapes.SetRectsDirty();
        CRect rc(f.c.m_listSelectShapes.GetAllObjSnapRect());
        rc.NormalizeRect();
        return rc;
    };
    CRect box = Box();
    EXPECT_EQ(CRect(150, 50, 210, 210), box);
    f.model.Undo();
    box = Box();
    EXPECT_EQ(CRect(100, 100, 260, 160), box);
}

TEST(CanvasRotation, NothingRotatableStaysArmedAndTheReleaseIsAClick)
{
    Fixture f;
    f.shape->LockComp(TRUE);
    ArmRotation(f);
    ASSERT_EQ(139, f.c.ActionState);
    const int nArrow = f.c.nArrow;
    f.Move(CPoint(300, 300));
    EXPECT_EQ(139, f.c.ActionState);
    EXPECT_GT(f.c.nArrow, nArrow);
    f.Up(CPoint(300, 300));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_TRUE(f.c.log.empty());
    EXPECT_FALSE(f.model.CanUndo());
}

TEST(CanvasRotation, RotateProtectedShapeArmsNothing)
{
    Fixture f;
    CPoint grip;
    ASSERT_TRUE(f.shape->GetNewRotateSpotLocation(grip));
    f.shape->SetRotateProtect(TRUE);
    f.Press(grip);
    EXPECT_NE(139, f.c.ActionState);
}

// ---- User anchors and stencil handles

TEST(CanvasUserAnchors, DragMovesTheNumberedAnchorAndUndoRestoresIt)
{
    Fixture f;
    f.Grip(CPoint(180, 150), 29, 1);
    f.Press(CPoint(181, 151));
    ASSERT_EQ(155, f.c.ActionState);
    EXPECT_EQ(1, f.c.SpotDragIndex);
    f.Move(CPoint(190, 140));
    EXPECT_EQ(156, f.c.ActionState);
    EXPECT_NE(f.c.cursors.end(), std::find(f.c.cursors.begin(), f.c.cursors.end(), 29000u));
    f.Move(CPoint(195, 130));
    EXPECT_EQ(CSize(15, -20), f.c.DragOffset);
    f.Up(CPoint(195, 130));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(CPoint(195, 130), f.shape->user[1]);
    EXPECT_EQ(CPoint(170, 140), f.shape->user[0]);
    ASSERT_TRUE(f.model.CanUndo());
    f.model.Undo();
    EXPECT_EQ(CPoint(180, 150), f.shape->user[1]);
}

TEST(CanvasUserAnchors, MoveBackToThePressPointRunsTheFeedbackWithoutStarting)
{
    Fixture f;
    f.Grip(CPoint(180, 150), 29, 1);
    f.Press(CPoint(181, 151));
    ASSERT_EQ(155, f.c.ActionState);
    f.c.PressLogPoint = f.shape->GetUserAnchorPos(1);
    f.Move(CPoint(181, 151));
    EXPECT_EQ(155, f.c.ActionState);
    EXPECT_EQ(CSize(1, 1), f.c.DragOffset);
    EXPECT_TRUE(f.c.MoveAutoScroll);
    f.Up(CPoint(181, 151));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_FALSE(f.model.CanUndo());
}

TEST(CanvasStencilHandles, PressArmsAndTheDragStartsWithTheHandlesCursor)
{
    Fixture f;
    f.Grip(CPoint(150, 130), 23, 0, 3);
    f.Press(CPoint(151, 131));
    ASSERT_EQ(153, f.c.ActionState);
    EXPECT_EQ(23, f.c.SpotDragIndex);
    EXPECT_EQ(3, f.c.PlusHandleKind);
    const FOPPoint h = f.shape->GetVisioHandle(f.shape->GetVisioHandleRect(), 23);
    f.Move(CPoint(155, 132));
    EXPECT_EQ(154, f.c.ActionState);
    EXPECT_EQ(28272u, f.c.cursors.back()) << "the resize cursor of the handle's direction";
    EXPECT_EQ(CPoint(h.x, h.y), f.c.PressLogPoint);
    EXPECT_TRUE(f.c.MoveAutoScroll);
    // The release commits the offset of the last move.
    f.Up(CPoint(160, 135));
    EXPECT_EQ(0, f.c.ActionState);
    ASSERT_EQ(1u, f.model.visio.size());
    EXPECT_EQ(Pt(CPoint(155 - h.x, 132 - h.y)) + ":23", f.model.visio[0]);
    EXPECT_TRUE(f.model.CanUndo());
}

TEST(CanvasStencilHandles, FlattenedOutlineCommitsAnOffsetChangedByFive)
{
    const struct
    {
        const char* name;
        FOPRect rc;
        int kind;
        const char* expect;
    } cases[] = {
        {"open outline", FOPRect(100, 100, 200, 160), 23, "10,5:23"},
        {"flat, bottom handle", FOPRect(100, 100, 200, 103), 26, "10,10:26"},
        {"flat, other handle", FOPRect(100, 100, 200, 103), 23, "10,0:23"},
        {"narrow, right handle", FOPRect(100, 100, 103, 160), 24, "15,5:24"},
        {"narrow, other handle", FOPRect(100, 100, 103, 160), 28, "5,5:28"},
    };
    for (const auto& k : cases) {
        Fixture f;
        f.shape->Create(k.rc);
        f.c.EditSpotShape = f.shape;
        f.c.SpotDragIndex = k.kind;
        f.c.PlusHandleKind = 1;
        f.c.ActionState = 153;
        f.c.PressPoint = f.Dev(CPoint(150, 130));
        f.Move(CPoint(151, 130));
        ASSERT_EQ(154, f.c.ActionState) << k.name;
        f.c.PressLogPoint = CPoint(150, 130);
        f.Move(CPoint(160, 135));
        f.Up(CPoint(160, 135));
        ASSERT_EQ(1u, f.model.visio.size()) << k.name;
        EXPECT_EQ(k.expect, f.model.visio[0]) << k.name;
    }
}

TEST(CanvasStencilHandles, CompositeCommitsThroughTheHandleAction)
{
    Fixture f;
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->AddRef();
    comp->Create(FOPRect(100, 100, 200, 160));
    f.model.AddShape(comp);
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.c.AddToSelection(comp);
    f.c.EditSpotShape = comp;
    f.c.SpotDragIndex = 24;
    f.c.PlusHandleKind = 1;
    f.c.ActionState = 153;
    f.c.PressPoint = f.Dev(CPoint(150, 130));
    f.Move(CPoint(152, 130));
    ASSERT_EQ(154, f.c.ActionState);
    f.c.PressLogPoint = CPoint(150, 130);
    f.Move(CPoint(160, 137));
    f.Up(CPoint(160, 137));
    EXPECT_EQ((std::vector<std::string>{"handle:10,7:24"}), f.c.log);
    // The handle action scales through the model, uncorrected.
    EXPECT_EQ((std::vector<std::string>{"10,7:24"}), f.model.visio);
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_TRUE(f.model.CanUndo());
    comp->Release();
}

namespace {

// The selection's stale-properties flag.
struct PropsPeek : CFOCompList
{
    using CFOCompList::m_bPropsDirty;
};
BOOL CFOCompList::*PropsDirtyFlag()
{
    return &PropsPeek::m_bPropsDirty;
}

} // namespace

TEST(CanvasStencilHandles, ClickWithoutDragMarksPropertiesStale)
{
    Fixture f;
    f.Grip(CPoint(150, 130), 22, 0, 1);
    f.Press(CPoint(151, 131));
    ASSERT_EQ(153, f.c.ActionState);
    f.Move(CPoint(151, 131));
    EXPECT_EQ(153, f.c.ActionState);
    f.c.m_listSelectShapes.*PropsDirtyFlag() = FALSE;
    f.Up(CPoint(151, 131));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_TRUE(f.c.m_listSelectShapes.*PropsDirtyFlag());
    EXPECT_TRUE(f.model.visio.empty());
}

// ---- In-shape presses

TEST(CanvasInShapePresses, ProtectedShapeDoesNotMoveAndTheReleaseSelectsIt)
{
    Fixture f;
    f.shape->SetMoveProtect(TRUE);
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.Press(CPoint(150, 130));
    ASSERT_EQ(142, f.c.ActionState);
    const FOPRect before = f.shape->GetSnapRect();
    f.Move(CPoint(180, 150));
    EXPECT_EQ(142, f.c.ActionState);
    EXPECT_FALSE(f.c.MoveAutoScroll);
    f.Up(CPoint(180, 150));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(before.left, f.shape->GetSnapRect().left);
    EXPECT_FALSE(f.model.CanUndo());
    ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(static_cast<CFODrawShape*>(f.shape), f.c.m_listSelectShapes.GetHead());
}

TEST(CanvasInShapePresses, GridToolQuickActionAndUnusedStatesDoNothing)
{
    for (int s : {141, 143, 160, 161}) {
        Fixture f;
        f.c.ActionState = s;
        f.Move(CPoint(180, 150));
        EXPECT_EQ(s, f.c.ActionState) << s;
        f.Up(CPoint(180, 150));
        EXPECT_EQ(s, f.c.ActionState) << s;
        EXPECT_FALSE(f.model.CanUndo()) << s;
        EXPECT_TRUE(f.c.cursors.empty()) << s;
    }
}

TEST(CanvasInShapePresses, TemplateDropCreatesTheShapeAtTheReleasePoint)
{
    const struct
    {
        const char* name;
        BOOL bMade, bLink, bContinue;
        int endState;
        std::vector<std::string> log;
    } cases[] = {
        {"plain", TRUE, FALSE, FALSE, 0, {}},
        {"auto-link", TRUE, TRUE, FALSE, 0, {"droplink:160,140:0:347"}},
        {"no shape made", FALSE, TRUE, FALSE, 0, {}},
        {"continue", TRUE, FALSE, TRUE, 144, {}},
    };
    for (const auto& k : cases) {
        Fixture f;
        gfxData.m_bAutoLinkDrop = k.bLink;
        gfxData.m_bContinueDraw = k.bContinue;
        f.model.pMade = k.bMade ? f.shape : nullptr;
        f.c.ActionState = 145;
        f.c.CurrentDrawType = 347;
        f.Press(CPoint(160, 140));
        ASSERT_EQ(146, f.c.ActionState) << k.name;
        f.Move(CPoint(170, 150));
        EXPECT_EQ(146, f.c.ActionState) << k.name;
        f.Up(CPoint(160, 140));
        EXPECT_EQ((std::vector<std::string>{"347@160,140,160,140"}), f.model.added) << k.name;
        EXPECT_EQ(k.log, f.c.log) << k.name;
        EXPECT_EQ(k.bMade ? static_cast<CFODrawShape*>(f.shape) : nullptr, f.c.pAfterAdd) << k.name;
        EXPECT_EQ(k.endState, f.c.ActionState) << k.name;
        // The auto link restores the tool's type; the end of the tool clears it.
        EXPECT_EQ(k.bContinue ? 347 : 0, f.c.CurrentDrawType) << k.name;
    }
}

// ---- Feedback on a real window

namespace {

// The canvas in a shown white child window of 300 by 300 pixels.
class WindowFixture : public Fixture, public TestWindowPair
{
public:
    static constexpr int kSide = 300;
    WindowFixture()
        : TestWindowPair({.cx = kSide,
                          .cy = kSide,
                          .nMargin = 20,
                          .pszParentClass = WhiteTestWindowClass(),
                          .pszChildClass = WhiteTestWindowClass(),
                          .bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetContainerSize(kSide, kSide);
        Pump();
    }
    ~WindowFixture()
    {
        c.DoFinishAction();
        c.SetCanvasWnd(nullptr);
    }
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    std::vector<DWORD> Snapshot() const
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = kSide;
        bi.bmiHeader.biHeight = -kSide;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        DWORD* bits = nullptr;
        HDC mem = ::CreateCompatibleDC(nullptr);
        HBITMAP bmp = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        HGDIOBJ old = ::SelectObject(mem, bmp);
        HDC wdc = ::GetDC(hChild);
        ::BitBlt(mem, 0, 0, kSide, kSide, wdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, wdc);
        ::GdiFlush();
        std::vector<DWORD> v(bits, bits + kSide * kSide);
        ::SelectObject(mem, old);
        ::DeleteObject(bmp);
        ::DeleteDC(mem);
        return v;
    }
    static int Differing(const std::vector<DWORD>& a, const std::vector<DWORD>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); i++)
            n += a[i] != b[i];
        return n;
    }
};

} // namespace

TEST(CanvasAnchorRotateFeedback, OutlineFollowsTheDragAndIsGoneAfterTheRelease)
{
    enum Gesture
    {
        THIRD_ANCHOR,
        CENTRE_ANCHOR,
        USER_ANCHOR,
        STENCIL_HANDLE,
        ROTATION
    };
    const struct
    {
        const char* name;
        Gesture g;
    } cases[] = {{"third anchor", THIRD_ANCHOR},
                 {"centre anchor", CENTRE_ANCHOR},
                 {"user anchor", USER_ANCHOR},
                 {"stencil handle", STENCIL_HANDLE},
                 {"rotation", ROTATION}};
    for (const auto& k : cases) {
        WindowFixture f;
        f.c.m_bAngleSnap = FALSE;
        CPoint press;
        switch (k.g) {
        case THIRD_ANCHOR:
        case CENTRE_ANCHOR:
            ArmAnchor(f, kAnchors[k.g == THIRD_ANCHOR ? 2 : 5]);
            press = kAnchorAt + CPoint(1, 1);
            break;
        case USER_ANCHOR:
            f.Grip(CPoint(180, 150), 29, 1);
            press = CPoint(181, 151);
            f.Press(press);
            break;
        case STENCIL_HANDLE:
            f.Grip(CPoint(150, 130), 23, 0, 3);
            press = CPoint(151, 131);
            f.Press(press);
            break;
        case ROTATION:
            ASSERT_TRUE(f.shape->GetNewRotateSpotLocation(press));
            f.Press(press);
            break;
        }
        const int nArmed = f.c.ActionState;
        ASSERT_NE(0, nArmed) << k.name;
        const std::vector<DWORD> before = f.Snapshot();
        const CPoint centre = f.shape->GetRotateCenter2();
        // One, two and three moves: no count of moves may leave a mark.
        const CPoint moves[3] = {k.g == ROTATION ? CPoint(centre.x, centre.y - 100) : press + CPoint(10, 8),
                                 k.g == ROTATION ? CPoint(centre.x + 100, centre.y + 40) : press + CPoint(25, 20),
                                 k.g == ROTATION ? CPoint(centre.x + 100, centre.y + 60) : press + CPoint(30, 15)};
        for (int nMoves = 1; nMoves <= 3; nMoves++) {
            WindowFixture w;
            w.c.m_bAngleSnap = FALSE;
            switch (k.g) {
            case THIRD_ANCHOR:
            case CENTRE_ANCHOR: ArmAnchor(w, kAnchors[k.g == THIRD_ANCHOR ? 2 : 5]); break;
            case USER_ANCHOR: w.Grip(CPoint(180, 150), 29, 1); w.Press(press); break;
            case STENCIL_HANDLE: w.Grip(CPoint(150, 130), 23, 0, 3); w.Press(press); break;
            case ROTATION: w.Press(press); break;
            }
            ASSERT_EQ(nArmed, w.c.ActionState) << k.name;
            const std::vector<DWORD> start = w.Snapshot();
            for (int i = 0; i < nMoves; i++)
                w.Move(moves[i]);
            if (k.g != ROTATION || nMoves > 1) {
                ASSERT_EQ(nArmed + 1, w.c.ActionState) << k.name;
                EXPECT_GT(WindowFixture::Differing(start, w.Snapshot()), 0) << k.name << ": the outline is shown";
            }
            w.Up(moves[nMoves - 1]);
            EXPECT_EQ(0, w.c.ActionState) << k.name;
            EXPECT_EQ(0, WindowFixture::Differing(start, w.Snapshot()))
                << k.name << " after " << nMoves << " moves: the outline is erased";
        }
        f.Move(moves[0]);
        f.Move(moves[1]);
        f.Move(moves[2]);
        f.Up(moves[2]);
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_TRUE(f.model.CanUndo()) << k.name;
        EXPECT_EQ(0, WindowFixture::Differing(before, f.Snapshot())) << k.name << ": the outline is erased";
    }
}
