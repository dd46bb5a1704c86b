#pragma once
// The outline of the cloud callout: a closed cloud traced clockwise on the
// screen from its left edge, first and last point (199, 256), within x 182
// to 374 and y 216 to 336. It is always fitted from its own bounds onto the
// callout's box, so only its shape matters.

#include "framework/Framework.h"

constexpr int FOPCloudOutlineCount = 301;
extern MVX_API const POINT FOPCloudOutlinePoints[FOPCloudOutlineCount];
