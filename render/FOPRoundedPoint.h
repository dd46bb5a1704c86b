#pragma once
// A double point rounded to the device grid, the way the renderer rounds.

#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "render/CFODrawHelper.h"

inline CPoint FOPRoundedPoint(const FOPFloat& p)
{
    return CPoint(CFODrawHelper::RoundValue(p.x), CFODrawHelper::RoundValue(p.y));
}
