#pragma once
// A bar built from a dialog template: its controls' commands go to the
// owner frame, and at idle time the frame's update handlers set their
// states (UpdateDialogControls). Docked, it keeps the template's
// thickness and stretches along its edge.

#include "framework/CControlBar.h"

class MVX_API CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // nStyle: CBRS_ alignment and borders; nID: the bar's child id.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    CSize m_sizeDefault;  // the template's size in pixels

protected:
    DECLARE_MESSAGE_MAP()
};
