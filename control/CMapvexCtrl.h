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
