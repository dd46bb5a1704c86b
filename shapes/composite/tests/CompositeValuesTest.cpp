// States, values, value commands, group setters, second value, ports and
// the label position of composites.
#include "shapes/composite/tests/CompositeStateSupport.h"

#include "framework/CDC.h"
#include "render/CFOPVisualProxy.h"

#include <climits>
#include <functional>

namespace {

typedef std::function<long(CFODrawShape*)> Probe;

// A composite with children keyed lamp and other, and a plain child.
struct Lamp
{
    Hold<CFOCompositeShape> comp;
    CFODrawShape* lamp;
    CFODrawShape* other;
    CFODrawShape* plain;
    Lamp()
        : comp(NewComposite({KeyedBox(CRect(0, 0, 40, 40), "lamp", "L"), KeyedBox(CRect(50, 0, 90, 40), "other", "O"),
                             NewBox(CRect(0, 50, 40, 90), "P")}))
    {
        lamp = comp->GetShapeAt(0);
        other = comp->GetShapeAt(1);
        plain = comp->GetShapeAt(2);
    }
};

} // namespace

TEST(CompositeValues, CustomPropertyDefaults)
{
    Hold<CFOCompositeShape> comp(NewComposite({}));
    const struct
    {
        int id;
        BOOL expected;
    } cases[] = {{1924, FALSE}, {1115, TRUE},  {1116, TRUE},  {1353, TRUE}, {1006, TRUE},
                 {1530, FALSE}, {1533, FALSE}, {1007, FALSE}, {1008, FALSE}};
    for (const auto& c : cases) {
        BOOL b = -1;
        EXPECT_TRUE(comp->GetPropBoolValue(b, c.id)) << c.id;
        EXPECT_EQ(c.expected, b) << c.id;
    }
}

struct StyleCase
{
    const char* states;
    const char* state;
    long expected; // -1: the lamp keeps its value
    Probe probe;
};

TEST(CompositeValues, StateCommandsStyleTheKeyedChild)
{
    const Probe bk = [](CFODrawShape* p) { return long(p->GetBkColor()); };
    const Probe line = [](CFODrawShape* p) { return long(p->GetLineColor()); };
    const Probe font = [](CFODrawShape* p) { return long(p->GetFontColor()); };
    const Probe pattern = [](CFODrawShape* p) { return long(p->GetPatternColor()); };
    const Probe brush = [](CFODrawShape* p) { return long(p->GetBrushType()); };
    const Probe width = [](CFODrawShape* p) { return long(p->GetLineWidth()); };
    const StyleCase cases[] = {
        // The last matching record wins; names compare without case.
        {"A$C_C,lamp,00FF00@A$C_C,lamp,FF0000", "a", 0x0000FF, bk},
        {"S$C_C,lamp,FF", "S", 0x0000FF, bk},
        {"S$C_C,lamp,xyz", "S", 0, bk},
        {"S$C_C,lamp", "S", -1, bk},
        {"S$C_C,nobody,FF0000", "S", -1, bk},
        {"S$C_C,,FF0000", "S", -1, bk},
        {"S$ L_C , LAMP ,123456", "s", 0x563412, line},
        {"S$L_F,lamp,0000FF", "S", 0xFF0000, font},
        {"S$C_P,lamp,010203", "S", 0x030201, pattern},
        {"S$F_T,lamp,7.9", "S", 7, brush},
        {"S$L_W,lamp,4", "S", 4, width},
        {"S$##L_W,lamp,4##C_C,lamp,FF", "S", 4, width},
        {"S$L_W,lamp,4", "T", -1, width},
        // Text read from documents: signs and huge numbers stay in range.
        {"S$C_C,lamp,-1-1-1", "S", 0, bk},
        {"S$L_W,lamp,1e300", "S", INT_MAX, width},
        {"S$L_W,lamp,-1e300", "S", INT_MIN, width},
        {"S$L_W,lamp,nan", "S", 0, width},
    };
    for (const StyleCase& c : cases) {
        Lamp l;
        const long before = c.probe(l.lamp);
        const long otherBefore = c.probe(l.other);
        l.comp->SetStateString(c.states);
        l.comp->SetStateType(c.state);
        EXPECT_EQ(c.expected == -1 ? before : c.expected, c.probe(l.lamp)) << c.states << " / " << c.state;
        EXPECT_EQ(otherBefore, c.probe(l.other)) << c.states;
    }
}

