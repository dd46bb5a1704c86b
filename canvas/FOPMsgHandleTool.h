#pragma once
// A message plug-in of a canvas: the canvas offers it mouse, key-release,
// focus and timer messages before handling them itself. Each handler answers
// non-zero to take the message; the base takes none. Mouse points are in
// the canvas's logical units.

#include "framework/CObject.h"
#include "framework/CRect.h"

class CWnd;
class CFOPCanvasCore;

class MVX_API FOPMsgHandleTool : public CObject
{
    DECLARE_DYNAMIC(FOPMsgHandleTool)
public:
    // Kept under id 2000 unless given one.
    explicit FOPMsgHandleTool(CFOPCanvasCore* pCanvas = nullptr) : m_pCanvas(pCanvas), m_nId(2000) {}
    FOPMsgHandleTool(CFOPCanvasCore* pCanvas, int nId) : m_pCanvas(pCanvas), m_nId(nId) {}
    ~FOPMsgHandleTool() override {}

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }
    // The canvas's host window; null without a canvas.
    CWnd* GetWnd() const;

    virtual BOOL OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { return FALSE; }
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { return FALSE; }
    virtual BOOL OnRButtonUp(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    // A plug-in that takes a right-button release is detached afterwards
    // and the canvas returns to select mode, unless this is switched off.
    BOOL IsResetAfterRButtonUp() const { return m_bResetAfterRButtonUp; }
    void SetResetAfterRButtonUp(BOOL b) { m_bResetAfterRButtonUp = b; }
    virtual BOOL OnRButtonDown(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnRButtonDblClk(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnLButtonDown(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnLButtonUp(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnLButtonDblClk(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnMButtonDown(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnMButtonUp(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnMButtonDblClk(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnMouseMove(UINT nFlags, const CPoint& ptLog) { return FALSE; }
    virtual BOOL OnKillFocus(CWnd* pNewWnd) { return FALSE; }
    virtual BOOL OnSetFocus(CWnd* pOldWnd) { return FALSE; }
    // A tick of a timer of the canvas window.
    virtual BOOL OnTimer(UINT_PTR nIDEvent) { return FALSE; }
    // Not called by the canvas; for tools that take them from their host.
    virtual void OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {}
    virtual void OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {}
    virtual void OnSize(UINT nType, int cx, int cy) {}
    // Called by a subclass itself when it needs setting up.
    virtual void OnWhenInit() {}
    virtual BOOL OnCancelMode() { return TRUE; }
    // A plug-in that takes a left-button release while this is on is
    // detached and the canvas returns to select mode.
    virtual BOOL IsResetAfterLButtonUp() const { return m_bResetAfterLButtonUp; }
    void SetResetAfterLButtonUp(BOOL b) { m_bResetAfterLButtonUp = b; }

protected:
    CFOPCanvasCore* m_pCanvas;
    int m_nId;
    BOOL m_bResetAfterLButtonUp = TRUE;
    BOOL m_bResetAfterRButtonUp = TRUE;

private:
    FOPMsgHandleTool(const FOPMsgHandleTool&) = delete;
    FOPMsgHandleTool& operator=(const FOPMsgHandleTool&) = delete;
};
