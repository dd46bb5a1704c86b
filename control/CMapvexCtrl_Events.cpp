#include "control/CMapvexCtrl.h"

#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

// One member per event of _DMapvexEvents; the ids and parameter types match
// the event map (control/disp/CtlEvents.inl) and the type library.

void CMapvexCtrl::FireDoInitialUpdate()
{
    FireEvent(1, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSizeCanvas(short nType, long nX, long nY)
{
    FireEvent(2, EVENT_PARAM(VTS_I2 VTS_I4 VTS_I4), nType, nX, nY);
}

void CMapvexCtrl::FireDoInitCreateShape(CFODrawShape* pShape)
{
    FireEvent(3, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireDoReadData()
{
    FireEvent(4, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoWriteData(LPCTSTR lpszPathName)
{
    FireEvent(5, EVENT_PARAM(VTS_BSTR), lpszPathName);
}

void CMapvexCtrl::FireDoExport()
{
    FireEvent(6, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoUndo()
{
    FireEvent(7, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoRedo()
{
    FireEvent(8, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoCut()
{
    FireEvent(9, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoCopy()
{
    FireEvent(10, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoPaste()
{
    FireEvent(11, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoClear()
{
    FireEvent(12, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoClearAll()
{
    FireEvent(13, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSelectAll()
{
    FireEvent(14, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSetShowGrid()
{
    FireEvent(15, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoGridPropChange()
{
    FireEvent(16, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSetDesignMode()
{
    FireEvent(17, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSetSnapToGrid()
{
    FireEvent(18, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSetGlueToHandle()
{
    FireEvent(19, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSetShowPort()
{
    FireEvent(20, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomPercent(long nPercent)
{
    FireEvent(21, EVENT_PARAM(VTS_I4), nPercent);
}

void CMapvexCtrl::FireDoZoomIn()
{
    FireEvent(22, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomOut()
{
    FireEvent(23, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomToFitPage()
{
    FireEvent(24, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomToFitPageHeight()
{
    FireEvent(25, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomToFitPageWidth()
{
    FireEvent(26, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomToFitSelect()
{
    FireEvent(27, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoZoomToRect(long xLeft, long yTop, long xRight, long yBottom)
{
    FireEvent(28, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4 VTS_I4), xLeft, yTop, xRight, yBottom);
}

void CMapvexCtrl::FireDoZoomToSelection()
{
    FireEvent(29, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowHeaderAndFooterDlg()
{
    FireEvent(30, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowTextDlg()
{
    FireEvent(31, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowBulletsDlg()
{
    FireEvent(32, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowLineDlg()
{
    FireEvent(33, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowFillDlg()
{
    FireEvent(34, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowShadowDlg()
{
    FireEvent(35, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowEventDlg()
{
    FireEvent(36, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoShowCustomDlg()
{
    FireEvent(37, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawSelect()
{
    FireEvent(38, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawLine()
{
    FireEvent(39, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawArrowLine()
{
    FireEvent(40, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawCrossLine()
{
    FireEvent(41, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawArrowBezierLine()
{
    FireEvent(42, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawDimLine()
{
    FireEvent(43, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawFreeLine()
{
    FireEvent(44, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawFreeCloseLine()
{
    FireEvent(45, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawPolyLine()
{
    FireEvent(46, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawPolygon()
{
    FireEvent(47, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawEllipse()
{
    FireEvent(48, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawRectangle()
{
    FireEvent(49, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawRoundRect()
{
    FireEvent(50, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawCloseBezier()
{
    FireEvent(51, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawBezierLine()
{
    FireEvent(52, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawStatic()
{
    FireEvent(53, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawButton()
{
    FireEvent(54, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawImage()
{
    FireEvent(55, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawPort()
{
    FireEvent(56, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDrawCustomRect()
{
    FireEvent(57, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawLinkNormal()
{
    FireEvent(58, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawLinkUpRight()
{
    FireEvent(59, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawCornerLink()
{
    FireEvent(60, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoDrawBezierLink()
{
    FireEvent(61, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoRotate()
{
    FireEvent(62, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireRotateAngle(long nAngle)
{
    FireEvent(63, EVENT_PARAM(VTS_I4), nAngle);
}

void CMapvexCtrl::FireDoCmdAutoPan()
{
    FireEvent(64, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoEditSpot()
{
    FireEvent(65, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireSetModifiedFlag()
{
    FireEvent(66, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoHitTest(long nX, long nY)
{
    FireEvent(67, EVENT_PARAM(VTS_I4 VTS_I4), nX, nY);
}

void CMapvexCtrl::FireDoHitTestPort(long xPoint, long yPoint)
{
    FireEvent(68, EVENT_PARAM(VTS_I4 VTS_I4), xPoint, yPoint);
}

void CMapvexCtrl::FireDoOnPrepareDC()
{
    FireEvent(69, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoLButtonDown(long nFlags, long xPoint, long yPoint)
{
    FireEvent(70, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoLButtonUp(long nFlags, long xPoint, long yPoint)
{
    FireEvent(71, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoLButtonDblClk(long nFlags, long xPoint, long yPoint)
{
    FireEvent(72, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoMouseMove(long nFlags, long xPoint, long yPoint)
{
    FireEvent(73, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoRButtonDblClk(long nFlags, long xPoint, long yPoint)
{
    FireEvent(74, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoRButtonDown(long nFlags, long xPoint, long yPoint)
{
    FireEvent(75, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoRButtonUp(long nFlags, long xPoint, long yPoint)
{
    FireEvent(76, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), nFlags, xPoint, yPoint);
}

void CMapvexCtrl::FireDoSize(long cx, long cy)
{
    FireEvent(77, EVENT_PARAM(VTS_I4 VTS_I4), cx, cy);
}

void CMapvexCtrl::FireDoContextMenu(long xPoint, long yPoint)
{
    FireEvent(78, EVENT_PARAM(VTS_I4 VTS_I4), xPoint, yPoint);
}

void CMapvexCtrl::FireDoDrawTable()
{
    FireEvent(79, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireOnContextClickBackground(long x, long y)
{
    FireEvent(80, EVENT_PARAM(VTS_I4 VTS_I4), x, y);
}

void CMapvexCtrl::FireOnContextClickLink(CFODrawShape* pLink, long x, long y)
{
    FireEvent(81, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), FOPHandleTable::HandleOf(pLink), x, y);
}

void CMapvexCtrl::FireOnContextClickShape(CFODrawShape* pShape, long x, long y)
{
    FireEvent(82, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), FOPHandleTable::HandleOf(pShape), x, y);
}

void CMapvexCtrl::FireDoInitShowLabel(CFODrawShape* pShape)
{
    FireEvent(83, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireDoubleClickOnShape(CFODrawShape* pShape, long x, long y)
{
    FireEvent(84, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), FOPHandleTable::HandleOf(pShape), x, y);
}

void CMapvexCtrl::FireOnClickOnShape(CFODrawShape* pShape, long x, long y)
{
    FireEvent(85, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), FOPHandleTable::HandleOf(pShape), x, y);
}

void CMapvexCtrl::FireOnDblClickOnShape(CFODrawShape* pShape, long x, long y)
{
    FireEvent(86, EVENT_PARAM(VTS_I4 VTS_I4 VTS_I4), FOPHandleTable::HandleOf(pShape), x, y);
}

void CMapvexCtrl::FireBeforeWriteData()
{
    FireEvent(87, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoSelectionChanged()
{
    FireEvent(88, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireDoAfterEditText(CFODrawShape* pShape)
{
    FireEvent(89, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireDoAfterEditBoxChanged(CFODrawShape* pShape)
{
    FireEvent(90, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireDoAfterComboBoxChanged(CFODrawShape* pShape)
{
    FireEvent(91, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireAfterMove()
{
    FireEvent(94, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterGroup()
{
    FireEvent(95, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterUnGroup()
{
    FireEvent(96, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterSizePoint()
{
    FireEvent(97, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveLinkPoint()
{
    FireEvent(98, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveCenterPoint()
{
    FireEvent(99, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveAnchor()
{
    FireEvent(100, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveSecondAnchor()
{
    FireEvent(101, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveThirdAnchor()
{
    FireEvent(102, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveFourAnchor()
{
    FireEvent(103, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterMoveFiveAnchor()
{
    FireEvent(104, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterAddPoint()
{
    FireEvent(105, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterDeletePoint()
{
    FireEvent(106, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterRemoveShape()
{
    FireEvent(107, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterResizeShape()
{
    FireEvent(108, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterRotateShape()
{
    FireEvent(109, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterAddShape(CFODrawShape* pNewAdded)
{
    FireEvent(110, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pNewAdded));
}

void CMapvexCtrl::FireActionDone(short nActionType)
{
    FireEvent(112, EVENT_PARAM(VTS_I2), nActionType);
}

void CMapvexCtrl::FireBeforeDragShape(CFODrawShape* pShape, long* pEnable)
{
    FireEvent(113, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pShape), pEnable);
}

void CMapvexCtrl::FireBeforeShapeDrop(CFODrawShape* pShape)
{
    FireEvent(114, EVENT_PARAM(VTS_I4), FOPHandleTable::HandleOf(pShape));
}

void CMapvexCtrl::FireBeforeDeleteShape(CFODrawShape* pShape, long* pEnable)
{
    FireEvent(115, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pShape), pEnable);
}

void CMapvexCtrl::FireBeforeChangeLinkPort(CFODrawShape* pPort, long* pEnable)
{
    FireEvent(116, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pPort), pEnable);
}

void CMapvexCtrl::FireBeforeDrawLink(CFODrawShape* pPort, long* pEnable)
{
    FireEvent(118, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pPort), pEnable);
}

void CMapvexCtrl::FireBeforeLinkCreated(CFODrawShape* pPortFrom, CFODrawShape* pPortTo, long* pEnable)
{
    FireEvent(119, EVENT_PARAM(VTS_I4 VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pPortFrom), FOPHandleTable::HandleOf(pPortTo), pEnable);
}

void CMapvexCtrl::FireAllowEditing(CFODrawShape* pShape, long* pEnable)
{
    FireEvent(120, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pShape), pEnable);
}

void CMapvexCtrl::FireDocModified()
{
    FireEvent(121, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireAfterTextEnter(CFODrawShape* pShape, LPCTSTR strText)
{
    FireEvent(122, EVENT_PARAM(VTS_I4 VTS_BSTR), FOPHandleTable::HandleOf(pShape), strText);
}

void CMapvexCtrl::FireButtonClicked(CFODrawShape* pShape, short nCurSel)
{
    FireEvent(123, EVENT_PARAM(VTS_I4 VTS_I2), FOPHandleTable::HandleOf(pShape), nCurSel);
}

void CMapvexCtrl::FireInitLinkShape(long* pNewType)
{
    FireEvent(124, EVENT_PARAM(VTS_PI4), pNewType);
}

void CMapvexCtrl::FireDoShowProtDlg()
{
    FireEvent(125, EVENT_PARAM(VTS_NONE));
}

void CMapvexCtrl::FireBeforeDoubleClickOnShape(CFODrawShape* pShape, long* pEnable)
{
    FireEvent(127, EVENT_PARAM(VTS_I4 VTS_PI4), FOPHandleTable::HandleOf(pShape), pEnable);
}
