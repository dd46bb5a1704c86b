// 128-bit integers: fast 32-bit paths, digit form, conversions, and the
// digit arithmetic checked against the compiler's 128-bit integers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/CString.h"
#include "geometry/FOPLongInt.h"

namespace {
FOPLongInt L(long v) { return FOPLongInt(v); }

// Digits given most significant first, base 65536.
FOPLongInt FromDigits(bool neg, std::initializer_list<unsigned> digits)
{
    FOPLongInt v(0);
    for (unsigned d : digits) {
        v *= L(65536);
        v += FOPLongInt(long(d));
    }
    if (neg) {
        FOPLongInt z(0);
        z -= v;
        v = z;
    }
    return v;
}
}

TEST(FOPLongInt, SumsStayShortWhileTheyFit)
{
    FOPLongInt a(1073741823);
    a += L(1);
    EXPECT_EQ(a.IsLong(), 1);
    EXPECT_EQ(long(a), 1073741824);

    FOPLongInt b(2147483647);
    b += L(1);
    EXPECT_EQ(b.IsLong(), 0);
    EXPECT_EQ(int(b), 0);
    EXPECT_EQ(double(b), 2147483648.0);
    EXPECT_EQ((unsigned long)b, 2147483648ul);
    EXPECT_FALSE(b.IsNeg());
    b -= L(1);
    EXPECT_EQ(b.IsLong(), 1);
    EXPECT_EQ(long(b), 2147483647);

    FOPLongInt c(-2147483647);
    c -= L(2);
    EXPECT_EQ(c.IsLong(), 0);
    EXPECT_TRUE(c.IsNeg());
    EXPECT_EQ(double(c), -2147483649.0);
}

TEST(FOPLongInt, ProductsAndQuotientsReturnToShortForm)
{
    FOPLongInt p(65536);
    p *= L(65536);
    EXPECT_EQ(p.IsLong(), 0);
    EXPECT_TRUE(p == FromDigits(false, {1, 0, 0}));
    EXPECT_EQ(double(p), 4294967296.0);
    p /= L(65536);
    EXPECT_EQ(p.IsLong(), 1);
    EXPECT_EQ(long(p), 65536);

    FOPLongInt m(-7), r(-7);
    m /= L(2);
    r %= L(2);
    EXPECT_EQ(long(m), -3);
    EXPECT_EQ(long(r), -1);

    FOPLongInt z(42);
    z /= L(0);
    EXPECT_EQ(long(z), 42);
    z %= L(0);
    EXPECT_EQ(long(z), 42);
    FOPLongInt big = FromDigits(false, {5, 6, 7});
    big /= L(0);
    EXPECT_TRUE(big == FromDigits(false, {5, 6, 7}));

    // The one short quotient that does not fit 31 bits.
    FOPLongInt lmin(LONG_MIN);
    lmin /= L(-1);
    EXPECT_EQ(lmin.IsLong(), 0);
    EXPECT_EQ(double(lmin), 2147483648.0);
    FOPLongInt lmod(LONG_MIN);
    lmod %= L(-1);
    EXPECT_EQ(long(lmod), 0);
}

TEST(FOPLongInt, RemainderOfALongValueBySmallDivisorIsNonNegative)
{
    FOPLongInt n = FromDigits(true, {1, 0, 5});  // -(2^32 + 5)
    FOPLongInt r(n);
    r %= L(7);
    EXPECT_EQ(long(r), long((4294967296LL + 5) % 7));
    FOPLongInt q(n), rem;
    q.DivMod(L(-7), rem);
    EXPECT_EQ(long(q), long((4294967296LL + 5) / 7));
    EXPECT_EQ(long(rem), long((4294967296LL + 5) % 7));
    // A divisor beyond 16 bits keeps the dividend's sign.
    FOPLongInt r2(n);
    r2 %= L(100000);
    EXPECT_EQ(long(r2), -long((4294967296LL + 5) % 100000));
}

