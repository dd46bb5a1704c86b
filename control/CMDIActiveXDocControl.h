#pragma once
// A document control for a template of several documents. The template
// must make its frames as children of the control, as CControlDocTemplate
// does.

#include "control/CActiveXDocControl.h"

class MVX_API CMDIActiveXDocControl : public CActiveXDocControl
{
    DECLARE_DYNAMIC(CMDIActiveXDocControl)
public:
    CMDIActiveXDocControl();
    ~CMDIActiveXDocControl() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
