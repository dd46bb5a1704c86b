#pragma once
// The edit-command entries of the two automation surfaces: undo, clipboard,
// rotate, flip, group, align, space, size, lock, order, nudge, pan, tab
// order and undo limits. Each reaches one operation of the view's canvas
// or model; the control's twin then fires its echo event.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class FOPAutoEdit
{
public:
    static void Undo(const FOPAutoTarget& t);
    static void Redo(const FOPAutoTarget& t);
    static void Cut(const FOPAutoTarget& t);
    static void Copy(const FOPAutoTarget& t);
    static void Paste(const FOPAutoTarget& t);
    static void Clear(const FOPAutoTarget& t);
    static void ClearAll(const FOPAutoTarget& t);
    static void SelectAll(const FOPAutoTarget& t);
    static void DoRotate(const FOPAutoTarget& t);
    static void DoRotateLeft(const FOPAutoTarget& t);
    static void DoRotateRight(const FOPAutoTarget& t);
    static void DoFlipHorz(const FOPAutoTarget& t);
    static void DoFlipVert(const FOPAutoTarget& t);
    static void RotateAngle(const FOPAutoTarget& t, long nAngle);
    static long GetRotateShapeCount(const FOPAutoTarget& t);
    static void Group(const FOPAutoTarget& t);
    static void UnGroup(const FOPAutoTarget& t);
    static BOOL EnableUnGroup(const FOPAutoTarget& t);
    // nWhich: 0 left, 1 right, 2 top, 3 bottom, 4 centre, 5 vertical centre,
    // 6 centred horizontally on the page, 7 vertically.
    static void Align(const FOPAutoTarget& t, int nWhich);
    // nWhich: 0 space across, 1 space down, 2 same width, 3 same height, 4 same size.
    static void SpaceOrSize(const FOPAutoTarget& t, int nWhich);
    static void Lock(const FOPAutoTarget& t, BOOL bLock);
    // nWhich: 0 one step forward, 1 to the back, 2 one step back, 3 to the
    // front, 4 reverse, 5 in front of a picked shape, 6 behind one, 7 to the
    // background.
    static void Order(const FOPAutoTarget& t, int nWhich);
    // nWhich: 0 left, 1 right, 2 up, 3 down.
    static void Nudge(const FOPAutoTarget& t, int nWhich);
    static void DoCmdAutoPan(const FOPAutoTarget& t);
    static void DoTabOrder(const FOPAutoTarget& t);
    static BOOL IsTabOrder(const FOPAutoTarget& t);
    static long GetCommandState(const FOPAutoTarget& t);
    static BOOL CanUndo(const FOPAutoTarget& t);
    static BOOL CanRedo(const FOPAutoTarget& t);
    static long GetTotalGroupShapes(const FOPAutoTarget& t);
    static void UpdateAllShapes(const FOPAutoTarget& t);
    static void UpdateCanvas(const FOPAutoTarget& t);
    static long GetMaxUndoActionCount(const FOPAutoTarget& t);
    static long GetMaxRedoActionCount(const FOPAutoTarget& t);
    static void SetMaxUndoActionCount(const FOPAutoTarget& t, short nCount);
    static void SetMaxRedoActionCount(const FOPAutoTarget& t, short nCount);
    static void DoAutoReroute(const FOPAutoTarget& t);
};
