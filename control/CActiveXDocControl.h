#pragma once
// An OLE control that shows a document: it owns a document template and
// the frame window that the template creates inside the control's window.

#include "framework/COleControl.h"

class CDocTemplate;
class CFrameWnd;

class MVX_API CActiveXDocControl : public COleControl
{
    DECLARE_DYNAMIC(CActiveXDocControl)
public:
    CActiveXDocControl();
    ~CActiveXDocControl() override;

    // Keeps the template (owned); the constructor of the control calls it once.
    void SetDocTemplate(CDocTemplate* pDocTemplate);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    // The frame made in the control, or null before window creation.
    CFrameWnd* GetFrame() const { return m_pFrameWnd; }

protected:
    CDocTemplate* m_pDocTemplate;
    CFrameWnd* m_pFrameWnd;
};
