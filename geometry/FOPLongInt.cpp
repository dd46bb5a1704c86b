#include "geometry/FOPLongInt.h"

#include <cmath>
#include <climits>
#include <cstring>

#include "framework/CString.h"

// Long-form invariant: nNum[0 .. nLen-1] is the magnitude, nNum beyond nLen
// is undefined, the sign is kNeg. Digit loops pad with zeros explicitly.

namespace {
const long kAddFast = 0x3FFFFFFF;
const long kMulFast = 32767;

unsigned long Magnitude(long v)
{
    return v < 0 ? 0ul - (unsigned long)v : (unsigned long)v;
}
}

FOPLongInt::FOPLongInt(unsigned long v)
{
    if (v < 0x80000000ul) {
        SetShort(long(v));
        return;
    }
    nVal = 0;
    nNum[0] = (unsigned short)(v & 0xFFFF);
    nNum[1] = (unsigned short)(v >> 16);
    nLen = 2;
    nFlags = kBig | kSet;
}

FOPLongInt::FOPLongInt(double v)
{
    nVal = 0;
    nNum[0] = 0;
    nLen = 1;
    nFlags = kSet;
    bool neg = false;
    if (v < 0) {
        neg = true;
        v = -v;
    }
    if (!(v >= 1.0))
        return;
    int n = 0;
    while (v >= 65536.0 && n < kMaxDigits) {
        double digit = std::trunc(std::fmod(v, 65536.0));
        nNum[n++] = (unsigned short)digit;
        v = (v - digit) * 1.52587890625e-05;
    }
    if (n < kMaxDigits)
        nNum[n++] = (unsigned short)std::trunc(v);
    nLen = (unsigned char)n;
    nFlags = kBig | kSet | (neg ? kNeg : 0);
    Normalize();
}

FOPLongInt::FOPLongInt(const CString& text)
{
    SetShort(0);
    LPCTSTR p = text;
    bool neg = false;
    if (*p == '-') {
        neg = true;
        ++p;
    }
    FOPLongInt ten(10);
    for (; *p >= '0' && *p <= '9'; ++p) {
        *this *= ten;
        *this += FOPLongInt(int(*p - '0'));
    }
    if (neg) {
        FOPLongInt zero(0);
        zero -= *this;
        *this = zero;
    }
}

FOPLongInt::operator short() const
{
    if (IsBig() || nVal < -32768 || nVal > 32767)
        return 0;
    return short(nVal);
}

FOPLongInt::operator unsigned short() const
{
    if (IsBig() || nVal < 0 || nVal > 65535)
        return 0;
    return (unsigned short)nVal;
}

FOPLongInt::operator unsigned long() const
{
    if (!IsBig())
        return (unsigned long)nVal;
    if (nLen == 2)
        return ((unsigned long)nNum[1] << 16) | nNum[0];
    return 0;
}

FOPLongInt::operator double() const
{
    if (!IsBig())
        return double(nVal);
    double r = 0.0;
    for (int i = nLen - 1; i >= 0; --i)
        r = r * 65536.0 + nNum[i];
    return (nFlags & kNeg) ? -r : r;
}

void FOPLongInt::Abs()
{
    if (IsBig())
        nFlags &= ~kNeg;
    else if (nVal < 0) {
        if (nVal == LONG_MIN) {
            // -2^31 has no positive short form.
            ToLongForm();
            nFlags &= ~kNeg;
        } else
            nVal = -nVal;
    }
}

void FOPLongInt::Normalize()
{
    if (IsBig()) {
        while (nLen > 1 && nNum[nLen - 1] == 0)
            --nLen;
        if (nLen == 1 || (nLen == 2 && nNum[1] < 0x8000)) {
            long v = nNum[0];
            if (nLen == 2)
                v |= long(nNum[1]) << 16;
            if (nFlags & kNeg)
                v = -v;
            nVal = v;
            nFlags &= ~(kBig | kNeg);
            nLen = (v > 65535) ? 2 : 1;
        } else
            nVal = 0;
    } else
        nLen = (nVal > 65535) ? 2 : 1;
}

void FOPLongInt::ToLongForm()
{
    if (IsBig())
        return;
    unsigned long m = Magnitude(nVal);
    bool neg = nVal < 0;
    nNum[0] = (unsigned short)(m & 0xFFFF);
    nNum[1] = (unsigned short)(m >> 16);
    nLen = (m > 0xFFFF) ? 2 : 1;
    nVal = 0;
    nFlags = (nFlags & kSet) | kBig | (neg ? kNeg : 0);
}

