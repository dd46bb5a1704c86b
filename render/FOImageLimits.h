#pragma once
// The largest image the library takes in. Every image reader (BMP files and
// archive records, packed DIBs, icons, JPEG decoding and the BMP input of
// JPEG encoding) and every new bitmap refuses anything larger before it
// allocates pixels: 64 M pixels (8192 x 8192), 256 MB as 32-bit pixels, the
// largest bitmap the renderer can still draw into in a 32-bit process.

inline constexpr double kFOMaxImagePixels = 67108864.0;
// The pixel rows of an image of the largest size at 32 bits.
inline constexpr double kFOMaxImageBytes = kFOMaxImagePixels * 4.0;

// Whether an image of width x height pixels (absolute values) may be held.
inline bool FOImageSizeAllowed(double width, double height)
{
    if (width < 0)
        width = -width;
    if (height < 0)
        height = -height;
    return width * height <= kFOMaxImagePixels;
}
