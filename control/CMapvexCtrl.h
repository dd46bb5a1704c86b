#pragma once
// The ActiveX control: a document, frame and view inside its own window,
// with its dispatch interface _DMapvex over the active view, its canvas and
// the canvas's current model, and its event interface _DMapvexEvents.
//
// Dispatch entries are declared here family by family; the work of each
// family is written once over FOPAutoTarget and shared with the script
// method host's twin entries.

#include "control/CActiveXDocControl.h"
#include "control/FOPAutoTarget.h"

class CMapvexView;
class CFOPCanvasCore;
class CFODataModel;
class CFODrawShape;

class MVX_API CMapvexCtrl : public CActiveXDocControl
{
    DECLARE_DYNCREATE(CMapvexCtrl)
    DECLARE_OLECREATE_EX(CMapvexCtrl)
    DECLARE_OLETYPELIB(CMapvexCtrl)
public:
    CMapvexCtrl();
    ~CMapvexCtrl() override;

    void GetClassID(LPCLSID pclsid) override;

    // The active view of the hosted frame, its canvas and the canvas's
    // current model; null before the window exists.
    CMapvexView* GetActiveView() const;
    CFOPCanvasCore* GetActiveCanvas() const;
    CFODataModel* GetActiveModel() const;
    // All three, with the control as the event source.
    FOPAutoTarget GetAutoTarget() const;

    // ---- Object and property entries.
    long GetCanvasWidth() { return m_nCanvasWidth; }
    void SetCanvasWidth(long nWidth);
    long GetCanvasHeight() { return m_nCanvasHeight; }
    void SetCanvasHeight(long nHeight);
    long GetHandle();

