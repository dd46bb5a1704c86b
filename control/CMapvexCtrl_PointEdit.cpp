#include "control/CMapvexCtrl.h"

#include "control/FOPAutoPointEdit.h"

void CMapvexCtrl::DoEditSpot()
{
    FOPAutoPointEdit::EditSpot(GetAutoTarget());
}

void CMapvexCtrl::DoMirrorFree()
{
    FOPAutoPointEdit::MirrorFree(GetAutoTarget());
}

void CMapvexCtrl::DoFoPolyInsertpoint()
{
    FOPAutoPointEdit::InsertPoint(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowInsertPoint()
{
    return FOPAutoPointEdit::CanInsertPoint(GetAutoTarget());
}

void CMapvexCtrl::DoFoPolyDeletepoint()
{
    FOPAutoPointEdit::DeletePoint(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowDeletePoint()
{
    return FOPAutoPointEdit::CanDeletePoint(GetAutoTarget());
}

void CMapvexCtrl::DoConvertSegmentToline()
{
    FOPAutoPointEdit::SegmentToLine(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowConvertSegmentToLine()
{
    return FOPAutoPointEdit::CanConvertSegment(GetAutoTarget(), 2);
}

void CMapvexCtrl::DoConvertSegmentToCurve()
{
    FOPAutoPointEdit::SegmentToCurve(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowConvertSegmentToCurve()
{
    return FOPAutoPointEdit::CanConvertSegment(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoRipUpPoint()
{
    FOPAutoPointEdit::RipUpPoint(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowRipUpPoint()
{
    return FOPAutoPointEdit::CanRipUpPoint(GetAutoTarget());
}

void CMapvexCtrl::DoConvertToPath()
{
    FOPAutoPointEdit::ConvertToPath(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowConvertToPath()
{
    return FOPAutoPointEdit::HasSelection(GetAutoTarget());
}

void CMapvexCtrl::DoConvertToPoly()
{
    FOPAutoPointEdit::ConvertToPoly(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowConvertToPoly()
{
    return FOPAutoPointEdit::HasSelection(GetAutoTarget());
}

void CMapvexCtrl::DoShapesCombine()
{
    FOPAutoPointEdit::Combine(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowShapeCombine()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CMapvexCtrl::DoShapesDismantle()
{
    FOPAutoPointEdit::Dismantle(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowShapeDismantle()
{
    return FOPAutoPointEdit::CanDismantle(GetAutoTarget(), 0);
}

void CMapvexCtrl::DoShapesMergeMerge()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 0);
}

BOOL CMapvexCtrl::IsAllowShapeMergeMerge()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CMapvexCtrl::DoShapesMergeSubstract()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 1);
}

BOOL CMapvexCtrl::IsAllowShapeMergeSubstract()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CMapvexCtrl::DoShapesMergeIntersect()
{
    FOPAutoPointEdit::Merge(GetAutoTarget(), 2);
}

BOOL CMapvexCtrl::IsAllowShapeMergeIntersect()
{
    return FOPAutoPointEdit::CanCombine(GetAutoTarget());
}

void CMapvexCtrl::DoConnectLines()
{
    FOPAutoPointEdit::ConnectLines(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowConnectLines()
{
    return FOPAutoPointEdit::CanConnectLines(GetAutoTarget());
}

void CMapvexCtrl::DoBreakShapeToLines()
{
    FOPAutoPointEdit::BreakToLines(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowBreakShapeToLines()
{
    return FOPAutoPointEdit::CanDismantle(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoCloseShape()
{
    FOPAutoPointEdit::CloseShape(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowCloseShape()
{
    return FOPAutoPointEdit::CanCloseShape(GetAutoTarget());
}

void CMapvexCtrl::DoShearFree()
{
    FOPAutoPointEdit::ShearFree(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowShearFree()
{
    return FOPAutoPointEdit::CanFreeTransform(GetAutoTarget());
}

BOOL CMapvexCtrl::IsPolyObject(long shape)
{
    return FOPAutoPointEdit::IsPolyObject(GetAutoTarget(), shape);
}

BOOL CMapvexCtrl::IsShapeClosed(long shape)
{
    return FOPAutoPointEdit::IsShapeClosed(GetAutoTarget(), shape);
}

BOOL CMapvexCtrl::DoBendFree()
{
    return FOPAutoPointEdit::BendFree(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAllowBendFree()
{
    return FOPAutoPointEdit::CanFreeTransform(GetAutoTarget());
}
