#pragma once
// Pair of longs; same layout as POINT and SIZE.

#include "framework/Framework.h"

class MVX_API FOPPair
{
public:
    FOPPair() : nA(0), nB(0) {}
    FOPPair(long a, long b) : nA(a), nB(b) {}

    long A() const { return nA; }
    long& A() { return nA; }
    long B() const { return nB; }
    long& B() { return nB; }

    bool operator==(const FOPPair& p) const { return nA == p.nA && nB == p.nB; }
    bool operator!=(const FOPPair& p) const { return !(*this == p); }

    long nA;
    long nB;
};
