// The built-in property table of the drawing shape: defaults with and
// without the default style, what writes store and release, range checks,
// the state switch, custom properties and the drawing-value cache.
#include <gtest/gtest.h>

#include "DrawShapeTestSupport.h"
#include "ShapeTestSupport.h"
#include "model/CFODataModel.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOFontProperties.h"
#include "shapes/core/CFOUserProperties.h"

namespace {

class ShapePropertyTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CleanPool();
        savedStyle = *gfxDefStyleData.GetCurDefStyle();
    }
    void TearDown() override
    {
        gfxData.m_bEnableDefStyle = TRUE;
        gfxData.m_bWithStateMode = FALSE;
        gfxData.m_bSimpleFill = FALSE;
        gfxData.m_bInvertSVGExport = FALSE;
        *gfxDefStyleData.GetCurDefStyle() = savedStyle;
        CleanPool();
    }
    CFOPShapeDefaultStyle savedStyle;
};

// The value a new shape reads for the id, as text for one comparison.
CString DefaultOf(const CFODrawShape& s, int nId)
{
    FO_VALUE v;
    if (!s.GetPropValue(v, nId))
        return "none";
    CString t;
    switch (v.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL: t.Format("B%d", v.m_bValue); break;
    case FO_VALUE::FO_TYPE_STRING: t = "S" + v.m_strValue; break;
    case FO_VALUE::FO_TYPE_INT: t.Format("I%d", v.m_nValue); break;
    case FO_VALUE::FO_TYPE_DOUBLE: t.Format("D%g", v.m_dValue); break;
    case FO_VALUE::FO_TYPE_COLOR: t.Format("C%06lX", (unsigned long)v.m_crValue); break;
    default: t.Format("?%d", v.m_nValueType); break;
    }
    return t;
}

} // namespace

