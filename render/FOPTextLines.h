#pragma once
// Splitting of text into the lines that fit a rectangle, shared by the
// text routines of the drawing helper.

#include "framework/Framework.h"

class CDC;

// Records up to maxLines lines (start offset and byte length) of the first
// length bytes of text (-1: up to the zero) and returns their number. rect's
// top moves down for DT_VCENTER and DT_BOTTOM.
MVX_API int SplitTextLines(CDC* dc, const char* text, int length, RECT* rect, UINT format, int* starts,
                           int* lengths, int maxLines);
