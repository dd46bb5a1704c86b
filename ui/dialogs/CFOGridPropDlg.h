#pragma once
// The grid settings dialog (template 28043). Least form until the dialog is
// built: it shows no window and answers OK with the values it holds, so
// that a caller fills them before and reads them after.

#include "framework/CWnd.h"

class CFODataModel;

class MVX_API CFOGridPropDlg
{
public:
    CFOGridPropDlg(CFODataModel* pModel, CWnd* pParent = nullptr) : m_pModel(pModel), m_pParent(pParent) {}
    virtual ~CFOGridPropDlg() {}
    virtual INT_PTR DoModal();

    int m_bShowGrid = 1;
    // In the model's user units.
    double m_dGridX = 0.0;
    double m_dGridY = 0.0;
    COLORREF m_crGridColor = RGB(192, 192, 192);
    int m_bSnapToGrid = 1;
    int m_bSnapToControlHandle = 0;
    int m_bSnapToSpot = 0;
    int m_bSnapToHelpLine = 0;
    int m_bSnapToIntersectPoint = 0;

protected:
    CFODataModel* m_pModel;
    CWnd* m_pParent;
};