TEST_F(ShapePropertyTable, DefaultsWithoutTheDefaultStyle)
{
    gfxData.m_bEnableDefStyle = FALSE;
    CountedShape s;
    CString lib;
    lib.Format("I%d", gfxData.m_nDefaultFontSize);
    struct Case
    {
        int id;
        CString expected;
    } cases[] = {
        {1003, "S"}, {1005, "B0"}, {1105, "D0"}, {1106, "D100"}, {1109, "B0"}, {1110, "S"},
        {1300, "B0"}, {1302, "B0"}, {1308, "B0"}, {1309, "B1"}, {1310, "B0"}, {1311, "B1"},
        {1317, "B1"}, {1318, "I0"}, {1331, "B1"}, {1332, "I2"}, {1333, "I0"}, {1400, "I0"},
        {1401, "I0"}, {1402, "I5"}, {1403, "I5"}, {1404, "I6"}, {1405, "I6"}, {1501, "I1"},
        {1502, "I1"}, {1503, "B1"}, {1504, "S" + gfxData.m_strDefaultFontFaceName}, {1505, lib},
        {1506, lib},   // the point size, not converted to a height
        {1507, "C000000"}, {1508, "I400"}, {1509, "B0"}, {1512, "C000000"}, {1514, "B1"},
        {1532, "D1"}, {1539, "B1"}, {1542, "C0000FF"}, {1548, "I1"}, {1609, "B1"}, {1700, "B0"},
        {1701, "I1"}, {1702, "C000000"}, {1703, "I0"}, {1704, "B0"}, {1705, "CC0C0C0"},
        {1706, "C000000"}, {1707, "I4"}, {1708, "I4"}, {1709, "I1"}, {1710, "I3"}, {1711, "B0"},
        {1712, "CFFFFFF"}, {1713, "CAE9990"}, {1714, "B1"}, {1715, "I1"}, {1716, "I3"},
        {1717, "I255"}, {1718, "I0"}, {1719, "B1"}, {1722, "I20"}, {1733, "B0"}, {1734, "B1"},
        {1805, "B1"}, {1900, "I0"}, {1901, "I0"}, {1902, "S"}, {1903, "S"}, {1925, "S"},
        {1935, "I-1"}, {1937, "I0"},
        // Names the table does not list and custom ids nobody declares.
        {1006, "none"}, {1600, "none"}, {2000, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultOf(s, c.id), c.expected) << c.id;
}

TEST_F(ShapePropertyTable, DefaultsFromTheDefaultStyle)
{
    CFOPShapeDefaultStyle* style = gfxDefStyleData.GetCurDefStyle();
    style->m_nStartArrow = 3;
    style->m_nEndArrow = 4;
    style->m_strFaceName = "Courier New";
    style->m_nPointSize = 14;
    style->m_crFontColor = 0x0000AA;
    style->m_nWeight = 700;
    style->m_bItalic = TRUE;
    style->m_nLineWidth = 0;
    style->m_crLineColor = 0x00BB00;
    style->m_nLineShapeWidth = 2;
    style->m_crLineShapeColor = 0xCC0000;
    style->m_bShadow = TRUE;
    style->m_crShadowColor = 0x111111;
    style->m_crFillColor = 0x222222;
    style->m_crPatternColor = 0x333333;
    style->m_nBrushType = 7;
    CountedShape closed;
    OpenShape open;
    CString height;
    height.Format("I%d", CFODrawHelper::GetLogPoint(14, nullptr, 1));
    struct Case
    {
        int id;
        CString closed, open;
    } cases[] = {
        {1400, "I3", "I3"}, {1401, "I4", "I4"}, {1504, "SCourier New", "SCourier New"},
        {1505, "I14", "I14"}, {1506, height, height}, {1507, "C0000AA", "C0000AA"},
        {1508, "I700", "I700"}, {1509, "B1", "B1"},
        {1701, "I0", "I2"}, {1702, "C00BB00", "CCC0000"},
        {1704, "B1", "B0"},   // a null pen where the chosen width is 0
        {1705, "C111111", "C111111"}, {1709, "I1", "I1"}, {1711, "B1", "B1"},
        {1712, "C222222", "C222222"}, {1713, "C333333", "C333333"}, {1715, "I7", "I7"},
        {1703, "I0", "I0"}, {1402, "I5", "I5"},   // not from the style
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultOf(closed, c.id), c.closed) << c.id;
        EXPECT_EQ(DefaultOf(open, c.id), c.open) << c.id;
    }
    style->m_strFaceName = "Times New Roman";
    EXPECT_EQ(DefaultOf(closed, 1504), "S" + gfxData.m_strDefaultFontFaceName);
    style->m_bShadow = FALSE;
    EXPECT_EQ(DefaultOf(closed, 1709), "I0");

    // A shape of a model takes the model's style.
    CFODataModel model;
    model.m_DefaultStyle.m_nBrushType = 9;
    closed.SetModel(&model);
    EXPECT_EQ(closed.GetBrushType(), 9);
    // The library's initial style gives width 1 for both kinds of shape.
    *style = CFOPShapeDefaultStyle();
    CountedShape plain;
    OpenShape line;
    EXPECT_EQ(plain.GetLineWidth(), 1);
    EXPECT_EQ(line.GetLineWidth(), 1);
}

