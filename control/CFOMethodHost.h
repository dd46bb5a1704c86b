#pragma once
// The script method host: an automation object with the control's drawing,
// editing and query entries, over one script view and its model that the
// program creating it sets. It has no window and fires no events.

#include "framework/CCmdTarget.h"
#include "control/FOPAutoTarget.h"

class CFODataModel;
class CFOScriptView;

class MVX_API CFOMethodHost : public CCmdTarget
{
    DECLARE_DYNCREATE(CFOMethodHost)
public:
    CFOMethodHost();
    ~CFOMethodHost() override;

    BOOL GetDispatchIID(IID* pIID) override;

    // The view and model the methods work on; the creator sets them before
    // any call and keeps them valid while the host is used.
    CFOScriptView* GetCanvasWnd() const { return m_pScriptView; }
    CFODataModel* GetCurModel() const { return m_pModel; }
    void SetCanvasWnd(CFOScriptView* pView) { m_pScriptView = pView; }
    void SetCurModel(CFODataModel* pModel) { m_pModel = pModel; }
    // Both, with no event source.
    FOPAutoTarget GetAutoTarget() const;

protected:
    CFODataModel* m_pModel;
    CFOScriptView* m_pScriptView;

    DECLARE_DISPATCH_MAP()
};
