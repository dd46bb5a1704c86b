#pragma once
// The context a print preview draws a page through: it measures on the
// printer (the attribute context) and draws on the screen (the output
// context), scaled by a ratio of screen to printer pixels and moved to the
// page's place on the screen. Mapping set on it is the printer's; the
// screen's follows.

#include "framework/CDC.h"

class MVX_API CPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();
    ~CPreviewDC() override;

    // nNumerator screen pixels for nDenominator printer pixels.
    void SetScaleRatio(int nNumerator, int nDenominator);
    // The page's top-left corner on the output context, in its device
    // units.
    void SetTopLeftOffset(CSize sizeTopLeft);
    // Limits output to the page.
    void ClipToPage();
    // A printer device point as screen pixels from the screen context's
    // viewport origin.
    void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

    void SetAttribDC(HDC hDC) override;
    void SetOutputDC(HDC hDC) override;
    void ReleaseOutputDC() override;

    int SaveDC() override;
    BOOL RestoreDC(int nSavedDC) override;
    int SetMapMode(int nMapMode) override;
    CPoint SetViewportOrg(int x, int y) override;
    CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    CSize SetViewportExt(int cx, int cy) override;
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) override;
    CSize SetWindowExt(int cx, int cy) override;
    CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) override;

    int m_nScaleNum;
    int m_nScaleDen;
    CSize m_sizeTopLeft;

protected:
    // Gives the output context the printer's mapping, scaled and moved.
    void MirrorMapping();
};
