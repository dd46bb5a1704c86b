#pragma once
// The drag side of drag and drop: decides when a press becomes a drag, when
// the drag ends and which cursor it shows.

#include "framework/AfxOle.h"
#include "framework/CCmdTarget.h"
#include "framework/CRect.h"

class CWnd;

class MVX_API COleDropSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropSource)
public:
    COleDropSource();
    ~COleDropSource() override;

    // Waits until the mouse leaves m_rectStartDrag (screen coordinates), the
    // drag delay passes, or the press ends (a mouse button goes up or down,
    // Escape, the window loses the capture). pWnd holds the capture during
    // the wait. TRUE, with m_bDragStarted set, when the drag is to start.
    virtual BOOL OnBeginDrag(CWnd* pWnd);
    // Cancel on Escape or the cancel button, drop once the drop button is up.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    // The system's cursors.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

    // The platform interface of this object. References count, but the
    // object lives for one drag in its caller's hands: the last release
    // does not delete it.
    LPDROPSOURCE GetDropSource();
    void OnFinalRelease() override;

    BOOL m_bDragStarted;
    DWORD m_dwButtonCancel;   // MK_ key state bit that cancels the drag
    DWORD m_dwButtonDrop;     // MK_ key state bit whose release drops
    CRect m_rectStartDrag;

protected:
    BEGIN_INTERFACE_PART(DropSource, IDropSource)
        HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override;
        HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override;
    END_INTERFACE_PART(DropSource)
    DECLARE_INTERFACE_MAP()

private:
    COleDropSource(const COleDropSource&) = delete;
    COleDropSource& operator=(const COleDropSource&) = delete;
};
