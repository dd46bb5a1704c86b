// Gradient descriptions: defaults, sharing and copy on write, stops, and
// the two comparisons.
#include <gtest/gtest.h>

#include <functional>

#include "geometry/FOPGradient.h"

namespace {

struct GradientProbe : FOPGradient
{
    static const FOPGradientData* Data(const FOPGradient& g) { return static_cast<const GradientProbe&>(g).m_pData; }
    static int Count(const FOPGradient& g) { return Data(g)->m_nRefCount; }
};

FO_COLORSTOP Stop(float pos, COLORREF cr, float alpha)
{
    FO_COLORSTOP s;
    s.fPosition = pos;
    s.crColor = cr;
    s.fAlpha = alpha;
    return s;
}

} // namespace

TEST(FOPGradient, DefaultsAndConstructors)
{
    FOPGradient g;
    EXPECT_EQ(g.GetType(), FOP_GRADIENT_LINEAR);
    EXPECT_EQ(g.GetStartColor(), 0u);
    EXPECT_EQ(g.GetEndColor(), 0xFFFFFFu);
    EXPECT_EQ(g.GetAngle(), 0);
    EXPECT_EQ(g.GetBorder(), 0);
    EXPECT_EQ(g.GetOfsX(), 50);
    EXPECT_EQ(g.GetOfsY(), 50);
    EXPECT_EQ(g.GetStartIntensity(), 100);
    EXPECT_EQ(g.GetEndIntensity(), 100);
    EXPECT_EQ(g.GetSteps(), 255);
    EXPECT_TRUE(g.GetImageFile().IsEmpty());
    EXPECT_EQ(g.GetStops()->GetSize(), 0);
    EXPECT_EQ(GradientProbe::Count(g), 1);

    FOPGradient radial(FOP_GRADIENT_RADIAL);
    EXPECT_EQ(radial.GetType(), FOP_GRADIENT_RADIAL);
    EXPECT_EQ(radial.GetSteps(), 255);
    FOPGradient coloured(FOP_GRADIENT_AXIAL, RGB(1, 2, 3), RGB(4, 5, 6));
    EXPECT_EQ(coloured.GetStartColor(), RGB(1, 2, 3));
    EXPECT_EQ(coloured.GetEndColor(), RGB(4, 5, 6));
    EXPECT_EQ(coloured.GetOfsX(), 50);

    // The seven 16-bit values in parameter order.
    FOPGradient full(RGB(9, 9, 9), RGB(8, 8, 8), FOP_GRADIENT_RECT, 450, 10, 20, 30, 40, 60, 64, "tile.bmp");
    EXPECT_EQ(full.GetType(), FOP_GRADIENT_RECT);
    EXPECT_EQ(full.GetAngle(), 450);
    EXPECT_EQ(full.GetOfsX(), 10);
    EXPECT_EQ(full.GetOfsY(), 20);
    EXPECT_EQ(full.GetBorder(), 30);
    EXPECT_EQ(full.GetStartIntensity(), 40);
    EXPECT_EQ(full.GetEndIntensity(), 60);
    EXPECT_EQ(full.GetSteps(), 64);
    CString file;
    full.GetImageFile(file);
    EXPECT_STREQ((LPCTSTR)file, "tile.bmp");

    // New stop slots carry the stop defaults.
    g.GetStops()->SetSize(2);
    EXPECT_EQ(sizeof(FO_COLORSTOP), 12u);
    EXPECT_EQ(g.GetStops()->GetAt(1).fPosition, 0.0f);
    EXPECT_EQ(g.GetStops()->GetAt(1).crColor, 0xFFFFFFu);
    EXPECT_EQ(g.GetStops()->GetAt(1).fAlpha, 1.0f);
}

