// Push button, two-status switch, container events, value drag and the
// animation timer of composites.
#include "shapes/composite/tests/CompositeStateSupport.h"
#include "tests/DibSurface.h"

namespace {

// A box that writes the events it receives into a shared log.
struct LoggingBox : public CFODrawShape
{
    std::vector<std::string>* log;
    explicit LoggingBox(std::vector<std::string>* p) : log(p) {}
    void Note(const char* what) { log->push_back(std::string(what) + " " + std::string(GetObjectName())); }
    void OnLButtonDown(UINT, CPoint) override { Note("down"); }
    void OnLButtonUp(UINT, CPoint) override { Note("up"); }
    void OnMouseMove(UINT, CPoint) override { Note("move"); }
    void OnRButtonDblClk(UINT, CPoint) override { Note("rdbl"); }
    void OnChar(UINT, UINT, UINT) override { Note("char"); }
};

CFODrawShape* NewLogging(std::vector<std::string>* log, const CRect& rc, const char* name)
{
    LoggingBox* p = new LoggingBox(log);
    p->CFODrawShape::Create(RectPoly(rc));
    p->UpdateComp();
    p->SetObjectName(name);
    return p;
}

// A composite whose value at a point is the point's x.
struct DialComposite : public CFOCompositeShape
{
    double GetValueAtPoint(FOPFloat pt) override { return pt.x; }
};

struct Panel
{
    std::vector<std::string> log;
    Stage stage;
    Hold<CFOCompositeShape> comp;
    explicit Panel(const char* states, CFOCompositeShape* p = nullptr)
        : comp(p ? p : new CFOCompositeShape)
    {
        comp->Create(FOPRect(0, 0, 100, 100), CString());
        comp->AddShape(NewLogging(&log, CRect(0, 0, 60, 60), "A"));
        comp->AddShape(NewLogging(&log, CRect(20, 20, 80, 80), "B"));
        comp->SetObjectName("panel");
        comp->SetStateString(states);
        stage.Show(comp);
    }
    ~Panel() { stage.Hide(comp); }
    std::vector<std::string>& Notes() { return stage.canvas.notes; }
};

} // namespace

TEST(CompositeInteract, SwitchTogglesOnRelease)
{
    Panel p("s0@s1@s2");
    const CPoint pt(30, 30);
    p.comp->OnLButtonDown(0, pt);
    EXPECT_STREQ("", p.comp->GetStateType());
    EXPECT_EQ(std::vector<std::string>({"down panel"}), p.Notes());
    EXPECT_TRUE(p.log.empty());
    const struct
    {
        const char* before;
        const char* after;
        const char* click;
    } steps[] = {{"", "s0", "click 0"}, {"s0", "s1", "click 1"}, {"s1", "s0", "click 0"}, {"s2", "s0", "click 0"}};
    for (const auto& s : steps) {
        if (*s.before)
            p.comp->SetStateType(s.before);
        p.Notes().clear();
        p.comp->OnLButtonUp(0, pt);
        EXPECT_STREQ(s.after, p.comp->GetStateType()) << s.before;
        EXPECT_EQ(std::vector<std::string>({s.click}), p.stage.canvas.Only("click")) << s.before;
        EXPECT_EQ(std::vector<std::string>({"down panel"}), p.stage.canvas.Only("down")) << s.before;
        EXPECT_EQ(std::string(s.after) == "s1" ? 1.0 : 0.0, p.comp->GetCurrentValue());
    }
    EXPECT_TRUE(p.log.empty());
    EXPECT_TRUE(p.comp->DoStatusLButtonUp(pt));
    EXPECT_STREQ("s1", p.comp->GetStateType());
}

TEST(CompositeInteract, ContainerPassesEventsToEveryChildUnderThePointer)
{
    const struct
    {
        const char* states;
        BOOL twoStatus;
        CPoint pt;
        std::vector<std::string> downLog;
        std::vector<std::string> upLog;
    } cases[] = {
        {"", FALSE, CPoint(30, 30), {"down B", "down A"}, {"up B", "up A"}},
        {"", FALSE, CPoint(70, 70), {"down B"}, {"up B"}},
        {"", FALSE, CPoint(95, 5), {}, {}},
        // Without states the release reaches only the value drag.
        {"", TRUE, CPoint(30, 30), {"down B", "down A"}, {}},
        // A composite with a state text keeps its children out of reach.
        {"s0@s1@s2", FALSE, CPoint(30, 30), {}, {}},
    };
    for (const auto& c : cases) {
        Panel p(c.states);
        p.comp->PutPropBoolValue(1353, c.twoStatus);
        p.comp->OnLButtonDown(0, c.pt);
        EXPECT_EQ(c.downLog, p.log) << c.pt.x;
        EXPECT_EQ(c.downLog.empty() ? 1u : 0u, p.stage.canvas.Only("down").size()) << c.pt.x;
        p.log.clear();
        p.comp->OnLButtonUp(0, c.pt);
        EXPECT_EQ(c.upLog, p.log) << c.pt.x;
        EXPECT_TRUE(p.stage.canvas.Only("click").empty());
    }
}