TEST_F(ShapePropertyTable, WritesStoreOnlyWhatDiffersFromTheDefault)
{
    CountedShape s;
    s.SetMoveProtect(FALSE);
    EXPECT_EQ(s.GetPropCount(), 0);
    s.SetMoveProtect(TRUE);
    ASSERT_EQ(s.GetPropCount(), 1);
    EXPECT_EQ(static_cast<CFOBaseProperties*>(s.PropAt(0))->GetPropId(), 1302);
    EXPECT_TRUE(s.PropAt(0)->IsKindOf(RUNTIME_CLASS(CFOUserProperties)));
    EXPECT_TRUE(s.IsMoveProtect());
    s.SetMoveProtect(FALSE);   // a holder exists now: the default is stored
    EXPECT_FALSE(s.IsMoveProtect());
    EXPECT_EQ(s.GetPropCount(), 1);

    // Ids without a default or a holder are not stored.
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = 3;
    EXPECT_EQ(s.PutPropValue(1600, v), 0);
    EXPECT_EQ(s.PutPropValue(25000, v), 0);

    // The member ids take the text field whatever the tag, and reset the
    // name index.
    s.SetNameIndex(5);
    v.m_strValue = "Named";
    EXPECT_EQ(s.PutPropValue(1000, v), 1);
    EXPECT_EQ(s.GetObjectName(), "Named");
    EXPECT_EQ(s.NameIndex(), 0);
    EXPECT_EQ(s.PutPropValue(1544, v), 1);
    CString condition;
    EXPECT_EQ(s.GetPropStringValue(condition, 1544), 1);
    EXPECT_EQ(condition, "Named");
}

TEST_F(ShapePropertyTable, RangeChecksOfSetters)
{
    CountedShape s;
    struct Case
    {
        const char* what;
        void (*set)(CountedShape&);
        int (*get)(const CountedShape&);
        int expected;
    } cases[] = {
        {"weight 1001", [](CountedShape& x) { x.SetWeight(1001); }, [](const CountedShape& x) { return x.GetWeight(); }, 400},
        {"weight 700", [](CountedShape& x) { x.SetWeight(700); }, [](const CountedShape& x) { return x.GetWeight(); }, 700},
        {"hatch 6", [](CountedShape& x) { x.SetBrushHatch(6); }, [](const CountedShape& x) { return x.GetBrushHatch(); }, 3},
        {"hatch 5", [](CountedShape& x) { x.SetBrushHatch(5); }, [](const CountedShape& x) { return x.GetBrushHatch(); }, 5},
        {"shadow hatch -1", [](CountedShape& x) { x.SetShadowBrushHatch(-1); }, [](const CountedShape& x) { return x.GetShadowBrushHatch(); }, 3},
        {"point size 1", [](CountedShape& x) { x.SetPointSize(1); }, [](const CountedShape& x) { return x.GetPointSize(); }, gfxDefStyleData.GetCurDefStyle()->m_nPointSize},
        {"brush type 5", [](CountedShape& x) { x.SetBrushType(5); }, [](const CountedShape& x) { return x.GetBrushType(); }, 5},
        {"transparency 200", [](CountedShape& x) { x.SetTransparentValue(200); }, [](const CountedShape& x) { return x.GetTransparentValue(); }, 200},
        {"null face", [](CountedShape& x) { x.SetFaceName(nullptr); }, [](const CountedShape& x) { return x.GetFaceName() == gfxData.m_strDefaultFontFaceName ? 1 : 0; }, 1},
    };
    for (const Case& c : cases) {
        CountedShape fresh;
        c.set(fresh);
        EXPECT_EQ(c.get(fresh), c.expected) << c.what;
    }
    gfxData.m_bSimpleFill = TRUE;
    s.SetBrushType(5);
    EXPECT_EQ(s.GetBrushType(), 1);
    s.SetBrushType(2);
    EXPECT_EQ(s.GetBrushType(), 2);
}

TEST_F(ShapePropertyTable, PointSizeAndHeightTravelTogether)
{
    CountedShape s;
    CFOFontProperties font;
    s.AddNewProperty(font);
    s.SetPointSize(12);
    EXPECT_EQ(s.GetPointSize(), 12);
    EXPECT_EQ(s.GetHeight(), CFODrawHelper::GetLogPoint(12, nullptr, 1));
    s.SetPointSize(1);
    EXPECT_EQ(s.GetPointSize(), 12);
    s.SetHeight(30);
    EXPECT_EQ(s.GetHeight(), 30);
    int logical = 30;
    EXPECT_EQ(s.GetPointSize(), CFODrawHelper::GetPointFromLog(logical, nullptr, 1));
    EXPECT_EQ(s.GetPropCount(), 1);   // both live in the font object
}

