// The current value and its range, the value-change script, states, and
// blinking: what the canvas and the observers hear, and how the look of a
// shape follows its value.
#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

#include <string>
#include <vector>

namespace
{
class ValueCanvas : public CFOPCanvasCore
{
public:
    std::vector<std::string> log;
    int nInvalidates = 0;
    CRect rcLast;
    void DoCurrentValueChange(CFODrawShape*, const double& d) override { log.push_back("value " + Num(d)); }
    void DoEventDragSlider(CFODrawShape*, const double& d) override { log.push_back("drag " + Num(d)); }
    void DoStateChange(CFODrawShape*, const CString& s) override { log.push_back("state " + std::string(s)); }
    void DoClickOnTextItem(CFODrawShape*, const CString& s) override { log.push_back("item " + std::string(s)); }
    void DoEventAtAllGeometryUp(CFODrawShape*, const int& n, const CString& s) override
    {
        log.push_back("up " + std::to_string(n) + " " + std::string(s));
    }
    int RegisterTimerEvent(CFODrawShape*, int nElapse) override
    {
        log.push_back("timer " + std::to_string(nElapse));
        return 42;
    }
    void UnregisterTimerEvent(int nId) override { log.push_back("kill " + std::to_string(nId)); }
    void InvalidateRectExtend(const CRect& rc) override
    {
        nInvalidates++;
        rcLast = rc;
        EXPECT_FALSE(IsLockUpdate());
    }
    static std::string Num(double d)
    {
        char buf[32];
        snprintf(buf, sizeof(buf), "%g", d);
        return buf;
    }
};

class HintObserver : public CFOObserver
{
public:
    std::vector<LONG> hints;
    BOOL UpdateObserver(CObject*, LONG lHint, CObject*) override
    {
        hints.push_back(lHint);
        return TRUE;
    }
};

class ValueShape : public CFODrawShape
{
public:
    int nRebuilds = 0;
    ValueShape() { Create(FOPRect(0, 0, 100, 50)); }
    void UpdateHardWay() override { nRebuilds++; }
    BOOL ValueChanged() const { return m_bValueChanged; }
    void SetCentre(int x, int y) { m_szSave = CSize(x, y); }
    int FlashState() const { return m_nFlashState; }
    int FlashTimer() const { return m_nFlashTimerId; }
};

FO_VALUE IntValue(int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    return v;
}
} // namespace

TEST(DrawShapeValues, SettingTheValueClampsAndNotifies)
{
    ValueCanvas canvas;
    HintObserver observer;
    ValueShape s;
    s.SetParentWnd(&canvas);
    s.AttachObserver(&observer);
    s.SetUpdate(FALSE);
    s.SetCurrentValue(150);
    EXPECT_EQ(s.GetCurrentValue(), 100.0);
    EXPECT_TRUE(s.IsUpdate());
    EXPECT_TRUE(s.ValueChanged());
    EXPECT_EQ(canvas.log, std::vector<std::string>{"value 150"});
    EXPECT_EQ(observer.hints, std::vector<LONG>{3301});

    // The value already held: nothing at all.
    s.SetUpdate(FALSE);
    s.SetCurrentValue(100);
    EXPECT_FALSE(s.IsUpdate());
    EXPECT_EQ(canvas.log.size(), 1u);

    s.SetMinValue(10);
    s.SetSimpleValue(-5);
    EXPECT_EQ(s.GetCurrentValue(), 10.0);
    EXPECT_FALSE(s.IsUpdate());
    EXPECT_EQ(canvas.log.back(), "drag 10");
    EXPECT_EQ(observer.hints.size(), 1u);

    s.SetCurrentTextValue("  OK ");
    EXPECT_TRUE(s.IsUpdate());
    s.SetUpdate(FALSE);
    s.SetCurrentTextValue("ok");
    EXPECT_FALSE(s.IsUpdate());
    EXPECT_EQ(s.GetCurrentTextValue(), "  OK ");
    s.DetachObserver(&observer);
}

