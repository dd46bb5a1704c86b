#pragma once
// Signed integer of up to 128 bits. It stays a plain 32-bit value ("short
// form") while its magnitude is below 2^31 and switches to up to eight
// base-65536 digits ("long form") beyond; every operation normalises, so
// later operations return to the fast 32-bit paths.

#include "framework/Framework.h"

class CString;

class MVX_API FOPLongInt
{
public:
    FOPLongInt() : nVal(0), nLen(1), nFlags(0) { nNum[0] = 0; }
    FOPLongInt(short v) { SetShort(v); }
    FOPLongInt(int v) { SetShort(v); }
    FOPLongInt(long v) { SetShort(v); }
    FOPLongInt(unsigned short v) { SetShort(long(v)); }
    FOPLongInt(unsigned long v);
    FOPLongInt(double v);
    // Optional "-", then decimal digits up to the first other character.
    FOPLongInt(const CString& text);

    FOPLongInt& operator=(short v) { SetShort(v); return *this; }
    FOPLongInt& operator=(int v) { SetShort(v); return *this; }
    FOPLongInt& operator=(long v) { SetShort(v); return *this; }
    FOPLongInt& operator=(unsigned short v) { SetShort(long(v)); return *this; }

    // Short-form values convert; a long form answers 0 (or its two-digit
    // magnitude for unsigned long).
    operator int() const { return IsBig() ? 0 : int(nVal); }
    operator long() const { return IsBig() ? 0 : nVal; }
    operator short() const;
    operator unsigned short() const;
    operator unsigned long() const;
    operator double() const;

    BOOL IsNeg() const { return IsBig() ? (nFlags & kNeg) != 0 : nVal < 0; }
    void Set(int b) { nFlags = (b & 1) ? (nFlags | kSet) : (nFlags & ~kSet); }
    int IsSet() const { return (nFlags & kSet) ? -1 : 0; }
    // 1 while the value fits a plain long (short form).
    int IsLong() const { return IsBig() ? 0 : 1; }
    BOOL IsZero() const { return !IsBig() && nVal == 0; }
    BOOL IsOne() const { return !IsBig() && nVal == 1; }
    void Abs();

    FOPLongInt& operator+=(const FOPLongInt& o);
    FOPLongInt& operator-=(const FOPLongInt& o);
    FOPLongInt& operator*=(const FOPLongInt& o);
    // Division and remainder by zero leave the value unchanged.
    FOPLongInt& operator/=(const FOPLongInt& o);
    FOPLongInt& operator%=(const FOPLongInt& o);
    void DivMod(const FOPLongInt& d, FOPLongInt& rem);

    bool operator==(const FOPLongInt& o) const;
    bool operator<(const FOPLongInt& o) const;
    bool operator>(const FOPLongInt& o) const { return o < *this; }

    void Normalize();

private:
    enum { kNeg = 1, kBig = 2, kSet = 4, kMaxDigits = 8 };

    void SetShort(long v)
    {
        nVal = v;
        nNum[0] = 0;
        nLen = (v > 65535) ? 2 : 1;
        nFlags = kSet;
    }
    bool IsBig() const { return (nFlags & kBig) != 0; }
    void ToLongForm();
    bool IsBiggerMagnitude(const FOPLongInt& o) const;
    bool IsLessMagnitude(const FOPLongInt& o) const;
    void AddLong(const FOPLongInt& a, const FOPLongInt& b);
    void SubLong(const FOPLongInt& a, const FOPLongInt& b);
    void MultLong(const FOPLongInt& a, const FOPLongInt& b);
    unsigned long DivShort(unsigned long d);
    void DivModLong(const FOPLongInt& d, FOPLongInt* quot, FOPLongInt* rem) const;

    long nVal;
    unsigned short nNum[kMaxDigits];
    unsigned char nLen;
    DWORD nFlags;
};
