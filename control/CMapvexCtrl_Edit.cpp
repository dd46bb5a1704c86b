#include "control/CMapvexCtrl.h"

#include "control/FOPAutoEdit.h"

void CMapvexCtrl::Undo()
{
    FOPAutoEdit::Undo(GetAutoTarget());
}

void CMapvexCtrl::Redo()
{
    FOPAutoEdit::Redo(GetAutoTarget());
}

void CMapvexCtrl::Cut()
{
    FOPAutoEdit::Cut(GetAutoTarget());
}

void CMapvexCtrl::Copy()
{
    FOPAutoEdit::Copy(GetAutoTarget());
}

void CMapvexCtrl::Paste()
{
    FOPAutoEdit::Paste(GetAutoTarget());
}

void CMapvexCtrl::Clear()
{
    FOPAutoEdit::Clear(GetAutoTarget());
}

void CMapvexCtrl::ClearAll()
{
    FOPAutoEdit::ClearAll(GetAutoTarget());
}

void CMapvexCtrl::SelectAll()
{
    FOPAutoEdit::SelectAll(GetAutoTarget());
}

void CMapvexCtrl::DoRotate()
{
    FOPAutoEdit::DoRotate(GetAutoTarget());
}

void CMapvexCtrl::DoRotateLeft()
{
    FOPAutoEdit::DoRotateLeft(GetAutoTarget());
}

void CMapvexCtrl::DoRotateRight()
{
    FOPAutoEdit::DoRotateRight(GetAutoTarget());
}

void CMapvexCtrl::DoFlipHorz()
{
    FOPAutoEdit::DoFlipHorz(GetAutoTarget());
}

void CMapvexCtrl::DoFlipVert()
{
    FOPAutoEdit::DoFlipVert(GetAutoTarget());
}

void CMapvexCtrl::RotateAngle(long nAngle)
{
    FOPAutoEdit::RotateAngle(GetAutoTarget(), nAngle);
}

long CMapvexCtrl::GetRotateShapeCount()
{
    return FOPAutoEdit::GetRotateShapeCount(GetAutoTarget());
}

void CMapvexCtrl::Group()
{
    FOPAutoEdit::Group(GetAutoTarget());
}

void CMapvexCtrl::UnGroup()
{
    FOPAutoEdit::UnGroup(GetAutoTarget());
}

BOOL CMapvexCtrl::EnableUnGroup()
{
    return FOPAutoEdit::EnableUnGroup(GetAutoTarget());
}

void CMapvexCtrl::DoAlignLeft()
{
    FOPAutoEdit::Align(GetAutoTarget(), 0);
}

void CMapvexCtrl::DoAlignRight()
{
    FOPAutoEdit::Align(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoAlignTop()
{
    FOPAutoEdit::Align(GetAutoTarget(), 2);
}

void CMapvexCtrl::DoAlignBottom()
{
    FOPAutoEdit::Align(GetAutoTarget(), 3);
}

void CMapvexCtrl::DoAlignCenter()
{
    FOPAutoEdit::Align(GetAutoTarget(), 4);
}

void CMapvexCtrl::DoAlignVcenter()
{
    FOPAutoEdit::Align(GetAutoTarget(), 5);
}

void CMapvexCtrl::DoAlignInviewHor()
{
    FOPAutoEdit::Align(GetAutoTarget(), 6);
}

void CMapvexCtrl::DoAlignInviewVer()
{
    FOPAutoEdit::Align(GetAutoTarget(), 7);
}

void CMapvexCtrl::DoSpaceAcross()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 0);
}

void CMapvexCtrl::DoSpaceDown()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoSizeWidth()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 2);
}

void CMapvexCtrl::DoSizeHeight()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 3);
}

void CMapvexCtrl::DoSizeAll()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 4);
}

void CMapvexCtrl::DoLockcomp()
{
    FOPAutoEdit::Lock(GetAutoTarget(), TRUE);
}

void CMapvexCtrl::DoUnlockcomp()
{
    FOPAutoEdit::Lock(GetAutoTarget(), FALSE);
}

void CMapvexCtrl::DoMoveForward()
{
    FOPAutoEdit::Order(GetAutoTarget(), 0);
}

void CMapvexCtrl::DoMoveBack()
{
    FOPAutoEdit::Order(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoMoveBackward()
{
    FOPAutoEdit::Order(GetAutoTarget(), 2);
}

void CMapvexCtrl::DoCmdNudgeleft()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 0);
}

void CMapvexCtrl::DoCmdNudgeright()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 1);
}

void CMapvexCtrl::DoCmdNudgetop()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 2);
}

void CMapvexCtrl::DoCmdNudgebottom()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 3);
}

void CMapvexCtrl::DoCmdAutoPan()
{
    FOPAutoEdit::DoCmdAutoPan(GetAutoTarget());
}

void CMapvexCtrl::DoTabOrder()
{
    FOPAutoEdit::DoTabOrder(GetAutoTarget());
}

long CMapvexCtrl::GetCommandState()
{
    return FOPAutoEdit::GetCommandState(GetAutoTarget());
}

BOOL CMapvexCtrl::CanUndo()
{
    return FOPAutoEdit::CanUndo(GetAutoTarget());
}

BOOL CMapvexCtrl::CanRedo()
{
    return FOPAutoEdit::CanRedo(GetAutoTarget());
}

long CMapvexCtrl::GetTotalGroupShapes()
{
    return FOPAutoEdit::GetTotalGroupShapes(GetAutoTarget());
}

void CMapvexCtrl::DoMoveFront()
{
    FOPAutoEdit::Order(GetAutoTarget(), 3);
}

BOOL CMapvexCtrl::IsTabOrder()
{
    return FOPAutoEdit::IsTabOrder(GetAutoTarget());
}

void CMapvexCtrl::UpdateAllShapes()
{
    FOPAutoEdit::UpdateAllShapes(GetAutoTarget());
}

void CMapvexCtrl::UpdateCanvas()
{
    FOPAutoEdit::UpdateCanvas(GetAutoTarget());
}

void CMapvexCtrl::DoReverseOrder()
{
    FOPAutoEdit::Order(GetAutoTarget(), 4);
}

void CMapvexCtrl::DoInfrontShape()
{
    FOPAutoEdit::Order(GetAutoTarget(), 5);
}

void CMapvexCtrl::DoBehindShape()
{
    FOPAutoEdit::Order(GetAutoTarget(), 6);
}

void CMapvexCtrl::DoPutShapeToBack()
{
    FOPAutoEdit::Order(GetAutoTarget(), 7);
}

long CMapvexCtrl::GetMaxUndoActionCount()
{
    return FOPAutoEdit::GetMaxUndoActionCount(GetAutoTarget());
}

long CMapvexCtrl::GetMaxRedoActionCount()
{
    return FOPAutoEdit::GetMaxRedoActionCount(GetAutoTarget());
}

void CMapvexCtrl::SetMaxUndoActionCount(short Count)
{
    FOPAutoEdit::SetMaxUndoActionCount(GetAutoTarget(), Count);
}

void CMapvexCtrl::SetMaxRedoActionCount(short Count)
{
    FOPAutoEdit::SetMaxRedoActionCount(GetAutoTarget(), Count);
}

void CMapvexCtrl::DoAutoReroute()
{
    FOPAutoEdit::DoAutoReroute(GetAutoTarget());
}
