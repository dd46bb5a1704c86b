#include "control/CFOMethodHost.h"

#include "control/FOPAutoPointEdit.h"

void CFOMethodHost::DoEditSpot()
{
    FOPAutoPointEdit::EditSpot(GetAutoTarget());
}

void CFOMethodHost::DoMirrorFree()
{
    FOPAutoPointEdit::MirrorFree(GetAutoTarget());
}

void CFOMethodHost::DoFoPolyInsertpoint()
{
    FOPAutoPointEdit::InsertPoint(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowInsertPoint()
{
    return FOPAutoPointEdit::CanInsertPoint(GetAutoTarget());
}

void CFOMethodHost::DoFoPolyDeletepoint()
{
    FOPAutoPointEdit::DeletePoint(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowDeletePoint()
{
    return FOPAutoPointEdit::CanDeletePoint(GetAutoTarget());
}

void CFOMethodHost::DoConvertSegmentToline()
{
    FOPAutoPointEdit::SegmentToLine(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowConvertSegmentToLine()
{
    return FOPAutoPointEdit::CanConvertSegment(GetAutoTarget(), 2);
}

void CFOMethodHost::DoConvertSegmentToCurve()
{
    FOPAutoPointEdit::SegmentToCurve(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowConvertSegmentToCurve()
{
    return FOPAutoPointEdit::CanConvertSegment(GetAutoTarget(), 1);
}

void CFOMethodHost::DoRipUpPoint()
{
    FOPAutoPointEdit::RipUpPoint(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowRipUpPoint()
{
    return FOPAutoPointEdit::CanRipUpPoint(GetAutoTarget());
}

void CFOMethodHost::DoConvertToPath()
{
    FOPAutoPointEdit::ConvertToPath(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowConvertToPath()
{
    return FOPAutoPointEdit::HasSelection(GetAutoTarget());
}

void CFOMethodHost::DoConvertToPoly()
{
    FOPAutoPointEdit::ConvertToPoly(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowConvertToPoly()
{
    return FOPAutoPointEdit::HasSelection(GetAutoTarget());
}

void CFOMethodHost::DoShapesCombine()
{
    FOPAutoPointEdit::Combine(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowShapeCombine()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CFOMethodHost::DoShapesDismantle()
{
    FOPAutoPointEdit::Dismantle(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowShapeDismantle()
{
    return FOPAutoPointEdit::CanDismantle(GetAutoTarget(), 0);
}

void CFOMethodHost::DoShapesMergeMerge()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 0);
}

BOOL CFOMethodHost::IsAllowShapeMergeMerge()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CFOMethodHost::DoShapesMergeSubstract()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 1);
}

BOOL CFOMethodHost::IsAllowShapeMergeSubstract()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CFOMethodHost::DoShapesMergeIntersect()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 2);
}

BOOL CFOMethodHost::IsAllowShapeMergeIntersect()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CFOMethodHost::DoConnectLines()
{
    FOPAutoPointEdit::ConnectLines(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowConnectLines()
{
    return FOPAutoPointEdit::CanConnectLines(GetAutoTarget());
}

void CFOMethodHost::DoBreakShapeToLines()
{
    FOPAutoPointEdit::BreakToLines(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowBreakShapeToLines()
{
    return FOPAutoPointEdit::CanDismantle(GetAutoTarget(), 1);
}

void CFOMethodHost::DoCloseShape()
{
    FOPAutoPointEdit::CloseShape(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowCloseShape()
{
    return FOPAutoPointEdit::CanCloseShape(GetAutoTarget());
}

void CFOMethodHost::DoShearFree()
{
    FOPAutoPointEdit::ShearFree(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowShearFree()
{
    return FOPAutoPointEdit::CanFreeTransform(GetAutoTarget());
}

BOOL CFOMethodHost::IsPolyObject(long shape)
{
    return FOPAutoPointEdit::IsPolyObject(GetAutoTarget(), shape);
}

BOOL CFOMethodHost::IsShapeClosed(long shape)
{
    return FOPAutoPointEdit::IsShapeClosed(GetAutoTarget(), shape);
}

void CFOMethodHost::DoBendFree()
{
    FOPAutoPointEdit::BendFree(GetAutoTarget());
}

BOOL CFOMethodHost::IsAllowBendFree()
{
    return FOPAutoPointEdit::CanFreeTransform(GetAutoTarget());
}

short CFOMethodHost::GetSubPathCount(long shape)
{
    return FOPAutoPointEdit::GetSubPathCount(GetAutoTarget(), shape);
}

short CFOMethodHost::GetPointCountSubPath(long shape, short subPath)
{
    return FOPAutoPointEdit::GetPointCountSubPath(GetAutoTarget(), shape, subPath);
}

short CFOMethodHost::GetSegmentType(long shape, short subPath, short point)
{
    return FOPAutoPointEdit::GetSegmentType(GetAutoTarget(), shape, subPath, point);
}
