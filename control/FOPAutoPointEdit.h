#pragma once
// The point and path editing entries of the two automation surfaces: the
// spot-editing mode, path points inserted, deleted and ripped open, segments
// made straight or curved, shapes converted, combined, dismantled and
// merged, lines connected and broken, paths closed, and free mirror, shear
// and bend; each action with the test a container enables its command by.
// The actions run in the canvas; every test answers FALSE in run mode.

#include "control/FOPAutoTarget.h"

class FOPAutoPointEdit
{
public:
    // Spot editing toggled; the control then echoes DoEditSpot.
    static void EditSpot(const FOPAutoTarget& t);
    static void MirrorFree(const FOPAutoTarget& t);
    static void InsertPoint(const FOPAutoTarget& t);
    static void DeletePoint(const FOPAutoTarget& t);
    static void SegmentToLine(const FOPAutoTarget& t);
    static void SegmentToCurve(const FOPAutoTarget& t);
    static void RipUpPoint(const FOPAutoTarget& t);
    static void ConvertToPath(const FOPAutoTarget& t);
    static void ConvertToPoly(const FOPAutoTarget& t);
    static void Combine(const FOPAutoTarget& t);
    static void Dismantle(const FOPAutoTarget& t);
    // nMode 0 union, 1 subtract, 2 intersect.
    static void Merge(const FOPAutoTarget& t, int nMode);
    static void ConnectLines(const FOPAutoTarget& t);
    static void BreakToLines(const FOPAutoTarget& t);
    static void CloseShape(const FOPAutoTarget& t);
    static void ShearFree(const FOPAutoTarget& t);
    // TRUE whatever happened (the control's result).
    static BOOL BendFree(const FOPAutoTarget& t);

    // The tests of the picked path point. The control asks for exactly one
    // picked point, the method host for at least one; both read the first.
    static BOOL CanInsertPoint(const FOPAutoTarget& t);
    static BOOL CanDeletePoint(const FOPAutoTarget& t);
    // nFrom: the segment type the conversion starts from (2 curve, 1 line).
    static BOOL CanConvertSegment(const FOPAutoTarget& t, int nFrom);
    static BOOL CanRipUpPoint(const FOPAutoTarget& t);
    // The tests of the selection.
    static BOOL HasSelection(const FOPAutoTarget& t);
    static BOOL CanCombine(const FOPAutoTarget& t);
    // bSplit 0: dismantle, 1: break into lines.
    static BOOL CanDismantle(const FOPAutoTarget& t, int bSplit);
    static BOOL CanConnectLines(const FOPAutoTarget& t);
    static BOOL CanCloseShape(const FOPAutoTarget& t);
    static BOOL CanFreeTransform(const FOPAutoTarget& t);

    // Of a shape handle: FALSE or 0 for one that names no shape.
    static BOOL IsPolyObject(const FOPAutoTarget& t, long shape);
    static BOOL IsShapeClosed(const FOPAutoTarget& t, long shape);
    static short GetSubPathCount(const FOPAutoTarget& t, long shape);
    static short GetPointCountSubPath(const FOPAutoTarget& t, long shape, short subPath);
    static short GetSegmentType(const FOPAutoTarget& t, long shape, short subPath, short point);
};