bool FOPLongInt::IsBiggerMagnitude(const FOPLongInt& o) const
{
    int n = nLen > o.nLen ? nLen : o.nLen;
    for (int i = n - 1; i >= 0; --i) {
        unsigned a = i < nLen ? nNum[i] : 0;
        unsigned b = i < o.nLen ? o.nNum[i] : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

bool FOPLongInt::IsLessMagnitude(const FOPLongInt& o) const
{
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    return b.IsBiggerMagnitude(a);
}

// Both operands in long form; the result goes to this.
void FOPLongInt::AddLong(const FOPLongInt& a, const FOPLongInt& b)
{
    bool negA = (a.nFlags & kNeg) != 0, negB = (b.nFlags & kNeg) != 0;
    if (negA != negB) {
        // a + (-b) is a - b; (-a) + b is b - a.
        FOPLongInt m(negA ? b : a), s(negA ? a : b);
        s.nFlags &= ~kNeg;
        SubLong(m, s);
        return;
    }
    int n = a.nLen > b.nLen ? a.nLen : b.nLen;
    unsigned short r[kMaxDigits];
    unsigned long carry = 0;
    for (int i = 0; i < n; ++i) {
        unsigned long s = carry + (i < a.nLen ? a.nNum[i] : 0) + (i < b.nLen ? b.nNum[i] : 0);
        r[i] = (unsigned short)(s & 0xFFFF);
        carry = s >> 16;
    }
    if (carry && n < kMaxDigits)
        r[n++] = 1;
    std::memcpy(nNum, r, sizeof r);
    nLen = (unsigned char)n;
    nVal = 0;
    nFlags = kBig | kSet | (negA ? kNeg : 0);
}

void FOPLongInt::SubLong(const FOPLongInt& a, const FOPLongInt& b)
{
    bool negA = (a.nFlags & kNeg) != 0, negB = (b.nFlags & kNeg) != 0;
    if (negA != negB) {
        // a - (-b) is a + b; (-a) - b is -(a + b).
        FOPLongInt t(b);
        t.nFlags ^= kNeg;
        AddLong(a, t);
        return;
    }
    int n = a.nLen > b.nLen ? a.nLen : b.nLen;
    const FOPLongInt* big = &a;
    const FOPLongInt* small = &b;
    bool neg = negA;
    if (!a.IsBiggerMagnitude(b)) {
        big = &b;
        small = &a;
        neg = !negA;
    }
    unsigned short r[kMaxDigits];
    long borrow = 0;
    for (int i = 0; i < n; ++i) {
        long d = long(i < big->nLen ? big->nNum[i] : 0) - long(i < small->nLen ? small->nNum[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        r[i] = (unsigned short)(d + (borrow << 16));
    }
    std::memcpy(nNum, r, sizeof r);
    nLen = (unsigned char)n;
    nVal = 0;
    nFlags = kBig | kSet | (neg ? kNeg : 0);
}

void FOPLongInt::MultLong(const FOPLongInt& a, const FOPLongInt& b)
{
    // Digits past the eighth are outside the type's range and dropped.
    unsigned short r[2 * kMaxDigits] = {};
    for (int i = 0; i < a.nLen; ++i) {
        unsigned long carry = 0;
        for (int j = 0; j < b.nLen; ++j) {
            unsigned long t = (unsigned long)a.nNum[i] * b.nNum[j] + r[i + j] + carry;
            r[i + j] = (unsigned short)(t & 0xFFFF);
            carry = t >> 16;
        }
        r[i + b.nLen] = (unsigned short)carry;
    }
    int n = a.nLen + b.nLen;
    if (n > kMaxDigits)
        n = kMaxDigits;
    std::memcpy(nNum, r, sizeof nNum);
    nLen = (unsigned char)n;
    nVal = 0;
    nFlags = kBig | kSet | (((a.nFlags ^ b.nFlags) & kNeg) ? kNeg : 0);
}

// Long form divided in place by 0 < d <= 65535; returns the remainder.
unsigned long FOPLongInt::DivShort(unsigned long d)
{
    unsigned long rem = 0;
    for (int i = nLen - 1; i >= 0; --i) {
        unsigned long cur = (rem << 16) | nNum[i];
        nNum[i] = (unsigned short)(cur / d);
        rem = cur % d;
    }
    return rem;
}

// Long division of magnitudes (Knuth's algorithm D in base 65536, divisor of
// at least two digits, dividend not smaller than the divisor). Signs: the
// quotient takes the exclusive or, the remainder the dividend's sign.
void FOPLongInt::DivModLong(const FOPLongInt& dv, FOPLongInt* quot, FOPLongInt* rem) const
{
    FOPLongInt u(*this), v(dv);
    u.ToLongForm();
    v.ToLongForm();
    int n = v.nLen, m = u.nLen;
    unsigned long f = 65536ul / ((unsigned long)v.nNum[n - 1] + 1);
    unsigned short un[kMaxDigits + 1] = {}, vn[kMaxDigits] = {};
    unsigned long carry = 0;
    for (int i = 0; i < m; ++i) {
        unsigned long t = (unsigned long)u.nNum[i] * f + carry;
        un[i] = (unsigned short)(t & 0xFFFF);
        carry = t >> 16;
    }
    un[m] = (unsigned short)carry;
    carry = 0;
    for (int i = 0; i < n; ++i) {
        unsigned long t = (unsigned long)v.nNum[i] * f + carry;
        vn[i] = (unsigned short)(t & 0xFFFF);
        carry = t >> 16;
    }
    unsigned short q[kMaxDigits + 1] = {};
    for (int j = m - n; j >= 0; --j) {
        unsigned long num = ((unsigned long)un[j + n] << 16) | un[j + n - 1];
        unsigned long qhat, rhat;
        if (un[j + n] == vn[n - 1]) {
            qhat = 0xFFFF;
            rhat = num - qhat * vn[n - 1];
        } else {
            qhat = num / vn[n - 1];
            rhat = num % vn[n - 1];
        }
        while (rhat < 0x10000ul && qhat * vn[n - 2] > ((rhat << 16) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
        }
        long long borrow = 0;
        unsigned long mc = 0;
        for (int i = 0; i < n; ++i) {
            unsigned long p = qhat * vn[i] + mc;
            mc = p >> 16;
            long long t = (long long)un[i + j] - (long long)(p & 0xFFFF) - borrow;
            borrow = t < 0 ? 1 : 0;
            un[i + j] = (unsigned short)(t & 0xFFFF);
        }
        long long t = (long long)un[j + n] - (long long)mc - borrow;
        un[j + n] = (unsigned short)(t & 0xFFFF);
        if (t < 0) {
            --qhat;
            unsigned long c = 0;
            for (int i = 0; i < n; ++i) {
                unsigned long s = (unsigned long)un[i + j] + vn[i] + c;
                un[i + j] = (unsigned short)(s & 0xFFFF);
                c = s >> 16;
            }
            un[j + n] = (unsigned short)(un[j + n] + c);
        }
        q[j] = (unsigned short)qhat;
    }
    bool negU = (u.nFlags & kNeg) != 0, negV = (v.nFlags & kNeg) != 0;
    if (quot) {
        int ql = m - n + 1;
        std::memcpy(quot->nNum, q, sizeof quot->nNum);
        quot->nLen = (unsigned char)(ql > kMaxDigits ? kMaxDigits : ql);
        quot->nVal = 0;
        quot->nFlags = kBig | kSet | (negU != negV ? kNeg : 0);
        quot->Normalize();
    }
    if (rem) {
        std::memcpy(rem->nNum, un, sizeof rem->nNum);
        rem->nLen = (unsigned char)n;
        rem->nVal = 0;
        rem->nFlags = kBig | kSet | (negU ? kNeg : 0);
        rem->DivShort(f);
        rem->Normalize();
    }
}

FOPLongInt& FOPLongInt::operator+=(const FOPLongInt& o)
{
    if (!IsBig() && !o.IsBig()) {
        bool fast = (nVal >= -kAddFast && nVal <= kAddFast && o.nVal >= -kAddFast && o.nVal <= kAddFast)
            || ((nVal < 0) != (o.nVal < 0));
        if (fast) {
            SetShort(nVal + o.nVal);
            return *this;
        }
    }
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    AddLong(a, b);
    Normalize();
    return *this;
}

FOPLongInt& FOPLongInt::operator-=(const FOPLongInt& o)
{
    if (!IsBig() && !o.IsBig()) {
        bool fast = (nVal >= -kAddFast && nVal <= kAddFast && o.nVal >= -kAddFast && o.nVal <= kAddFast)
            || ((nVal < 0) == (o.nVal < 0));
        if (fast) {
            SetShort(nVal - o.nVal);
            return *this;
        }
    }
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    SubLong(a, b);
    Normalize();
    return *this;
}

FOPLongInt& FOPLongInt::operator*=(const FOPLongInt& o)
{
    if (!IsBig() && !o.IsBig() && nVal >= -kMulFast && nVal <= kMulFast && o.nVal >= -kMulFast
        && o.nVal <= kMulFast) {
        SetShort(nVal * o.nVal);
        return *this;
    }
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    MultLong(a, b);
    Normalize();
    return *this;
}

FOPLongInt& FOPLongInt::operator/=(const FOPLongInt& d)
{
    if (!d.IsBig()) {
        if (d.nVal == 0)
            return *this;
        if (!IsBig()) {
            if (nVal == LONG_MIN && d.nVal == -1) {
                // 2^31 has no short form.
                ToLongForm();
                nFlags &= ~kNeg;
            } else
                SetShort(nVal / d.nVal);
            return *this;
        }
        if (d.nVal == 1)
            return *this;
        if (d.nVal == -1) {
            nFlags ^= kNeg;
            return *this;
        }
        if (d.nVal >= -65535 && d.nVal <= 65535) {
            DivShort(Magnitude(d.nVal));
            if (d.nVal < 0)
                nFlags ^= kNeg;
            Normalize();
            return *this;
        }
    }
    if (IsLessMagnitude(d)) {
        SetShort(0);
        return *this;
    }
    FOPLongInt q;
    DivModLong(d, &q, nullptr);
    *this = q;
    return *this;
}

FOPLongInt& FOPLongInt::operator%=(const FOPLongInt& d)
{
    if (!d.IsBig()) {
        if (d.nVal == 0)
            return *this;
        if (!IsBig()) {
            SetShort(d.nVal == -1 ? 0 : nVal % d.nVal);
            return *this;
        }
        if (d.nVal >= -65535 && d.nVal <= 65535) {
            FOPLongInt t(*this);
            SetShort(long(t.DivShort(Magnitude(d.nVal))));
            return *this;
        }
    }
    if (IsLessMagnitude(d))
        return *this;
    FOPLongInt r;
    DivModLong(d, nullptr, &r);
    *this = r;
    return *this;
}

void FOPLongInt::DivMod(const FOPLongInt& d, FOPLongInt& rem)
{
    if (!d.IsBig()) {
        if (d.nVal == 0)
            return;
        if (!IsBig()) {
            FOPLongInt q(*this), r(*this);
            r %= d;
            q /= d;
            *this = q;
            rem = r;
            return;
        }
        if (d.nVal == 1 || d.nVal == -1) {
            rem = FOPLongInt(0);
            if (d.nVal == -1)
                nFlags ^= kNeg;
            return;
        }
        if (d.nVal >= -65535 && d.nVal <= 65535) {
            unsigned long r = DivShort(Magnitude(d.nVal));
            if (d.nVal < 0)
                nFlags ^= kNeg;
            Normalize();
            rem = FOPLongInt(long(r));
            return;
        }
    }
    if (IsLessMagnitude(d)) {
        rem = *this;
        SetShort(0);
        return;
    }
    FOPLongInt q, r;
    DivModLong(d, &q, &r);
    *this = q;
    rem = r;
}

bool FOPLongInt::operator==(const FOPLongInt& o) const
{
    if (!IsBig() && !o.IsBig())
        return nVal == o.nVal;
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    if ((a.nFlags & kNeg) != (b.nFlags & kNeg) || a.nLen != b.nLen)
        return false;
    for (int i = 0; i < a.nLen; ++i)
        if (a.nNum[i] != b.nNum[i])
            return false;
    return true;
}

bool FOPLongInt::operator<(const FOPLongInt& o) const
{
    if (!IsBig() && !o.IsBig())
        return nVal < o.nVal;
    FOPLongInt a(*this), b(o);
    a.ToLongForm();
    b.ToLongForm();
    bool negA = (a.nFlags & kNeg) != 0, negB = (b.nFlags & kNeg) != 0;
    if (negA != negB)
        return negA;
    // Same sign: compare magnitudes, reversed for negatives.
    if (a.nLen != b.nLen)
        return negA ? a.nLen > b.nLen : a.nLen < b.nLen;
    for (int i = a.nLen - 1; i >= 0; --i)
        if (a.nNum[i] != b.nNum[i])
            return negA ? a.nNum[i] > b.nNum[i] : a.nNum[i] < b.nNum[i];
    return false;
}
