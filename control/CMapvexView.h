#pragma once
// The control's view: the canvas host inside the control's frame. It fires
// the control's events: the mouse and context clicks, the ends of in-place
// edits, and an event after each undoable action the canvas builds (or
// before one, with an out-flag that refuses it).
// CMapvexView_*.cpp hold the topics.

#include "canvas/CFODrawView.h"

class CMapvexCtrl;
class CFOPMenuTheme;
class CFOPFrameWnd;
class CFOPEFormBaseShape;
class CFOListPortShape;

class MVX_API CMapvexView : public CFODrawView
{
    DECLARE_DYNCREATE(CMapvexView)
public:
    CMapvexView();
    ~CMapvexView() override;

    // The control the view fires events on; null until the initial update,
    // and then nothing is fired.
    CMapvexCtrl* GetControl() const { return m_pControl; }
    void SetControl(CMapvexCtrl* pControl) { m_pControl = pControl; }
    CFOPMenuTheme* GetMenuTheme() const { return m_pMenuTheme; }
    BOOL IsRepaintBarsPending() const { return m_bRepaintBars; }

    // ---- Creation, binding and activation (CMapvexView.cpp)
    // Binds the canvas to the document's model, finds the control that
    // holds the view's frame and themes the view's menus.
    void OnInitialUpdate() override;
    // The control shows every model on white, with grid lines of type 3.
    void DoChangeModel(CFODataModel* pModel) override;
    // A change of the activation state repaints the frame and its bars.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Pop-up menus of the canvas belong to the canvas window.
    CWnd* GetMenuParentWnd(CFOPCanvasCore* pCanvas) override;
    // The frame holding the view, when it is the kit's frame; else null.
    CFOPFrameWnd* GetHostMainFrame() const;
    // Updates and then invalidates the "Standard" and "Format" toolbars,
    // the status bar and the frame, when the frame is visible.
    void RepaintHostFrame();

    // ---- Mouse, context menu and in-place edits (CMapvexView_Mouse.cpp)
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    int DoBeforeEditing(CFODrawShape* pShape) override;
    void DoAfterTextEnter(CFODrawShape* pShape, const CString& strText) override;
    void DoButtonClickEvent(CFODrawShape* pShape, const int& nCurSel) override;
    void DoInitShowLabel(CFODrawShape* pShape) override;
    // Fires DoSelectionChanged; nothing in the library calls it.
    virtual void DoSelectionChanged();
    using CFOPCanvasCore::DoSelectionChanged;
    void OnTextEditFinish(UINT nFlags, CPoint pt) override;
    void OnFinishComboBox(UINT nFlags, CPoint pt) override;
    // The topmost shape under a client point of the view; null for none.
    CFODrawShape* HitShapeAt(CPoint point);

    // ---- Size and new-shape events (CMapvexView_Events.cpp)
    // DoSize with the new client size, after the view has laid itself out.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The framework's print-preview command opens the library's preview of this view.
    afx_msg void OnFilePrintPreview();
    // AfterAddShape for each shape a drawing tool made (none for null).
    void DoAfterAddShape(CFODrawShape* pShape) override;

    // ---- Action factories, drag, drop and link hooks (CMapvexView_Actions.cpp)
    CFOMoveCompsAction* DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy) override;
    CFOGroupAction* DoGroupAction(CFOCanvasShapeList* pList) override;
    CFOMultiUnGroupAction* DoMultiUnGroupAction(CFOCanvasShapeList* pList) override;
    CFOSizeSpotAction* DoSizeSpotAction(int nIndex, CPoint ptOffset) override;
    CFOSizePortAction* DoSizePortAction(CFOPortShape* pPort) override;
    void DoSizeCenterSpotAction(int nIndex, CPoint ptOffset) override;
    CFOAction* DoSizeAnchorAction(CPoint ptOffset) override;
    CFOAction* DoSizeExtAnchorAction(CPoint ptOffset) override;
    CFOAction* DoSizeThirdAnchorAction(CPoint ptOffset) override;
    CFOAction* DoSizeFourAnchorAction(CPoint ptOffset) override;
    CFOAction* DoSizeFiveAnchorAction(CPoint ptOffset) override;
    CFOAction* DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt) override;
    CFOAction* DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex) override;
    // Each shape whose BeforeDeleteShape answer stays nonzero is deleted.
    CFORemoveCompsAction* DoDeleteAction(CFOCanvasShapeList* pList) override;
    CFONewScaleAction* DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                              FO_CONTROL_HANDLE nHandle) override;
    CFORotateAction* DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle) override;
    CFONewRotateAction* DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle) override;
    int OnBeforeDrag(CFODrawShape* pShape) override;
    void DoShapeDrop(const CFOCanvasShapeList& list, COleDataObject* pDataObject) override;
    int DoStartLinkEvent(CFOPortShape* pPort) override;
    // Asked by the canvas's link creation once both ends are known; a
    // refusal ends the link drag as the canvas ends any refused link.
    BOOL DoBeforeLinkCreated(CFOPortShape* pFrom, CFOPortShape* pTo) override;
    // The container chooses the type of the new link (91 unless it writes
    // another); arrow type 1.
    void InitLinkShape() override;
    // In-place editing of a form shape (a rich-edit shape): it becomes the
    // focus shape and the only selected shape. Nothing when it already is
    // the focus shape or for null.
    void StartRichTextShapeEdit(CFOPEFormBaseShape* pShape);

    // ---- Graph queries behind the automation entries: the index-th port
    // of a ports shape, link of a port and child of a composite as a handle
    // (0 out of range or for the wrong kind); the model's show-port switch
    // with a redraw.
    long GetPortsShapePortShapeAt(CFODrawShape* pShape, int nIndex);
    long GetPortLinkShapeAt(CFODrawShape* pPort, int nIndex);
    long GetCompositeShapeAt(CFODrawShape* pShape, int nIndex);
    void ShowPort(const BOOL& bShow);

    // ---- Link creation behind the automation entries: each returns the new
    // link or null; the no-undo ones put it straight into the model.
    CFOLinkShape* AddLinkShapeNoUndo(CFODrawPortsShape* pFrom, CFODrawPortsShape* pTo, const int& nLinkType,
                                     const int& nArrow);
    CFOLinkShape* AddLinkShape(CFOListPortShape* pFrom, CFOListPortShape* pTo);
    CFOLinkShape* ConnectWithTwoPorts(CFOPortShape* pFrom, CFOPortShape* pTo);
    CFOLinkShape* ConnectTwoShapes(CFODrawPortsShape* pFirst, CFODrawPortsShape* pSecond);
    void ConnectSelectShapes();
    void DoGenCreateLink();

protected:
    // An event with an out-flag: 1 goes out, the container's answer comes
    // back; 1 when no control is bound.
    long AskControl(void (CMapvexCtrl::*pfnFire)(CFODrawShape*, long*), CFODrawShape* pShape);

    CMapvexCtrl* m_pControl;
    CFOPMenuTheme* m_pMenuTheme;
    int m_bRepaintBars;

    DECLARE_MESSAGE_MAP()
};
