#pragma once
// The plain drawing window: a window that is its own canvas, for dialogs and
// panes, with a print command and a print preview of its own (a plain window
// has neither).

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"

class CFOPMenuTheme;
class COleDataObject;
class CScrollBar;
class CSingleDocTemplate;

class MVX_API CFOPDrawWnd : public CWnd, public CFOPCanvasCore
{
    DECLARE_DYNCREATE(CFOPDrawWnd)

public:
    CFOPDrawWnd();
    ~CFOPDrawWnd() override;

    // Creation. The forms with a style create the window with the default
    // window class and update it; the form with class and window names
    // ignores both. CreateEx sizes the canvas to the client area, runs the
    // initial update and sets the zoom to 100%.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;
    // A top-most pop-up of class "foxMyAfxFrameOrView" titled lpszTitle
    // (string 29168 when null); pParent keeps its active caption.
    virtual BOOL CreateTopMost(const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle = nullptr);
    // Takes the place, style and id of control nID of pParent.
    virtual BOOL AttachWndCtrl(UINT nID, CWnd* pParent);
    // FALSE (after a message box) when the class cannot be registered.
    BOOL DoRegisterClass(const CString& strClassName);
    // Centres the drawing in the window.
    void MoveToCenter();

    // Documents of the current model. Opening resets the model first, binds
    // each shape that names a move path (string property 1933) to it, and
    // sets printer page margins of 200.
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);

    // The first call makes the canvas ready for its model (once).
    virtual void OnInitialUpdate();
    // Ctrl+A, C, D, F, H, V, X, Y, Z and Alt+Backspace post their commands.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Arrows, tab, characters and all keys.
    virtual UINT DoGetDlgCode(UINT nCode);

    // The view notifications a plain window lacks, through the canvas.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Moves the thumbs of the window's standard scroll bars by sizeScroll,
    // within their limits; FALSE when neither moves.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Pop-up and quick-action items 30999 to 31100.
    virtual void OnEditMenuCommand(UINT nID);
    // Child 0xEA00 (horizontal) or 0xEA10 (vertical), normally none.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // The printing steps, through the canvas. OnPreparePrinting asks for the
    // printer (the print dialog, or the default printer for a preview or a
    // direct print); OnPrepareDC with pInfo places the page and, for an
    // open-ended page count, stops after page 1.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

    // The print command: the pages of the canvas on the chosen printer, or,
    // when the print dialog asks for a file, into a file chosen in a save
    // dialog ("Output.eps" by default). The file is written under a
    // temporary name beside it and takes the chosen name only once the
    // whole job has ended; a failed job leaves no file behind.
    void DoPrint();
    // A frame titled "Print Preview", made the application's main window,
    // over a preview view of this window; a second call while it is shown
    // only focuses the main window. FALSE when the frame cannot be made.
    BOOL PrintPreview();

    // The whole client area redrawn from the canvas (bUpdate is not used).
    virtual void Invalidate(BOOL bErase = TRUE, BOOL bUpdate = FALSE);

    // 10 x 10 device units past the end of the drawing.
    CSize GetCanvasOriginOffset() override;
    CPoint SetContainerOrigin(int x, int y) override;
    // With Ctrl the wheel zooms about the pointer; else the canvas scrolls.
    int OnMouseWheel(UINT nFlags, short nDelta, short x, short y) override;

    // The single-document template of the preview (made on first use and
    // registered with the application, which owns it).
    CSingleDocTemplate* m_pPreviewTemplate;
    // Set once the preview frame was opened; the preview view clears it
    // when the preview closes.
    BOOL m_bPreviewShown;
    // Themed menus, from OnCreate to OnClose or destruction.
    CFOPMenuTheme* m_pMenuTheme;
    BOOL m_bInitialized;

    // Child ids of the window's own controls, from 2561 on.
    static int m_nWndCtrlID;
    virtual int GetNextScrollBarID();

protected:
    // Window, theme, then canvas; the canvas's answer is the result.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Drops the menu theme; the window stays.
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg UINT OnGetDlgCode();
    // Message 1234 (back to plain selection) and 1235 (the colour palette
    // bar's colours) go to the canvas.
    afx_msg LRESULT OnResetSelectMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorChangeMsg(WPARAM wParam, LPARAM lParam);
    // Losing the capture or the focus, or being told to cancel its modes,
    // takes a gesture under way back (CFOPDrawWnd_Messages.cpp).
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // The in-place editors' notifications (Enter, code 200, from the text
    // edit box 2234 and a form control's edit box 2235; every change of the
    // text edit box), the commands they see first, their colours, and the
    // system's colour and palette changes go to the canvas.
    afx_msg void OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTextEditChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The canvas closes its editors and frees its plug-ins before the
    // window goes (CFOPDrawWnd_ToolCommands.cpp).
    afx_msg void OnDestroy();
    // After the window's own map, the hosts' command map to the canvas
    // (CFOPDrawWnd_ToolCommands.cpp).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    DECLARE_MESSAGE_MAP()
};
