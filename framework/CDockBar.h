#pragma once
// The bar along one edge of a frame (or inside a floating frame) that holds
// docked bars in rows.
//
// m_arrBars lists the rows: it begins with NULL and each row ends with
// NULL. An entry is a docked bar, or a bar's control id (a value below
// 0x10000) standing in for a bar that floated away and may come back.

#include "framework/CControlBar.h"
#include "framework/CObArray.h"

class MVX_API CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    BOOL IsDockBar() const override { return TRUE; }
    // Docks pBar at the screen rectangle lpRect (into the row it falls on),
    // or on a new last row without one.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Docks pBar where its place holder stands, else as DockControlBar.
    void ReDockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Takes pBar out (not the entry nPosExclude). nAddPlaceHolder 1 leaves
    // its id in its place; -1 keeps its other place holders. TRUE when the
    // floating frame of this dock bar went with its last bar.
    BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1, int nAddPlaceHolder = 0);
    void RemovePlaceHolder(CControlBar* pBar);

    // The index of pBar (or of a place holder id cast to a pointer), -1.
    int FindBar(CControlBar* pBar, int nPosExclude = -1);
    // The bar at nPos; NULL for row ends and place holders.
    CControlBar* GetDockedControlBar(int nPos) const;
    int GetDockedCount() const;
    virtual int GetDockedVisibleCount() const;
    // Shows or hides every docked bar through the frame.
    void ShowAll(BOOL bShow);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

    BOOL m_bFloating;
    CPtrArray m_arrBars;
    // Set during WM_SIZEPARENT: only measuring, and the space offered.
    BOOL m_bLayoutQuery;
    CRect m_rectLayout;

    static BOOL IsPlaceHolder(const void* pEntry)
    {
        return pEntry && reinterpret_cast<UINT_PTR>(pEntry) < 0x10000;
    }

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

protected:
    // Inserts pBar into the row that ptMid (client coordinates) falls on,
    // after the bars left of (above) rect; a new row past the last one.
    int Insert(CControlBar* pBar, CRect rect, CPoint ptMid);
    // Common first steps of docking: styles, title, hiding while moved.
    BOOL PrepareDock(CControlBar* pBar);

    DECLARE_MESSAGE_MAP()
};
