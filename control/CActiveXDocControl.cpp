#include "control/CActiveXDocControl.h"

#include "control/CControlDocTemplate.h"
#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinThread.h"
#include "framework/FrameworkMessages.h"

IMPLEMENT_DYNAMIC(CActiveXDocControl, COleControl)

BEGIN_MESSAGE_MAP(CActiveXDocControl, COleControl)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CActiveXDocControl::CActiveXDocControl() : m_pDocTemplate(nullptr), m_pFrameWnd(nullptr)
{
    // A control module runs no application start-up that would end the
    // static template phase; the first control does it instead.
    static bool staticListDone = false;
    if (!staticListDone) {
        staticListDone = true;
        m_docManager.AddDocTemplate(nullptr);
    }
}

CActiveXDocControl::~CActiveXDocControl()
{
    delete m_pDocTemplate;
}

void CActiveXDocControl::SetDocTemplate(CDocTemplate* pDocTemplate)
{
    if (pDocTemplate != m_pDocTemplate)
        delete m_pDocTemplate;
    m_pDocTemplate = pDocTemplate;
}

int CActiveXDocControl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (COleControl::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* tmpl = dynamic_cast<CControlDocTemplate*>(m_pDocTemplate);
    m_pFrameWnd = tmpl ? tmpl->CreateDocViewFrame(this) : nullptr;
    if (!m_pFrameWnd)
        return -1;
    SetBorderStyle(1);
    SetTimer(FOP_IDLE_TIMER_ID, FOP_IDLE_TIMER_MS, nullptr);
    return 0;
}

void CActiveXDocControl::OnSize(UINT nType, int cx, int cy)
{
    COleControl::OnSize(nType, cx, cy);
    if (m_pFrameWnd && m_pFrameWnd->GetSafeHwnd()) {
        CRect rc;
        GetClientRect(&rc);
        m_pFrameWnd->MoveWindow(&rc, TRUE);
    }
}

void CActiveXDocControl::OnTimer(UINT_PTR nIDEvent)
{
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, FALSE);
    COleControl::OnTimer(nIDEvent);
}

void CActiveXDocControl::ReleaseMainWnd()
{
    CWinThread* thread = AfxGetThread();
    if (thread && m_pFrameWnd && thread->m_pMainWnd == m_pFrameWnd)
        thread->m_pMainWnd = nullptr;
}

void CActiveXDocControl::OnDestroy()
{
    ReleaseMainWnd();
    if (auto* tmpl = dynamic_cast<CControlDocTemplate*>(m_pDocTemplate))
        tmpl->SaveDocumentFile();
    COleControl::OnDestroy();
    m_pFrameWnd = nullptr;
}
