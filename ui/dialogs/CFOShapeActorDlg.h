#pragma once
// The shapes list dialog (template 28047, "Shapes"): the model's shapes with
// buttons for their text, deletion, line, fill, shadow, events, custom
// values and protection. Least form until the dialog is built: it shows no
// window and answers OK, holding the model and the canvas it was given.

#include "framework/CWnd.h"

class CFODataModel;
class CFOPCanvasCore;

class MVX_API CFOShapeActorDlg
{
public:
    enum : UINT
    {
        IDD = 28047
    };

    explicit CFOShapeActorDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOShapeActorDlg() {}
    virtual INT_PTR DoModal();

    void SetModel(CFODataModel* pModel) { m_pModel = pModel; }
    CFODataModel* GetModel() const { return m_pModel; }
    void SetCanvas(CFOPCanvasCore* pCanvas) { m_pCanvas = pCanvas; }
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }
    CWnd* GetParentWnd() const { return m_pParent; }

protected:
    CWnd* m_pParent;
    CFODataModel* m_pModel = nullptr;
    CFOPCanvasCore* m_pCanvas = nullptr;
};