TEST(CompositeInteract, ChildrenNotHittableGetNothing)
{
    Panel p("");
    p.comp->SetAllowHitChild(FALSE);
    p.comp->OnLButtonDown(0, CPoint(30, 30));
    p.comp->OnRButtonDblClk(0, CPoint(30, 30));
    p.comp->OnMouseMove(0, CPoint(30, 30));
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(std::vector<std::string>({"down panel"}), p.Notes());
}

TEST(CompositeInteract, RightDoubleClickOutsideChildrenDoesNothing)
{
    Panel p("");
    p.comp->OnRButtonDblClk(0, CPoint(95, 5));
    EXPECT_TRUE(p.log.empty());
    EXPECT_TRUE(p.Notes().empty());
    p.comp->OnRButtonDblClk(0, CPoint(70, 70));
    EXPECT_EQ(std::vector<std::string>({"rdbl B"}), p.log);
}

TEST(CompositeInteract, KeysReachEveryVisibleChildTopMostFirst)
{
    Panel p("");
    p.comp->AddShape(NewLogging(&p.log, CRect(300, 300, 310, 310), "C"));
    p.comp->AddShape(NewLogging(&p.log, CRect(400, 400, 410, 410), "D"));
    p.comp->GetShapeAt(3)->SetVisible(FALSE);
    p.comp->OnChar('x', 1, 0);
    EXPECT_EQ(std::vector<std::string>({"char C", "char B", "char A"}), p.log);
}

TEST(CompositeInteract, PushButtonFollowsThePointerWhileHeld)
{
    Panel p("up@pressed");
    p.comp->PutPropBoolValue(1530, TRUE);
    const struct
    {
        int step; // 0 press, 1 move, 2 release
        CPoint pt;
        const char* state;
        double value;
    } steps[] = {{0, CPoint(50, 50), "pressed", 1.0},   {1, CPoint(200, 50), "up", 0.0},
                 {1, CPoint(210, 50), "up", 0.0},      {1, CPoint(50, 50), "pressed", 1.0},
                 {1, CPoint(200, 200), "up", 0.0},     {2, CPoint(200, 200), "up", 0.0}};
    for (const auto& s : steps) {
        if (s.step == 0)
            p.comp->OnLButtonDown(0, s.pt);
        else if (s.step == 1)
            p.comp->OnMouseMove(0, s.pt);
        else
            p.comp->OnLButtonUp(0, s.pt);
        EXPECT_STREQ(s.state, p.comp->GetStateType()) << s.step << " " << s.pt.x;
        EXPECT_EQ(s.value, p.comp->GetCurrentValue()) << s.step << " " << s.pt.x;
    }
    EXPECT_EQ(std::vector<std::string>({"click 0"}), p.stage.canvas.Only("click"));
    EXPECT_FALSE(p.comp->IsButtonHeld());
    EXPECT_FALSE(p.comp->IsPointerInside());
    EXPECT_TRUE(p.log.empty());
}

TEST(CompositeInteract, PushButtonWithOneStatePassesThePress)
{
    Panel p("only");
    p.comp->PutPropBoolValue(1530, TRUE);
    EXPECT_FALSE(p.comp->HandleTwoButton(CPoint(30, 30)));
    EXPECT_TRUE(p.comp->IsButtonHeld());
    p.comp->OnLButtonDown(0, CPoint(30, 30));
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(std::vector<std::string>({"down panel"}), p.Notes());
    p.comp->OnLButtonUp(0, CPoint(30, 30));
    EXPECT_TRUE(p.stage.canvas.Only("click").empty());
}

TEST(CompositeInteract, CancelModeReleasesTheButtonKeepingTheState)
{
    Panel p("up@pressed");
    p.comp->PutPropBoolValue(1530, TRUE);
    p.comp->OnLButtonDown(0, CPoint(50, 50));
    p.comp->OnCancelMode();
    EXPECT_FALSE(p.comp->IsButtonHeld());
    EXPECT_FALSE(p.comp->IsPointerInside());
    EXPECT_STREQ("pressed", p.comp->GetStateType());
    EXPECT_TRUE(p.stage.canvas.Only("click").empty());
}

