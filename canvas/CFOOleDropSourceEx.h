#pragma once
// Drop sources of the library's drags: CFOOleDropSourceEx records how a
// drag ended (the CFOOleDataSourceEx drag result bits) and lets the shell's
// layered drag window show the effect; CFODropSource adds a drag cursor
// of its own for the toolbox windows' drags.

#include "framework/COleDropSource.h"

class MVX_API CFOOleDropSourceEx : public COleDropSource
{
    DECLARE_DYNAMIC(CFOOleDropSourceEx)
public:
    CFOOleDropSourceEx();
    ~CFOOleDropSourceEx() override;

    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;

    // Tells the shell's drag window which cursor to show; always FALSE.
    BOOL SetDragImageCursor(DROPEFFECT dwEffect);

    BOOL m_bSetCursor = TRUE;
    DWORD m_nDragResult = 0;
    // The data being dragged, not held; set by CFOOleDataSourceEx.
    IDataObject* m_pIDataObj = nullptr;
};

class MVX_API CFODropSource : public CFOOleDropSourceEx
{
    DECLARE_DYNAMIC(CFODropSource)
public:
    CFODropSource();
    ~CFODropSource() override;

    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;

    BOOL m_bEscapePressed = FALSE;
    BOOL m_bDragBegun = FALSE;
    HCURSOR m_hCursors[3] = {nullptr, nullptr, nullptr};

protected:
    void DestroyCursors();
};
