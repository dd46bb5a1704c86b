#pragma once
// The property-by-id entries of the two automation surfaces: typed reads of
// shape and model properties, user properties added to shapes, and shape
// changes without an undo step. A value travels as FO_VALUE with its type
// code (0 boolean ... 7 colour).

#include "control/FOPAutoTarget.h"
#include "shapes/core/FO_VALUE.h"

#include <oleauto.h>

class FOPAutoProps
{
public:
    static BOOL GetShapeBool(const FOPAutoTarget& t, long shape, long nPropID);
    static BSTR GetShapeString(const FOPAutoTarget& t, long shape, long nPropID);
    static long GetShapeInt(const FOPAutoTarget& t, long shape, long nPropID);
    // The integer member reduced to its low two bytes.
    static short GetShapeUInt(const FOPAutoTarget& t, long shape, long nPropID);
    static float GetShapeFloat(const FOPAutoTarget& t, long shape, long nPropID);
    static double GetShapeDouble(const FOPAutoTarget& t, long shape, long nPropID);
    static COleDateTime GetShapeDate(const FOPAutoTarget& t, long shape, long nPropID);
    static long GetShapeColor(const FOPAutoTarget& t, long shape, long nPropID);
    static long GetShapeDWord(const FOPAutoTarget& t, long shape, long nPropID);

    static BOOL GetModelBool(const FOPAutoTarget& t, long nPropID);
    static BSTR GetModelString(const FOPAutoTarget& t, long nPropID);
    static long GetModelInt(const FOPAutoTarget& t, long nPropID);
    static float GetModelFloat(const FOPAutoTarget& t, long nPropID);
    static double GetModelDouble(const FOPAutoTarget& t, long nPropID);
    static COleDateTime GetModelDate(const FOPAutoTarget& t, long nPropID);
    static long GetModelColor(const FOPAutoTarget& t, long nPropID);
    static long GetModelDWord(const FOPAutoTarget& t, long nPropID);

    // Typed values of each code.
    static FO_VALUE BoolValue(BOOL b);
    static FO_VALUE StringValue(LPCTSTR psz);
    static FO_VALUE IntValue(long n);
    static FO_VALUE FloatValue(float f);
    static FO_VALUE DoubleValue(double d);
    static FO_VALUE DWordValue(long dw);
    static FO_VALUE DateValue(DATE dt);
    static FO_VALUE ColorValue(long cr);

    // FALSE (with the surface's message) for an id of 10000 or less or one
    // the shape already has; FALSE for no shape.
    static BOOL AddUserProperty(const FOPAutoTarget& t, long shape, long nPropID, const FO_VALUE& value);
    static void ChangeWithoutUndo(const FOPAutoTarget& t, long shape, long nPropID, const FO_VALUE& value);
};