    // ---- Events of _DMapvexEvents, in id order. Shapes, links and ports go
    // out as their FOPHandleTable handles (0 for null); a long by reference
    // comes back as the container left it.
    void FireDoInitialUpdate();
    void FireDoSizeCanvas(short nType, long nX, long nY);
    void FireDoInitCreateShape(CFODrawShape* pShape);
    void FireDoReadData();
    void FireDoWriteData(LPCTSTR lpszPathName);
    void FireDoExport();
    void FireDoUndo();
    void FireDoRedo();
    void FireDoCut();
    void FireDoCopy();
    void FireDoPaste();
    void FireDoClear();
    void FireDoClearAll();
    void FireDoSelectAll();
    void FireDoSetShowGrid();
    void FireDoGridPropChange();
    void FireDoSetDesignMode();
    void FireDoSetSnapToGrid();
    void FireDoSetGlueToHandle();
    void FireDoSetShowPort();
    void FireDoZoomPercent(long nPercent);
    void FireDoZoomIn();
    void FireDoZoomOut();
    void FireDoZoomToFitPage();
    void FireDoZoomToFitPageHeight();
    void FireDoZoomToFitPageWidth();
    void FireDoZoomToFitSelect();
    void FireDoZoomToRect(long xLeft, long yTop, long xRight, long yBottom);
    void FireDoZoomToSelection();
    void FireDoShowHeaderAndFooterDlg();
    void FireDoShowTextDlg();
    void FireDoShowBulletsDlg();
    void FireDoShowLineDlg();
    void FireDoShowFillDlg();
    void FireDoShowShadowDlg();
    void FireDoShowEventDlg();
    void FireDoShowCustomDlg();
    void FireDoDrawSelect();
    void FireDoDrawLine();
    void FireDoDrawArrowLine();
    void FireDoDrawCrossLine();
    void FireDoDrawArrowBezierLine();
    void FireDoDrawDimLine();
    void FireDoDrawFreeLine();
    void FireDoDrawFreeCloseLine();
    void FireDoDrawPolyLine();
    void FireDoDrawPolygon();
    void FireDoDrawEllipse();
    void FireDoDrawRectangle();
    void FireDoDrawRoundRect();
    void FireDoDrawCloseBezier();
    void FireDoDrawBezierLine();
    void FireDoDrawStatic();
    void FireDoDrawButton();
    void FireDoDrawImage();
    void FireDoDrawPort();
    void FireDrawCustomRect();
    void FireDoDrawLinkNormal();
    void FireDoDrawLinkUpRight();
    void FireDoDrawCornerLink();
    void FireDoDrawBezierLink();
    void FireDoRotate();
    void FireRotateAngle(long nAngle);
    void FireDoCmdAutoPan();
    void FireDoEditSpot();
    void FireSetModifiedFlag();
    void FireDoHitTest(long nX, long nY);
    void FireDoHitTestPort(long xPoint, long yPoint);
    void FireDoOnPrepareDC();
    void FireDoLButtonDown(long nFlags, long xPoint, long yPoint);
    void FireDoLButtonUp(long nFlags, long xPoint, long yPoint);
    void FireDoLButtonDblClk(long nFlags, long xPoint, long yPoint);
    void FireDoMouseMove(long nFlags, long xPoint, long yPoint);
    void FireDoRButtonDblClk(long nFlags, long xPoint, long yPoint);
    void FireDoRButtonDown(long nFlags, long xPoint, long yPoint);
    void FireDoRButtonUp(long nFlags, long xPoint, long yPoint);
    void FireDoSize(long cx, long cy);
    void FireDoContextMenu(long xPoint, long yPoint);
    void FireDoDrawTable();
    void FireOnContextClickBackground(long x, long y);
    void FireOnContextClickLink(CFODrawShape* pLink, long x, long y);
    void FireOnContextClickShape(CFODrawShape* pShape, long x, long y);
    void FireDoInitShowLabel(CFODrawShape* pShape);
    void FireDoubleClickOnShape(CFODrawShape* pShape, long x, long y);
    void FireOnClickOnShape(CFODrawShape* pShape, long x, long y);
    void FireOnDblClickOnShape(CFODrawShape* pShape, long x, long y);
    void FireBeforeWriteData();
    void FireDoSelectionChanged();
    void FireDoAfterEditText(CFODrawShape* pShape);
    void FireDoAfterEditBoxChanged(CFODrawShape* pShape);
    void FireDoAfterComboBoxChanged(CFODrawShape* pShape);
    void FireDoBeforeLinkCreated(CFODrawShape* pStartPort, CFODrawShape* pEndPort, long cancel);
    void FireDoStartLinkEvent(CFODrawShape* pPortShape, long cancel);
    void FireAfterMove();
    void FireAfterGroup();
    void FireAfterUnGroup();
    void FireAfterSizePoint();
    void FireAfterMoveLinkPoint();
    void FireAfterMoveCenterPoint();
    void FireAfterMoveAnchor();
    void FireAfterMoveSecondAnchor();
    void FireAfterMoveThirdAnchor();
    void FireAfterMoveFourAnchor();
    void FireAfterMoveFiveAnchor();
    void FireAfterAddPoint();
    void FireAfterDeletePoint();
    void FireAfterRemoveShape();
    void FireAfterResizeShape();
    void FireAfterRotateShape();
    void FireAfterAddShape(CFODrawShape* pNewAdded);
    void FireActionDone(short nActionType);
    void FireBeforeDragShape(CFODrawShape* pShape, long* pEnable);
    void FireBeforeShapeDrop(CFODrawShape* pShape);
    void FireBeforeDeleteShape(CFODrawShape* pShape, long* pEnable);
    void FireBeforeChangeLinkPort(CFODrawShape* pPort, long* pEnable);
    void FireBeforeDrawLink(CFODrawShape* pPort, long* pEnable);
    void FireBeforeLinkCreated(CFODrawShape* pPortFrom, CFODrawShape* pPortTo, long* pEnable);
    void FireAllowEditing(CFODrawShape* pShape, long* pEnable);
    void FireDocModified();
    void FireAfterTextEnter(CFODrawShape* pShape, LPCTSTR strText);
    void FireButtonClicked(CFODrawShape* pShape, short nCurSel);
    void FireInitLinkShape(long* pNewType);
    void FireDoShowProtDlg();
    void FireBeforeDoubleClickOnShape(CFODrawShape* pShape, long* pEnable);

protected:
    long m_nCanvasWidth;
    long m_nCanvasHeight;

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
};
