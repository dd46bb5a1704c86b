// Ellipse and rounded rectangle values in doubles, and the transform record.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/FOPEllipse.h"
#include "geometry/FOPRoundedRect.h"
#include "geometry/FOPTransMatrxF.h"

namespace {
const double kPi = 3.141592653589793;
}

TEST(FOPEllipse, ConstructionAndRectangles)
{
    FOPEllipse e(FOPFloat(10, 20), FOPSizeF(8, 6));
    EXPECT_EQ(e.rx, 4);
    EXPECT_EQ(e.ry, 3);
    FOPRectF r = e;
    EXPECT_EQ(r, FOPRectF(6, 17, 14, 23));

    FOPEllipse fromRect(FOPRectF(-3.5, 1, 4.5, 5));
    EXPECT_EQ(fromRect.center, FOPFloat(0.5, 3));
    EXPECT_EQ(fromRect.rx, 4);
    EXPECT_EQ(fromRect.ry, 2);
    // Truncated toward zero on both sides of 0.
    FOPRect ir = FOPEllipse(FOPFloat(0.5, -0.5), 2.2, 1.2);
    EXPECT_EQ(ir.left, -1);
    EXPECT_EQ(ir.top, -1);
    EXPECT_EQ(ir.right, 2);
    EXPECT_EQ(ir.bottom, 0);

    struct Case
    {
        double rx, ry;
        BOOL null;
    } cases[] = {{1, 1, FALSE}, {0, 1, TRUE}, {1, 0, TRUE}, {-1, 5, TRUE}, {0.001, 0.001, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(FOPEllipse(FOPFloat(), c.rx, c.ry).IsNull(), c.null) << c.rx << " " << c.ry;
    EXPECT_TRUE(FOPEllipse().IsNull());
}

TEST(FOPEllipse, PointAtAnAngle)
{
    const FOPEllipse e(FOPFloat(0, 0), 10, 5);
    struct Case
    {
        double angle;
        int yUp;
        double x, y;
    } cases[] = {
        {0, 1, 10, 0},
        {kPi / 2, 1, 0, -5},
        {kPi / 2, 0, 0, 5},
        {kPi, 0, -10, 0},
        // On the ellipse, in the given direction: r = 50 / sqrt(25/2 + 100/2).
        {kPi / 4, 0, 50 / std::sqrt(62.5) * std::sqrt(0.5), 50 / std::sqrt(62.5) * std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        FOPFloat p = e.GetPoint(c.angle, c.yUp);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.angle;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.angle;
        EXPECT_NEAR(p.x * p.x / 100 + p.y * p.y / 25, 1.0, 1e-12);
    }
    // A circle, and an ellipse without radii, which gives its centre.
    FOPFloat q = FOPEllipse(FOPFloat(1, 1), 2, 2).GetPoint(kPi / 2, 1);
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, -1, 1e-12);
    FOPFloat z = FOPEllipse(FOPFloat(3, 4), 0, 0).GetPoint(1.0, 0);
    EXPECT_EQ(z, FOPFloat(3, 4));
    FOPFloat flat = FOPEllipse(FOPFloat(3, 4), 5, 0).GetPoint(kPi / 2, 0);
    EXPECT_EQ(flat, FOPFloat(3, 4));
}

TEST(FOPEllipse, ScaleAboutAPointOrAnAnchor)
{
    FOPEllipse e(FOPFloat(10, 10), 4, 2);
    e.Scale(2, 3, FOPFloat(0, 0));
    EXPECT_EQ(e.center, FOPFloat(20, 30));
    EXPECT_EQ(e.rx, 8);
    EXPECT_EQ(e.ry, 6);
    e.Scale(FOPSizeF(0.5, 0.5), FOPFloat(20, 30));
    EXPECT_EQ(e.center, FOPFloat(20, 30));
    EXPECT_EQ(e.rx, 4);
    // The top-left corner of the bound stays where it was.
    FOPEllipse f(FOPFloat(10, 10), 4, 2);
    f.Scale(FOPSizeF(2, 2), FOPRectF::FOP_TOP_LEFT);
    EXPECT_EQ(FOPRectF(f), FOPRectF(6, 8, 22, 16));
}

TEST(FOPRoundedRect, EmptinessAndScale)
{
    struct Case
    {
        FOPRoundedRect r;
        BOOL empty;
    } cases[] = {
        {FOPRoundedRect(0, 0, 10, 10, 1, 1), FALSE}, {FOPRoundedRect(5, 0, 5, 10, 1, 1), TRUE},
        {FOPRoundedRect(0, 3, 10, 3, 1, 1), TRUE},   {FOPRoundedRect(0, 0, 10, 10, 0, 1), TRUE},
        {FOPRoundedRect(0, 0, 10, 10, 1, 0), TRUE},  {FOPRoundedRect(), TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.r.IsEmpty(), c.empty);

    // The width is cut to whole units before it is scaled.
    FOPRoundedRect r(0, 0, 10.7, 10, 1, 1);
    r.Scale(2, 2, FOPFloat(0, 0));
    EXPECT_EQ(r.rect.right, 20);
    EXPECT_EQ(r.rect.bottom, 20);
    EXPECT_EQ(r.rx, 2);

    FOPRoundedRect s(FOPRectF(10, 20, 30, 60), 4, 6);
    s.Scale(FOPSizeF(0.5, 2), FOPRectF::FOP_BOTTOM_RIGHT);  // about (30, 60)
    EXPECT_EQ(s.rect, FOPRectF(20, -20, 30, 60));
    EXPECT_EQ(s.rx, 2);
    EXPECT_EQ(s.ry, 12);
    s.Scale(FOPSizeF(2, 1), FOPFloat(20, 0));
    EXPECT_EQ(s.rect, FOPRectF(20, -20, 40, 60));
}

TEST(FOPTransMatrxF, BuildersAndComparison)
{
    auto values = [](const FOPTransMatrxF& m) {
        std::vector<double> v;
        for (int i = 0; i < m.m_arValues.GetSize(); ++i)
            v.push_back(m.m_arValues[i]);
        return v;
    };
    FOPTransMatrxF m;
    EXPECT_TRUE(m.IsEmpty());
    m.CreateScale(3, 0);
    EXPECT_EQ(values(m), (std::vector<double>{3, 0, 0, 3, 0, 0}));
    m.CreateScale(3, -2);
    EXPECT_EQ(values(m), (std::vector<double>{3, 0, 0, -2, 0, 0}));
    m.CreateTranslate(7, 8);
    EXPECT_EQ(values(m), (std::vector<double>{1, 0, 0, 1, 7, 8}));

    struct Case
    {
        double tx, ty;
        int flag;
    } flags[] = {{0.5, 100, 1}, {2, 0, 0}, {0, 0, 0}, {1, 5, 1}, {-0.25, 3, 1}, {1.0001, -1.5, 0}, {3, -1, 1}};
    for (const Case& c : flags) {
        m.CreateTranslate(c.tx, c.ty);
        EXPECT_EQ(m.m_bTranslate, c.flag) << c.tx << ", " << c.ty;
    }

    m.CreateRotate(90, 5, 6);
    ASSERT_EQ(m.m_arValues.GetSize(), 6);
    EXPECT_NEAR(m.m_arValues[0], 0, 1e-15);
    EXPECT_NEAR(m.m_arValues[1], 1, 1e-15);
    EXPECT_NEAR(m.m_arValues[2], -1, 1e-15);
    EXPECT_EQ(m.m_ptCenter, FOPFloat(5, 6));
    m.CreateSkewX(45);
    ASSERT_EQ(m.m_arValues.GetSize(), 4);
    EXPECT_NEAR(m.m_arValues[2], 1, 1e-15);
    EXPECT_EQ(m.m_arValues[1], 0);
    m.CreateSkewY(45);
    EXPECT_NEAR(m.m_arValues[1], 1, 1e-15);
    EXPECT_EQ(m.m_arValues[2], 0);

    FOPTransMatrxF a, b;
    a.CreateRotate(30, 1, 2);
    b.CreateRotate(30, 1, 2);
    EXPECT_TRUE(a.CompareWith(b));
    FOPTransMatrxF c(a);
    EXPECT_TRUE(c.CompareWith(a));
    b.CreateTranslate(1, 1);
    EXPECT_FALSE(a.CompareWith(b));
    // The centre, the flag and the very bits of the values all count.
    b = a;
    EXPECT_TRUE(b.CompareWith(a));
    b.m_ptCenter.y = 2.5;
    EXPECT_FALSE(b.CompareWith(a));
    b = a;
    b.m_bTranslate = 1;
    EXPECT_FALSE(b.CompareWith(a));
    FOPTransMatrxF z1, z2;
    z1.CreateScale(0.0, 1);
    z2.CreateScale(-0.0, 1);
    EXPECT_FALSE(z1.CompareWith(z2));
    EXPECT_TRUE(FOPTransMatrxF().CompareWith(FOPTransMatrxF()));
}