TEST_F(ShapePropertyTable, WritesReleaseTheCachedDrawingObjects)
{
    enum Slot { Brush, Pen, TrackPen, Font, ShadowBrush };
    struct Case
    {
        int id;
        int value;
        Slot released;
    } cases[] = {
        {1712, 0x010203, Brush}, {1713, 0x010203, Brush}, {1715, 4, Brush}, {1716, 2, Brush},
        {1701, 3, Pen}, {1701, 4, TrackPen}, {1702, 0x0000FF, Pen}, {1703, 2, Pen},
        {1508, 700, Font}, {1511, 1, Font}, {1705, 0x00FF00, ShadowBrush}, {1710, 1, ShadowBrush},
    };
    for (const Case& c : cases) {
        CountedShape s;
        CFOBrushObject* brush = new CFOBrushObject;
        CFOPenObject* pen = new CFOPenObject;
        CFOPenObject* track = new CFOPenObject;
        CFOFontObject* font = new CFOFontObject;
        CFOBrushObject* shadow = new CFOBrushObject;
        for (FOIUnknown* o : std::initializer_list<FOIUnknown*>{brush, pen, track, font, shadow})
            o->AddRef();
        s.BrushSlot() = brush;
        s.PenSlot() = pen;
        s.TrackPenSlot() = track;
        s.FontSlot() = font;
        s.ShadowBrushSlot() = shadow;
        FO_VALUE v;
        v.m_nValueType = (c.id == 1712 || c.id == 1713 || c.id == 1702 || c.id == 1705) ? FO_VALUE::FO_TYPE_COLOR
                         : (c.id == 1511) ? FO_VALUE::FO_TYPE_BOOL : FO_VALUE::FO_TYPE_INT;
        v.m_nValue = c.value;
        v.m_bValue = c.value;
        v.m_crValue = COLORREF(c.value);
        EXPECT_EQ(s.PutPropValue(c.id, v), 1) << c.id;
        const bool gone[] = {s.BrushSlot() == nullptr, s.PenSlot() == nullptr, s.TrackPenSlot() == nullptr,
                             s.FontSlot() == nullptr, s.ShadowBrushSlot() == nullptr};
        EXPECT_TRUE(gone[c.released]) << c.id;
        int count = 0;
        for (bool g : gone)
            count += g;
        // 1701 releases the pen and the track pen together.
        EXPECT_EQ(count, c.id == 1701 ? 2 : 1) << c.id;
    }
}

TEST_F(ShapePropertyTable, StateSwitchAndStateText)
{
    CountedShape s;
    s.SetObjectCaption("Plain");
    gfxData.m_bWithStateMode = TRUE;
    EXPECT_EQ(s.GetObjectCaption(), "Label");
    s.SetObjectCaption("State");
    EXPECT_EQ(s.GetObjectCaption(), "State");
    s.StateVisible() = FALSE;
    EXPECT_FALSE(s.IsVisible());
    s.StateLock() = TRUE;
    EXPECT_TRUE(s.IsLock());
    gfxData.m_bWithStateMode = FALSE;
    EXPECT_EQ(s.GetObjectCaption(), "Plain");
    EXPECT_TRUE(s.IsVisible());
    EXPECT_FALSE(s.IsLock());

    s.SetStateType("Open");
    CountedShape::stateChanges.clear();
    s.SetStateType("Shut");
    // Told before the new text is in the bag.
    ASSERT_EQ(CountedShape::stateChanges.size(), 1u);
    EXPECT_EQ(CountedShape::stateChanges[0], "Shut|Open");
    EXPECT_EQ(s.GetStateType(), "Shut");

    CFODataModel model;
    s.SetModel(&model);
    s.SetVisible(FALSE);
    EXPECT_TRUE(model.IsRebuild());
    EXPECT_FALSE(s.IsVisible());

    EXPECT_TRUE(s.IsSVGExport());
    gfxData.m_bInvertSVGExport = TRUE;
    EXPECT_FALSE(s.IsSVGExport());
}