TEST(FOPLongInt, ConversionsFromDoublesAndText)
{
    const struct { double v; long r; } doubles[] = {{65536.0, 65536}, {-3.9, -3}, {0.5, 0}, {-0.5, 0}, {2147483647.0, 2147483647}};
    for (const auto& c : doubles)
        EXPECT_EQ(long(FOPLongInt(c.v)), c.r) << c.v;
    FOPLongInt huge(1.8446744073709552e19);  // 2^64
    EXPECT_TRUE(huge == FromDigits(false, {1, 0, 0, 0, 0}));
    EXPECT_EQ(double(FOPLongInt(-1e30)), -1e30);

    const struct { const char* text; long r; } texts[] = {{"-123abc", -123}, {"abc", 0}, {"", 0}, {"0042", 42}, {"-", 0}};
    for (const auto& c : texts)
        EXPECT_EQ(long(FOPLongInt(CString(c.text))), c.r) << c.text;
    EXPECT_TRUE(FOPLongInt(CString("18446744073709551616")) == FromDigits(false, {1, 0, 0, 0, 0}));
}

TEST(FOPLongInt, ConversionsToSmallerTypes)
{
    EXPECT_EQ(short(FOPLongInt(40000)), 0);
    EXPECT_EQ(short(FOPLongInt(-32768)), -32768);
    EXPECT_EQ((unsigned short)FOPLongInt(-1), 0);
    EXPECT_EQ((unsigned short)FOPLongInt(65535), 65535);
    EXPECT_EQ((unsigned long)FromDigits(true, {0xFFFF, 0xFFFF}), 0xFFFFFFFFul);  // sign ignored
    EXPECT_EQ((unsigned long)FromDigits(false, {1, 0, 0}), 0ul);
    EXPECT_EQ(long(FOPLongInt(4000000000ul)), 0);
    EXPECT_EQ((unsigned long)FOPLongInt(4000000000ul), 4000000000ul);
}

TEST(FOPLongInt, FlagsAndComparisons)
{
    FOPLongInt unset;
    EXPECT_EQ(unset.IsSet(), 0);
    EXPECT_NE(FOPLongInt(0).IsSet(), 0);
    unset.Set(3);
    EXPECT_NE(unset.IsSet(), 0);
    unset.Set(2);
    EXPECT_EQ(unset.IsSet(), 0);
    EXPECT_TRUE(FOPLongInt(1).IsOne());
    EXPECT_FALSE(FromDigits(false, {1, 0, 1}).IsOne());

    FOPLongInt a = FromDigits(true, {3, 0, 0}), b = FromDigits(true, {2, 0xFFFF, 0xFFFF});
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a < L(-5));
    EXPECT_TRUE(L(5) > a);
    EXPECT_TRUE(FromDigits(false, {1, 0, 0}) > L(2147483647));
    EXPECT_FALSE(a == b);
    a.Abs();
    EXPECT_TRUE(a == FromDigits(false, {3, 0, 0}));
    // -2^31 is short when given as a long, long when computed; both are equal.
    EXPECT_TRUE(FOPLongInt(LONG_MIN) == FromDigits(true, {0x8000, 0}));
    EXPECT_TRUE(FOPLongInt(LONG_MIN) > FromDigits(true, {0x8000, 1}));
    EXPECT_TRUE(FOPLongInt(LONG_MIN) < L(LONG_MIN + 1));
    FOPLongInt m(LONG_MIN);
    m.Abs();
    EXPECT_EQ(double(m), 2147483648.0);
}

