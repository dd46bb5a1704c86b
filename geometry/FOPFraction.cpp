#include "geometry/FOPFraction.h"

#include <climits>
#include <cmath>

#include "geometry/FOPLongInt.h"

namespace {
// 1 when either magnitude is below 2.
long CalcGCD(long a, long b)
{
    unsigned long x = a < 0 ? 0ul - (unsigned long)a : (unsigned long)a;
    unsigned long y = b < 0 ? 0ul - (unsigned long)b : (unsigned long)b;
    if (x < 2 || y < 2)
        return 1;
    if (x == y)
        return long(x);
    while (x != 0 && y != 0) {
        if (x > y)
            x %= y;
        else
            y %= x;
    }
    unsigned long g = x ? x : y;
    return g > (unsigned long)LONG_MAX ? 1 : long(g);
}

// Divides n and d by their greatest common divisor.
void ReduceByGCD(FOPLongInt& n, FOPLongInt& d)
{
    FOPLongInt a(n), b(d);
    a.Abs();
    b.Abs();
    if (a.IsOne() || a.IsZero() || b.IsOne() || b.IsZero())
        return;
    while (!(a == b)) {
        if (a > b) {
            a %= b;
            if (a.IsZero()) {
                n /= b;
                d /= b;
                return;
            }
        } else {
            b %= a;
            if (b.IsZero()) {
                n /= a;
                d /= a;
                return;
            }
        }
    }
    n /= a;
    d /= a;
}
}

FOPFraction::FOPFraction(long n, long d)
{
    if (d < 0) {
        if (d == LONG_MIN || n == LONG_MIN) {
            // The flipped signs would not fit.
            nNumerator = 0;
            nDenominator = -1;
            return;
        }
        n = -n;
        d = -d;
    }
    long g = CalcGCD(n, d);
    nNumerator = n / g;
    nDenominator = d / g;
}

FOPFraction::FOPFraction(long a1, long a2, long b1, long b2)
{
    int sign = 1;
    if (a1 < 0) sign = -sign;
    if (a2 < 0) sign = -sign;
    if (b1 < 0) sign = -sign;
    if (b2 < 0) sign = -sign;
    unsigned long m[4] = {};
    const long in[4] = {a1, a2, b1, b2};
    for (int i = 0; i < 4; ++i)
        m[i] = in[i] < 0 ? 0ul - (unsigned long)in[i] : (unsigned long)in[i];
    // LONG_MIN's magnitude is one past LONG_MAX; clamp it to stay in range.
    long v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = m[i] > (unsigned long)LONG_MAX ? LONG_MAX : long(m[i]);
    long& x1 = v[0];
    long& x2 = v[1];
    long& y1 = v[2];
    long& y2 = v[3];
    long g;
    if ((g = CalcGCD(x1, y1)) > 1) { x1 /= g; y1 /= g; }
    if ((g = CalcGCD(x1, y2)) > 1) { x1 /= g; y2 /= g; }
    if ((g = CalcGCD(x2, y1)) > 1) { x2 /= g; y1 /= g; }
    if ((g = CalcGCD(x2, y2)) > 1) { x2 /= g; y2 /= g; }
    FOPLongInt n(x1), d(y1);
    n *= FOPLongInt(x2);
    d *= FOPLongInt(y2);
    const FOPLongInt one(1), two(2);
    while (!n.IsLong() || !d.IsLong()) {
        n += one;
        n /= two;
        d += one;
        d /= two;
        ReduceByGCD(n, d);
    }
    nNumerator = long(n) * sign;
    nDenominator = long(d);
}

FOPFraction::FOPFraction(double v)
{
    if (v > 2147483647.0 || v < -2147483648.0 || std::isnan(v)) {
        nNumerator = 0;
        nDenominator = -1;
        return;
    }
    long d = 1;
    while (std::fabs(std::trunc(v)) < 214748364.0 && d < 0x0CCCCCCC) {
        v *= 10.0;
        d *= 10;
    }
    long n = long(std::trunc(v));
    long g = CalcGCD(n, d);
    nNumerator = n / g;
    nDenominator = d / g;
}