TEST(CompositeInteract, ValueDragSnapsToSteps)
{
    SwitchGuard guard;
    gfxData.m_bAutoAnimation = TRUE;
    const struct
    {
        BOOL bRange;
        int x;
        double expected;
        BOOL bChanged;
    } cases[] = {{TRUE, 60, 50, TRUE},  {TRUE, 99, 75, TRUE},  {TRUE, 100, 100, TRUE}, {TRUE, 150, 100, TRUE},
                 {TRUE, -5, 0, TRUE},   {TRUE, 10, 0, TRUE},   {FALSE, 10, 10, FALSE}, {FALSE, 150, 100, TRUE},
                 {FALSE, -5, 0, TRUE}};
    for (const auto& c : cases) {
        Panel p("", new DialComposite);
        p.comp->SetAllowHitChild(FALSE);
        if (c.bRange) {
            p.comp->SetMinValue(0);
            p.comp->SetMaxValue(100);
            p.comp->PutPropBoolValue(1531, TRUE);
            p.comp->PutPropDoubleValue(1532, 25.0);
        }
        p.comp->AddBoolUserProperty(2180, TRUE, "Value drag");
        p.comp->SetSimpleValue(10);
        p.comp->OnLButtonDown(0, CPoint(50, 50));
        EXPECT_TRUE(p.stage.canvas.Only("down").empty()) << c.x;
        EXPECT_EQ(c.bChanged, p.comp->HandleDragLButtonUp(CPoint(c.x, 50))) << c.x;
        EXPECT_EQ(c.expected, p.comp->GetCurrentValue()) << c.x;
    }
}

TEST(CompositeInteract, ValueDragNeedsItsSwitches)
{
    SwitchGuard guard;
    Panel p("", new DialComposite);
    p.comp->SetAllowHitChild(FALSE);
    gfxData.m_bAutoAnimation = TRUE;
    EXPECT_FALSE(p.comp->HandleDragLButtonDown(CPoint(50, 50)));
    // The value drag switch is a user property of the shapes that offer it.
    p.comp->AddBoolUserProperty(2180, TRUE, "Value drag");
    BOOL bDrag = FALSE;
    EXPECT_TRUE(p.comp->GetPropBoolValue(bDrag, 2180) && bDrag);
    EXPECT_FALSE(p.comp->HandleDragLButtonDown(CPoint(500, 500)));
    EXPECT_TRUE(p.comp->HandleDragLButtonDown(CPoint(50, 50)));
    EXPECT_TRUE(p.comp->HandlDragMouseMove(CPoint(40, 50)));
    EXPECT_EQ(40.0, p.comp->GetCurrentValue());
    gfxData.m_bAutoAnimation = FALSE;
    EXPECT_FALSE(p.comp->HandleDragLButtonDown(CPoint(50, 50)));
}

TEST(CompositeInteract, TimerStepsThroughTheStates)
{
    Panel p("s0@s1@s2@s3");
    p.comp->PutPropBoolValue(1924, TRUE);
    p.comp->SetTimerSpeed(100);
    ASSERT_EQ(1u, p.stage.canvas.timers.size());
    EXPECT_EQ(std::vector<std::string>({"timer 100"}), p.stage.canvas.Only("timer"));
    const char* expected[] = {"s1", "s2", "s3", "s0", "s1"};
    for (const char* s : expected) {
        const int nId = p.comp->GetTimerEventId();
        p.comp->OnTimer(UINT(nId + 1000));
        p.comp->OnTimer(UINT(nId));
        EXPECT_STREQ(s, p.comp->GetStateType());
        EXPECT_NE(nId, p.comp->GetTimerEventId());
        EXPECT_EQ(1u, p.stage.canvas.timers.size());
    }
    p.comp->SetTimerSpeed(500);
    EXPECT_EQ("timer 500", p.Notes().back());
    EXPECT_EQ(1u, p.stage.canvas.timers.size());
    p.comp->PutPropBoolValue(1924, FALSE);
    p.comp->SetTimerSpeed(500);
    EXPECT_TRUE(p.stage.canvas.timers.empty());
    EXPECT_EQ(-1, p.comp->GetTimerEventId());
    // The step persists while stopped.
    EXPECT_EQ(1, p.comp->GetAnimateStep());
}

