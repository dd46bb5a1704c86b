// Rotate and scale actions through the model's history: the single-shape
// actions undone by the inverse value about the same point or the mirrored
// handle, the macros with one sub-action per shape that is no link, the
// list actions about one common point, and the zero changes that are not
// logged.
#include "model/FORotateScaleActions.h"

#include <gtest/gtest.h>

#include <tuple>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "shapes/links/CFOLinkShape.h"

using namespace family_test;
using namespace editing_test;

namespace {

typedef HistoryFixture<RecordingModel> RotateScaleTest;

// A link shape over a line, owned by the caller (one reference).
CFOLinkShape* NewLink(long x0, long y0, long x1, long y1)
{
    CFOLinkShape* p = new CFOLinkShape;
    p->AddRef();
    p->Create(FOPRect(x0, y0, x1, y1));
    return p;
}

} // namespace

// ---- One shape

TEST_F(RotateScaleTest, ARotationIsUndoneByTheNegatedAngleAboutTheSamePoint)
{
    CFODrawShape* p = AddRect(model, 60, 20, 140, 60);
    CFORotateExtendAction* pAction = new CFORotateExtendAction(&model, p, 150);
    pAction->SetRotatePoint(100.0, 40.0);
    ASSERT_TRUE(Run(pAction));
    model.Undo();
    model.Redo();
    ASSERT_EQ(3u, model.calls.size());
    const int want[3] = {150, -150, 150};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("Rotate", model.calls[i].name);
        EXPECT_EQ(want[i], model.calls[i].n);
        EXPECT_DOUBLE_EQ(100.0, model.calls[i].x);
        EXPECT_DOUBLE_EQ(40.0, model.calls[i].y);
    }
    EXPECT_EQ((std::vector<UINT>{27, 27, 27}), observer.ids);
    EXPECT_EQ("Rotate Shape", observer.texts[0]);
}

TEST_F(RotateScaleTest, AResizeIsUndoneByTheReciprocalFactorsAboutTheMirroredHandle)
{
    struct Case
    {
        double fx, fy;
        int handle, undoHandle;
    };
    const Case cases[] = {
        {2.0, 0.5, 4, 4},   {-1.0, 1.0, 7, 3},  {-1.0, 1.0, 0, 2},  {-1.0, 1.0, 1, 1}, {1.0, -1.0, 1, 5},
        {1.0, -1.0, 2, 4},  {1.0, -1.0, 3, 3},  {-1.0, -1.0, 0, 4}, {-1.0, -1.0, 5, 1}, {-1.0, 1.0, 8, 8},
        {1.0, -1.0, 8, 8},  {-1.0, -1.0, 8, 8}, {2.0, -2.0, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << " " << c.fy << " handle " << c.handle);
        CFODrawShape* p = AddRect(model, 100, 100, 200, 160);
        model.calls.clear();
        ASSERT_TRUE(Run(new CFOScaleExtendAction(&model, p, c.fx, c.fy, FO_CONTROL_HANDLE(c.handle))));
        model.Undo();
        model.Redo();
        ASSERT_EQ(3u, model.calls.size());
        EXPECT_DOUBLE_EQ(1.0 / c.fx, model.calls[1].x);
        EXPECT_DOUBLE_EQ(1.0 / c.fy, model.calls[1].y);
        EXPECT_EQ(c.undoHandle, model.calls[1].n);
        EXPECT_DOUBLE_EQ(c.fx, model.calls[2].x);
        EXPECT_EQ(c.handle, model.calls[2].n) << "redo keeps the handle";
    }
}

TEST_F(RotateScaleTest, AResizeAndItsUndoGiveTheShapeBackItsRectangle)
{
    CFODrawShape* p = AddRect(model, 100, 100, 200, 160);
    ASSERT_TRUE(Run(new CFOScaleExtendAction(&model, p, 2.0, 0.5, BottomRight)));
    // The bottom-right corner stays.
    EXPECT_EQ(Box(0, 130, 200, 160), BoxOf(FOPRect(p->GetSnapRect())));
    model.Undo();
    EXPECT_EQ(Box(100, 100, 200, 160), BoxOf(FOPRect(p->GetSnapRect())));
    EXPECT_EQ("Resize Shape", observer.texts[1]);
    EXPECT_EQ((std::vector<UINT>{26, 26}), observer.ids);
}