FOPFraction::operator long() const
{
    return IsValid() ? nNumerator / nDenominator : 0;
}

FOPFraction::operator double() const
{
    return IsValid() ? double(nNumerator) / double(nDenominator) : 0.0;
}

namespace {
// Stores N/D into the two fields, or the invalid fraction when either needs
// more than 32 bits.
void Store(long& num, long& den, const FOPLongInt& n, const FOPLongInt& d)
{
    if (!n.IsLong() || !d.IsLong()) {
        num = 0;
        den = -1;
        return;
    }
    num = long(n);
    den = long(d);
}
}

FOPFraction& FOPFraction::operator+=(const FOPFraction& o)
{
    if (!o.IsValid()) {
        nNumerator = 0;
        nDenominator = -1;
    }
    if (!IsValid())
        return *this;
    FOPLongInt n(nNumerator), t(nDenominator), d(nDenominator);
    n *= FOPLongInt(o.nDenominator);
    t *= FOPLongInt(o.nNumerator);
    n += t;
    d *= FOPLongInt(o.nDenominator);
    ReduceByGCD(n, d);
    Store(nNumerator, nDenominator, n, d);
    return *this;
}

FOPFraction& FOPFraction::operator-=(const FOPFraction& o)
{
    if (!o.IsValid()) {
        nNumerator = 0;
        nDenominator = -1;
    }
    if (!IsValid())
        return *this;
    FOPLongInt n(nNumerator), t(nDenominator), d(nDenominator);
    n *= FOPLongInt(o.nDenominator);
    t *= FOPLongInt(o.nNumerator);
    n -= t;
    d *= FOPLongInt(o.nDenominator);
    ReduceByGCD(n, d);
    Store(nNumerator, nDenominator, n, d);
    return *this;
}

FOPFraction& FOPFraction::operator*=(const FOPFraction& o)
{
    if (!o.IsValid()) {
        nNumerator = 0;
        nDenominator = -1;
    }
    if (!IsValid())
        return *this;
    long g1 = CalcGCD(nNumerator, o.nDenominator);
    long g2 = CalcGCD(o.nNumerator, nDenominator);
    FOPLongInt n(nNumerator / g1), d(nDenominator / g2);
    n *= FOPLongInt(o.nNumerator / g2);
    d *= FOPLongInt(o.nDenominator / g1);
    Store(nNumerator, nDenominator, n, d);
    return *this;
}

FOPFraction& FOPFraction::operator/=(const FOPFraction& o)
{
    if (!o.IsValid()) {
        nNumerator = 0;
        nDenominator = -1;
    }
    if (!IsValid())
        return *this;
    long g1 = CalcGCD(nNumerator, o.nNumerator);
    long g2 = CalcGCD(o.nDenominator, nDenominator);
    FOPLongInt n(nNumerator / g1), d(nDenominator / g2);
    n *= FOPLongInt(o.nDenominator / g2);
    d *= FOPLongInt(o.nNumerator / g1);
    if (d.IsNeg()) {
        FOPLongInt zero(0);
        FOPLongInt nn(zero), dd(zero);
        nn -= n;
        dd -= d;
        n = nn;
        d = dd;
    }
    Store(nNumerator, nDenominator, n, d);
    return *this;
}

void FOPFraction::CorrectValue(unsigned int bits)
{
    if (nNumerator == 0 || nDenominator == 0)
        return;
    unsigned long a = nNumerator < 0 ? 0ul - (unsigned long)nNumerator : (unsigned long)nNumerator;
    unsigned long d = (unsigned long)nDenominator;
    auto significant = [](unsigned long v) {
        int n = 0;
        for (; v; v >>= 1)
            ++n;
        return n;
    };
    int sa = significant(a) - int(bits);
    int sd = significant(d) - int(bits);
    if (sa < 0) sa = 0;
    if (sd < 0) sd = 0;
    int s = sa < sd ? sa : sd;
    a >>= s;
    d >>= s;
    if (a == 0 || d == 0)
        return;
    long g = CalcGCD(long(a), long(d));
    long n = long(a / (unsigned long)g);
    nNumerator = nNumerator < 0 ? -n : n;
    nDenominator = long(d / (unsigned long)g);
}