TEST(CompositeInteract, TimerNeedsRunModeStatesAndSize)
{
    const struct
    {
        BOOL bDesign;
        const char* states;
        CRect rc;
        BOOL bButton;
        BOOL bRegistered;
    } cases[] = {
        {FALSE, "a@b", CRect(0, 0, 100, 100), FALSE, TRUE},  {TRUE, "a@b", CRect(0, 0, 100, 100), FALSE, FALSE},
        {FALSE, "a", CRect(0, 0, 100, 100), FALSE, FALSE},   {FALSE, "a@b", CRect(0, 0, 21, 21), FALSE, FALSE},
        {FALSE, "a@b", CRect(0, 0, 22, 5), FALSE, TRUE},     {FALSE, "a@b", CRect(0, 0, 100, 100), TRUE, FALSE},
    };
    for (const auto& c : cases) {
        Stage stage(c.bDesign);
        Hold<CFOCompositeShape> comp(NewComposite({NewBox(c.rc)}, c.rc));
        comp->SetStateString(c.states);
        comp->PutPropBoolValue(1530, c.bButton);
        stage.Show(comp);
        comp->SetSecondValue(1);
        EXPECT_EQ(c.bRegistered, stage.canvas.timers.size() == 1) << c.states << " " << c.rc.right;
        stage.Hide(comp);
        EXPECT_TRUE(stage.canvas.timers.empty());
    }
}

TEST(CompositeInteract, NoCanvasNoTimer)
{
    CFODataModel model;
    model.SetDesignMode(FALSE);
    Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 100, 100))}));
    comp->SetStateString("a@b");
    comp->SetModel(&model);
    comp->SetSecondValue(1);
    EXPECT_EQ(0, comp->GetTimerEventId());
    comp->SetModel(nullptr);
}

TEST(CompositeInteract, AnimateNeedsSpeed)
{
    Panel p("a@b@c");
    p.comp->SetTimerSpeedValue(0);
    p.comp->PutPropBoolValue(1924, TRUE);
    p.comp->SetSecondValue(1);
    const int nId = p.comp->GetTimerEventId();
    p.comp->OnTimer(UINT(nId));
    EXPECT_STREQ("", p.comp->GetStateType());
}

TEST(CompositeInteract, CycleAnimateAlternatesTwoStates)
{
    const struct
    {
        const char* states;
        BOOL twoStatus, cycle, button;
        BOOL result;
        const char* first;
        const char* second;
    } cases[] = {
        {"a@b", FALSE, TRUE, FALSE, TRUE, "b", "a"},   {"a@b@c", FALSE, TRUE, FALSE, FALSE, "", ""},
        {"a@b", FALSE, FALSE, FALSE, FALSE, "", ""},   {"a@b", TRUE, TRUE, FALSE, TRUE, "", ""},
        {"a@b", FALSE, TRUE, TRUE, FALSE, "", ""},
    };
    for (const auto& c : cases) {
        Hold<CFOCompositeShape> comp(NewComposite({}));
        comp->SetStateString(c.states);
        comp->PutPropBoolValue(1353, c.twoStatus);
        comp->PutPropBoolValue(1533, c.cycle);
        comp->PutPropBoolValue(1530, c.button);
        comp->SetStateType("a");
        if (!*c.first) {
            EXPECT_EQ(c.result, comp->DoCycleAnimate()) << c.states;
            EXPECT_STREQ("a", comp->GetStateType()) << c.states;
            continue;
        }
        EXPECT_TRUE(comp->DoCycleAnimate());
        EXPECT_STREQ(c.first, comp->GetStateType());
        EXPECT_TRUE(comp->DoCycleAnimate());
        EXPECT_STREQ(c.second, comp->GetStateType());
    }
}

TEST(CompositeInteract, DrawingStartsTheTimerWhenAutomatic)
{
    const struct
    {
        BOOL bAutomatic;
        BOOL bAutoStart;
        BOOL bDesign;
        bool bRegistered;
    } cases[] = {
        {TRUE, TRUE, FALSE, true},
        {FALSE, TRUE, FALSE, false},
        {TRUE, FALSE, FALSE, false},
        {TRUE, TRUE, TRUE, false},
    };
    const BOOL bWas = gfxData.m_bAutoAnimation;
    for (const auto& c : cases) {
        Stage stage(c.bDesign);
        Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 100, 100))}));
        comp->SetStateString("a@b");
        comp->PutPropBoolValue(1924, c.bAutoStart);
        stage.Show(comp);
        gfxData.m_bAutoAnimation = c.bAutomatic;
        DibSurface cv;
        comp->OnDraw(&cv.dc);
        EXPECT_EQ(c.bRegistered, stage.canvas.timers.size() == 1) << c.bAutomatic << c.bAutoStart << c.bDesign;
        // Drawing again keeps the one timer.
        comp->OnDraw(&cv.dc);
        EXPECT_LE(stage.canvas.timers.size(), 1u);
        gfxData.m_bAutoAnimation = bWas;
        stage.Hide(comp);
    }
}