TEST(DrawShapeValues, ScriptPicksTheBandForTheValue)
{
    const struct
    {
        const char* script;
        double dValue;
        COLORREF crFill;
        int nRebuilds;
    } cases[] = {
        {"0,50$C_C,a,0000FF@50,100$C_C,a,00FF00", 50, 0xFF0000, 1},
        {"0,50$C_C,a,0000FF@50,100$C_C,a,00FF00", 50.5, 0x00FF00, 1},
        {"0,10$C_C,a,0000FF", -5, 0xFF0000, 1},
        {"90,100$C_C,a,0000FF", 120, 0xFF0000, 1},
        {"20,30$C_C,a,0000FF", 31, 0xFFFFFF, 0},
        {"10,20$@10,20$C_C,a,00FF00", 15, 0x00FF00, 1},
        {" 0,50$c_c ,a, 0000FF", 5, 0xFF0000, 1},
        {"0$C_C,a,0000FF", 0, 0xFFFFFF, 0},
        {"0,50$C_C,a", 5, 0xFFFFFF, 1},
        {"0,50$X_X,a,0000FF", 5, 0xFFFFFF, 1},
    };
    for (const auto& c : cases) {
        ValueShape s;
        s.SetBkColor(0xFFFFFF);
        s.SetValueChangeScript(c.script);
        s.DoCurrentValueChange(c.dValue);
        EXPECT_EQ(s.GetBkColor(), c.crFill) << c.script << " @" << c.dValue;
        EXPECT_EQ(s.nRebuilds, c.nRebuilds) << c.script << " @" << c.dValue;
    }
}

TEST(DrawShapeValues, ScriptActions)
{
    const struct
    {
        const char* action;
        const char* what;
        int nExpected;
    } cases[] = {
        {"F_T,x,45.9", "brush", 45}, {"L_W,x,3", "width", 3},       {"L_C,x,102030", "line", 0x302010},
        {"L_F,x,0000FF", "font", 0xFF0000}, {"C_P,x,00FF00", "pattern", 0x00FF00}, {"R_F,x,1", "flow", 1},
        {"R_F,x,0", "flow", 0},
    };
    for (const auto& c : cases) {
        ValueShape s;
        s.AddBoolUserProperty(1547, TRUE, "Reverse flow");
        s.SetValueChangeScript(CString("0,100$") + c.action);
        s.DoCurrentValueChange(50);
        const std::string w = c.what;
        int n = -1;
        if (w == "brush")
            n = s.GetBrushType();
        else if (w == "width")
            n = s.GetLineWidth();
        else if (w == "line")
            n = int(s.GetLineColor());
        else if (w == "font")
            n = int(s.GetFontColor());
        else if (w == "pattern")
            n = int(s.GetPatternColor());
        else if (w == "flow")
            s.GetPropBoolValue(n, 1547);
        EXPECT_EQ(n, c.nExpected) << c.action;
    }

    BOOL bSaved = gfxData.m_bSimpleFill;
    gfxData.m_bSimpleFill = TRUE;
    ValueShape simple;
    simple.SetValueChangeScript("0,100$F_T,x,45");
    simple.DoCurrentValueChange(50);
    EXPECT_EQ(simple.GetBrushType(), 1);
    gfxData.m_bSimpleFill = bSaved;

    for (const char* none : {"None", "NONE"}) {
        ValueShape s;
        s.SetObjectCaption("Pump");
        s.SetValueChangeScript(CString("0,100$W_T,x,") + none);
        s.DoCurrentValueChange(50);
        EXPECT_EQ(s.GetObjectCaption(), "") << none;
    }
    ValueCanvas canvas;
    ValueShape st;
    st.SetParentWnd(&canvas);
    st.SetValueChangeScript("0,100$L_S,Running#W_T,x,Alarm");
    st.DoCurrentValueChange(50);
    EXPECT_EQ(st.GetStateType(), "Running");
    EXPECT_EQ(st.GetObjectCaption(), "Alarm");
    EXPECT_EQ(canvas.log, std::vector<std::string>{"state Running"});
}

TEST(DrawShapeValues, BaseLookIsRestoredBeforeEachBand)
{
    ValueShape s;
    s.SetStateString("Off@On");
    s.SetBkColor(0x123456);
    s.SetObjectCaption("Tank");
    s.SetValueChangeScript("0,50$W_T,x,Low@50,100$C_C,x,0000FF");
    s.DoCurrentValueChange(80);
    EXPECT_EQ(s.GetBkColor(), COLORREF(0xFF0000));
    s.DoCurrentValueChange(10);
    EXPECT_EQ(s.GetBkColor(), COLORREF(0x123456));
    EXPECT_EQ(s.GetObjectCaption(), "Low");
    s.DoCurrentValueChange(80);
    EXPECT_EQ(s.GetObjectCaption(), "Tank");

    // Without a state text earlier changes stay.
    ValueShape plain;
    plain.SetValueChangeScript("0,50$W_T,x,Low@50,100$C_C,x,0000FF");
    plain.DoCurrentValueChange(10);
    plain.DoCurrentValueChange(80);
    EXPECT_EQ(plain.GetObjectCaption(), "Low");
}

