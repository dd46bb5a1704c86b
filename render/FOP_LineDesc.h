#pragma once
// A straight line in slope form, as the line-crossing routines of
// CFODrawHelper take it.

struct FOP_LineDesc
{
    double x;           // a point on the line
    double y;
    double slope;       // FOP_LINEDESC_VERTICAL marks a vertical line
    double intercept;   // y = slope * x + intercept
};

// The slope that marks a vertical line (the value CFODrawHelper::Slope gives).
constexpr double FOP_LINEDESC_VERTICAL = 1000000.0;
