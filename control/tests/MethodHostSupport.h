#pragma once
// The bound script host of ScriptHostSupport.h with the calls of
// DispatchTestSupport.h and a look into its model.

#include "DispatchTestSupport.h"
#include "ScriptHostSupport.h"
#include "shapes/core/CFODrawShape.h"

class BoundHostTest : public ScriptHostFixture
{
protected:
    DispCaller Disp() const { return DispCaller(disp); }
    bool InModel(CFODrawShape* pShape) { return model.GetShapes()->FindIndex(pShape) >= 0; }
};
