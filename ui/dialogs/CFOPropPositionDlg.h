#pragma once
// "Position and Size": the position, size and a further rotation of the
// selection, in the model's unit. The caller fills the fields and the
// minimum size before DoModal and reads them after IDOK.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "ui/widgets/CFOImageButton.h"

class CFODataModel;

class MVX_API CFOPropPositionDlg : public CDialog
{
    DECLARE_DYNAMIC(CFOPropPositionDlg)

public:
    explicit CFOPropPositionDlg(CFODataModel* pModel, CWnd* pParent = nullptr);

    double m_dXPos;
    double m_dYPos;
    // 0.1 to 10000 when read back.
    double m_dHeight;
    double m_dWidth;
    // Degrees, 0 to 360; always relative to the selection as it is.
    int m_nAngle;
    // Toggled by its (hidden) check box; nothing reads it.
    BOOL m_bKeepRatio;
    CFOImageButton m_btnHelp;
    // Not owned; gives the unit name.
    CFODataModel* m_pModel;
    // In the model's unit.
    double m_dMinSize;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Validates, raises a too small width or height to the minimum size and
    // closes with IDOK.
    void OnOK() override;
    // Height, then width: a magnitude below the minimum size becomes the
    // minimum size, the sign kept.
    void ApplyMinimumSize();

protected:
    afx_msg void OnRatio();
    afx_msg void OnButtonHelp();
    DECLARE_MESSAGE_MAP()

    CDlgTemplateBuilder m_template;
};
