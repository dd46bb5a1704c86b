#pragma once
// The kit's dock bar: the bars of a row share the row's length by their
// row shares (CFOPControlBar::m_dRowRatio). Rows follow the platform's
// m_arrBars convention (leading NULL, NULL after each row, place holder ids).

#include "framework/CDockBar.h"
#include "framework/CObList.h"

class CFOPControlBar;

class MVX_API CFOPDockBar : public CDockBar
{
    DECLARE_DYNCREATE(CFOPDockBar)
public:
    explicit CFOPDockBar(BOOL bFloating = FALSE);
    ~CFOPDockBar() override;

    // pBar is the only non-minimised bar of its row.
    virtual BOOL DoMethod25(CFOPControlBar* pBar);
    // pBar is the only visible bar of its row.
    virtual BOOL DoMethod24(CFOPControlBar* pBar);
    // The docked bars of pBar's row: the ones before it nearest first,
    // pBar, then the ones after it.
    virtual BOOL DoMethod22(CPtrList& list, CFOPControlBar* pBar);
    // nMode 1 maximises pBar in its row; any other mode shares it equally.
    virtual void DoMethod21(CFOPControlBar* pBar, WORD nMode);
    // Normalises the shares of the row starting at nStart; pNewBar enters
    // with a small share. Counts the row's stretched and fixed-length bars.
    virtual void DoMethod7(int nStart, CControlBar* pNewBar, int& nStretched, int& nFixed);

    int GetDockedVisibleCount() const override;

    // The thickest docked bar of the row from nPos on; 0 beyond the array.
    int GetRowHeight(int nPos) const;
    // Lists the bars that a change of thickness at nPos moves.
    void DoMethod17(int nPos);
    void DoMethod19(CControlBar* pBar);
    void DoMethod19(int nPos);

    CPtrArray m_arrRepaint;
    CControlBar* m_pInsertBar;
    BOOL m_bRepainting;
    BOOL m_bDeferRedraw;
    double m_dMinRatio;

protected:
    // The first and the end (its NULL) entry of the row that holds nPos.
    int RowStart(int nPos) const;
    int RowEnd(int nPos) const;

    DECLARE_MESSAGE_MAP()
};