TEST_F(RotateScaleTest, ZeroChangesAreRefusedAndLeaveTheHistoryAlone)
{
    CFODrawShape* p = AddRect(model, 100, 100, 200, 160);
    const int nBefore = model.GetUndoActionCount();
    EXPECT_FALSE(Run(new CFORotateExtendAction(&model, p, 0)));
    EXPECT_FALSE(Run(new CFOScaleExtendAction(&model, p, 1.0, 1.0, TopLeft)));
    EXPECT_FALSE(Run(new CFONewRotateAction(&model, Shapes({p}), Shapes({p}), 10.0, 10.0, 0)));
    EXPECT_FALSE(Run(new CFONewScaleAction(&model, Shapes({p}), 1.0, 1.0, CRect(), TopLeft)));
    EXPECT_FALSE(Run(new CFONewRotateAction(&model, Shapes({}), Shapes({p}), 10.0, 10.0, 900)));
    EXPECT_FALSE(Run(new CFONewScaleAction(&model, Shapes({}), 2.0, 2.0, CRect(), TopLeft)));
    EXPECT_EQ(nBefore, model.GetUndoActionCount());
    EXPECT_TRUE(observer.ids.empty());
}

// ---- Macros

TEST_F(RotateScaleTest, ARotateMacroTurnsEveryShapeButTheLinksAboutItsOwnCentre)
{
    CFODrawShape* box[3];
    for (int i = 0; i < 3; ++i)
        box[i] = AddRect(model, 100 * i, 0, 100 * i + 40 + 10 * i, 30);
    CFOLinkShape* pLink = NewLink(0, 100, 200, 100);
    CFORotateAction* pMacro = new CFORotateAction(&model);
    Shapes list({box[0], pLink, box[1], box[2]});
    pMacro->AddShapes(list, 900);
    EXPECT_EQ(3, pMacro->GetActionList()->GetCount());
    EXPECT_EQ(4, pMacro->GetShapeList()->GetCount());
    double cx[3], cy[3];
    for (int i = 0; i < 3; ++i)
        box[i]->GetRotateCenter(cx[i], cy[i]);

    ASSERT_TRUE(Run(pMacro));
    ASSERT_EQ(3u, model.calls.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box[i], model.calls[i].pShape);
        EXPECT_DOUBLE_EQ(cx[i], model.calls[i].x);
        EXPECT_DOUBLE_EQ(cy[i], model.calls[i].y);
        EXPECT_EQ(900, model.calls[i].n);
    }
    model.calls.clear();
    model.Undo();
    // The walk pairs actions and shapes from the tails until the actions
    // run out: three undo turns, in reverse order.
    ASSERT_EQ(3u, model.calls.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box[2 - i], model.calls[i].pShape);
        EXPECT_EQ(-900, model.calls[i].n);
        EXPECT_DOUBLE_EQ(cx[2 - i], model.calls[i].x);
    }
    model.calls.clear();
    model.Redo();
    ASSERT_EQ(3u, model.calls.size());
    EXPECT_EQ(box[0], model.calls[0].pShape);
    EXPECT_EQ((std::vector<UINT>{28, 28, 28}), observer.ids);
    EXPECT_EQ("Rotate Shape", observer.texts[2]);
    pLink->Release();
}

TEST_F(RotateScaleTest, AMacroOfLinksOnlyHasNoSubActionAndIsStillLogged)
{
    CFOLinkShape* pLink = NewLink(0, 100, 200, 100);
    CFORotateAction* pRotate = new CFORotateAction(&model);
    Shapes links({pLink});
    pRotate->AddShapes(links, 450);
    EXPECT_EQ(0, pRotate->GetActionList()->GetCount());
    ASSERT_TRUE(Run(pRotate));
    CFOScaleAction* pScale = new CFOScaleAction(&model);
    pScale->AddShapes(links, 2.0, 2.0, TopLeft);
    EXPECT_EQ(0, pScale->GetActionList()->GetCount());
    ASSERT_TRUE(Run(pScale));
    ASSERT_TRUE(Run(new CFOScaleAction(&model))) << "even an empty one";
    EXPECT_TRUE(model.calls.empty());
    EXPECT_EQ((std::vector<UINT>{28, 7, 7}), observer.ids);
    ASSERT_NE(nullptr, model.Undo());
    pLink->Release();
}