namespace {
class SliderShape : public CountedShape
{
public:
    void DoAddCustProp() override
    {
        CFODrawShape::DoAddCustProp();
        FOP_CUST_PROP speed;
        speed.m_nId = 2001;
        speed.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
        speed.m_varValue.m_nValue = 5;
        speed.m_strName = "Speed";
        m_arCustProp.Add(speed);
        FOP_CUST_PROP ticks;   // an id below 2000 without a row
        ticks.m_nId = 1732;
        ticks.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
        ticks.m_varValue.m_nValue = 0;
        ticks.m_strName = "Ticks";
        m_arCustProp.Add(ticks);
        ++filled;
    }
    int filled = 0;
};
} // namespace

TEST_F(ShapePropertyTable, CustomPropertiesOfAFamily)
{
    SliderShape s;
    FO_VALUE v;
    EXPECT_EQ(s.GetPropValue(v, 2001), 1);
    EXPECT_EQ(v.m_nValue, 5);
    EXPECT_FALSE(v.m_bDefaultFound);
    EXPECT_EQ(s.GetPropValue(v, 1732), 1);
    EXPECT_EQ(s.filled, 1);   // filled once
    FO_VALUE left;
    left.m_nValueType = FO_VALUE::FO_TYPE_INT;
    left.m_nValue = 66;
    EXPECT_EQ(s.DoGetInitPropValue(left, 2002), 0);
    EXPECT_EQ(left.m_nValue, 66);
    EXPECT_FALSE(left.m_bDefaultFound);

    EXPECT_EQ(s.PutPropIntValue(2001, 5), 0);   // the default: not stored
    EXPECT_EQ(s.PutPropIntValue(2001, 8), 1);
    CFOBaseProperties* holder = s.FindProperty(2001);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetPropName(), "Speed");
    int n = 0;
    s.GetPropIntValue(n, 2001);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(s.PutPropIntValue(2002, 8), 0);   // no record names 2002

    // A copy fills its own records.
    CFODrawShape* copy = s.Copy();
    FO_VALUE c;
    EXPECT_EQ(copy->GetPropValue(c, 2001), 1);
    delete copy;
}

TEST_F(ShapePropertyTable, DrawingValueCache)
{
    CountedShape s;
    s.SetBkColor(0x102030);
    s.SetLineColor(0x405060);
    s.DoPreProp();
    EXPECT_TRUE(s.CacheValid());
    EXPECT_EQ(s.CacheBk(), 0x102030u);
    EXPECT_EQ(s.CacheLine(), 0x405060u);
    s.SetBkColor(0x777777);
    s.DoPreProp();   // filled once per pass
    EXPECT_EQ(s.CacheBk(), 0x102030u);

    CountedShape d;
    d.SetDisabled(TRUE);
    d.DoPreProp();
    EXPECT_TRUE(d.m_bDisabled);
    EXPECT_EQ(d.CacheBk(), gfxData.m_clrBtnFace);
    EXPECT_EQ(d.CacheLine(), gfxData.m_clrBtnShadow);
    EXPECT_EQ(d.CacheFont(), gfxData.m_clrBtnShadow);
}

TEST_F(ShapePropertyTable, ArrowSettersRebuildOrRefresh)
{
    CountedShape s;
    s.ClearRectsDirty();
    s.SetStartArrowWidth(9);
    EXPECT_EQ(s.GetStartArrowWidth(), 9);
    EXPECT_TRUE(s.RectsDirty());
    s.SetEndArrowType2(3);
    EXPECT_EQ(s.GetEndArrowType(), 3);
    s.SetLayer(4);
    EXPECT_EQ(s.GetLayer(), 4u);
    s.ResetDBVarName();
    s.SetDBVarName("Tag1");
    EXPECT_EQ(s.GetDBVarName(), "Tag1");
    s.ResetDBVarName();
    EXPECT_EQ(s.GetDBVarName(), "");
}