TEST(CompositeValues, VisibilityCommands)
{
    const struct
    {
        const char* command;
        BOOL lamp, other, plain;
    } cases[] = {
        {"H_H", TRUE, TRUE, FALSE},       {"H_H,lamp", FALSE, TRUE, FALSE},  {"H_H,lamp,other", FALSE, FALSE, FALSE},
        {"X_Y,lamp", FALSE, TRUE, FALSE}, {"other", TRUE, FALSE, FALSE},     {"L_S,other", TRUE, FALSE, FALSE},
        {"H_H,,", TRUE, TRUE, FALSE},     {"H_H, OTHER ", TRUE, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        Lamp l;
        l.lamp->SetVisible(FALSE);
        l.other->SetVisible(FALSE);
        l.plain->SetVisible(FALSE);
        l.comp->SetStateString(CString("V$") + c.command);
        l.comp->SetStateType("V");
        EXPECT_EQ(c.lamp, l.lamp->IsVisible()) << c.command;
        EXPECT_EQ(c.other, l.other->IsVisible()) << c.command;
        EXPECT_EQ(c.plain, l.plain->IsVisible()) << c.command;
    }
}

TEST(CompositeValues, StateNamesSeveralCommands)
{
    Lamp l;
    l.comp->SetStateString("Off$C_C,lamp,808080@On$C_C,lamp,00FF00#H_H,other@Alarm$C_C,lamp,FF0000");
    l.comp->SetStateType("On");
    EXPECT_EQ(0x00FF00u, l.lamp->GetBkColor());
    EXPECT_FALSE(l.other->IsVisible());
    EXPECT_TRUE(l.lamp->IsVisible());
    l.comp->SetStateType("Alarm");
    EXPECT_EQ(0x0000FFu, l.lamp->GetBkColor());
}

TEST(CompositeValues, NestedCompositeTakesColourOnAllLevels)
{
    CFOCompositeShape* sub = NewComposite({NewBox(CRect(0, 0, 10, 10), "s1"), NewBox(CRect(10, 0, 20, 10), "s2")});
    sub->SetKeyId1("sub");
    CFOCompositeShape* sub2 = NewComposite({NewBox(CRect(0, 20, 10, 30), "t1")});
    sub2->SetKeyId1("sub");
    Hold<CFOCompositeShape> comp(NewComposite({sub, sub2}));
    const COLORREF before = sub2->GetShapeAt(0)->GetBkColor();
    comp->SetStateString("B$C_C,sub,0000FF");
    comp->SetStateType("B");
    EXPECT_EQ(0xFF0000u, sub->GetBkColor());
    EXPECT_EQ(0xFF0000u, sub->GetShapeAt(0)->GetBkColor());
    EXPECT_EQ(0xFF0000u, sub->GetShapeAt(1)->GetBkColor());
    // Only the first child with the key, from the head.
    EXPECT_EQ(before, sub2->GetShapeAt(0)->GetBkColor());
}

TEST(CompositeValues, CanvasHearsStateChangesOnlyWithStates)
{
    Stage stage;
    Lamp l;
    stage.Show(l.comp);
    l.comp->SetStateType("X");
    EXPECT_TRUE(stage.canvas.Only("state").empty());
    l.comp->SetStateString("A$C_C,lamp,FF");
    l.comp->SetStateType("nomatch");
    EXPECT_EQ(std::vector<std::string>({"state nomatch"}), stage.canvas.Only("state"));
    stage.Hide(l.comp);
}

TEST(CompositeValues, ValueSelectsStateByNumber)
{
    const struct
    {
        double value;
        const char* expected;
        BOOL bButton;
    } cases[] = {{2.7, "c", FALSE}, {-1, "a", FALSE}, {0.5, "a", FALSE}, {1.0, "b", FALSE},
                 {3, "", FALSE},     {1e300, "", FALSE}, {2.7, "", TRUE}};
    for (const auto& c : cases) {
        Lamp l;
        l.comp->SetMinValue(-10);
        l.comp->SetMaxValue(1e301);
        l.comp->SetStateString("a@b@c");
        if (c.bButton)
            l.comp->PutPropBoolValue(1530, TRUE);
        l.comp->DoCurrentValueChange(c.value);
        EXPECT_STREQ(c.expected, l.comp->GetStateType()) << c.value;
    }
}

TEST(CompositeValues, ValueScriptRanges)
{
    const struct
    {
        double value;
        COLORREF expected;
    } cases[] = {{7, 0x00FF00}, {10, 0x00FF00}, {15, 0x0000FF}, {25, 0x123456}, {-1, 0x123456}};
    for (const auto& c : cases) {
        Lamp l;
        l.lamp->SetSelectProtect(TRUE);
        l.comp->SetBkColor(0x123456);
        l.lamp->SetBkColor(0x123456);
        l.comp->SetValueChangeScript("0,10$C_C,,00FF00@5,20$C_C,,FF0000");
        l.comp->DoCurrentValueChange(c.value);
        EXPECT_EQ(c.expected, l.comp->GetBkColor()) << c.value;
        EXPECT_EQ(c.expected, l.lamp->GetBkColor()) << c.value;
    }
}

TEST(CompositeValues, MalformedValueScripts)
{
    const char* scripts[] = {"", "@", "@@@", "$", "$$$", "#", ",", "5$C_C,,FF", "x,y$C_C,,FF", ",$C_C,,FF",
                             "0,10$", "0,10$###", "0,10$,,,", "0,10$C_C", "1e999,1e999$C_C,,FF"};
    for (const char* s : scripts) {
        Lamp l;
        l.comp->SetBkColor(0x123456);
        l.comp->SetValueChangeScript(s);
        l.comp->DoCurrentValueChange(5);
        EXPECT_EQ(0x123456u, l.comp->GetBkColor()) << s;
    }
    // Unreadable bounds count as 0.
    Lamp l;
    l.comp->SetValueChangeScript("x,y$C_C,,FF");
    l.comp->DoCurrentValueChange(0);
    EXPECT_EQ(0x0000FFu, l.comp->GetBkColor());
}

TEST(CompositeValues, ManyPiecesAreReadInOnePass)
{
    Lamp l;
    CString text;
    for (int i = 0; i < 20000; i++)
        text += "s$C_C,lamp,0000FF#";
    text += "@@@@s$C_C,lamp,00FF00";
    l.comp->SetStateString(text);
    l.comp->SetStateType("s");
    EXPECT_EQ(0x00FF00u, l.lamp->GetBkColor());
}

TEST(CompositeValues, ValueCommandsReachOnlySelectProtectedChildren)
{
    Lamp l;
    l.lamp->SetSelectProtect(TRUE);
    const COLORREF otherBefore = l.other->GetBkColor();
    l.comp->HandleValueChange("C_C,,00FF00");
    EXPECT_EQ(0x00FF00u, l.comp->GetBkColor());
    EXPECT_EQ(0x00FF00u, l.lamp->GetBkColor());
    EXPECT_EQ(otherBefore, l.other->GetBkColor());
    l.comp->SetGroupBkColor(0x0000FF);
    EXPECT_EQ(0x0000FFu, l.other->GetBkColor());
    EXPECT_EQ(0x0000FFu, l.plain->GetBkColor());
}

TEST(CompositeValues, ValueCommandsOnTheComposite)
{
    const struct
    {
        const char* caption;
        const char* command;
        const char* expectCaption;
        const char* expectState;
        BOOL expectReverse;
    } cases[] = {
        {"Old", "W_T,None", "", "", FALSE},      {"Old", "W_T, nONe ", "", "", FALSE},
        {"Old", "W_T,Tank 1", "Tank 1", "", FALSE}, {"Old", "W_T", "Old", "", FALSE},
        {"Old", "R_F,1", "Old", "", TRUE},        {"Old", "R_F,1.9", "Old", "", TRUE},
        {"Old", "R_F,0", "Old", "", FALSE},       {"Old", "R_F", "Old", "", FALSE},
        {"Old", "L_S,Open", "Old", "Open", FALSE}, {"Old", "L_S", "Old", "L_S", FALSE},
        {"Old", "C_C,,", "Old", "", FALSE},       {"Old", "Q_Q,a,b", "Old", "", FALSE},
    };
    for (const auto& c : cases) {
        Lamp l;
        // Reverse flow is a user property of the shapes that offer it.
        l.comp->AddBoolUserProperty(1547, FALSE, "Reverse flow");
        l.comp->SetObjectCaption(c.caption);
        l.comp->HandleValueChange(c.command);
        EXPECT_STREQ(c.expectCaption, l.comp->GetObjectCaption()) << c.command;
        EXPECT_STREQ(c.expectState, l.comp->GetStateType()) << c.command;
        BOOL b = FALSE;
        l.comp->GetPropBoolValue(b, 1547);
        EXPECT_EQ(c.expectReverse, b) << c.command;
    }
}

TEST(CompositeValues, CurrentValueClampsAndNotifies)
{
    SwitchGuard guard;
    Stage stage;
    Lamp l;
    stage.Show(l.comp);
    l.lamp->SetMaxValue(1000);
    gfxData.m_bChildValue = TRUE;
    l.comp->SetCurrentValue(150);
    EXPECT_EQ(100.0, l.comp->GetCurrentValue());
    EXPECT_EQ(150.0, l.lamp->GetCurrentValue());
    // The composite and its three children.
    EXPECT_EQ(4, stage.canvas.nValueNotes);
    l.comp->SetUpdate(FALSE);
    l.comp->SetCurrentValue(100);
    EXPECT_EQ(4, stage.canvas.nValueNotes);
    EXPECT_FALSE(l.comp->IsUpdate());
    l.comp->SetMinValue(10);
    l.comp->SetMaxValue(5);
    l.comp->SetCurrentValue(7);
    EXPECT_EQ(5.0, l.comp->GetCurrentValue());
    EXPECT_TRUE(l.comp->IsUpdate());
    stage.Hide(l.comp);
}

TEST(CompositeValues, SecondValueStartsAndStopsTheAnimation)
{
    Stage stage;
    Lamp l;
    l.comp->SetStateString("a@b");
    stage.Show(l.comp);
    const struct
    {
        double value;
        double stored;
        BOOL autoStart;
        size_t timers;
    } steps[] = {{1.5, 1, TRUE, 1}, {0.9, 0, FALSE, 0}, {1.5, 1, TRUE, 1}, {-2, -2, TRUE, 1}, {0, 0, FALSE, 0}};
    l.comp->SetMinValue(-10);
    for (const auto& s : steps) {
        l.comp->SetSecondValue(s.value);
        EXPECT_EQ(s.stored, l.comp->GetSecondValue()) << s.value;
        BOOL b = -1;
        l.comp->GetPropBoolValue(b, 1924);
        EXPECT_EQ(s.autoStart, b) << s.value;
        EXPECT_EQ(s.timers, stage.canvas.timers.size()) << s.value;
    }
    stage.Hide(l.comp);
}

TEST(CompositeValues, GroupSettersReachEveryLevel)
{
    SwitchGuard guard;
    CFOCompositeShape* sub = NewComposite({NewBox(CRect(0, 0, 10, 10), "s1")});
    Hold<CFOCompositeShape> comp(NewComposite({sub, NewBox(CRect(20, 0, 30, 10), "b")}));
    CFODrawShape* deep = sub->GetShapeAt(0);
    CFODrawShape* b = comp->GetShapeAt(1);
    comp->SetGroupLineWidth(6);
    comp->SetGroupLineColor(0x010203);
    comp->SetGroupFontColor(0x040506);
    comp->SetGroupVisible(FALSE);
    for (CFODrawShape* p : {(CFODrawShape*)comp, (CFODrawShape*)sub, deep, b}) {
        EXPECT_EQ(6, p->GetLineWidth());
        EXPECT_EQ(0x010203u, p->GetLineColor());
        EXPECT_EQ(0x040506u, p->GetFontColor());
        EXPECT_FALSE(p->IsVisible());
    }
    gfxData.m_bSimpleFill = TRUE;
    comp->SetGroupBrushType(5);
    EXPECT_EQ(1, deep->GetBrushType());
    EXPECT_EQ(1, comp->GetBrushType());
    FO_VALUE v;
    EXPECT_TRUE(comp->GetGroupPropValue(v, 1701));
    EXPECT_EQ(6, v.m_nValue);
}

TEST(CompositeValues, GroupCaptionInRunModeStaysWithTheComposite)
{
    SwitchGuard guard;
    Lamp l;
    l.lamp->SetObjectCaption("child");
    gfxData.m_bWithStateMode = TRUE;
    l.comp->SetGroupObjectCaption("run");
    EXPECT_STREQ("run", l.comp->GetObjectCaption());
    gfxData.m_bWithStateMode = FALSE;
    EXPECT_STREQ("child", l.lamp->GetObjectCaption());
}

TEST(CompositeValues, GroupItemDataHasOneOwner)
{
    Lamp l;
    struct Data : public CObject
    {
    };
    CObject* pData = new Data;
    l.comp->SetGroupItemData(pData);
    EXPECT_EQ(pData, l.lamp->GetItemData());
    EXPECT_EQ(nullptr, l.other->GetItemData());
    EXPECT_EQ(nullptr, l.comp->GetItemData());
}

TEST(CompositeValues, InputAndOutputPorts)
{
    Hold<CFOCompositeShape> empty(NewComposite({}));
    EXPECT_TRUE(empty->IsAllPortsLinked());
    EXPECT_EQ(nullptr, empty->InPort(0));
    EXPECT_EQ(0.0, empty->InValue(0));

    CFODrawPortsShape* node = NewNode(CRect(0, 0, 40, 40), 3, "n");
    Hold<CFOCompositeShape> comp(NewComposite({node}));
    CFOPortShape* ports[3];
    for (int i = 0; i < 3; i++)
        ports[i] = node->GetPortByIndex(i);
    ports[0]->PutPropIntValue(1928, 2);
    ports[1]->PutPropIntValue(1928, 2);
    ports[2]->PutPropIntValue(1928, 2);
    EXPECT_EQ(nullptr, comp->InPort(0));
    EXPECT_EQ(0, comp->GetTotalIn());
    EXPECT_EQ(3, comp->GetTotalOut());
    ports[1]->PutPropIntValue(1928, 1);
    ports[1]->SetCurrentValue(42);
    EXPECT_EQ(ports[1], comp->InPort(0));
    EXPECT_EQ(ports[2], comp->OutPort(1));
    EXPECT_EQ(nullptr, comp->OutPort(2));
    EXPECT_EQ(nullptr, comp->OutPort(-1));
    EXPECT_EQ(42.0, comp->InValue(0));
    comp->SetInText("in");
    comp->SetOutText2(1, "out2");
    comp->SetOutText2(5, "none");
    EXPECT_STREQ("in", ports[1]->GetInOutText());
    EXPECT_STREQ("out2", ports[2]->GetInOutText());
    EXPECT_FALSE(comp->IsAllPortsLinked());
}

TEST(CompositeValues, LabelPositionMovesTheLabelCentre)
{
    Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 100, 60))}, CRect(0, 0, 100, 60)));
    comp->SetObjectCaption("Tank");
    comp->PutPropIntValue(1332, 2);
    comp->OnPropertyChange(1332, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const CRect rcDraw(comp->GetDrawRect());
    CRect rc(rcDraw);
    if (!comp->IsTextWrap())
        rc.InflateRect(20000, 20000);
    const CSize size = comp->GetTextSize(&dc, rc, comp->GenEditingLabel(), 1);
    dc.DeleteDC();
    const CRect rcLabel = VxDraw()->GenLabelPosition(1000, rcDraw, 2, size);
    EXPECT_EQ(CPoint((rcLabel.left + rcLabel.right) / 2, (rcLabel.top + rcLabel.bottom) / 2),
              comp->GetExtAnchorPos());
    EXPECT_GT(comp->GetExtAnchorPos().y, rcDraw.bottom - 1);
}
