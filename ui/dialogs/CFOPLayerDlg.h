#pragma once
// The layer manager (template 29178 "Layers"): a table of the model's
// layers whose check boxes switch their visible, lock and print state in
// place, with buttons that add, remove and rename layers through the
// canvas. Least form until the dialog is built: it shows no window and
// answers OK without changing a layer.

#include "framework/CWnd.h"

class CFODataModel;
class CFOPCanvasCore;

class MVX_API CFOPLayerDlg
{
public:
    CFOPLayerDlg(CFODataModel* pModel, CFOPCanvasCore* pCanvas, CWnd* pParent = nullptr)
        : m_pModel(pModel), m_pCanvas(pCanvas), m_pParent(pParent)
    {
    }
    virtual ~CFOPLayerDlg() {}
    virtual INT_PTR DoModal();

    CFODataModel* GetModel() const { return m_pModel; }
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }

protected:
    CFODataModel* m_pModel;
    CFOPCanvasCore* m_pCanvas;
    CWnd* m_pParent;
};
