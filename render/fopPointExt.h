#pragma once
// A point of two 32-bit ints, laid out as the platform's POINT.

struct fopPointExt
{
    int x;
    int y;
};
