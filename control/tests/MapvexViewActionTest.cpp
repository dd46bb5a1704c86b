// The control view's action factories and hooks: an after event for every
// factory, deletes the container refuses shape by shape, the link-port
// question, the drag, drop and link questions, the container's link type,
// and rich-text editing.
#include "ViewTestSupport.h"

#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace viewtest;

namespace {

class ControlViewActions : public ControlViewHost
{
protected:
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        view->RemoveAllFromSelection(FALSE, TRUE, TRUE);
        for (CFODrawShape* p : shapes)
            view->AddToSelection(p);
    }
};

} // namespace

TEST_F(ControlViewActions, AKeyMoveFiresAfterMoveOnceTheModelHasChanged)
{
    CFORectShape* p = AddRect(100, 100, 200, 160);
    Select({p});
    const int n0 = model.UndoSteps();
    const long nLeft0 = p->GetBoundRect().left;
    long nLeftSeen = 0;
    int nStepsSeen = 0;
    sink.heard = [&](const Event& e) {
        if (e.id == 94) {
            nLeftSeen = p->GetBoundRect().left;
            nStepsSeen = model.UndoSteps();
        }
    };
    view->SetFocus();
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    view->SendMessage(WM_KEYUP, VK_RIGHT, 0);
    ASSERT_EQ(1u, sink.Of(94).size());
    EXPECT_GT(p->GetBoundRect().left, nLeft0);
    EXPECT_EQ(p->GetBoundRect().left, nLeftSeen);
    EXPECT_EQ(n0 + 1, nStepsSeen);
}

