// Exact fractions: reduction, the invalid value, overflow through 128-bit
// intermediates, and precision reduction.
#include <gtest/gtest.h>

#include <climits>

#include "geometry/FOPFraction.h"

namespace {
::testing::AssertionResult Is(const FOPFraction& f, long n, long d)
{
    if (f.GetNumerator() == n && f.GetDenominator() == d)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << f.GetNumerator() << "/" << f.GetDenominator() << " instead of " << n << "/" << d;
}
}

TEST(FOPFraction, ConstructionReducesAndNormalisesSign)
{
    EXPECT_TRUE(Is(FOPFraction(), 0, 1));
    EXPECT_TRUE(Is(FOPFraction(6, -4), -3, 2));
    EXPECT_TRUE(Is(FOPFraction(-12, -18), 2, 3));
    FOPFraction bad(5, 0);
    EXPECT_FALSE(bad.IsValid());
    EXPECT_EQ(long(bad), 0);
    EXPECT_EQ(double(bad), 0.0);
    EXPECT_TRUE(Is(FOPFraction(7, LONG_MIN), 0, -1));  // the flipped sign would not fit
    EXPECT_EQ(long(FOPFraction(-7, 2)), -3);
    EXPECT_DOUBLE_EQ(double(FOPFraction(-7, 2)), -3.5);
}

TEST(FOPFraction, FromDouble)
{
    EXPECT_TRUE(Is(FOPFraction(0.25), 1, 4));
    EXPECT_TRUE(Is(FOPFraction(-1.5), -3, 2));
    EXPECT_TRUE(Is(FOPFraction(3e9), 0, -1));
    EXPECT_TRUE(Is(FOPFraction(-3e9), 0, -1));
    EXPECT_TRUE(Is(FOPFraction(1000000.0), 1000000, 1));
    EXPECT_NEAR(double(FOPFraction(0.3333333333)), 0.3333333333, 1e-9);
}

TEST(FOPFraction, ArithmeticTable)
{
    enum Op { Add, Sub, Mul, Div };
    const struct { long an, ad; Op op; long bn, bd; long rn, rd; } cases[] = {
        {1, 3, Add, 1, 6, 1, 2},
        {1, 2, Sub, 1, 3, 1, 6},
        {1, 3, Sub, 1, 2, -1, 6},
        {2, 3, Mul, 9, 4, 3, 2},
        {-2, 3, Mul, 9, 4, -3, 2},
        {2, 3, Div, 4, 9, 3, 2},
        {1, 2, Div, -1, 4, -2, 1},
        {1, 2, Div, 0, 1, 1, 0},            // dividing by zero leaves a zero denominator
        {1, 100000, Add, 1, 99999, 0, -1},  // the common denominator needs 34 bits
        {65536, 1, Mul, 65536, 1, 0, -1},
        {2000000000, 3, Mul, 3, 2000000000, 1, 1},  // cross-reduced before multiplying
        {1, 2, Add, 5, 0, 0, -1},           // an invalid operand invalidates
        {5, 0, Mul, 1, 2, 5, 0},            // an invalid this stays as it is
    };
    for (const auto& c : cases) {
        FOPFraction a(c.an, c.ad);
        FOPFraction b(c.bn, c.bd);
        switch (c.op) {
        case Add: a += b; break;
        case Sub: a -= b; break;
        case Mul: a *= b; break;
        case Div: a /= b; break;
        }
        EXPECT_TRUE(Is(a, c.rn, c.rd)) << c.an << "/" << c.ad << " op" << int(c.op) << " " << c.bn << "/" << c.bd;
    }
}

TEST(FOPFraction, ProductOfFourLosesPrecisionInsteadOfOverflowing)
{
    EXPECT_TRUE(Is(FOPFraction(100000, 100000, 3, 1), 1250000000, 1));
    EXPECT_TRUE(Is(FOPFraction(6, 10, -4, 15), -1, 1));
    EXPECT_TRUE(Is(FOPFraction(-2, -3, 4, 9), 1, 6));
    FOPFraction approx(1000003, 1000033, 1000037, 1000039);
    EXPECT_TRUE(approx.IsValid());
    EXPECT_NEAR(double(approx), (1000003.0 * 1000033.0) / (1000037.0 * 1000039.0), 1e-7);
}

TEST(FOPFraction, EqualityNeedsValidFractions)
{
    EXPECT_TRUE(FOPFraction(2, 4) == FOPFraction(1, 2));
    EXPECT_FALSE(FOPFraction(1, 0) == FOPFraction(1, 0));
    EXPECT_FALSE(FOPFraction(1, 2) == FOPFraction(1, 3));
}

TEST(FOPFraction, CorrectValueDropsLowBits)
{
    FOPFraction keep(1000, 3);
    keep.CorrectValue(8);
    EXPECT_TRUE(Is(keep, 1000, 3));
    FOPFraction cut(-1000000, 3000001);
    cut.CorrectValue(8);
    EXPECT_TRUE(Is(cut, -1, 3));
    FOPFraction zero(0, 7);
    zero.CorrectValue(4);
    EXPECT_TRUE(Is(zero, 0, 7));
}
