#pragma once
// The drag loop of a dockable bar: the outline follows the mouse, shows
// where the bar would dock (a thin line) or float (a thick halftone
// frame), and on release the bar docks or floats there. Shift turns the
// outline, Ctrl keeps it from docking, Escape and the right button cancel.
// Also stretches a floating bar and toggles between docked and floating.

#include "framework/CRect.h"
#include "framework/Framework.h"

class CControlBar;
class CDockBar;
class CFrameWnd;
class CDC;

class MVX_API CDockContext
{
public:
    explicit CDockContext(CControlBar* pBar);
    virtual ~CDockContext();

    // pt in screen coordinates.
    virtual void StartDrag(CPoint pt);
    virtual void StartResize(int nHitTest, CPoint pt);
    virtual void ToggleDocking();

    void Move(CPoint pt);
    void EndDrag();
    void Stretch(CPoint pt);
    void EndResize();
    void OnKey(int nChar, BOOL bDown);

    // The loop: TRUE when it ended by a drop, FALSE when cancelled.
    BOOL Track();
    void InitLoop();
    void CancelLoop();
    void DrawFocusRect(BOOL bRemoveRect = FALSE);
    void UpdateState(BOOL* pFlag, BOOL bNewValue);
    // The alignment the outline would dock to now, 0 for floating.
    DWORD CanDock();
    CDockBar* GetDockBar(DWORD dwOverDockStyle);

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite;
    DWORD m_dwDockStyle;      // edges the bar may dock to
    DWORD m_dwOverDockStyle;  // the edge under the outline, 0 for none
    DWORD m_dwStyle;          // the bar's alignment when the drag began
    BOOL m_bFlip;             // Shift held
    BOOL m_bForceFrame;       // Ctrl held
    CDC* m_pDC;               // the screen, for the outline
    BOOL m_bDragging;         // a drag (else a stretch)
    int m_nHitTest;           // border being stretched

    // Where the bar was docked last (dock bar id, rectangle in the dock
    // bar) and floated last (style, screen point).
    UINT m_uMRUDockID;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle;
    CPoint m_ptMRUFloatPos;

    CPoint m_ptLast;
    CRect m_rectLast;
    CSize m_sizeLast;
    BOOL m_bDitherLast;
    // The outlines for docking horizontally and vertically and for
    // floating (frame outlines). While stretching: the requested size,
    // the actual size, the frame size and the frame borders.
    CRect m_rectDragHorz;
    CRect m_rectDragVert;
    CRect m_rectFrameDragHorz;
    CRect m_rectFrameDragVert;
};
