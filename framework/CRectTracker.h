#pragma once
// A rectangle the user moves and sizes with the mouse: its frame, hatching
// and handles, the part under a point, the cursor for it, and the tracking
// loop of a drag.
//
// Geometry (device units, m_rect normalised): a line style draws a
// one-pixel outline just outside m_rect; handles are squares of
// GetHandleSize inside that outline, or, with resizeOutside, outside it,
// overlapping it by one pixel; a hatched border fills the band out to the
// true rectangle, which bounds everything drawn.

#include "framework/Framework.h"
#include "framework/CRect.h"

class CDC;
class CWnd;

class MVX_API CRectTracker
{
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    // Handles of the normalised rectangle; NormalizeHit maps them onto the
    // edges of an inverted m_rect.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker();

    // Draws in device units whatever the context's mapping; the context's
    // state is left as it was.
    void Draw(CDC* pDC) const;
    void GetTrueRect(LPRECT lpTrueRect) const;
    // For WM_SETCURSOR: outside the client area, or off the tracker, FALSE;
    // otherwise sets the sizing or moving cursor for the part under the
    // cursor and answers TRUE.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Follows the mouse from a press at point (client coordinates of pWnd)
    // on a handle or the inside: until the left button is released (accept)
    // or Escape or the right button (cancel, m_rect restored). Feedback is
    // drawn in pWndClipTo when given, else in pWnd. TRUE when m_rect
    // changed; FALSE at once when the point is off the tracker or another
    // window holds the mouse.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    int HitTest(CPoint point) const;
    int NormalizeHit(int nHandle) const;

    // Draws the moving frame for lpRect (client coordinates of pWnd) and
    // removes the previous one in the same pass.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Called with the rectangle under the mouse before it is taken; the
    // default keeps a sized rectangle at least m_sizeMin (inverted only
    // when tracking allows it).
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit n set: handle n is drawn and hit. The middle handles only appear
    // when the side is long enough for them.
    virtual UINT GetHandleMask() const;

    UINT m_nStyle;
    CRect m_rect;
    CSize m_sizeMin;
    int m_nHandleSize;

protected:
    int HitTestHandles(CPoint point) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // The handle size for the rectangle (m_rect when null): inside handles
    // shrink so that two fit across the shorter side.
    virtual int GetHandleSize(LPCRECT lpRect = nullptr) const;
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

    BOOL m_bAllowInvert;
    CRect m_rectLast;
    CSize m_sizeLast;
    BOOL m_bErase;        // the next feedback call removes the frame drawn last
    BOOL m_bFinalErase;   // tracking ends: remove the frame and draw none

private:
    void Construct();
};