TEST_F(ControlViewActions, EveryFactoryFiresItsAfterEventWhetherOrNotItActed)
{
    CFORectShape* p = AddRect(100, 100, 200, 160);
    CFOCanvasShapeList list;
    list.AddTail(p);
    struct Case
    {
        const char* name;
        std::function<void()> run;
        DISPID id;
    } cases[] = {
        {"move", [&] { view->DoMoveAction(&list, 5, 0); }, 94},
        {"group", [&] { view->DoGroupAction(&list); }, 95},
        {"ungroup", [&] { view->DoMultiUnGroupAction(&list); }, 96},
        {"size point", [&] { view->DoSizeSpotAction(0, CPoint(1, 1)); }, 97},
        {"centre point", [&] { view->DoSizeCenterSpotAction(0, CPoint(1, 1)); }, 99},
        {"anchor", [&] { view->DoSizeAnchorAction(CPoint(1, 1)); }, 100},
        {"second anchor", [&] { view->DoSizeExtAnchorAction(CPoint(1, 1)); }, 101},
        {"third anchor", [&] { view->DoSizeThirdAnchorAction(CPoint(1, 1)); }, 102},
        {"fourth anchor", [&] { view->DoSizeFourAnchorAction(CPoint(1, 1)); }, 103},
        {"fifth anchor", [&] { view->DoSizeFiveAnchorAction(CPoint(1, 1)); }, 104},
        {"add point", [&] { view->DoAddSpotAction(p, 1, CPoint(150, 100)); }, 105},
        {"remove point", [&] { view->DoRemoveSpotAction(p, 1); }, 106},
        {"resize", [&] { view->DoResizeShapesActionEx(&list, 1.5, 1.5, FO_CONTROL_HANDLE(0)); }, 108},
        {"rotate", [&] { view->DoRotateShapesAction(&list, 900); }, 109},
        {"rotate ex", [&] { view->DoRotateShapesActionEx(&list, 900); }, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.events.clear();
        c.run();
        EXPECT_EQ((std::vector<DISPID>{c.id}), sink.Ids());
    }
}

TEST_F(ControlViewActions, TheRotateFactoryStillRotates)
{
    CFORectShape* p = AddRect(100, 100, 300, 140);
    CFOCanvasShapeList list;
    list.AddTail(p);
    const int n0 = model.UndoSteps();
    EXPECT_NE(nullptr, view->DoRotateShapesAction(&list, 900));
    EXPECT_EQ(n0 + 1, model.UndoSteps());
    const CRect rc(p->GetBoundRect());
    EXPECT_GT(rc.Height(), rc.Width());
}

TEST_F(ControlViewActions, ARefusedShapeStaysWhileTheOthersAreDeleted)
{
    CFORectShape* a = AddRect(10, 10, 50, 50);
    CFORectShape* b = AddRect(60, 10, 100, 50);
    CFORectShape* c = AddRect(110, 10, 150, 50);
    const long hb = H(b);
    sink.answer = [&](const Event& e) { return e.args[0] == hb ? 0L : 1L; };
    Select({a, b, c});
    const long nBefore = model.GetShapes()->GetCount();
    view->OnFOPEditClear();
    EXPECT_EQ((std::vector<DISPID>{115, 115, 115, 107}), sink.Ids());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(1, sink.events[size_t(i)].args[1]);
    EXPECT_EQ(nBefore - 2, model.GetShapes()->GetCount());
    EXPECT_GE(model.GetShapes()->FindIndex(b), 0);
}

TEST_F(ControlViewActions, ADeleteWithEveryShapeRefusedStillEndsWithItsEvent)
{
    CFORectShape* a = AddRect(10, 10, 50, 50);
    CFORectShape* b = AddRect(60, 10, 100, 50);
    sink.answers[115] = 0;
    const int n0 = model.UndoSteps();
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(b);
    EXPECT_EQ(nullptr, view->DoDeleteAction(&list));
    EXPECT_EQ((std::vector<DISPID>{115, 115, 107}), sink.Ids());
    EXPECT_EQ(n0, model.UndoSteps());
    EXPECT_EQ(2, model.GetShapes()->GetCount());
    // The caller's list is left as it was.
    EXPECT_EQ(2, list.GetCount());
}

TEST_F(ControlViewActions, ARefusedLinkPortMoveBuildsNothingAndFiresNoAfterEvent)
{
    CFORectShape* p = AddRect(100, 100, 200, 160);
    ASSERT_GT(p->GetPortCount(), 0);
    CFOPortShape* pPort = p->GetPortAt(0);
    sink.answers[116] = 0;
    EXPECT_EQ(nullptr, view->DoSizePortAction(pPort));
    EXPECT_EQ((std::vector<DISPID>{116}), sink.Ids());
    EXPECT_EQ((std::vector<long>{H(pPort), 1}), sink.events[0].args);
    sink.answers.erase(116);
    sink.events.clear();
    view->DoSizePortAction(pPort);
    EXPECT_EQ((std::vector<DISPID>{116, 98}), sink.Ids());
}

TEST_F(ControlViewActions, DragDropAndLinkQuestionsTakeTheContainersAnswer)
{
    CFORectShape* p = AddRect(100, 100, 200, 160);
    CFORectShape* q = AddRect(300, 100, 400, 160);
    CFOPortShape* pFrom = p->GetPortAt(0);
    CFOPortShape* pTo = q->GetPortAt(0);
    struct Case
    {
        const char* name;
        DISPID id;
        std::function<int()> ask;
        std::vector<long> args;
    } cases[] = {
        {"drag", 113, [&] { return int(view->OnBeforeDrag(p)); }, {H(p), 1}},
        {"draw link", 118, [&] { return int(view->DoStartLinkEvent(pFrom)); }, {H(pFrom), 1}},
        {"link created", 119, [&] { return int(view->DoBeforeLinkCreated(pFrom, pTo)); }, {H(pFrom), H(pTo), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.events.clear();
        sink.answers.clear();
        EXPECT_NE(0, c.ask());
        sink.answers[c.id] = 0;
        EXPECT_EQ(0, c.ask());
        ASSERT_EQ((std::vector<DISPID>{c.id, c.id}), sink.Ids());
        EXPECT_EQ(c.args, sink.events[1].args);
    }
}

TEST_F(ControlViewActions, EveryDroppedShapeIsAnnouncedInOrder)
{
    CFOCanvasShapeList list;
    std::vector<long> handles;
    for (int i = 0; i < 5; i++) {
        CFORectShape* p = AddRect(10 + 50 * i, 10, 50 + 50 * i, 50);
        list.AddTail(p);
        handles.push_back(H(p));
    }
    view->DoShapeDrop(list, nullptr);
    ASSERT_EQ(5u, sink.Of(114).size());
    for (size_t i = 0; i < 5; i++)
        EXPECT_EQ((std::vector<long>{handles[i]}), sink.events[i].args);
}

TEST_F(ControlViewActions, TheContainerChoosesTheLinkType)
{
    const int nLibraryType = gfxData.m_nCurrentLinkType;
    const int nLibraryArrow = gfxData.m_nLinkArrowKind;
    gfxData.m_nCurrentLinkType = 368;
    gfxData.m_nLinkArrowKind = 4;
    view->InitLinkShape();
    EXPECT_EQ(91, view->CurrentDrawType);
    EXPECT_EQ(1, view->LinkArrowKind);
    EXPECT_EQ(0, view->ConstrainDrawing);
    ASSERT_EQ(1u, sink.Of(124).size());
    EXPECT_EQ((std::vector<long>{91}), sink.events[0].args);
    sink.answers[124] = 95;
    view->InitLinkShape();
    EXPECT_EQ(95, view->CurrentDrawType);
    EXPECT_EQ(1, view->LinkArrowKind);
    gfxData.m_nCurrentLinkType = nLibraryType;
    gfxData.m_nLinkArrowKind = nLibraryArrow;
}

TEST_F(ControlViewActions, RichTextEditingMakesTheShapeTheFocusAndTheSelection)
{
    CFORectShape* pOther = AddRect(10, 10, 50, 50);
    CFOPRichEditShape* pRich = new CFOPRichEditShape;
    pRich->AddRef();
    CRect rc(100, 100, 300, 200);
    pRich->Create(rc, view, "text");
    model.AddShape(pRich);
    pRich->Release();
    Select({pOther});
    view->StartRichTextShapeEdit(pRich);
    EXPECT_EQ(pRich, view->GetFocusShape());
    ASSERT_EQ(1, view->GetSelectShapes()->GetCount());
    EXPECT_EQ(pRich, view->GetSelectShapes()->GetHead());
    // A second start on the focus shape changes nothing.
    view->AddToSelection(pOther);
    view->StartRichTextShapeEdit(pRich);
    EXPECT_EQ(2, view->GetSelectShapes()->GetCount());
    view->StartRichTextShapeEdit(nullptr);
    EXPECT_EQ(pRich, view->GetFocusShape());
}

namespace {

// Two rectangles with a port each, and the canvas as the link tool leaves
// it before the release over the second port.
class ControlViewLinks : public ControlViewActions
{
protected:
    int nType = gfxData.m_nCurrentLinkType;
    int bContinue = gfxData.m_bContinueDraw;
    BOOL bFree = gfxData.m_bFreeEndLink;
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;

    void SetUp() override
    {
        ControlViewActions::SetUp();
        gfxData.m_bContinueDraw = FALSE;
        gfxData.m_bFreeEndLink = FALSE;
        a = AddRect(100, 100, 200, 200);
        b = AddRect(400, 300, 500, 400);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        model.ClearUndoBuffer();
    }
    void TearDown() override
    {
        view->ReleasePressShapes();
        view->ClickPoints.RemoveAll();
        gfxData.m_nCurrentLinkType = nType;
        gfxData.m_bContinueDraw = bContinue;
        gfxData.m_bFreeEndLink = bFree;
        ControlViewActions::TearDown();
    }
    void Drawn()
    {
        CFOLinkShape* t = view->DoGenHoleLinkShape();
        t->AddRef();
        CArray<CPoint, CPoint> zero;
        zero.Add(CPoint(0, 0));
        zero.Add(CPoint(0, 0));
        t->Create(&zero, nullptr, nullptr);
        view->ReleasePressShapes();
        view->m_pTrackLinkShape = t;
        pa->AddRef();
        pb->AddRef();
        view->TrackStartPort = pa;
        view->TrackEndPort = pb;
        view->ActionState = 111;
        view->ClickPoints.RemoveAll();
        view->ClickPoints.Add(CPoint(200, 150));
        view->ClickPoints.Add(CPoint(400, 350));
        // The link tool asks the container for the type last.
        view->InitLinkShape();
    }
    std::vector<CFOLinkShape*> Links()
    {
        std::vector<CFOLinkShape*> out;
        CFODrawShapeSet* pSet = model.GetShapes();
        for (long i = 0; i < pSet->GetCount(); i++)
            if (CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(pSet->GetAt(i))))
                out.push_back(p);
        return out;
    }
};

} // namespace

TEST_F(ControlViewLinks, ARefusedLinkIsNotMadeAndTheToolEnds)
{
    Drawn();
    sink.answers[119] = 0;
    view->DoLinkShape(0, CPoint(400, 350));
    EXPECT_TRUE(Links().empty());
    ASSERT_EQ(1u, sink.Of(119).size());
    EXPECT_EQ((std::vector<long>{H(pa), H(pb), 1}), sink.Of(119)[0].args);
    EXPECT_EQ(0, view->ClickPoints.GetSize());
    EXPECT_EQ(0, view->ActionState);
    EXPECT_EQ(0, model.UndoSteps());
}

TEST_F(ControlViewLinks, TheContainersLinkTypeIsTheKindOfTheNewLink)
{
    struct Case
    {
        const char* name;
        bool bAnswer;
        long nType;
        const char* pszClass;
    } cases[] = {
        {"left alone", false, 0, "CFOLinkShape"},
        {"corner link", true, 93, "CFOCornerLinkShape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.answers.clear();
        if (c.bAnswer)
            sink.answers[124] = c.nType;
        const size_t n0 = Links().size();
        Drawn();
        view->DoLinkShape(0, CPoint(400, 350));
        const std::vector<CFOLinkShape*> links = Links();
        ASSERT_EQ(n0 + 1, links.size());
        EXPECT_STREQ(c.pszClass, links.back()->GetRuntimeClass()->m_lpszClassName);
    }
}
