#pragma once
// The lines between docked bars: a draggable splitter between two bars of
// a row or between a row and the view, and an etched edge closing a row
// towards the frame's edge. The dock bar's layout registers them.

#include "framework/CObject.h"
#include "framework/CRect.h"

class CDC;
class CWnd;

// A splitter between rows (changes the row's thickness) or between two
// bars of a row (changes their lengths).
enum foRowState { foRowSplitter = 0, foBarSplitter = 1 };
// A horizontal line that moves up and down, or a vertical one that moves
// left and right.
enum foBarLayout { foLayoutHorz = 0, foLayoutVert = 1 };

struct FOPClientBorderData
{
    RECT m_rcLastDrag;
    SIZE m_sizeLastDrag;
    BOOL m_bEraseOnly;
    BOOL m_bFinished;
    foBarLayout m_nLayout;
    foRowState m_nRowState;
    RECT m_rect;
    int m_nMin, m_nMax;
    int m_nPos;
    BOOL m_bInUse;
};

class MVX_API CFOPClientBorder : public CObject
{
public:
    CFOPClientBorder(foRowState nRowState, foBarLayout nLayout, const RECT& rect);
    ~CFOPClientBorder() override;
    virtual void Draw(CDC* pDC);
    // The splitter that moves left and right; the one that moves up and down.
    void DoMethod1(CDC* pDC);
    void DoMethod2(CDC* pDC);
    // Draws the inverted drag rectangle of pRect (pWnd client coordinates)
    // and erases the one drawn before.
    void DoMethod3(const RECT* pRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // The modal drag with the mouse captured for pWnd; the distance the
    // splitter moved, 0 when cancelled or when another window holds the
    // capture.
    int Track(CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

    FOPClientBorderData* m_pData;
    static const int cx;
    static const int cy;
};

struct FOPClientEdgeData
{
    foBarLayout m_nLayout;
    RECT m_rect;
    BOOL m_bInUse;
};

class MVX_API CFOPClientEdge : public CObject
{
public:
    CFOPClientEdge(foBarLayout nLayout, const RECT& rect);
    ~CFOPClientEdge() override;
    virtual void Draw(CDC* pDC);

    FOPClientEdgeData* m_pData;
    static const int cx;
    static const int cy;
};
