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
#include "framework/CArray.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CMapvexView;
class CFOPCanvasCore;
class CFODataModel;
class TVxComModel;
class TVxComWindow;
class TVxCanvasRef;
struct CPrintInfo;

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

    // ---- Lifecycle, hosting and persistence.
    // GDI+ runs while at least one control of the process is alive.
    static BOOL IsGdiPlusStarted();
    static long GetLiveInstanceCount();

    DWORD GetMiscStatus() override;
    void GetUserType(CString& name) override;
    LPCLSID GetPropPageIDs(ULONG& cPropPages) override;
    // Version 10.0, the stock properties, CanvasWidth (3000) and
    // CanvasHeight (1500).
    void DoPropExchange(CPropExchange* pPX) override;
    void OnResetState() override;
    void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
    // A primary verb raised by a click does nothing: the click itself
    // activates the control.
    BOOL OnDoVerb(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect) override;
    // Arrows, tabs and characters besides what the window wants.
    UINT AdjustDlgCode(UINT nCode) override;
    // Keys reach the hosted view, which a container's loop never gives them.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Print hooks: the active view's own.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The container's window: from the in-place site, else the client site,
    // else the thread's main window.
    virtual HWND GetContainerWindow();
    // The same without the in-place site.
    virtual HWND GetClientSiteWindow();

    // ---- Object and property entries.
    long GetCanvasWidth() { return m_nCanvasWidth; }
    void SetCanvasWidth(long nWidth);
    long GetCanvasHeight() { return m_nCanvasHeight; }
    void SetCanvasHeight(long nHeight);
    long GetHandle();

    // ---- Edit commands: undo, clipboard, rotate, flip, group, align, space,
    // size, lock, order, nudge, pan, tab order and undo limits.
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void ClearAll();
    void SelectAll();
    void DoRotate();
    void DoRotateLeft();
    void DoRotateRight();
    void DoFlipHorz();
    void DoFlipVert();
    void RotateAngle(long nAngle);
    long GetRotateShapeCount();
    void Group();
    void UnGroup();
    BOOL EnableUnGroup();
    void DoAlignLeft();
    void DoAlignRight();
    void DoAlignTop();
    void DoAlignBottom();
    void DoAlignCenter();
    void DoAlignVcenter();
    void DoAlignInviewHor();
    void DoAlignInviewVer();
    void DoSpaceAcross();
    void DoSpaceDown();
    void DoSizeWidth();
    void DoSizeHeight();
    void DoSizeAll();
    void DoLockcomp();
    void DoUnlockcomp();
    void DoMoveForward();
    void DoMoveBack();
    void DoMoveBackward();
    void DoCmdNudgeleft();
    void DoCmdNudgeright();
    void DoCmdNudgetop();
    void DoCmdNudgebottom();
    void DoCmdAutoPan();
    void DoTabOrder();
    long GetCommandState();
    BOOL CanUndo();
    BOOL CanRedo();
    long GetTotalGroupShapes();
    void DoMoveFront();
    BOOL IsTabOrder();
    void UpdateAllShapes();
    void UpdateCanvas();
    void DoReverseOrder();
    void DoInfrontShape();
    void DoBehindShape();
    void DoPutShapeToBack();
    long GetMaxUndoActionCount();
    long GetMaxRedoActionCount();
    void SetMaxUndoActionCount(short Count);
    void SetMaxRedoActionCount(short Count);
    void DoAutoReroute();

    // ---- Selection, search and hit testing.
    long GetTotalSelect();
    long GetSelectionCount();
    void ClearSelectionHandles();
    void RestoreSelectionHandles();
    void UpdateSelection();
    long HitTest(long xPoint, long yPoint);
    long HitTestPort(long xPoint, long yPoint);
    long GetCompsCount();
    void ChangeSelectionBoolProp(BOOL bValue, long nPropID);
    void ChangeSelectionStringProp(LPCTSTR strValue, long nPropID);
    void ChangeSelectionIntProp(long nValue, long nPropID);
    void ChangeSelectionUINTProp(long nValue, long nPropID);
    void ChangeSelectionFloatProp(float fValue, long nPropID);
    void ChangeSelectionDoubleProp(double dValue, long nPropID);
    void ChangeSelectionDateTimeProp(double dtValue, long nPropID);
    void ChangeSelectionColorProp(long crValue, long nPropID);
    void ChangeSelectionDWordProp(long dwValue, long nPropID);
    long GetCurrentSelectShape();
    long FindShapeByCaption(LPCTSTR lpszCaption);
    long FindShapeByName(LPCTSTR lpszName);
    void SetPrimarySelectionColor(long crColor);
    void SetSecondarySelectionColor(long crColor);
    void AddToSelection(long shape);
    void SetWithLabelEditing(long shape, BOOL allow);
    void SetShapeWithLabelEditing(long shape, BOOL bEnable);
    BOOL GetShapeWithLabelEditing(long shape);
    long GetSelection(long index);
    long GetShapeAt(long index);
    void RemoveCurShapeToSelection(long shape);
    BOOL IsShapeSelected(long shape);
    void SelectShape(long shape);
    long GetBackShapeAt(long index);
    long FindShapeWithNameFromBack(LPCTSTR Name);
    void EnterEditingBack();
    void EndEditingBack();
    BOOL FindShapeWithinDataModel(long shape);
    long GetSelectedLinkCount();
    long GetSelectedLinkAt(long index);
    long GetFocusShape();
    long GetEFormFocusShape();
    void SetFocusOnShape(long shape);
    long FindShapeWithKey1(LPCTSTR strKey);
    long FindShapeWithKey2(LPCTSTR strKey);
    long FindShapeWithKey3(LPCTSTR strKey);
    long FindShapeWithKeyInComp1(long compshape, LPCTSTR strKey);
    long FindShapeWithKeyInComp2(long compshape, LPCTSTR strKey);
    long FindShapeWithKeyInComp3(long compshape, LPCTSTR strKey);
    void RemoveAllFromSelection(BOOL bRedraw);
    void SelectNewShape(long shape);

    // ---- Tool modes: select, drawing, link, custom-shape and zoom tools.
    void DoZoomWithinRect();
    void DoDrawSelect();
    void DoDrawLine();
    void DoDrawArrowLine();
    void DoDrawCrossLine();
    void DoDrawArrowBezierLine();
    void DoDrawDimLine();
    void DoDrawFreeLine();
    void DoDrawFreeCloseLine();
    void DoDrawPolyLine();
    void DoDrawPolygon();
    void DoDrawEllipse();
    void DoDrawRectangle();
    void DoDrawRoundRect();
    void DoDrawCloseBezier();
    void DoDrawBezierLine();
    void DoDrawStatic();
    void DoDrawButton();
    void DoDoDrawImage();
    void DoDrawPort();
    void DrawCustomRect(long nType);
    void DoDrawLinkNormal();
    void DoDrawLinkUpRight();
    void DoDrawCornerLink();
    void DoDrawBezierLink();
    long GetDrawType();
    void DoDrawCustomShapeID(long nResId);
    void DoDrawCustomShapeFile(LPCTSTR lpszResFile);
    void DoDrawTable();
    void DoDrawArcLine();
    void DoDrawPie();
    void DoDrawMultiSelect();
    BOOL IsMultiSelectMode();
    void DoDrawArcLine2();
    void DoDrawEllipseChord();
    void DoDrawCaptionline();
    void DoDrawRectCallout();
    void DoDrawRoundCallout();
    void DoDrawCloudCallout();
    void DoDrawHorzDimline();
    void DoDrawVertDimline();
    void DoDrawRadiusDimline();
    void DoDrawExtLine();
    void DoDrawTurnCornerLinkLine();
    void DoDrawBreakCenterLinkLine();
    void DoEllipseSelect();
    BOOL IsEllipseSelectMode();
    void DoDrawImageNode(LPDISPATCH iPictureDisp);
    void EnableContinueDraw(BOOL bEnable);
    void DoDrawEllipse2();
    void DoDrawNewBizerLine();
    void EnableFreeFormDrawing(BOOL bEnable);
    BOOL IsFreeFormDrawing();
    void DoDrawCurveLink();
    void DoDrawRoundCornerLinkLine();

    // ---- Zoom, rulers, bars, toolbox and scroll bars.
    long GetZoomPercent();
    void SetZoomPercent(long nZoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFitPage();
    void ZoomToFitPageHeight();
    void ZoomToFitPageWidth();
    void ZoomToFitSelect();
    void ZoomToRect(long xLeft, long yTop, long xRight, long yBottom);
    void ZoomToSelection();
    void UpdateScrollSize();
    void DoShowPanWnd();
    BOOL IsPanWndShow();
    BOOL IsRulerVisible();
    void ShowRulers(BOOL bVisible);
    void SetRulerUnit(short nType);
    BOOL IsToolBoxVisible();
    void ShowToolBoxWindow(BOOL bShow);
    void RomoveToolBoxPage(long index);
    long GetToolBoxPageCount();
    void ChangeToolBoxBackColor(long crFirst, long crLast);
    void ChangeToolBoxIndexFile(LPCTSTR strNewFile);
    void ShowPanWindow(BOOL bShow);
    void ShowFileBar(BOOL bShow);
    void ShowDrawBar(BOOL bShow);
    void ShowFontBar(BOOL bShow);
    void ShowFormartBar(BOOL bShow);
    void ShowAlignBar(BOOL bShow);
    void ShowStatusBar(BOOL bShow);
    void ShowLinkBar(BOOL bShow);
    void ShowOperatorBar(BOOL bShow);
    BOOL IsPanWindowVisible();
    BOOL IsFileBarVisible();
    BOOL IsDrawBarVisible();
    BOOL IsFontBarVisible();
    BOOL IsFormatBarVisible();
    BOOL IsAlignBarVisible();
    BOOL IsLinkBarVisible();
    BOOL IsOptBarVisible();
    BOOL IsStatusBarVisible();
    void HideAllToolBars();
    void HideCanvasBorder();
    void HideAllScrollBars();

protected:
    // ---- Lifecycle, hosting and persistence.
    TVxComModel* m_pActivePage;
    TVxComWindow* m_pActiveWindow;
    TVxCanvasRef* m_pCanvasRef;
    long m_nCanvasWidth;
    long m_nCanvasHeight;
    // The points collected by the multi-point creation entries.
    CArray<CPoint, CPoint> m_arPoints;
    CString m_strAppName;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()
    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
};
