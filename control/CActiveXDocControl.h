#pragma once
// An OLE control that shows a document: it owns a document template and
// the frame window that the template creates inside the control's window.
// A timer of the control window keeps the command states of the frame's
// bars and views current, since the container's message loop knows nothing
// of the framework's idle time.

#include "framework/CDocManager.h"
#include "framework/COleControl.h"

class CDocTemplate;
class CFrameWnd;

// The idle-update timer of the control window and its period.
#define FOP_IDLE_TIMER_ID 867
#define FOP_IDLE_TIMER_MS 300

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
    CDocManager m_docManager;

    // The application's main window, when it is the frame of this control,
    // is let go: the frame goes with the control window.
    void ReleaseMainWnd();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