TEST_F(RotateScaleTest, AScaleMacroResizesEachShapeAboutItsOwnHandleAndUndoesInReverse)
{
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddRect(model, 100, 100, 160, 130);
    CFOScaleAction* pMacro = new CFOScaleAction(&model);
    pMacro->AddShapes(*model.GetShapes(), 2.0, 2.0, TopLeft);
    ASSERT_EQ(2, pMacro->GetActionList()->GetCount());
    ASSERT_TRUE(Run(pMacro));
    EXPECT_EQ(Box(0, 0, 80, 40), BoxOf(FOPRect(a->GetSnapRect())));
    EXPECT_EQ(Box(100, 100, 220, 160), BoxOf(FOPRect(b->GetSnapRect())));
    model.calls.clear();
    model.Undo();
    EXPECT_EQ(Box(0, 0, 40, 20), BoxOf(FOPRect(a->GetSnapRect())));
    EXPECT_EQ(Box(100, 100, 160, 130), BoxOf(FOPRect(b->GetSnapRect())));
    ASSERT_EQ(2u, model.calls.size());
    EXPECT_EQ(b, model.calls[0].pShape);
    EXPECT_DOUBLE_EQ(0.5, model.calls[0].x);
    EXPECT_EQ((std::vector<UINT>{7, 7}), observer.ids);
    EXPECT_EQ("Resize Shape", observer.texts[0]);
}

// ---- Lists as one block

TEST_F(RotateScaleTest, AListRotationIsUndoneByTheNegatedAngleAboutTheSameCentre)
{
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddRect(model, 100, 100, 160, 130);
    CFONewRotateAction* pAction = new CFONewRotateAction(&model, Shapes({a, b}), Shapes({a, b}), 80.0, 65.0, 300);
    EXPECT_EQ(Box(0, 0, 160, 130), BoxOf(pAction->GetTotalSnapRect()));
    ASSERT_TRUE(Run(pAction));
    model.Undo();
    model.Redo();
    ASSERT_EQ(3u, model.calls.size());
    const int want[3] = {300, -300, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("RotateExt", model.calls[i].name);
        EXPECT_EQ(want[i], model.calls[i].n);
        EXPECT_DOUBLE_EQ(80.0, model.calls[i].x);
        EXPECT_DOUBLE_EQ(65.0, model.calls[i].y);
        EXPECT_EQ(2, model.calls[i].a);
    }
    EXPECT_EQ((std::vector<UINT>{57, 57, 57}), observer.ids);
}

TEST_F(RotateScaleTest, AListResizeIsAboutTheHandlePointOfTheShapesCurrentRectangle)
{
    CFODrawShape* a = AddRect(model, 10, 10, 50, 30);
    CFODrawShape* b = AddRect(model, 100, 40, 110, 60);
    // The rectangle given is replaced before any use.
    CFONewScaleAction* pAction = new CFONewScaleAction(&model, Shapes({a, b}), 2.0, 3.0, CRect(0, 0, 1, 1),
                                                       BottomRight);
    ASSERT_TRUE(Run(pAction));
    ASSERT_EQ(1u, model.calls.size());
    EXPECT_EQ(110, model.calls[0].a);
    EXPECT_EQ(60, model.calls[0].b);
    EXPECT_DOUBLE_EQ(2.0, model.calls[0].x);
    EXPECT_DOUBLE_EQ(3.0, model.calls[0].y);
    EXPECT_EQ(Box(-90, -90, 110, 60), BoxOf(pAction->GetTotalSnapRect()));
    model.Undo();
    EXPECT_DOUBLE_EQ(0.5, model.calls[1].x);
    EXPECT_DOUBLE_EQ(1.0 / 3.0, model.calls[1].y);
    EXPECT_EQ(110, model.calls[1].a) << "the bottom-right of the scaled shapes";
    EXPECT_EQ(Box(10, 10, 50, 30), BoxOf(FOPRect(a->GetSnapRect())));
    EXPECT_EQ((std::vector<UINT>{56, 56}), observer.ids);
}
