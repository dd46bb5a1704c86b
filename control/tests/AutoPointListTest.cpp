// Two VARIANT arrays of x and y values made into a point list.
#include <gtest/gtest.h>

#include "control/TVxComObject.h"

#include <oleauto.h>

#include <vector>

namespace {

// A VARIANT holding a 0-based array of the type with the values.
VARIANT ArrayOf(VARTYPE vt, const std::vector<double>& values, LONG lower = 0)
{
    SAFEARRAYBOUND bound = {ULONG(values.size()), lower};
    SAFEARRAY* psa = SafeArrayCreate(vt, 1, &bound);
    for (LONG i = 0; i < LONG(values.size()); ++i) {
        LONG at = lower + i;
        const double v = values[size_t(i)];
        if (vt == VT_I2) {
            SHORT s = SHORT(v);
            SafeArrayPutElement(psa, &at, &s);
        } else if (vt == VT_I4) {
            LONG l = LONG(v);
            SafeArrayPutElement(psa, &at, &l);
        } else if (vt == VT_R8) {
            double d = v;
            SafeArrayPutElement(psa, &at, &d);
        } else if (vt == VT_VARIANT) {
            VARIANT e;
            VariantInit(&e);
            V_VT(&e) = VT_R8;
            V_R8(&e) = v;
            SafeArrayPutElement(psa, &at, &e);
        }
    }
    VARIANT out;
    VariantInit(&out);
    V_VT(&out) = VARTYPE(VT_ARRAY | vt);
    V_ARRAY(&out) = psa;
    return out;
}

struct Case
{
    const char* what;
    VARTYPE xt, yt;
    std::vector<double> xs, ys;
    BOOL ok;
    std::vector<CPoint> points;
};

TEST(AutoPointList, ArraysBecomePointsOrAreRefused)
{
    const Case cases[] = {
        {"two-byte values", VT_I2, VT_I2, {-1, 5}, {3, 7}, TRUE, {CPoint(-1, 3), CPoint(5, 7)}},
        {"four-byte values", VT_I4, VT_I4, {100000, -2, 4}, {0, 70000, 9}, TRUE,
         {CPoint(100000, 0), CPoint(-2, 70000), CPoint(4, 9)}},
        {"variants are converted", VT_VARIANT, VT_VARIANT, {1.4, 20}, {2, 30}, TRUE, {CPoint(1, 2), CPoint(20, 30)}},
        {"other element types give no points", VT_R8, VT_R8, {1, 2}, {3, 4}, TRUE, {}},
        {"different lengths", VT_I4, VT_I4, {1, 2, 3}, {1, 2}, FALSE, {}},
        {"one element each", VT_I4, VT_I4, {1}, {1}, FALSE, {}},
        {"two equal points", VT_I4, VT_I4, {5, 5}, {6, 6}, FALSE, {}},
        {"three points may repeat", VT_I4, VT_I4, {5, 5, 5}, {6, 6, 6}, TRUE,
         {CPoint(5, 6), CPoint(5, 6), CPoint(5, 6)}},
        {"different types", VT_I2, VT_I4, {1, 2}, {3, 4}, FALSE, {}},
    };
    for (const Case& c : cases) {
        VARIANT x = ArrayOf(c.xt, c.xs), y = ArrayOf(c.yt, c.ys);
        CArray<CPoint, CPoint> points;
        EXPECT_EQ(c.ok, TVxComObject::VariantsToPoints(x, y, points)) << c.what;
        if (c.ok) {
            ASSERT_EQ(int(c.points.size()), points.GetSize()) << c.what;
            for (int i = 0; i < points.GetSize(); ++i)
                EXPECT_EQ(c.points[size_t(i)], points[i]) << c.what << " " << i;
        }
        VariantClear(&x);
        VariantClear(&y);
    }
}

TEST(AutoPointList, NonArraysAndArraysNotFromZeroAreRefused)
{
    VARIANT a;
    VariantInit(&a);
    V_VT(&a) = VT_I4;
    V_I4(&a) = 3;
    VARIANT arr = ArrayOf(VT_I4, {1, 2});
    VARIANT shifted = ArrayOf(VT_I4, {1, 2}, 1);
    VARIANT shifted2 = ArrayOf(VT_I4, {3, 4}, 1);
    CArray<CPoint, CPoint> points;
    EXPECT_FALSE(TVxComObject::VariantsToPoints(a, a, points));
    EXPECT_FALSE(TVxComObject::VariantsToPoints(arr, a, points));
    EXPECT_FALSE(TVxComObject::VariantsToPoints(shifted, shifted2, points));
    EXPECT_EQ(0, points.GetSize());
    // Arrays by reference, as scripts pass them, and the list is appended to.
    VARIANT byRefX, byRefY;
    VariantInit(&byRefX);
    VariantInit(&byRefY);
    VARIANT ys = ArrayOf(VT_I4, {7, 8});
    V_VT(&byRefX) = VT_ARRAY | VT_I4 | VT_BYREF;
    V_ARRAYREF(&byRefX) = &V_ARRAY(&arr);
    V_VT(&byRefY) = VT_ARRAY | VT_I4 | VT_BYREF;
    V_ARRAYREF(&byRefY) = &V_ARRAY(&ys);
    points.Add(CPoint(-5, -5));
    EXPECT_TRUE(TVxComObject::VariantsToPoints(byRefX, byRefY, points));
    ASSERT_EQ(3, points.GetSize());
    EXPECT_EQ(CPoint(-5, -5), points[0]);
    EXPECT_EQ(CPoint(1, 7), points[1]);
    EXPECT_EQ(CPoint(2, 8), points[2]);
    VariantClear(&arr);
    VariantClear(&ys);
    VariantClear(&shifted);
    VariantClear(&shifted2);
}

} // namespace
