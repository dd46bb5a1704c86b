#pragma once
// The layer chooser (template 29179 "Layers"): the model's layers in a list
// and a button that adds one through the canvas. Least form until the
// dialog is built: it shows no window and answers OK with the chosen layer
// it holds, so that a caller fills it before and reads it after.

#include "framework/CString.h"
#include "framework/CWnd.h"

class CFODataModel;
class CFOPCanvasCore;

class MVX_API CFOLayerChooseDlg
{
public:
    CFOLayerChooseDlg(CFODataModel* pModel, CFOPCanvasCore* pCanvas, CWnd* pParent = nullptr)
        : m_pModel(pModel), m_pCanvas(pCanvas), m_pParent(pParent)
    {
    }
    virtual ~CFOLayerChooseDlg() {}
    virtual INT_PTR DoModal();

    // In: the layer to select as the dialog opens; out: the layer chosen.
    CString m_strChosenLayer;
    // Kept for the caller's own comparison after OK.
    CString m_strStartLayer;

protected:
    CFODataModel* m_pModel;
    CFOPCanvasCore* m_pCanvas;
    CWnd* m_pParent;
};
