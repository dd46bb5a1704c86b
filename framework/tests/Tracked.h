#pragma once
// An element that counts live instances and marks dead ones, so that a
// double destruction, a leak or a read of a destroyed element shows.

struct Tracked
{
    static inline int live = 0;
    int v;
    Tracked() : v(0) { ++live; }
    Tracked(int x) : v(x) { ++live; }
    Tracked(const Tracked& o) : v(o.v) { ++live; }
    Tracked& operator=(const Tracked& o) { v = o.v; return *this; }
    ~Tracked() { v = -1; --live; }
    bool operator==(const Tracked& o) const { return v == o.v; }
};