#if defined(__SIZEOF_INT128__)
namespace {
typedef unsigned __int128 u128;

struct Ref
{
    bool neg;
    u128 mag;
};

// Deterministic digits biased toward the values that stress carries,
// borrows and quotient estimates.
struct Digits
{
    uint32_t state = 12345;
    unsigned Next()
    {
        state = state * 1103515245u + 12345u;
        unsigned r = (state >> 8) & 0xFFFF;
        switch ((state >> 28) & 7) {
        case 0: return 0;
        case 1: return 0xFFFF;
        case 2: return 0x8000;
        case 3: return 1;
        default: return r;
        }
    }
    Ref Make(int maxDigits)
    {
        int n = 1 + int((state >> 4) % unsigned(maxDigits));
        Next();
        u128 m = 0;
        for (int i = 0; i < n; ++i)
            m = (m << 16) | Next();
        Next();
        return Ref{(state & 0x100) != 0 && m != 0, m};
    }
};

FOPLongInt Build(const Ref& r)
{
    FOPLongInt v(0);
    for (int shift = 112; shift >= 0; shift -= 16) {
        v *= L(65536);
        v += FOPLongInt(long((r.mag >> shift) & 0xFFFF));
    }
    if (r.neg) {
        FOPLongInt z(0);
        z -= v;
        v = z;
    }
    return v;
}

// Signed sum of two references whose magnitudes stay below 2^127.
Ref Add(const Ref& a, const Ref& b)
{
    if (a.neg == b.neg)
        return Ref{a.neg, a.mag + b.mag};
    if (a.mag >= b.mag)
        return Ref{a.neg && a.mag != b.mag, a.mag - b.mag};
    return Ref{b.neg, b.mag - a.mag};
}

std::string Show(const Ref& r)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%s%016llx%016llx", r.neg ? "-" : "", (unsigned long long)(r.mag >> 64),
             (unsigned long long)r.mag);
    return buf;
}
}

TEST(FOPLongInt, DigitArithmeticMatchesReference)
{
    Digits gen;
    for (int i = 0; i < 4000; ++i) {
        Ref a = gen.Make(4), b = gen.Make(4);
        FOPLongInt fa = Build(a), fb = Build(b);

        FOPLongInt prod(fa);
        prod *= fb;
        Ref p{a.neg != b.neg && a.mag && b.mag, a.mag * b.mag};
        ASSERT_TRUE(prod == Build(p)) << Show(a) << " * " << Show(b);

        FOPLongInt sum(fa);
        sum += fb;
        ASSERT_TRUE(sum == Build(Add(a, b))) << Show(a) << " + " << Show(b);
        FOPLongInt diff(fa);
        diff -= fb;
        ASSERT_TRUE(diff == Build(Add(a, Ref{!b.neg && b.mag, b.mag}))) << Show(a) << " - " << Show(b);

        bool less = a.neg != b.neg ? a.neg : (a.neg ? a.mag > b.mag : a.mag < b.mag);
        ASSERT_EQ(fa < fb, less) << Show(a) << " < " << Show(b);
        ASSERT_EQ(fa == fb, a.neg == b.neg && a.mag == b.mag) << Show(a) << " == " << Show(b);
    }
}

TEST(FOPLongInt, LongDivisionMatchesReference)
{
    Digits gen;
    gen.state = 777;
    for (int i = 0; i < 6000; ++i) {
        Ref n = gen.Make(8), d = gen.Make(5);
        if (d.mag == 0)
            continue;
        FOPLongInt fn = Build(n), fd = Build(d);
        u128 q = n.mag / d.mag, r = n.mag % d.mag;
        Ref rq{n.neg != d.neg && q != 0, q};
        // A long dividend over a divisor of up to 16 bits answers the
        // magnitude's remainder; otherwise the remainder keeps the sign.
        bool unsignedRem = n.mag >= (u128(1) << 31) && d.mag <= 65535;
        Ref rr{n.neg && r != 0 && !unsignedRem, r};

        FOPLongInt quot(fn), rem(fn);
        quot /= fd;
        rem %= fd;
        ASSERT_TRUE(quot == Build(rq)) << Show(n) << " / " << Show(d);
        ASSERT_TRUE(rem == Build(rr)) << Show(n) << " % " << Show(d);

        FOPLongInt q2(fn), r2;
        q2.DivMod(fd, r2);
        ASSERT_TRUE(q2 == Build(rq)) << Show(n) << " divmod " << Show(d);
        ASSERT_TRUE(r2 == Build(rr)) << Show(n) << " divmod " << Show(d);
    }
}
#endif
