// The control module's renderer: installed at load, its dimension texts,
// template previews, extra command tips and icons, and the two GIS custom
// properties every shape gets.
#include "control/CNewVisualProxy.h"

#include "render/CFOBitmap.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FODrawShapeTypes.h"
#include "tests/DibSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CNewVisualProxy, IsTheRendererOnceTheModuleIsLoaded)
{
    EXPECT_TRUE(VxDraw()->IsKindOf(RUNTIME_CLASS(CNewVisualProxy)));
}

TEST(CNewVisualProxy, DimensionTextsArePixels)
{
    CNewVisualProxy proxy;
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "0 Pixel"}, {1, "1 Pixel"}, {250, "250 Pixel"}, {-3, "-3 Pixel"}, {2147483647, "2147483647 Pixel"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.text, proxy.GenerateDimText(c.value)) << c.value;
}

TEST(CNewVisualProxy, TemplatePreviewLoadsNothingAndSucceeds)
{
    CNewVisualProxy proxy;
    for (const char* name : {"", "missing.fot", "C:\\no such folder\\shape.fot"}) {
        CFOBitmap bmp;
        EXPECT_TRUE(proxy.GetBitmap(name, bmp, 32, 32, 0)) << name;
        EXPECT_EQ(0, bmp.GetWidth()) << name;
        EXPECT_EQ(0, bmp.GetHeight()) << name;
    }
}

TEST(CNewVisualProxy, KeyAndEventSettingTips)
{
    CNewVisualProxy proxy;
    CFOPVisualProxy base;
    const UINT others[] = {800, 31000, 31055, 31058, 1};
    CString text;
    proxy.DoGenAddiToolTips(text, 31056);
    EXPECT_STREQ("Key Setting...", text);
    proxy.DoGenAddiToolTips(text, 31057);
    EXPECT_STREQ("Event Setting...", text);
    for (UINT id : others) {
        CString mine, theirs;
        proxy.DoGenAddiToolTips(mine, id);
        base.DoGenAddiToolTips(theirs, id);
        EXPECT_STREQ(theirs, mine) << id;
    }
}

// Painted pixels inside and outside the 16 x 16 square at (8, 8).
struct Painted
{
    int inside = 0;
    int outside = 0;
};

Painted DrawAddi(CFOPVisualProxy& proxy, UINT nType)
{
    DibSurface s;
    proxy.DoDrawAddiWithType(&s.dc, CRect(8, 8, 40, 40), nType);
    Painted p;
    for (int y = 0; y < DibSurface::kSide; y++)
        for (int x = 0; x < DibSurface::kSide; x++)
            if (s.At(x, y) != RGB(255, 255, 255))
                (x >= 8 && x < 24 && y >= 8 && y < 24 ? p.inside : p.outside)++;
    return p;
}

TEST(CNewVisualProxy, KeyAndEventIconsAreDrawnSixteenSquareAtTheCorner)
{
    CNewVisualProxy proxy;
    CFOPVisualProxy base;
    for (UINT type : {1006u, 1101u}) {
        Painted p = DrawAddi(proxy, type);
        EXPECT_GT(p.inside, 10) << type;
        EXPECT_EQ(0, p.outside) << type;
    }
    // Each type has its own picture.
    DibSurface keys, events;
    proxy.DoDrawAddiWithType(&keys.dc, CRect(0, 0, 16, 16), 1006);
    proxy.DoDrawAddiWithType(&events.dc, CRect(0, 0, 16, 16), 1101);
    int differ = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            differ += keys.At(x, y) != events.At(x, y);
    EXPECT_GT(differ, 0);
    // Other types draw as the library draws them.
    for (UINT type : {800u, 31001u, 7u}) {
        DibSurface mine, theirs;
        proxy.DoDrawAddiWithType(&mine.dc, CRect(8, 8, 40, 40), type);
        base.DoDrawAddiWithType(&theirs.dc, CRect(8, 8, 40, 40), type);
        int same = 0;
        for (int y = 0; y < DibSurface::kSide; y++)
            for (int x = 0; x < DibSurface::kSide; x++)
                same += mine.At(x, y) == theirs.At(x, y);
        EXPECT_EQ(DibSurface::kSide * DibSurface::kSide, same) << type;
    }
}

// A shape family with a custom property of its own.
class CustomShape : public CFODrawShape
{
public:
    void DoAddCustProp() override
    {
        CFODrawShape::DoAddCustProp();
        FOP_CUST_PROP prop;
        prop.m_nId = 2500;
        prop.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_STRING;
        prop.m_varValue.m_strValue = "own";
        prop.m_strName = "Own";
        m_arCustProp.Add(prop);
    }
    std::vector<int> CustomIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < m_arCustProp.GetSize(); i++)
            ids.push_back(m_arCustProp[i].m_nId);
        return ids;
    }
};

TEST(CNewVisualProxy, EveryShapeCarriesTheTwoGisPropertiesAfterItsOwn)
{
    ASSERT_TRUE(VxDraw()->IsKindOf(RUNTIME_CLASS(CNewVisualProxy)));
    CustomShape* shape = new CustomShape;
    shape->AddRef();
    FO_VALUE value;
    ASSERT_EQ(1, shape->DoGetInitPropValue(value, 2127));
    EXPECT_EQ(FO_VALUE::FO_TYPE_INT, value.m_nValueType);
    EXPECT_EQ(0, value.m_nValue);
    ASSERT_EQ(1, shape->DoGetInitPropValue(value, 2128));
    EXPECT_EQ(FO_VALUE::FO_TYPE_INT, value.m_nValueType);
    EXPECT_EQ(0, value.m_nValue);
    EXPECT_EQ((std::vector<int>{2500, 2127, 2128}), shape->CustomIds());

    CArray<FOP_CUST_PROP, FOP_CUST_PROP> props;
    CNewVisualProxy().DoInitDefaultProp(props);
    ASSERT_EQ(2, props.GetSize());
    EXPECT_TRUE(props[0].m_strName.IsEmpty());
    EXPECT_TRUE(props[1].m_strName.IsEmpty());
    shape->Release();
}

} // namespace
