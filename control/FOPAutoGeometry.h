#pragma once
// The geometry entries of the two automation surfaces: single shapes moved,
// sized, turned and scaled, their rectangles, points and labels, single
// coordinates between pixels and logical units, the text of form shapes and
// the value of value shapes, and the start and end of in-place edits. They
// act on the shape itself: no undo step, no modified mark, no event.

#include "control/FOPAutoTarget.h"

#include <oleauto.h>

class FOPAutoGeometry
{
public:
    // The transforms; each repaints the old and new bounds of the shape.
    static void MoveShape(const FOPAutoTarget& t, long shape, long nxOffset, long nyOffset);
    static void ResizeShape(const FOPAutoTarget& t, long shape, double dScaleX, double dScaleY, double dOX, double dOY);
    static void RotateShape(const FOPAutoTarget& t, long shape, long nAngle, double dOX, double dOY);
    static void PositionShape(const FOPAutoTarget& t, long shape, long xLeft, long yTop, long xRight, long yBottom);

    // Left, top, width or height (nPart 0 to 3) of the bound or snap rectangle.
    static long RectPart(const FOPAutoTarget& t, long shape, BOOL bSnap, int nPart);

    static void SetInitRotateAngle(const FOPAutoTarget& t, long shape, long angle);
    static void UpdateComp(const FOPAutoTarget& t, long shape);
    static void SetWithLabelShow(const FOPAutoTarget& t, long shape, BOOL bShow);
    static BOOL GetWithLabelShow(const FOPAutoTarget& t, long shape);
    static void SetShowLabelAtFirst(const FOPAutoTarget& t, long shape, BOOL bShow);
    static BOOL GetShowLabelAtFirst(const FOPAutoTarget& t, long shape);

    static long GetPointCount(const FOPAutoTarget& t, long shape);
    static long GetPointXY(const FOPAutoTarget& t, long shape, long index, BOOL bX);
    static void AddPoint(const FOPAutoTarget& t, long shape, long x, long y);
    static void RemovePoint(const FOPAutoTarget& t, long shape, long index);
    static void InsertPoint(const FOPAutoTarget& t, long shape, long index, long x, long y);
    // The method host also brings the shape's parts up to date afterwards.
    static void SetPointAt(const FOPAutoTarget& t, long shape, long index, long x, long y);

    // One coordinate through the canvas's mapping: (v, 0) or (0, v).
    static long DPtoLP(const FOPAutoTarget& t, long v, BOOL bX);
    static long LPtoDP(const FOPAutoTarget& t, long v, BOOL bX);

    static void MoveShapeTo(const FOPAutoTarget& t, long shape, long xPos, long yPos);
    static void SetShapeDimension(const FOPAutoTarget& t, long shape, long nWidth, long nHeight);
    static void RotateFromCenter(const FOPAutoTarget& t, long shape, short angle);
    static void MoveCenterTo(const FOPAutoTarget& t, long shape, long xNew, long yNew);
    static void ScaleFromCenter(const FOPAutoTarget& t, long shape, double dX, double dY);

    // The text of a form shape; empty for any other.
    static BSTR GetCurrentText(const FOPAutoTarget& t, long shape);
    static void SetFormText(const FOPAutoTarget& t, long shape, LPCTSTR sText);
    static void SetCurrentTextValue(const FOPAutoTarget& t, long shape, LPCTSTR sText);
    // The text being typed in the running in-place editor; empty in design mode.
    static BSTR GetRunTimeInputText(const FOPAutoTarget& t);
    static double GetCurrentValue(const FOPAutoTarget& t, long shape);
    static void SetCurrentValue(const FOPAutoTarget& t, long shape, double dValue);

    // The control view's in-place edits.
    static void StartRichTextEdit(const FOPAutoTarget& t, long shape);
    static void EndTextBoxEdit(const FOPAutoTarget& t);
    static void EndComboBoxEdit(const FOPAutoTarget& t);
    static void Nothing(const FOPAutoTarget& t);
};
