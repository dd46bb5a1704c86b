#pragma once
// Smaller of two doubles, as the link-routing code compares distances.

// b when the two are equal.
inline double FOPMinValue(double a, double b)
{
    return a < b ? a : b;
}
