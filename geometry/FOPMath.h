#pragma once
// Angle constants and conversions shared by the geometry and drawing code.

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

// A double truncated towards zero into a long, saturating at its range; not
// a number gives 0.
inline long FOPTruncToLong(double f)
{
    if (!(f == f))
        return 0;
    if (f >= 2147483647.0)
        return 2147483647L;
    if (f <= -2147483648.0)
        return -2147483647L - 1;
    return long(f);
}
