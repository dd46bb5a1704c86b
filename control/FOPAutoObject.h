#pragma once
// The object and property entries that the control and the script method
// host share, over the target each of them fills.

#include "framework/Framework.h"
#include "control/FOPAutoTarget.h"

class FOPAutoObject
{
public:
    // The model's canvas size; 0 without a model.
    static long GetCanvasWidth(const FOPAutoTarget& target);
    static long GetCanvasHeight(const FOPAutoTarget& target);
    // The live shape of the handle updates its in-place control.
    static void UpdateControl(long hShape);
    // The canvas invalidates all of itself.
    static void UpdateAllWindows(const FOPAutoTarget& target);
    // The value in the unit (a FieldUnit) as the model's logical units on
    // the axis; 0.0 without a model.
    static double ConvertToMapLog(const FOPAutoTarget& target, double dValue, short nUnit, BOOL bVert);
    static void SetCanvasSize(const FOPAutoTarget& target, long cx, long cy);
};