TEST(FOPGradient, CopiesShareSettingsUntilOneChanges)
{
    FOPGradient a(FOP_GRADIENT_SQUARE, RGB(255, 0, 0), RGB(0, 0, 255));
    a.SetAngle(300);
    {
        FOPGradient b(a);
        EXPECT_TRUE(b.Equal(a));
        EXPECT_EQ(GradientProbe::Count(a), 2);

        b.SetAngle(900);
        EXPECT_FALSE(b.Equal(a));
        EXPECT_EQ(GradientProbe::Count(a), 1);
        EXPECT_EQ(GradientProbe::Count(b), 1);
        EXPECT_EQ(a.GetAngle(), 300);
        EXPECT_EQ(b.GetAngle(), 900);
        EXPECT_TRUE(b != a);
        b.SetAngle(300);
        EXPECT_FALSE(b.Equal(a));
        EXPECT_TRUE(b == a);  // separate blocks, equal settings

        FOPGradient c(a);
        c.SetImageFile("wood.bmp");
        EXPECT_TRUE(a.GetImageFile().IsEmpty());
        EXPECT_STREQ((LPCTSTR)c.GetImageFile(), "wood.bmp");
        EXPECT_TRUE(c != a);
        // A gradient given its own text as the new one keeps it.
        FOPGradient d(c);
        d.SetImageFile(GradientProbe::Data(d)->m_strImageFile);
        EXPECT_STREQ((LPCTSTR)d.GetImageFile(), "wood.bmp");
        EXPECT_STREQ((LPCTSTR)c.GetImageFile(), "wood.bmp");
    }
    EXPECT_EQ(GradientProbe::Count(a), 1);

    // Assignment shares the source's block and releases the old one.
    FOPGradient e(FOP_GRADIENT_RADIAL);
    FOPGradient f(e);
    f = a;
    EXPECT_TRUE(f.Equal(a));
    EXPECT_EQ(GradientProbe::Count(a), 2);
    EXPECT_EQ(GradientProbe::Count(e), 1);
    EXPECT_EQ(e.GetType(), FOP_GRADIENT_RADIAL);
}

TEST(FOPGradient, StopsAreCopiedNeverShared)
{
    FOPGradient a;
    CArray<FO_COLORSTOP, FO_COLORSTOP> stops;
    stops.Add(Stop(0.0f, RGB(255, 0, 0), 1.0f));
    stops.Add(Stop(0.5f, RGB(0, 255, 0), 0.5f));
    stops.Add(Stop(1.0f, RGB(0, 0, 255), 0.25f));
    a.UpdateStops(&stops);
    stops.RemoveAll();
    ASSERT_EQ(a.GetStops()->GetSize(), 3);
    EXPECT_EQ(a.GetStops()->GetAt(1).crColor, RGB(0, 255, 0));
    EXPECT_EQ(a.GetStops()->GetAt(2).fAlpha, 0.25f);

    FOPGradient b(a);
    ASSERT_EQ(b.GetStops()->GetSize(), 3);
    b.GetStops()->RemoveAt(0);
    EXPECT_EQ(a.GetStops()->GetSize(), 3);
    EXPECT_TRUE(b.Equal(a));  // stops are no setting
    EXPECT_TRUE(b == a);

    FOPGradient c;
    c.GetStops()->Add(Stop(0.3f, 0, 1.0f));
    c = a;  // the old stops go, copies of a's come
    ASSERT_EQ(c.GetStops()->GetSize(), 3);
    EXPECT_EQ(c.GetStops()->GetAt(0).crColor, RGB(255, 0, 0));

    // Assigning to itself and updating from its own stops keep everything.
    c.SetAngle(10);
    c = c;
    EXPECT_EQ(c.GetStops()->GetSize(), 3);
    EXPECT_EQ(c.GetAngle(), 10);
    EXPECT_EQ(GradientProbe::Count(c), 1);
    c.UpdateStops(c.GetStops());
    EXPECT_EQ(c.GetStops()->GetSize(), 3);
    c.UpdateStops(nullptr);
    EXPECT_EQ(c.GetStops()->GetSize(), 0);
}

TEST(FOPGradient, EqualityLooksAtEverySetting)
{
    const FOPGradient base(RGB(1, 1, 1), RGB(2, 2, 2), FOP_GRADIENT_AXIAL, 10, 20, 30, 40, 50, 60, 70, "a.bmp");
    struct Change
    {
        const char* what;
        std::function<void(FOPGradient&)> apply;
    } changes[] = {
        {"type", [](FOPGradient& g) { g.SetType(FOP_GRADIENT_LINEAR); }},
        {"start colour", [](FOPGradient& g) { g.SetStartColor(RGB(1, 1, 0)); }},
        {"end colour", [](FOPGradient& g) { g.SetEndColor(RGB(2, 2, 0)); }},
        {"angle", [](FOPGradient& g) { g.SetAngle(11); }},
        {"border", [](FOPGradient& g) { g.SetBorder(41); }},
        {"offset x", [](FOPGradient& g) { g.SetOfsX(21); }},
        {"offset y", [](FOPGradient& g) { g.SetOfsY(31); }},
        {"start intensity", [](FOPGradient& g) { g.SetStartIntensity(51); }},
        {"end intensity", [](FOPGradient& g) { g.SetEndIntensity(61); }},
        {"steps", [](FOPGradient& g) { g.SetSteps(0); }},
        {"image file, case only", [](FOPGradient& g) { g.SetImageFile("A.bmp"); }},
    };
    for (const Change& c : changes) {
        FOPGradient g(base);
        c.apply(g);
        EXPECT_FALSE(g == base) << c.what;
        EXPECT_TRUE(g != base) << c.what;
        EXPECT_FALSE(g.Equal(base)) << c.what;
    }
}
