#pragma once
// Reduced fraction of two longs. Valid while the denominator is positive;
// failed operations leave the invalid value 0/-1, which converts to 0.

#include "framework/Framework.h"

class MVX_API FOPFraction
{
public:
    FOPFraction() : nNumerator(0), nDenominator(1) {}
    FOPFraction(long n, long d);
    // (a1 * a2) / (b1 * b2), losing precision rather than overflowing.
    FOPFraction(long a1, long a2, long b1, long b2);
    FOPFraction(double v);
    FOPFraction(const FOPFraction& f) : nNumerator(f.nNumerator), nDenominator(f.nDenominator) {}
    virtual ~FOPFraction() {}

    FOPFraction& operator=(const FOPFraction& f)
    {
        nNumerator = f.nNumerator;
        nDenominator = f.nDenominator;
        return *this;
    }

    long GetNumerator() const { return nNumerator; }
    long GetDenominator() const { return nDenominator; }
    BOOL IsValid() const { return nDenominator > 0; }

    operator long() const;
    operator double() const;

    FOPFraction& operator+=(const FOPFraction& o);
    FOPFraction& operator-=(const FOPFraction& o);
    FOPFraction& operator*=(const FOPFraction& o);
    FOPFraction& operator/=(const FOPFraction& o);
    bool operator==(const FOPFraction& o) const
    {
        return IsValid() && o.IsValid() && nNumerator == o.nNumerator && nDenominator == o.nDenominator;
    }

    // Drops low bits of both terms so neither needs more than bits bits.
    void CorrectValue(unsigned int bits);

protected:
    long nNumerator;
    long nDenominator;
};
