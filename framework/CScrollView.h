#pragma once
// A view larger than its window: the scroll bars move the window over a
// total size given in logical units of a mapping mode. In centre mode a
// total smaller than the window is drawn in the window's middle.

#include "framework/CView.h"

class MVX_API CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
protected:
    CScrollView();

public:
    ~CScrollView() override;

    static const SIZE sizeDefault;

    // Page and line default to a tenth and a hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // The whole total in the window, no scroll bars (MM_ANISOTROPIC).
    void SetScaleToFitSize(SIZE sizeTotal);

    CPoint GetScrollPosition() const;        // logical units
    CPoint GetDeviceScrollPosition() const;  // device pixels
    void ScrollToPosition(POINT pt);         // logical units
    void CenterOnPoint(CPoint ptCenter);     // device units of the window
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);
    BOOL IsCenterMode() const { return m_bCenter; }
    void SetCenterMode(BOOL bCenter) { m_bCenter = bCenter; }

    // Scrolls by a device offset, clamped to the range; FALSE when nothing
    // would move. bDoScroll FALSE only asks.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    // nScrollCode: the horizontal code in the low byte, the vertical one in
    // the high byte (0xFF for none).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    BOOL DoMouseWheel(UINT fFlags, short zDelta, CPoint point);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT fFlags, short zDelta, CPoint point);

    int m_nMapMode;
    CSize m_totalLog;  // logical units
    CSize m_totalDev;  // device pixels
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_bCenter;
    BOOL m_bInsideUpdate;

protected:
    // Shows, hides and sizes the scroll bars for the window's size.
    void UpdateBars();
    // The client size as if there were no scroll bars, and the bar widths.
    BOOL GetTrueClientSize(CSize& size, CSize& sizeSb);
    void GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& sizeRange, CPoint& ptMove, BOOL bInsideClient);
    void ScrollToDevicePosition(POINT ptDev);
    CPoint CenterOffset() const;

    DECLARE_MESSAGE_MAP()
};

#define MM_SCALETOFIT (-1)