TEST(DrawShapeValues, StateLists)
{
    ValueShape s;
    s.SetValueChangeScript("a$b@$c@d");
    CArray<FOP_STATE, FOP_STATE> list;
    list.SetSize(5);
    s.GetValueStateListEx(&list);
    ASSERT_EQ(list.GetSize(), 3);
    const char* expected[][2] = {{"a", "b"}, {"c", "c"}, {"d", "d"}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(list[i].m_strState, expected[i][0]);
        EXPECT_EQ(list[i].m_strValue, expected[i][1]);
    }
    s.SetStateString("x@y@");
    EXPECT_EQ(s.GetStateCount(), 3);
    s.GetStateListEx(&list);
    EXPECT_EQ(list.GetSize(), 3);
    s.SetStateString("");
    EXPECT_EQ(s.GetStateCount(), 0);
}

TEST(DrawShapeValues, ItemClicksReachTheCanvas)
{
    ValueCanvas canvas;
    ValueShape s;
    s.DoClickSelItem("ignored");   // no canvas: nothing
    s.SetParentWnd(&canvas);
    s.PutPropValue(1900, IntValue(2));
    s.SetEventString("http://example.invalid/");
    s.DoClickSelItem("Row 1");
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"item Row 1", "up 2 http://example.invalid/"}));
}

TEST(DrawShapeValues, BlinkingRunsItsStepsAndEndsVisible)
{
    ValueCanvas canvas;
    CFODataModel model;
    model.SetDesignMode(FALSE);
    ValueShape s;
    s.StartFlashTimer();   // no model: nothing
    EXPECT_TRUE(canvas.log.empty());
    s.SetModel(&model);
    s.SetParentWnd(&canvas);
    s.StartFlashTimer();
    EXPECT_EQ(canvas.log, std::vector<std::string>{"timer 200"});
    ASSERT_EQ(s.FlashTimer(), 42);
    s.OnFlashTimer(7);   // another timer
    EXPECT_EQ(canvas.nInvalidates, 0);
    std::vector<int> steps;
    for (int i = 0; i < 7; i++) {
        s.OnFlashTimer(42);
        steps.push_back(s.FlashState());
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(canvas.nInvalidates, 7);
    EXPECT_EQ(s.FlashTimer(), -1);
    EXPECT_EQ(canvas.log.back(), "kill 42");

    // Started and stopped again: no repaint; design mode always stops.
    s.StartFlashTimer();
    s.StartFlashTimer();
    EXPECT_EQ(s.FlashTimer(), -1);
    EXPECT_EQ(canvas.nInvalidates, 7);
    s.StartFlashTimer();
    model.SetDesignMode(TRUE);
    s.StartFlashTimer();
    EXPECT_EQ(s.FlashTimer(), -1);
    EXPECT_EQ(canvas.log.back(), "kill 42");
    EXPECT_EQ(canvas.nInvalidates, 8);
}

TEST(DrawShapeValues, UpdateControlRepaintsTheRectangleGrownByTheLine)
{
    ValueCanvas canvas;
    CFODataModel model;
    ValueShape s;
    s.SetParentWnd(&canvas);
    s.SetModel(&model);
    s.SetLineWidth(3);
    model.SetDesignMode(FALSE);
    canvas.LockUpdate(TRUE);
    s.UpdateControl();
    EXPECT_EQ(canvas.rcLast, CRect(-3, -3, 103, 53));
    EXPECT_TRUE(canvas.IsLockUpdate());
    // No canvas and no window: nothing to repaint, and no fault.
    ValueShape alone;
    alone.UpdateControl();
    EXPECT_EQ(alone.RegisterTimerEvent(&alone, 200), 0);
}

TEST(DrawShapeValues, ValueAtAPointAroundTheCentre)
{
    ValueShape s;
    s.SetCentre(50, 50);
    s.AddIntUserProperty(2182, 0, "Start angle");
    s.AddIntUserProperty(2183, 2700, "Sweep angle");
    EXPECT_NEAR(s.GetValueAtPoint(FOPFloat(50, 80)), 100.0 / 3, 1e-4);
    EXPECT_DOUBLE_EQ(s.GetValueAtPoint(FOPFloat(50, 20)), 100.0);
    EXPECT_DOUBLE_EQ(s.GetValueAtPoint(FOPFloat(80, 50)), 0.0);
    // Beyond the sweep: the maximum on the right of the centre, the minimum
    // on its left.
    s.PutPropValue(2183, IntValue(1800));
    EXPECT_DOUBLE_EQ(s.GetValueAtPoint(FOPFloat(20, 49)), 0.0);
    EXPECT_DOUBLE_EQ(s.GetValueAtPoint(FOPFloat(80, 49)), 100.0);
    s.PutPropValue(2183, IntValue(0));
    EXPECT_DOUBLE_EQ(s.GetValueAtPoint(FOPFloat(50, 80)), 0.0);
}
