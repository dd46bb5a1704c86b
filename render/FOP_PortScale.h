#pragma once
// One default port of a shape: its position as fractions of the shape's
// width and height. The two further fields are kept for the stored layout;
// nothing reads them.

struct FOP_PortScale
{
    double x = 0.0;
    double y = 0.0;
    int nReserved1 = 0;
    int nReserved2 = 0;
};
