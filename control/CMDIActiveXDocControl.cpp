#include "control/CMDIActiveXDocControl.h"

#include "control/CControlDocTemplate.h"
#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNAMIC(CMDIActiveXDocControl, CActiveXDocControl)

BEGIN_MESSAGE_MAP(CMDIActiveXDocControl, CActiveXDocControl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMDIActiveXDocControl::CMDIActiveXDocControl()
{
}

CMDIActiveXDocControl::~CMDIActiveXDocControl()
{
}

int CMDIActiveXDocControl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (COleControl::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (auto* tmpl = dynamic_cast<CControlDocTemplate*>(m_pDocTemplate))
        tmpl->SetParentWnd(this);
    CDocument* doc = m_pDocTemplate ? m_pDocTemplate->CreateNewDocument() : nullptr;
    if (!doc) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    } else {
        doc->m_bAutoDelete = FALSE;
        m_pFrameWnd = m_pDocTemplate->CreateNewFrame(doc, nullptr);
        if (m_pFrameWnd) {
            m_pDocTemplate->InitialUpdateFrame(m_pFrameWnd, doc, TRUE);
            m_pFrameWnd->ShowWindow(SW_SHOW);
        }
    }
    SetBorderStyle(1);
    SetTimer(FOP_IDLE_TIMER_ID, FOP_IDLE_TIMER_MS, nullptr);
    return 0;
}

void CMDIActiveXDocControl::OnDestroy()
{
    ReleaseMainWnd();
    if (m_pDocTemplate) {
        POSITION pos = m_pDocTemplate->GetFirstDocPosition();
        while (pos) {
            CDocument* doc = m_pDocTemplate->GetNextDoc(pos);
            if (!doc->IsModified())
                continue;
            // A document that never had a path has nowhere to go.
            if (!doc->GetPathName().IsEmpty())
                doc->OnSaveDocument(doc->GetPathName());
            doc->SetModifiedFlag(FALSE);
        }
    }
    COleControl::OnDestroy();
    m_pFrameWnd = nullptr;
}
