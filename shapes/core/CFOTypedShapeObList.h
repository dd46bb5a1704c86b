#pragma once
// A list of drawing-shape pointers, as the hit-test collectors fill it. It
// holds no references. The composite layer may widen it.

#include "framework/CObList.h"

class CFODrawShape;

class CFOTypedShapeObList : public CTypedPtrList<CPtrList, CFODrawShape*>
{
};
