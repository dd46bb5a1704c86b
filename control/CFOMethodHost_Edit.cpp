#include "control/CFOMethodHost.h"

#include "control/FOPAutoEdit.h"

void CFOMethodHost::Undo()
{
    FOPAutoEdit::Undo(GetAutoTarget());
}

void CFOMethodHost::Redo()
{
    FOPAutoEdit::Redo(GetAutoTarget());
}

void CFOMethodHost::Cut()
{
    FOPAutoEdit::Cut(GetAutoTarget());
}

void CFOMethodHost::Copy()
{
    FOPAutoEdit::Copy(GetAutoTarget());
}

void CFOMethodHost::Paste()
{
    FOPAutoEdit::Paste(GetAutoTarget());
}

void CFOMethodHost::Clear()
{
    FOPAutoEdit::Clear(GetAutoTarget());
}

void CFOMethodHost::ClearAll()
{
    FOPAutoEdit::ClearAll(GetAutoTarget());
}

void CFOMethodHost::SelectAll()
{
    FOPAutoEdit::SelectAll(GetAutoTarget());
}

void CFOMethodHost::DoRotate()
{
    FOPAutoEdit::DoRotate(GetAutoTarget());
}

void CFOMethodHost::DoRotateLeft()
{
    FOPAutoEdit::DoRotateLeft(GetAutoTarget());
}

void CFOMethodHost::DoRotateRight()
{
    FOPAutoEdit::DoRotateRight(GetAutoTarget());
}

void CFOMethodHost::DoFlipHorz()
{
    FOPAutoEdit::DoFlipHorz(GetAutoTarget());
}

void CFOMethodHost::DoFlipVert()
{
    FOPAutoEdit::DoFlipVert(GetAutoTarget());
}

void CFOMethodHost::RotateAngle(long nAngle)
{
    FOPAutoEdit::RotateAngle(GetAutoTarget(), nAngle);
}

long CFOMethodHost::GetRotateShapeCount()
{
    return FOPAutoEdit::GetRotateShapeCount(GetAutoTarget());
}

void CFOMethodHost::Group()
{
    FOPAutoEdit::Group(GetAutoTarget());
}

void CFOMethodHost::UnGroup()
{
    FOPAutoEdit::UnGroup(GetAutoTarget());
}

BOOL CFOMethodHost::EnableUnGroup()
{
    return FOPAutoEdit::EnableUnGroup(GetAutoTarget());
}

void CFOMethodHost::DoAlignLeft()
{
    FOPAutoEdit::Align(GetAutoTarget(), 0);
}

void CFOMethodHost::DoAlignRight()
{
    FOPAutoEdit::Align(GetAutoTarget(), 1);
}

void CFOMethodHost::DoAlignTop()
{
    FOPAutoEdit::Align(GetAutoTarget(), 2);
}

void CFOMethodHost::DoAlignBottom()
{
    FOPAutoEdit::Align(GetAutoTarget(), 3);
}

void CFOMethodHost::DoAlignCenter()
{
    FOPAutoEdit::Align(GetAutoTarget(), 4);
}

void CFOMethodHost::DoAlignVcenter()
{
    FOPAutoEdit::Align(GetAutoTarget(), 5);
}

void CFOMethodHost::DoAlignInviewHor()
{
    FOPAutoEdit::Align(GetAutoTarget(), 6);
}

void CFOMethodHost::DoAlignInviewVer()
{
    FOPAutoEdit::Align(GetAutoTarget(), 7);
}

void CFOMethodHost::DoSpaceAcross()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 0);
}

void CFOMethodHost::DoSpaceDown()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 1);
}

void CFOMethodHost::DoSizeWidth()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 2);
}

void CFOMethodHost::DoSizeHeight()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 3);
}

void CFOMethodHost::DoSizeAll()
{
    FOPAutoEdit::SpaceOrSize(GetAutoTarget(), 4);
}

void CFOMethodHost::DoLockcomp()
{
    FOPAutoEdit::Lock(GetAutoTarget(), TRUE);
}

void CFOMethodHost::DoUnlockcomp()
{
    FOPAutoEdit::Lock(GetAutoTarget(), FALSE);
}

void CFOMethodHost::DoMoveForward()
{
    FOPAutoEdit::Order(GetAutoTarget(), 0);
}

void CFOMethodHost::DoMoveBack()
{
    FOPAutoEdit::Order(GetAutoTarget(), 1);
}

void CFOMethodHost::DoMoveBackward()
{
    FOPAutoEdit::Order(GetAutoTarget(), 2);
}

void CFOMethodHost::DoCmdNudgeleft()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 0);
}

void CFOMethodHost::DoCmdNudgeright()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 1);
}

void CFOMethodHost::DoCmdNudgetop()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 2);
}

void CFOMethodHost::DoCmdNudgebottom()
{
    FOPAutoEdit::Nudge(GetAutoTarget(), 3);
}

void CFOMethodHost::DoCmdAutoPan()
{
    FOPAutoEdit::DoCmdAutoPan(GetAutoTarget());
}

void CFOMethodHost::DoTabOrder()
{
    FOPAutoEdit::DoTabOrder(GetAutoTarget());
}

long CFOMethodHost::GetCommandState()
{
    return FOPAutoEdit::GetCommandState(GetAutoTarget());
}

BOOL CFOMethodHost::CanUndo()
{
    return FOPAutoEdit::CanUndo(GetAutoTarget());
}

BOOL CFOMethodHost::CanRedo()
{
    return FOPAutoEdit::CanRedo(GetAutoTarget());
}

long CFOMethodHost::GetTotalGroupShapes()
{
    return FOPAutoEdit::GetTotalGroupShapes(GetAutoTarget());
}

void CFOMethodHost::DoMoveFront()
{
    FOPAutoEdit::Order(GetAutoTarget(), 3);
}

BOOL CFOMethodHost::IsTabOrder()
{
    return FOPAutoEdit::IsTabOrder(GetAutoTarget());
}

void CFOMethodHost::UpdateAllShapes()
{
    FOPAutoEdit::UpdateAllShapes(GetAutoTarget());
}

void CFOMethodHost::UpdateCanvas()
{
    FOPAutoEdit::UpdateCanvas(GetAutoTarget());
}

void CFOMethodHost::DoReverseOrder()
{
    FOPAutoEdit::Order(GetAutoTarget(), 4);
}

void CFOMethodHost::DoInfrontShape()
{
    FOPAutoEdit::Order(GetAutoTarget(), 5);
}

void CFOMethodHost::DoBehindShape()
{
    FOPAutoEdit::Order(GetAutoTarget(), 6);
}

void CFOMethodHost::DoPutShapeToBack()
{
    FOPAutoEdit::Order(GetAutoTarget(), 7);
}

long CFOMethodHost::GetMaxUndoActionCount()
{
    return FOPAutoEdit::GetMaxUndoActionCount(GetAutoTarget());
}

long CFOMethodHost::GetMaxRedoActionCount()
{
    return FOPAutoEdit::GetMaxRedoActionCount(GetAutoTarget());
}

void CFOMethodHost::SetMaxUndoActionCount(short Count)
{
    FOPAutoEdit::SetMaxUndoActionCount(GetAutoTarget(), Count);
}

void CFOMethodHost::SetMaxRedoActionCount(short Count)
{
    FOPAutoEdit::SetMaxRedoActionCount(GetAutoTarget(), Count);
}

void CFOMethodHost::DoAutoReroute()
{
    FOPAutoEdit::DoAutoReroute(GetAutoTarget());
}
