#pragma once
// The property manager of one shape. Least form: a modal dialog that names
// the shape and answers OK or Cancel; the property sheet comes with the
// property dialogs.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"

class CFODrawShape;

class MVX_API CFOPPropSettingDlg : public CDialog
{
public:
    explicit CFOPPropSettingDlg(CWnd* pParentWnd = nullptr);
    // Set before the dialog is shown; not held.
    void SetShape(CFODrawShape* pShape) { m_pShape = pShape; }
    CFODrawShape* GetShape() const { return m_pShape; }
    BOOL OnInitDialog() override;

protected:
    CDlgTemplateBuilder m_template;
    CFODrawShape* m_pShape = nullptr;
};
