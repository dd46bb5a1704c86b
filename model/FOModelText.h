#pragma once
// Text helpers of the model's look-ups.

#include "framework/CString.h"

// The text without leading and trailing blanks.
inline CString FOTrimmed(CString str)
{
    str.TrimLeft();
    str.TrimRight();
    return str;
}
