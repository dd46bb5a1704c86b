#pragma once
// The drop source of a canvas's shape drags: its own cursors for copy and
// move, the system's for everything else.

#include "framework/COleDropSource.h"

class MVX_API CFOViewDropSource : public COleDropSource
{
    DECLARE_DYNAMIC(CFOViewDropSource)
public:
    CFOViewDropSource();
    ~CFOViewDropSource() override;

    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;

    BOOL m_bEscapePressed = FALSE;
    BOOL m_bDragBegun = FALSE;
    HCURSOR m_hCursors[3] = {nullptr, nullptr, nullptr};

protected:
    void DestroyCursors();
};
